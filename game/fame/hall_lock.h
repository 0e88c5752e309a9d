// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The lock beside the hall of fame's file that games ending together take in turn. It is waited on for a
// few seconds at most: a game that holds it longer is stuck, and the one waiting says the hall is busy.
// Where no lock can be made (a folder the player cannot write, something else in its place) there is no
// lock to wait on, and the hall is read and written as it would be alone.
class HallLock {
  public:
    explicit HallLock(const std::string& hall_path);
    ~HallLock();
    HallLock(const HallLock&) = delete;
    HallLock& operator=(const HallLock&) = delete;

    // Another game held the lock for the whole wait.
    bool busy() const { return busy_; }

  private:
    int fd_ = -1;
    bool busy_ = false;
};
