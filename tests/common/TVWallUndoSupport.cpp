// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "TVWallUndoSupport.h"

namespace TVWallUndoSupport {

// Compares rectangles with plain == and no tolerance, and prints them in a form precise enough to
// explain a mismatch.
bool Exactly(const FyGUI::StructScaleRect &struA, const FyGUI::StructScaleRect &struB)
{
    return struA.dLeft == struB.dLeft && struA.dTop == struB.dTop && struA.dRight == struB.dRight
        && struA.dBottom == struB.dBottom && struA.bFreeMode == struB.bFreeMode;
}

QString Describe(const FyGUI::StructScaleRect &struScale)
{
    // Seventeen significant digits tell any two doubles apart, so a last-bit difference shows in
    // the text.
    return QStringLiteral("(%1, %2, %3, %4, %5)")
        .arg(struScale.dLeft, 0, 'g', 17)
        .arg(struScale.dTop, 0, 'g', 17)
        .arg(struScale.dRight, 0, 'g', 17)
        .arg(struScale.dBottom, 0, 'g', 17)
        .arg(struScale.bFreeMode);
}

} // namespace TVWallUndoSupport
