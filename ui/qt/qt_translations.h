// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui::qt {

// Qt's own buttons and menus (the input box's "Отмена", a field's context menu) in Russian, from the
// distribution's Qt translations; without them installed Qt keeps its English.
void use_russian_qt_texts();

}  // namespace ui::qt
