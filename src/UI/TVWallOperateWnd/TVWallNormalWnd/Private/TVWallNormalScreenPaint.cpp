// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"

#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreenFrame.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreenPrivate.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalStyle.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QStyleOptionGraphicsItem>

#include <cmath>
#include <initializer_list>

namespace UICommonMdl {

namespace {

QPen framePen(const QColor &color, double dWidth)
{
    return QPen(QBrush(color), dWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Stroking a screen-sized rectangle rasterises all of it however little of it is exposed, while
// filling rows costs only the pixels the repaint keeps. Where the raster engine paints aliased,
// opaque, unclipped and only shifted by whole pixels, rect (at whole coordinates) is returned in
// device pixels and the shift in ptOffset; otherwise false, and the pen draws.
bool devicePixels(QPainter *painter, const QRectF &rect, QRect &rectDevice, QPoint &ptOffset)
{
    const QPaintEngine *pEngine = painter->paintEngine();
    if (!pEngine || pEngine->type() != QPaintEngine::Raster || !pEngine->paintDevice()
        || painter->hasClipping() || painter->opacity() != 1.0
        || painter->testRenderHint(QPainter::Antialiasing)
        || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform &transform = painter->deviceTransform();
    if (transform.type() > QTransform::TxTranslate)
        return false;
    const QRectF mapped = rect.translated(transform.dx(), transform.dy());
    const QRect whole(QPoint(int(mapped.x()), int(mapped.y())),
                      QSize(int(mapped.width()), int(mapped.height())));
    if (QRectF(whole) != mapped || std::trunc(transform.dx()) != transform.dx()
        || std::trunc(transform.dy()) != transform.dy())
        return false;
    rectDevice = whole;
    ptOffset = QPoint(int(transform.dx()), int(transform.dy()));
    return true;
}

// Fills the rows (device pixels) that reach the exposed part (device pixels too). Under an
// exposed area of many rectangles each fill pays for finding its rows in them, so rows that
// miss it are not filled at all.
void fillDeviceRows(QPainter *painter, const QPoint &ptOffset, const QColor &color,
                    const QRect &rectExposed, std::initializer_list<QRect> rows)
{
    const QRegion exposed = painter->paintEngine()->systemClip();
    for (const QRect &row : rows) {
        if (!row.isValid() || !row.intersects(rectExposed)
            || (!exposed.isEmpty() && !exposed.intersects(row)))
            continue;
        painter->fillRect(row.translated(-ptOffset), color);
    }
}

// The pixels the frame pen (four pixels wide, square caps, bevelled joins) sets around rect,
// filled row by row: full rows but for the bevelled corners' pixels, and the sides around the
// inner hole. A rectangle without area is left to the pen.
bool fillFrame(QPainter *painter, const QRectF &rect, const QColor &color, const QRect &rectExposed)
{
    static_assert(TVWallNormalStyle::ScreenFrameWidth == 4.0, "the rows follow a 4-pixel pen");
    QRect r;
    QPoint ptOffset;
    if (rect.width() < 1 || rect.height() < 1 || !devicePixels(painter, rect, r, ptOffset))
        return false;
    const int iLeft = r.x() - 2;
    const int iRight = r.x() + r.width() + 1;
    const int iTop = r.y() - 2;
    const int iBottom = r.y() + r.height() + 1;
    const int iWidth = iRight - iLeft + 1;
    const QRect hole(QPoint(r.x() + 2, r.y() + 2),
                     QPoint(r.x() + r.width() - 3, r.y() + r.height() - 3));
    fillDeviceRows(
        painter, ptOffset, color, rectExposed,
        { QRect(iLeft + 2, iTop, iWidth - 3, 1), QRect(iLeft + 1, iTop + 1, iWidth - 1, 1),
          QRect(iLeft + 1, iBottom - 1, iWidth - 1, 1), QRect(iLeft + 2, iBottom, iWidth - 3, 1) });
    if (!hole.isValid()) {
        fillDeviceRows(painter, ptOffset, color, rectExposed,
                       { QRect(QPoint(iLeft, iTop + 2), QPoint(iRight, iBottom - 2)) });
        return true;
    }
    fillDeviceRows(painter, ptOffset, color, rectExposed,
                   { QRect(QPoint(iLeft, iTop + 2), QPoint(iRight, hole.top() - 1)),
                     QRect(QPoint(iLeft, hole.bottom() + 1), QPoint(iRight, iBottom - 2)),
                     QRect(QPoint(iLeft, hole.top()), QPoint(hole.left() - 1, hole.bottom())),
                     QRect(QPoint(hole.right() + 1, hole.top()), QPoint(iRight, hole.bottom())) });
    return true;
}

// The pixels a one-pixel pen sets for drawRect(rect): the rows and columns its edges fall in.
// Near the device's bounds the pen is clipped differently, so it draws there.
bool fillOutline(QPainter *painter, const QRectF &rect, const QColor &color,
                 const QRect &rectExposed)
{
    QRect r;
    QPoint ptOffset;
    if (rect.width() < 1 || rect.height() < 1 || !devicePixels(painter, rect, r, ptOffset))
        return false;
    const QPaintDevice *pDevice = painter->paintEngine()->paintDevice();
    const QRect pixels(r.topLeft(), QSize(r.width() + 1, r.height() + 1));
    if (!QRect(0, 0, pDevice->width(), pDevice->height()).adjusted(2, 2, -2, -2).contains(pixels))
        return false;
    fillDeviceRows(painter, ptOffset, color, rectExposed,
                   { QRect(pixels.left(), pixels.top(), pixels.width(), 1),
                     QRect(pixels.left(), pixels.bottom(), pixels.width(), 1),
                     QRect(pixels.left(), pixels.top() + 1, 1, pixels.height() - 2),
                     QRect(pixels.right(), pixels.top() + 1, 1, pixels.height() - 2) });
    return true;
}

} // namespace

void FyTVWallNormalScreen::UpdateSelectionFrame()
{
    if (d->m_bHoldFrame)
        return;
    const bool bFramed = IsSelected();
    if (bFramed == d->m_bFramed)
        return;
    d->m_bFramed = bFramed;
    d->m_pFrameItem->UpdateOutline(d->SelectionLineRect(), 1.0);
}

QRectF FyTVWallNormalScreenPrivate::SelectionLineRect() const
{
    const QRectF r = q_ptr->boundingRect();
    return QRectF(r.x(), r.y(), r.width() - 1, r.height() - 1);
}

void FyTVWallNormalScreen::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                                 QWidget *widget)
{
    using namespace TVWallNormalStyle;
    QGraphicsWidget::paint(painter, option, widget);
    const QRectF r = boundingRect();
    const QRect rectExposed
        = painter->deviceTransform().mapRect(option->exposedRect).toAlignedRect();
    if (!fillFrame(painter, r, ScreenFrameColor, rectExposed)) {
        painter->save();
        painter->setPen(framePen(ScreenFrameColor, ScreenFrameWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r);
        painter->restore();
    }
    if (IsSelected()
        && !fillOutline(painter, d->SelectionLineRect(), SelectionFrameColor, rectExposed)) {
        painter->save();
        painter->setPen(framePen(SelectionFrameColor, 1.0));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(d->SelectionLineRect());
        painter->restore();
    }
}

} // namespace UICommonMdl
