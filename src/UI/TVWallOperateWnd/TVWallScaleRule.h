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

    /// A window edge on the screen's export grid, where 0..8192 spans the screen: 8192 *
    /// dFraction rounded half up (trunc(0.5 + 8192 * dFraction) on the screen and to the right
    /// of or below it, the same rule to the left of or above it, so a rebuild from an export
    /// exports the same values). Limited to the range of int; non-finite fractions give 0.
    static int ToExportGrid(double dFraction);
    /** Each edge differs by at most dPrecision; bFreeMode takes no part. */
    static bool IsSameScale(const FyGUI::StructScaleRect &struA,
                            const FyGUI::StructScaleRect &struB, double dPrecision);
    /** All four edges are finite numbers (NaN and infinities are invalid input). */
    static bool IsFinite(const FyGUI::StructScaleRect &struScale);
    /// A window rectangle a client may hand in: finite edges with left < right and
    /// top < bottom. Edges beyond 0..1 are valid: such a window overhangs its screen, and its
    /// export carries edges beyond 0..8192.
    static bool IsValidWindowScale(const FyGUI::StructScaleRect &struScale);
    /** Fills the grid members of a window export record from its scale rectangle. */
    static void ToExportRect(const FyGUI::StructScaleRect &struScale,
                             MorrowLogic::tagVideoWallWindow &struWindow);
};

} // namespace UICommonMdl
