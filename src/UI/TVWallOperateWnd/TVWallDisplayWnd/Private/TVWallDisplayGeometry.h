#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include <QRect>
#include <QSize>
#include <QVector>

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

// A window inside its screen: each edge and size rounded half up from the fractions.
inline QRect PlaceWindow(const FyGUI::StructScaleRect &struScale, const QSize &size)
{
    const double dW = size.width();
    const double dH = size.height();
    return QRect(TruncToInt(dW * struScale.dLeft + 0.5), TruncToInt(dH * struScale.dTop + 0.5),
                 TruncToInt(dW * (struScale.dRight - struScale.dLeft) + 0.5),
                 TruncToInt(dH * (struScale.dBottom - struScale.dTop) + 0.5));
}

// Positions (k * iLength) / iCount of the monitor lines for k = iFirst .. iCount. A count
// larger than the length puts a line on every pixel (k = 1 already gives 0), so at most
// iLength + 1 lines come back.
inline QVector<int> GridLines(int iCount, int iLength, int iFirst)
{
    QVector<int> vecLines;
    if (iCount <= 0 || iLength < 0)
        return vecLines;
    if (iCount > iLength) {
        for (int i = 0; i <= iLength; ++i)
            vecLines.append(i);
        return vecLines;
    }
    for (qint64 k = iFirst; k <= iCount; ++k)
        vecLines.append(static_cast<int>((k * iLength) / iCount));
    return vecLines;
}

} // namespace DisplayGeometry

} // namespace UICommonMdl
