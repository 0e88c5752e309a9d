// deltsar-layout-check: plays scenarios through the real widgets and, at every `snap`, checks each shown
// screen for the faults of layout_faults. With --larger-font it plays them in the game's font one point
// larger, as a desktop set to a larger font shows them.
#include <QApplication>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "tools/layout_check/layout_faults.h"
#include "tools/scenario/run_file.h"
#include "ui/qt/form_window.h"

namespace {

class LayoutCheckingPlayer final : public ui::qt::QtPlayer {
  public:
    using QtPlayer::QtPlayer;
    std::optional<std::string> snap(const std::string& dir, const std::string& name) override {
        if (auto problem = QtPlayer::snap(dir, name)) return problem;
        std::string faults;
        for (ui::Form* form : ui::Program::current().forms()) {
            ui::qt::FormWindow* window = backend().window_of(*form);
            if (!window || !window->isVisible()) continue;
            for (const auto& fault : layout_faults(*window)) faults += "\n    " + form->name() + " " + fault;
        }
        if (faults.empty()) return std::nullopt;
        return "a clean layout at " + name + ", found:" + faults;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const bool larger_font = argc > 1 && std::strcmp(argv[1], "--larger-font") == 0;
    const int first = larger_font ? 2 : 1;
    if (argc < first + 2) {
        std::cerr << "usage: deltsar-layout-check [--larger-font] SHOTS-DIR FILE...\n";
        return 2;
    }
    auto app = scenario::start_widgets(argc, argv);
    if (larger_font) {
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() + 1);
        QApplication::setFont(font);
    }
    scenario::RunOptions run{true, argv[first], [](ui::qt::QtBackend& backend) {
                                 return std::make_unique<LayoutCheckingPlayer>(backend);
                             }};
    return scenario::run_files(std::vector<std::string>(argv + first + 1, argv + argc), run);
}
