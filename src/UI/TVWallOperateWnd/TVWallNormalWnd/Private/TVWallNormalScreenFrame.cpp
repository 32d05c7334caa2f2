// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreenFrame.h"

#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalStyle.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>

namespace UICommonMdl {

namespace {

// The frame's pen is centred on the screen's edges; the selection line lies within it.
constexpr double HalfFrameWidth = TVWallNormalStyle::ScreenFrameWidth / 2;

} // namespace

class FyTVWallNormalScreenFramePrivate
{
public:
    FyTVWallNormalScreen *m_pScreen = nullptr;
    QRectF m_rect;
};

FyTVWallNormalScreenFrame::FyTVWallNormalScreenFrame(FyTVWallNormalScreen *pScreen)
    : QGraphicsItem(pScreen)
    , d(std::make_unique<FyTVWallNormalScreenFramePrivate>())
{
    d->m_pScreen = pScreen;
    setFlag(QGraphicsItem::ItemStacksBehindParent);
    // The exposed rectangle tells a repaint inside the screen from one that reaches the frame.
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
    setAcceptedMouseButtons(Qt::NoButton);
}

FyTVWallNormalScreenFrame::~FyTVWallNormalScreenFrame() = default;

void FyTVWallNormalScreenFrame::SetRect(const QRectF &rect)
{
    if (rect == d->m_rect)
        return;
    prepareGeometryChange();
    d->m_rect = rect;
}

void FyTVWallNormalScreenFrame::UpdateOutline(const QRectF &rect, double dPenWidth)
{
    QGraphicsScene *pScene = scene();
    if (!pScene)
        return;
    const double h = dPenWidth / 2;
    const QRectF b = rect.adjusted(-h, -h, h, h);
    // Four strips, not their union, which would be the whole screen again. Each view repaints
    // the pixels the strips touch and no more: the scene would add a pixel around them, which
    // reaches the windows along the screen's edges.
    const QList<QGraphicsView *> lstViews = pScene->views();
    for (const QRectF &strip : { QRectF(b.left(), b.top(), b.width(), dPenWidth),
                                 QRectF(b.left(), b.bottom() - dPenWidth, b.width(), dPenWidth),
                                 QRectF(b.left(), b.top(), dPenWidth, b.height()),
                                 QRectF(b.right() - dPenWidth, b.top(), dPenWidth, b.height()) }) {
        const QRectF stripScene = mapRectToScene(strip);
        for (QGraphicsView *pView : lstViews)
            pView->viewport()->update(
                pView->viewportTransform().mapRect(stripScene).toAlignedRect());
    }
}

QRectF FyTVWallNormalScreenFrame::boundingRect() const
{
    return d->m_rect.adjusted(-HalfFrameWidth, -HalfFrameWidth, HalfFrameWidth, HalfFrameWidth);
}

QPainterPath FyTVWallNormalScreenFrame::shape() const
{
    return QPainterPath();
}

void FyTVWallNormalScreenFrame::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                                      QWidget *widget)
{
    // Everything the screen draws lies within half the frame's width of its edges; a pixel
    // more covers the rounding.
    const double dInner = HalfFrameWidth + 1;
    if (d->m_rect.adjusted(dInner, dInner, -dInner, -dInner).contains(option->exposedRect))
        return;
    d->m_pScreen->paint(painter, option, widget);
}

} // namespace UICommonMdl
