// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyPushButton.h"

namespace FyGUI {

FyPushButton::FyPushButton(QWidget *parent)
    : QPushButton(parent)
{

}

FyPushButton::FyPushButton(const QString &strText, QWidget *parent)
    : QPushButton(strText, parent)
{
}

FyPushButton::FyPushButton(const QIcon &icon, const QString &strText, QWidget *parent)
    : QPushButton(icon, strText, parent)
{
}

} // namespace FyGUI
