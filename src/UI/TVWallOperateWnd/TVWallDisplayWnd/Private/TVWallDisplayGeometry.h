// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include <QColor>
#include <QPainter>
#include <QPair>
#include <QRect>
#include <QSize>
#include <QVector>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace UICommonMdl {

// Pixel rules the live view's wall, screens and windows share.
namespace DisplayGeometry {

// trunc(dValue) as an int; out-of-range values saturate and non-finite ones give 0, so no
// double ever reaches an undefined conversion.
inline int TruncToInt(double dValue)
{
    if (!std::isfinite(dValue))
        return 0;
    const double dTrunc = std::trunc(dValue);
    if (dTrunc >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (dTrunc <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(dTrunc);
}

// trunc(dValue) as a widget coordinate: far-out values stop at the largest size a widget can
// have, so sums of coordinates and sizes cannot overflow either.
inline int ToPixel(double dValue)
{
    return qBound(-QWIDGETSIZE_MAX, TruncToInt(dValue), QWIDGETSIZE_MAX);
}

// A window inside its screen: each edge and size rounded half up from the fractions.
inline QRect PlaceWindow(const FyGUI::StructScaleRect &struScale, const QSize &size)
{
    const double dW = size.width();
    const double dH = size.height();
    return QRect(ToPixel(dW * struScale.dLeft + 0.5), ToPixel(dH * struScale.dTop + 0.5),
                 ToPixel(dW * (struScale.dRight - struScale.dLeft) + 0.5),
                 ToPixel(dH * (struScale.dBottom - struScale.dTop) + 0.5));
}

// Positions (k * iLength) / iCount of the monitor lines for k = iFirst (0 or 1) .. iCount that
// fall into iVisibleFrom .. iVisibleTo, each once: however large the count, no more lines come
// back than the visible span has pixels.
inline QVector<int> GridLines(int iCount, int iLength, int iFirst, int iVisibleFrom, int iVisibleTo)
{
    QVector<int> vecLines;
    const qint64 nFrom = qMax(iVisibleFrom, 0);
    const qint64 nTo = qMin(iVisibleTo, iLength);
    if (iCount <= 0 || iLength < 0 || nTo < nFrom)
        return vecLines;
    if (iCount > iLength) {
        // Lines closer than a pixel: k = 1 already gives 0, so every pixel carries one.
        for (qint64 nPos = nFrom; nPos <= nTo; ++nPos)
            vecLines.append(static_cast<int>(nPos));
        return vecLines;
    }
    const qint64 nCount = iCount;
    const qint64 nFirstVisible = (nFrom * nCount + iLength - 1) / iLength;
    for (qint64 k = qMax<qint64>(iFirst, nFirstVisible); k <= nCount; ++k) {
        const qint64 nPos = (k * iLength) / nCount;
        if (nPos > nTo)
            break;
        vecLines.append(static_cast<int>(nPos));
    }
    return vecLines;
}

// The parts of a line from iStart to iEnd (iStart <= iEnd) to stroke so that the spans
// [first, second] along it show what the whole line shows: each part starts a whole number of
// dash periods (1 for a solid line) after iStart, so its dashes fall where the whole line's do, and
// runs iReach pixels past its spans, so its own ends and caps stay outside them. Parts that would
// meet are joined, so no pixel is stroked twice.
inline QVector<QPair<int, int>> LineParts(int iStart, int iEnd, int iPeriod, int iReach,
                                          QVector<QPair<int, int>> vecSpans)
{
    std::sort(vecSpans.begin(), vecSpans.end());
    QVector<QPair<int, int>> vecParts;
    for (const QPair<int, int> &span : qAsConst(vecSpans)) {
        if (span.second < iStart || span.first > iEnd || span.second < span.first)
            continue;
        const qint64 nFrom = qMax<qint64>(iStart, qint64(span.first) - iReach);
        const int iFrom = static_cast<int>(iStart + (nFrom - iStart) / iPeriod * iPeriod);
        const int iTo = static_cast<int>(qMin<qint64>(iEnd, qint64(span.second) + iReach));
        if (!vecParts.isEmpty() && qint64(iFrom) <= qint64(vecParts.last().second) + iReach)
            vecParts.last().second = qMax(vecParts.last().second, iTo);
        else
            vecParts.append({ iFrom, iTo });
    }
    return vecParts;
}

// Fills the one-pixel ring along the rectangle from (0, 0) to (iRight, iBottom) as four
// rectangles (a stroke costs its whole length even where clipped). Where the corner lies left of
// or above the origin, each side runs backwards, as a stroke between the same points does.
inline void FillRing(QPainter &painter, int iRight, int iBottom, const QColor &color)
{
    const auto fillSide = [&](int x1, int y1, int x2, int y2) {
        painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized(), color);
    };
    fillSide(0, 0, iRight, 0);
    fillSide(0, 0, 0, iBottom);
    fillSide(iRight, 0, iRight, iBottom);
    fillSide(0, iBottom, iRight, iBottom);
}

} // namespace DisplayGeometry

} // namespace UICommonMdl
