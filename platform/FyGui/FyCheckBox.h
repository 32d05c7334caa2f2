// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QCheckBox>

namespace FyGUI {

/** A check box drawn by the skin's style sheet. */
class FYGUI_EXPORT FyCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    /** Creates an unchecked check box without text. */
    explicit FyCheckBox(QWidget *parent = nullptr);
    /** Creates an unchecked check box showing strText. */
    explicit FyCheckBox(const QString &strText, QWidget *parent = nullptr);

private:
    Q_DISABLE_COPY(FyCheckBox)
};

} // namespace FyGUI
