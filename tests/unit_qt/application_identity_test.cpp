// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QGuiApplication>

#include "ui/qt/desktop_start.h"

// Names the application once and checks where each name ends up: the id in Qt's desktop file name,
// the application name and the RESOURCE_NAME variable, the readable name in the accessibility
// interface, whose role is Application.
TEST(ApplicationIdentity, TheDesktopKnowsTheGameByItsIdAndAScreenReaderByItsName) {
    ui::qt::name_the_application("org.example.deltsar", "Дельцарь");
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.example.deltsar");
    EXPECT_EQ(QCoreApplication::applicationName(), "org.example.deltsar");
    EXPECT_EQ(qgetenv("RESOURCE_NAME"), "org.example.deltsar");
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application->text(QAccessible::Name), "Дельцарь");
    EXPECT_EQ(application->role(), QAccessible::Application);
}
