// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "SkinImages.h"

#include <QPainterPath>
#include <QtMath>

#include <functional>

// Images of the navigation bar, its panel, the float dialog and the volume button.
namespace {

using SkinGen::GlyphPen;
namespace Palette = SkinGen::Palette;

const QString NavFolder = QStringLiteral("DustyBlue/UICommonModule/NavigationBar/");
const QString FloatFolder = QStringLiteral("DustyBlue/UICommonModule/FloatDialog/");
const QString VolumeFolder = QStringLiteral("DustyBlue/UICommonModule/VolumeWnd/");

constexpr int NavIconExtent = 60;
// Twelve frames of 90 ms make a loop of 1.08 seconds.
constexpr int NavFrames = 12;
constexpr int NavFrameDelayMs = 90;
constexpr qreal NavStroke = 3.0;

// A navigation glyph drawn in a 60 x 60 box; dPhase runs from 0 to 1 over one animation loop
// and is 0 for the still images.
using NavGlyph = std::function<void(QPainter &, const QColor &, qreal dPhase)>;

// The lens path is left open on the side that touches the camera body, so the body's own edge
// closes it.
void DrawLive(QPainter &p, const QColor &color, qreal dPhase)
{
    p.setPen(GlyphPen(color, NavStroke));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(10, 20, 30, 22), 4, 4);
    QPainterPath lens;
    lens.moveTo(40, 27);
    lens.lineTo(51, 21);
    lens.lineTo(51, 41);
    lens.lineTo(40, 35);
    p.drawPath(lens);
    // The recording lamp breathes.
    QColor lamp = Palette::Danger;
    // The cosine term moves between 0 and 1, so the alpha runs from 1 at phase 0 down to 0.35 at
    // phase 0.5 and back. The still images use phase 0 and show the lamp at full strength.
    lamp.setAlphaF(0.35 + 0.65 * (0.5 + 0.5 * qCos(dPhase * 2 * M_PI)));
    p.setPen(Qt::NoPen);
    p.setBrush(lamp);
    p.drawEllipse(QPointF(17, 27), 3.2, 3.2);
}

void DrawPlayback(QPainter &p, const QColor &color, qreal dPhase)
{
    p.setPen(GlyphPen(color, NavStroke));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(10, 10, 40, 40);
    p.drawEllipse(ring);
    QPainterPath play;
    play.moveTo(26, 21);
    play.lineTo(39, 30);
    play.lineTo(26, 39);
    play.closeSubpath();
    p.setBrush(color);
    p.drawPath(play);
    // A sweep runs round the ring like a rewinding clock.
    p.setBrush(Qt::NoBrush);
    p.setPen(GlyphPen(Palette::Accent, NavStroke + 1));
    // The 70-degree arc starts at twelve o'clock for phase 0 and at three o'clock for phase 0.25.
    // It is drawn at phase 0 too, so the still images carry it as well.
    p.drawArc(ring, int((90 - dPhase * 360) * 16), 70 * 16);
}

void DrawTVWall(QPainter &p, const QColor &color, qreal dPhase)
{
    // With twelve frames each cell gets three: frames 0 to 2 give cell 0 and frames 9 to 11 give
    // cell 3. The remainder keeps a phase of 1 within the four cells.
    const int iLit = int(dPhase * 4) % 4;
    for (int i = 0; i < 4; ++i) {
        const QRectF cell(10 + (i % 2) * 21, 12 + (i / 2) * 17, 18, 14);
        p.setPen(GlyphPen(color, NavStroke - 0.5));
        // The phase test leaves all cells unlit in the still images, and in the animation's first
        // frame as well.
        p.setBrush(i == iLit && dPhase > 0 ? QBrush(Palette::Accent) : Qt::NoBrush);
        p.drawRoundedRect(cell, 2, 2);
    }
    p.setPen(GlyphPen(color, NavStroke));
    p.drawLine(QPointF(22, 50), QPointF(38, 50));
}

void DrawAlarm(QPainter &p, const QColor &color, qreal dPhase)
{
    // The rotation changes the painter's coordinates, so they are saved here and restored at the
    // end.
    p.save();
    // The bell swings about its hook.
    p.translate(30, 10);
    // Moving the hook at (30, 10) to the origin, turning and moving back makes it the fixed point.
    // The sine is 0 at both ends of the loop, so the swing of 14 degrees either way repeats
    // without a jump.
    p.rotate(14 * qSin(dPhase * 2 * M_PI));
    p.translate(-30, -10);
    p.setPen(GlyphPen(color, NavStroke));
    p.setBrush(Qt::NoBrush);
    QPainterPath bell;
    bell.moveTo(16, 42);
    bell.cubicTo(19, 36, 17, 16, 30, 15);
    bell.cubicTo(43, 16, 41, 36, 44, 42);
    bell.closeSubpath();
    p.drawPath(bell);
    p.drawLine(QPointF(30, 10), QPointF(30, 15));
    // The lower half of a circle, from 180 to 360 degrees, hangs below the bell's rim as the
    // clapper.
    p.drawArc(QRectF(26, 42, 8, 8), 180 * 16, 180 * 16);
    p.restore();
}

void DrawMap(QPainter &p, const QColor &color, qreal dPhase)
{
    // The pin rises by up to 5 units at phase 0.5 and is back at 0 when the loop ends.
    const qreal dLift = 5 * qAbs(qSin(dPhase * M_PI));
    p.setPen(GlyphPen(color, NavStroke - 0.5));
    p.setBrush(Qt::NoBrush);
    // The shadow stays at the same height and narrows as the pin rises, its half-width going from
    // 12 to 7.
    p.drawEllipse(QPointF(30, 49), 12 - dLift, 3);
    QPainterPath pin;
    pin.moveTo(30, 46 - dLift);
    pin.cubicTo(22, 36 - dLift, 18, 30 - dLift, 18, 24 - dLift);
    // The arc starts exactly where the curve ended, at the left of the circle, so no joining line
    // appears. The negative span takes it over the top to the right side.
    pin.arcTo(QRectF(18, 12 - dLift, 24, 24), 180, -180);
    pin.cubicTo(42, 30 - dLift, 38, 36 - dLift, 30, 46 - dLift);
    p.setPen(GlyphPen(color, NavStroke));
    p.drawPath(pin);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Accent);
    p.drawEllipse(QPointF(30, 24 - dLift), 4, 4);
}

void DrawSettings(QPainter &p, const QColor &color, qreal dPhase)
{
    p.save();
    // With the origin at the centre the gear can be built from angles alone, and the rotation
    // turns it in place.
    p.translate(30, 30);
    // One turn of the gear is a tooth pitch, so the loop is seamless.
    p.rotate(dPhase * 45);
    p.setPen(GlyphPen(color, NavStroke));
    p.setBrush(Qt::NoBrush);
    QPainterPath gear;
    const int iTeeth = 8;
    for (int i = 0; i < iTeeth * 2; ++i) {
        const qreal dAngle = i * M_PI / iTeeth;
        // Even steps are tooth tips at radius 19 and odd steps are gaps at radius 14. Each step
        // adds a flat of 0.34 radians; steps lie about 0.39 apart, so the short rest forms the
        // sloping flank.
        const qreal dRadius = i % 2 ? 14.0 : 19.0;
        const QPointF a(dRadius * qCos(dAngle - 0.17), dRadius * qSin(dAngle - 0.17));
        const QPointF b(dRadius * qCos(dAngle + 0.17), dRadius * qSin(dAngle + 0.17));
        if (i == 0)
            gear.moveTo(a);
        else
            gear.lineTo(a);
        gear.lineTo(b);
    }
    gear.closeSubpath();
    p.drawPath(gear);
    p.drawEllipse(QPointF(0, 0), 6, 6);
    p.restore();
}

// The name goes into the file names: "Live" gives NavLive.png, NavLiveHover.png,
// NavLiveSelected.png and NavLive.gif.
struct NavIcon
{
    const char *pszName;
    NavGlyph glyph;
};

// Hover lays a soft disc under the glyph; selected draws the glyph in the accent colour.
void PaintNav(QPainter &p, const NavGlyph &glyph, const QColor &color, bool bDisc, qreal dPhase)
{
    // The disc has to be drawn before the glyph to lie under it. Each glyph sets its own pen and
    // brush, so the ones left here don't matter.
    if (bDisc) {
        QColor disc = Palette::Accent;
        disc.setAlpha(60);
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        p.drawEllipse(QRectF(3, 3, 54, 54));
    }
    glyph(p, color, dPhase);
}

// Expects a box 16 units high, as the y values are fixed around 8. The brush is not set, so the
// painter must come with none, or the open paths would be filled. In a 16-wide box the
// right-pointing tips fall at x 8 and 12.5; bRight false swaps tips and ends.
void Chevrons(QPainter &p, const QRectF &r, const QColor &color, bool bRight)
{
    p.setPen(GlyphPen(color, 1.6));
    for (int i = 0; i < 2; ++i) {
        const qreal dX = r.left() + 4.5 + i * 4.5;
        QPainterPath path;
        path.moveTo(bRight ? dX : dX + 3.5, 4.5);
        path.lineTo(bRight ? dX + 3.5 : dX, 8);
        path.lineTo(bRight ? dX : dX + 3.5, 11.5);
        p.drawPath(path);
    }
}

void Cross(QPainter &p, const QRectF &r, const QColor &color)
{
    p.setPen(GlyphPen(color, 1.8));
    const QRectF box = r.adjusted(5.5, 5.5, -5.5, -5.5);
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
}

// A speaker, with sound waves when on and a cross when muted.
void Speaker(QPainter &p, const QRectF &r, const QColor &color, bool bOn)
{
    // The shape is designed in a 20 x 20 box at the origin and scaled to the width. At 16 pixels
    // the factor is 0.8, which also thins the 1.5 pen to 1.2.
    const qreal s = r.width() / 20.0;
    p.save();
    p.scale(s, s);
    p.setPen(GlyphPen(color, 1.5));
    p.setBrush(color);
    QPainterPath body;
    body.moveTo(3, 8);
    body.lineTo(6, 8);
    body.lineTo(10, 4.5);
    body.lineTo(10, 15.5);
    body.lineTo(6, 12);
    body.lineTo(3, 12);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    if (bOn) {
        p.drawArc(QRectF(8, 6.5, 5, 7), -60 * 16, 120 * 16);
        p.drawArc(QRectF(8, 3.5, 9, 13), -60 * 16, 120 * 16);
    } else {
        // The cross is red whatever colour the caller passes for the speaker body.
        p.setPen(GlyphPen(Palette::Danger, 1.5));
        p.drawLine(QPointF(12.5, 7.5), QPointF(17.5, 12.5));
        p.drawLine(QPointF(17.5, 7.5), QPointF(12.5, 12.5));
    }
    p.restore();
}

} // namespace

UICOMMON_SKIN_IMAGES(navigationImages)
{
    // A new entry here yields three still images and one animation, all drawn by the same glyph
    // function.
    const NavIcon icons[] = {
        { "Live", DrawLive },   { "Playback", DrawPlayback }, { "TVWall", DrawTVWall },
        { "Alarm", DrawAlarm }, { "Map", DrawMap },           { "Settings", DrawSettings },
    };
    const QSize navSize(NavIconExtent, NavIconExtent);
    for (const NavIcon &icon : icons) {
        const QString strBase = NavFolder + QStringLiteral("Nav") + QLatin1String(icon.pszName);
        const NavGlyph glyph = icon.glyph;
        set.Png(strBase + QStringLiteral(".png"), navSize, [glyph](QPainter &p, const QRectF &) {
            PaintNav(p, glyph, Palette::Glyph, false, 0);
        });
        set.Png(strBase + QStringLiteral("Hover.png"), navSize,
                [glyph](QPainter &p, const QRectF &) {
                    PaintNav(p, glyph, Palette::GlyphHover, true, 0);
                });
        set.Png(strBase + QStringLiteral("Selected.png"), navSize,
                [glyph](QPainter &p, const QRectF &) {
                    PaintNav(p, glyph, Palette::AccentHover, false, 0);
                });
        set.Gif(strBase + QStringLiteral(".gif"), navSize, NavFrames, NavFrameDelayMs,
                [glyph](QPainter &p, const QRectF &, int iFrame) {
                    // The cast avoids an integer division that would give 0 for every frame. The
                    // last phase is 11/12, since phase 1 would repeat the first frame.
                    PaintNav(p, glyph, Palette::GlyphHover, false, qreal(iFrame) / NavFrames);
                });
    }

    const QSize stripSize(16, 16);
    set.Png(NavFolder + QStringLiteral("BarShow.png"), stripSize,
            [](QPainter &p, const QRectF &r) { Chevrons(p, r, Palette::Glyph, true); });
    set.Png(NavFolder + QStringLiteral("BarShowHover.png"), stripSize,
            [](QPainter &p, const QRectF &r) { Chevrons(p, r, Palette::AccentHover, true); });
    set.Png(NavFolder + QStringLiteral("BarHide.png"), stripSize,
            [](QPainter &p, const QRectF &r) { Chevrons(p, r, Palette::Glyph, false); });
    set.Png(NavFolder + QStringLiteral("BarHideHover.png"), stripSize,
            [](QPainter &p, const QRectF &r) { Chevrons(p, r, Palette::AccentHover, false); });

    const QSize closeSize(20, 20);
    set.Png(FloatFolder + QStringLiteral("Close.png"), closeSize,
            [](QPainter &p, const QRectF &r) { Cross(p, r, Palette::Glyph); });
    set.Png(FloatFolder + QStringLiteral("CloseHover.png"), closeSize,
            [](QPainter &p, const QRectF &r) {
                // The red plate is painted before the cross, which it would otherwise hide.
                p.setPen(Qt::NoPen);
                p.setBrush(Palette::Danger);
                p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 3, 3);
                Cross(p, r, Palette::GlyphHover);
            });

    // Each pass writes four files, for instance VolumeOn.png, VolumeOnHover.png, VolumeOff.png and
    // VolumeOffHover.png at 20 x 20.
    for (const auto &size : { std::make_pair(QStringLiteral("Volume"), QSize(20, 20)),
                              std::make_pair(QStringLiteral("Toggle"), QSize(16, 16)) }) {
        const QString strBase = VolumeFolder + size.first;
        set.Png(strBase + QStringLiteral("On.png"), size.second,
                [](QPainter &p, const QRectF &r) { Speaker(p, r, Palette::Glyph, true); });
        set.Png(strBase + QStringLiteral("OnHover.png"), size.second,
                [](QPainter &p, const QRectF &r) { Speaker(p, r, Palette::AccentHover, true); });
        set.Png(strBase + QStringLiteral("Off.png"), size.second,
                [](QPainter &p, const QRectF &r) { Speaker(p, r, Palette::Disabled, false); });
        set.Png(strBase + QStringLiteral("OffHover.png"), size.second,
                [](QPainter &p, const QRectF &r) { Speaker(p, r, Palette::Glyph, false); });
    }
}
