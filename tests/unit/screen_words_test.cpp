// SPDX-License-Identifier: GPL-3.0-or-later
// The screens' texts reach the catalogue with the stem of the file that holds them as their context, and
// their values land in the translated sentence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screen_effects.h"
#include "base/number_text.h"
#include "base/say.h"
#include "game/deals/deal_tables.h"
#include "screens/casino/kazino.h"
#include "screens/casino/payvhod.h"
#include "screens/module1.h"
#include "screens/persist/savegame.h"
#include "screens/season/report.h"
#include "screens/trade/birja.h"
#include "screens/trade/buyshell.h"
#include "ui/headless/headless_backend.h"
#include "ui/program.h"

namespace {

// A catalogue that shows where each text came from: its context in angle brackets before it.
std::string marking_catalogue(const char* context, const char* source, const char*, int) {
    return "<" + std::string(context) + ">" + source;
}

// Keeps each message box as "title: text" and never holds a test up: a modal run returns at once
// and a question comes back cancelled.
class Recorder final : public ui::Automation {
  public:
    void run_modal(ui::Form&) override {}
    void message_shown(const std::string& text, const std::string& title, ui::Icon) override {
        messages.push_back(title + ": " + text);
    }
    std::optional<std::string> answer_input(const std::string&, const std::string&,
                                            const std::string&) override {
        return std::nullopt;
    }
    std::vector<std::string> messages;
};

class ScreenWords : public ::testing::Test {
  protected:
    // The catalogue is in use before a test refers to any screen. A screen is built on its first
    // reference, so texts said while it is built already pass through the marking.
    void SetUp() override {
        reset_module1();
        show_effects_on(screen_effects());
        ui::Program::begin(backend);
        words::use_catalogue(marking_catalogue);
    }
    // The catalogue is shared by the whole process; left in use, it would mark the texts of the
    // tests that follow.
    void TearDown() override {
        words::use_catalogue(nullptr);
        ui::Program::begin(backend);
    }

    // Creates the screen if it does not exist yet. The found pointer is dereferenced directly, so
    // the name must be one that the screen has.
    template <class Screen>
    ui::Control& control(const std::string& name) {
        return *ui::screen<Screen>().control(name);
    }
    // The cast is unchecked: the name must be a button's here, and a label's in label() below.
    template <class Screen>
    const std::string& caption(const std::string& name) {
        return static_cast<ui::Button&>(control<Screen>(name)).caption();
    }
    template <class Screen>
    const std::string& label(const std::string& name) {
        return static_cast<ui::Label&>(control<Screen>(name)).caption();
    }
    // The list is emptied first, so the result holds just the boxes that this click raised.
    template <class Screen>
    std::vector<std::string> messages_after_click(const std::string& button) {
        player.messages.clear();
        static_cast<ui::Button&>(control<Screen>(button)).player_click();
        return player.messages;
    }

    Recorder player;
    ui::HeadlessBackend backend{player};
};

TEST_F(ScreenWords, TradeScreensSayTheirOwnTextsAndTheGameTablesTexts) {
    // Index zero picks the row, and the button's name is put together from that row's key, so no
    // building is named here.
    const BuildingInfo& building = info(BuildingIndex{});
    const std::string building_button = "cmd" + std::string(building.key);
    EXPECT_EQ(ui::screen<buyshell>().caption(), "<buyshell>Купля/Продажа");
    EXPECT_EQ(caption<buyshell>(building_button), "<items>" + std::string(building.caption));
    EXPECT_EQ(control<buyshell>(building_button).hint(),
              "<deal_tables>" + std::string(deal(BuildingIndex{}).buy_hint));
    EXPECT_EQ(control<buyshell>("cmdrabocisell").hint(), "<deal_tables>" + std::string(kWorkerSellHint));
    EXPECT_EQ(control<buyshell>("txtcenarabochego").accessible_name(), "<buyshell><buyshell>Рабочий: цена");

    const CompanyInfo& company = info(CompanyIndex{});
    // The company's name in this hint is itself said, with exchange_rows as its context, while the
    // accessible names below carry the plain shown name without a mark.
    EXPECT_EQ(control<birja>("cmdmicrosoftm").hint(),
              "<birja>Продать 1 процент акций компании <exchange_rows>Microsoft");
    EXPECT_EQ(control<birja>("cmdmicrosoftp").accessible_name(),
              "<birja>Купить 1% " + std::string(company.shown));
    EXPECT_EQ(control<birja>("txtdahod" + std::string(company.key)).accessible_name(),
              std::string(company.shown) + ": <birja>доход в сезон");
}

// A casino notice is said with the stem of the game's file that holds it: the betting table's or the
// lohotron's; a price goes through the catalogue as money.
TEST_F(ScreenWords, CasinoSaysItsLabelsAndTheNoticesOfItsGames) {
    EXPECT_EQ(label<kazino>(ui::array_element("lblpravilo", 0)), "<betting_table>Одна ставка - 10 фишек");
    EXPECT_EQ(label<kazino>(ui::array_element("lbllegenda", 1)), "<lohotron>35 фишек");
    EXPECT_EQ(control<kazino>("cmds3").accessible_name(), "<betting_table>Ставка на 3");
    EXPECT_EQ(label<kazino>("lblcena5"), "<money>20,000$");
    EXPECT_EQ(control<kazino>("Command1").accessible_name(), "<kazino>Купить 5 фишек за <money>20,000$");
    EXPECT_EQ(messages_after_click<kazino>("cmds1"),
              std::vector<std::string>{"<betting_table>Нет: <betting_table>Нужно хотя бы 10 фишек"});
    EXPECT_EQ(messages_after_click<kazino>("cmdgoloh"),
              std::vector<std::string>{"<lohotron>Нет: <lohotron>Нет фишек"});
    game().nalichnie = 0;
    EXPECT_EQ(messages_after_click<payvhod>("cmdpay"),
              std::vector<std::string>{"<payvhod>Нет: <payvhod>У вас нет <money>500$"});
}

TEST_F(ScreenWords, TheReportNamesItsSeasonAndTheSaveDialogAsksForAName) {
    // The season comes already said in the player's language, from the season's turn.
    ui::screen<et>().set_season("Весна", 1999);
    EXPECT_EQ(label<et>("lblitogi"), "<report>Итоги сезона: Весна " + base::number_text(1999));
    EXPECT_EQ(messages_after_click<savegame>("cmdsave"),
              std::vector<std::string>{"<savegame>Нет имени: <savegame>Введите имя записываемой игры"});
}

}  // namespace
