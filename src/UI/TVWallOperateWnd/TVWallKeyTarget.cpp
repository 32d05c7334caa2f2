// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallKeyTarget.h"

#include <QList>
#include <QUndoStack>

namespace UICommonMdl {

namespace {

constexpr int SingleSelection = 1;
constexpr int MultiSelection = 2;

} // namespace

TVWallKeyTarget::~TVWallKeyTarget() = default;

// Undo, Redo and CancelDrag are settled first, because they need no selected screen. The other
// actions pass a shared check and then work on the lists of selected windows. Each case tests its
// conditions before it acts on bPerform, so asking and doing follow the same rules.
bool TVWallKeyTarget::HandleKey(TVWallKeyEdit::Action eAction, const QPointF &ptStep, bool bPerform)
{
    const bool bDragging = IsDragging();
    switch (eAction) {
    case TVWallKeyEdit::Undo:
    case TVWallKeyEdit::Redo: {
        QUndoStack *pStack = UndoStack();
        const bool bUndo = eAction == TVWallKeyEdit::Undo;
        if (bDragging || !pStack || !(bUndo ? pStack->canUndo() : pStack->canRedo()))
            return false;
        if (bPerform)
            bUndo ? pStack->undo() : pStack->redo();
        return true;
    }
    case TVWallKeyEdit::CancelDrag:
        if (!bDragging)
            return false;
        if (bPerform)
            CancelDrags();
        return true;
    default:
        break;
    }
    const int iMode = SelectionMode();
    const int iScreen = SelectedScreen();
    // A negative screen must be refused here, before it is used as an index below.
    if (bDragging || (iMode != SingleSelection && iMode != MultiSelection) || iScreen < 0)
        return false;
    const int iCount = WindowCount(iScreen);
    QList<int> lstSelected;
    QList<int> lstEditable;
    // The indexes are gathered in ascending order, which CloseWindows relies on when it walks the
    // list backwards: with windows 1 and 3 selected and free, it closes 3 and then 1.
    for (int i = 0; i < iCount; ++i) {
        if (!IsWindowSelected(iScreen, i))
            continue;
        lstSelected.append(i);
        if (IsWindowFree(iScreen, i))
            lstEditable.append(i);
    }
    switch (eAction) {
    case TVWallKeyEdit::Move:
    case TVWallKeyEdit::Resize:
        if (lstEditable.isEmpty())
            return false;
        if (bPerform)
            EditSelectedWindows(iScreen, eAction, ptStep);
        return true;
    case TVWallKeyEdit::NextWindow:
    case TVWallKeyEdit::PreviousWindow: {
        if (iCount == 0)
            return false;
        if (bPerform) {
            const bool bNext = eAction == TVWallKeyEdit::NextWindow;
            // Without a current window the first or the last one is next.
            const int iCurrent = FocusWindow(iScreen);
            // Both directions wrap round. With 3 windows, next from 2 gives 3 % 3 = 0, and
            // previous from 0 gives (0 - 1 + 3) % 3 = 2; without adding iCount the remainder would
            // be -1.
            const int iTarget = iCurrent < 0
                ? (bNext ? 0 : iCount - 1)
                : (bNext ? (iCurrent + 1) % iCount : (iCurrent - 1 + iCount) % iCount);
            SelectAlone(iScreen, iTarget);
        }
        return true;
    }
    case TVWallKeyEdit::SelectAll:
        if (iMode != MultiSelection || iCount == 0)
            return false;
        if (bPerform)
            SelectAll(iScreen);
        return true;
    case TVWallKeyEdit::CloseWindows:
        // As the close buttons, which only windows in free mode have; the highest index goes
        // first, so a client closing on each report still finds the others.
        if (lstEditable.isEmpty())
            return false;
        for (int i = lstEditable.size() - 1; bPerform && i >= 0; --i)
            RequestClose(iScreen, lstEditable.at(i));
        return true;
    case TVWallKeyEdit::ToggleMaximized:
        // Both sizes are tested, so a free window selected together with one that is not free is
        // refused rather than toggled alone.
        if (lstSelected.size() != 1 || lstEditable.size() != 1)
            return false;
        if (bPerform)
            ToggleMaximized(iScreen, lstEditable.first());
        return true;
    default:
        return false;
    }
}

} // namespace UICommonMdl
