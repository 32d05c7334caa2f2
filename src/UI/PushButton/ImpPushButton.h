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
    /** Creates a button without text. */
    explicit FyImpPushButton(QWidget *parent = nullptr);
    /** Creates a button with text. */
    explicit FyImpPushButton(const QString &text, QWidget *parent = nullptr);
    /** Creates a button with icon and text. */
    FyImpPushButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);

private:
    Q_DISABLE_COPY(FyImpPushButton)
};

} // namespace UICommonMdl
