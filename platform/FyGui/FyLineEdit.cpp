/*
 * Passes the parent on to QLineEdit and adds no behaviour.
 */
#include "FyGui/FyLineEdit.h"

namespace FyGUI {

FyLineEdit::FyLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

} // namespace FyGUI
