// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/PageFlipCtrl/Private/TipLabelGeometry.h"

#include "UI/PageFlipCtrl/TipLabel.h"

namespace UICommonMdl {

QSize TipLabelGeometry::TextSize(int iTextWidth, int iLineSpacing, int iLeading)
{
    if (iTextWidth < MaxTextWidth)
        return QSize(iTextWidth, SingleLineHeight);
    const int iLines = iTextWidth / MaxTextWidth + (iTextWidth % MaxTextWidth == 0 ? 1 : 2);
    return QSize(MaxTextWidth, iLines * (iLineSpacing + 2 * iLeading));
}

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

} // namespace UICommonMdl
