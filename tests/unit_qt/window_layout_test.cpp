// SPDX-License-Identifier: GPL-3.0-or-later
// Which layout the game starts in: the player's choice, else one window where separate windows cannot be
// kept clear of each other.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/kapitor.h"
#include "ui/qt/window_layout.h"

namespace {

using ui::qt::WindowLayout;

// Runs a table of start situations through choose_layout, each with a stored setting or none, a
// platform name and the desktop room, and compares the layout picked. The size that two windows
// side by side need comes from Kapitor, so the table follows the game's real screens.
struct Start {
    const char* what;
    std::optional<std::string> chosen;
    const char* platform;
    QRect room;
    WindowLayout wanted;
};

TEST(WindowLayoutChoice, ThePlayersChoiceElseOneWindowWhereWindowsCannotBeKeptClear) {
    const ui::Size needed = Kapitor::side_by_side();
    const QSize side_by_side(needed.w, needed.h);
    // With no choice stored, 1366×740 gives docked and 1600×1000 floating, so the needed size must
    // stay between them. The 200 % row has its room in scaled pixels, 3840 / 2 = 1920. An unknown
    // setting such as "tiled" counts as none.
    const std::vector<Start> starts{
        {"1366×768", std::nullopt, "xcb", {0, 0, 1366, 740}, WindowLayout::docked},
        {"1600×1000", std::nullopt, "xcb", {0, 0, 1600, 1000}, WindowLayout::floating},
        {"3840×2160 at 200 %", std::nullopt, "xcb", {0, 0, 1920, 1080}, WindowLayout::floating},
        {"Wayland, however large", std::nullopt, "wayland", {0, 0, 2560, 1440}, WindowLayout::docked},
        {"separate windows chosen at 1366×768", "floating", "xcb", {0, 0, 1366, 740}, WindowLayout::floating},
        {"one window chosen at 1920×1080", "docked", "xcb", {0, 0, 1920, 1080}, WindowLayout::docked},
        {"a setting the game does not know", "tiled", "xcb", {0, 0, 1366, 740}, WindowLayout::docked},
    };
    for (const Start& start : starts) {
        EXPECT_EQ(ui::qt::choose_layout(start.chosen, start.platform, start.room, side_by_side), start.wanted)
            << start.what;
    }
    // The reason the large Wayland desktop in the table is docked: room doesn't help where window
    // positions can't be relied on.
    EXPECT_FALSE(ui::qt::places_are_real("wayland"));
    EXPECT_TRUE(ui::qt::places_are_real("xcb"));
}

}  // namespace
