#include "ui/qt/catalogue.h"

#include <QTranslator>

#include "base/say.h"

namespace ui::qt {

namespace {

// Built from translations/deltsar_en.ts by lrelease and embedded by the build.
constexpr const char* kEnglishCatalogue = ":/translations/deltsar_en.qm";

QTranslator& english() {
    static QTranslator translator;
    return translator;
}

std::string translated(const char* context, const char* source) {
    const QString text = english().translate(context, source);
    return text.isEmpty() ? std::string(source) : text.toStdString();
}

}  // namespace

void use_english_texts() {
    // A program built without the catalogue keeps the Russian texts rather than showing empty ones.
    if (english().isEmpty() && !english().load(kEnglishCatalogue)) return;
    words::use_catalogue(translated);
}

}  // namespace ui::qt
