// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFrame>

#include "ui/qt/binder.h"
#include "ui/qt/binders/kinds.h"

namespace ui::qt {

namespace {

// Draws a model line as a QFrame, its direction fixed when the widget is made.
class LineBinder final : public Binder {
  public:
    QWidget* make(Control& control, QWidget* parent) const override {
        auto* line = new QFrame(parent);
        // A rectangle 2 wide and 100 high gives a vertical line; equal sides give a horizontal
        // one.
        line->setFrameShape(control.rect().h > control.rect().w ? QFrame::VLine : QFrame::HLine);
        return line;
    }
};

}  // namespace

const Binder& line_binder() {
    static const LineBinder binder;
    return binder;
}

}  // namespace ui::qt
