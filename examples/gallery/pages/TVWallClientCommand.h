// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include <QString>
#include <QUndoCommand>

#include <functional>

namespace UICommonMdl {
class FyTVWallOperateWnd;
}

// How a client makes its own opening and closing of windows undoable on the wall's stack,
// beside the wall's layout edits. The window is known by the id the client stores as its user
// data: indexes move when other windows close, and a window opened again is a new window (the
// wall's own entries for the old one leave it out).
class TVWallClientCommand : public QUndoCommand
{
public:
    struct Window
    {
        int iScreen = -1;
        int iId = 0;
        FyGUI::StructScaleRect struScale;
        MorrowLogic::tagVideoWallSource struSource;
        bool bHasSource = false;
    };

    // Opens the window on its first redo() (bOpen), or closes it; undo() does the other.
    TVWallClientCommand(UICommonMdl::FyTVWallOperateWnd *pWall, bool bOpen, const Window &window,
                        std::function<void()> fnChanged);
    // The window of the wall with that id, read back for a close command; false if none.
    static bool Find(UICommonMdl::FyTVWallOperateWnd *pWall, int iScreen, int iWindow,
                     Window &window);

    void undo() override;
    void redo() override;

private:
    void Open();
    void Close();
    int IndexOf() const;

    UICommonMdl::FyTVWallOperateWnd *const m_pWall;
    const bool m_bOpen;
    Window m_window;
    const std::function<void()> m_fnChanged;
};
