// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallKeyTarget.h"
#include "UI/TVWallOperateWnd/TVWallLayoutCommand.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"

#include <QColor>
#include <QFlags>
#include <QList>
#include <QObject>
#include <QPointer>

class QUndoStack;

namespace UICommonMdl {

class FyTVWallNormalEagleEye;
class FyTVWallNormalScene;
class FyTVWallNormalWindow;

class FyTVWallNormalWndPrivate : public TVWallLayoutTarget, public TVWallKeyTarget
{
public:
    explicit FyTVWallNormalWndPrivate(FyTVWallNormalWnd *q)
        : q_ptr(q)
    { }

    static FyTVWallNormalWndPrivate *Of(FyTVWallNormalWnd *pView)
    {
        return pView ? pView->d.get() : nullptr;
    }

    FyTVWallNormalScene *Scene() const;
    FyTVWallNormalScreen *ScreenAt(int iScreen) const;
    FyTVWallNormalWindow *WindowAt(int iScreen, int iWindow) const;
    FyTVWallNormalScreen *FirstSelectedScreen() const;
    // Hands the position of a relaying screen to emitSignal (-1 for a screen no longer in
    // the list); objects that are not screens are ignored.
    template<typename Emit> void RelayFromScreen(QObject *pSender, Emit emitSignal) const
    {
        if (auto *pScreen = qobject_cast<FyTVWallNormalScreen *>(pSender))
            emitSignal(m_lstScreens.indexOf(pScreen));
    }
    // Top-left corner of the eagle eye when it sits in the viewport's bottom-right corner.
    QPointF EagleEyeCorner() const;
    void PlaceEagleEye();
    void Zoom(int iDelta);
    // Hands the overview every window while it shows them.
    void RefreshEagleEyeWindows();

    // Undo and keyboard editing
    void PushLayoutEdit(FyTVWallNormalScreen *pScreen, TVWallLayoutCommand::Kind eKind,
                        const QVector<TVWallLayoutCommand::Entry> &vecEntries);
    int WindowIndex(int iScreen, const QObject *pWindow) const override;
    void RestoreWindow(int iScreen, int iWindow, const TVWallWindowState &struState) override;
    void RestackWindows(int iScreen, const QVector<QPair<int, double>> &vecStack) override;
    QUndoStack *UndoStack() const override { return m_pUndoStack; }
    bool IsDragging() const override;
    void CancelDrags() override;
    int SelectionMode() const override { return m_eSelectionMode; }
    int SelectedScreen() const override;
    int WindowCount(int iScreen) const override;
    bool IsWindowSelected(int iScreen, int iWindow) const override;
    bool IsWindowFree(int iScreen, int iWindow) const override;
    int FocusWindow(int iScreen) const override;
    void EditSelectedWindows(int iScreen, TVWallKeyEdit::Action eAction,
                             const QPointF &ptStep) override;
    void SelectAlone(int iScreen, int iWindow) override;
    void SelectAll(int iScreen) override;
    void RequestClose(int iScreen, int iWindow) override;
    void ToggleMaximized(int iScreen, int iWindow) override;
    // The window the keyboard edits first: the one last pressed or tabbed to while it stays
    // selected, else the first selected window of the selected screen.
    FyTVWallNormalWindow *FocusWindow() const;
    // Moves the focus ring to the focus window while the view has the focus and the operator
    // uses the keyboard on it.
    void UpdateFocusWindow();

    FyTVWallNormalWnd *const q_ptr;
    FyTVWallNormalWnd::SelectionMode m_eSelectionMode = FyTVWallNormalWnd::SingleSelection;
    QFlags<FyTVWallNormalWnd::DragDropMode> m_eDragDropModes;
    QList<FyTVWallNormalScreen *> m_lstScreens;
    int m_iSelectedScreen = -1;
    FyTVWallNormalEagleEye *m_pEagleEye = nullptr;
    bool m_bWindowTitleShow = false;
    int m_iSnapDistance = 0;
    bool m_bEagleEyeShowWindows = false;
    bool m_bDropToScreen = false;
    QUndoStack *m_pUndoStack = nullptr;
    // Held as objects: a window on its way out is compared, never cast.
    QPointer<QObject> m_pCurrentWindow;
    QPointer<QObject> m_pShownFocus;
    // A key was pressed, or the focus came by Tab, since the view took the focus: only then
    // is the focus shown, so that the mouse sees the wall as it always was.
    bool m_bKeyboardFocus = false;
    // The one opaque colour the viewport's own background paints everywhere, which the view
    // then paints itself (invalid where that background is anything else).
    QColor m_colorViewport;
};

} // namespace UICommonMdl
