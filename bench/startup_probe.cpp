// The game's start-up, as a player sees it, up to the main screen shown: a whole process, measured by the
// benchmark from outside. The questions are answered and the difficulty chosen as a player would.
#include <QApplication>

#include "art/drawings.h"
#include "core/startup.h"
#include "ui/automation.h"
#include "ui/program.h"
#include "ui/qt/game_font.h"
#include "ui/qt/qt_backend.h"

namespace {

class QuickPlayer final : public ui::Automation {
  public:
    void run_modal(ui::Form& form) override {
        if (auto* go = form.control("cmdgo")) static_cast<ui::Button*>(go)->player_click();
    }
    void message_shown(const std::string&, const std::string&, ui::Icon) override {}
    std::optional<std::string> answer_input(const std::string& prompt, const std::string&,
                                            const std::string&) override {
        return prompt == "Введите имя" ? "Бенч" : "30";
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::qt::use_game_font();
    art::use_game_drawings();
    QuickPlayer player;
    ui::qt::QtBackend backend(&player);
    ui::Program::begin(backend);
    start_program();
    QCoreApplication::processEvents();
    ui::Program::current().end();
    return 0;
}
