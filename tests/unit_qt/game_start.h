// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QRect>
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

// The window's place once the window manager has framed it and left it still, however busy the machine.
inline QRect settled_frame(QWidget& window) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QRect last;
    for (int wait = 0; wait < 100; ++wait) {
        QTest::qWait(50);
        const QRect now = window.frameGeometry();
        if (now == last && now != window.geometry()) break;
        last = now;
    }
    return last;
}
