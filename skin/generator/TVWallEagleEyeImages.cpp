// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "SkinImages.h"

#include <QPainterPath>

namespace {

// The overview shows a 16:9 wall; the corner buttons share one size so that a collapsed
// overview is exactly its expand button and the hot triangles match what is drawn.
const QSize AreaSize(192, 108);
const QSize ButtonSize(20, 20);

// The lower-right half of the button box: the corner triangle both buttons occupy.
QPainterPath cornerTriangle(const QRectF &rect)
{
    QPainterPath path;
    path.moveTo(rect.right(), rect.top());
    path.lineTo(rect.right(), rect.bottom());
    path.lineTo(rect.left(), rect.bottom());
    path.closeSubpath();
    return path;
}

// A small diagonal arrow inside the corner triangle, pointing up-left or down-right.
void paintCornerButton(QPainter &painter, const QRectF &rect, bool bPointsOut)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(SkinGen::Palette::Border);
    painter.drawPath(cornerTriangle(rect));

    painter.setPen(SkinGen::GlyphPen(SkinGen::Palette::Glyph, 1.5));
    const QPointF inner(rect.right() - 4.5, rect.bottom() - 4.5);
    const QPointF outer(rect.right() - 10.5, rect.bottom() - 10.5);
    const QPointF tip = bPointsOut ? outer : inner;
    const QPointF tail = bPointsOut ? inner : outer;
    const qreal dDir = bPointsOut ? 1.0 : -1.0;
    painter.drawLine(tail, tip);
    painter.drawLine(tip, tip + QPointF(dDir * 4.0, 0));
    painter.drawLine(tip, tip + QPointF(0, dDir * 4.0));
}

} // namespace

UICOMMON_SKIN_IMAGES(tvWallEagleEyeImages)
{
    set.Png(QStringLiteral("DustyBlue/UICommonModule/TVWallOperateWnd/EagleEyeArea.png"), AreaSize,
            [](QPainter &painter, const QRectF &rect) {
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setPen(SkinGen::Palette::Border);
                painter.setBrush(SkinGen::Palette::Background);
                painter.drawRect(rect.adjusted(0, 0, -1, -1));
                // The miniature wall fills the area inside a 4-pixel margin.
                painter.setPen(Qt::NoPen);
                painter.setBrush(SkinGen::Palette::Panel);
                painter.drawRect(rect.adjusted(4, 4, -4, -4));
            });
    set.Png(QStringLiteral("DustyBlue/UICommonModule/TVWallOperateWnd/ShrinkEagleEye.png"),
            ButtonSize,
            [](QPainter &painter, const QRectF &rect) { paintCornerButton(painter, rect, false); });
    set.Png(QStringLiteral("DustyBlue/UICommonModule/TVWallOperateWnd/ExpandEagleEye.png"),
            ButtonSize,
            [](QPainter &painter, const QRectF &rect) { paintCornerButton(painter, rect, true); });
}
