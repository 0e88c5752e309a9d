// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui::qt {

// Loads Qt's base translation into a translator owned by the application, installs it when the
// load succeeds and deletes it when it fails.
void use_russian_qt_texts() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace ui::qt
