// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/PushButton/ImpPushButton.h"

#include "UI/Common/CommonFun.h"

namespace UICommonMdl {

FyImpPushButton::FyImpPushButton(QWidget *parent)
    : FyGUI::FyPushButton(parent)
{
    CommonFun::SetStyleSheet(this, QStringLiteral("Button"));
}

FyImpPushButton::FyImpPushButton(const QString &text, QWidget *parent)
    : FyGUI::FyPushButton(text, parent)
{
    CommonFun::SetStyleSheet(this, QStringLiteral("Button"));
}

FyImpPushButton::FyImpPushButton(const QIcon &icon, const QString &text, QWidget *parent)
    : FyGUI::FyPushButton(icon, text, parent)
{
    CommonFun::SetStyleSheet(this, QStringLiteral("Button"));
}

} // namespace UICommonMdl
