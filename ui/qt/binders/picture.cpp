// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/binder.h"
#include "ui/qt/binders/kinds.h"
#include "ui/qt/picture_widget.h"

namespace ui::qt {

namespace {

// The widget draws from the control itself; a change of its marks only asks for a new paint.
class PictureBinder final : public Binder {
  public:
    QWidget* make(Control& control, QWidget* parent) const override {
        return new PictureWidget(static_cast<Picture&>(control), parent);
    }

    void copy(Control&, QWidget& widget) const override { widget.update(); }

    bool holds_control(const Control&) const override { return true; }
};

}  // namespace

const Binder& picture_binder() {
    static const PictureBinder binder;
    return binder;
}

}  // namespace ui::qt
