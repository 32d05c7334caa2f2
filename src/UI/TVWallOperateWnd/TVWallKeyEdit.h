// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

class QKeyEvent;

namespace UICommonMdl {

/**
 * The keys with which an operator edits a TV wall, and the step rules of the edits, shared by
 * both views. In selection modes 1 and 2, on the selected screen:
 *
 * | Keys | Edit |
 * |---|---|
 * | Left, Right, Up, Down | move the selected windows by 1 screen pixel |
 * | Shift + arrow | move by 10 pixels |
 * | Ctrl + Right, Left, Down, Up | widen, narrow, heighten, shorten by 1 pixel |
 * | Ctrl + Shift + arrow | the same by 10 pixels |
 * | Ctrl+Tab, Ctrl+Shift+Tab | select the next, previous window by index, wrapping |
 * | Ctrl+A | select every window of the screen (selection mode 2) |
 * | Delete | ask the client to close the selected windows |
 * | Return, Enter | maximise or restore the one selected window |
 * | Escape | cancel a mouse drag |
 * | QKeySequence::Undo, QKeySequence::Redo | undo, redo the last layout edit |
 *
 * Resizing moves the right or bottom edge. Keypad arrows count as arrows; any other modifier
 * (Alt, Meta) makes a key no edit.
 * \since 1.1
 */
class UICOMMONMODULE_EXPORT TVWallKeyEdit
{
public:
    /** The edit a key asks for. */
    enum Action {
        NoAction, ///< the key makes no edit
        Move, ///< move the selected windows by the step
        Resize, ///< resize the selected windows at the right or bottom edge
        NextWindow, ///< select the next window by index, wrapping
        PreviousWindow, ///< select the previous window by index, wrapping
        SelectAll, ///< select every window of the screen
        CloseWindows, ///< ask the client to close the selected windows
        ToggleMaximized, ///< maximise or restore the one selected window
        CancelDrag, ///< cancel a mouse drag
        Undo, ///< undo the last layout edit
        Redo ///< redo the last undone layout edit
    };

    /** The step of an arrow key, in pixels. */
    static constexpr int SmallStep = 1;
    /** The step of an arrow key with Shift, in pixels. */
    static constexpr int LargeStep = 10;
    /// The colour that marks the window with the keyboard focus: in the editing view a ring one
    /// pixel wide, FocusInset pixels inside the window's edges and above its title bar; in
    /// the live view the window's border, which its title bar and video leave free.
    static const QColor FocusColor;
    /** How far, in pixels, the editing view's focus ring lies inside the window's edges. */
    static constexpr int FocusInset = 3;

    /**
     * The edit pEvent asks for (a key press or a shortcut override). For Move, *pStep is the
     * offset in pixels; for Resize, the change of width and height. Null or unknown: NoAction.
     */
    static Action ActionFor(const QKeyEvent *pEvent, QPointF *pStep = nullptr);

    /**
     * The new width (or height) of a window that starts at dStart and is dExtent long when its
     * far edge moves by dChange on a screen that ends at dLimit: the far edge stays on the
     * screen, or where the window already reached beyond it, and a narrowing stops at
     * dMinimum (TVWallWindowRule's minimum size; a window already smaller does not shrink
     * further, nor does a narrowing enlarge it as a mouse drag would).
     */
    static double ResizedExtent(double dStart, double dExtent, double dChange, double dMinimum,
                                double dLimit);

    /**
     * Where a key edit puts one window of the selection: Move shifts it by ptStep as a mouse
     * drag of the whole group rectGroup would (TVWallWindowRule::GroupMemberPos), Resize
     * changes its width and height by ptStep (ResizedExtent with the minimum size). Both on
     * the screen rectScreen, in the screen's coordinates; any other action leaves rectWindow.
     */
    static QRectF EditedRect(Action eAction, const QRectF &rectWindow, const QRectF &rectGroup,
                             const QRectF &rectScreen, const QPointF &ptStep);
};

} // namespace UICommonMdl
