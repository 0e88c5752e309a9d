#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <stdexcept>

#include "ui/qt/chart_drawing.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_backend.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/sparkline_view.h"

namespace ui::qt {

QWidget& QtPlayer::widget(Control& control) {
    QWidget* found = backend_.window_for(control.form()).widget_of(control);
    if (!found) throw std::logic_error("no widget for " + control.name());
    return *found;
}

namespace {

// Where a person clicks a check box or an option button: on its indicator.
QPoint indicator_point(QAbstractButton& button, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()->subElementRect(element, &option, &button).center();
}

void send_text(QWidget& target, const QString& typed) {
    for (const uint code_point : typed.toUcs4()) {
        const auto character = static_cast<char32_t>(code_point);
        QTest::sendKeyEvent(QTest::Click, &target, Qt::Key_unknown, QString::fromUcs4(&character, 1),
                            Qt::NoModifier);
    }
}

}  // namespace

void QtPlayer::click(Control& control) {
    QWidget* target_widget = &widget(control);
    // A chart takes the clicks in its inner area.
    if (ChartDrawing* chart = backend_.window_for(control.form()).chart_drawing(control))
        target_widget = &chart->inner();
    QWidget& target = *target_widget;
    QPoint at = target.rect().center();
    if (auto* box = qobject_cast<QCheckBox*>(&target))
        at = indicator_point(*box, QStyle::SE_CheckBoxIndicator);
    if (auto* radio = qobject_cast<QRadioButton*>(&target))
        at = indicator_point(*radio, QStyle::SE_RadioButtonIndicator);
    QTest::mouseClick(&target, Qt::LeftButton, Qt::NoModifier, at);
}

void QtPlayer::hover(Control& control) {
    QWidget& target = widget(control);
    const QPointF at = target.rect().center();
    QMouseEvent move(QEvent::MouseMove, at, target.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
}

void QtPlayer::type(TextField& field, const std::string& typed) {
    QWidget& target = widget(field);
    if (auto* line = qobject_cast<QLineEdit*>(&target)) {
        line->selectAll();
        if (typed.empty()) QTest::keyClick(line, Qt::Key_Delete);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(&target)) {
        edit->selectAll();
        if (typed.empty()) QTest::keyClick(edit, Qt::Key_Delete);
    }
    send_text(target, qstr(typed));
}

bool QtPlayer::pick(Control& list, const std::string& item) {
    QWidget& target = widget(list);
    if (auto* combo = qobject_cast<QComboBox*>(&target)) {
        const int index = combo->findData(name_bytes(item));
        if (index < 0) return false;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        return true;
    }
    auto* rows = qobject_cast<QListWidget*>(&target);
    if (!rows) return false;
    for (int i = 0; i < rows->count(); ++i) {
        QListWidgetItem* row = rows->item(i);
        if (name_of(row->data(Qt::UserRole)) != item) continue;
        rows->scrollToItem(row);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier,
                          rows->visualItemRect(row).center());
        return true;
    }
    return false;
}

void QtPlayer::close(Form& form) {
    if (FormWindow* window = backend_.window_of(form)) window->close();
}

std::string QtPlayer::text(Control& control) {
    QWidget& target = widget(control);
    if (auto* line = qobject_cast<QLineEdit*>(&target)) return line->text().toStdString();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(&target)) return edit->toPlainText().toStdString();
    return caption(control);
}

std::string QtPlayer::caption(Control& control) {
    QWidget& target = widget(control);
    if (auto* button = qobject_cast<QAbstractButton*>(&target)) return button->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(&target)) return label->text().toStdString();
    if (auto* group = qobject_cast<QGroupBox*>(&target)) return group->title().toStdString();
    if (auto* line = qobject_cast<QLineEdit*>(&target)) return line->text().toStdString();
    if (auto* combo = qobject_cast<QComboBox*>(&target)) return name_of(combo->currentData());
    return model_caption(control);
}

bool QtPlayer::visible(Control& control) {
    return !widget(control).isHidden();
}

bool QtPlayer::checked(Control& control) {
    if (auto* button = qobject_cast<QAbstractButton*>(&widget(control))) return button->isChecked();
    return false;
}

std::vector<std::string> QtPlayer::items(Control& control) {
    std::vector<std::string> all;
    QWidget& target = widget(control);
    if (auto* combo = qobject_cast<QComboBox*>(&target)) {
        for (int i = 0; i < combo->count(); ++i) all.push_back(name_of(combo->itemData(i)));
    } else if (auto* rows = qobject_cast<QListWidget*>(&target)) {
        for (int i = 0; i < rows->count(); ++i) all.push_back(name_of(rows->item(i)->data(Qt::UserRole)));
    } else if (auto* line = dynamic_cast<SparklineView*>(&target)) {
        all = line->drawn_names();
    } else if (ChartDrawing* chart = backend_.window_for(control.form()).chart_drawing(control)) {
        all = chart->drawn_names();
    }
    return all;
}

bool QtPlayer::shown(Form& form) {
    return backend_.window_for(form).isVisible();
}

std::string QtPlayer::caption(Form& form) {
    return backend_.window_for(form).windowTitle().toStdString();
}

std::optional<std::string> QtPlayer::snap(const std::string& dir, const std::string& name) {
    QDir().mkpath(qstr(dir));
    for (Form* form : Program::current().forms()) {
        FormWindow* window = backend_.window_of(*form);
        if (!window || !window->isVisible()) continue;
        const QString file = qstr(dir) + "/" + qstr(name) + "-" + qstr(form->name()) + ".png";
        if (!window->grab().save(file))
            return "a picture written to " + file.toStdString() + ", found it not written";
    }
    return std::nullopt;
}

}  // namespace ui::qt
