// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallWindowSources.h"

#include <iterator>

namespace UICommonMdl {

// Keeps the main source as its own copy beside the list of all bound sources, so later additions
// leave it alone. Both Bind overloads fill the two together and set the flag that Clear resets and
// Exported reads.
void TVWallWindowSources::Bind(MorrowLogic::tagVideoWallSource struSource, bool bReplace)
{
    if (bReplace) {
        m_struMain = struSource;
        m_vecAll.assign(1, struSource);
    } else {
        // The main copy is taken before the record is moved into the list, which may strip its
        // contents.
        if (!m_bHasMain)
            m_struMain = struSource;
        m_vecAll.push_back(std::move(struSource));
    }
    m_bHasMain = true;
}

void TVWallWindowSources::Bind(std::vector<MorrowLogic::tagVideoWallSource> vecSources,
                               bool bReplace)
{
    // Protects front() below and keeps the flag from announcing a main source that was not bound.
    if (vecSources.empty())
        return;
    if (bReplace) {
        m_struMain = vecSources.front();
        m_vecAll = std::move(vecSources);
    } else {
        if (!m_bHasMain)
            m_struMain = vecSources.front();
        m_vecAll.insert(m_vecAll.end(), std::make_move_iterator(vecSources.begin()),
                        std::make_move_iterator(vecSources.end()));
    }
    m_bHasMain = true;
}

void TVWallWindowSources::Clear()
{
    m_struMain = MorrowLogic::tagVideoWallSource::Cleared();
    m_bHasMain = false;
    m_vecAll.clear();
}

MorrowLogic::tagVideoWallSource TVWallWindowSources::Exported() const
{
    if (!m_bHasMain)
        return MorrowLogic::tagVideoWallSource();
    // Marking a copy leaves the stored source's own bValid unchanged.
    MorrowLogic::tagVideoWallSource struSource = m_struMain;
    struSource.bValid = true;
    return struSource;
}

} // namespace UICommonMdl
