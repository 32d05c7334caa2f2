// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDefine.h"

namespace UICommonMdl {

void RegisterTVWallMetaTypes()
{
    qRegisterMetaType<FyGUI::StructScaleRect>("FyGUI::StructScaleRect");
}

} // namespace UICommonMdl
