// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/automation.h"
#include "ui/form.h"

// Starts the real game for the tests that play its screens: answers the start's questions, plays the
// difficulty screen, and each other modal screen by the step given for its name. A modal screen without a
// step, or a box, fails the test.
class StartOnly final : public ui::Automation {
  public:
    std::vector<std::string> answers{"Маша", "25"};
    std::map<std::string, std::function<void(ui::Form&)>> steps;

    void run_modal(ui::Form& form) override {
        if (auto* go = static_cast<ui::Button*>(form.control("cmdgo"))) return go->player_click();
        if (const auto step = steps.find(form.name()); step != steps.end()) return step->second(form);
        ADD_FAILURE() << "an unexpected modal screen " << form.name();
        form.hide();
    }
    void message_shown(const std::string& text, const std::string&, ui::Icon) override {
        ADD_FAILURE() << "an unexpected box: " << text;
    }
    std::optional<std::string> answer_input(const std::string&, const std::string&,
                                            const std::string&) override {
        if (answers.empty()) return std::nullopt;
        std::string answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
};

// The window's frame as the X server has it, once the window manager has framed the window and put it where
// Qt last asked; an empty rectangle until then. Qt's own frameGeometry() may go on telling a window that a
// loaded machine framed late as unframed.
inline QRect frame_on_x(const QWidget& window) {
    const auto told = [&](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, QStringList{"-id", QString::number(window.winId())} + arguments);
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    const QStringList extents = told("xprop", {"_NET_FRAME_EXTENTS"}).section('=', 1).split(',');
    if (extents.size() != 4) return {};
    const QString info = told("xwininfo", {});
    const auto number = [&](const QString& label) {
        const qsizetype at = info.indexOf(label);
        return at < 0 ? -1 : info.mid(at + label.size()).section('\n', 0, 0).trimmed().toInt();
    };
    // The server counts in the screen's pixels, Qt in the scaled ones.
    const qreal scale = window.devicePixelRatioF();
    const auto scaled = [&](int pixels) { return qRound(pixels / scale); };
    const QPoint client(scaled(number("Absolute upper-left X:")), scaled(number("Absolute upper-left Y:")));
    if ((client - window.geometry().topLeft()).manhattanLength() > 1) return {};
    const QMargins frame(scaled(extents[0].toInt()), scaled(extents[2].toInt()), scaled(extents[1].toInt()),
                         scaled(extents[3].toInt()));
    return window.geometry().marginsAdded(frame);
}

// The window's place once the window manager has framed it and placed it as asked, however busy the
// machine: the test goes on as soon as the server tells it so.
inline QRect settled_frame(QWidget& window) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QRect frame;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(frame = frame_on_x(window)).isEmpty(); }, 10000))
        << "never framed: " << window.windowTitle().toStdString();
    return frame;
}
