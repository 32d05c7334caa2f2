// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "SkinImages.h"

#include <QPainterPath>

// Title-bar buttons of the TV-wall windows (both views) and the fixed screen title icon:
// 16 x 16 line icons in the glyph colour, drawn inside the same 2-pixel margin.
namespace {

// Registers PNG icons: each set.Png call pairs a relative path and a size with a function that
// paints into the rect it is given. The button glyphs take their drawing area from glyphBox, and
// the two volume icons share drawSpeaker and differ in the mark to its right. Pen and brush carry
// over from one step to the next within a drawing function, so the order of its calls matters.
const QSize ButtonSize(16, 16);
constexpr qreal GlyphWidth = 1.5;

// For a 16 x 16 rect at the origin this is the 9 x 9 square from 3.5 to 12.5; a 1.5 wide line
// along its edge reaches 0.75 further out.
QRectF glyphBox(const QRectF &rect)
{
    return rect.adjusted(3.5, 3.5, -3.5, -3.5);
}

// Uses the painter's current pen and brush, so the caller sets both first. The back plate spans
// 35% to 65% of the height, and the cone widens from 25% to 55% of the width; the rest is left for
// the caller's mark.
void drawSpeaker(QPainter &painter, const QRectF &box)
{
    QPainterPath speaker;
    speaker.moveTo(box.left(), box.top() + box.height() * 0.35);
    speaker.lineTo(box.left() + box.width() * 0.25, box.top() + box.height() * 0.35);
    speaker.lineTo(box.left() + box.width() * 0.55, box.top());
    speaker.lineTo(box.left() + box.width() * 0.55, box.bottom());
    speaker.lineTo(box.left() + box.width() * 0.25, box.top() + box.height() * 0.65);
    speaker.lineTo(box.left(), box.top() + box.height() * 0.65);
    speaker.closeSubpath();
    painter.drawPath(speaker);
}

} // namespace

UICOMMON_SKIN_IMAGES(tvWallNormalImages)
{
    const QString strFolder = QStringLiteral("DustyBlue/UICommonModule/TVWallOperateWnd/");

    set.Png(strFolder + QStringLiteral("Close.png"), ButtonSize,
            [](QPainter &painter, const QRectF &rect) {
                painter.setPen(SkinGen::GlyphPen(SkinGen::Palette::Glyph, GlyphWidth));
                const QRectF box = glyphBox(rect);
                painter.drawLine(box.topLeft(), box.bottomRight());
                painter.drawLine(box.topRight(), box.bottomLeft());
            });

    set.Png(strFolder + QStringLiteral("Max.png"), ButtonSize,
            [](QPainter &painter, const QRectF &rect) {
                painter.setPen(SkinGen::GlyphPen(SkinGen::Palette::Glyph, GlyphWidth));
                const QRectF box = glyphBox(rect);
                painter.drawRect(box);
                // Lies one pen width below the top edge, so the two strokes touch and read as one
                // thick title bar.
                painter.drawLine(box.topLeft() + QPointF(0, 1.5), box.topRight() + QPointF(0, 1.5));
            });

    // Four corners pulled out to the monitor grid.
    set.Png(strFolder + QStringLiteral("SelfAdaption.png"), ButtonSize,
            [](QPainter &painter, const QRectF &rect) {
                painter.setPen(SkinGen::GlyphPen(SkinGen::Palette::Glyph, GlyphWidth));
                const QRectF box = glyphBox(rect);
                const qreal l = 3.0;
                // Corners and directions are paired by index, and each direction points into the
                // box. For i = 2 the corner (12.5, 12.5) with (-1, -1) gets arms to (9.5, 12.5)
                // and (12.5, 9.5).
                const QPointF corners[]
                    = { box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft() };
                const QPointF directions[] = { { 1, 1 }, { -1, 1 }, { -1, -1 }, { 1, -1 } };
                for (int i = 0; i < 4; ++i) {
                    const QPointF &c = corners[i];
                    const QPointF &dir = directions[i];
                    painter.drawLine(c, c + QPointF(dir.x() * l, 0));
                    painter.drawLine(c, c + QPointF(0, dir.y() * l));
                }
                // Without a pen the accent square keeps its exact 4 x 4 size, from 6 to 10.
                painter.setPen(Qt::NoPen);
                painter.setBrush(SkinGen::Palette::Accent);
                painter.drawRect(box.adjusted(2.5, 2.5, -2.5, -2.5));
            });

    set.Png(strFolder + QStringLiteral("VolumeOn.png"), ButtonSize,
            [](QPainter &painter, const QRectF &rect) {
                // One pixel wider on both sides, 11 x 9, to make room for the sound waves beside
                // the speaker.
                const QRectF box = glyphBox(rect).adjusted(-1, 0, 1, 0);
                painter.setPen(SkinGen::GlyphPen(SkinGen::Palette::Glyph, GlyphWidth));
                painter.setBrush(SkinGen::Palette::Glyph);
                drawSpeaker(painter, box);
                painter.setBrush(Qt::NoBrush);
                painter.setPen(SkinGen::GlyphPen(SkinGen::Palette::Accent, GlyphWidth));
                const QPointF centre(box.left() + box.width() * 0.55, box.center().y());
                // Arc angles are in sixteenths of a degree, counted counter-clockwise from three
                // o'clock: -50 * 16 with a span of 100 * 16 runs from 50 degrees below to 50
                // above, so the waves open to the right of the cone's edge.
                for (qreal r : { 2.5, 5.0 })
                    painter.drawArc(QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r)), -50 * 16,
                                    100 * 16);
            });

    set.Png(strFolder + QStringLiteral("VolumeOff.png"), ButtonSize,
            [](QPainter &painter, const QRectF &rect) {
                const QRectF box = glyphBox(rect).adjusted(-1, 0, 1, 0);
                painter.setPen(SkinGen::GlyphPen(SkinGen::Palette::Glyph, GlyphWidth));
                painter.setBrush(SkinGen::Palette::Glyph);
                drawSpeaker(painter, box);
                painter.setPen(SkinGen::GlyphPen(SkinGen::Palette::Danger, GlyphWidth));
                // The cross starts at 72% of the width and is 28% wide, so it ends on the box's
                // right edge: from 10.42 to 13.5. Using s for the height too keeps it square,
                // centred on the speaker's axis.
                const qreal x = box.left() + box.width() * 0.72;
                const qreal s = box.width() * 0.28;
                const qreal y = box.center().y() - s / 2;
                painter.drawLine(QPointF(x, y), QPointF(x + s, y + s));
                painter.drawLine(QPointF(x + s, y), QPointF(x, y + s));
            });

    // A small monitor: the mark of a screen in window title bars.
    set.Png(QStringLiteral("FyGui/DustyBlue/TVWallOperateWnd/ScreenTitleIcon.png"), ButtonSize,
            [](QPainter &painter, const QRectF &rect) {
                painter.setPen(SkinGen::GlyphPen(SkinGen::Palette::Glyph, 1.2));
                painter.setBrush(SkinGen::Palette::Panel);
                // Measured from the full rect, not from glyphBox: 13 x 9 from (1.5, 2.5), which
                // leaves the rows below 11.5 for the stand and its foot.
                const QRectF screen(rect.left() + 1.5, rect.top() + 2.5, rect.width() - 3,
                                    rect.height() - 7);
                painter.drawRoundedRect(screen, 1.5, 1.5);
                painter.drawLine(QPointF(rect.center().x(), screen.bottom()),
                                 QPointF(rect.center().x(), rect.bottom() - 2));
                painter.drawLine(QPointF(rect.center().x() - 3, rect.bottom() - 1.5),
                                 QPointF(rect.center().x() + 3, rect.bottom() - 1.5));
                painter.setPen(Qt::NoPen);
                painter.setBrush(SkinGen::Palette::Accent);
                painter.drawRect(screen.adjusted(2, 2, -2, -2));
            });
}
