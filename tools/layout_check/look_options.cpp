// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/layout_check/look_options.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

namespace {

// The usual dark scheme: dark grey windows, darker fields, light text, a blue highlight.
QPalette dark_palette() {
    QPalette p;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(230, 230, 230);
    const QColor muted(130, 130, 130);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    // The four bevel shades are derived from the window grey: 53 becomes about 80 and 66 for the
    // light edges, 40 and 33 for the dark ones.
    p.setColor(QPalette::Light, window.lighter(150));
    p.setColor(QPalette::Midlight, window.lighter(125));
    p.setColor(QPalette::Mid, window.darker(130));
    p.setColor(QPalette::Dark, window.darker(160));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::PlaceholderText, muted);
    // `setColor` without a group sets the role for all groups, disabled included, so this loop has
    // to come after the calls above or they would undo it.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, muted);
    return p;
}

}  // namespace

// Takes options off the front and stops at the first argument it does not know: from "--dark out
// --larger-font" it leaves "out --larger-font" and sets only `dark`. The program's name must not
// be in `args`, or nothing would be taken.
LookOptions take_look_options(std::vector<std::string>& args) {
    LookOptions look;
    while (!args.empty()) {
        if (args.front() == "--larger-font") {
            look.larger_font = true;
        } else if (args.front() == "--dark") {
            look.dark = true;
        } else {
            break;
        }
        args.erase(args.begin());
    }
    return look;
}

void apply_look(const LookOptions& look) {
    if (look.larger_font) {
        QFont font = QApplication::font();
        // Adds a point to the current application font, so a second call would enlarge it again.
        font.setPointSizeF(font.pointSizeF() + 1);
        QApplication::setFont(font);
    }
    if (look.dark) {
        // The style goes first because changing it can reset the application's palette. Fusion
        // draws from the palette, and the application takes ownership of the style object.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(dark_palette());
    }
}
