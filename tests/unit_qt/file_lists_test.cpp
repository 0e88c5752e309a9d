// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "ui/program.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_backend.h"

namespace fs = std::filesystem;

namespace {

class Chooser final : public ui::Form {
  public:
    static constexpr const char* kName = "Chooser";
    Chooser() : Form(kName, "Chooser", {400, 300}, {.close_box = true}) {
        dirs = add<ui::DirList>("dirs", ui::Rect{0, 0, 200, 300}, nullptr);
        files = add<ui::FileList>("files", ui::Rect{200, 0, 200, 300}, nullptr, "*.dlr");
        dirs->on_change = [this] { files->set_path(dirs->path()); };
        files->on_click = [this](const std::string& name) { clicked = name; };
    }
    ui::DirList* dirs;
    ui::FileList* files;
    std::string clicked;
};

QListWidgetItem* row_labelled(QListWidget& list, const QString& label) {
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->text().trimmed() == label) return list.item(i);
    }
    return nullptr;
}

void click(QListWidget& list, QListWidgetItem* row) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(row).center());
}

}  // namespace

// Names in the code page of the game's earlier versions are shown decoded, and a click or the arrow keys
// hand the model the file system's own bytes, so that the folder opens and the file is the one named.
TEST(FileLists, ShowNamesDecodedAndGiveBackTheirBytes) {
    ui::qt::QtBackend backend;
    ui::Program::begin(backend);
    const fs::path home =
        fs::canonical(fs::temp_directory_path()) / ("deltsar-lists-" + std::to_string(getpid()));
    const std::string folder = "\xCF\xE0\xEF\xEA\xE0";  // "Папка"
    const std::string file = "\xC8\xE3\xF0\xE0.dlr";    // "Игра.dlr"
    fs::create_directories(home / folder);
    std::ofstream(home / folder / file) << "x";

    Chooser& chooser = ui::screen<Chooser>();
    chooser.show();
    ASSERT_TRUE(chooser.dirs->set_path(home.string()));
    ui::qt::FormWindow& window = backend.window_for(chooser);
    auto& dirs = *static_cast<QListWidget*>(window.widget_of(*chooser.dirs));
    auto& files = *static_cast<QListWidget*>(window.widget_of(*chooser.files));

    QListWidgetItem* folder_row = row_labelled(dirs, "Папка");
    ASSERT_NE(folder_row, nullptr);
    click(dirs, folder_row);
    EXPECT_EQ(chooser.dirs->path(), (home / folder).string());
    EXPECT_EQ(dirs.accessibleName(), QString::fromStdString(home.string() + "/Папка"));
    QListWidgetItem* file_row = row_labelled(files, "Игра.dlr");
    ASSERT_NE(file_row, nullptr);
    click(files, file_row);
    EXPECT_EQ(chooser.clicked, file);
    // The arrow keys choose a file by its bytes as the click does.
    chooser.clicked.clear();
    files.setCurrentItem(nullptr);
    QTest::keyClick(&files, Qt::Key_Down);
    EXPECT_EQ(chooser.clicked, file);

    chooser.discard();
    ui::Program::begin(backend);
    fs::remove_all(home);
}
