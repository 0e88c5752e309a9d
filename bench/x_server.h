// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>
#include <string>

// A private X server (Xvfb) with a window manager (openbox), as on a player's desktop: the benchmark's own
// windows and the programs it starts are mapped, framed and exposed through it, and the window icon and
// the icon theme that an offscreen start skips are looked up. Ended with the benchmark.
class XServer {
  public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", or empty when no server could be started.
    const std::string& display() const { return display_; }

  private:
    void start_window_manager();

    pid_t pid_ = -1;
    pid_t window_manager_ = -1;
    std::string display_;
};
