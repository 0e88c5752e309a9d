// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/x_server.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

}  // namespace

XServer::XServer() {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        // A benchmark that is killed takes its server and window manager with it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(pipe_ends[0]);
        freopen("/dev/null", "w", stderr);
        const std::string fd = std::to_string(pipe_ends[1]);
        // -displayfd: the server picks a free display and writes its number when it is ready.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1920x1080x24",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipe_ends[1]);
    char number[16] = {};
    const ssize_t got = pid_ > 0 ? read(pipe_ends[0], number, sizeof number - 1) : 0;
    close(pipe_ends[0]);
    if (got > 0) display_ = ":" + std::to_string(std::stoi(number));
    if (!display_.empty()) start_window_manager();
}

// The windows are framed and placed as a desktop does it; a machine without openbox measures bare X.
void XServer::start_window_manager() {
    window_manager_ = fork();
    if (window_manager_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        setenv("DISPLAY", display_.c_str(), 1);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    // openbox takes the screen within a moment; windows mapped before it are framed when it does.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

XServer::~XServer() {
    stop(window_manager_);
    stop(pid_);
}
