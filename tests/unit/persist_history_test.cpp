// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "game/history_fields.h"
#include "game/history_file.h"
#include "game/statement.h"
#include "tests/unit/kept_game.h"

namespace fs = std::filesystem;

namespace {

// Tests the history kept beside a saved game: its text form, its older version, its limits, and
// what happens when it is damaged or belongs to another game. A history starts with header lines,
// then has a row for each snapshot and a last row for the game as saved, which ties it to that
// game. Tests either go through the fixture, playing seasons, saving and loading, where the load
// result is the number of snapshots and 1 means that the charts start again, or call the text
// functions directly. This path is built from the source file's own location, so the scenarios
// must be present where the test was compiled.
const fs::path kVersion1 = fs::path(__FILE__).parent_path() / "../scenarios/persist/istoria1/segodnia.dlr";

// The text must end in a line feed. Otherwise the last find gives npos, npos + 1 wraps to 0, and
// the loop starts over without end.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The same history as version 1 wrote it: no game line, no kinds, no checks.
std::string as_version1(const std::string& text) {
    std::vector<std::string> lines = lines_of(text);
    // The game line goes first, which moves the column names to index 1 and the rows to 2 and up;
    // the cutting below counts on those positions.
    lines.erase(lines.begin() + 1);
    lines[0] = "deltsar-history 1";
    // Drops the first and the last column. The names begin with "kind,", 5 characters, and a row
    // with a one-character kind and its comma, 2 characters; the last comma marks where the check
    // begins.
    for (std::size_t i = 1; i < lines.size(); ++i)
        lines[i] = lines[i].substr(i == 1 ? 5 : 2, lines[i].rfind(',') - (i == 1 ? 5 : 2));
    return joined(lines);
}

}  // namespace

TEST_F(GameKept, EveryDamagedNewerOrForeignHistoryIsPassedOverAndTheChartsStartAgain) {
    for (int i = 0; i < 3; ++i) end_season();
    // Saved with a season under way that has moved money, so that no snapshot is the game as saved.
    game().nalichnie += 500;
    // Booked along with the cash, so the season under way has both a changed balance and a
    // matching entry to save.
    game().bookings.snyatie += 500;
    save_as(dir / "igra");
    const std::string good = read_bytes(dir / "igra.dlr.history");
    ASSERT_EQ(load(dir / "igra.dlr"), 4u);
    std::vector<std::string> lines = lines_of(good);
    // Three header lines, four snapshots (the start and three seasons) and the row of the game as
    // saved. The indexes used below depend on this layout: 0 to 2 are the header and 4 is the
    // second snapshot.
    ASSERT_EQ(lines.size(), 3u + 4u + 1u);
    const std::string header = joined({lines[0], lines[1], lines[2]});
    const auto changed = [&](std::size_t line, std::string text) {
        std::vector<std::string> copy = lines;
        copy[line] = std::move(text);
        return joined(copy);
    };
    std::string digit_changed = lines[4];
    // Flipping the lowest bit turns a digit into its neighbour, 0 into 1 or 9 into 8. The row
    // keeps its length and still reads as numbers, so its check is what has to give the change
    // away.
    digit_changed[digit_changed.find(',', 8) - 1] ^= 1;
    // Cutting at the end of a line drops the last row and leaves the others whole. Version 1 has
    // no checks to notice this, but the row that is then last lacks the 500 moved above and so
    // does not match the saved game. The binary sample needs its explicit length because it begins
    // with a zero byte.
    const std::vector<std::pair<const char*, std::string>> damaged{
        {"cut inside its last line", good.substr(0, good.size() - 3)},
        {"cut at the end of a line", good.substr(0, good.rfind('\n', good.size() - 2) + 1)},
        {"cut after its header", header},
        {"binary", std::string("\0\xff\x01\n\x7f", 5)},
        {"of a newer version", changed(0, "deltsar-history 3")},
        {"of version 0", changed(0, "deltsar-history 0")},
        {"with a damaged identity", changed(1, lines[1].substr(0, lines[1].size() - 1))},
        {"with a figure changed", changed(4, digit_changed)},
        {"with a blank in a number", changed(4, " " + lines[4])},
        {"with a column it does not know", changed(2, lines[2] + ",novoe")},
        {"with a column twice", changed(2, "kind,god," + lines[2].substr(5))},
        {"of version 1 cut at the end of a line",
         as_version1(good.substr(0, good.rfind('\n', good.size() - 2) + 1))},
    };
    for (const auto& [what, bytes] : damaged) {
        write_bytes(dir / "igra.dlr.history", bytes);
        EXPECT_EQ(load(dir / "igra.dlr"), 1u) << what;
    }
    // Another game's history: the game saved is not in it.
    game().nalichnie += 1;
    save_as(dir / "drugaia");
    // These rows are intact and their checks hold; what differs is the cash, by 1, between the
    // last row and the game just saved.
    write_bytes(dir / "drugaia.dlr.history", good);
    EXPECT_EQ(load(dir / "drugaia.dlr"), 1u);
    // A folder, a pipe, none: refused by what they are, without waiting on the pipe.
    fs::remove(dir / "igra.dlr.history");
    EXPECT_EQ(load(dir / "igra.dlr"), 1u);
    fs::create_directory(dir / "igra.dlr.history");
    EXPECT_EQ(load(dir / "igra.dlr"), 1u);
    fs::remove(dir / "igra.dlr.history");
    // Opening a pipe for reading normally blocks until a writer comes, and none does here, so a
    // loader that opened it in the ordinary way would hang the test.
    ASSERT_EQ(mkfifo((dir / "igra.dlr.history").c_str(), 0600), 0);
    EXPECT_EQ(load(dir / "igra.dlr"), 1u);
    // A history that is refused costs the charts but not the game: none of the loads above may
    // have told the player of a loading error.
    EXPECT_EQ(player.told("Ошибка загрузки"), 0u);
    fs::remove(dir / "igra.dlr.history");
    // The whole version 1 text loads, which shows that the shortened one was refused for its
    // missing row and not for its version.
    write_bytes(dir / "igra.dlr.history", as_version1(good));
    EXPECT_EQ(load(dir / "igra.dlr"), 4u) << "the same history as version 1 wrote it";
}

TEST_F(GameKept, AHistoryWrittenAndReadBackIsTheSameFigureForFigureWhetherWholeOrGrownByRows) {
    for (int i = 0; i < 5; ++i) end_season();
    const Snapshots before = history().snapshots();
    Bookings pending;
    pending.vklad = -1000;
    const std::string whole = history_file_text(before, game(), pending, history().identity());
    const auto back = read_history_file_text(whole, game());
    ASSERT_TRUE(back);
    // Comparing the rewritten text with the first one covers the written columns together, with no
    // list of fields to keep up to date here.
    EXPECT_EQ(history_file_text(back->snapshots, game(), back->pending, back->identity), whole);
    EXPECT_EQ(back->identity, history().identity());
    EXPECT_EQ(back->snapshots.back().booked.rostkredita, before.back().booked.rostkredita);
    EXPECT_EQ(back->pending.vklad, -1000);
    // Grown season by season, each season's game as saved left in it: the same snapshots.
    const Snapshots first(before.begin(), before.begin() + 2);
    GameState earlier = game();
    // Gives the saved-game row in the middle of the grown text the year of the second snapshot;
    // its other figures stay those of the present game.
    earlier.god = first.back().god;
    std::string grown = history_file_text(first, earlier, {}, history().identity()) +
                        history_rows_text(before, 2, game(), pending);
    // The reader has to pass over that middle row: counted as a snapshot, it would make the
    // rewritten text one row longer than the whole one.
    const auto grown_back = read_history_file_text(grown, game());
    ASSERT_TRUE(grown_back);
    EXPECT_EQ(history_file_text(grown_back->snapshots, game(), grown_back->pending, grown_back->identity),
              whole);
}

TEST_F(GameKept, EveryVersionTheGameWroteLoadsWithAllItsSnapshotsAndANewColumnReadsAsNothing) {
    ASSERT_EQ(load(kVersion1), 6u) << "a history of version 1, as the game wrote it";
    const Snapshots& kept = history().snapshots();
    EXPECT_EQ(kept[1].nalichnie, 88100);
    EXPECT_EQ(kept[1].booked.pokupki, -10000);
    EXPECT_EQ(kept[5].kredit, 128);
    EXPECT_EQ(kept[5].chistiikapital, 97972);
    // The figures fit together: a loan of 128 at the last snapshot and 100 taken since make the
    // 228 of the loaded game.
    EXPECT_EQ(history().pending(game()).vzyatkredit, 100);
    EXPECT_EQ(game().kredit, 228);

    // A later game with one figure more still reads it, the new figure as 0.
    std::vector<HistoryField> more = history_fields();
    // A copy of an existing field supplies the parts not set here; the name, read and write are
    // then replaced, so the added column is one that the file does not have.
    more.push_back(more.front());
    more.back().name = "novoe";
    more.back().read = [](const Snapshot&, std::size_t) -> std::int64_t { return 0; };
    more.back().write = [](Snapshot&, std::size_t, std::int64_t) { return true; };
    const std::string bytes = read_bytes(fs::path(kVersion1.string() + ".history"));
    const auto read = read_history_file_text(bytes, game(), more);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->snapshots.size(), 6u);
    EXPECT_EQ(read->snapshots[5].god, 2000);
    // Written again as it was kept, of no known game, it reads back the same.
    const std::string again = history_file_text(read->snapshots, game(), read->pending, read->identity);
    const auto read_again = read_history_file_text(again, game());
    ASSERT_TRUE(read_again);
    EXPECT_EQ(history_file_text(read_again->snapshots, game(), read_again->pending, read_again->identity),
              again);

    // The columns of before the statement's lines, which the foreign history of the scenarios keeps: the
    // stakes read as 0 and the net worth from the fortune and the loan.
    const Snapshot now = take_snapshot(game(), {});
    std::string names;
    std::string row;
    for (const char* name : {"god", "sezon", "nalichnie", "bank", "kredit", "nedvizimost", "sostoianie",
                             "dohod", "rashod", "dividendy", "booked.dohod", "booked.proisshestvia"}) {
        // The old name booked.dohod is looked up under its present one, itogdohod. A name with no
        // field today gives null, and its column is filled with 7, a figure that must not disturb
        // the reading.
        const HistoryField* field =
            find_history_field(std::string(name) == "booked.dohod" ? "itogdohod" : name);
        names += std::string(name) + ",";
        row += std::to_string(field ? field->value(now) : 7) + ",";
    }
    for (const HistoryField& field : history_fields()) {
        if (field.kind != FieldKind::company) continue;
        names += field.name + ",";
        row += std::to_string(field.value(now)) + ",";
    }
    // The comma left after the last entry becomes the line end, so no empty column follows it.
    names.back() = '\n';
    row.back() = '\n';
    // The row is given twice because the last one stands for the game as saved: the first becomes
    // the single snapshot, and the second has to match the game.
    const auto older = read_history_file_text("deltsar-history 1\n" + names + row + row, game());
    ASSERT_TRUE(older);
    ASSERT_EQ(older->snapshots.size(), 1u);
    EXPECT_EQ(older->snapshots[0].akcii, 0);
    EXPECT_EQ(older->snapshots[0].chistiikapital, game().sostoianie - game().kredit);
    EXPECT_TRUE(older->identity.empty());
}

TEST_F(GameKept, FiguresBeyondWhatTheGameCanReachAreRefusedAndTheLimitsSumWithoutOverflow) {
    end_season();
    // Version 1 is used because its rows carry no checks: a changed figure can then be refused for
    // its size alone.
    const std::string v1 =
        as_version1(history_file_text(history().snapshots(), game(), {}, history().identity()));
    std::vector<std::string> lines = lines_of(v1);
    const std::vector<std::string> names = [&] {
        std::vector<std::string> all;
        for (const HistoryField& field : history_fields()) all.push_back(field.name);
        return all;
    }();
    // The second snapshot with one figure in its place.
    const auto with = [&](const std::string& name, std::int64_t value) {
        std::vector<std::string> copy = lines;
        std::vector<std::string> figures;
        // The bound includes the size itself so that the last figure, which has no comma after it,
        // is taken too; start then moves to size + 1 and the loop ends.
        for (std::size_t start = 0; start <= copy[3].size();) {
            const std::size_t comma = std::min(copy[3].find(',', start), copy[3].size());
            figures.push_back(copy[3].substr(start, comma - start));
            start = comma + 1;
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name || (name == "itog*" && names[i].starts_with("itog")))
                figures[i] = std::to_string(value);
        }
        copy[3].clear();
        for (const std::string& f : figures) copy[3] += f + ",";
        copy[3].pop_back();
        return joined(copy);
    };
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    // The values fit in 64 bits, so they parse and have to be refused for their range. Some lie
    // just past a limit: 1 << 15 is 32768, one more than a 16-bit field holds, and 2^31 is one
    // more than a 32-bit field holds.
    for (const auto& [name, value] :
         std::vector<std::pair<std::string, std::int64_t>>{{"god", 99999},
                                                           {"sezon", 1 << 15},
                                                           {"nalichnie", std::int64_t{1} << 31},
                                                           {"akcii", kMost},
                                                           {"chistiikapital", -kMost},
                                                           {"itogdohod", kMost},
                                                           {"itog*", kMostBooked + 1},
                                                           {"itograshod", -kMostBooked - 1},
                                                           {"stoimostkodak", -(std::int64_t{1} << 40)}}) {
        EXPECT_FALSE(read_history_file_text(with(name, value), game())) << name << " " << value;
    }
    for (const std::int64_t limit : {kMostBooked, -kMostBooked}) {
        // Every booked line at the limit: the statement's sums stay in 64 bits.
        const auto kept = read_history_file_text(with("itog*", limit), game());
        ASSERT_TRUE(kept);
        History h;
        h.resume(kept->snapshots, kept->pending, game());
        const Statement st = statement(h, 1);
        const auto lines_of_part = [](BookingPart part) {
            return static_cast<std::int64_t>(std::ranges::count(kBookingLines, part, &BookingLine::part));
        };
        // What the booked lines leave unexplained is the change over the season minus their sum.
        // With n lines at the limit, that is end - start - n * limit, and n is counted from
        // kBookingLines so that the check follows the table when lines are added.
        EXPECT_EQ(st.sdelki, st.konec - st.nachalo - lines_of_part(BookingPart::cash) * limit);
        EXPECT_EQ(bank_rest(st), st.bankkonec - st.banknachalo - lines_of_part(BookingPart::deposit) * limit);
        EXPECT_EQ(kredit_rest(st),
                  st.kreditkonec - st.kreditnachalo - lines_of_part(BookingPart::loan) * limit);
    }
}

// A save may hold any season, within the calendar or not; the history saved with it is the game as it
// was, and loads with it.
TEST_F(GameKept, AGameSavedInASeasonBeyondTheCalendarKeepsItsHistory) {
    for (int i = 0; i < 2; ++i) end_season();
    // Values below and above the seasons of the calendar. The season is set directly, with none
    // ended, so the count stays at the start and two seasons, 3, in each round.
    for (const i16 sezon : {i16{0}, i16{5}, i16{-7}}) {
        game().sezon = sezon;
        save_as(dir / "igra");
        EXPECT_EQ(load(dir / "igra.dlr"), 3u) << sezon;
        EXPECT_EQ(game().sezon, sezon);
    }
    // A history of version 1 without the season's column: the seasons read as 0, and written again
    // they read back the same.
    const auto older =
        read_history_file_text("deltsar-history 1\ngod\n5\n" + std::to_string(game().god) + "\n", game());
    ASSERT_TRUE(older);
    const std::string again = history_file_text(older->snapshots, game(), older->pending, older->identity);
    const auto read_again = read_history_file_text(again, game());
    ASSERT_TRUE(read_again);
    EXPECT_EQ(history_file_text(read_again->snapshots, game(), read_again->pending, read_again->identity),
              again);
}

TEST_F(GameKept, AHistoryLongerThanAnyBoundOfBeforeLoadsWhole) {
    Snapshots long_life(45'000, history().snapshots().front());
    // Four rows share a year. The last index, 44999, gives 1999 + 11249 = 13248, which still fits
    // in 16 bits.
    for (std::size_t i = 0; i < long_life.size(); ++i) long_life[i].god = static_cast<i16>(1999 + i / 4);
    // The last snapshot is taken from the game itself, so it agrees with the row of the game as
    // saved, with nothing pending between them.
    long_life.back() = take_snapshot(game(), {});
    const std::string text = history_file_text(long_life, game(), {}, history().identity());
    // Guards the test's own premise: if rows became shorter and the text fell to 8 MiB or below,
    // loading it would no longer show that a long history is accepted.
    ASSERT_GT(text.size(), std::size_t{8} << 20);
    ASSERT_LT(text.size(), most_history_bytes());
    const auto back = read_history_file_text(text, game());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->snapshots.size(), long_life.size());
}
