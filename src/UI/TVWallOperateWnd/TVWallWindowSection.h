// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QPointF>
#include <QRectF>
#include <Qt>

namespace UICommonMdl {

/** Hit zones of a TV-wall window for moving and resizing, shared by both views. */
class UICOMMONMODULE_EXPORT TVWallWindowSection
{
public:
    /**
     * The zone of a window under a point: Outside, the eight edge and corner bands (Left = 1
     * clockwise to BottomLeft = 8), Inside.
     */
    enum Section {
        Outside = 0, ///< not on the window
        Left = 1, ///< the left edge band
        TopLeft = 2, ///< the top-left corner
        Top = 3, ///< the top edge band
        TopRight = 4, ///< the top-right corner
        Right = 5, ///< the right edge band
        BottomRight = 6, ///< the bottom-right corner
        Bottom = 7, ///< the bottom edge band
        BottomLeft = 8, ///< the bottom-left corner
        Inside = 9 ///< inside the bands: a press moves
    };

    /** Width of the band along each edge in which a press resizes instead of moving. */
    static constexpr double Margin = 6.0;

    /**
     * Zones 1 to 8 are tested in order with inclusive edges, so a point on a shared
     * boundary belongs to the zone with the lower code.
     */
    static int SectionAt(const QRectF &rect, const QPointF &pos, double dLeft, double dTop,
                         double dRight, double dBottom);
    /** True for the zones 1 to 8, in which a press resizes. */
    static bool IsEdgeOrCorner(int iSection) { return iSection > Outside && iSection < Inside; }
    /** The resize cursor of an edge or corner zone; false (shape untouched) for other zones. */
    static bool ResizeCursor(int iSection, Qt::CursorShape &eShape);
};

} // namespace UICommonMdl
