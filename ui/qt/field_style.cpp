// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/field_style.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOptionFrame>
#include <algorithm>

#include "ui/qt/paint_cache.h"

namespace ui::qt {

namespace {

// Set once a field follows the window's colours.
constexpr char kOnWindowProperty[] = "deltsar_on_window";

// The gap QLineEdit keeps between its contents rectangle and its text.
constexpr int kTextInset = 2;

// A read-only line whose text is wider than the field shows its start and "…"; a field the player types
// into scrolls as usual.
class ElidingLine final : public QLineEdit {
  public:
    explicit ElidingLine(QWidget* parent) : QLineEdit(parent) { setProperty(kElidesProperty, true); }

    bool elided() const { return isReadOnly() && text_width() > text_room().width(); }

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (elided()) return paint_elided();
        if (at_rest()) return paint_at_rest();
        QLineEdit::paintEvent(event);
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::StyleChange) room_size_ = QSize();
        QLineEdit::changeEvent(event);
    }

  private:
    // A read-only line that nobody is selecting in shows its panel and its text, nothing else.
    bool at_rest() const {
        return isReadOnly() && !hasFocus() && !hasSelectedText() && placeholderText().isEmpty() &&
               layoutDirection() == Qt::LeftToRight;
    }

    // The panel and the text where the line edit itself puts them, without the line edit's layout work
    // on every paint.
    void paint_at_rest() {
        QPainter painter(this);
        paint_panel(painter);
        if (text().isEmpty()) return;
        const QFontMetrics metrics = fontMetrics();
        const QRect room = text_room();
        const int top = room.y() + (room.height() - metrics.height() + 1) / 2;
        int left = room.x();
        // A right-aligned text leaves room for the cursor after it, as the line edit does.
        if (alignment() & Qt::AlignRight) left = room.x() + room.width() - text_width() - 2;
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QPoint(left, top + metrics.ascent()), text());
    }

    // A flat field on the window has no panel to draw.
    void paint_panel(QPainter& painter) {
        if (hasFrame() || palette().brush(QPalette::Base).style() != Qt::NoBrush)
            painter.drawPixmap(0, 0, panel_picture());
    }

    // The panel as the style draws it, kept: a wide frame's shaded lines cost more than all else the
    // field paints, and they stay the same while the field's look does.
    QPixmap panel_picture() {
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        return cached_picture(picture_key(*this, panel, QStringLiteral("panel-%1").arg(panel.lineWidth)),
                              *this, [&](QPainter& painter) {
                                  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
                              });
    }

    void paint_elided() {
        QPainter painter(this);
        paint_panel(painter);
        const QRect room = text_room();
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(room, alignment(), fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
    }

    // The style's answer stays while the field's size and frame do; a field asks it on every paint and
    // every time its binder asks whether the text is cut.
    QRect text_room() const {
        if (room_size_ != size() || room_frame_ != hasFrame()) {
            QStyleOptionFrame panel;
            initStyleOption(&panel);
            const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
            room_ = contents.adjusted(kTextInset, 0, -kTextInset, 0);
            room_size_ = size();
            room_frame_ = hasFrame();
        }
        return room_;
    }

    // Measuring a text shapes it; a field is painted far more often than its text changes.
    int text_width() const {
        if (measured_text_ != text() || measured_font_ != font()) {
            measured_text_ = text();
            measured_font_ = font();
            measured_width_ = fontMetrics().horizontalAdvance(measured_text_);
        }
        return measured_width_;
    }

    mutable QSize room_size_;
    mutable bool room_frame_ = false;
    mutable QRect room_;
    mutable QString measured_text_;
    mutable QFont measured_font_;
    mutable int measured_width_ = 0;
};

// A field on the window's background writes in the window's text colour. The colour is the field's own
// palette entry, so it is set again whenever the palette around it changes (a desktop's day and night).
class WindowBackground final : public QObject {
  public:
    explicit WindowBackground(QWidget& field) : QObject(&field), field_(field) { follow(); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange) follow();
        return false;
    }

  private:
    void follow() {
        const QPalette around =
            field_.parentWidget() ? field_.parentWidget()->palette() : QApplication::palette(&field_);
        const QColor text = around.color(QPalette::WindowText);
        if (field_.palette().color(QPalette::Text) == text &&
            field_.palette().brush(QPalette::Base).style() == Qt::NoBrush)
            return;
        QPalette palette = field_.palette();
        // Transparent, so that a field inside a frame shows the frame's own shade, not a slab of another;
        // no brush at all, so that the style does not fill the field's whole area with nothing.
        palette.setBrush(QPalette::Base, QBrush(Qt::transparent, Qt::NoBrush));
        palette.setColor(QPalette::Text, text);
        field_.setPalette(palette);
    }

    QWidget& field_;
};

}  // namespace

QLineEdit* make_line_field(QWidget* parent) {
    return new ElidingLine(parent);
}

bool cuts_text(const QLineEdit& line) {
    const auto* eliding = dynamic_cast<const ElidingLine*>(&line);
    return eliding && eliding->elided();
}

void style_text_field(QWidget& widget, const TextFieldStyle& style) {
    // A field that only shows a figure takes no Tab stop; a click still selects its text to copy.
    widget.setFocusPolicy(style.read_only ? Qt::ClickFocus : Qt::StrongFocus);
    if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
        line->setReadOnly(style.read_only);
        line->setFrame(style.border);
        line->setAlignment((style.figure ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) {
        edit->setReadOnly(style.read_only);
        if (!style.border) edit->setFrameShape(QFrame::NoFrame);
    }
    if (style.window_background && !widget.property(kOnWindowProperty).toBool()) {
        widget.setProperty(kOnWindowProperty, true);
        widget.installEventFilter(new WindowBackground(widget));
    }
}

}  // namespace ui::qt
