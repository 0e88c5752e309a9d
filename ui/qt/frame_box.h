// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QGroupBox;
class QWidget;

namespace ui::qt {

// A frame with a caption. Painted again, as a frame is each time a control inside it changes, it is drawn
// from a picture of itself instead of through the style; a frame painted once keeps no picture.
QGroupBox* make_frame_box(QWidget* parent);

}  // namespace ui::qt
