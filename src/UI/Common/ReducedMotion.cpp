// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/ReducedMotion.h"

#include <QAbstractAnimation>

namespace UICommonMdl {

namespace {
bool g_bReducedMotion = false;
} // namespace

void SetReducedMotion(bool bOn)
{
    g_bReducedMotion = bOn;
}

bool IsReducedMotion()
{
    return g_bReducedMotion;
}

void StartAnimation(QAbstractAnimation *pAnimation)
{
    if (!pAnimation)
        return;
    pAnimation->start();
    // Jumping to the end stops a running animation the way its own end would.
    if (g_bReducedMotion && pAnimation->state() == QAbstractAnimation::Running
        && pAnimation->totalDuration() >= 0)
        pAnimation->setCurrentTime(pAnimation->totalDuration());
}

} // namespace UICommonMdl
