// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

class QAbstractAnimation;

namespace UICommonMdl {

/**
 * Asks every animated widget of the library to skip its animations: the tip bubble's fade,
 * the navigation shade panel's slide and the message banner's show and hide. The widgets then
 * jump to the state the animation would have ended in, with the same signals.
 * Off by default; set it once for users who ask their desktop for reduced motion.
 * \since 1.1
 */
UICOMMONMODULE_EXPORT void SetReducedMotion(bool bOn);

/** Whether animations are skipped (SetReducedMotion). \since 1.1 */
UICOMMONMODULE_EXPORT bool IsReducedMotion();

/**
 * Starts pAnimation; with reduced motion on it is run to its end at once, so that its end
 * value is set and its finished() is emitted before this returns. A null pointer is ignored.
 * \since 1.1
 */
UICOMMONMODULE_EXPORT void StartAnimation(QAbstractAnimation *pAnimation);

} // namespace UICommonMdl
