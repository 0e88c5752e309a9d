// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/health/verdict.h"
#include "game/society/ladder.h"
#include "screens/info/help_text.h"

// Checks the texts and the possession rule that depend on a plain number: the doctor's verdict by
// health level, the lifespan line by age, and a rank's name, promotion message and needed
// possessions. The functions are called directly, without opening a form, and their Russian
// wording is compared as it stands. Numbers just outside a table and at the ends of i16 are tried
// too, where the answer is an empty text or false. The last test reads the help text as a whole
// and checks the order of chosen phrases.
TEST(HealthTexts, VerdictFollowsTheLevelAndStaysEmptyOutsideTheTable) {
    EXPECT_EQ(verdict_line(-5),
              "Ваш врач, судя по состоянию Вашего здоровья, а оно ну ОЧЕНЬ плохое (-5) , заявляет, ");
    EXPECT_EQ(verdict_line(0),
              "Ваш врач, судя по состоянию Вашего здоровья, а оно нормальное (0) , заявляет, ");
    EXPECT_EQ(verdict_line(5),
              "Ваш врач, судя по состоянию Вашего здоровья, а оно ну ОЧЕНЬ хорошее (5) , заявляет, ");
    // The brackets are part of the search, so "(5)" is not found inside "(-5)".
    for (i16 level = -5; level <= 5; ++level)
        EXPECT_NE(verdict_line(level).find("(" + std::to_string(level) + ")"), std::string::npos) << level;
    for (i16 outside : {i16{-32768}, i16{-6}, i16{6}, i16{32767}})
        EXPECT_EQ(verdict_line(outside), "") << outside;
    EXPECT_EQ(lifespan_line(61), "что Вы больше 61 не проживёте");
    // Unlike the verdict, this line has no table behind it: a negative age is printed as given.
    EXPECT_EQ(lifespan_line(-3), "что Вы больше -3 не проживёте");
}

TEST(HealthTexts, RankOutsideTheLadderNamesNothingAndHoldsNothing) {
    GameState s;
    // Everything is owned here, so a false below can come only from the rank being off the ladder.
    for (Possession& p : s.possessions) p.flag = -1;
    for (i16 outside : {i16{-1}, i16{6}, i16{32767}}) {
        EXPECT_EQ(rank_name(outside), "") << outside;
        EXPECT_EQ(promotion_message(outside), "") << outside;
        EXPECT_FALSE(holds_possessions(s, outside)) << outside;
    }
    EXPECT_EQ(rank_name(0), "Обычный человек");
    EXPECT_EQ(rank_name(5), "Дельцарь");
    // Rank 0 has a name but no promotion message, so an empty message alone does not mean a bad
    // rank.
    EXPECT_EQ(promotion_message(0), "");
}

// Which possessions each rank needs: the first three, the first five, or all six.
TEST(HealthTexts, EachRankNeedsItsOwnPossessions) {
    struct Case {
        std::vector<PossessionIndex> owned;
        // Every rank up to this one holds and every rank above it fails: 2 means that 0, 1 and 2
        // hold while 3, 4 and 5 do not.
        int highest_rank_held;
    };
    using P = PossessionIndex;
    // Which possessions are owned matters, not how many: five without the motocikl reach only rank
    // 0, and five with the castle in place of air stop at rank 2.
    const std::vector<Case> cases{
        {{}, 0},
        {{P::motocikl, P::car}, 0},
        {{P::motocikl, P::car, P::home}, 2},
        {{P::motocikl, P::car, P::home, P::willa}, 2},
        {{P::car, P::home, P::willa, P::air, P::castle}, 0},
        {{P::motocikl, P::car, P::home, P::willa, P::air}, 4},
        {{P::motocikl, P::car, P::home, P::willa, P::castle}, 2},
        {{P::motocikl, P::car, P::home, P::willa, P::air, P::castle}, 5},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        GameState s;
        for (P p : cases[i].owned) s.possessions[p].flag = -1;
        for (i16 rank = 0; rank <= 5; ++rank)
            EXPECT_EQ(holds_possessions(s, rank), rank <= cases[i].highest_rank_held)
                << "case " << i << " rank " << rank;
    }
    // Only the armed flag counts: an owned mark alone is not ownership.
    GameState marked;
    for (Possession& p : marked.possessions) p.est = 1;
    // Rank 0 needs nothing and would hold even here, so rank 1 is the lowest that can tell the two
    // marks apart.
    EXPECT_FALSE(holds_possessions(marked, 1));
}

TEST(HelpText, QuotesItsLinesInOrder) {
    const std::string text = help_text();
    const std::vector<std::string> in_order{
        "10.000.000 у.е.",
        "ДЕЛЬЦАРЬ",
        "А теперь подробнее.",
        "КАК ЗАРАБОТАТЬ 10.000.000 $.",
        "Расходы и доходы осуществляются по следующим правилам.",
        "КАК СТАТЬ ДЕЛЬЦАРЁМ.",
        "«Подняться по служебной лестнице»",
        "«Обычный человек», «Барыга», «Валютчик», «Перекупщик», «Предприниматель»",
        "Обсудим ещё несколько немаловажных проблем.",
        "Здоровье.",
        "«Уровень здоровья», «Консультация у врача» и «Срочная госпитализация 100.000$»",
        "Казино.",
        "«Обменять фишки и выйти»",
        "deltsar@example.org",
    };
    // Moves past each phrase found, so the next one must come later in the text; what stands
    // between them is not checked.
    std::size_t from = 0;
    for (const std::string& line : in_order) {
        const std::size_t at = text.find(line, from);
        // Has to stop the test: adding a length to npos would wrap round to a small offset and the
        // search would go on from there.
        ASSERT_NE(at, std::string::npos) << line;
        from = at + line.size();
    }
}
