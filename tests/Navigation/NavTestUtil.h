// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

class QAbstractButton;
class QWidget;

// An icon whose normal, active and selected images are plain red, green and blue.
QIcon ModeColoredIcon();
// The colour in the middle of the image the button shows now.
QColor ShownColor(const QAbstractButton *pButton);
// An animated image of the default skin.
QString NavMoviePath();
// The enter and leave events Qt sends when the pointer crosses the widget's edge; sent
// directly, so cases do not depend on the display's shared pointer.
void SendEnter(QWidget *pWidget);
void SendLeave(QWidget *pWidget);
