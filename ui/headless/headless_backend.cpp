// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/headless/headless_backend.h"

#include "ui/chart.h"

namespace ui {

// Plays the player's click on a control. The kind picks the type for the unchecked downcast, so
// kind() must agree with the object's real class; a kind not listed here ignores the click.
void HeadlessBackend::click(Control& control) {
    switch (control.kind()) {
        case ControlKind::button:
            static_cast<Button&>(control).player_click();
            break;
        case ControlKind::check_box:
            static_cast<CheckBox&>(control).player_click();
            break;
        case ControlKind::option_button:
            static_cast<OptionButton&>(control).player_click();
            break;
        case ControlKind::chart:
            static_cast<Chart&>(control).player_click();
            break;
        default:
            break;
    }
}

}  // namespace ui
