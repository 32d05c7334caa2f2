/*
 * Makes the scroll bar vertical at construction; the rest is QScrollBar's.
 */
#include "FyGui/FyVerScrollBar.h"

namespace FyGUI {

FyVerScrollBar::FyVerScrollBar(QWidget *parent)
    : QScrollBar(parent)
{
    setOrientation(Qt::Vertical);
}

} // namespace FyGUI
