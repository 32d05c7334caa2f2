// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyCheckBox.h"

namespace FyGUI {

FyCheckBox::FyCheckBox(QWidget *parent)
    : QCheckBox(parent)
{

}

FyCheckBox::FyCheckBox(const QString &strText, QWidget *parent)
    : QCheckBox(strText, parent)
{
}

} // namespace FyGUI
