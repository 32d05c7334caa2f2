// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreenFrame.h"

#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalStyle.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QStyleOptionGraphicsItem>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace UICommonMdl {

namespace {

// The frame's pen is centred on the screen's edges; the selection line lies within it.
constexpr double HalfFrameWidth = TVWallNormalStyle::ScreenFrameWidth / 2;

// The raster engine painting aliased, opaque, unclipped and only shifting.
bool rowsMayBeFilled(const QPainter *painter)
{
    const QPaintEngine *pEngine = painter->paintEngine();
    return pEngine && pEngine->type() == QPaintEngine::Raster && pEngine->paintDevice()
        && !painter->hasClipping() && painter->opacity() == 1.0
        && !painter->testRenderHint(QPainter::Antialiasing)
        && painter->compositionMode() == QPainter::CompositionMode_SourceOver
        && painter->deviceTransform().type() <= QTransform::TxTranslate;
}

// dValue rounded to eighths of a pixel in dOnEighths, if it lies on one but for the last bits
// that sums of fractions lose.
bool onEighths(double dValue, double &dOnEighths)
{
    dOnEighths = std::round(dValue * 8) / 8;
    return std::isfinite(dValue) && std::abs(dValue - dOnEighths) < 1e-9;
}

// Where the raster engine paints aliased, opaque, unclipped and only shifted by whole pixels,
// rect (at whole coordinates) is returned in device pixels and the shift in ptOffset; otherwise
// false, and the pen draws.
bool devicePixels(QPainter *painter, const QRectF &rect, QRect &rectDevice, QPoint &ptOffset)
{
    if (!rowsMayBeFilled(painter))
        return false;
    const QTransform &transform = painter->deviceTransform();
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
        TVWallNormalFrameRows::FillExposed(painter, row.translated(-ptOffset), color);
    }
}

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

bool TVWallNormalFrameRows::FillPenFrame(QPainter *painter, const QRectF &rect, int iPenWidth,
                                         const QColor &color, const QRect &rectExposed)
{
    if (iPenWidth < 2 || iPenWidth % 2 != 0 || rect.width() < 1 || rect.height() < 1
        || !rowsMayBeFilled(painter))
        return false;
    const QTransform world = painter->worldTransform();
    const QTransform &transform = painter->deviceTransform();
    double x = 0, y = 0, w = 0, h = 0;
    // Checked against the pen on eighths of a pixel; between them the rasteriser's rounding is
    // not followed, so the pen draws there.
    if (!onEighths(rect.x() + transform.dx(), x) || !onEighths(rect.y() + transform.dy(), y)
        || !onEighths(rect.width(), w) || !onEighths(rect.height(), h))
        return false;
    // The rows are device pixels, so the painter paints on the device's grid meanwhile.
    painter->setWorldTransform(
        QTransform::fromTranslate(world.dx() - transform.dx(), world.dy() - transform.dy()));
    if (!painter->deviceTransform().isIdentity()) {
        painter->setWorldTransform(world);
        return false;
    }
    // The pen sets the pixels whose centres lie in the stroked outline, a centre on its left or
    // upper edge left out: on each row the columns in (a, b], the rows in (top, bottom].
    const double dHalf = iPenWidth / 2;
    const double dLeft = x - dHalf, dInnerLeft = x + dHalf, dInnerRight = x + w - dHalf;
    const double dRight = x + w + dHalf, dTop = y - dHalf, dInnerTop = y + dHalf;
    const double dInnerBottom = y + h - dHalf, dBottom = y + h + dHalf;
    const auto first = [](double dEdge) { return int(std::floor(dEdge - 0.5)) + 1; };
    const auto last = [](double dEdge) { return int(std::floor(dEdge - 0.5)); };
    const auto span = [&](int iRowFrom, int iRowTo, double dFrom, double dTo) {
        fillDeviceRows(painter, QPoint(), color, rectExposed,
                       { QRect(QPoint(first(dFrom), iRowFrom), QPoint(last(dTo), iRowTo)) });
    };
    // Above and below the rectangle the bevels narrow the rows.
    const int iLast = last(dBottom);
    int iRowTop = first(dTop);
    for (; iRowTop <= iLast && iRowTop + 0.5 < y; ++iRowTop) {
        const double d = iRowTop + 0.5 - dTop;
        span(iRowTop, iRowTop, x - d, x + w + d);
    }
    int iRowBottom = iLast;
    for (; iRowBottom >= iRowTop && iRowBottom + 0.5 > y + h; --iRowBottom) {
        const double d = dBottom - (iRowBottom + 0.5);
        span(iRowBottom, iRowBottom, x - d, x + w + d);
    }
    const int iHoleTop = std::max(iRowTop, first(dInnerTop));
    const int iHoleBottom = std::min(iRowBottom, last(dInnerBottom));
    if (dInnerLeft < dInnerRight && dInnerTop < dInnerBottom && iHoleTop <= iHoleBottom) {
        span(iRowTop, iHoleTop - 1, dLeft, dRight);
        span(iHoleTop, iHoleBottom, dLeft, dInnerLeft);
        span(iHoleTop, iHoleBottom, dInnerRight, dRight);
        span(iHoleBottom + 1, iRowBottom, dLeft, dRight);
    } else {
        span(iRowTop, iRowBottom, dLeft, dRight);
    }
    painter->setWorldTransform(world);
    return true;
}

void TVWallNormalFrameRows::FillExposed(QPainter *painter, const QRect &rect, const QColor &color)
{
    // Short fills cost the engine little more than looking at the exposed area would.
    constexpr int MinRows = 64;
    if (rect.height() < MinRows) {
        painter->fillRect(rect, color);
        return;
    }
    const QPaintEngine *pEngine = painter->paintEngine();
    const QTransform &transform = painter->deviceTransform();
    const QRegion exposed = pEngine ? pEngine->systemClip() : QRegion();
    if (exposed.rectCount() < 2 || painter->hasClipping()
        || transform.type() > QTransform::TxTranslate
        || std::trunc(transform.dx()) != transform.dx()
        || std::trunc(transform.dy()) != transform.dy()) {
        painter->fillRect(rect, color);
        return;
    }
    // Under an exposed area of several rectangles the raster engine intersects every row of a
    // fill with them, about as costly as 150 instructions a row and 10 k a fill. Within one
    // rectangle clipped to it alone it fills directly, for about 6 k a piece.
    const QPoint ptOffset(int(transform.dx()), int(transform.dy()));
    const QRect rectDevice = rect.translated(ptOffset) & exposed.boundingRect();
    if (rectDevice.isEmpty())
        return;
    QVarLengthArray<QRect, 16> lstPieces;
    for (const QRect &rectExposed : exposed) {
        const QRect piece = rectDevice & rectExposed;
        if (!piece.isEmpty())
            lstPieces.append(piece.translated(-ptOffset));
    }
    constexpr int RowsPerFill = 66, RowsPerPiece = 40;
    if (lstPieces.size() * RowsPerPiece >= RowsPerFill + rectDevice.height()) {
        painter->fillRect(rect, color);
        return;
    }
    for (const QRect &piece : lstPieces) {
        painter->setClipRect(piece, Qt::ReplaceClip);
        painter->fillRect(piece, color);
    }
    painter->setClipping(false);
}

bool TVWallNormalFrameRows::ShiftOnEighths(const QPainter *painter, QPointF &ptShift)
{
    if (!rowsMayBeFilled(painter))
        return false;
    // Exactly: antialiased lines truncate their coordinates, so the last bit counts there.
    const QTransform &transform = painter->deviceTransform();
    double x = 0, y = 0;
    if (!onEighths(transform.dx(), x) || !onEighths(transform.dy(), y) || x != transform.dx()
        || y != transform.dy())
        return false;
    ptShift = QPointF(x, y);
    return true;
}

bool TVWallNormalFrameRows::FillHairline(QPainter *painter, const QRectF &rect, const QColor &color,
                                         const QRect &rectExposed)
{
    QRect r;
    QPoint ptOffset;
    if (rect.width() < 1 || rect.height() < 1 || !devicePixels(painter, rect, r, ptOffset))
        return false;
    const QPaintDevice *pDevice = painter->paintEngine()->paintDevice();
    const QRect pixels(r.topLeft(), QSize(r.width() + 1, r.height() + 1));
    // Near the device's bounds the pen is clipped differently, so it draws there.
    if (!QRect(0, 0, pDevice->width(), pDevice->height()).adjusted(2, 2, -2, -2).contains(pixels))
        return false;
    fillDeviceRows(painter, ptOffset, color, rectExposed,
                   { QRect(pixels.left(), pixels.top(), pixels.width(), 1),
                     QRect(pixels.left(), pixels.bottom(), pixels.width(), 1),
                     QRect(pixels.left(), pixels.top() + 1, 1, pixels.height() - 2),
                     QRect(pixels.right(), pixels.top() + 1, 1, pixels.height() - 2) });
    return true;
}

} // namespace UICommonMdl
