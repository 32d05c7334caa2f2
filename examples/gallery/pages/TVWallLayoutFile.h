// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include <QString>

#include <vector>

namespace Gallery {

// Reads a layout the TV-wall page saved: screen i of the file is screen i of a wall with
// iScreenCount screens. A file with no screens, more screens than the wall, or a window record
// that is not whole (a missing or fractional edge, right not beyond left, bottom not below
// top) is refused: scenes stays untouched and strError names the first bad record as
// "file: screens[i].windows[j].field: what is wrong".
bool ReadTVWallLayout(const QString &strFile, int iScreenCount,
                      std::vector<MorrowLogic::tagVideoWallScene> &scenes, QString &strError);

} // namespace Gallery
