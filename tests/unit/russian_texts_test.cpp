// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/scenario/russian_texts.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/test_support.h"
#include "ui/headless/headless_backend.h"
#include "ui/program.h"

namespace {

TEST(RussianTexts, TellsCyrillicLettersFromOtherNonLatinText) {
    // Being outside ASCII is not enough: dashes, guillemets, № and € are false. One Cyrillic
    // letter among Latin ones is enough, and it need not be a Russian one, as ї and Ӿ show.
    const struct {
        const char* text;
        bool cyrillic;
    } cases[] = {
        {"Profit", false}, {"", false},    {"— «» №", false}, {"€ 100", false},
        {"Ж", true},       {"ёлка", true}, {"x ї", true},     {"Ӿ", true},
    };
    for (const auto& c : cases) EXPECT_EQ(scenario::has_cyrillic(c.text), c.cyrillic) << c.text;
}

// A screen as a half-translated game shows it: a Russian label, hint and array, an English button, the
// player's name alone and inside a Russian sentence, a file of the player's with a Russian name.
class Shop final : public ui::Form {
  public:
    static constexpr const char* kName = "Shop";
    Shop() : Form(kName, "Shop", {300, 200}) {
        add<ui::Label>("lblprofit", ui::Rect{}, nullptr, "Прибыль");
        add<ui::Button>("cmdok", ui::Rect{}, nullptr, "OK")->set_hint("Закрыть");
        // Both elements hold the same text, and the report names element 0 alone.
        add<ui::Label>(ui::array_element("lblplace", 0), ui::Rect{}, nullptr, "Место");
        add<ui::Label>(ui::array_element("lblplace", 1), ui::Rect{}, nullptr, "Место");
        add<ui::TextField>("txtname", ui::Rect{}, nullptr, ui::TextFieldStyle{})->set_text("Маша");
        // The name is the only Cyrillic here, so the text goes unreported; below, "разорена"
        // remains beside the name and the whole text is listed.
        add<ui::TextField>("txtnews", ui::Rect{}, nullptr, ui::TextFieldStyle{})
            ->set_text("Маша, you are rich");
        add<ui::TextField>("txtwarning", ui::Rect{}, nullptr, ui::TextFieldStyle{})
            ->set_text("Маша разорена");
        // Russian but invisible, so the report must not have it.
        add<ui::Label>("lblhidden", ui::Rect{}, nullptr, "Скрыто")->set_visible(false);
        files = add<ui::FileList>("filesave", ui::Rect{}, nullptr, "*.dlr");
    }
    ui::FileList* files;
};

class Vault final : public ui::Form {
  public:
    static constexpr const char* kName = "Vault";
    Vault() : Form(kName, "Сейф", {100, 100}) {}
};

class RussianTextsWalk : public ::testing::Test {
  protected:
    void SetUp() override {
        ui::Program::begin(backend);
        scenario::Script script;
        // Names the player Маша, the name the texts in these tests use.
        script.lines.push_back({1, {{"new-game"}, {"Маша", true}, {"25", true}, {"1"}}});
        walk.begin_script(script);
    }
    void TearDown() override { ui::Program::begin(backend); }
    std::string report() const {
        std::ostringstream out;
        walk.report(out);
        return out.str();
    }
    // Declared before the backend that is built on it: members are made in this order and
    // destroyed in reverse.
    NoPlayer player;
    ui::HeadlessBackend backend{player};
    scenario::RussianTexts walk;
};

TEST_F(RussianTextsWalk, ListsTheGamesRussianTextsOnShownScreensOnce) {
    const auto folder = fresh_test_folder("russian-texts");
    write_bytes(folder / "Игра.dlr", "");
    ui::screen<Shop>().files->set_path(folder.string());
    // Without the Russian file name really in the list, its absence from the report would prove
    // nothing.
    ASSERT_EQ(ui::screen<Shop>().files->items(), std::vector<std::string>{"Игра.dlr"});
    ui::screen<Shop>().show();
    ui::screen<Vault>();  // made, never shown
    walk.look_at_screens(backend, "a.scn:3");
    // The second look at the unchanged screen adds nothing: the texts keep a.scn:3, and the total
    // stays 4.
    walk.look_at_screens(backend, "a.scn:4");
    // The lines follow the controls' names, not the order in which the form adds them: cmdok comes
    // before lblprofit.
    EXPECT_EQ(report(),
              "a.scn:3: Russian Shop cmdok hint «Закрыть»\n"
              "a.scn:3: Russian Shop lblplace(0) text «Место»\n"
              "a.scn:3: Russian Shop lblprofit text «Прибыль»\n"
              "a.scn:3: Russian Shop txtwarning text «Маша разорена»\n"
              "4 Russian texts\n");
}

TEST_F(RussianTextsWalk, ListsTheBoxesRussianTexts) {
    walk.look_at_box("message", "Done", "Банк", "", "b.scn:7");
    walk.look_at_box("input box", "Your age?", "Age", "восемнадцать", "b.scn:8");
    // An answer that is just the player's name is not listed, unlike the Russian answer before it.
    walk.look_at_box("input box", "Your name?", "Name", "Маша", "b.scn:9");
    EXPECT_FALSE(walk.empty());
    EXPECT_EQ(report(),
              "b.scn:8: Russian input box answer «восемнадцать»\n"
              "b.scn:7: Russian message title «Банк»\n"
              "2 Russian texts\n");
}

}  // namespace
