/*
 * Makes the scroll bar horizontal at construction; the rest is QScrollBar's.
 */
#include "FyGui/FyHorScrollBar.h"

namespace FyGUI {

FyHorScrollBar::FyHorScrollBar(QWidget *parent)
    : QScrollBar(parent)
{
    setOrientation(Qt::Horizontal);
}

} // namespace FyGUI
