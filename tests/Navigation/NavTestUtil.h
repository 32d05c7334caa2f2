#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

class QAbstractButton;

// An icon whose normal, active and selected images are plain red, green and blue.
QIcon ModeColoredIcon();
// The colour in the middle of the image the button shows now.
QColor ShownColor(const QAbstractButton *pButton);
// An animated image of the default skin.
QString NavMoviePath();
