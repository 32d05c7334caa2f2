// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QVector>

namespace UICommonMdl {

/**
 * Rules of a window's geometry on its screen that both TV-wall views share: the minimum
 * size a resize keeps, where a dragged edge or corner may go, how a resize stays within the
 * screen, and where each window of a group moved together lands. The hit zones a press falls
 * into are TVWallWindowSection's; the screen's scale rectangles are TVWallScaleRule's.
 *
 * The editing view works in continuous scene coordinates (a right edge is left + width); the
 * live view in whole pixels with inclusive right and bottom edges. The rules take the edges
 * in the caller's convention and are told which one with \a dPixel (0 or 1).
 *
 * \code
 * TVWallWindowRule::Edges struEdges;
 * if (TVWallWindowRule::ResizeEdges(iSection, ptMouse, struStart, struScreen, ptGrip,
 *                                   dRightGrip, dBottomGrip, 0.0, struEdges))
 *     pWindow->setGeometry(TVWallWindowRule::KeepInside(rectWanted, rectScreen, rectNow));
 * \endcode
 * \since 1.1
 */
class UICOMMONMODULE_EXPORT TVWallWindowRule
{
public:
    /// Smallest width in pixels a resize gives a window where the screen has the room.
    static constexpr int MinWindowWidth = 50;
    /// Smallest height in pixels a resize gives a window where the screen has the room.
    static constexpr int MinWindowHeight = 25;

    /// Smallest extent in pixels, in each direction, of an area drawn with the mouse that
    /// asks for a new window; a smaller one is a jitter of the click.
    static constexpr int MinDrawnAreaSide = 3;

    /**
     * Whether a drag from \a ptPress to \a ptRelease, in pixels on the user's screen, drew
     * an area that asks for a new window: at least MinDrawnAreaSide pixels across in both
     * directions.
     */
    static bool IsDrawnAreaLargeEnough(const QPoint &ptPress, const QPoint &ptRelease);

    /// The four edges of a rectangle, in the caller's convention (see the class).
    struct Edges
    {
        double dLeft = 0.0;
        double dTop = 0.0;
        double dRight = 0.0;
        double dBottom = 0.0;
    };

    /**
     * The edges of a window while the edge or corner \a iSection (a TVWallWindowSection
     * value from Left to BottomLeft) is dragged to \a ptMouse, in the screen's coordinates.
     * \a struWindow holds the window's edges, \a struBounds the screen's; \a ptGrip is the
     * press in the window's own coordinates, \a dRightGrip and \a dBottomGrip its distance
     * from the window's right and bottom edge (used by the Right, BottomRight and Bottom
     * zones). A moved edge stops at the screen's edge and keeps MinWindowWidth x
     * MinWindowHeight from the opposite edge; the other edges stay. \a dPixel is 0 for
     * continuous edges, 1 for whole pixels with inclusive right and bottom edges.
     * Returns false, leaving \a struOut untouched, for a zone that is no edge or corner.
     */
    static bool ResizeEdges(int iSection, const QPointF &ptMouse, const Edges &struWindow,
                            const Edges &struBounds, const QPointF &ptGrip, double dRightGrip,
                            double dBottomGrip, double dPixel, Edges &struOut);

    /**
     * The part of a resized window's rectangle \a rectWanted that lies within the screen
     * \a rectBounds or within \a rectReached, the area the window already covered. On a
     * screen with less room than the minimum size, the minimum would carry the window past
     * the screen's edge, where the export and a rebuild from it cannot follow. Where nothing
     * of \a rectWanted is left, \a rectWanted itself.
     */
    static QRectF KeepInside(const QRectF &rectWanted, const QRectF &rectBounds,
                             const QRectF &rectReached);
    /// The same rule on whole-pixel rectangles.
    static QRect KeepInside(const QRect &rectWanted, const QRect &rectBounds,
                            const QRect &rectReached);

    /**
     * Where a window of a group moved together lands. \a rectGroup is the union of the
     * group's windows, \a ptMember the top-left corner of this one and \a ptTarget where the
     * drag would put it. The group keeps its shape and stays inside \a rectBounds; a group
     * larger than the screen sticks to its left and top edges.
     */
    static QPointF GroupMemberPos(const QRectF &rectBounds, const QRectF &rectGroup,
                                  const QPointF &ptMember, const QPointF &ptTarget);

    /**
     * Where a group of windows dropped onto another screen lands: each of \a vecWindows
     * (their rectangles at the press, in the source screen's coordinates) shifted by
     * \a ptShift (the pointer on the target screen less the press point), the group then
     * kept inside the target screen's \a rectBounds as GroupMemberPos() keeps it. The
     * windows keep their sizes.
     * \since 1.1
     */
    static QVector<QRectF> DroppedGroup(const QVector<QRectF> &vecWindows, const QPointF &ptShift,
                                        const QRectF &rectBounds);
};

} // namespace UICommonMdl
