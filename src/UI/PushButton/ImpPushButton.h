// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyPushButton.h"

namespace UICommonMdl {

/** The push button of a form's main action, styled by the skin's "Button/FyImpPushButton.css". */
class UICOMMONMODULE_EXPORT FyImpPushButton : public FyGUI::FyPushButton
{
    Q_OBJECT
public:
    explicit FyImpPushButton(QWidget *parent = nullptr);
    explicit FyImpPushButton(const QString &text, QWidget *parent = nullptr);
    FyImpPushButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);

private:
    Q_DISABLE_COPY(FyImpPushButton)
};

} // namespace UICommonMdl
