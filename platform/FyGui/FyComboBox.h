// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QComboBox>

namespace FyGUI {

/** The base combo box of the library's combo boxes, drawn by the skin's style sheet. */
class FYGUI_EXPORT FyComboBox : public QComboBox
{
    Q_OBJECT
public:
    /** Creates an empty combo box. */
    explicit FyComboBox(QWidget *parent = nullptr);

private:
    Q_DISABLE_COPY(FyComboBox)
};

} // namespace FyGUI
