// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QPolygonF>
#include <QVector>

class QPainter;
class QPen;
class QRectF;

namespace UICommonMdl {

// What the overviews of both TV-wall views share: the three skin images, the shapes their
// sizes give, and the dashed monitor grid drawn over the area image.
struct TVWallEagleEyeSkin
{
    // The inner drawing area lies this many pixels inside the overview on each side.
    static constexpr int Inset = 4;

    QPixmap m_pixArea;
    QPixmap m_pixShrink;
    QPixmap m_pixExpand;
    // (0, 0), (aw, 0), (aw, ah), (0, ah) with aw, ah the area image's size.
    QPolygonF m_polyArea;
    // The expand button's hot triangle: (sw, 0), (sw, sh), (0, sh), sw, sh the shrink image's.
    QPolygonF m_polyExpandHot;
    // The collapse triangle in the area's bottom-right corner.
    QPolygonF m_polyShrinkHot;

    // Loads the images from the active skin; a missing image stays null and its shape empty.
    static TVWallEagleEyeSkin Load();

    // The hot zones are tested as integer regions with the odd-even rule.
    static bool InHotZone(const QPolygonF &polyZone, const QPoint &pt);

    static QPen GridPen();
    static QPen FramePen();

    // Positions of the iCount - 1 inner grid lines across fSpan pixels starting at
    // dOrigin + Inset: trunc(dOrigin + Inset + k * (fSpan / iCount) + 0.5), each position once.
    static QVector<int> GridLines(int iCount, float fSpan, double dOrigin);
    // Dashed lines between iRows rows and iCols columns of the inner area of rect.
    static void DrawGrid(QPainter &painter, const QRectF &rect, int iRows, int iCols);
};

} // namespace UICommonMdl
