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
// The scenes of a layout file; edges outside the grid are clamped onto it and windows are
// numbered in file order. False, with the reason, for bytes that hold no JSON object.
bool LayoutFromJson(const QByteArray &bytes, std::vector<MorrowLogic::tagVideoWallScene> &scenes,
                    QString &strError);

} // namespace Gallery
