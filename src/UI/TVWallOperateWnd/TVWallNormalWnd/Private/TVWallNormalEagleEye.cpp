/*
 * Draws a small map of a graphics scene as an item in that scene and lets a click on it move the
 * view. The flag m_bShrunk decides between a button and the full map, and SetShrunk changes it
 * together with the polygon. When expanded, paint layers the background, the grid, the windows,
 * the frame of the visible area and the shrink button, while a click outside that button goes to
 * CentreView. Frame and click both use the scene's first view, so other views are neither framed
 * nor moved.
 */
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalEagleEye.h"

#include "UI/TVWallOperateWnd/TVWallEagleEyeSkin.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>

namespace UICommonMdl {

namespace {

constexpr qreal EagleEyeZValue = 6500.0;
// The visible-area frame starts this far inside the miniature and spans its size minus 3.
constexpr qreal FrameOrigin = 2.0;
constexpr qreal FrameShrink = 3.0;

QPoint bottomRightPlacement(const QRectF &rect, const QPixmap &pixmap)
{
    return QPoint(static_cast<int>(rect.x() + rect.width() - pixmap.width()),
                  static_cast<int>(rect.y() + rect.height() - pixmap.height()));
}

QGraphicsView *firstView(const QGraphicsItem *pItem)
{
    const QGraphicsScene *pScene = pItem->scene();
    if (!pScene || pScene->views().isEmpty())
        return nullptr;
    return pScene->views().constFirst();
}

} // namespace

class FyTVWallNormalEagleEyePrivate
{
public:
    explicit FyTVWallNormalEagleEyePrivate(FyTVWallNormalEagleEye *q)
        : q_ptr(q)
    { }

    // The polygon changes with the flag because it sets the bounding rectangle that paint and
    // CentreView measure by. The signal comes last, so listeners see the new state.
    void SetShrunk(bool bShrunk)
    {
        m_bShrunk = bShrunk;
        q_ptr->setPolygon(bShrunk ? m_skin.m_polyExpandHot : m_skin.m_polyArea);
        emit q_ptr->SignalAreaChanged();
    }

    void PaintVisibleArea(QPainter &painter, const QRectF &rect, const QGraphicsView &view) const
    {
        const QTransform transform = view.transform();
        const QRectF sceneRect = transform.mapRect(q_ptr->scene()->sceneRect());
        // An empty scene has no visible part to frame.
        if (sceneRect.width() <= 0 || sceneRect.height() <= 0)
            return;
        const QPointF topLeft = transform.map(view.mapToScene(QPoint(0, 0)));
        const QPointF bottomRight = transform.map(view.mapToScene(view.width(), view.height()));
        const qreal dWidth = rect.width() - FrameShrink;
        const qreal dHeight = rect.height() - FrameShrink;
        // With a miniature 203 wide at x 0, dWidth is 200. If the view shows 100 to 300 of a scene
        // 400 wide at scale 1, a.x is 2 + 200 * 100 / 400 = 52 and c.x is 200 * 300 / 400 = 150,
        // so the frame runs from 53 to 150.
        const QPointF a(rect.x() + FrameOrigin + dWidth * topLeft.x() / sceneRect.width(),
                        rect.y() + FrameOrigin + dHeight * topLeft.y() / sceneRect.height());
        const QPointF c(dWidth * bottomRight.x() / sceneRect.width(),
                        dHeight * bottomRight.y() / sceneRect.height());
        painter.save();
        painter.setPen(TVWallEagleEyeSkin::FramePen());
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(a.x() + 1, a.y() + 1, c.x() - a.x() - 1, c.y() - a.y() - 1));
        painter.restore();
    }

    void CentreView(const QPointF &pos) const
    {
        QGraphicsView *pView = firstView(q_ptr);
        if (!pView)
            return;
        const QRectF rect = q_ptr->boundingRect();
        const QTransform transform = pView->transform();
        // These four values are divisors below; a view rotated by 90 degrees, for one, has an m11
        // of 0.
        if (rect.width() <= 0 || rect.height() <= 0 || transform.m11() == 0 || transform.m22() == 0)
            return;
        const QRectF sceneRect = transform.mapRect(q_ptr->scene()->sceneRect());
        // The click is taken as a share of the miniature, and dividing by the scale leads back to
        // scene units: with a scene 800 wide at scale 0.5, a click at 50 of 200 gives 400 * 50 /
        // 200 / 0.5 = 200.
        pView->centerOn(sceneRect.width() * pos.x() / rect.width() / transform.m11(),
                        sceneRect.height() * pos.y() / rect.height() / transform.m22());
    }

    FyTVWallNormalEagleEye *const q_ptr;
    const TVWallEagleEyeSkin m_skin = TVWallEagleEyeSkin::Load();
    bool m_bShrunk = true;
    int m_iRows = 1;
    int m_iCols = 1;
    QVector<TVWallEagleEyeSkin::Window> m_vecWindows;
};

FyTVWallNormalEagleEye::FyTVWallNormalEagleEye(QGraphicsItem *parent)
    : QGraphicsPolygonItem(parent)
    , d(std::make_unique<FyTVWallNormalEagleEyePrivate>(this))
{
    // Without a pen the bounding rectangle is exactly the polygon's.
    setPen(Qt::NoPen);
    // By default QGraphicsItem accepts a left press only on a selectable or movable item, and
    // without an accepted press no release would arrive here. Ignoring transformations keeps the
    // item's size when the view zooms.
    setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIgnoresTransformations);
    setAcceptHoverEvents(true);
    setZValue(EagleEyeZValue);
    setPolygon(d->m_skin.m_polyExpandHot);
}

FyTVWallNormalEagleEye::~FyTVWallNormalEagleEye() = default;

void FyTVWallNormalEagleEye::SetRowAndCol(int iRows, int iCols)
{
    d->m_iRows = iRows;
    d->m_iCols = iCols;
}

void FyTVWallNormalEagleEye::SetWindows(const QVector<TVWallEagleEyeSkin::Window> &vecWindows)
{
    if (vecWindows == d->m_vecWindows)
        return;
    d->m_vecWindows = vecWindows;
    // A collapsed item draws no windows, and expanding it repaints through setPolygon.
    if (!d->m_bShrunk)
        update();
}

void FyTVWallNormalEagleEye::ShrinkEagleEye()
{
    if (d->m_bShrunk)
        return;
    d->SetShrunk(true);
}

bool FyTVWallNormalEagleEye::IsShrunk() const
{
    return d->m_bShrunk;
}

void FyTVWallNormalEagleEye::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const TVWallEagleEyeSkin &skin = d->m_skin;
    if (skin.m_pixArea.isNull())
        return;
    const QRectF rect = boundingRect();
    if (d->m_bShrunk) {
        painter->drawPixmap(bottomRightPlacement(rect, skin.m_pixExpand), skin.m_pixExpand);
        return;
    }
    painter->drawPixmap(rect.topLeft(), skin.m_pixArea);
    // PaintVisibleArea uses scene() without a test; a view found here proves that there is a
    // scene.
    if (const QGraphicsView *pView = firstView(this)) {
        TVWallEagleEyeSkin::DrawGrid(*painter, rect, d->m_iRows, d->m_iCols);
        TVWallEagleEyeSkin::DrawWindows(*painter, rect, d->m_vecWindows);
        d->PaintVisibleArea(*painter, rect, *pView);
    }
    painter->drawPixmap(bottomRightPlacement(rect, skin.m_pixShrink), skin.m_pixShrink);
}

void FyTVWallNormalEagleEye::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const QPoint pt = event->pos().toPoint();
    if (d->m_bShrunk) {
        if (TVWallEagleEyeSkin::InHotZone(d->m_skin.m_polyExpandHot, pt))
            d->SetShrunk(false);
        return;
    }
    if (TVWallEagleEyeSkin::InHotZone(d->m_skin.m_polyShrinkHot, pt)) {
        d->SetShrunk(true);
        return;
    }
    d->CentreView(event->pos());
}

} // namespace UICommonMdl
