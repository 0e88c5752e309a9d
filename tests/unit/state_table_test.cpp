// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "game/state_table.h"

// Checks the table that ties each state variable's name to a place in GameState and, where it is
// saved, to a line of the save file. The first test collects the rows with a nonzero save_line and
// compares known names with their line numbers. The second looks every row up by name and writes
// through a few of them to see which field changes.
TEST(StateTable, SavedRowsFollowTheFileLines) {
    std::vector<const StateVariable*> saved;
    for (const auto& row : state_variables()) {
        // A save_line of 0 marks a variable that is not in the save file. The kept pointers go
        // into the table itself, so they rely on its rows outliving this loop.
        if (row.save_line != 0) saved.push_back(&row);
    }
    // A wrong count stops the test here, before the landmarks are used as indexes.
    ASSERT_EQ(saved.size(), std::size_t{kSaveFileLines});
    const std::pair<int, const char*> landmarks[] = {{1, "sloznost"},
                                                     {2, "imia"},
                                                     {15, "vremia"},
                                                     {19, "cenavrach"},
                                                     {22, "normakredita"},
                                                     {26, "krizismicrosoft"},
                                                     {43, "dostignuto"},
                                                     {44, "estbar"},
                                                     {53, "rabociizarplata(51)"},
                                                     {54, "zarplatavrach"},
                                                     {58, "cenazabegalovki"},
                                                     {63, "cenaairporta"},
                                                     {92, "kuplenozavod"},
                                                     {111, "cenamotocikl"},
                                                     {117, "stoimostmicrosoft"},
                                                     {166, "prkodak"}};
    for (const auto& [line, name] : landmarks) {
        EXPECT_EQ(saved[static_cast<std::size_t>(line - 1)]->name, name) << line;
        EXPECT_EQ(saved[static_cast<std::size_t>(line - 1)]->save_line, line);
    }
}

TEST(StateTable, NamesAreUniqueAndPointIntoTheState) {
    std::set<std::string> names;
    GameState state;
    for (const auto& row : state_variables()) {
        // insert reports false in second for a name already in the set, so a duplicate fails here
        // under its own name.
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        // Comparing addresses shows that the lookup returns the table's own row, not an equal one
        // elsewhere.
        EXPECT_EQ(find_state_variable(row.name), &row);
    }
    *std::get<i32*>(find_state_variable("cenahotel5")->where(state)) = 485000;
    EXPECT_EQ(state.buildings[BuildingIndex::hotel5].cena, 485000);
    *std::get<i16*>(find_state_variable("flagohrana")->where(state)) = -1;
    EXPECT_EQ(state.staff[StaffIndex::ohrana].flag, -1);
    *std::get<std::string*>(find_state_variable("putsave")->where(state)) = "igra";
    EXPECT_EQ(state.run.putsave, "igra");
    EXPECT_EQ(find_state_variable("rabociizarplata(52)"), nullptr);
    EXPECT_EQ(find_state_variable("nosuch"), nullptr);
}
