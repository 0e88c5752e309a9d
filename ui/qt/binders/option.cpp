// SPDX-License-Identifier: GPL-3.0-or-later
#include <QRadioButton>

#include "ui/qt/binder.h"
#include "ui/qt/binders/kinds.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

// Pairs a model option with a QRadioButton. Clicks go to the model through player_click, and copy
// brings back the caption and the selection, so the model decides which option is marked.
class OptionBinder final : public Binder {
  public:
    QWidget* make(Control&, QWidget* parent) const override { return new QRadioButton(parent); }

    void connect_player(Control* const& control, QWidget& widget, QObject& context) const override {
        // A click on an option already selected emits clicked too, so player_click runs then as
        // well; setChecked does not emit it.
        QObject::connect(static_cast<QRadioButton*>(&widget), &QRadioButton::clicked, &context,
                         [&control] { static_cast<OptionButton&>(*control).player_click(); });
    }

    void copy(Control& control, QWidget& widget) const override {
        const auto& option = static_cast<OptionButton&>(control);
        auto& radio = static_cast<QRadioButton&>(widget);
        radio.setText(qstr(option.caption()));
        // Qt's own exclusivity would refuse to clear a selected button.
        radio.setAutoExclusive(false);
        // With exclusivity off this touches no sibling: each option takes its own mark, and a
        // group may show two marks or none until its last option is copied.
        radio.setChecked(option.selected());
        // Back on, so that a click clears the sibling buttons under the same parent at once.
        radio.setAutoExclusive(true);
    }

    std::string caption(const Control&, QWidget& widget) const override {
        return static_cast<QRadioButton&>(widget).text().toStdString();
    }
    bool checked(QWidget& widget) const override { return static_cast<QRadioButton&>(widget).isChecked(); }
};

}  // namespace

const Binder& option_binder() {
    static const OptionBinder binder;
    return binder;
}

}  // namespace ui::qt
