// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallLayoutCommand.h"

#include <QCoreApplication>

#include <algorithm>

namespace UICommonMdl {

namespace {

bool sameRect(const FyGUI::StructScaleRect &a, const FyGUI::StructScaleRect &b)
{
    // The comparison has no tolerance, so 0.5 and 0.5000001 differ. With a tolerance, Create would
    // drop a very small edit and it could not be undone.
    return a.dLeft == b.dLeft && a.dTop == b.dTop && a.dRight == b.dRight && a.dBottom == b.dBottom
        && a.bFreeMode == b.bFreeMode;
}

QString tr(const char *pText)
{
    return QCoreApplication::translate("UICommonMdl::TVWallLayoutCommand", pText);
}

QString windowName(int iScreen, int iWindow)
{
    // Indexes count from 0, so screen 0 and window 1 give "1-2".
    return QStringLiteral("%1-%2").arg(iScreen + 1).arg(iWindow + 1);
}

} // namespace

bool TVWallWindowState::operator==(const TVWallWindowState &other) const
{
    return sameRect(struScale, other.struScale) && sameRect(struNormalScale, other.struNormalScale)
        && bMaximized == other.bMaximized && bSelfAdapted == other.bSelfAdapted
        && dStackValue == other.dStackValue;
}

TVWallLayoutTarget::~TVWallLayoutTarget() = default;

// The target is not owned and must outlive the command. The text is fixed here from the indexes at
// the time of the edit and does not follow later index changes.
TVWallLayoutCommand::TVWallLayoutCommand(TVWallLayoutTarget *pTarget, Kind eKind, int iScreen,
                                         const QVector<Entry> &vecEntries)
    : m_pTarget(pTarget)
    , m_eKind(eKind)
    , m_iScreen(iScreen)
    , m_vecEntries(vecEntries)
{
    QList<int> lstWindows;
    for (const Entry &entry : qAsConst(m_vecEntries))
        lstWindows.append(entry.iWindow);
    setText(Text(eKind, iScreen, lstWindows));
}

TVWallLayoutCommand *TVWallLayoutCommand::Create(TVWallLayoutTarget *pTarget, Kind eKind,
                                                 int iScreen, const QVector<Entry> &vecEntries)
{
    QVector<Entry> vecChanged;
    // A window deleted by now has a null pointer and is left out too.
    for (const Entry &entry : vecEntries)
        if (entry.pWindow && entry.struBefore != entry.struAfter)
            vecChanged.append(entry);
    if (!pTarget || vecChanged.isEmpty())
        return nullptr;
    // Sorted so that SameWindows can compare two commands position by position: entries listed as
    // 3, 1 and later as 1, 3 still match.
    std::sort(vecChanged.begin(), vecChanged.end(),
              [](const Entry &a, const Entry &b) { return a.iWindow < b.iWindow; });
    return new TVWallLayoutCommand(pTarget, eKind, iScreen, vecChanged);
}

QString TVWallLayoutCommand::Text(Kind eKind, int iScreen, const QList<int> &lstWindows)
{
    const int iCount = lstWindows.size();
    // first() must not be called on an empty list, so the name stays empty then.
    const QString strName = iCount > 0 ? windowName(iScreen, lstWindows.first()) : QString();
    switch (eKind) {
    case Move:
    case KeyMove:
        return iCount == 1 ? tr("Move window %1").arg(strName) : tr("Move %1 windows").arg(iCount);
    case Resize:
    case KeyResize:
        return iCount == 1 ? tr("Resize window %1").arg(strName)
                           : tr("Resize %1 windows").arg(iCount);
    // Maximising, restoring and fitting take one window at a time.
    case Maximise:
        return tr("Maximise window %1").arg(strName);
    case Restore:
        return tr("Restore window %1").arg(strName);
    case SelfAdapt:
        return tr("Fit window %1").arg(strName);
    }
    return QString();
}

int TVWallLayoutCommand::id() const
{
    // Only key edits merge; QUndoStack never merges commands whose id is -1.
    switch (m_eKind) {
    // Two ids keep moves and resizes apart, since QUndoStack tries to merge two commands only when
    // their ids are equal.
    case KeyMove:
        return 0x74570001;
    case KeyResize:
        return 0x74570002;
    default:
        return -1;
    }
}

bool TVWallLayoutCommand::SameWindows(const TVWallLayoutCommand &other) const
{
    if (other.m_iScreen != m_iScreen || other.m_vecEntries.size() != m_vecEntries.size())
        return false;
    for (int i = 0; i < m_vecEntries.size(); ++i) {
        const Entry &mine = m_vecEntries.at(i);
        const Entry &theirs = other.m_vecEntries.at(i);
        // The next key edit starts where this one ended, or something else moved the window
        // in between and the two are not one edit.
        if (!mine.pWindow || mine.pWindow != theirs.pWindow || mine.struAfter != theirs.struBefore)
            return false;
    }
    return true;
}

// QUndoStack calls this on the earlier entry with the command just pushed. The entry keeps its own
// before states and takes over the other's after states: a window moved from 0.1 to 0.2 and then
// from 0.2 to 0.3 goes straight back to 0.1 on undo.
bool TVWallLayoutCommand::mergeWith(const QUndoCommand *pOther)
{
    const auto *pCommand = dynamic_cast<const TVWallLayoutCommand *>(pOther);
    // An entry that was undone or redone is sealed, so a key edit made after that starts its own
    // entry.
    if (!pCommand || m_bSealed || pCommand->m_eKind != m_eKind || !SameWindows(*pCommand))
        return false;
    bool bChanged = false;
    for (int i = 0; i < m_vecEntries.size(); ++i) {
        Entry &entry = m_vecEntries[i];
        entry.struAfter = pCommand->m_vecEntries.at(i).struAfter;
        bChanged = bChanged || entry.struBefore != entry.struAfter;
    }
    // Moved there and back: nothing left to undo, and the stack drops the entry.
    setObsolete(!bChanged);
    return true;
}

void TVWallLayoutCommand::undo()
{
    m_bSealed = true;
    Apply(false);
}

// QUndoStack::push calls redo() once. That first call only sets the flag and leaves the entry open
// for merging; later calls apply the after states.
void TVWallLayoutCommand::redo()
{
    // The push follows the edit, which is already on the wall.
    if (!m_bPushed) {
        m_bPushed = true;
        return;
    }
    m_bSealed = true;
    Apply(true);
}

// Works in three passes: find the windows that still exist, restore each in the order of the
// indexes found, then restack them if the edit changed a stacking value.
void TVWallLayoutCommand::Apply(bool bAfter)
{
    const auto stateOf = [bAfter](const Entry &entry) -> const TVWallWindowState & {
        return bAfter ? entry.struAfter : entry.struBefore;
    };
    // Windows opened or closed since the edit moved the indexes: they are looked up again, and
    // again before each report, since the client may close windows on an earlier one.
    QVector<QPair<int, const Entry *>> vecLive;
    for (const Entry &entry : qAsConst(m_vecEntries)) {
        const int iWindow = entry.pWindow ? m_pTarget->WindowIndex(m_iScreen, entry.pWindow) : -1;
        // The pointers lead into m_vecEntries, which must not be changed until this method is
        // done.
        if (iWindow >= 0)
            vecLive.append({ iWindow, &entry });
    }
    std::sort(vecLive.begin(), vecLive.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    bool bRestack = false;
    for (const auto &live : qAsConst(vecLive)) {
        const Entry &entry = *live.second;
        const int iWindow = entry.pWindow ? m_pTarget->WindowIndex(m_iScreen, entry.pWindow) : -1;
        if (iWindow < 0)
            continue;
        m_pTarget->RestoreWindow(m_iScreen, iWindow, stateOf(entry));
        // Before and after are compared with each other, so undo and redo come to the same answer
        // for a window.
        bRestack = bRestack || entry.struBefore.dStackValue != entry.struAfter.dStackValue;
    }
    if (!bRestack)
        return;
    QVector<QPair<int, double>> vecStack;
    // The list holds each window of the command that still exists, also one whose own stacking
    // value did not change.
    for (const auto &live : qAsConst(vecLive)) {
        const Entry &entry = *live.second;
        const int iWindow = entry.pWindow ? m_pTarget->WindowIndex(m_iScreen, entry.pWindow) : -1;
        if (iWindow >= 0)
            vecStack.append({ iWindow, stateOf(entry).dStackValue });
    }
    m_pTarget->RestackWindows(m_iScreen, vecStack);
}

} // namespace UICommonMdl
