// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>
#include <functional>

class QPainter;
class QStyleOption;
class QWidget;

namespace ui::qt {

// Pictures of what the style draws for a widget that paints the same thing again and again, kept in Qt's
// pixmap cache. What changes such a picture, and so goes into its key: the widget's size, the device pixel
// ratio, the palette, the state (enabled, focus, hover, …), the style, the font, and the caller's `look`,
// what else its drawing shows (a frame's caption, a panel's line width). A change of the application's
// palette or style at run time forgets them all.
QString picture_key(const QWidget& widget, const QStyleOption& option, const QString& look);

// The picture under `key`, drawn at the widget's size by `draw` when there is none.
QPixmap cached_picture(const QString& key, const QWidget& widget, const std::function<void(QPainter&)>& draw);

}  // namespace ui::qt
