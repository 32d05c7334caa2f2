// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/PushButton/NoImpPushButton.h"

#include "UI/Common/CommonFun.h"

namespace UICommonMdl {

RvNoImpPushButton::RvNoImpPushButton(QWidget *parent)
    : FyGUI::FyPushButton(parent)
{
    CommonFun::SetStyleSheet(this, QStringLiteral("Button"));
}

RvNoImpPushButton::RvNoImpPushButton(const QString &text, QWidget *parent)
    : FyGUI::FyPushButton(text, parent)
{
    CommonFun::SetStyleSheet(this, QStringLiteral("Button"));
}

RvNoImpPushButton::RvNoImpPushButton(const QIcon &icon, const QString &text, QWidget *parent)
    : FyGUI::FyPushButton(icon, text, parent)
{
    CommonFun::SetStyleSheet(this, QStringLiteral("Button"));
}

} // namespace UICommonMdl
