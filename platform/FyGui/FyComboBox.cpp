/*
 * The constructor passes the parent to QComboBox and adds nothing.
 */
#include "FyGui/FyComboBox.h"

namespace FyGUI {

FyComboBox::FyComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

} // namespace FyGUI
