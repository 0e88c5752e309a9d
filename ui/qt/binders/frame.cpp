// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGroupBox>

#include "ui/qt/binder.h"
#include "ui/qt/binders/kinds.h"
#include "ui/qt/frame_box.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

// Shows a model frame as a group box with the frame's caption as its title. It connects no
// signals, so nothing goes from the widget to the model.
class FrameBinder final : public Binder {
  public:
    QWidget* make(Control&, QWidget* parent) const override { return make_frame_box(parent); }

    void copy(Control& control, QWidget& widget) const override {
        // The cast is unchecked: it relies on make having returned a QGroupBox.
        static_cast<QGroupBox&>(widget).setTitle(qstr(static_cast<Frame&>(control).caption()));
    }

    std::string caption(const Control&, QWidget& widget) const override {
        return static_cast<QGroupBox&>(widget).title().toStdString();
    }
};

}  // namespace

const Binder& frame_binder() {
    static const FrameBinder binder;
    return binder;
}

}  // namespace ui::qt
