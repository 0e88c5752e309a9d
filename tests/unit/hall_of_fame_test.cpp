// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "game/fame/hall_of_fame.h"

namespace {

// Checks how enter_game ranks finished games in a HallOfFame held in memory, and how fame_table
// hands back the part of one difficulty. Entries come from game_of, whose empty igra keeps them
// from merging, and fortunes reduces a table to its sums so that an order can be compared as a
// list of numbers. The parameterised cases fill a hall through enter_game itself, enter one more
// game, and compare both the returned place and the table left behind. The plain tests add what
// one list of sums can't show: wins among other endings, separate difficulties, and a game that
// ends twice.
FameEntry game_of(std::int64_t sostoianie, Ending how = Ending::old_age, i16 sloznost = 1,
                  std::string imia = "") {
    return {.imia = std::move(imia),
            .sloznost = sloznost,
            .ending = how,
            .sostoianie = sostoianie,
            .data = "01.01.2027",
            .igra = "",
            .kod = false};
}

// Keeps the order fame_table gives and sorts nothing, so an entry in the wrong place shows up as a
// wrong list.
std::vector<std::int64_t> fortunes(const HallOfFame& hall, i16 sloznost) {
    std::vector<std::int64_t> out;
    for (const FameEntry& e : fame_table(hall, sloznost)) out.push_back(e.sostoianie);
    return out;
}

struct EnterCase {
    const char* what;
    std::vector<std::int64_t> before;  // old-age games, best first
    FameEntry entered;
    // Counted from 0 within the entry's own difficulty; nullopt when the entry did not get into
    // the ten.
    std::optional<std::size_t> place;
    std::vector<std::int64_t> after;
};

class EnterGame : public testing::TestWithParam<EnterCase> {};

TEST_P(EnterGame, TakesItsPlaceAndKeepsTheBestTen) {
    const EnterCase& c = GetParam();
    HallOfFame hall;
    for (const std::int64_t f : c.before) enter_game(hall, game_of(f));
    EXPECT_EQ(enter_game(hall, c.entered), c.place);
    EXPECT_EQ(fortunes(hall, 1), c.after);
}

// A full table whose last sum is 10: a 15 takes index 9 and pushes the 10 out, while another 10
// would stand below it, in eleventh place, and stays out.
const std::vector<std::int64_t> kTen{100, 90, 80, 70, 60, 50, 40, 30, 20, 10};

INSTANTIATE_TEST_SUITE_P(
    Cases, EnterGame,
    testing::Values(
        EnterCase{"into an empty table", {}, game_of(5), 0, {5}},
        EnterCase{"in the middle", {30, 10}, game_of(20), 1, {30, 20, 10}},
        EnterCase{"a tie stands below the earlier", {30, 20, 10}, game_of(20), 2, {30, 20, 20, 10}},
        EnterCase{"a debt below every fortune", {0}, game_of(-500), 1, {0, -500}},
        EnterCase{
            "a poorer win above every richer game", {100, 50}, game_of(1, Ending::win), 0, {1, 100, 50}},
        EnterCase{"the richest of a full table drops the last",
                  kTen,
                  game_of(200),
                  0,
                  {200, 100, 90, 80, 70, 60, 50, 40, 30, 20}},
        EnterCase{"the tenth place of a full table",
                  kTen,
                  game_of(15),
                  9,
                  {100, 90, 80, 70, 60, 50, 40, 30, 20, 15}},
        EnterCase{"a tie with the tenth stays out", kTen, game_of(10), std::nullopt, kTen},
        EnterCase{"poorer than all ten stays out", kTen, game_of(5), std::nullopt, kTen}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a case name, so "in the middle"
        // becomes in_the_middle. Two descriptions that differ only in punctuation would clash.
        std::string name;
        for (const char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(HallOfFame, WinsRankByFortuneAmongThemselvesAndAboveEveryOtherGame) {
    HallOfFame hall;
    enter_game(hall, game_of(90'000'000, Ending::health));
    enter_game(hall, game_of(10'000'000, Ending::win));
    EXPECT_EQ(enter_game(hall, game_of(20'000'000, Ending::win)), 0u);
    // Equal to the win already at index 1, so it goes below that one but still above the
    // 90,000,000 that ended otherwise, which moves to index 3.
    EXPECT_EQ(enter_game(hall, game_of(10'000'000, Ending::win)), 2u);
    const auto table = fame_table(hall, 1);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[3].ending, Ending::health);
}

TEST(HallOfFame, EachDifficultyKeepsItsOwnTenAndTiesKeepTheirOrder) {
    HallOfFame hall;
    for (int i = 0; i < 10; ++i) enter_game(hall, game_of(1000, Ending::exit, 2, "r" + std::to_string(i)));
    EXPECT_EQ(enter_game(hall, game_of(5, Ending::exit, 3)), 0u);
    EXPECT_EQ(enter_game(hall, game_of(5, Ending::exit, 1)), 0u);
    // Ties with all ten and so ranks eleventh. The names r0 to r9 are what shows that the earlier
    // ones kept their order.
    EXPECT_EQ(enter_game(hall, game_of(1000, Ending::exit, 2, "late")), std::nullopt);
    const auto middle = fame_table(hall, 2);
    ASSERT_EQ(middle.size(), 10u);
    for (std::size_t i = 0; i < middle.size(); ++i) EXPECT_EQ(middle[i].imia, "r" + std::to_string(i));
    EXPECT_EQ(fortunes(hall, 1), std::vector<std::int64_t>{5});
    EXPECT_EQ(fortunes(hall, 3), std::vector<std::int64_t>{5});
}

// One life, one entry: a game ended again from an earlier save keeps only its latest ending, richer or
// poorer; games without an identity (entered before games had one) never merge.
TEST(HallOfFame, AGameEndedAgainReplacesItsEntry) {
    const auto of_game = [](std::int64_t sostoianie, const char* igra) {
        FameEntry e = game_of(sostoianie);
        e.igra = igra;
        return e;
    };
    HallOfFame hall;
    enter_game(hall, of_game(500, "a"));
    enter_game(hall, of_game(500, "b"));
    enter_game(hall, game_of(400));
    enter_game(hall, game_of(400));
    EXPECT_EQ(enter_game(hall, of_game(900, "a")), 0u);
    EXPECT_EQ(fortunes(hall, 1), (std::vector<std::int64_t>{900, 500, 400, 400}));
    // The place is counted with the old 900 already gone: 500, 400, 400, then 1 at index 3.
    EXPECT_EQ(enter_game(hall, of_game(1, "a")), 3u);
    EXPECT_EQ(fortunes(hall, 1), (std::vector<std::int64_t>{500, 400, 400, 1}));
}

}  // namespace
