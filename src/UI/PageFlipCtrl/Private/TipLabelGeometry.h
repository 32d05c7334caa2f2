// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QColor>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace UICommonMdl {

// Sizing and placement rules of the tip bubble, kept apart from the widget so that they do
// not depend on the fonts of the machine.
class UICOMMONMODULE_EXPORT TipLabelGeometry
{
public:
    static constexpr int MaxTextWidth = 300;
    static constexpr int SingleLineHeight = 26;
    static constexpr int TextAreaExtraWidth = 16;
    static constexpr int ArrowDepth = 5;
    static constexpr int CornerRadius = 4;
    static constexpr int TextAreaRadius = 4;
    static constexpr int TargetGap = 5;
    static constexpr int MinDisplayTime = 301;
    static constexpr int DefaultDisplayTime = 3000;
    static constexpr int FadeDuration = 1000;

    static QColor OutlineColor() { return QColor(0xe5, 0x39, 0x35); }
    static QColor FillColor() { return QColor(0x66, 0x2f, 0x2f); }

    // Text width and height for a text iTextWidth pixels wide: one 26 px line below 300 px,
    // otherwise 300 px wide with one line more than the text needs.
    static QSize TextSize(int iTextWidth, int iLineSpacing, int iLeading);
    // Positions outside 0..3 are laid out as the left one.
    static QRect TextAreaRect(int iPosition, const QSize &textSize);
    static QSize BubbleSize(int iPosition, const QSize &textSize);
    // The bubble's top-left point beside rcTarget (both in the target's parent coordinates);
    // (0, 0) for positions outside 0..3.
    static QPoint DisplayPoint(int iPosition, const QRect &rcTarget, const QSize &bubbleSize);
    // The bubble's outline with its arrow for a bubble of the given size; empty for positions
    // outside 0..3. The painting and the window mask both use it.
    static QPainterPath BubblePath(int iPosition, const QSize &size);
};

} // namespace UICommonMdl
