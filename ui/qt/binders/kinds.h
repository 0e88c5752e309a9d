// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui::qt {

class Binder;

// One binder for each kind of control; the table in table.cpp hands them out by kind.
const Binder& button_binder();
const Binder& text_field_binder();
const Binder& label_binder();
const Binder& frame_binder();
const Binder& check_box_binder();
const Binder& option_binder();
const Binder& picture_binder();
const Binder& line_binder();
const Binder& drive_list_binder();
const Binder& dir_list_binder();
const Binder& file_list_binder();
const Binder& chart_binder();

}  // namespace ui::qt
