/*
 * Registers the scale rectangle's type name so that queued signals can carry it.
 */
#include "UI/TVWallOperateWnd/TVWallDefine.h"

namespace UICommonMdl {

void RegisterTVWallMetaTypes()
{
    qRegisterMetaType<FyGUI::StructScaleRect>("FyGUI::StructScaleRect");
}

} // namespace UICommonMdl
