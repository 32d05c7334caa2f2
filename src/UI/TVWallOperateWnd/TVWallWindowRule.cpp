// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallWindowRule.h"

#include "UI/TVWallOperateWnd/TVWallWindowSection.h"

#include <algorithm>
#include <cstdlib>

namespace UICommonMdl {

namespace {

// Keeps mouse-driven changes to wall windows within their limits: a minimum size while edges are
// dragged, and the bounds when windows are moved or dropped. Everything is computed from the
// geometry passed in, with no state between calls. A dropped group is measured as a whole after
// the shift, then each member is clamped by its place in that group, so the arrangement survives.
template<typename Rect>
Rect keepInside(const Rect &rectWanted, const Rect &rectBounds, const Rect &rectReached)
{
    // The union is the smallest rectangle around both areas: bounds of 0..100 and a reached area
    // of 90..120 allow 0..120. If nothing of the wanted rectangle lies in it, the caller gets that
    // rectangle back uncropped.
    const Rect inside = rectWanted.intersected(rectBounds.united(rectReached));
    return inside.isEmpty() ? rectWanted : inside;
}

} // namespace

bool TVWallWindowRule::IsDrawnAreaLargeEnough(const QPoint &ptPress, const QPoint &ptRelease)
{
    // The span is negative when the drag goes left or up, hence the absolute values below.
    const QPoint ptSpan = ptRelease - ptPress;
    return std::abs(ptSpan.x()) >= MinDrawnAreaSide && std::abs(ptSpan.y()) >= MinDrawnAreaSide;
}

// Works on a copy of the window and writes struOut only at the end, so an unknown zone returns
// false and leaves struOut untouched.
bool TVWallWindowRule::ResizeEdges(int iSection, const QPointF &ptMouse, const Edges &struWindow,
                                   const Edges &struBounds, const QPointF &ptGrip,
                                   double dRightGrip, double dBottomGrip, double dPixel,
                                   Edges &struOut)
{
    const double dMinW = MinWindowWidth;
    const double dMinH = MinWindowHeight;
    const Edges &w = struWindow;
    const Edges &b = struBounds;
    const double mx = ptMouse.x();
    const double my = ptMouse.y();
    // Left and top edges follow the grip; a corner's far edges follow the mouse itself.
    const auto leftByGrip = [&] {
        // The bound is applied first and the minimum width second, so the minimum wins if both
        // cannot hold. With a bound at 0 and a grip offset of 4, a mouse at -10 is held at 4,
        // which puts the edge at 0.
        return std::min(std::max(mx, b.dLeft + ptGrip.x()), w.dRight - dMinW) - ptGrip.x();
    };
    const auto topByGrip = [&] {
        return std::min(std::max(my, b.dTop + ptGrip.y()), w.dBottom - dMinH) - ptGrip.y();
    };
    const auto rightByGrip = [&] {
        // Within the limits this is the mouse position plus the grip, less dPixel. With the
        // window's left at 100, a grip of 5, a bound of 800 and dPixel 1, a mouse at 900 is held
        // at 795 and the edge lands on 799, provided the minimum width is not above 695.
        return w.dLeft + dRightGrip + std::max(std::min(mx, b.dRight - dRightGrip) - w.dLeft, dMinW)
            - dPixel;
    };
    const auto bottomByGrip = [&] {
        return w.dTop + dBottomGrip
            + std::max(std::min(my, b.dBottom - dBottomGrip) - w.dTop, dMinH) - dPixel;
    };

    Edges e = w;
    switch (iSection) {
    case TVWallWindowSection::Left:
        e.dLeft = leftByGrip();
        break;
    case TVWallWindowSection::TopLeft:
        e.dLeft = leftByGrip();
        e.dTop = topByGrip();
        break;
    case TVWallWindowSection::Top:
        e.dTop = topByGrip();
        break;
    case TVWallWindowSection::TopRight:
        e.dTop = std::min(std::max(my, b.dTop), w.dBottom - dMinH);
        e.dRight = std::max(std::min(mx, b.dRight), w.dLeft + dMinW);
        break;
    case TVWallWindowSection::Right:
        e.dRight = rightByGrip();
        break;
    case TVWallWindowSection::BottomRight:
        e.dRight = rightByGrip();
        e.dBottom = bottomByGrip();
        break;
    case TVWallWindowSection::Bottom:
        e.dBottom = bottomByGrip();
        break;
    case TVWallWindowSection::BottomLeft:
        e.dLeft = std::min(std::max(mx, b.dLeft), w.dRight - dMinW);
        e.dBottom = std::max(std::min(my, b.dBottom), w.dTop + dMinH);
        break;
    default:
        return false;
    }
    struOut = e;
    return true;
}

QRectF TVWallWindowRule::KeepInside(const QRectF &rectWanted, const QRectF &rectBounds,
                                    const QRectF &rectReached)
{
    return keepInside(rectWanted, rectBounds, rectReached);
}

QRect TVWallWindowRule::KeepInside(const QRect &rectWanted, const QRect &rectBounds,
                                   const QRect &rectReached)
{
    return keepInside(rectWanted, rectBounds, rectReached);
}

QPointF TVWallWindowRule::GroupMemberPos(const QRectF &rectBounds, const QRectF &rectGroup,
                                         const QPointF &ptMember, const QPointF &ptTarget)
{
    const double dOffsetX = ptMember.x() - rectGroup.x();
    const double dOffsetY = ptMember.y() - rectGroup.y();
    // The member's range leaves room for the rest of its group: in bounds 0..100, a member 20 into
    // a group 60 wide may be placed from 20 to 60. The outer maximum makes a group wider than the
    // bounds line up with their left side.
    const double x = std::max(
        rectBounds.x() + dOffsetX,
        std::min(rectBounds.x() + rectBounds.width() - rectGroup.width() + dOffsetX, ptTarget.x()));
    const double y
        = std::max(rectBounds.y() + dOffsetY,
                   std::min(rectBounds.y() + rectBounds.height() - rectGroup.height() + dOffsetY,
                            ptTarget.y()));
    return QPointF(x, y);
}

QVector<QRectF> TVWallWindowRule::DroppedGroup(const QVector<QRectF> &vecWindows,
                                               const QPointF &ptShift, const QRectF &rectBounds)
{
    QRectF rectGroup;
    for (const QRectF &rect : vecWindows)
        rectGroup |= rect.translated(ptShift);
    QVector<QRectF> vecPlaced;
    vecPlaced.reserve(vecWindows.size());
    for (const QRectF &rect : vecWindows) {
        // The shifted position serves as both member and target, so all members get the same
        // correction. In bounds 0..100, windows shifted to 80..110 and 110..140 land at 40 and 70,
        // still 30 apart.
        const QPointF ptShifted = rect.topLeft() + ptShift;
        vecPlaced.append(
            QRectF(GroupMemberPos(rectBounds, rectGroup, ptShifted, ptShifted), rect.size()));
    }
    return vecPlaced;
}

} // namespace UICommonMdl
