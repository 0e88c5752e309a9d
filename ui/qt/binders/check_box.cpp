// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>

#include "ui/qt/binder.h"
#include "ui/qt/binders/kinds.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

// Pairs a model check box with a QCheckBox. A click goes to the model through player_click, copy
// writes the model's caption and mark into the widget, and caption and checked read back what the
// widget shows.
class CheckBoxBinder final : public Binder {
  public:
    QWidget* make(Control&, QWidget* parent) const override { return new QCheckBox(parent); }

    void connect_player(Control* const& control, QWidget& widget, QObject& context) const override {
        // Qt has already flipped its own mark; the model flips its mark and raises Click.
        QObject::connect(static_cast<QCheckBox*>(&widget), &QCheckBox::clicked, &context,
                         [&control] { static_cast<CheckBox&>(*control).player_click(); });
    }

    void copy(Control& control, QWidget& widget) const override {
        const auto& box = static_cast<CheckBox&>(control);
        auto& shown = static_cast<QCheckBox&>(widget);
        shown.setText(qstr(box.caption()));
        // After a click both marks have normally flipped alike and this changes nothing; if the
        // model ended up otherwise, its mark wins. QCheckBox does not emit clicked for setChecked,
        // so the write cannot come back as a click.
        shown.setChecked(box.checked());
    }

    std::string caption(const Control&, QWidget& widget) const override {
        return static_cast<QCheckBox&>(widget).text().toStdString();
    }
    bool checked(QWidget& widget) const override { return static_cast<QCheckBox&>(widget).isChecked(); }
};

}  // namespace

const Binder& check_box_binder() {
    static const CheckBoxBinder binder;
    return binder;
}

}  // namespace ui::qt
