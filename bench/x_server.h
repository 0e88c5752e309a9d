#pragma once

#include <sys/types.h>
#include <string>

// A private X server (Xvfb) for the start-up figures: the window icon and the icon theme that an offscreen
// start skips are looked up under X, as on a player's desktop. Ended with the benchmark.
class XServer {
  public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", or empty when no server could be started.
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};
