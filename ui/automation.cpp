// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/automation.h"

#include "ui/chart.h"

namespace ui {

// Reads and works a control through its base type: the functions test its kind and cast to the
// class that the kind stands for, so the kind given at construction must match the real class. A
// kind without the property asked for gives an empty string, false or an empty list, not an error.
std::string model_text(const Control& control) {
    if (control.kind() == ControlKind::text_field) return static_cast<const TextField&>(control).text();
    return model_caption(control);
}

std::string model_caption(const Control& control) {
    // There is no default case, so a compiler that warns of unhandled enumerators points here when
    // a kind is added.
    switch (control.kind()) {
        case ControlKind::button:
            return static_cast<const Button&>(control).caption();
        case ControlKind::label:
            return static_cast<const Label&>(control).caption();
        case ControlKind::frame:
            return static_cast<const Frame&>(control).caption();
        case ControlKind::check_box:
            return static_cast<const CheckBox&>(control).caption();
        case ControlKind::option_button:
            return static_cast<const OptionButton&>(control).caption();
        case ControlKind::text_field:
            return static_cast<const TextField&>(control).text();
        // The file lists have no caption of their own and answer with where they stand.
        case ControlKind::drive_list:
            return static_cast<const DriveList&>(control).drive();
        case ControlKind::dir_list:
            return static_cast<const DirList&>(control).path();
        case ControlKind::file_list:
            return static_cast<const FileList&>(control).path();
        case ControlKind::picture:
        case ControlKind::line:
        case ControlKind::chart:
            return {};
    }
    return {};
}

bool model_checked(const Control& control) {
    if (control.kind() == ControlKind::check_box) return static_cast<const CheckBox&>(control).checked();
    if (control.kind() == ControlKind::option_button)
        return static_cast<const OptionButton&>(control).selected();
    return false;
}

std::vector<std::string> model_items(const Control& control) {
    switch (control.kind()) {
        case ControlKind::drive_list:
            return static_cast<const DriveList&>(control).items();
        case ControlKind::dir_list:
            return static_cast<const DirList&>(control).items();
        case ControlKind::file_list:
            return static_cast<const FileList&>(control).items();
        // Reading a chart's names may fetch its data first.
        case ControlKind::chart:
            return static_cast<const Chart&>(control).visible_names();
        default:
            return {};
    }
}

// The pick takes the list's own path for a player, so its handlers run. False means that the item
// is not listed or that the control is no file list; a listed directory that cannot be read still
// gives true.
bool model_pick(Control& list, const std::string& item) {
    switch (list.kind()) {
        case ControlKind::drive_list:
            return static_cast<DriveList&>(list).player_pick(item);
        case ControlKind::dir_list:
            return static_cast<DirList&>(list).player_pick(item);
        case ControlKind::file_list:
            return static_cast<FileList&>(list).player_pick(item);
        default:
            return false;
    }
}

}  // namespace ui
