// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controls.h"

class QLineEdit;
class QWidget;

namespace ui::qt {

// Set on every widget that shortens a text too long for it with "…", whose binder then tells the whole text
// in its tooltip, so that a check of the layout knows such a text is not lost.
inline constexpr char kElidesProperty[] = "deltsar_elides";

// A one-line field; read-only, it elides what does not fit.
QLineEdit* make_line_field(QWidget* parent);
// Whether a line field shows its text shortened with "…".
bool cuts_text(const QLineEdit& line);

// The look of a field: frame, colour, alignment, and whether it takes the keyboard.
void style_text_field(QWidget& widget, const TextFieldStyle& style);

}  // namespace ui::qt
