// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/saved_places.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ui/program.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_backend.h"

namespace {

using ui::qt::SavedPlaces;

// Tests how window places are written to a settings file and come back from it, first through
// SavedPlaces alone and then through a backend that opens two small forms. One form has a saved
// place on the desktop and the other a place far off it. The file lies in a temporary folder made
// anew for each test, so no test sees another's places.
class Kept final : public ui::Form {
  public:
    static constexpr const char* kName = "Kept";
    Kept() : Form(kName, "Хранимый", {300, 200}) {}
};

class Lost final : public ui::Form {
  public:
    static constexpr const char* kName = "Lost";
    Lost() : Form(kName, "Потерянный", {300, 200}) {}
};

class SavedPlacesTest : public ::testing::Test {
  protected:
    QString file() const { return folder.filePath("org.example.deltsar.conf"); }
    QTemporaryDir folder;
};

TEST_F(SavedPlacesTest, EveryScreensPlaceComesBackFromTheFile) {
    // Each call makes its own SavedPlaces, so the places can pass from one to the next only
    // through the file. The second write must also keep the first one's entry.
    SavedPlaces(file()).write("buyshell", {40, 60, 300, 200});
    SavedPlaces(file()).write("grafiki", {400, 60, 700, 500});
    const auto places = SavedPlaces(file()).read();
    EXPECT_EQ(places.at("buyshell"), QRect(40, 60, 300, 200));
    EXPECT_EQ(places.at("grafiki"), QRect(400, 60, 700, 500));
    EXPECT_EQ(places.size(), 2u);
}

TEST_F(SavedPlacesTest, ADamagedFileIsSetAsideAndGivesNoPlaces) {
    QFile damaged(file());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The section header lacks its closing bracket and the last key is not valid UTF-8. The
    // buyshell line looks sound by itself, yet it must not be read either.
    damaged.write("[places\nbuyshell=@Rect(40 60 300 200)\n\xff\xfe=\n");
    damaged.close();
    EXPECT_TRUE(SavedPlaces(file()).read().empty());
    EXPECT_TRUE(QFile::exists(file() + ".damaged"));
    SavedPlaces(file()).write("buyshell", {40, 60, 300, 200});
    // One entry shows that the file can be written again once the damaged one is set aside.
    EXPECT_EQ(SavedPlaces(file()).read().size(), 1u);
}

TEST_F(SavedPlacesTest, AScreenOpensWhereTheLastRunLeftItWhenThatLiesOnTheDesktop) {
    SavedPlaces(file()).write(Kept::kName, {120, 140, 300, 200});
    // Starts at x 5000, beyond the desktop, so the place must be passed over: the window's right
    // edge is expected below 2000.
    SavedPlaces(file()).write(Lost::kName, {5000, 140, 300, 200});
    ui::qt::QtBackend backend;
    backend.keep_places_across_runs(std::make_unique<SavedPlaces>(file()));
    ui::Program::begin(backend);
    ui::screen<Kept>().show();
    ui::screen<Lost>().show();
    EXPECT_EQ(backend.window_for(ui::screen<Kept>()).geometry(), QRect(120, 140, 300, 200));
    EXPECT_LT(backend.window_for(ui::screen<Lost>()).geometry().right(), 2000);
    backend.window_for(ui::screen<Kept>()).move(200, 220);
    ui::screen<Kept>().hide();
    // Read while the program still runs: the move must be in the file once the screen is hidden,
    // not only at the end.
    EXPECT_EQ(SavedPlaces(file()).read().at(Kept::kName).topLeft(),
              backend.window_for(ui::screen<Kept>()).geometry().topLeft());
    ui::Program::begin(backend);
}

}  // namespace
