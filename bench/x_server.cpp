/*
 * Forks Xvfb, waits on a pipe for the display number it reports, and terminates and reaps it on
 * destruction.
 */
#include "bench/x_server.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

XServer::XServer() {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        close(pipe_ends[0]);
        freopen("/dev/null", "w", stderr);
        const std::string fd = std::to_string(pipe_ends[1]);
        // -displayfd: the server picks a free display and writes its number when it is ready.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1280x1024x24",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // Without this close, a child that exits silently would never bring end of file, and the read
    // below would block.
    close(pipe_ends[1]);
    char number[16] = {};
    const ssize_t got = pid_ > 0 ? read(pipe_ends[0], number, sizeof number - 1) : 0;
    close(pipe_ends[0]);
    if (got > 0) display_ = ":" + std::to_string(std::stoi(number));
}

XServer::~XServer() {
    // kill with a pid of -1 would signal every process it may reach.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}
