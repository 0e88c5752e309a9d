// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ui/volumes.h"

namespace {

// The kept list is the one the system gives while the mounts stay, the file system's root first, and asking
// twice gives the same list.
TEST(VolumeRoots, KeptListIsTheSystemsList) {
    const std::vector<std::string> fresh = ui::list_volume_roots();
    ASSERT_FALSE(fresh.empty());
    EXPECT_EQ(fresh.front(), "/");
    EXPECT_EQ(ui::volume_roots(), fresh);
    EXPECT_EQ(ui::volume_roots(), fresh);
}

}  // namespace
