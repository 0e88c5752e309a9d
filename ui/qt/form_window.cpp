// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/form_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <algorithm>
#include <vector>

#include "ui/qt/accessible_names.h"
#include "ui/qt/binder.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

FormWindow::FormWindow(Form& form) : form_(&form), outlives_instance_(form.style().window_outlives_instance) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!form.style().resizable) flags |= Qt::MSWindowsFixedSizeDialogHint;
    if (form.style().close_box) flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(qstr(form.name()));
    for (const auto& control : form.controls()) {
        QWidget* parent = control->container() ? widgets_.at(control->container()) : this;
        const Binder& binder = binder_for(control->kind());
        QWidget* widget = binder.make(*control, parent);
        if (binder.holds_control(*control)) outlives_instance_ = false;
        widget->setObjectName(qstr(control->name()));
        widgets_[control.get()] = widget;
        built_.push_back(widget);
        kinds_.push_back(control->kind());
        bound_.push_back(control.get());
    }
    // Connected once the slots stand still: each handler keeps its slot's address.
    for (std::size_t i = 0; i < built_.size(); ++i) {
        watch_pointer(i);
        binder_for(kinds_[i]).connect_player(bound_[i], *built_[i], *this);
    }
    show_form();
    set_keyboard_manners();
}

bool FormWindow::fits(const Form& form) const {
    const auto& controls = form.controls();
    if (controls.size() != built_.size()) return false;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i]->kind() != kinds_[i] || built_[i]->objectName() != qstr(controls[i]->name()))
            return false;
    }
    return true;
}

// The widgets keep their connections and the pointer's watch, which read the control from its slot: only
// the slots, the lookup by control and the state shown change to the new instance's.
void FormWindow::attach(Form& form) {
    form_ = &form;
    detached_ = false;
    focused_once_ = false;
    widgets_.clear();
    for (std::size_t i = 0; i < built_.size(); ++i) {
        bound_[i] = form.controls()[i].get();
        widgets_[bound_[i]] = built_[i];
        built_[i]->blockSignals(false);
    }
    show_form();
    mark_default_button();
}

// Every control's state, and the reading order of the places they stand at now.
void FormWindow::show_form() {
    for (Control* control : bound_) sync(*control);
    set_reading_order();
    sync_form();
}

void FormWindow::watch_pointer(std::size_t index) {
    QWidget& widget = *built_[index];
    QWidget& area = binder_for(kinds_[index]).pointer_area(widget);
    for (QWidget* watched : {&widget, &area}) {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
        hover_targets_[watched] = index;
    }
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

void FormWindow::sync_form() {
    setWindowTitle(qstr(form_->caption()));
    const QSize size(form_->size().w, form_->size().h);
    if (!form_->style().resizable) return setFixedSize(size);
    setMinimumSize(form_->smallest_size().w, form_->smallest_size().h);
    if (this->size() != size) resize(size);
}

// The player's new size goes to the screen, which places its controls for it.
void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    form_->player_resize({width(), height()});
}

void FormWindow::sync(Control& control) {
    QWidget* widget = widget_of(control);
    if (!widget) return;
    const QRect place(control.rect().x, control.rect().y, control.rect().w, control.rect().h);
    if (widget->geometry() != place) widget->setGeometry(place);
    widget->setHidden(!control.visible());
    describe_for_screen_readers(*widget, control);
    const Binder& binder = binder_for(control.kind());
    {
        const QSignalBlocker blocker(widget);
        binder.copy(control, *widget);
    }
    // Asked after the copy and the new place: it may tell what the widget now shows.
    if (const QString tip = binder.tooltip(control, *widget); widget->toolTip() != tip)
        widget->setToolTip(tip);
}

void FormWindow::detach() {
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
    const auto it = hover_targets_.find(watched);
    if (it == hover_targets_.end()) return QWidget::eventFilter(watched, event);
    Control* control = bound_[it->second];
    switch (event->type()) {
        case QEvent::KeyPress:
            if (binder_for(control->kind())
                    .key(*control, *static_cast<QWidget*>(watched), static_cast<QKeyEvent&>(*event)))
                return true;
            break;
        case QEvent::MouseMove:
            control->player_hover();
            break;
        case QEvent::FocusIn:
            focus_changed(*control, static_cast<QFocusEvent*>(event)->reason());
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ui::qt
