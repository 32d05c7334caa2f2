// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallExport.h"

#include "UI/TVWallOperateWnd/TVWallScaleRule.h"
#include "UI/TVWallOperateWnd/TVWallWindowSources.h"

#include <QVariant>

namespace UICommonMdl {

// User data that does not convert to a string yields empty text, and the record is still marked
// valid.
MorrowLogic::tagVideoWallScene TVWallExport::Scene(const QVariant &userData)
{
    MorrowLogic::tagVideoWallScene struScene;
    struScene.strScreenData = userData.toString().toUtf8().toStdString();
    struScene.bValid = true;
    return struScene;
}

MorrowLogic::tagVideoWallWindow TVWallExport::Window(int iIndex, int iZOrder,
                                                     const FyGUI::StructScaleRect &struScale,
                                                     const TVWallWindowSources &sources,
                                                     bool bAudioOn)
{
    MorrowLogic::tagVideoWallWindow struWindow;
    struWindow.iWindowIndex = iIndex;
    struWindow.iZOrder = iZOrder;
    TVWallScaleRule::ToExportRect(struScale, struWindow);
    // The source is filled in whether or not a main one is bound; bHasSource tells the two cases
    // apart.
    struWindow.struSource = sources.Exported();
    struWindow.bHasSource = sources.HasMain();
    struWindow.bAudioOn = bAudioOn;
    return struWindow;
}

// Existing entries are kept, so a second call for the same window appends its sources again rather
// than replacing them.
void TVWallExport::AddSources(MorrowLogic::VideoWallSourceMap &mapSources, int iScreen, int iWindow,
                              const TVWallWindowSources &sources)
{
    // Leaving before the subscript matters, because operator[] would insert empty entries for the
    // screen and window.
    if (sources.All().empty())
        return;
    // One lookup and one allocation per window.
    QVector<MorrowLogic::tagVideoWallSource> &vecEntry = mapSources[iScreen][iWindow];
    // reserve takes the total capacity, so the present size is included: 2 held and 3 to add
    // reserve 5.
    vecEntry.reserve(vecEntry.size() + static_cast<int>(sources.All().size()));
    for (const MorrowLogic::tagVideoWallSource &struSource : sources.All())
        vecEntry.append(struSource);
}

} // namespace UICommonMdl
