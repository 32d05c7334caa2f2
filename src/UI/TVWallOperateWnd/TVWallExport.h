// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include "uicommonmodule_export.h"

class QVariant;

namespace UICommonMdl {

class TVWallWindowSources;

/** The layout export records, built the same way by both TV-wall views. */
class UICOMMONMODULE_EXPORT TVWallExport
{
public:
    /** A screen's record without windows: its user data as UTF-8 text, marked valid. */
    static MorrowLogic::tagVideoWallScene Scene(const QVariant &userData);
    /// A window's record: its index, stacking value, edges on the screen's export grid (0..8192
    /// spans the screen, beyond where the window overhangs it), main source and volume state.
    static MorrowLogic::tagVideoWallWindow Window(int iIndex, int iZOrder,
                                                  const FyGUI::StructScaleRect &struScale,
                                                  const TVWallWindowSources &sources,
                                                  bool bAudioOn);
    /** Appends the window's bound sources under [iScreen][iWindow]; none, no entry. */
    static void AddSources(MorrowLogic::VideoWallSourceMap &mapSources, int iScreen, int iWindow,
                           const TVWallWindowSources &sources);
};

} // namespace UICommonMdl
