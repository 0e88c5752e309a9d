// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace art {

// The colour of a 10-chip unit: the table's bets are always paid with these.
inline const QColor kTenChipColour(30, 80, 200);

// The edge of a chip: a darker shade of its colour, or a light one for a chip so dark that a darker edge
// would vanish on a dark window.
QColor chip_rim(const QColor& colour);

// One chip lying flat, seen from straight above: its rim, the white edge marks and the inner ring.
void draw_chip_from_above(QPainter& painter, const QPointF& centre, qreal radius, const QColor& colour);

}  // namespace art
