// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "SkinImages.h"

#include <QPainterPath>

#include <cmath>

namespace {

// Relative to the root that ImageSet puts in front; the trailing slash is needed because file
// names are appended directly.
const QString EditFolder = QStringLiteral("DustyBlue/UICommonModule/EditCombox/");
const QSize ButtonSize(16, 16);
const QSize SwitchSize(26, 14);
const qreal LineWidth = 1.5;

// The on and off images share this geometry, so swapping them moves the knob and changes the
// colours while the track stays put.
void DrawSwitch(QPainter &painter, const QRectF &rect, bool bOn)
{
    // For the 26 x 14 switch the track is 24 x 12 at (1, 1), which makes the end radius 6 and the
    // ends full half circles.
    const QRectF track = rect.adjusted(1, 1, -1, -1);
    const qreal dRadius = track.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(bOn ? SkinGen::Palette::Good : SkinGen::Palette::Border);
    painter.drawRoundedRect(track, dRadius, dRadius);
    const qreal dKnob = track.height() - 4;
    // The knob keeps 2 pixels from the track on three sides. With an 8 pixel knob, on gives 25 - 2
    // - 8 = 15 and off gives 1 + 2 = 3.
    const qreal dX = bOn ? track.right() - 2 - dKnob : track.left() + 2;
    painter.setBrush(bOn ? SkinGen::Palette::GlyphHover : SkinGen::Palette::Disabled);
    painter.drawEllipse(QRectF(dX, track.top() + 2, dKnob, dKnob));
}

} // namespace

UICOMMON_SKIN_IMAGES(comboBoxImages)
{
    using namespace SkinGen;

    set.Png(EditFolder + QStringLiteral("add.png"), ButtonSize, [](QPainter &p, const QRectF &r) {
        p.setPen(GlyphPen(Palette::AccentHover, LineWidth));
        p.drawEllipse(r.adjusted(1.5, 1.5, -1.5, -1.5));
        const QPointF c = r.center();
        // The arms of the plus run from 4.5 to 11.5, which leaves 3 pixels to the ring at 1.5 and
        // 14.5.
        p.drawLine(QPointF(c.x(), r.top() + 4.5), QPointF(c.x(), r.bottom() - 4.5));
        p.drawLine(QPointF(r.left() + 4.5, c.y()), QPointF(r.right() - 4.5, c.y()));
    });

    set.Png(EditFolder + QStringLiteral("edit.png"), ButtonSize, [](QPainter &p, const QRectF &r) {
        p.setPen(GlyphPen(Palette::Glyph, LineWidth));
        // A pencil lying from the bottom left to the top right.
        QPainterPath pencil;
        // The first point is the tip; the next two follow the upper edge of the shaft, then the
        // blunt end and the lower edge lead back.
        pencil.moveTo(r.left() + 3, r.bottom() - 3);
        pencil.lineTo(r.left() + 3.5, r.bottom() - 6);
        pencil.lineTo(r.right() - 5.5, r.top() + 2);
        pencil.lineTo(r.right() - 2, r.top() + 5.5);
        pencil.lineTo(r.left() + 6, r.bottom() - 3.5);
        pencil.closeSubpath();
        p.drawPath(pencil);
        // A band across the shaft, parallel to the blunt end: both run 3.5 right and 3.5 down.
        p.drawLine(QPointF(r.right() - 7.5, r.top() + 4), QPointF(r.right() - 4, r.top() + 7.5));
    });

    set.Png(
        EditFolder + QStringLiteral("delete.png"), ButtonSize, [](QPainter &p, const QRectF &r) {
            p.setPen(GlyphPen(Palette::Danger, LineWidth));
            // The lid line at y = 4 also closes the top of the bin, whose path is left open there.
            p.drawLine(QPointF(r.left() + 2.5, r.top() + 4), QPointF(r.right() - 2.5, r.top() + 4));
            p.drawLine(QPointF(r.left() + 6, r.top() + 2), QPointF(r.right() - 6, r.top() + 2));
            QPainterPath bin;
            // The sides lean inwards, from 8 pixels wide at the lid to 6 at the bottom.
            bin.moveTo(r.left() + 4, r.top() + 4);
            bin.lineTo(r.left() + 5, r.bottom() - 2);
            bin.lineTo(r.right() - 5, r.bottom() - 2);
            bin.lineTo(r.right() - 4, r.top() + 4);
            p.drawPath(bin);
            p.drawLine(QPointF(r.center().x() - 1.5, r.top() + 7),
                       QPointF(r.center().x() - 1.5, r.bottom() - 4.5));
            p.drawLine(QPointF(r.center().x() + 1.5, r.top() + 7),
                       QPointF(r.center().x() + 1.5, r.bottom() - 4.5));
        });

    set.Png(EditFolder + QStringLiteral("switchon.png"), SwitchSize,
            [](QPainter &p, const QRectF &r) { DrawSwitch(p, r, true); });
    set.Png(EditFolder + QStringLiteral("switchoff.png"), SwitchSize,
            [](QPainter &p, const QRectF &r) { DrawSwitch(p, r, false); });

    set.Png(
        EditFolder + QStringLiteral("config.png"), ButtonSize, [](QPainter &p, const QRectF &r) {
            p.setPen(GlyphPen(Palette::AccentHover, LineWidth));
            const QPointF c = r.center();
            // A gear: eight teeth around a ring.
            for (int i = 0; i < 8; ++i) {
                // Teeth sit 45 degrees apart and reach from radius 4.5 to 6.5. For i = 1 that is
                // about (11.2, 11.2) to (12.6, 12.6) around the centre (8, 8).
                const qreal dAngle = i * M_PI / 4;
                p.drawLine(QPointF(c.x() + 4.5 * std::cos(dAngle), c.y() + 4.5 * std::sin(dAngle)),
                           QPointF(c.x() + 6.5 * std::cos(dAngle), c.y() + 6.5 * std::sin(dAngle)));
            }
            p.drawEllipse(c, 4.5, 4.5);
            p.drawEllipse(c, 1.8, 1.8);
        });

    // The user-defined buttons of the gallery's edit list: live view and copy.
    set.Png(EditFolder + QStringLiteral("play.png"), ButtonSize, [](QPainter &p, const QRectF &r) {
        p.setPen(GlyphPen(Palette::Good, LineWidth));
        QPainterPath triangle;
        // The tip lies at half height on the right, (12.5, 8), and the upright edge at x = 4.5.
        triangle.moveTo(r.left() + 4.5, r.top() + 3);
        triangle.lineTo(r.right() - 3.5, r.center().y());
        triangle.lineTo(r.left() + 4.5, r.bottom() - 3);
        triangle.closeSubpath();
        p.drawPath(triangle);
    });
    set.Png(EditFolder + QStringLiteral("copy.png"), ButtonSize, [](QPainter &p, const QRectF &r) {
        p.setPen(GlyphPen(Palette::Glyph, LineWidth));
        p.drawRoundedRect(QRectF(r.left() + 2.5, r.top() + 2.5, 8, 8), 1.5, 1.5);
        // The front sheet is filled so that it hides the corner of the back sheet beneath it; the
        // back one must therefore be drawn first.
        p.setBrush(Palette::Panel);
        p.drawRoundedRect(QRectF(r.left() + 5.5, r.top() + 5.5, 8, 8), 1.5, 1.5);
    });

    // The swatch shape the colour combo boxes recolour: a light face inside a dark ring.
    set.Png(QStringLiteral("DustyBlue/UICommonModule/MultipleComboBox/ColorSwatch.png"),
            QSize(16, 16), [](QPainter &p, const QRectF &r) {
                // Png turned antialiasing on. Without it the whole-pixel rectangles give two flat
                // colours and no blended edge pixels.
                p.setRenderHint(QPainter::Antialiasing, false);
                p.setPen(Qt::NoPen);
                p.setBrush(Palette::Border);
                p.drawRect(r);
                p.setBrush(Palette::GlyphHover);
                // Painted over the full dark square, which leaves a ring one pixel wide around a
                // 14 x 14 face.
                p.drawRect(r.adjusted(1, 1, -1, -1));
            });
}
