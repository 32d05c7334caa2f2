// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWndPrivate.h"

#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalEagleEye.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScene.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalStyle.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWindow.h"

#include <QAccessible>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace UICommonMdl {

FyTVWallNormalScene *FyTVWallNormalWndPrivate::Scene() const
{
    return qobject_cast<FyTVWallNormalScene *>(q_ptr->scene());
}

FyTVWallNormalScreen *FyTVWallNormalWndPrivate::ScreenAt(int iScreen) const
{
    return iScreen >= 0 && iScreen < m_lstScreens.size() ? m_lstScreens.at(iScreen) : nullptr;
}

FyTVWallNormalWindow *FyTVWallNormalWndPrivate::WindowAt(int iScreen, int iWindow) const
{
    const FyTVWallNormalScreen *pScreen = ScreenAt(iScreen);
    return pScreen ? pScreen->ItemAt(iWindow) : nullptr;
}

FyTVWallNormalScreen *FyTVWallNormalWndPrivate::FirstSelectedScreen() const
{
    const auto it
        = std::find_if(m_lstScreens.cbegin(), m_lstScreens.cend(),
                       [](const FyTVWallNormalScreen *pScreen) { return pScreen->IsSelected(); });
    return it != m_lstScreens.cend() ? *it : nullptr;
}

QPointF FyTVWallNormalWndPrivate::EagleEyeCorner() const
{
    // The viewport, not the whole view, so that a frame does not push the overview out.
    const QSize viewSize = q_ptr->viewport()->size();
    const QSizeF eyeSize = m_pEagleEye ? m_pEagleEye->boundingRect().size() : QSizeF();
    const int x = static_cast<int>(std::trunc((viewSize.width() - 1) - eyeSize.width() + 1));
    const int y = static_cast<int>(std::trunc((viewSize.height() - 1) - eyeSize.height() + 1));
    return q_ptr->mapToScene(QPoint(x, y));
}

void FyTVWallNormalWndPrivate::PlaceEagleEye()
{
    if (m_pEagleEye)
        m_pEagleEye->setPos(EagleEyeCorner());
}

void FyTVWallNormalWndPrivate::Zoom(int iDelta)
{
    using namespace TVWallNormalStyle;
    QTransform transform = q_ptr->transform();
    double dScaleX = 0.0;
    double dScaleY = 0.0;
    if (iDelta >= 1) {
        transform.scale(ZoomStep, ZoomStep);
        dScaleX = std::min(transform.m11(), MaxZoom);
        dScaleY = std::min(transform.m22(), MaxZoom);
    } else {
        transform.scale(1 / ZoomStep, 1 / ZoomStep);
        dScaleX = std::max(transform.m11(), MinZoom);
        dScaleY = std::max(transform.m22(), MinZoom);
    }
    q_ptr->setTransform(QTransform(dScaleX, transform.m12(), transform.m13(), transform.m21(),
                                   dScaleY, transform.m23(), transform.m31(), transform.m32(),
                                   transform.m33()));
}

void FyTVWallNormalWndPrivate::RefreshEagleEyeWindows()
{
    if (!m_pEagleEye)
        return;
    m_pEagleEye->SetWindows(m_bEagleEyeShowWindows ? TVWallEagleEyeSkin::WallWindows(*q_ptr)
                                                   : QVector<TVWallEagleEyeSkin::Window>());
}

void FyTVWallNormalWndPrivate::PushLayoutEdit(FyTVWallNormalScreen *pScreen,
                                              TVWallLayoutCommand::Kind eKind,
                                              const QVector<TVWallLayoutCommand::Entry> &vecEntries)
{
    const int iScreen = m_lstScreens.indexOf(pScreen);
    if (iScreen < 0 || !m_pUndoStack)
        return;
    if (TVWallLayoutCommand *pCommand
        = TVWallLayoutCommand::Create(this, eKind, iScreen, vecEntries))
        m_pUndoStack->push(pCommand);
}

int FyTVWallNormalWndPrivate::WindowIndex(int iScreen, const QObject *pWindow) const
{
    const FyTVWallNormalScreen *pScreen = ScreenAt(iScreen);
    if (!pScreen || !pWindow)
        return -1;
    for (int i = 0; i < pScreen->GetOpenWindowCount(); ++i)
        if (pScreen->ItemAt(i) == pWindow)
            return i;
    return -1;
}

void FyTVWallNormalWndPrivate::RestoreWindow(int iScreen, int iWindow,
                                             const TVWallWindowState &struState)
{
    if (FyTVWallNormalWindow *pWindow = WindowAt(iScreen, iWindow))
        pWindow->SetLayoutState(struState);
}

void FyTVWallNormalWndPrivate::RestackWindows(int iScreen,
                                              const QVector<QPair<int, double>> &vecStack)
{
    for (const auto &stack : vecStack)
        if (FyTVWallNormalWindow *pWindow = WindowAt(iScreen, stack.first))
            pWindow->setZValue(stack.second);
}

bool FyTVWallNormalWndPrivate::IsDragging() const
{
    return std::any_of(m_lstScreens.cbegin(), m_lstScreens.cend(),
                       [](const FyTVWallNormalScreen *pScreen) { return pScreen->IsDragging(); });
}

void FyTVWallNormalWndPrivate::CancelDrags()
{
    for (FyTVWallNormalScreen *pScreen : qAsConst(m_lstScreens))
        pScreen->CancelDrag();
}

int FyTVWallNormalWndPrivate::SelectedScreen() const
{
    return m_lstScreens.indexOf(FirstSelectedScreen());
}

int FyTVWallNormalWndPrivate::WindowCount(int iScreen) const
{
    const FyTVWallNormalScreen *pScreen = ScreenAt(iScreen);
    return pScreen ? pScreen->GetOpenWindowCount() : 0;
}

bool FyTVWallNormalWndPrivate::IsWindowSelected(int iScreen, int iWindow) const
{
    const FyTVWallNormalWindow *pWindow = WindowAt(iScreen, iWindow);
    return pWindow && pWindow->isSelected();
}

bool FyTVWallNormalWndPrivate::IsWindowFree(int iScreen, int iWindow) const
{
    const FyTVWallNormalWindow *pWindow = WindowAt(iScreen, iWindow);
    return pWindow && pWindow->GetScaleRect().bFreeMode;
}

int FyTVWallNormalWndPrivate::FocusWindow(int iScreen) const
{
    return WindowIndex(iScreen, FocusWindow());
}

void FyTVWallNormalWndPrivate::EditSelectedWindows(int iScreen, TVWallKeyEdit::Action eAction,
                                                   const QPointF &ptStep)
{
    if (FyTVWallNormalScreen *pScreen = ScreenAt(iScreen))
        pScreen->EditSelectedWindows(eAction, ptStep);
}

void FyTVWallNormalWndPrivate::SelectAlone(int iScreen, int iWindow)
{
    FyTVWallNormalScreen *pScreen = ScreenAt(iScreen);
    FyTVWallNormalWindow *pWindow = WindowAt(iScreen, iWindow);
    if (!pScreen || !pWindow)
        return;
    // As a press in single selection: the screen and this window alone become selected.
    const QList<int> lstBefore = pScreen->GetSelectedWindowIndexs();
    m_pCurrentWindow = pWindow;
    pScreen->SelectAlone();
    pWindow->setSelected(true);
    if (lstBefore != QList<int> { iWindow })
        Q_EMIT pScreen->SignalWindowSelectedChanged();
    q_ptr->ensureVisible(pWindow, 0, 0);
    UpdateFocusWindow();
}

void FyTVWallNormalWndPrivate::SelectAll(int iScreen)
{
    FyTVWallNormalScreen *pScreen = ScreenAt(iScreen);
    if (!pScreen)
        return;
    bool bChanged = false;
    for (int i = 0; i < pScreen->GetOpenWindowCount(); ++i) {
        FyTVWallNormalWindow *pWindow = pScreen->ItemAt(i);
        if (!pWindow->isSelected()) {
            pWindow->setSelected(true);
            bChanged = true;
        }
    }
    if (bChanged)
        Q_EMIT pScreen->SignalWindowSelectedChanged();
}

void FyTVWallNormalWndPrivate::RequestClose(int iScreen, int iWindow)
{
    Q_EMIT q_ptr->SignalWindowCloseBtnClicked(iScreen, iWindow);
}

void FyTVWallNormalWndPrivate::ToggleMaximized(int iScreen, int iWindow)
{
    if (FyTVWallNormalWindow *pWindow = WindowAt(iScreen, iWindow))
        pWindow->TriggerTitleButton(FyTVWallNormalWindow::ButtonType_Max);
}

FyTVWallNormalWindow *FyTVWallNormalWndPrivate::FocusWindow() const
{
    const FyTVWallNormalScreen *pScreen = FirstSelectedScreen();
    if (!pScreen)
        return nullptr;
    FyTVWallNormalWindow *pFirst = nullptr;
    for (int i = 0; i < pScreen->GetOpenWindowCount(); ++i) {
        FyTVWallNormalWindow *pWindow = pScreen->ItemAt(i);
        if (!pWindow->isSelected())
            continue;
        if (pWindow == m_pCurrentWindow.data())
            return pWindow;
        if (!pFirst)
            pFirst = pWindow;
    }
    return pFirst;
}

void FyTVWallNormalWndPrivate::UpdateFocusWindow()
{
    if (!q_ptr->hasFocus())
        m_bKeyboardFocus = false;
    FyTVWallNormalWindow *pFocus = m_bKeyboardFocus ? FocusWindow() : nullptr;
    if (pFocus == m_pShownFocus.data())
        return;
    for (const FyTVWallNormalScreen *pScreen : qAsConst(m_lstScreens))
        for (int i = 0; i < pScreen->GetOpenWindowCount(); ++i)
            if (pScreen->ItemAt(i) == m_pShownFocus.data())
                pScreen->ItemAt(i)->SetFocusShown(false);
    m_pShownFocus = pFocus;
    if (!pFocus)
        return;
    pFocus->SetFocusShown(true);
    QAccessibleEvent event(pFocus, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

} // namespace UICommonMdl
