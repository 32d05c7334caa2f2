// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "TVWallClientCommand.h"

#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

#include <QCoreApplication>

using UICommonMdl::FyTVWallOperateWnd;

// Makes one window opening or closing repeatable in both directions. The command holds a snapshot
// of the window; redo() and undo() choose between Open() and Close() by the stored direction, and
// both end with the client's callback so that its views can follow. A close command therefore
// needs Find() to fill the snapshot while the window still exists.
TVWallClientCommand::TVWallClientCommand(FyTVWallOperateWnd *pWall, bool bOpen,
                                         const Window &window, std::function<void()> fnChanged)
    : m_pWall(pWall)
    , m_bOpen(bOpen)
    , m_window(window)
    , m_fnChanged(std::move(fnChanged))
{
    const QString strName = QString::fromStdString(window.struSource.strText1);
    setText(bOpen ? QCoreApplication::translate("Gallery", "Open %1").arg(strName)
                  : QCoreApplication::translate("Gallery", "Close %1").arg(strName));
}

bool TVWallClientCommand::Find(FyTVWallOperateWnd *pWall, int iScreen, int iWindow, Window &window)
{
    // Reading the scale doubles as the test that the window exists, so on failure the fields below
    // keep their old values.
    if (!pWall->GetWindowScale(iScreen, iWindow, window.struScale))
        return false;
    window.iScreen = iScreen;
    window.iId = pWall->GetWindowUserData(iScreen, iWindow).toInt();
    window.struSource = pWall->GetWindowSourceInfo(iScreen, iWindow);
    window.bHasSource = !pWall->GetWindowSourceInfos(iScreen, iWindow).empty();
    return true;
}

void TVWallClientCommand::undo()
{
    m_bOpen ? Close() : Open();
}

void TVWallClientCommand::redo()
{
    m_bOpen ? Open() : Close();
}

int TVWallClientCommand::IndexOf() const
{
    for (int i = 0; i < m_pWall->GetWindowCount(m_window.iScreen); ++i)
        if (m_pWall->GetWindowUserData(m_window.iScreen, i).toInt() == m_window.iId)
            return i;
    return -1;
}

void TVWallClientCommand::Open()
{
    // Passing the id as user data again is what lets IndexOf() find the reopened window. A
    // negative index means no window was opened, so no source is set.
    const int iWindow = m_pWall->OpenWindow(m_window.iScreen, m_window.struScale, m_window.iId);
    if (iWindow >= 0 && m_window.bHasSource) {
        m_pWall->SetWindowSourceInfo(m_window.iScreen, iWindow, m_window.struSource, true);
        m_pWall->SetWindowContentText(m_window.iScreen, iWindow,
                                      QString::fromStdString(m_window.struSource.strText1));
    }
    if (m_fnChanged)
        m_fnChanged();
}

void TVWallClientCommand::Close()
{
    m_pWall->DeleteWindow(m_window.iScreen, IndexOf());
    if (m_fnChanged)
        m_fnChanged();
}
