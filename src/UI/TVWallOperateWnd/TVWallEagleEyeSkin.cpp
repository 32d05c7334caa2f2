/*
 * Draws and hit-tests the small overview of a TV wall: a skin image, a dashed monitor grid and the
 * wall's windows on top. Load builds the images and the click shapes derived from their sizes, and
 * the other functions are static and take what they need as arguments. DrawGrid and DrawWindows
 * both work in the same inner area, Inset pixels inside the given rectangle, so grid lines and
 * window edges follow one scale. Window rectangles arrive as fractions of the whole wall, which
 * ToWall computes from fractions of a single screen.
 */
#include "UI/TVWallOperateWnd/TVWallEagleEyeSkin.h"

#include "UI/Common/CommonFun.h"

#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace UICommonMdl {

namespace {

const QColor GridColor(77, 77, 80);
const QColor FrameColor(Qt::red);
const QColor WindowColor(150, 170, 190);
// The alpha of 60 out of 255 lets whatever was painted beneath show through the fill.
const QColor WindowFillColor(150, 170, 190, 60);
const QColor SelectedWindowColor(0, 174, 255);
const QColor SelectedWindowFillColor(0, 174, 255, 90);
constexpr qreal GridPenWidth = 1.0;
constexpr qreal FramePenWidth = 2.0;

// A file that cannot be loaded gives a null pixmap of size 0 x 0, which Load can measure without a
// separate check.
QPixmap loadSkinImage(const char *pszFile)
{
    return QPixmap(
        CommonFun::GetSkinPath(QStringLiteral("UICommonModule"), QString::fromLatin1(pszFile)));
}

} // namespace

TVWallEagleEyeSkin TVWallEagleEyeSkin::Load()
{
    TVWallEagleEyeSkin skin;
    skin.m_pixArea = loadSkinImage("TVWallOperateWnd/EagleEyeArea.png");
    skin.m_pixShrink = loadSkinImage("TVWallOperateWnd/ShrinkEagleEye.png");
    skin.m_pixExpand = loadSkinImage("TVWallOperateWnd/ExpandEagleEye.png");

    const qreal dAreaWidth = skin.m_pixArea.width();
    const qreal dAreaHeight = skin.m_pixArea.height();
    const qreal dShrinkWidth = skin.m_pixShrink.width();
    const qreal dShrinkHeight = skin.m_pixShrink.height();
    skin.m_polyArea << QPointF(0, 0) << QPointF(dAreaWidth, 0) << QPointF(dAreaWidth, dAreaHeight)
                    << QPointF(0, dAreaHeight);
    // The right angle lies at (width, height), so a click near the image's top-left corner falls
    // outside the triangle.
    skin.m_polyExpandHot << QPointF(dShrinkWidth, 0) << QPointF(dShrinkWidth, dShrinkHeight)
                         << QPointF(0, dShrinkHeight);
    // With a 200 x 150 area and a 20 x 20 shrink image the corners are (200, 130), (200, 150) and
    // (180, 150).
    skin.m_polyShrinkHot << QPointF(dAreaWidth, dAreaHeight - dShrinkHeight)
                         << QPointF(dAreaWidth, dAreaHeight)
                         << QPointF(dAreaWidth - dShrinkWidth, dAreaHeight);
    return skin;
}

// Corners are rounded to whole pixels first; a polygon without area gives an empty region, which
// contains no point.
bool TVWallEagleEyeSkin::InHotZone(const QPolygonF &polyZone, const QPoint &pt)
{
    return QRegion(polyZone.toPolygon(), Qt::OddEvenFill).contains(pt);
}

QPen TVWallEagleEyeSkin::GridPen()
{
    return QPen(GridColor, GridPenWidth, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
}

QPen TVWallEagleEyeSkin::FramePen()
{
    return QPen(FrameColor, FramePenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QVector<int> TVWallEagleEyeSkin::GridLines(int iCount, float fSpan, double dOrigin)
{
    QVector<int> lines;
    // Fewer than two cells have no line between them, and a non-finite span could not be converted
    // to int.
    if (iCount < 2 || !std::isfinite(fSpan))
        return lines;
    // For 4 cells over 192 pixels from origin 0 the step is 48, giving lines at 52, 100 and 148.
    const float fStep = fSpan / static_cast<float>(iCount);
    const auto position = [&](int k) {
        return static_cast<int>(dOrigin + Inset + static_cast<double>(k * fStep) + 0.5);
    };
    // The magnitude is tested because a rectangle narrower than twice Inset makes the span, and so
    // the step, negative.
    if (std::abs(fStep) >= 1.0f) {
        // At least a pixel apart: no more lines than the span has pixels.
        lines.reserve(iCount - 1);
        for (int k = 1; k < iCount; ++k)
            lines << position(k);
        return lines;
    }
    // Closer than a pixel the lines cover every position between the first and the last.
    const int iFirst = std::min(position(1), position(iCount - 1));
    const int iLast = std::max(position(1), position(iCount - 1));
    for (int i = iFirst; i <= iLast; ++i)
        lines << i;
    return lines;
}

void TVWallEagleEyeSkin::DrawGrid(QPainter &painter, const QRectF &rect, int iRows, int iCols)
{
    painter.save();
    painter.setPen(GridPen());
    const int iRight = static_cast<int>(rect.width() - 1);
    const int iBottom = static_cast<int>(rect.height() - 1);
    const float fInnerWidth = static_cast<float>(rect.width() - 2 * Inset);
    const float fInnerHeight = static_cast<float>(rect.height() - 2 * Inset);
    for (const int iY : GridLines(iRows, fInnerHeight, rect.y()))
        painter.drawLine(1, iY, iRight, iY);
    for (const int iX : GridLines(iCols, fInnerWidth, rect.x()))
        painter.drawLine(iX, 1, iX, iBottom);
    painter.restore();
}

// A screen spanning 0.5 to 1.0 with a window at 0.25 to 0.75 of it gives 0.625 to 0.875 of the
// wall. Fractions outside 0 to 1 are kept, so an overhanging window reaches past its screen.
QRectF TVWallEagleEyeSkin::ToWall(const FyGUI::StructScaleRect &struScreen,
                                  const FyGUI::StructScaleRect &struWindow)
{
    const double dWidth = struScreen.dRight - struScreen.dLeft;
    const double dHeight = struScreen.dBottom - struScreen.dTop;
    return QRectF(QPointF(struScreen.dLeft + struWindow.dLeft * dWidth,
                          struScreen.dTop + struWindow.dTop * dHeight),
                  QPointF(struScreen.dLeft + struWindow.dRight * dWidth,
                          struScreen.dTop + struWindow.dBottom * dHeight));
}

void TVWallEagleEyeSkin::DrawWindows(QPainter &painter, const QRectF &rect,
                                     const QVector<Window> &vecWindows)
{
    const QRectF rectInner = rect.adjusted(Inset, Inset, -Inset, -Inset);
    if (rectInner.width() <= 0 || rectInner.height() <= 0)
        return;
    painter.save();
    // Windows that extend past the wall are cut off here instead of painting over the border.
    painter.setClipRect(rectInner);
    // Unselected windows first, so a selected one is never hidden by its neighbours' outline.
    for (const bool bSelected : { false, true }) {
        painter.setPen(QPen(bSelected ? SelectedWindowColor : WindowColor, 1));
        painter.setBrush(bSelected ? SelectedWindowFillColor : WindowFillColor);
        for (const Window &window : vecWindows) {
            if (window.bSelected != bSelected || !window.rectWall.isValid())
                continue;
            const QRectF &r = window.rectWall;
            // Each edge is rounded by itself, not the width, so neighbours sharing an edge leave
            // no gap. With the inner area at x 4 and 192 wide, a window from 0.25 to 0.5 covers
            // pixels 52 to 99; the 1 is subtracted because QRect includes its bottom-right corner.
            const QRect rectShown(
                QPoint(qRound(rectInner.x() + r.left() * rectInner.width()),
                       qRound(rectInner.y() + r.top() * rectInner.height())),
                QPoint(qRound(rectInner.x() + r.right() * rectInner.width()) - 1,
                       qRound(rectInner.y() + r.bottom() * rectInner.height()) - 1));
            // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so
            // both shrink by 1 to end on the intended pixel.
            painter.drawRect(rectShown.adjusted(0, 0, -1, -1));
        }
    }
    painter.restore();
}

} // namespace UICommonMdl
