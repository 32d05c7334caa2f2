// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScene.h"

#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalStyle.h"

#include <QGraphicsSceneWheelEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <utility>

namespace UICommonMdl {

class FyTVWallNormalScenePrivate
{
public:
    int m_iRows = 1;
    int m_iCols = 1;
};

FyTVWallNormalScene::FyTVWallNormalScene(QObject *parent)
    : QGraphicsScene(parent)
    , d(std::make_unique<FyTVWallNormalScenePrivate>())
{ }

FyTVWallNormalScene::~FyTVWallNormalScene() = default;

void FyTVWallNormalScene::SetGridCount(int iRows, int iCols)
{
    d->m_iRows = iRows;
    d->m_iCols = iCols;
}

void FyTVWallNormalScene::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    QGraphicsScene::wheelEvent(event);
    event->accept();
}

void FyTVWallNormalScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    QGraphicsScene::drawBackground(painter, rect);
    QPen pen(QBrush(TVWallNormalStyle::GridLineColor), TVWallNormalStyle::GridLineWidth,
             Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setDashPattern(QVector<qreal> { 5, 10, 5, 10, 5, 10 });
    static_assert(TVWallNormalStyle::GridLineWidth == 1.0, "the period counts whole pixels");
    painter->setPen(pen);
    painter->setBrush(QColor(0, 0, 0, 0));

    // Lines sit at k / n of the wall from the origin, where this view's scene starts. A line
    // farther from the exposed rectangle than its pen reaches leaves no pixel there; the others
    // are drawn so that their dashes fall where a full repaint puts them.
    const double dReach = 2 * TVWallNormalStyle::GridLineWidth;
    const QRect r = sceneRect().toRect();
    const bool bSegments = DashesRepeatFromAnyPeriod(*painter, r.topLeft());
    // The part of a line from iFrom to iTo that crosses the exposed span [dLow, dHigh].
    const auto segment = [&](int iFrom, int iTo, double dLow, double dHigh) {
        if (!bSegments)
            return std::make_pair(iFrom, iTo);
        const int iSkip = static_cast<int>(std::floor((dLow - dReach - iFrom) / DashPeriod));
        const int iStart = iFrom + std::max(0, iSkip) * DashPeriod;
        const int iEnd = static_cast<int>(std::ceil(dHigh + dReach));
        return std::make_pair(iStart, std::min(iTo, std::max(iStart, iEnd)));
    };
    for (qint64 k = 1; k <= d->m_iRows; ++k) {
        const int y = static_cast<int>(k * r.height() / d->m_iRows);
        if (y + dReach >= rect.top() && y - dReach <= rect.bottom()) {
            const auto span = segment(r.left(), r.right(), rect.left(), rect.right());
            painter->drawLine(span.first, y, span.second, y);
        }
    }
    for (qint64 k = 1; k <= d->m_iCols; ++k) {
        const int x = static_cast<int>(k * r.width() / d->m_iCols);
        if (x + dReach >= rect.left() && x - dReach <= rect.right()) {
            const auto span = segment(r.top(), r.bottom(), rect.top(), rect.bottom());
            painter->drawLine(x, span.first, x, span.second);
        }
    }
}

bool FyTVWallNormalScene::DashesRepeatFromAnyPeriod(const QPainter &painter, const QPoint &ptOrigin)
{
    // The raster engine's one-pixel dashed lines restart their pattern where a line starts, at
    // whole device pixels, and repeat it every period. So a line started a whole number of
    // periods later sets the same pixels from there on, as long as neither start lies outside
    // the device (where the engine clips the start away) and nothing but a shift by whole
    // pixels maps it. Elsewhere whole lines are drawn.
    const QPaintEngine *pEngine = painter.paintEngine();
    const QTransform &transform = painter.deviceTransform();
    if (!pEngine || pEngine->type() != QPaintEngine::Raster
        || painter.testRenderHint(QPainter::Antialiasing)
        || transform.type() > QTransform::TxTranslate
        || std::trunc(transform.dx()) != transform.dx()
        || std::trunc(transform.dy()) != transform.dy())
        return false;
    const QPointF ptDevice = transform.map(QPointF(ptOrigin));
    return ptDevice.x() >= 0 && ptDevice.y() >= 0;
}

int FyTVWallNormalScene::GetRowCount() const
{
    return d->m_iRows;
}

int FyTVWallNormalScene::GetColumnCount() const
{
    return d->m_iCols;
}

} // namespace UICommonMdl
