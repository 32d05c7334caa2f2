// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QVector>

namespace UICommonMdl {

/**
 * \brief Pulls the edges of dragged TV-wall windows onto nearby lines of their screen.
 *
 * Both views use it while a window is moved or resized with snapping on
 * (`SetSnapDistance` above 0). All values are in the screen's own pixel coordinates, with
 * rectangles taken by their boundaries: a window covers [left, right) × [top, bottom), so a
 * window whose right edge is on the screen's right edge has right() equal to the screen width.
 *
 * \code
 * const auto lines = TVWallSnapRule::ScreenLines(screenSize, 2, 2, otherWindows, false);
 * TVWallSnapRule::Guides guides;
 * const QPointF offset = TVWallSnapRule::SnapMove(moved, lines, 8, &guides);
 * \endcode
 * \since 1.1
 */
class UICOMMONMODULE_EXPORT TVWallSnapRule
{
public:
    /** Vertical lines (x positions) and horizontal lines (y positions) to snap to. */
    struct Lines
    {
        QVector<qreal> vecX;
        QVector<qreal> vecY;
    };

    /** The lines one step snapped to, drawn as guides while the drag lasts. */
    struct Guides
    {
        QVector<qreal> vecX;
        QVector<qreal> vecY;
        bool IsEmpty() const { return vecX.isEmpty() && vecY.isEmpty(); }
        bool operator==(const Guides &other) const
        {
            return vecX == other.vecX && vecY == other.vecY;
        }
    };

    /** Colour of the one-pixel guide lines both views draw along the lines snapped to. */
    static QColor GuideColor() { return QColor(0, 174, 255); }

    /**
     * The snap lines of a screen of \a sizeScreen pixels: its four edges, the lines between
     * the \a iRows × \a iCols monitors it covers and the edges of \a vecOthers (the screen's
     * windows that do not move) that lie within the screen. With \a bWholePixels the monitor
     * lines fall on whole pixels as the live view draws them ((k × width) / columns in
     * integer arithmetic); otherwise they are exact fractions of the size. Counts below 1
     * add no monitor lines.
     */
    static Lines ScreenLines(const QSizeF &sizeScreen, int iRows, int iCols,
                             const QVector<QRectF> &vecOthers, bool bWholePixels);

    /**
     * The offset that moves the group \a vecMoving (already placed where the drag puts it)
     * so that one of its edges lies on a line: per axis, of all edges within \a dDistance
     * pixels of a line the nearest wins, and the group keeps its shape. Since the screen's
     * edges are lines, a group inside the screen stays inside. An axis that snaps nowhere
     * gives 0. The lines
     * snapped to are written to \a pGuides when given. \a dDistance of 0 or less snaps
     * nothing.
     */
    static QPointF SnapMove(const QVector<QRectF> &vecMoving, const Lines &lines, qreal dDistance,
                            Guides *pGuides = nullptr);

    /**
     * \a rect after a resize through hit zone \a iSection (the TVWallWindowSection codes),
     * with each edge the zone moves pulled onto the nearest line within \a dDistance pixels,
     * as long as the window keeps at least \a sizeMin and stays within the screen; the edges
     * the zone does not move stay where they are. The lines snapped to are written to
     * \a pGuides when given.
     */
    static QRectF SnapResize(const QRectF &rect, int iSection, const QSizeF &sizeScreen,
                             const Lines &lines, qreal dDistance, const QSizeF &sizeMin,
                             Guides *pGuides = nullptr);

    /**
     * The windows \a vecWindows (screen coordinates, the screen at the origin with
     * \a sizeScreen) after the key edit \a iAction (TVWallKeyEdit::Move or Resize) with
     * \a ptStep, as TVWallKeyEdit::EditedRect() puts each of the group; then steps of
     * TVWallKeyEdit::LargeStep pixels or more snap along the axis they go, a move as
     * SnapMove() and a resize as SnapResize() with the edge the step moves, never below
     * \a sizeMin. Smaller steps, and \a dDistance of 0 or less, do not snap.
     */
    static QVector<QRectF> KeyEdit(int iAction, const QVector<QRectF> &vecWindows,
                                   const QSizeF &sizeScreen, const QPointF &ptStep,
                                   const Lines &lines, qreal dDistance, const QSizeF &sizeMin);
};

} // namespace UICommonMdl
