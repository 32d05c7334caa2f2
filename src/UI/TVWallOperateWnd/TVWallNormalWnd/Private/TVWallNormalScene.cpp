#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScene.h"

#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalStyle.h"

#include <QGraphicsSceneWheelEvent>
#include <QPainter>
#include <QPen>
#include <QVector>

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
    painter->setPen(pen);
    painter->setBrush(QColor(0, 0, 0, 0));

    // Lines sit at k / n of the wall from the origin, where this view's scene starts. A line
    // farther from the exposed rectangle than its pen reaches leaves no pixel there; the others
    // are drawn whole, so their dashes fall where a full repaint puts them.
    const double dReach = 2 * TVWallNormalStyle::GridLineWidth;
    const QRect r = sceneRect().toRect();
    for (qint64 k = 1; k <= d->m_iRows; ++k) {
        const int y = static_cast<int>(k * r.height() / d->m_iRows);
        if (y + dReach >= rect.top() && y - dReach <= rect.bottom())
            painter->drawLine(r.left(), y, r.right(), y);
    }
    for (qint64 k = 1; k <= d->m_iCols; ++k) {
        const int x = static_cast<int>(k * r.width() / d->m_iCols);
        if (x + dReach >= rect.left() && x - dReach <= rect.right())
            painter->drawLine(x, r.top(), x, r.bottom());
    }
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
