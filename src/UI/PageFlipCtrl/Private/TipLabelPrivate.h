// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/PageFlipCtrl/TipLabel.h"

#include <QBasicTimer>
#include <QPropertyAnimation>

#include <memory>

class QTextEdit;

namespace UICommonMdl {

// State of the tip bubble; a header of its own so that the bubble's tests can drive the fade.
class CTipLabelPrivate
{
public:
    explicit CTipLabelPrivate(CTipLabel *q);

    // Grows the text area and the bubble when the text, wrapped between words, needs more
    // lines than the sizing rule gave it.
    void FitWrappedText();
    // Cuts the window to the bubble's outline or lifts the cut, as m_eShapeMask asks.
    void UpdateMask();

    CTipLabel *const q;
    QTextEdit *m_tipLabel = nullptr;
    CTipLabel::DisplayPosition m_ePosition = static_cast<CTipLabel::DisplayPosition>(4);
    QBasicTimer m_displayTimer;
    int m_iDisplayTime;
    const std::unique_ptr<QPropertyAnimation> m_pFadeInAnimation;
    const std::unique_ptr<QPropertyAnimation> m_pFadeOutAnimation;
    CTipLabel::ShapeMask m_eShapeMask = CTipLabel::ShapeMaskAuto;
};

} // namespace UICommonMdl
