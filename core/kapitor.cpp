/*
 * Builds the main screen from constant tables: rows of read-only figures on the left, command
 * buttons beside and below them, and a hint line along the bottom. The constructor adds the
 * controls first and connects the hints last, because hints are attached to controls looked up by
 * name. A click goes straight to the free function stored with the button, while pointer movement
 * over a control rewrites the hint line. The fields are created without game values, and load()
 * hands the finished form to startup_sequence.
 */
#include "core/kapitor.h"

#include <array>

#include "core/game_over.h"
#include "core/startup.h"
#include "persist/save_dialog.h"
#include "screens/casino/casino_visit.h"
#include "screens/health/doctor.h"
#include "screens/health/social_ladder.h"
#include "screens/info/info_screens.h"
#include "screens/trade/open_trade.h"
#include "season/season_turn.h"
#include "ui/program.h"

namespace {

// Ties a caption and a field to the Kapitor pointer that will hold the field, so one loop can
// create the pair and fill the right member.
struct PanelRow {
    const char* label;
    const char* caption;
    const char* field;
    ui::TextField* Kapitor::*member;
};

constexpr int kRowHeight = 22;
constexpr int kPanelWidth = 270;

// A row's place in the array is its place on screen. Thirteen rows of 22 from y = 20 end at 306,
// just inside the 310-high frame; a fourteenth would spill over it.
const std::array<PanelRow, 13> kPanelRows{{
    {"lblmame", "Ваше имя", "txtname", &Kapitor::txtname},
    {"lblbirzday", "Возраст", "txtbirzday", &Kapitor::txtbirzday},
    {"lab", "Сложность", "txtsloznost", &Kapitor::txtsloznost},
    {"lblnalichnie", "Наличные", "txtnalichnie", &Kapitor::txtnalichnie},
    {"lblnedvizimost", "Недвижимость", "txtnedvizimost", &Kapitor::txtnedvizimost},
    {"lblbank", "В банке", "txtbank", &Kapitor::txtbank},
    {"lblpocenti", "Проценты 5%г", "txtprocenti", &Kapitor::txtprocenti},
    {"lblkredit", "Кредит 5%с", "txtkredit", &Kapitor::txtkredit},
    {"lbldahod", "Доход в сезон", "txtdohod", &Kapitor::txtdohod},
    {"lblrashod", "Расход в сезон", "txtrashod", &Kapitor::txtrashod},
    {"lblrabocii", "Рабочих", "txtrabocii", &Kapitor::txtrabocii},
    {"lblall", "Состояние", "txtall", &Kapitor::txtall},
    {"lblvremia", "Сезон", "txtvremia", &Kapitor::txtvremia},
}};

struct ButtonSpec {
    const char* name;
    const char* caption;
    const char* frame;  // nullptr: on the screen itself
    ui::Rect rect;
    // A plain function pointer, so an action is handed no form and must reach whatever state it
    // needs by itself.
    void (*action)();
};

constexpr int kButtonW = 170;
constexpr int kButtonH = 28;

// Coordinates count from the named frame, or from the window when there is none: the second column
// at 185 plus 170 ends at 355, inside a frame 365 wide, while the three unframed buttons step down
// by 32 below the panel's bottom edge at 318.
const std::array<ButtonSpec, 16> kButtons{{
    {"cmdup", "Подняться по служебной лестнице", nullptr, {8, 326, kPanelWidth, kButtonH}, promotion_attempt},
    {"cmdzdorovie", "Консультация у врача", nullptr, {8, 358, kPanelWidth, kButtonH}, consult_doctor},
    {"cmdhospital",
     "Экстренная госпитализация 100000$",
     nullptr,
     {8, 390, kPanelWidth, kButtonH},
     emergency_hospital},
    {"cmdnew", "NEW", "Frame1", {10, 22, kButtonW, kButtonH}, restart},
    {"cmdexit", "Выход", "Frame1", {185, 22, kButtonW, kButtonH}, show_game_over},
    {"cmdabout", "About", "Frame1", {10, 54, kButtonW, kButtonH}, show_about},
    {"vmdhelp2", "Help", "Frame1", {185, 54, kButtonW, kButtonH}, show_help},
    {"cmdsave", "Save", "Frame1", {10, 86, kButtonW, kButtonH}, open_save_dialog},
    {"cmdload", "Load", "Frame1", {185, 86, kButtonW, kButtonH}, open_load_dialog},
    {"cmdendturn", "Конец сезона", "Frame2", {10, 22, 345, 36}, season_turn},
    {"cmdbuyshell", "Куп./Прод.", "Frame2", {10, 64, kButtonW, kButtonH}, open_buyshell},
    {"cmdbizja", "Биржа", "Frame2", {185, 64, kButtonW, kButtonH}, open_birja},
    {"cmdbankir", "Банк", "Frame2", {10, 96, kButtonW, kButtonH}, open_bankir},
    {"cmdkazino", "Казино", "Frame2", {185, 96, kButtonW, kButtonH}, casino_visit},
    {"cmdobshestvo", "Положение в обществе", "Frame2", {10, 128, kButtonW, kButtonH}, show_position},
    {"cmdnormakredita", "Норма кредита", "Frame2", {185, 128, kButtonW, kButtonH}, show_credit_norm},
}};

struct Hint {
    const char* control;
    const char* text;
};

// Each name must belong to a control that exists when wire_hints runs, since the lookup result is
// used unchecked. chsostoianie and cmdgrafiki are in neither table above, so they depend on
// build_chart_band having run.
const std::array<Hint, 29> kHints{{
    {"cmdendturn", "Завершить текущий сезон (турн)"},
    {"cmdbuyshell", "Тут можно купить всё что нужно дельцарю"},
    {"cmdbizja", "Здесь вы будете куплять/продовать акции различных компаний"},
    {"cmdbankir", "Здесь вы можете взять ссуду или сдать деньги под проценеты"},
    {"cmdkazino", "Заведение для богатых"},
    {"cmdobshestvo", "Ваше текущее положение в обществе"},
    {"cmdnormakredita", "Здесь показано сколько денег может дать вам банк"},
    {"cmdnew", "Начать новую игру"},
    {"cmdexit", "Выйти из игры"},
    {"vmdhelp2", "HELP"},
    {"cmdsave", "Сохранить игру"},
    {"cmdload", "Загрузить игру"},
    {"cmdup", "Подняться по служебной лестнице"},
    {"cmdzdorovie", "Просмотреть текущий уровень здоровья"},
    {"cmdhospital", "Экстренная госпитализация"},
    {"txtname", "Ваше имя"},
    {"txtbirzday", "Ваш возраст"},
    {"txtnalichnie", "Ваша наличность ('живые деньги')"},
    {"txtnedvizimost", "Стоимость всей вашей недвижимости"},
    {"txtbank", "Столько денег лежит в банке"},
    {"txtprocenti", "5 процентов от всей суммы в банке вы получаете в год"},
    {"txtkredit", "5 процентов от всей ссуды вы выплачиваете в сезон"},
    {"txtdohod", "Доход в сезон"},
    {"txtrashod", "Расход в сезон"},
    {"txtrabocii", "Количество рабочих"},
    {"txtall", "Ваш баланс"},
    {"txtvremia", "Текущее время года и сезон "},
    {"chsostoianie", "Ваше состояние за последние сезоны; щёлкните, чтобы открыть графики"},
    {"cmdgrafiki", "Графики денег и биржи по сезонам и итоги каждого сезона"},
}};

// The panel's fields read like text on the window, without a border.
constexpr ui::TextFieldStyle kPanelField{.read_only = true, .border = false, .window_background = true};

}  // namespace

Kapitor::Kapitor() : Form(kName, "Дельцарь 3.0", {657, 462}, {.close_box = false}) {
    build_info_panel();
    build_buttons();
    build_chart_band();
    txthelp = add<ui::TextField>("txthelp", ui::Rect{8, 430, 641, 24}, nullptr, kPanelField);
    txthelp->set_accessible_name("Подсказка");
    wire_hints();
}

void Kapitor::build_info_panel() {
    auto* frame = add<ui::Frame>("frminfo", ui::Rect{8, 8, kPanelWidth, 310}, nullptr, "Информация");
    for (std::size_t i = 0; i < kPanelRows.size(); ++i) {
        const PanelRow& row = kPanelRows[i];
        const int y = 20 + static_cast<int>(i) * kRowHeight;
        add<ui::Label>(row.label, ui::Rect{8, y + 3, 112, kRowHeight - 4}, frame, row.caption);
        // Stores the new field through the member pointer: index 3, for example, sets txtnalichnie
        // at y = 86, which proverka() later writes through.
        this->*row.member =
            add<ui::TextField>(row.field, ui::Rect{122, y, 140, kRowHeight - 2}, frame, kPanelField);
        (this->*row.member)->set_accessible_name(row.caption);
    }
}

void Kapitor::build_buttons() {
    auto* file = add<ui::Frame>("Frame1", ui::Rect{284, 8, 365, 122}, nullptr, "Файл");
    auto* actions = add<ui::Frame>("Frame2", ui::Rect{284, 138, 365, 166}, nullptr, "");
    for (const ButtonSpec& button : kButtons) {
        // The std::string makes this a comparison of text rather than of addresses. A frame name
        // other than Frame1 lands in Frame2 without complaint, so a further frame needs its own
        // branch here.
        ui::Control* frame =
            button.frame == nullptr ? nullptr : (std::string(button.frame) == "Frame1" ? file : actions);
        add<ui::Button>(button.name, button.rect, frame, button.caption)->on_click = button.action;
    }
    // The loop keeps no pointers, so these three are fetched again by name; the casts are
    // unchecked and rely on the table having made them buttons. They start out hidden.
    cmdup = static_cast<ui::Button*>(control("cmdup"));
    cmdzdorovie = static_cast<ui::Button*>(control("cmdzdorovie"));
    cmdhospital = static_cast<ui::Button*>(control("cmdhospital"));
    for (ui::Button* side : {cmdup, cmdzdorovie, cmdhospital}) side->set_visible(false);
}

void Kapitor::wire_hints() {
    for (const Hint& hint : kHints) {
        const std::string text = hint.text;
        // The handler holds its own copy of the text and reads txthelp through the form only when
        // the pointer moves.
        control(hint.control)->on_mouse_move = [this, text] {
            txthelp->set_text("");
            txthelp->set_text(text);
        };
    }
}

void Kapitor::load() {
    startup_sequence(*this);
}
