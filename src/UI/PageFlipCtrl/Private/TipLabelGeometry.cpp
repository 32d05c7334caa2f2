// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/PageFlipCtrl/Private/TipLabelGeometry.h"

#include "UI/PageFlipCtrl/TipLabel.h"

#include <QPainterPath>

namespace UICommonMdl {

// Widths step at multiples of 300: 299 gives 299 x 26, 300 gives two lines, 301 three and 650
// four. With a line spacing of 15 and no leading, 650 becomes 300 x 60. The spare line leaves room
// for breaks between words, which fill lines unevenly.
QSize TipLabelGeometry::TextSize(int iTextWidth, int iLineSpacing, int iLeading)
{
    if (iTextWidth < MaxTextWidth)
        return QSize(iTextWidth, SingleLineHeight);
    const int iLines = iTextWidth / MaxTextWidth + (iTextWidth % MaxTextWidth == 0 ? 1 : 2);
    return QSize(MaxTextWidth, iLines * (iLineSpacing + 2 * iLeading));
}

// Keeps one pixel free for the outline and moves the text past the arrow only where the arrow is
// at the left or top edge. For a 100 x 26 text, Left gives x 6, y 1 and a width of 116.
QRect TipLabelGeometry::TextAreaRect(int iPosition, const QSize &textSize)
{
    const int iWidth = textSize.width() + TextAreaExtraWidth;
    switch (iPosition) {
    case CTipLabel::Right:
    case CTipLabel::Top:
        return QRect(1, 1, iWidth, textSize.height());
    case CTipLabel::Bottom:
        return QRect(1, 1 + ArrowDepth, iWidth, textSize.height());
    default:
        return QRect(1 + ArrowDepth, 1, iWidth, textSize.height());
    }
}

// Has to agree with TextAreaRect: the same extra width, one outline pixel on each side, and the
// arrow strip on one axis. A 100 x 26 text needs 123 x 28 for Left and 118 x 33 for Top.
QSize TipLabelGeometry::BubbleSize(int iPosition, const QSize &textSize)
{
    const int iWidth = textSize.width() + TextAreaExtraWidth + 2;
    const int iHeight = textSize.height() + 2;
    if (iPosition == CTipLabel::Top || iPosition == CTipLabel::Bottom)
        return QSize(iWidth, iHeight + ArrowDepth);
    return QSize(iWidth + ArrowDepth, iHeight);
}

QPoint TipLabelGeometry::DisplayPoint(int iPosition, const QRect &rcTarget, const QSize &bubbleSize)
{
    switch (iPosition) {
    case CTipLabel::Left:
        // QRect::right() is the last column inside the target: with x 10 and width 20 it is 29, so
        // the bubble starts at 34.
        return QPoint(rcTarget.right() + TargetGap, rcTarget.top());
    case CTipLabel::Right:
        return QPoint(rcTarget.left() - bubbleSize.width() - TargetGap, rcTarget.top());
    case CTipLabel::Top:
        return QPoint(rcTarget.left(), rcTarget.top() - bubbleSize.height());
    case CTipLabel::Bottom:
        return QPoint(rcTarget.left(), rcTarget.bottom());
    default:
        return QPoint(0, 0);
    }
}

// Corners of radius 4; side arrows 5 px deep and 10 px tall with their tip at y = 14, top and
// bottom arrows 10 px wide around the middle. Positions outside 0..3 give an empty path.
QPainterPath TipLabelGeometry::BubblePath(int iPosition, const QSize &size)
{
    // R and B are the last pixel column and row. In a 118 px wide bubble R is 117 and cx 54, so a
    // top or bottom arrow runs from 54 to 64 with its tip at 59.
    const int R = size.width() - 1;
    const int B = size.height() - 1;
    const int cx = (R - 9) / 2;
    QPainterPath path;
    switch (iPosition) {
    case CTipLabel::Left:
        path.moveTo(R - 4, 0);
        path.lineTo(9, 0);
        path.quadTo(5, 0, 5, 4);
        path.lineTo(5, 9);
        path.lineTo(0, 14);
        path.lineTo(5, 19);
        // The side arrow ends at y = 19, so B - 4 must not be smaller or the outline folds back.
        // The single-line bubble is 28 px high, which gives 23.
        path.lineTo(5, B - 4);
        path.quadTo(5, B, 9, B);
        path.lineTo(R - 4, B);
        path.quadTo(R, B, R, B - 4);
        path.lineTo(R, 4);
        path.quadTo(R, 0, R - 4, 0);
        break;
    case CTipLabel::Right:
        path.moveTo(R - 9, 0);
        path.lineTo(4, 0);
        path.quadTo(0, 0, 0, 4);
        path.lineTo(0, B - 4);
        path.quadTo(0, B, 4, B);
        path.lineTo(R - 9, B);
        // The body's right edge lies one pixel beyond the text area: for a 100 px text the area
        // ends at 116, R is 122 and the edge is at 117.
        path.quadTo(R - 5, B, R - 5, B - 4);
        path.lineTo(R - 4, 19);
        path.lineTo(R + 1, 14);
        path.lineTo(R - 4, 9);
        path.lineTo(R - 5, 4);
        path.quadTo(R - 5, 0, R - 9, 0);
        break;
    case CTipLabel::Top:
        path.moveTo(R - 4, 0);
        path.lineTo(4, 0);
        path.quadTo(0, 0, 0, 4);
        path.lineTo(0, B - 9);
        path.quadTo(0, B - 5, 4, B - 5);
        path.lineTo(cx, B - 4);
        path.lineTo(cx + 5, B);
        path.lineTo(cx + 10, B - 4);
        path.lineTo(R - 4, B - 5);
        path.quadTo(R, B - 5, R, B - 9);
        path.lineTo(R, 4);
        path.quadTo(R, 0, R - 4, 0);
        break;
    case CTipLabel::Bottom:
        path.moveTo(R - 4, 5);
        path.lineTo(cx + 10, 5);
        path.lineTo(cx + 5, 1);
        path.lineTo(cx, 5);
        path.lineTo(4, 5);
        path.quadTo(0, 5, 0, 9);
        path.lineTo(0, B - 4);
        path.quadTo(0, B, 4, B);
        path.lineTo(R - 4, B);
        path.quadTo(R, B, R, B - 4);
        path.lineTo(R, 9);
        path.quadTo(R, 5, R - 4, 5);
        break;
    default:
        break;
    }
    return path;
}

} // namespace UICommonMdl
