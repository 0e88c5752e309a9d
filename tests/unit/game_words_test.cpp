// SPDX-License-Identifier: GPL-3.0-or-later
// The rules' texts in another language: what the player reads follows the catalogue, with its values where
// the translation puts them, and what the game keeps in its files stays Russian.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/cp1251.h"
#include "base/say.h"
#include "game/health/verdict.h"
#include "game/history_fields.h"
#include "game/new_game.h"
#include "game/save/save_format.h"
#include "game/season/accidents.h"
#include "game/season/company_news.h"
#include "game/season/season_turn.h"
#include "game/season_names.h"
#include "game/society/ladder.h"
#include "tests/unit/recording_effects.h"

namespace {

std::string tiny_english(const char* context, const char* source, const char*, int) {
    static const std::map<std::pair<std::string, std::string>, std::string> kEnglish{
        {{"history_fields", "Стоимость %1"}, "%1 value"},
        {{"verdict", "что Вы больше %1 не проживёте"}, "you won't live past %1"},
        {{"season_names", "Лето"}, "Summer"},
        {{"ladder", "Барыга"}, "Hustler"},
    };
    const auto found = kEnglish.find({context, source});
    return found == kEnglish.end() ? source : found->second;
}

// Every text said through it is marked, so that any said text that reached a file would show.
std::string marking_catalogue(const char*, const char* source, const char*, int) {
    return std::string("EN ") + source;
}

struct CatalogueInUse {
    explicit CatalogueInUse(words::Catalogue catalogue) { words::use_catalogue(catalogue); }
    ~CatalogueInUse() { words::use_catalogue(nullptr); }
};

TEST(GameWords, TheShownFormsFollowTheCatalogueWhileTheKeptOnesStayRussian) {
    const CatalogueInUse english(tiny_english);
    const HistoryField& value = *find_history_field("stoimostmicrosoft");
    EXPECT_EQ(shown_caption(value), "Microsoft value");
    EXPECT_EQ(value.caption, "Стоимость Microsoft");
    EXPECT_EQ(lifespan_line(61), "you won't live past 61");
    EXPECT_EQ(rank_name(1), "Hustler");
    EXPECT_EQ(season_name(2), "Лето");
    EXPECT_EQ(shown_season_name(season_name(2)), "Summer");
    // A text that the catalogue lacks, or a season name that only a loaded file brought, stays as written.
    EXPECT_EQ(shown_season_name("Весна"), "Весна");
    EXPECT_EQ(shown_season_name("Межсезонье"), "Межсезонье");
    Snapshot summer;
    summer.god = 2001;
    summer.sezon = 2;
    EXPECT_EQ(season_label(summer), "Лето 2001");
    EXPECT_EQ(shown_season_label(summer), "Summer 2001");
}

struct Played {
    std::string save;
    std::string news;
    std::vector<std::string> seen;
};

// Some seasons of one game, then a bank robbery whose news the next report shows: the save holds the
// season's name as the state keeps it, and the state keeps the news as the rules wrote it.
Played played_game() {
    GameState kept;
    kept.imia = "Маша";
    kept.sloznost = 1;
    GameState s = start_values(kept);
    RandomSource random;
    random.make_repeatable(11);
    History history;
    history.begin(s);
    RecordingEffects fx;
    // What the player read: the effects, and each report's heading and lines.
    const auto read = [&fx](const SeasonReport& report) {
        fx.seen.push_back("report " + report.season + " " + std::to_string(report.year));
        for (const std::string& line : report.lines) fx.seen.push_back("line: " + line);
    };
    for (int i = 0; i < 5; ++i) {
        read(season_turn(s, random, history, fx).report);
        next_season(s, random, history, fx);
    }
    s.bank = 50000;
    random.queue_draw(10.0 / 120);  // the robbery's 10 of 120
    sluchai(s, random, fx);
    SeasonReport report;
    proverkapogoda(s, random, report);
    read(report);
    return {save_file_text(s), s.novost1text, fx.seen};
}

TEST(GameWords, ASaveWrittenWhileACatalogueIsInUseIsTheRussianOneByteForByte) {
    const Played russian = played_game();
    Played marked;
    {
        const CatalogueInUse in_use(marking_catalogue);
        marked = played_game();
    }
    EXPECT_EQ(marked.save, russian.save);
    EXPECT_NE(russian.save.find("\r\n" + to_cp1251("Лето") + "\r\n"), std::string::npos);
    EXPECT_EQ(marked.news, "Банк где хронились ваши капиталы ограбили");
    // The catalogue was in use: the player read the marked texts.
    ASSERT_EQ(marked.seen.size(), russian.seen.size());
    EXPECT_NE(marked.seen, russian.seen);
    const auto robbery = [](const std::vector<std::string>& seen, const std::string& news) {
        return std::count_if(seen.begin(), seen.end(),
                             [&](const std::string& line) { return line.ends_with(": " + news); });
    };
    EXPECT_EQ(robbery(russian.seen, "Банк где хронились ваши капиталы ограбили"), 1);
    EXPECT_EQ(robbery(marked.seen, "EN Банк где хронились ваши капиталы ограбили"), 1);
}

}  // namespace
