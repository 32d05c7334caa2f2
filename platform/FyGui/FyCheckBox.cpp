/*
 * Both constructors only hand their arguments to QCheckBox; no state is added.
 */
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
