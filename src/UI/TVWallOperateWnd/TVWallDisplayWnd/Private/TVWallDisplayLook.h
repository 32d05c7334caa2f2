// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QVector>

namespace UICommonMdl {

// The fixed colours and sizes of the live view's wall, screens, windows and frames.
namespace DisplayLook {

inline const QColor Background { 33, 34, 37 };
inline const QColor WallGrid { 255, 255, 255, 49 };
inline const QColor ScreenGrid { 255, 255, 255, 50 };
inline const QColor Selection { 219, 221, 225 };
inline const QColor WindowBorder { 76, 81, 87 };
inline const QColor WindowContent { 221, 221, 221 };
inline const QColor TitleFill { 102, 106, 110 };
inline const QColor AreaFill { 31, 38, 50 };
inline const QColor FrameLine { Qt::white };
inline const QColor VideoText { Qt::white };
inline const QColor ResizeGrip { Qt::white };

// Custom dash pattern of the monitor grid lines.
inline QVector<qreal> GridDashes()
{
    return { 5, 10, 5, 10, 5, 10 };
}

// How far past an exposed span a partly stroked grid line runs, so its ends stay outside.
constexpr int GridLineReach = 2;

constexpr int TitleHeight = 24;
// The resize grip's antialiased strokes stay within the last this many pixels of a window's
// width and height.
constexpr int GripExtent = 8;
// The drawn restore icon of a maximised window: its size, colour (the skin's title glyphs')
// and its two frames, the back one first.
constexpr int TitleIconSize = 16;
inline const QColor TitleGlyph { 0xc9, 0xd4, 0xe0 };
inline QVector<QRect> RestoreGlyphFrames()
{
    return { QRect(5, 2, 8, 8), QRect(2, 5, 8, 8) };
}
// The skin's sheet for the windows' title bars, set once on each screen.
inline const QString TitleSheetFile = QStringLiteral("FyTVWallDisplayTitleItem.css");
// The captions' labels, before the title sheet, whose label rule is the more specific.
inline const QString CaptionLabelStyle
    = QStringLiteral("QLabel{background-color: transparent;color:yellow}");
constexpr int SelectedVideoTop = 22;
constexpr int VideoTop = 2;
constexpr int ScreenGap = 4;
// A caption's label is this much taller than its record's area.
constexpr int CaptionExtraHeight = 5;
// The pan-tilt-zoom position runs over this many steps across the screen.
constexpr int PtzSteps = 16384;

} // namespace DisplayLook

} // namespace UICommonMdl
