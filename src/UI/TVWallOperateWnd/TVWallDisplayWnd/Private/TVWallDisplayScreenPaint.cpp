// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayGeometry.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayLook.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreenPrivate.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QtMath>

#include <numeric>
#include <utility>

namespace UICommonMdl {

void FyTVWallDisplayScreen::paintEvent(QPaintEvent *pEvent)
{
    // The area's own background fill is left out: the opaque fill below covers every pixel it
    // would paint.
    QPainter painter(viewport());
    const int w = viewport()->width();
    const int h = viewport()->height();
    const QRegion &region = pEvent->region();
    // One fill clipped to the region costs less than a fill per rectangle, each clipped again.
    painter.fillRect(region.boundingRect(), DisplayLook::Background);

    // A dashed stroke costs its whole length even where clipped: each grid line is stroked only
    // over the spans of the exposed region it crosses, and not beneath the opaque selection frame.
    const QRegion gridRegion
        = d->m_bSelected ? region.intersected(QRect(1, 1, w - 2, h - 2)) : region;
    QPen gridPen(QBrush(DisplayLook::ScreenGrid), 1, Qt::CustomDashLine, Qt::SquareCap,
                 Qt::BevelJoin);
    const QVector<qreal> vecDashes = DisplayLook::GridDashes();
    gridPen.setDashPattern(vecDashes);
    painter.setPen(gridPen);
    painter.setBrush(Qt::transparent);
    const int iPeriod = qCeil(std::accumulate(vecDashes.begin(), vecDashes.end(), 0.0));
    // A row at y (bRow) or a column at x, stroked over the spans of the region it crosses.
    const auto drawGridLine = [&](bool bRow, int iAt) {
        QVector<QPair<int, int>> vecSpans;
        for (const QRect &rect : gridRegion) {
            if (bRow ? (rect.top() <= iAt && iAt <= rect.bottom())
                     : (rect.left() <= iAt && iAt <= rect.right()))
                vecSpans.append(bRow ? qMakePair(rect.left(), rect.right())
                                     : qMakePair(rect.top(), rect.bottom()));
        }
        for (const auto &part : DisplayGeometry::LineParts(
                 0, (bRow ? w : h) - 1, iPeriod, DisplayLook::GridLineReach, std::move(vecSpans))) {
            if (bRow)
                painter.drawLine(part.first, iAt, part.second, iAt);
            else
                painter.drawLine(iAt, part.first, iAt, part.second);
        }
    };
    const QRect bounds = gridRegion.boundingRect();
    if (d->m_iRows == 0) {
        drawGridLine(true, 0);
    } else {
        for (int y : DisplayGeometry::GridLines(d->m_iRows, h, 0, bounds.top(), bounds.bottom()))
            drawGridLine(true, y);
    }
    if (d->m_iCols == 0) {
        drawGridLine(false, 0);
    } else {
        for (int x : DisplayGeometry::GridLines(d->m_iCols, w, 0, bounds.left(), bounds.right()))
            drawGridLine(false, x);
    }

    if (d->m_bSelected)
        DisplayGeometry::FillRing(painter, w - 1, h - 1, DisplayLook::Selection);
}

} // namespace UICommonMdl
