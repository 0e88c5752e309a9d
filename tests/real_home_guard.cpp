// SPDX-License-Identifier: GPL-3.0-or-later
// Stops a test program before its first test when the player's real places are its places: a test may
// save, autosave and keep settings, and none of that may ever reach the home of whoever runs the tests.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/user_places.h"

namespace {

struct Place {
    const char* variable;
    const char* under_home;
};

// The home and each of the desktop's base folders, with where each is when its variable is not set.
constexpr Place kPlaces[] = {
    {"HOME", ""},
    {"XDG_DATA_HOME", ".local/share"},
    {"XDG_CONFIG_HOME", ".config"},
    {"XDG_CACHE_HOME", ".cache"},
    {"XDG_STATE_HOME", ".local/state"},
};

std::string without_trailing_slashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Looks before the first test, and not when the tests are only listed, as the build does to find them.
class RealHomeGuard : public testing::Environment {
  public:
    void SetUp() override {
        const passwd* user = getpwuid(getuid());
        if (!user || !user->pw_dir || user->pw_dir[0] != '/') return;
        const std::string real_home = without_trailing_slashes(user->pw_dir);
        for (const Place& place : kPlaces) {
            // The place as the game finds it.
            const std::string in_use = ui::user_place(place.variable, place.under_home);
            const std::string real = place.under_home[0] ? real_home + "/" + place.under_home : real_home;
            if (in_use != real) continue;
            std::fprintf(stderr,
                         "%s is the real home's place (%s): the tests would write into it. Run them "
                         "through ctest, which gives each test places of its own in the build tree, or set "
                         "HOME and the XDG_*_HOME variables to a folder of their own.\n",
                         place.variable, in_use.c_str());
            std::_Exit(2);
        }
    }
};

[[maybe_unused]] testing::Environment* const guard = testing::AddGlobalTestEnvironment(new RealHomeGuard);

}  // namespace
