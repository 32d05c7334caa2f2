// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include "uicommonmodule_export.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QUndoCommand>
#include <QVector>

namespace UICommonMdl {

/**
 * What undo and redo put back of one TV-wall window: its rectangle, the rectangle its restore
 * button returns to, whether it is maximised or fitted to the monitor grid, and its stacking
 * value (the editing view's item z value, the live view's place from the bottom).
 * Two states are equal only when every member is exactly equal.
 * \since 1.1
 */
struct UICOMMONMODULE_EXPORT TVWallWindowState
{
    FyGUI::StructScaleRect struScale;
    FyGUI::StructScaleRect struNormalScale;
    bool bMaximized = false;
    bool bSelfAdapted = false;
    double dStackValue = 0.0;

    bool operator==(const TVWallWindowState &other) const;
    bool operator!=(const TVWallWindowState &other) const { return !(*this == other); }
};

/**
 * The view whose windows a TVWallLayoutCommand edits. Each TV-wall view provides one; the
 * command only says which window gets which state, in which order.
 * \since 1.1
 */
class UICOMMONMODULE_EXPORT TVWallLayoutTarget
{
public:
    virtual ~TVWallLayoutTarget();

    /// The window's index on screen iScreen now, or -1 when it is gone.
    virtual int WindowIndex(int iScreen, const QObject *pWindow) const = 0;
    /// Puts window iWindow of screen iScreen into the state exactly (no precision test) and
    /// reports SignalWindowGeoChanged(iScreen, iWindow, rect) for it, nothing else.
    virtual void RestoreWindow(int iScreen, int iWindow, const TVWallWindowState &struState) = 0;
    /// Stacks the windows of screen iScreen (index, stacking value) as the values say.
    virtual void RestackWindows(int iScreen, const QVector<QPair<int, double>> &vecStack) = 0;
};

/**
 * One layout edit the operator made on a TV wall, as an entry of the view's QUndoStack: the
 * windows it changed with their states before and after. The edit has already happened when
 * the command is pushed, so the push does not apply it again. undo() and redo() restore each
 * window that still exists, in window order, and restack when the edit did; a window deleted
 * since is left out. Consecutive key edits of one kind on the same windows merge into one entry.
 * \since 1.1
 */
class UICOMMONMODULE_EXPORT TVWallLayoutCommand : public QUndoCommand
{
public:
    /// What the operator did; the text of the command follows it.
    enum Kind {
        Move, ///< dragged with the mouse: "Move window 1-2", "Move 3 windows"
        Resize, ///< an edge or corner dragged: "Resize window 1-2", "Resize 3 windows"
        Maximise, ///< "Maximise window 2-1"
        Restore, ///< back from maximised or fitted: "Restore window 2-1"
        SelfAdapt, ///< fitted to the monitor grid: "Fit window 2-1"
        KeyMove, ///< moved with the arrow keys (merges), text as Move
        KeyResize ///< resized with Ctrl and the arrow keys (merges), text as Resize
    };

    /// One window of the command: the window itself, its index when the edit was made and
    /// its states before and after the edit.
    struct Entry
    {
        QPointer<QObject> pWindow;
        int iWindow = -1;
        TVWallWindowState struBefore;
        TVWallWindowState struAfter;
    };

    /**
     * A command for the entries of screen iScreen of pTarget whose state changed; null when
     * none did (nothing to undo). The text names screen and windows one-based, as their titles.
     */
    static TVWallLayoutCommand *Create(TVWallLayoutTarget *pTarget, Kind eKind, int iScreen,
                                       const QVector<Entry> &vecEntries);

    /// The command's text for an edit of kind eKind on the given windows (indexes from 0).
    static QString Text(Kind eKind, int iScreen, const QList<int> &lstWindows);

    Kind GetKind() const { return m_eKind; }
    int GetScreen() const { return m_iScreen; }
    QVector<Entry> GetEntries() const { return m_vecEntries; }

    int id() const override;
    bool mergeWith(const QUndoCommand *pOther) override;
    void undo() override;
    void redo() override;

private:
    TVWallLayoutCommand(TVWallLayoutTarget *pTarget, Kind eKind, int iScreen,
                        const QVector<Entry> &vecEntries);
    void Apply(bool bAfter);
    bool SameWindows(const TVWallLayoutCommand &other) const;

    TVWallLayoutTarget *const m_pTarget;
    const Kind m_eKind;
    const int m_iScreen;
    QVector<Entry> m_vecEntries;
    bool m_bPushed = false;
    bool m_bSealed = false;
};

} // namespace UICommonMdl
