// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "ui/qt/binder.h"
#include "ui/qt/binders/kinds.h"

namespace ui::qt {

// In the order of ControlKind: a new kind of control is a binder of its own and a row here.
const Binder& binder_for(ControlKind kind) {
    using Get = const Binder& (*)();
    static constexpr std::array<Get, 12> kTable{
        button_binder,     text_field_binder, label_binder,     frame_binder,
        check_box_binder,  option_binder,     picture_binder,   line_binder,
        drive_list_binder, dir_list_binder,   file_list_binder, chart_binder,
    };
    return kTable.at(static_cast<std::size_t>(kind))();
}

}  // namespace ui::qt
