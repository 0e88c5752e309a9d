// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/layout_check/layout_faults.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>

#include "ui/layout_metrics.h"
#include "ui/qt/field_style.h"

namespace {

// `isHidden` asks whether the widget itself was hidden, whereas `isVisible` would also be false
// for a child whose window is not on screen yet.
bool shown(const QWidget* w) {
    return !w->isHidden();
}

std::string name_of(const QWidget* w) {
    return w->objectName().toStdString();
}

// How wide a control must be for its own text, or 0 when it has none to fit.
int needed_width(QWidget* w) {
    const QFontMetrics metrics = w->fontMetrics();
    // Radio buttons and check boxes are measured by their size hint, which counts the indicator
    // beside the text as well.
    if (auto* radio = qobject_cast<QRadioButton*>(w))
        return radio->text().isEmpty() ? 0 : radio->sizeHint().width();
    if (auto* box = qobject_cast<QCheckBox*>(w)) return box->text().isEmpty() ? 0 : box->sizeHint().width();
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        // The text is drawn inside the button's frame; that far, and no further, it may reach.
        const int margin = 2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
        // With a frame 2 px wide the margin is 4, so a text of 80 px needs a button of 84.
        return button->text().isEmpty() ? 0 : metrics.horizontalAdvance(button->text()) + margin;
    }
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        // A text of 50 px needs 58 px in a framed field and 54 in one without a frame.
        return line->text().isEmpty() ? 0
                                      : metrics.horizontalAdvance(line->text()) + (line->hasFrame() ? 8 : 4);
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) return metrics.horizontalAdvance(group->title()) + 8;
    return 0;
}

// A read-only field showing a number shows a figure.
bool shows_figure(const QWidget* w) {
    // Whole numbers only: "-12" and " 7 " match, while "3.5", "12%" and an empty text do not.
    static const QRegularExpression number(QStringLiteral("^\\s*-?\\d+\\s*$"));
    auto* line = qobject_cast<const QLineEdit*>(w);
    return line && line->isReadOnly() && number.match(line->text()).hasMatch();
}

// Labels are measured in both directions, since their text may wrap; other controls by width
// alone. Both ways add at most one fault for a widget.
void check_text(QWidget* w, std::vector<std::string>& faults) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull()) return;
        const QRect room = label->contentsRect();
        // Multiplying by `wordWrap()` gives either the wrap flag or 0. With the flag the text is
        // broken at the width of `room`, so a text too long shows up as extra height.
        const QRect used = label->fontMetrics().boundingRect(
            room, int(label->alignment()) | Qt::TextWordWrap * label->wordWrap(), label->text());
        // One pixel over is let through: in a room of 100×20 a text of 101×21 passes and one of
        // 102×20 is a fault.
        if (used.width() > room.width() + 1 || used.height() > room.height() + 1) {
            faults.push_back(name_of(w) + ": its text needs " + std::to_string(used.width()) + "×" +
                             std::to_string(used.height()) + " px, it has " + std::to_string(room.width()) +
                             "×" + std::to_string(room.height()));
        }
        return;
    }
    // A text that ends in "…" tells the rest in its tooltip; a figure cut short tells a wrong number.
    if (w->property(ui::qt::kElidesProperty).toBool() && !shows_figure(w)) return;
    const int needed = needed_width(w);
    if (needed > w->width()) {
        faults.push_back(name_of(w) + ": its text needs " + std::to_string(needed) + " px, it has " +
                         std::to_string(w->width()));
    }
}

// Figures line up on the right.
void check_figure(QWidget* w, std::vector<std::string>& faults) {
    if (!shows_figure(w)) return;
    // `shows_figure` has already established that this is a QLineEdit, so no checked cast is
    // needed.
    auto* line = static_cast<QLineEdit*>(w);
    // Tests the one bit, so right alignment combined with vertical centring passes too.
    if (!(line->alignment() & Qt::AlignRight))
        faults.push_back(name_of(w) + ": shows the figure " + line->text().toStdString() +
                         " not right-aligned");
}

// A control of the window itself keeps the margin from the window's edges.
void check_margin(const QWidget& window, const QWidget* w, std::vector<std::string>& faults) {
    const QRect room = window.rect().adjusted(ui::metrics::kMargin, ui::metrics::kMargin,
                                              -ui::metrics::kMargin, -ui::metrics::kMargin);
    // A control that is not wholly inside the window is already reported by `check_children` as
    // leaving it, and is skipped here so as not to be named twice. One exactly `kMargin` from the
    // edge passes.
    if (window.rect().contains(w->geometry()) && !room.contains(w->geometry()))
        faults.push_back(name_of(w) + ": closer than " + std::to_string(ui::metrics::kMargin) +
                         " px to its window's edge");
}

// The game's pictures are the only plain widgets of its screens.
bool is_picture(const QWidget* w) {
    // Comparing with a QByteArray compares the characters, not the pointers. The name must be
    // exactly "QWidget", so labels, buttons and other Qt subclasses do not match.
    return w->metaObject()->className() == QByteArray("QWidget");
}

// Checks the direct children of `parent` and calls itself for group boxes. A child's geometry is
// in its parent's coordinates, so it can be held against `parent.rect()` at each depth.
void check_children(QWidget& parent, std::vector<std::string>& faults) {
    std::vector<QWidget*> children;
    for (QObject* child : parent.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // A child that is a window of its own has its geometry in screen coordinates, which cannot
        // be compared with those of its siblings.
        if (w && shown(w) && !w->isWindow()) children.push_back(w);
    }
    const QRect room = parent.rect();
    for (std::size_t i = 0; i < children.size(); ++i) {
        QWidget* w = children[i];
        if (!room.contains(w->geometry())) {
            faults.push_back(name_of(w) + ": leaves " +
                             (parent.isWindow() ? "its window" : name_of(&parent)));
        }
        check_text(w, faults);
        check_figure(w, faults);
        // Only children of the window itself owe it a margin; controls inside a group box are held
        // to the box's bounds alone.
        if (parent.isWindow() && !is_picture(w)) check_margin(parent, w, faults);
        // Starting at `i + 1` reports each pair once. Controls that merely touch do not intersect:
        // one covering x 0 to 9 and one starting at 10 pass.
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            QWidget* other = children[j];
            if (is_picture(w) || is_picture(other)) continue;
            if (w->geometry().intersects(other->geometry())) {
                faults.push_back(name_of(w) + " and " + name_of(other) + ": over each other");
            }
        }
        // Only group boxes are entered; child widgets that other controls make for themselves are
        // left alone.
        if (qobject_cast<QGroupBox*>(w)) check_children(*w, faults);
    }
}

}  // namespace

// Measures the widgets as they stand, so the window must already have its final sizes, fonts and
// texts. An empty result means that no fault was found.
std::vector<std::string> layout_faults(QWidget& window) {
    std::vector<std::string> faults;
    check_children(window, faults);
    return faults;
}
