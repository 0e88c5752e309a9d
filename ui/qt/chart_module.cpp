// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

#include "ui/qt/chart_drawing.h"

namespace ui::qt {

namespace {

using MakeDrawing = ChartDrawing* (*)(Chart&, QWidget*);

// The module beside the program (in the build) or where the package installs it, beside bin/.
MakeDrawing load_module() {
    const QString programs = QCoreApplication::applicationDirPath();
    const QStringList places{programs + "/libdeltsar-charts.so",
                             programs + "/../lib/deltsar/libdeltsar-charts.so"};
    for (const QString& place : places) {
        QLibrary module(place);
        if (auto make = reinterpret_cast<MakeDrawing>(module.resolve("deltsar_make_chart_drawing")))
            return make;
    }
    qWarning("The charts module libdeltsar-charts.so was not found: the charts stay empty");
    return nullptr;
}

}  // namespace

ChartDrawing* make_chart_drawing(Chart& chart, QWidget* parent) {
    static const MakeDrawing make = load_module();
    return make ? make(chart, parent) : nullptr;
}

}  // namespace ui::qt
