// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QApplication>
#include <QWidget>
#include <QtTest>

// Shows a window and makes it the active one, so that focus and key input reach its children.
inline bool ShowActive(QWidget *pWindow)
{
    pWindow->show();
    QApplication::setActiveWindow(pWindow);
    return QTest::qWaitForWindowActive(pWindow);
}
