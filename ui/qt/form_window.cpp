#include "ui/qt/form_window.h"

#include <algorithm>
#include <vector>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/automation.h"
#include "ui/file_names.h"
#include "ui/qt/accessible_names.h"
#include "ui/qt/chart_drawing.h"
#include "ui/qt/field_style.h"
#include "ui/qt/frame_box.h"
#include "ui/qt/picture_widget.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/sparkline_view.h"

namespace ui::qt {

namespace {

// The directory list shows each directory under its name, indented by depth; the item keeps its path.
QString directory_label(const std::string& path, int depth) {
    const QString full = qstr(shown_name(path));
    QString name = full.section('/', -1, -1, QString::SectionSkipEmpty);
    if (name.isEmpty()) name = full;
    return QString(depth * 2, ' ') + name;
}

// A directory list's open directories step in one level each and the subdirectories of the last stand one
// level deeper; a file list (no open levels) shows its names as they are.
void fill_list(QListWidget& list, const std::vector<std::string>& items, std::size_t open_levels) {
    const QSignalBlocker blocker(list);
    list.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int depth = static_cast<int>(std::min(i, open_levels));
        auto* row = new QListWidgetItem(
            open_levels ? directory_label(items[i], depth) : qstr(shown_name(items[i])), &list);
        row->setData(Qt::UserRole, name_bytes(items[i]));
    }
}

// Widgets that draw from the control they were made for cannot serve another instance.
bool bound_for_good(const Control& control) {
    return control.kind() == ControlKind::picture || control.kind() == ControlKind::chart ||
           (control.kind() == ControlKind::button && !static_cast<const Button&>(control).drawing().empty());
}

// Everything about a form that its window's widgets were built from, one entry a control after the form's
// own; an entry that no other form can match for a control whose widget cannot serve again.
std::vector<std::string> shape_of(const Form& form) {
    std::vector<std::string> shape{form.name() + (form.style().close_box ? "/x" : "/-") +
                                   (form.style().task_bar_entry ? "t" : "-")};
    for (const auto& control : form.controls()) {
        if (bound_for_good(*control)) return {};
        const bool multi_line = control->kind() == ControlKind::text_field &&
                                static_cast<const TextField&>(*control).style().multi_line;
        shape.push_back(std::to_string(static_cast<int>(control->kind())) + (multi_line ? "m " : " ") +
                        control->name() + " in " +
                        (control->container() ? control->container()->name() : ""));
    }
    return shape;
}

}  // namespace

FormWindow::FormWindow(Form& form) : form_(&form) {
    Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (form.style().close_box) flags |= Qt::WindowCloseButtonHint;
    if (!form.style().task_bar_entry) flags |= Qt::Tool;
    setWindowFlags(flags);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(qstr(form.name()));
    for (const auto& control : form.controls()) {
        QWidget* parent = control->container() ? widgets_.at(control->container()) : this;
        QWidget* widget = make_widget(*control, parent);
        widget->setObjectName(qstr(control->name()));
        widgets_[control.get()] = widget;
        built_.push_back(widget);
    }
    bind_controls();
    set_keyboard_manners();
}

bool FormWindow::fits(const Form& form) const {
    return !shape_.empty() && shape_of(form) == shape_;
}

void FormWindow::attach(Form& form) {
    form_ = &form;
    detached_ = false;
    focused_once_ = false;
    widgets_.clear();
    hover_targets_.clear();
    for (std::size_t i = 0; i < built_.size(); ++i) {
        // The handlers bound to the old instance's controls go; the widgets' own connections stay.
        built_[i]->disconnect(this);
        built_[i]->blockSignals(false);
        widgets_[form.controls()[i].get()] = built_[i];
    }
    bind_controls();
    mark_default_button();
}

void FormWindow::bind_controls() {
    for (const auto& control : form_->controls()) {
        QWidget* widget = widgets_.at(control.get());
        connect_player(*control, widget);
        sync(*control);
    }
    set_reading_order();
    sync_form();
}

namespace {

// Where a control stands in the window, and the outermost frame it stands in (or itself).
QPoint window_position(const Control& control) {
    QPoint at(control.rect().x, control.rect().y);
    for (const Control* c = control.container(); c; c = c->container())
        at += QPoint(c->rect().x, c->rect().y);
    return at;
}

const Control& outermost(const Control& control) {
    const Control* top = &control;
    while (top->container()) top = top->container();
    return *top;
}

// Reading order: top to bottom and left to right, a frame's controls together.
bool reads_before(const Control* a, const Control* b) {
    const QPoint group_a = window_position(outermost(*a));
    const QPoint group_b = window_position(outermost(*b));
    if (group_a != group_b) return std::pair(group_a.y(), group_a.x()) < std::pair(group_b.y(), group_b.x());
    const QPoint at_a = window_position(*a);
    const QPoint at_b = window_position(*b);
    return std::pair(at_a.y(), at_a.x()) < std::pair(at_b.y(), at_b.x());
}

}  // namespace

void FormWindow::set_reading_order() {
    std::vector<const Control*> order;
    for (const auto& control : form_->controls()) {
        if (widget_of(*control)->focusPolicy() & Qt::TabFocus) order.push_back(control.get());
    }
    std::stable_sort(order.begin(), order.end(), reads_before);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(widget_of(*order[i - 1]), widget_of(*order[i]));
}

QWidget* FormWindow::widget_of(const Control& control) const {
    const auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

ChartDrawing* FormWindow::chart_drawing(const Control& control) const {
    const auto it = charts_.find(&control);
    return it == charts_.end() ? nullptr : it->second;
}

void FormWindow::sync_form() {
    setWindowTitle(qstr(form_->caption()));
    setFixedSize(form_->size().w, form_->size().h);
}

QWidget* FormWindow::make_widget(Control& control, QWidget* parent) {
    switch (control.kind()) {
        case ControlKind::button:
            if (const auto& button = static_cast<Button&>(control); !button.drawing().empty())
                return new DrawnButton(button, parent);
            return new QPushButton(parent);
        case ControlKind::label: {
            auto* label = new QLabel(parent);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case ControlKind::frame:
            return make_frame_box(parent);
        case ControlKind::text_field:
            if (static_cast<TextField&>(control).style().multi_line) {
                // A long text wraps at the field's width and scrolls up and down only.
                auto* edit = new QPlainTextEdit(parent);
                edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                return edit;
            }
            return make_line_field(parent);
        case ControlKind::check_box:
            return new QCheckBox(parent);
        case ControlKind::option_button:
            return new QRadioButton(parent);
        case ControlKind::picture:
            return new PictureWidget(static_cast<Picture&>(control), parent);
        case ControlKind::line: {
            auto* line = new QFrame(parent);
            line->setFrameShape(control.rect().h > control.rect().w ? QFrame::VLine : QFrame::HLine);
            return line;
        }
        case ControlKind::drive_list:
            return new QComboBox(parent);
        case ControlKind::dir_list:
        case ControlKind::file_list:
            return new QListWidget(parent);
        case ControlKind::chart: {
            // A chart without axes is small and may be on screen from the start: it needs no chart scene.
            auto& chart = static_cast<Chart&>(control);
            if (!chart.style().axes) return new SparklineView(chart, parent);
            ChartDrawing* drawing = make_chart_drawing(chart, parent);
            if (!drawing) return new QWidget(parent);
            charts_[&control] = drawing;
            return &drawing->widget();
        }
    }
    return new QWidget(parent);
}

void FormWindow::connect_player(Control& control, QWidget* widget) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    hover_targets_[widget] = &control;
    if (ChartDrawing* chart = chart_drawing(control)) {
        // The chart's pointer moves are its inner area's.
        chart->inner().setMouseTracking(true);
        chart->inner().installEventFilter(this);
        hover_targets_[&chart->inner()] = &control;
    }
    switch (control.kind()) {
        case ControlKind::button:
            connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this,
                    [&control] { static_cast<Button&>(control).player_click(); });
            break;
        case ControlKind::check_box:
            // Qt has already flipped its own mark; the model flips its mark and raises Click.
            connect(static_cast<QCheckBox*>(widget), &QCheckBox::clicked, this,
                    [&control] { static_cast<CheckBox&>(control).player_click(); });
            break;
        case ControlKind::option_button:
            connect(static_cast<QRadioButton*>(widget), &QRadioButton::clicked, this,
                    [&control] { static_cast<OptionButton&>(control).player_click(); });
            break;
        case ControlKind::text_field:
            if (auto* line = qobject_cast<QLineEdit*>(widget)) {
                connect(line, &QLineEdit::textEdited, this, [&control](const QString& typed) {
                    static_cast<TextField&>(control).player_type(typed.toStdString());
                });
            } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
                connect(edit, &QPlainTextEdit::textChanged, this, [&control, edit] {
                    static_cast<TextField&>(control).player_type(edit->toPlainText().toStdString());
                });
            }
            break;
        case ControlKind::drive_list:
            connect(static_cast<QComboBox*>(widget), &QComboBox::activated, this,
                    [&control, widget](int index) {
                        static_cast<DriveList&>(control).player_pick(
                            name_of(static_cast<QComboBox*>(widget)->itemData(index)));
                    });
            break;
        case ControlKind::dir_list:
        case ControlKind::file_list:
            connect(static_cast<QListWidget*>(widget), &QListWidget::itemClicked, this,
                    [&control](QListWidgetItem* item) {
                        model_pick(control, name_of(item->data(Qt::UserRole)));
                    });
            connect_list_keyboard(control, *static_cast<QListWidget*>(widget));
            break;
        default:
            break;
    }
}

void FormWindow::sync(Control& control) {
    QWidget* widget = widget_of(control);
    if (!widget) return;
    const QRect place(control.rect().x, control.rect().y, control.rect().w, control.rect().h);
    if (widget->geometry() != place) widget->setGeometry(place);
    widget->setHidden(!control.visible());
    describe_for_screen_readers(*widget, control);
    const QSignalBlocker blocker(widget);
    switch (control.kind()) {
        case ControlKind::button: {
            auto& button = static_cast<Button&>(control);
            static_cast<QPushButton*>(widget)->setText(qstr(button.caption()));
            if (!button.shortcut().empty())
                static_cast<QPushButton*>(widget)->setShortcut(QKeySequence(qstr(button.shortcut())));
            break;
        }
        case ControlKind::label:
            static_cast<QLabel*>(widget)->setText(qstr(static_cast<Label&>(control).caption()));
            break;
        case ControlKind::frame:
            static_cast<QGroupBox*>(widget)->setTitle(qstr(static_cast<Frame&>(control).caption()));
            break;
        case ControlKind::check_box: {
            auto& box = static_cast<CheckBox&>(control);
            static_cast<QCheckBox*>(widget)->setText(qstr(box.caption()));
            static_cast<QCheckBox*>(widget)->setChecked(box.checked());
            break;
        }
        case ControlKind::option_button: {
            auto& option = static_cast<OptionButton&>(control);
            auto* radio = static_cast<QRadioButton*>(widget);
            radio->setText(qstr(option.caption()));
            // Qt's own exclusivity would refuse to clear a selected button.
            radio->setAutoExclusive(false);
            radio->setChecked(option.selected());
            radio->setAutoExclusive(true);
            break;
        }
        case ControlKind::text_field: {
            auto& field = static_cast<TextField&>(control);
            style_text_field(*widget, field.style());
            if (auto* line = qobject_cast<QLineEdit*>(widget)) {
                // Only text written by code moves the cursor; the player's own typing keeps it where it is.
                if (line->text() != qstr(field.text())) {
                    line->setText(qstr(field.text()));
                    line->setCursorPosition(0);
                }
            } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
                if (edit->toPlainText() != qstr(field.text())) edit->setPlainText(qstr(field.text()));
            }
            break;
        }
        case ControlKind::drive_list: {
            auto& drives = static_cast<DriveList&>(control);
            auto* combo = static_cast<QComboBox*>(widget);
            combo->clear();
            for (const auto& item : drives.items()) combo->addItem(qstr(shown_name(item)), name_bytes(item));
            combo->setCurrentIndex(combo->findData(name_bytes(drives.drive())));
            break;
        }
        case ControlKind::dir_list:
            fill_list(*static_cast<QListWidget*>(widget), model_items(control),
                      static_cast<DirList&>(control).open_levels());
            break;
        case ControlKind::file_list:
            fill_list(*static_cast<QListWidget*>(widget), model_items(control), 0);
            break;
        case ControlKind::picture:
            widget->update();
            break;
        case ControlKind::line:
            break;
        case ControlKind::chart:
            if (auto* line = dynamic_cast<SparklineView*>(widget))
                line->sync();
            else if (ChartDrawing* chart = chart_drawing(control))
                chart->sync();
            break;
    }
}

void FormWindow::detach() {
    shape_ = shape_of(*form_);
    detached_ = true;
    for (auto& [control, widget] : widgets_) widget->blockSignals(true);
    hide();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The model decides: a screen without a close box stays, one with it is closed by its handler.
    event->ignore();
    if (!detached_) form_->player_close();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (detached_) return QWidget::eventFilter(watched, event);
    const auto target = [&]() -> Control* {
        const auto it = hover_targets_.find(watched);
        return it == hover_targets_.end() ? nullptr : it->second;
    };
    switch (event->type()) {
        case QEvent::KeyPress:
            if (list_key(watched, static_cast<QKeyEvent&>(*event))) return true;
            break;
        case QEvent::MouseMove:
            if (Control* control = target()) control->player_hover();
            break;
        case QEvent::FocusIn:
            if (Control* control = target()) focus_changed(*control);
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ui::qt
