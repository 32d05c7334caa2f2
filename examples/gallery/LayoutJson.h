// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace Gallery {

// The gallery's layout file: the wall's grid and, per screen, its windows on the 0..8192 grid
// with their sources, as JSON.
QByteArray LayoutToJson(int iRows, int iCols,
                        const std::vector<MorrowLogic::tagVideoWallScene> &scenes);
// The scenes of a layout for a wall with iScreenCount screens, windows numbered in file order;
// edges past 0..8192 are kept (the window overhangs its screen). No screens, more screens than
// the wall, or a window record that is not whole (a missing or fractional edge, right not
// beyond left, bottom not below top) are refused: scenes stays untouched and strError names
// the first bad record as "screens[i].windows[j].field: what is wrong".
bool LayoutFromJson(const QByteArray &bytes, int iScreenCount,
                    std::vector<MorrowLogic::tagVideoWallScene> &scenes, QString &strError);
// LayoutFromJson of a file the TV-wall page saved, strError starting with the file's name.
bool ReadTVWallLayout(const QString &strFile, int iScreenCount,
                      std::vector<MorrowLogic::tagVideoWallScene> &scenes, QString &strError);

} // namespace Gallery
