#include "screens/health/zdorov.h"

#include "core/module1.h"
#include "screens/health/verdict.h"

namespace {

constexpr ui::TextFieldStyle kVerdictLine{.read_only = true, .border = false, .window_background = true};

}  // namespace

zdorov::zdorov() : Form(kName, "Здоровье", {640, 104}, {.task_bar_entry = false}) {
    add<ui::Picture>("Picture1", ui::Rect{8, 8, 48, 48}, nullptr, "doctor");
    txt1 = add<ui::TextField>("txt1", ui::Rect{64, 12, 568, 20}, nullptr, kVerdictLine);
    txt2 = add<ui::TextField>("txt2", ui::Rect{64, 34, 568, 20}, nullptr, kVerdictLine);
    auto* cmdok = add<ui::Button>("cmdok", ui::Rect{8, 66, 624, 30}, nullptr, "OK");
    cmdok->on_click = [this] { discard(); };
    set_default_button(cmdok);
}

void zdorov::load() {
    const GameState& s = game();
    txt1->set_text(verdict_line(s.zdorovie));
    txt2->set_text(lifespan_line(s.dolgojitie));
}
