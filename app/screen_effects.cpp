// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_effects.h"

#include <array>
#include <memory>

#include "app/kapitor.h"
#include "base/number_text.h"
#include "game/new_game.h"
#include "game/season/prices.h"
#include "game/season_names.h"
#include "screens/trade/birja.h"
#include "screens/trade/buyshell.h"
#include "ui/program.h"

namespace {

using SideButton = ui::Button* Kapitor::*;

// The main-screen buttons that are there exactly while the staff member is hired.
constexpr std::array<std::array<SideButton, 2>, kStaffKinds> kStaffButtons{{
    {&Kapitor::cmdzdorovie, &Kapitor::cmdhospital},
    {&Kapitor::cmdup, nullptr},
    {nullptr, nullptr},
}};

// The buy/sell screen's price fields in the order the prices are drawn, looked up by name once for each
// instance of the screen.
const std::array<ui::TextField*, kPrices>& price_fields(buyshell& screen) {
    static std::weak_ptr<ui::Form> looked_up_in;
    static std::array<ui::TextField*, kPrices> fields{};
    if (looked_up_in.lock().get() != &screen) {
        for (std::size_t row = 0; row < kPrices; ++row) fields[row] = screen.price_field(price_variable(row));
        looked_up_in = screen.weak_from_this();
    }
    return fields;
}

ui::CheckBox* box_of(BoxedItem item) {
    buyshell& screen = ui::screen<buyshell>();
    return std::visit([&screen](auto index) { return screen.box(index); }, item);
}

class ScreenEffects final : public Effects {
  public:
    void refresh_panel(const GameState& s) override {
        Kapitor& screen = ui::screen<Kapitor>();
        screen.txtname->set_text(shown_player_name(s.imia));
        screen.txtbirzday->set_number(s.vozrast);
        screen.txtnalichnie->set_number(s.nalichnie);
        screen.txtnedvizimost->set_number(s.nedvizimost);
        screen.txtbank->set_number(s.bank);
        screen.txtprocenti->set_number(s.procenti);
        screen.txtkredit->set_number(s.kredit);
        screen.txtrabocii->set_number(s.rabocii);
        screen.txtall->set_number(s.sostoianie);
        // The game keeps the season's Russian name; the panel shows it in the player's language.
        screen.txtvremia->set_text(shown_season_name(s.vremia) + "    " + base::number_text(s.god));
        screen.txtrashod->set_number(s.rashod);
        screen.txtdohod->set_number(s.dohod);
    }

    void show_cash(std::int64_t dollars) override {
        ui::screen<Kapitor>().txtnalichnie->set_number(saturate<i32>(dollars));
    }

    // A loaded game may hold a difficulty outside the three, which the panel shows as its number.
    void show_difficulty(const GameState& s) override {
        const std::string word = difficulty_text(s.sloznost);
        ui::screen<Kapitor>().txtsloznost->set_text(word.empty() ? base::number_text(s.sloznost) : word);
    }

    // A hidden screen's figures are written when it is shown or read, from the latest season's.
    void show_prices(const PriceList& prices) override {
        prices_ = prices;
        ui::screen<buyshell>().write_when_read([this](ui::Form& form) { write_prices(form); });
    }

    void show_exchange(const GameState& s) override {
        companies_ = s.companies;
        ui::screen<birja>().write_when_read([this](ui::Form& form) { write_exchange(form); });
    }

    void mark_owned(BoxedItem item, bool owned) override { box_of(item)->set_checked(owned); }

    void show_staff_buttons(StaffIndex kind, bool shown) override {
        Kapitor& screen = ui::screen<Kapitor>();
        for (SideButton button : kStaffButtons[static_cast<std::size_t>(kind)]) {
            if (button) (screen.*button)->set_visible(shown);
        }
        screen.stack_side_buttons();
    }

    void message(const std::string& text, const std::string& title) override { ui::message_box(text, title); }

  private:
    void write_prices(ui::Form& form) const {
        const auto& fields = price_fields(static_cast<buyshell&>(form));
        for (std::size_t row = 0; row < kPrices; ++row) fields[row]->set_number(prices_[row]);
    }

    void write_exchange(ui::Form& form) const {
        const auto& screen = static_cast<const birja&>(form);
        using Figure = birja::Figure;
        for (CompanyIndex c : kAllCompanies) {
            const Company& company = companies_[c];
            screen.figure_field(Figure::stoimost, c)->set_number(company.stoimost);
            screen.figure_field(Figure::stoimostakcii, c)->set_number(company.stoimostakcii);
            screen.figure_field(Figure::prodazaakcii, c)->set_number(company.prodazaakcii);
            screen.figure_field(Figure::dahod, c)->set_number(company.dahod);
            screen.figure_field(Figure::pr, c)->set_number(company.pr);
        }
    }

    PriceList prices_{};
    decltype(GameState::companies) companies_{};
};

}  // namespace

Effects& screen_effects() {
    static ScreenEffects effects;
    return effects;
}
