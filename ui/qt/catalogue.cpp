// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/catalogue.h"

#include <QLocale>
#include <QTranslator>

#include "base/date_text.h"
#include "base/say.h"

namespace ui::qt {

namespace {

// Built from translations/deltsar_*.ts by lrelease and embedded by the build: the English texts, and the
// Russian forms of the texts with a count.
constexpr const char* kEnglishCatalogue = ":/translations/deltsar_en.qm";
constexpr const char* kRussianCounts = ":/translations/deltsar_ru.qm";

QTranslator& english() {
    static QTranslator translator;
    return translator;
}

QTranslator& russian() {
    static QTranslator translator;
    return translator;
}

std::string translated(QTranslator& catalogue, const char* context, const char* source,
                       const char* disambiguation, int count) {
    const QString text = catalogue.translate(context, source, disambiguation, count);
    return text.isEmpty() ? std::string(source) : text.toStdString();
}

std::string in_english(const char* context, const char* source, const char* disambiguation, int count) {
    return translated(english(), context, source, disambiguation, count);
}

std::string in_russian(const char* context, const char* source, const char* disambiguation, int count) {
    return translated(russian(), context, source, disambiguation, count);
}

bool loaded(QTranslator& catalogue, const char* path) {
    return !catalogue.isEmpty() || catalogue.load(path);
}

}  // namespace

void use_english_texts(const std::string& region) {
    // A program built without the catalogue keeps the Russian texts rather than showing empty ones.
    if (!loaded(english(), kEnglishCatalogue)) return;
    words::use_catalogue(in_english);
    const QLocale locale(QLocale::English, QLocale::codeToTerritory(QString::fromStdString(region)));
    base::use_english_date_pattern(locale.dateFormat(QLocale::ShortFormat).toStdString());
}

void use_russian_counts() {
    if (loaded(russian(), kRussianCounts)) words::use_russian_counts(in_russian);
}

}  // namespace ui::qt
