// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallWindowSection.h"

namespace UICommonMdl {

// Sorts a point on a window into a zone code and turns that code into a mouse cursor. SectionAt
// lays eight bands just inside the rectangle's border and returns the code of the first one
// holding the point, or Inside if none does. ResizeCursor picks the arrow that lies along the
// drag. Neither keeps state, so the code alone links them.
int TVWallWindowSection::SectionAt(const QRectF &rect, const QPointF &pos, double dLeft,
                                   double dTop, double dRight, double dBottom)
{
    if (!rect.contains(pos))
        return Outside;
    const double x = rect.x();
    const double y = rect.y();
    const double dInnerLeft = x + dLeft;
    const double dInnerTop = y + dTop;
    const double dInnerRight = x + rect.width() - dRight;
    const double dInnerBottom = y + rect.height() - dBottom;
    // The order must follow the Section codes from Left on, because the loop below returns a
    // position in this array as the code.
    const QRectF zones[] = {
        QRectF(x, dInnerTop, dLeft, dInnerBottom - dInnerTop),
        QRectF(x, y, dLeft, dTop),
        QRectF(dInnerLeft, y, dInnerRight - dInnerLeft, dTop),
        QRectF(dInnerRight, y, dRight, dTop),
        QRectF(dInnerRight, dInnerTop, dRight, dInnerBottom - dInnerTop),
        QRectF(dInnerRight, dInnerBottom, dRight, dBottom),
        QRectF(dInnerLeft, dInnerBottom, dInnerRight - dInnerLeft, dBottom),
        QRectF(x, dInnerBottom, dLeft, dBottom),
    };
    // With a 100 x 50 window at the origin and 6-pixel bands, the point (6, 3) misses Left, which
    // starts at y = 6, and gives TopLeft, although Top touches it too.
    int iSection = Left;
    for (const QRectF &zone : zones) {
        if (zone.contains(pos))
            return iSection;
        ++iSection;
    }
    return Inside;
}

bool TVWallWindowSection::ResizeCursor(int iSection, Qt::CursorShape &eShape)
{
    switch (iSection) {
    case Left:
    case Right:
        eShape = Qt::SizeHorCursor;
        return true;
    case TopLeft:
    case BottomRight:
        eShape = Qt::SizeFDiagCursor;
        return true;
    case Top:
    case Bottom:
        eShape = Qt::SizeVerCursor;
        return true;
    case TopRight:
    case BottomLeft:
        eShape = Qt::SizeBDiagCursor;
        return true;
    default:
        return false;
    }
}

} // namespace UICommonMdl
