// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallKeyEdit.h"

#include "uicommonmodule_export.h"

#include <QPointF>

class QUndoStack;

namespace UICommonMdl {

/**
 * A TV-wall view as the editing keys see it. HandleKey() holds the rules of which key does
 * what, and when, once for both views; each view answers the questions and carries out the
 * edits on its own screens and windows (screens and windows by index).
 * \since 1.1
 */
class UICOMMONMODULE_EXPORT TVWallKeyTarget
{
public:
    virtual ~TVWallKeyTarget();

    /**
     * Whether the view can do eAction now (bPerform false), or does it (bPerform true).
     * Undo and Redo need something to undo or redo, Escape a mouse drag; no other key edits
     * during a drag. The others need selection mode 1 or 2 and a selected screen: Move and
     * Resize a selected window in free mode, Ctrl+Tab a window, Ctrl+A mode 2, Delete a
     * selected window in free mode (as its close button), Return one selected window, free.
     */
    bool HandleKey(TVWallKeyEdit::Action eAction, const QPointF &ptStep, bool bPerform);

protected:
    virtual QUndoStack *UndoStack() const = 0;
    virtual bool IsDragging() const = 0;
    virtual void CancelDrags() = 0;
    virtual int SelectionMode() const = 0;
    /// -1 when no screen is selected.
    virtual int SelectedScreen() const = 0;
    virtual int WindowCount(int iScreen) const = 0;
    virtual bool IsWindowSelected(int iScreen, int iWindow) const = 0;
    virtual bool IsWindowFree(int iScreen, int iWindow) const = 0;
    /// The window the keys edit first, -1 for none.
    virtual int FocusWindow(int iScreen) const = 0;
    /// Moves or resizes the selected free windows as TVWallKeyEdit's rules say.
    virtual void EditSelectedWindows(int iScreen, TVWallKeyEdit::Action eAction,
                                     const QPointF &ptStep)
        = 0;
    /// Selects this window alone, as a click in single selection, with the same signals.
    virtual void SelectAlone(int iScreen, int iWindow) = 0;
    /// Selects every window; SignalWindowSelectedChanged once if any was not selected.
    virtual void SelectAll(int iScreen) = 0;
    virtual void RequestClose(int iScreen, int iWindow) = 0;
    virtual void ToggleMaximized(int iScreen, int iWindow) = 0;
};

} // namespace UICommonMdl
