// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include "uicommonmodule_export.h"

namespace UICommonMdl {

/** Rules on scale rectangles that both TV-wall views share. */
class UICOMMONMODULE_EXPORT TVWallScaleRule
{
public:
    /**
     * How far edges may differ and still count as equal in the editing view (fraction of the
     * screen).
     */
    static constexpr double EditingPrecision = 0.002;
    /**
     * How far edges may differ and still count as equal in the live view (fraction of the screen).
     */
    static constexpr double DisplayPrecision = 0.001;
    /** The size of the grid a scene export gives window edges on (0..8192 per screen side). */
    static constexpr int ExportGridSize = 8192;

    /**
     * trunc(0.5 + 8192 * dFraction): a window edge on the screen's 0..8192 export grid.
     * Non-finite fractions give 0.
     */
    static int ToExportGrid(double dFraction);
    /** Each edge differs by at most dPrecision; bFreeMode takes no part. */
    static bool IsSameScale(const FyGUI::StructScaleRect &struA,
                            const FyGUI::StructScaleRect &struB, double dPrecision);
    /** All four edges are finite numbers (NaN and infinities are invalid input). */
    static bool IsFinite(const FyGUI::StructScaleRect &struScale);
    /**
     * A window rectangle a client may hand in: finite, not inverted, and with every edge on
     * the screen's 0..8192 export grid (a hair outside 0..1 still rounds onto it).
     */
    static bool IsValidWindowScale(const FyGUI::StructScaleRect &struScale);
    /** Fills the grid members of a window export record from its scale rectangle. */
    static void ToExportRect(const FyGUI::StructScaleRect &struScale,
                             MorrowLogic::tagVideoWallWindow &struWindow);
};

} // namespace UICommonMdl
