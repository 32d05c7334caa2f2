// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallScaleRule.h"

#include <cmath>
#include <limits>

namespace UICommonMdl {

int TVWallScaleRule::ToExportGrid(double dFraction)
{
    // floor equals trunc from -0.5 up; below, trunc would round toward zero and move an
    // overhanging edge by one step with every export and rebuild.
    const double dValue = std::floor(0.5 + ExportGridSize * dFraction);
    if (!std::isfinite(dValue))
        return 0;
    // Keep far-out values inside int so the conversion stays defined.
    constexpr double dMax = std::numeric_limits<int>::max();
    constexpr double dMin = std::numeric_limits<int>::min();
    return static_cast<int>(std::fmin(std::fmax(dValue, dMin), dMax));
}

bool TVWallScaleRule::IsSameScale(const FyGUI::StructScaleRect &struA,
                                  const FyGUI::StructScaleRect &struB, double dPrecision)
{
    // A NaN edge makes its comparison false, so such a rectangle matches nothing, not even itself.
    return std::fabs(struA.dLeft - struB.dLeft) <= dPrecision
        && std::fabs(struA.dTop - struB.dTop) <= dPrecision
        && std::fabs(struA.dRight - struB.dRight) <= dPrecision
        && std::fabs(struA.dBottom - struB.dBottom) <= dPrecision;
}

bool TVWallScaleRule::IsFinite(const FyGUI::StructScaleRect &struScale)
{
    return std::isfinite(struScale.dLeft) && std::isfinite(struScale.dTop)
        && std::isfinite(struScale.dRight) && std::isfinite(struScale.dBottom);
}

bool TVWallScaleRule::IsValidWindowScale(const FyGUI::StructScaleRect &struScale)
{
    return IsFinite(struScale) && struScale.dLeft < struScale.dRight
        && struScale.dTop < struScale.dBottom;
}

void TVWallScaleRule::ToExportRect(const FyGUI::StructScaleRect &struScale,
                                   MorrowLogic::tagVideoWallWindow &struWindow)
{
    struWindow.iLeft = ToExportGrid(struScale.dLeft);
    struWindow.iTop = ToExportGrid(struScale.dTop);
    struWindow.iRight = ToExportGrid(struScale.dRight);
    struWindow.iBottom = ToExportGrid(struScale.dBottom);
}

} // namespace UICommonMdl
