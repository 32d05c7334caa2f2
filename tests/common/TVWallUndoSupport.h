// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include <QString>
#include <QVector>

#include <vector>

// What the undo tests of both TV-wall views compare: rectangles to the last bit, and the layout
// as the client exports it.
namespace TVWallUndoSupport {

bool Exactly(const FyGUI::StructScaleRect &struA, const FyGUI::StructScaleRect &struB);
QString Describe(const FyGUI::StructScaleRect &struScale);

// Index, edges on the 0..8192 grid and stacking value of every window, screen by screen.
template<typename View> QVector<QVector<int>> Exported(View &view)
{
    std::vector<MorrowLogic::tagVideoWallScene> vecScenes;
    view.GetLocalScene(vecScenes);
    QVector<QVector<int>> result;
    for (const auto &scene : vecScenes)
        for (const auto &window : scene.vecWindows)
            result.append({ window.iWindowIndex, window.iLeft, window.iTop, window.iRight,
                            window.iBottom, window.iZOrder });
    return result;
}

} // namespace TVWallUndoSupport
