// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QGraphicsItem>
#include <QRect>
#include <QRectF>

#include <memory>

namespace UICommonMdl {

class FyTVWallNormalScreen;
class FyTVWallNormalScreenFramePrivate;

// Paints a screen's frame beneath its windows. The screen itself has no contents, so a change
// of its selection repaints the frame's selection line instead of every window on the screen.
class FyTVWallNormalScreenFrame : public QGraphicsItem
{
public:
    explicit FyTVWallNormalScreenFrame(FyTVWallNormalScreen *pScreen);
    ~FyTVWallNormalScreenFrame() override;

    void SetRect(const QRectF &rect);
    // Repaints the four strips a pen of that width covers along the rectangle's outline.
    void UpdateOutline(const QRectF &rect, double dPenWidth);

    QRectF boundingRect() const override;
    // Never hit: presses, hovers and item look-ups reach the screen and its windows as before.
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

private:
    Q_DISABLE_COPY(FyTVWallNormalScreenFrame)

    const std::unique_ptr<FyTVWallNormalScreenFramePrivate> d;
};

// Stroking a rectangle rasterises all of it however little of it is exposed, while filling rows
// costs only the pixels the repaint keeps. Both fill exactly the pixels the pen (solid, square
// caps, bevelled joins) would set for drawRect(rect), and only the rows that reach rectExposed
// (device pixels). Where the raster engine paints aliased, opaque, unclipped and only shifted,
// they fill and return true; otherwise they draw nothing and return false, and the caller
// strokes with the pen.
namespace TVWallNormalFrameRows {

// A pen iPenWidth pixels wide, an even number from 2, around a rectangle whose edges lie on
// eighths of a device pixel.
bool FillPenFrame(QPainter *painter, const QRectF &rect, int iPenWidth, const QColor &color,
                  const QRect &rectExposed);
// A one-pixel pen around a rectangle at whole device pixels, away from the device's bounds.
bool FillHairline(QPainter *painter, const QRectF &rect, const QColor &color,
                  const QRect &rectExposed);

// Fills rect (the painter's coordinates) with color, setting the pixels one fill sets. Where the
// painter has no clip of its own, only shifts by whole device pixels and paints a tall rect into
// an exposed area of several rectangles, it fills the rect's piece in each of them, each clipped
// to its own rectangle, which the raster engine fills without intersecting every row.
void FillExposed(QPainter *painter, const QRect &rect, const QColor &color);

// Whether the raster engine paints aliased, opaque, unclipped and only shifted, by a shift
// exactly on eighths of a device pixel (returned in ptShift): what drawing that was checked against
// the pen's pixels needs.
bool ShiftOnEighths(const QPainter *painter, QPointF &ptShift);

} // namespace TVWallNormalFrameRows

} // namespace UICommonMdl
