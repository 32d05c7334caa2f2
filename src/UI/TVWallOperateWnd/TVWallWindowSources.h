// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include "uicommonmodule_export.h"

#include <vector>

namespace UICommonMdl {

/** The video sources bound to one TV-wall window, with the binding rules both views share. */
class UICOMMONMODULE_EXPORT TVWallWindowSources
{
public:
    /**
     * bReplace: the record becomes the main source and the only one bound. Otherwise it
     * becomes the main source only when there is none, and is appended.
     */
    void Bind(MorrowLogic::tagVideoWallSource struSource, bool bReplace);
    /**
     * The same for a list, whose first record may become the main source; an empty list
     * changes nothing.
     */
    void Bind(std::vector<MorrowLogic::tagVideoWallSource> vecSources, bool bReplace);
    /** The main source takes the cleared values; nothing stays bound. */
    void Clear();

    /** The main source; the cleared values when there is none. */
    const MorrowLogic::tagVideoWallSource &Main() const { return m_struMain; }
    /** Whether a main source is bound. */
    bool HasMain() const { return m_bHasMain; }
    /** Every bound source in binding order. */
    const std::vector<MorrowLogic::tagVideoWallSource> &All() const { return m_vecAll; }
    /** The main source as the scene export gives it: marked valid, or all zero without one. */
    MorrowLogic::tagVideoWallSource Exported() const;

private:
    MorrowLogic::tagVideoWallSource m_struMain;
    bool m_bHasMain = false;
    std::vector<MorrowLogic::tagVideoWallSource> m_vecAll;
};

} // namespace UICommonMdl
