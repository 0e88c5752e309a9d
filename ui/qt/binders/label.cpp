// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>

#include "ui/qt/binder.h"
#include "ui/qt/binders/kinds.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

// Shows a model label as a word-wrapped QLabel; copy writes the caption into it, and caption reads
// the widget's text, not the model's.
class LabelBinder final : public Binder {
  public:
    QWidget* make(Control&, QWidget* parent) const override {
        auto* label = new QLabel(parent);
        label->setWordWrap(true);
        // QLabel centres its text vertically by default; with this a caption shorter than its
        // label starts at the top edge.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }

    void copy(Control& control, QWidget& widget) const override {
        static_cast<QLabel&>(widget).setText(qstr(static_cast<Label&>(control).caption()));
    }

    std::string caption(const Control&, QWidget& widget) const override {
        return static_cast<QLabel&>(widget).text().toStdString();
    }
};

}  // namespace

const Binder& label_binder() {
    static const LabelBinder binder;
    return binder;
}

}  // namespace ui::qt
