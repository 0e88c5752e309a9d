// SPDX-License-Identifier: GPL-3.0-or-later
// The three lists that choose a file: the drive list a combo box, the directory and file lists list widgets
// whose rows keep the file system's own bytes.
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <algorithm>

#include "ui/automation.h"
#include "ui/file_names.h"
#include "ui/form.h"
#include "ui/qt/binder.h"
#include "ui/qt/binders/kinds.h"
#include "ui/qt/qt_text.h"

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
    list.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int depth = static_cast<int>(std::min(i, open_levels));
        auto* row = new QListWidgetItem(
            open_levels ? directory_label(items[i], depth) : qstr(shown_name(items[i])), &list);
        row->setData(Qt::UserRole, name_bytes(items[i]));
    }
}

void pick_row(Control& list, const QListWidgetItem* row) {
    if (row) model_pick(list, name_of(row->data(Qt::UserRole)));
}

class DriveListBinder final : public Binder {
  public:
    QWidget* make(Control&, QWidget* parent) const override { return new QComboBox(parent); }

    void connect_player(Control* const& control, QWidget& widget, QObject& context) const override {
        auto* combo = static_cast<QComboBox*>(&widget);
        QObject::connect(combo, &QComboBox::activated, &context, [&control, combo](int index) {
            static_cast<DriveList&>(*control).player_pick(name_of(combo->itemData(index)));
        });
    }

    void copy(Control& control, QWidget& widget) const override {
        const auto& drives = static_cast<DriveList&>(control);
        auto& combo = static_cast<QComboBox&>(widget);
        combo.clear();
        for (const auto& item : drives.items()) combo.addItem(qstr(shown_name(item)), name_bytes(item));
        combo.setCurrentIndex(combo.findData(name_bytes(drives.drive())));
    }

    std::string caption(const Control&, QWidget& widget) const override {
        return name_of(static_cast<QComboBox&>(widget).currentData());
    }

    std::vector<std::string> items(QWidget& widget) const override {
        auto& combo = static_cast<QComboBox&>(widget);
        std::vector<std::string> all;
        for (int i = 0; i < combo.count(); ++i) all.push_back(name_of(combo.itemData(i)));
        return all;
    }
};

// A row the player clicks is picked; Enter picks the current row.
class RowsBinder : public Binder {
  public:
    QWidget* make(Control&, QWidget* parent) const override { return new QListWidget(parent); }

    void connect_player(Control* const& control, QWidget& widget, QObject& context) const override {
        QObject::connect(static_cast<QListWidget*>(&widget), &QListWidget::itemClicked, &context,
                         [&control](QListWidgetItem* row) { pick_row(*control, row); });
    }

    bool key(Control& control, QWidget& widget, const QKeyEvent& key) const override {
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
        pick_row(control, static_cast<QListWidget&>(widget).currentItem());
        return true;
    }

    std::vector<std::string> items(QWidget& widget) const override {
        auto& rows = static_cast<QListWidget&>(widget);
        std::vector<std::string> all;
        for (int i = 0; i < rows.count(); ++i) all.push_back(name_of(rows.item(i)->data(Qt::UserRole)));
        return all;
    }
};

// A directory opens on a click or Enter only: its rows change under it.
class DirListBinder final : public RowsBinder {
  public:
    void copy(Control& control, QWidget& widget) const override {
        fill_list(static_cast<QListWidget&>(widget), model_items(control),
                  static_cast<DirList&>(control).open_levels());
    }
};

// A file list's current row counts as clicked, so the arrow keys choose a file as the mouse does; a double
// click or Enter on a file runs the screen's action.
class FileListBinder final : public RowsBinder {
  public:
    void connect_player(Control* const& control, QWidget& widget, QObject& context) const override {
        RowsBinder::connect_player(control, widget, context);
        auto* list = static_cast<QListWidget*>(&widget);
        QObject::connect(list, &QListWidget::currentItemChanged, &context,
                         [&control](QListWidgetItem* row) { pick_row(*control, row); });
        QObject::connect(list, &QListWidget::itemDoubleClicked, &context, [&control](QListWidgetItem* row) {
            pick_row(*control, row);
            press_default_button(control->form());
        });
    }

    bool key(Control& control, QWidget& widget, const QKeyEvent& key) const override {
        if (!RowsBinder::key(control, widget, key)) return false;
        press_default_button(control.form());
        return true;
    }

    void copy(Control& control, QWidget& widget) const override {
        fill_list(static_cast<QListWidget&>(widget), model_items(control), 0);
    }
};

}  // namespace

const Binder& drive_list_binder() {
    static const DriveListBinder binder;
    return binder;
}

const Binder& dir_list_binder() {
    static const DirListBinder binder;
    return binder;
}

const Binder& file_list_binder() {
    static const FileListBinder binder;
    return binder;
}

}  // namespace ui::qt
