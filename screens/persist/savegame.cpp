// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/persist/savegame.h"

#include "base/say.h"
#include "screens/module1.h"
#include "screens/persist/save_folder.h"
#include "screens/persist/save_game.h"
#include "ui/field_styles.h"
#include "ui/file_names.h"
#include "ui/files/file_errors.h"
#include "ui/layout_metrics.h"
#include "ui/program.h"

namespace {

// What each of the two buttons asks for, where it puts the path and what it hands the path to.
struct Mode {
    const char* empty_text;
    const char* empty_title;
    std::string ProgramRun::*target;
    bool (*procedure)();
};
constexpr Mode kSaving{SAY_LATER("savegame", "Введите имя записываемой игры"),
                       SAY_LATER("savegame", "Нет имени"), &ProgramRun::putsave, kapsavegame};
constexpr Mode kLoading{SAY_LATER("savegame", "Выберите имя ранее записанной игры из списка"),
                        SAY_LATER("savegame", "Выберите имя игры"), &ProgramRun::putload, kaploadgame};

// A folder or a drive that is there but cannot be read is told, the sentence given the place and the
// cause; the lists stay where they were.
void tell_unreadable(words::Sentence sentence, const ui::DirRefusal& refusal) {
    const std::string why = ui::file_error_cause(refusal.why.value(), ui::FileAction::read_folder);
    ui::message_box(sentence.arg(ui::shown_name(refusal.path)).arg(why),
                    words::say("savegame", "Ошибка чтения"), ui::Icon::error);
}

using namespace ui::metrics;

// The lists and buttons at the left, the pane on the file at the right.
constexpr int kListsW = 472;
constexpr int kPaneW = 280;
constexpr ui::Size kSize{kListsW + kPaneW + kSpacing, 280};
constexpr ui::Rect kPane{kListsW - kMargin + kSpacing, kMargin, kPaneW, kSize.h - 2 * kMargin};
constexpr int kColumnW = (kListsW - 2 * kMargin - kSpacing) / 2;
constexpr int kRightX = kMargin + kColumnW + kSpacing;
constexpr int kListsTop = kMargin + kFieldHeight + kSpacing;
constexpr int kDriveH = 24;
constexpr int kDriveTop = kSize.h - kMargin - kDriveH;
constexpr int kButtonsTop = kSize.h - kMargin - kButtonHeight;
constexpr int kActionW = 120;

}  // namespace

// Two columns: the name and the files at the left, the folders and the buttons at the right; each list
// reaches down to the control at its column's foot.
savegame::savegame() : Form(kName, words::say("savegame", "Соранить игру"), kSize) {
    txtsavegame = add<ui::TextField>("txtsavegame", ui::Rect{kRightX, kMargin, kColumnW, kFieldHeight},
                                     nullptr, ui::TextFieldStyle{.read_only = false});
    const ui::Rect label{kMargin, kMargin + 2, kColumnW, kFieldHeight - 4};
    Label1 = add<ui::Label>("Label1", label, nullptr, words::say("savegame", "Введите имя файла:"));
    Label2 =
        add<ui::Label>("Label2", label, nullptr, words::say("savegame", "Выбирете файл игры из списка:"));
    filesave = add<ui::FileList>("filesave",
                                 ui::Rect{kMargin, kListsTop, kColumnW, kDriveTop - kSpacing - kListsTop},
                                 nullptr, "*.dlr");
    Dirsave = add<ui::DirList>(
        "Dirsave", ui::Rect{kRightX, kListsTop, kColumnW, kButtonsTop - kSpacing - kListsTop}, nullptr);
    disksave = add<ui::DriveList>("disksave", ui::Rect{kMargin, kDriveTop, kColumnW, kDriveH}, nullptr);
    const ui::Rect action{kRightX, kButtonsTop, kActionW, kButtonHeight};
    cmdsave = add<ui::Button>("cmdsave", action, nullptr, words::say("savegame", "Сохранить"));
    cmdload = add<ui::Button>("cmdload", action, nullptr, words::say("savegame", "Загрузить"));
    auto* cmdexit = add<ui::Button>(
        "cmdexit",
        ui::Rect{kRightX + kActionW + kSpacing, kButtonsTop, kColumnW - kActionW - kSpacing, kButtonHeight},
        nullptr, words::say("savegame", "Выйти"));
    for (ui::Control* hidden : {static_cast<ui::Control*>(Label1), static_cast<ui::Control*>(Label2),
                                static_cast<ui::Control*>(cmdsave), static_cast<ui::Control*>(cmdload)}) {
        hidden->set_visible(false);
    }
    add_pane();
    wire_lists();
    if (const std::string start = dialog_start_folder(); start != Dirsave->path()) Dirsave->set_path(start);
    cmdsave->on_click = [this] { choose(true); };
    cmdload->on_click = [this] { choose(false); };
    cmdexit->on_click = [this] {
        game().run.rezim1 = 0;
        game().run.rezim2 = -1;
        discard();
    };
    for (std::size_t i = 0; i < bukvi.size(); ++i)
        expose(ui::array_element("bukvi", static_cast<int>(i)), &bukvi[i]);
}

// Inside the frame: a row a figure under the caption, then the pane's word on the file.
void savegame::add_pane() {
    constexpr int kFrameTop = 22;  // room for the frame's caption
    constexpr int kLabelW = 112;
    constexpr int kFieldX = kMargin + kLabelW + kSpacing;
    auto* frame = add<ui::Frame>("frmfail", kPane, nullptr, words::say("save_pane", "Игра в файле"));
    std::array<ui::TextField*, SavePane::kRows.size()> fields{};
    int y = kFrameTop;
    for (std::size_t i = 0; i < fields.size(); ++i, y += kRowHeight) {
        const SavePane::Row& row = SavePane::kRows[i];
        const std::string caption = words::say("save_pane", row.caption);
        add<ui::Label>(std::string("lbl") + (row.name + 3),
                       ui::Rect{kMargin, y + kLabelDrop, kLabelW, kFieldHeight - 4}, frame, caption);
        fields[i] =
            add<ui::TextField>(row.name, ui::Rect{kFieldX, y, kPane.w - kFieldX - kMargin, kFieldHeight},
                               frame, row.figure ? ui::fields::kFigure : ui::fields::kText);
        fields[i]->set_accessible_name(caption);
    }
    auto* lblfail = add<ui::Label>(
        "lblfail", ui::Rect{kMargin, y + kSpacing, kPane.w - 2 * kMargin, kPane.h - y - kSpacing - kMargin},
        frame, "");
    pane.emplace(fields, lblfail);
}

void savegame::wire_lists() {
    // A drive that is not ready leaves the lists where they were; the drive list keeps showing it.
    disksave->on_change = [this] {
        if (Dirsave->set_path(disksave->drive())) return;
        if (!ui::drive_not_ready(Dirsave->refusal().why.value()))
            tell_unreadable(words::say("savegame", "Не удалось прочитать диск %1 (%2)"), Dirsave->refusal());
        filesave->set_path(Dirsave->path());
        show_chosen();
    };
    Dirsave->on_change = [this] {
        filesave->set_path(Dirsave->path());
        show_chosen();
    };
    Dirsave->on_refused = [this] {
        tell_unreadable(words::say("savegame", "Не удалось прочитать папку %1 (%2)"), Dirsave->refusal());
    };
    filesave->on_click = [this](const std::string& file_name) {
        if (game().run.rezim1 != 0) return;
        picked = file_name;
        txtsavegame->set_text(ui::shown_name(file_name));
        show_chosen();
    };
    txtsavegame->on_change = [this] { show_chosen(); };
}

void savegame::load() {
    const ProgramRun& run = game().run;
    if (run.rezim1 == -1) {
        cmdsave->set_visible(true);
        set_default_button(cmdsave);
        // A space typed into the name must not press "Сохранить".
        set_first_focus(txtsavegame);
        Label2->set_visible(false);
        Label1->set_visible(true);
        txtsavegame->set_read_only(false);
    }
    if (run.rezim2 == -1) {
        // One Russian caption for both modes; a translation may name the loading one apart.
        set_caption(words::say("savegame", "Соранить игру", "load"));
        cmdload->set_visible(true);
        set_default_button(cmdload);
        set_first_focus(filesave);
        Label1->set_visible(false);
        Label2->set_visible(true);
        txtsavegame->set_read_only(true);
    }
    show_chosen();
}

// The pane shows the file the fields name: in save mode the one the save would write.
void savegame::show_chosen() {
    const bool saving = game().run.rezim1 != 0;
    const std::string name = chosen_name(saving);
    pane->show_file(Dirsave->path(), saving && !name.empty() ? name + ".dlr" : name, saving);
}

void savegame::numew() {
    bukvi = keyboard_letters();
}

void savegame::choose(bool saving) {
    const Mode& mode = saving ? kSaving : kLoading;
    const std::string name = chosen_name(saving);
    if (name.empty()) {
        ui::message_box(words::say("savegame", mode.empty_text), words::say("savegame", mode.empty_title),
                        ui::Icon::error);
        return;
    }
    numew();
    game().run.*mode.target = save_path(bukvi, Dirsave->path(), name);
    // A file that cannot be written or read keeps the dialog open for another choice.
    if (!mode.procedure()) return;
    if (saving) remember_save_folder(Dirsave->path());
    discard();
}

// A picked name goes to the file system as its own bytes, whatever the field shows of it.
std::string savegame::chosen_name(bool saving) const {
    const std::string& shown = txtsavegame->text();
    return !saving && !picked.empty() && shown == ui::shown_name(picked) ? picked : shown;
}
