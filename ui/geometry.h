// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// Places and sizes in pixels, relative to the client area of the screen or of the enclosing frame.
struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct Size {
    int w = 0;
    int h = 0;
};

}  // namespace ui
