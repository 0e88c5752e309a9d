#include "ui/qt/field_style.h"

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOptionFrame>

namespace ui::qt {

namespace {

// The gap QLineEdit keeps between its contents rectangle and its text.
constexpr int kTextInset = 2;

// A read-only line whose text is wider than the field shows its start and "…", and the whole text as
// its tooltip; a field the player types into scrolls as usual.
class ElidingLine final : public QLineEdit {
  public:
    explicit ElidingLine(QWidget* parent) : QLineEdit(parent) {
        setProperty(kElidesProperty, true);
        connect(this, &QLineEdit::textChanged, this, &ElidingLine::update_tip);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (!elided()) {
            QLineEdit::paintEvent(event);
            return;
        }
        QPainter painter(this);
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
        const QRect room = text_room();
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(room, alignment(), fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
    }

    void resizeEvent(QResizeEvent* event) override {
        QLineEdit::resizeEvent(event);
        update_tip();
    }

  private:
    QRect text_room() const {
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
        return contents.adjusted(kTextInset, 0, -kTextInset, 0);
    }

    bool elided() const {
        return isReadOnly() && fontMetrics().horizontalAdvance(text()) > text_room().width();
    }

    // The tooltip tells the whole text only while it is cut, and leaves any other tooltip alone.
    void update_tip() {
        if (elided()) {
            setToolTip(text());
            tip_is_text_ = true;
        } else if (tip_is_text_) {
            setToolTip(QString());
            tip_is_text_ = false;
        }
    }

    bool tip_is_text_ = false;
};

}  // namespace

QLineEdit* make_line_field(QWidget* parent) {
    return new ElidingLine(parent);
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
    if (style.window_background) {
        QPalette palette = widget.palette();
        // Transparent, so that a field inside a frame shows the frame's own shade, not a slab of another.
        palette.setColor(QPalette::Base, Qt::transparent);
        palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
        widget.setPalette(palette);
    }
}

}  // namespace ui::qt
