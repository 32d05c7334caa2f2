// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayLook.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreenPrivate.h"

#include <cstdlib>

// The helpers a client uses to turn a rectangle dragged on the screen into a pan-tilt-zoom
// (3D positioning) request.

namespace UICommonMdl {

// Only stores the flag; the helpers below compute their results whether or not it is set.
void FyTVWallDisplayScreen::SetPtzSelectedEnable(bool bEnable)
{
    d->m_bPtzSelectEnable = bEnable;
}

bool FyTVWallDisplayScreen::GetPtzSelectedEnable() const
{
    return d->m_bPtzSelectEnable;
}

// QRect's corners are inclusive, hence the -1: (30,20) and (10,10) give x 10 to 29, width 20.
// Points sharing an x or y give an empty rectangle.
void FyTVWallDisplayScreen::GetRectByTwoPoint(QPoint &ptA, QPoint &ptB, QRect &rectOut)
{
    rectOut = QRect(QPoint(qMin(ptA.x(), ptB.x()), qMin(ptA.y(), ptB.y())),
                    QPoint(qMax(ptA.x(), ptB.x()) - 1, qMax(ptA.y(), ptB.y()) - 1));
}

// Moves each edge on its own, so an overhanging rectangle shrinks instead of shifting, and one
// wholly outside ends up empty.
void FyTVWallDisplayScreen::ChangeRect(QRect &rect)
{
    if (rect.left() < 0)
        rect.setLeft(0);
    if (rect.top() < 0)
        rect.setTop(0);
    if (rect.right() > width() - 1)
        rect.setRight(width() - 1);
    if (rect.bottom() > height() - 1)
        rect.setBottom(height() - 1);
}

void FyTVWallDisplayScreen::GetMouseSelected(int &iX, int &iY, int &iZoom)
{
    const qint64 nWs = width();
    const qint64 nHs = height();
    const qint64 x1 = d->m_ptPtzStart.x();
    const qint64 y1 = d->m_ptPtzStart.y();
    const qint64 x2 = d->m_ptPtzEnd.x();
    const qint64 y2 = d->m_ptPtzEnd.y();
    // Multiplying before dividing keeps the fraction: on a 1000-wide screen, 600 to 800 has its
    // midpoint 200 right of centre, giving a fifth of PtzSteps.
    iX = nWs > 0 ? static_cast<int>((((x1 + x2) / 2 - nWs / 2) * DisplayLook::PtzSteps) / nWs) : 0;
    iY = nHs > 0 ? static_cast<int>((((y1 + y2) / 2 - nHs / 2) * DisplayLook::PtzSteps) / nHs) : 0;
    const qint64 nArea = std::llabs(x1 - x2) * std::llabs(y2 - y1);
    // Screen area over dragged area: 200x100 on 1000x500 gives 25, negated below when dragged
    // leftwards. A drag without area gives 0.
    iZoom = nArea != 0 ? static_cast<int>(nWs * nHs / nArea) : 0;
    if (x2 < x1)
        iZoom = -iZoom;
}

} // namespace UICommonMdl
