// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include "FyGui/FyPushButton.h"

namespace UICommonMdl {

/**
 * The push button of a form's secondary actions, styled by the skin's
 * "Button/RvNoImpPushButton.css".
 */
class UICOMMONMODULE_EXPORT RvNoImpPushButton : public FyGUI::FyPushButton
{
    Q_OBJECT
public:
    /** Creates a button without text. */
    explicit RvNoImpPushButton(QWidget *parent = nullptr);
    /** Creates a button with text. */
    explicit RvNoImpPushButton(const QString &text, QWidget *parent = nullptr);
    /** Creates a button with icon and text. */
    RvNoImpPushButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);

private:
    Q_DISABLE_COPY(RvNoImpPushButton)
};

} // namespace UICommonMdl
