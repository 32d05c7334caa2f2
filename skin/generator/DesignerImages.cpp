// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "SkinImages.h"

#include <QPainterPath>

namespace {

// The widget-box icons of the Designer plugin: one line glyph per widget on the dark panel.
const QSize IconSize(24, 24);
// The strokes sit on half-pixel coordinates such as 2.5 and 7.5, so a change of width shifts which
// pixels their edges cover.
constexpr qreal LineWidth = 1.5;
// Centred on (12, 12), the middle of the 24 x 24 icon: x runs from 2.5 to 21.5 and y from 7.5 to
// 16.5. Shapes placed inside a field, such as the row of dots at y = 12, depend on these limits.
const QRectF FieldRect(2.5, 7.5, 19, 9);

// Leaves the glyph pen and the panel brush set on the painter, so a caller that draws on top has
// to choose its own colours afterwards.
void paintField(QPainter &painter)
{
    painter.setPen(SkinGen::GlyphPen(SkinGen::Palette::Glyph, LineWidth));
    painter.setBrush(SkinGen::Palette::Panel);
    painter.drawRoundedRect(FieldRect, 2, 2);
}

// A field whose right end holds a drop-down arrow.
void paintComboField(QPainter &painter)
{
    // The field comes first because its fill would cover the divider and the arrow.
    paintField(painter);
    painter.setPen(SkinGen::GlyphPen(SkinGen::Palette::Glyph, LineWidth));
    // The divider leaves x 2.5 to 15.5 for the caller's own symbol and keeps the arrow, x 17 to
    // 20, to its right.
    painter.drawLine(QPointF(15.5, 8), QPointF(15.5, 16));
    QPainterPath arrow;
    arrow.moveTo(17, 11);
    arrow.lineTo(18.5, 13);
    arrow.lineTo(20, 11);
    // drawPath also fills open paths, so the panel brush left by paintField would otherwise fill
    // the arrow head.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);
}

// Traces the outline from the bottom left upwards. The tab spans the first 40% of the width, then
// slopes to the body's top edge a quarter of the way down. For the rectangle (13.5, 9.5, 6, 5) the
// tab ends at x 15.9 and the body starts at y 10.75.
void paintFolder(QPainter &painter, const QRectF &rect, const QColor &color)
{
    QPainterPath folder;
    folder.moveTo(rect.left(), rect.bottom());
    folder.lineTo(rect.left(), rect.top());
    folder.lineTo(rect.left() + rect.width() * 0.4, rect.top());
    folder.lineTo(rect.left() + rect.width() * 0.5, rect.top() + rect.height() * 0.25);
    folder.lineTo(rect.right(), rect.top() + rect.height() * 0.25);
    folder.lineTo(rect.right(), rect.bottom());
    folder.closeSubpath();
    painter.setPen(SkinGen::GlyphPen(color, LineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(folder);
}

// dLeft is the centre of the first dot and dStep the distance between centres; the height is fixed
// to the field's middle line.
void paintDots(QPainter &painter, int iCount, qreal dLeft, qreal dStep, const QColor &color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    for (int i = 0; i < iCount; ++i)
        painter.drawEllipse(QPointF(dLeft + i * dStep, 12), 1.3, 1.3);
}

} // namespace

// The macro registers this function before main, and RunAll calls it later with the set to fill.
// The paint callbacks ignore the rectangle they receive and use fixed coordinates of a 24 x 24
// box, so a new IconSize would need new coordinates too.
UICOMMON_SKIN_IMAGES(designerImages)
{
    using namespace SkinGen;
    const QString strFolder = QStringLiteral("DustyBlue/UICommonModule/Designer/");
    // Capturing by reference is sound here because Png calls paint and writes the file before it
    // returns. The name becomes the file name, so "IpAddrEdit" gives "IpAddrEdit.png" in
    // strFolder.
    const auto icon = [&](const char *pszName, const PaintFunction &paint) {
        set.Png(strFolder + QLatin1String(pszName) + QStringLiteral(".png"), IconSize, paint);
    };

    // Four 9 x 8 tiles with a step of 10 across and 9 down, which leaves a gap of one unit between
    // them. The accent frame lies inside the top left tile, and the short line below stands for
    // the foot.
    icon("TVWallOperateWnd", [](QPainter &p, const QRectF &) {
        p.setPen(GlyphPen(Palette::Glyph, LineWidth));
        p.setBrush(Palette::Panel);
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 2; ++col)
                p.drawRect(QRectF(2.5 + col * 10, 3.5 + row * 9, 9, 8));
        }
        p.setPen(GlyphPen(Palette::Accent, LineWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(4.5, 5.5, 5, 4));
        p.setPen(GlyphPen(Palette::Glyph, LineWidth));
        p.drawLine(QPointF(9, 22), QPointF(15, 22));
    });
    // The tick spans x 5 to 11 and so stays clear of the divider at 15.5.
    icon("CheckComboBox", [](QPainter &p, const QRectF &) {
        paintComboField(p);
        p.setPen(GlyphPen(Palette::Accent, LineWidth));
        p.drawPolyline(QPolygonF({ QPointF(5, 12), QPointF(7, 14), QPointF(11, 10) }));
    });
    icon("MultipleComboBox", [](QPainter &p, const QRectF &) {
        paintComboField(p);
        p.setPen(GlyphPen(Palette::Accent, LineWidth));
        p.drawLine(QPointF(5, 10.5), QPointF(12, 10.5));
        p.drawLine(QPointF(5, 13.5), QPointF(10, 13.5));
        // Back to the glyph colour for the two lines below the field, whose lower edge is at y
        // 16.5.
        p.setPen(GlyphPen(Palette::Glyph, LineWidth));
        p.drawLine(QPointF(5, 19.5), QPointF(19, 19.5));
        p.drawLine(QPointF(5, 22), QPointF(15, 22));
    });
    icon("SearchComboBox", [](QPainter &p, const QRectF &) {
        paintComboField(p);
        p.setPen(GlyphPen(Palette::Accent, LineWidth));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(7.5, 11.5), 2.5, 2.5);
        // The handle starts on the lens's rim: at 45 degrees a radius of 2.5 reaches about 1.77
        // each way from (7.5, 11.5), close to (9.3, 13.3).
        p.drawLine(QPointF(9.3, 13.3), QPointF(11.5, 15.5));
    });
    icon("ColorComboBox", [](QPainter &p, const QRectF &) {
        paintComboField(p);
        // Without an outline the three swatches meet exactly, covering x 5 to 8, 8 to 11 and 11 to
        // 14.
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::Danger);
        p.drawRect(QRectF(5, 10, 3, 4));
        p.setBrush(Palette::Good);
        p.drawRect(QRectF(8, 10, 3, 4));
        p.setBrush(Palette::Accent);
        p.drawRect(QRectF(11, 10, 3, 4));
    });
    icon("RvComboBox", [](QPainter &p, const QRectF &) {
        paintComboField(p);
        p.setPen(GlyphPen(Palette::Glyph, LineWidth));
        p.drawLine(QPointF(5, 12), QPointF(12, 12));
    });
    icon("NavigationBarCtrl", [](QPainter &p, const QRectF &) {
        p.setPen(GlyphPen(Palette::Glyph, LineWidth));
        p.setBrush(Palette::Panel);
        p.drawRoundedRect(QRectF(3.5, 2.5, 7, 19), 1.5, 1.5);
        p.setBrush(Palette::Accent);
        // The marks are plain fills, so the outline pen of the bar has to go first. They start at
        // y 5, 10 and 15 and are centred across the bar.
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(5.5, 5 + i * 5, 3, 3));
        p.setPen(GlyphPen(Palette::Glyph, LineWidth));
        p.drawLine(QPointF(14, 9), QPointF(17, 12));
        p.drawLine(QPointF(17, 12), QPointF(14, 15));
    });
    icon("IpAddrEdit", [](QPainter &p, const QRectF &) {
        paintField(p);
        // Dot centres fall at x 7.5, 12 and 16.5, symmetrical about the middle of the field.
        paintDots(p, 3, 7.5, 4.5, Palette::Accent);
    });
    icon("PasswordEdit", [](QPainter &p, const QRectF &) {
        paintField(p);
        paintDots(p, 4, 6, 3.5, Palette::Glyph);
    });
    icon("PasswordStrength", [](QPainter &p, const QRectF &) {
        p.setPen(Qt::NoPen);
        const QColor colors[] = { Palette::Danger, Palette::Warning, Palette::Good };
        // Six-unit bars with a step of seven cover x 2 to 8, 9 to 15 and 16 to 22, so the margins
        // on both sides are equal.
        for (int i = 0; i < 3; ++i) {
            p.setBrush(colors[i]);
            p.drawRoundedRect(QRectF(2 + i * 7, 10, 6, 4), 1, 1);
        }
    });
    icon("LineEditEx", [](QPainter &p, const QRectF &) {
        paintField(p);
        p.setPen(GlyphPen(Palette::Accent, LineWidth));
        p.drawLine(QPointF(6, 10), QPointF(6, 14));
    });
    icon("RequiredEdit", [](QPainter &p, const QRectF &) {
        paintField(p);
        p.setPen(GlyphPen(Palette::Danger, LineWidth));
        const QPointF centre(6.5, 12);
        for (int i = 0; i < 3; ++i) {
            QLineF arm(centre, centre + QPointF(0, 2.5));
            // setAngle turns the arm about its first point and keeps its length; the angles are
            // 90, 150 and 210 degrees, counter-clockwise.
            arm.setAngle(90 + i * 60);
            // pointAt(-1) is the arm's end mirrored through the centre, so each pass draws a full
            // stroke 5 units long and three passes make a six-pointed star.
            p.drawLine(QLineF(arm.pointAt(-1), arm.p2()));
        }
    });
    icon("LineEditWithDirButton", [](QPainter &p, const QRectF &) {
        paintField(p);
        paintFolder(p, QRectF(13.5, 9.5, 6, 5), Palette::Warning);
    });
    icon("ImpPushButton", [](QPainter &p, const QRectF &) {
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::Accent);
        // With no pen the fill ends at the rectangle itself, while an outlined field reaches half
        // a line width further on each side.
        p.drawRoundedRect(FieldRect, 2, 2);
        p.setPen(GlyphPen(Palette::GlyphHover, LineWidth));
        p.drawLine(QPointF(8, 12), QPointF(16, 12));
    });
    icon("NoImpPushButton", [](QPainter &p, const QRectF &) {
        paintField(p);
        p.setPen(GlyphPen(Palette::Glyph, LineWidth));
        p.drawLine(QPointF(8, 12), QPointF(16, 12));
    });
    icon("VolumeButton", [](QPainter &p, const QRectF &) {
        QPainterPath speaker;
        speaker.moveTo(3.5, 9.5);
        speaker.lineTo(7.5, 9.5);
        speaker.lineTo(12, 5);
        speaker.lineTo(12, 19);
        speaker.lineTo(7.5, 14.5);
        speaker.lineTo(3.5, 14.5);
        speaker.closeSubpath();
        p.setPen(GlyphPen(Palette::Glyph, LineWidth));
        p.setBrush(Palette::Panel);
        p.drawPath(speaker);
        p.setBrush(Qt::NoBrush);
        p.setPen(GlyphPen(Palette::Accent, LineWidth));
        // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at -60 and spanning 120 gives a wave that opens evenly to the right of the
        // speaker.
        p.drawArc(QRectF(10, 8, 6, 8), -60 * 16, 120 * 16);
        p.drawArc(QRectF(9, 5, 11, 14), -60 * 16, 120 * 16);
    });
    icon("DateCalendar", [](QPainter &p, const QRectF &) {
        p.setPen(GlyphPen(Palette::Glyph, LineWidth));
        p.setBrush(Palette::Panel);
        p.drawRoundedRect(QRectF(3.5, 5.5, 17, 15), 2, 2);
        p.drawLine(QPointF(3.5, 9.5), QPointF(20.5, 9.5));
        p.drawLine(QPointF(8, 3.5), QPointF(8, 7));
        p.drawLine(QPointF(16, 3.5), QPointF(16, 7));
        // The day cells are filled without outlines, which would make these small rectangles run
        // larger than their stated size.
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::Accent);
        p.drawRect(QRectF(6, 12, 7, 3));
        p.setBrush(Palette::Glyph);
        p.drawRect(QRectF(15, 12, 3, 3));
        p.drawRect(QRectF(6, 16, 3, 2.5));
    });
    icon("PersonImage", [](QPainter &p, const QRectF &) {
        p.setPen(GlyphPen(Palette::Glyph, LineWidth));
        p.setBrush(Palette::Panel);
        p.drawRoundedRect(QRectF(3.5, 2.5, 17, 19), 2, 2);
        p.setPen(GlyphPen(Palette::Accent, LineWidth));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(12, 9.5), 3, 3);
        // The upper half of an ellipse whose box reaches y 24. The visible arc ends at half
        // height, y 19, so the shoulders stay inside the frame.
        p.drawArc(QRectF(6.5, 14, 11, 10), 0, 180 * 16);
    });
}
