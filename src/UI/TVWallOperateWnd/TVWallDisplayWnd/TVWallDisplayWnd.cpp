// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"

#include "UI/Common/CommonFun.h"
#include "UI/TVWallOperateWnd/TVWallAccessible.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayGeometry.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayLook.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"
#include "UI/TVWallOperateWnd/TVWallExport.h"
#include "UI/TVWallOperateWnd/TVWallKeyInput.h"
#include "UI/TVWallOperateWnd/TVWallKeyTarget.h"
#include "UI/TVWallOperateWnd/TVWallLayoutCommand.h"
#include "UI/TVWallOperateWnd/TVWallScaleRule.h"

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPointer>
#include <QUndoStack>
#include <QWheelEvent>
#include <algorithm>

#include <algorithm>
#include <utility>

namespace UICommonMdl {

class FyTVWallDisplayWndPrivate : public TVWallLayoutTarget, public TVWallKeyTarget
{
public:
    explicit FyTVWallDisplayWndPrivate(FyTVWallDisplayWnd *q)
        : q_ptr(q)
    { }

    void Clear();
    FyTVWallDisplayScreen *Screen(int iScreen) const;
    FyTVWallDisplayWindow *Window(int iScreen, int iWindow) const;
    int SenderIndex(const QObject *pSender) const;

    // Undo and keyboard editing
    int WindowIndex(int iScreen, const QObject *pWindow) const override;
    void RestoreWindow(int iScreen, int iWindow, const TVWallWindowState &struState) override;
    void RestackWindows(int iScreen, const QVector<QPair<int, double>> &vecStack) override;
    QUndoStack *UndoStack() const override { return m_pUndoStack; }
    bool IsDragging() const override;
    void CancelDrags() override;
    int SelectionMode() const override { return m_eSelectionMode; }
    int SelectedScreen() const override { return q_ptr->GetSelectedScreenIndex(); }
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
    // The window that holds the keyboard focus, or, while the view itself holds it, the one
    // last tabbed to while it stays selected, else the first selected window of the selected
    // screen; null while the focus is outside the view.
    FyTVWallDisplayWindow *FocusWindow() const;
    void UpdateFocusWindow();
    // Compared as objects: a window being destroyed is no longer one of ours.
    FyTVWallDisplayWindow *WindowOfView(const QObject *pObject) const;

    FyTVWallDisplayWnd *const q_ptr;
    FyTVWallDisplayWnd::SelectionMode m_eSelectionMode = FyTVWallDisplayWnd::SingleSelection;
    QList<FyTVWallDisplayScreen *> m_lstScreens;
    bool m_bWindowTitleShow = false;
    int m_iRows = 0;
    int m_iCols = 0;
    int m_iSnapDistance = 0;
    bool m_bDropToScreen = false;
    QUndoStack *m_pUndoStack = nullptr;
    TVWallKeyInput *m_pKeyInput = nullptr;
    QPointer<QObject> m_pCurrentWindow;
    QPointer<QObject> m_pShownFocus;
    QMetaObject::Connection m_focusConnection;
    // A key was pressed, or the focus came by Tab, since the focus entered the view: only then
    // is the focus shown, so that the mouse sees the wall as it always was.
    bool m_bKeyboardFocus = false;
};

int FyTVWallDisplayWndPrivate::WindowIndex(int iScreen, const QObject *pWindow) const
{
    const FyTVWallDisplayScreen *pScreen = Screen(iScreen);
    if (!pScreen || !pWindow)
        return -1;
    for (int i = 0; i < pScreen->GetOpenWindowCount(); ++i)
        if (pScreen->ItemAt(i) == pWindow)
            return i;
    return -1;
}

void FyTVWallDisplayWndPrivate::RestoreWindow(int iScreen, int iWindow,
                                              const TVWallWindowState &struState)
{
    if (FyTVWallDisplayWindow *pWindow = Window(iScreen, iWindow))
        pWindow->SetLayoutState(struState);
}

void FyTVWallDisplayWndPrivate::RestackWindows(int iScreen,
                                               const QVector<QPair<int, double>> &vecStack)
{
    FyTVWallDisplayScreen *pScreen = Screen(iScreen);
    if (!pScreen)
        return;
    // Each window goes back to its place from the bottom; the others keep their order.
    QList<QMdiSubWindow *> lstOrder = pScreen->subWindowList(QMdiArea::StackingOrder);
    QVector<QPair<int, double>> vecSorted = vecStack;
    std::sort(vecSorted.begin(), vecSorted.end(),
              [](const auto &a, const auto &b) { return a.second < b.second; });
    for (const auto &stack : qAsConst(vecSorted)) {
        FyTVWallDisplayWindow *pWindow = pScreen->ItemAt(stack.first);
        if (!pWindow || !lstOrder.removeOne(pWindow))
            continue;
        lstOrder.insert(std::min(std::max(0, int(stack.second)), int(lstOrder.size())), pWindow);
    }
    for (QMdiSubWindow *pWindow : qAsConst(lstOrder))
        pWindow->raise();
}

bool FyTVWallDisplayWndPrivate::IsDragging() const
{
    return std::any_of(m_lstScreens.cbegin(), m_lstScreens.cend(),
                       [](const FyTVWallDisplayScreen *pScreen) { return pScreen->IsDragging(); });
}

void FyTVWallDisplayWndPrivate::CancelDrags()
{
    for (FyTVWallDisplayScreen *pScreen : qAsConst(m_lstScreens))
        pScreen->CancelDrag();
}

int FyTVWallDisplayWndPrivate::WindowCount(int iScreen) const
{
    const FyTVWallDisplayScreen *pScreen = Screen(iScreen);
    return pScreen ? pScreen->GetOpenWindowCount() : 0;
}

bool FyTVWallDisplayWndPrivate::IsWindowSelected(int iScreen, int iWindow) const
{
    const FyTVWallDisplayWindow *pWindow = Window(iScreen, iWindow);
    return pWindow && pWindow->GetWindowSelectedEnable();
}

bool FyTVWallDisplayWndPrivate::IsWindowFree(int iScreen, int iWindow) const
{
    const FyTVWallDisplayWindow *pWindow = Window(iScreen, iWindow);
    return pWindow && pWindow->GetScaleRect().bFreeMode;
}

int FyTVWallDisplayWndPrivate::FocusWindow(int iScreen) const
{
    return WindowIndex(iScreen, FocusWindow());
}

void FyTVWallDisplayWndPrivate::EditSelectedWindows(int iScreen, TVWallKeyEdit::Action eAction,
                                                    const QPointF &ptStep)
{
    if (FyTVWallDisplayScreen *pScreen = Screen(iScreen))
        pScreen->EditSelectedWindows(eAction, ptStep);
}

void FyTVWallDisplayWndPrivate::SelectAlone(int iScreen, int iWindow)
{
    FyTVWallDisplayScreen *pScreen = Screen(iScreen);
    const QPointer<FyTVWallDisplayWindow> pWindow = Window(iScreen, iWindow);
    if (!pScreen || !pWindow)
        return;
    // As a click in single selection; the window takes the focus as a click gives it.
    m_pCurrentWindow = pWindow;
    bool bChanged = false;
    for (int i = 0; i < pScreen->GetOpenWindowCount(); ++i) {
        FyTVWallDisplayWindow *pOther = pScreen->ItemAt(i);
        if (pOther->GetWindowSelectedEnable() != (i == iWindow)) {
            pOther->SetWindowSelectedEnable(i == iWindow);
            bChanged = true;
        }
    }
    if (bChanged)
        Q_EMIT q_ptr->SignalWindowSelectedChanged(iScreen);
    if (pWindow)
        pWindow->setFocus(Qt::TabFocusReason);
    UpdateFocusWindow();
}

void FyTVWallDisplayWndPrivate::SelectAll(int iScreen)
{
    FyTVWallDisplayScreen *pScreen = Screen(iScreen);
    if (!pScreen)
        return;
    bool bChanged = false;
    for (int i = 0; i < pScreen->GetOpenWindowCount(); ++i) {
        FyTVWallDisplayWindow *pWindow = pScreen->ItemAt(i);
        if (!pWindow->GetWindowSelectedEnable()) {
            pWindow->SetWindowSelectedEnable(true);
            bChanged = true;
        }
    }
    if (bChanged)
        Q_EMIT q_ptr->SignalWindowSelectedChanged(iScreen);
}

void FyTVWallDisplayWndPrivate::RequestClose(int iScreen, int iWindow)
{
    Q_EMIT q_ptr->SignalWindowCloseBtnClicked(iScreen, iWindow);
}

void FyTVWallDisplayWndPrivate::ToggleMaximized(int iScreen, int iWindow)
{
    if (FyTVWallDisplayWindow *pWindow = Window(iScreen, iWindow))
        pWindow->ToggleMaximized();
}

FyTVWallDisplayWindow *FyTVWallDisplayWndPrivate::WindowOfView(const QObject *pObject) const
{
    for (const FyTVWallDisplayScreen *pScreen : m_lstScreens)
        for (FyTVWallDisplayWindow *pWindow : pScreen->GetOpenWindows())
            if (pObject && static_cast<const QObject *>(pWindow) == pObject)
                return pWindow;
    return nullptr;
}

FyTVWallDisplayWindow *FyTVWallDisplayWndPrivate::FocusWindow() const
{
    QWidget *pFocus = QApplication::focusWidget();
    if (!pFocus || (pFocus != q_ptr && !q_ptr->isAncestorOf(pFocus)))
        return nullptr;
    for (QWidget *pWidget = pFocus; pWidget && pWidget != q_ptr; pWidget = pWidget->parentWidget())
        if (FyTVWallDisplayWindow *pWindow = WindowOfView(pWidget))
            return pWindow;
    const FyTVWallDisplayScreen *pScreen = Screen(q_ptr->GetSelectedScreenIndex());
    if (!pScreen)
        return nullptr;
    FyTVWallDisplayWindow *pFirst = nullptr;
    for (int i = 0; i < pScreen->GetOpenWindowCount(); ++i) {
        FyTVWallDisplayWindow *pWindow = pScreen->ItemAt(i);
        if (!pWindow->GetWindowSelectedEnable())
            continue;
        if (pWindow == m_pCurrentWindow.data())
            return pWindow;
        if (!pFirst)
            pFirst = pWindow;
    }
    return pFirst;
}

void FyTVWallDisplayWndPrivate::UpdateFocusWindow()
{
    FyTVWallDisplayWindow *pWindow = FocusWindow();
    if (!pWindow && !q_ptr->hasFocus())
        m_bKeyboardFocus = false;
    FyTVWallDisplayWindow *pFocus = m_bKeyboardFocus ? pWindow : nullptr;
    if (pFocus == m_pShownFocus.data())
        return;
    // A window on its way out is no longer listed and gets no call.
    if (FyTVWallDisplayWindow *pShown = WindowOfView(m_pShownFocus.data()))
        pShown->SetFocusShown(false);
    m_pShownFocus = pFocus;
    if (!pFocus)
        return;
    pFocus->SetFocusShown(true);
    QAccessibleEvent event(pFocus, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void FyTVWallDisplayWndPrivate::Clear()
{
    const QList<FyTVWallDisplayScreen *> lstScreens = m_lstScreens;
    m_lstScreens.clear();
    for (FyTVWallDisplayScreen *pScreen : lstScreens)
        TVWallAccessible::NotifyDestroyed(pScreen);
    qDeleteAll(lstScreens);
}

FyTVWallDisplayScreen *FyTVWallDisplayWndPrivate::Screen(int iScreen) const
{
    if (iScreen < 0 || iScreen >= m_lstScreens.size())
        return nullptr;
    return m_lstScreens.at(iScreen);
}

FyTVWallDisplayWindow *FyTVWallDisplayWndPrivate::Window(int iScreen, int iWindow) const
{
    const FyTVWallDisplayScreen *pScreen = Screen(iScreen);
    return pScreen ? pScreen->ItemAt(iWindow) : nullptr;
}

int FyTVWallDisplayWndPrivate::SenderIndex(const QObject *pSender) const
{
    for (int i = 0; i < m_lstScreens.size(); ++i) {
        if (m_lstScreens.at(i) == pSender)
            return i;
    }
    return -1;
}

FyTVWallDisplayWnd::FyTVWallDisplayWnd(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<FyTVWallDisplayWndPrivate>(this))
{
    RegisterTVWallMetaTypes();
    setAcceptDrops(true);
    CommonFun::SetStyleSheet(this, QStringLiteral("TVWallOperateWnd"), QString(), QString());

    setFocusPolicy(Qt::StrongFocus);
    d->m_pUndoStack = new QUndoStack(this);
    d->m_pKeyInput = new TVWallKeyInput(
        [this](TVWallKeyEdit::Action eAction, const QPointF &ptStep, bool bPerform) {
            return d->HandleKey(eAction, ptStep, bPerform);
        },
        this,
        [this] {
            d->m_bKeyboardFocus = true;
            d->UpdateFocusWindow();
        });
    d->m_pKeyInput->Watch(this);
    // Also while a window gives up the focus from its destructor: it is no longer listed then.
    d->m_focusConnection
        = connect(qApp, &QApplication::focusChanged, this, [this] { d->UpdateFocusWindow(); });
}

FyTVWallDisplayWnd::~FyTVWallDisplayWnd()
{
    // The view itself gives up the focus after the private object is gone.
    disconnect(d->m_focusConnection);
    d->Clear();
}

void FyTVWallDisplayWnd::SetTVWallGridCount(int iRows, int iCols)
{
    d->m_iRows = iRows;
    d->m_iCols = iCols;
}

int FyTVWallDisplayWnd::GetRowCount() const
{
    return d->m_iRows;
}

int FyTVWallDisplayWnd::GetColumnCount() const
{
    return d->m_iCols;
}

void FyTVWallDisplayWnd::SetWindowTitleShow(bool bShow)
{
    d->m_bWindowTitleShow = bShow;
}

int FyTVWallDisplayWnd::AddScreen(const FyGUI::StructScaleRect &struScale, const QVariant &varData)
{
    return AddScreen(struScale, QIcon(), QString(), varData);
}

int FyTVWallDisplayWnd::AddScreen(const FyGUI::StructScaleRect &struScale, const QIcon &icon,
                                  const QString &strTitle, const QVariant &varData)
{
    if (d->m_iRows < 1 || d->m_iCols < 1) {
        qWarning("---FyGUI--- FyTVWallDisplayWnd::AddScreen: iRows = %d, iCols = %d", d->m_iRows,
                 d->m_iCols);
        return -1;
    }
    if (!TVWallScaleRule::IsFinite(struScale))
        return -1;
    const int iScreenRows
        = DisplayGeometry::TruncToInt(d->m_iRows * (struScale.dBottom - struScale.dTop) + 0.5);
    const int iScreenCols
        = DisplayGeometry::TruncToInt(d->m_iCols * (struScale.dRight - struScale.dLeft) + 0.5);
    auto *pScreen = new FyTVWallDisplayScreen(this, iScreenRows, iScreenCols, this);
    pScreen->SetScaleRect(struScale);
    pScreen->SetIcon(icon);
    pScreen->SetTitle(strTitle);
    pScreen->SetScreenUserData(varData);
    pScreen->show();

    connect(pScreen, &FyTVWallDisplayScreen::SignalWindowCloseBtnClicked, this,
            &FyTVWallDisplayWnd::OnWindowCloseBtnClicked);
    connect(pScreen, &FyTVWallDisplayScreen::SignalWindowGeoChanged, this,
            &FyTVWallDisplayWnd::OnWindowGeoChanged);
    connect(pScreen, &FyTVWallDisplayScreen::SignalWindowEvent, this,
            &FyTVWallDisplayWnd::OnWindowEvent);
    connect(pScreen, &FyTVWallDisplayScreen::SignalLabelEvent, this,
            &FyTVWallDisplayWnd::OnLabelEvent);
    connect(pScreen, &FyTVWallDisplayScreen::SignalSelected, this,
            &FyTVWallDisplayWnd::OnScreenSelected);
    pScreen->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pScreen, &QWidget::customContextMenuRequested, this, &FyTVWallDisplayWnd::OnRightMenu);
    connect(pScreen, &FyTVWallDisplayScreen::SignalWindowSelectedChanged, this,
            &FyTVWallDisplayWnd::OnWindowSelectedChanged);
    connect(pScreen, &FyTVWallDisplayScreen::SignalDrawAreaOpenWindow, this,
            &FyTVWallDisplayWnd::OnDrawAreaOpenWindow);
    connect(pScreen, &FyTVWallDisplayScreen::SignalScreenDropEvent, this,
            &FyTVWallDisplayWnd::OnScreenDropEvent);
    connect(pScreen, &FyTVWallDisplayScreen::SignalWindowVolumeBtnClicked, this,
            &FyTVWallDisplayWnd::OnWindowVolumeBtnClicked);
    connect(pScreen, &FyTVWallDisplayScreen::SignalWindowDoubleClicked, this,
            &FyTVWallDisplayWnd::OnWindowDoubleClicked);
    connect(pScreen, &FyTVWallDisplayScreen::SignalWindowClicked, this,
            &FyTVWallDisplayWnd::OnWindowClicked);
    connect(pScreen, &FyTVWallDisplayScreen::Signal3DSite, this,
            &FyTVWallDisplayWnd::OnWindow3DSite);
    connect(pScreen, &FyTVWallDisplayScreen::SignalWindowDropToScreen, this,
            [this, pScreen](int iWindow, FyTVWallDisplayScreen *pTarget,
                            const FyGUI::StructScaleRect &struScale) {
                const int iFrom = d->m_lstScreens.indexOf(pScreen);
                const int iTo = d->m_lstScreens.indexOf(pTarget);
                if (iFrom >= 0 && iTo >= 0)
                    Q_EMIT SignalWindowDropToScreen(iFrom, iWindow, iTo, struScale);
            });
    connect(pScreen, &FyTVWallDisplayScreen::SignalLayoutEdited, this,
            [this, pScreen](int iKind, const QVector<TVWallLayoutCommand::Entry> &vecEntries) {
                const int iScreen = d->m_lstScreens.indexOf(pScreen);
                if (TVWallLayoutCommand *pCommand = TVWallLayoutCommand::Create(
                        d.get(), TVWallLayoutCommand::Kind(iKind), iScreen, vecEntries))
                    d->m_pUndoStack->push(pCommand);
            });

    d->m_lstScreens.append(pScreen);
    TVWallAccessible::NotifyCreated(pScreen);
    return d->m_lstScreens.size() - 1;
}

bool FyTVWallDisplayWnd::DeleteAllScreen()
{
    d->m_pUndoStack->clear();
    d->Clear();
    return true;
}

QUndoStack *FyTVWallDisplayWnd::GetUndoStack() const
{
    return d->m_pUndoStack;
}

int FyTVWallDisplayWnd::GetScreenCount() const
{
    return d->m_lstScreens.size();
}

bool FyTVWallDisplayWnd::GetScreenScale(int iScreen, FyGUI::StructScaleRect &struScale) const
{
    const FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    return pScreen && pScreen->GetScaleRect(struScale);
}

bool FyTVWallDisplayWnd::SetScreenTitle(int iScreen, const QString &strTitle)
{
    FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    if (!pScreen)
        return false;
    pScreen->SetTitle(strTitle);
    return true;
}

bool FyTVWallDisplayWnd::SetScreenWindowBackgroudColor(int iScreen, const QColor &color,
                                                       bool bEnable)
{
    FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    if (!pScreen)
        return false;
    pScreen->SetScreenBackgroudColor(color, bEnable);
    return true;
}

bool FyTVWallDisplayWnd::SetScreenBaseMapShow(int iScreen, std::string strPath, bool bShow)
{
    FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    if (!pScreen)
        return false;
    pScreen->SetScreenBaseMap(strPath, bShow);
    return true;
}

bool FyTVWallDisplayWnd::SetScreenContentText(int iScreen, const QString &strText)
{
    FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    if (!pScreen)
        return false;
    pScreen->SetContentText(strText);
    return true;
}

bool FyTVWallDisplayWnd::SetScreenOSDInfo(int iScreen, std::vector<FyGUI::StructOSDInfo> &vecInfos)
{
    FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    if (!pScreen)
        return false;
    pScreen->SetOSDInfo(vecInfos);
    return true;
}

void FyTVWallDisplayWnd::SetScreenUserData(int iScreen, const QVariant &varData)
{
    if (FyTVWallDisplayScreen *pScreen = d->Screen(iScreen))
        pScreen->SetScreenUserData(varData);
}

QVariant FyTVWallDisplayWnd::GetScreenUserData(int iScreen) const
{
    const FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    return pScreen ? pScreen->GetScreenUserData() : QVariant();
}

int FyTVWallDisplayWnd::GetSelectedScreenIndex() const
{
    for (int i = 0; i < d->m_lstScreens.size(); ++i) {
        if (d->m_lstScreens.at(i)->GetScreenSelectedEnable())
            return i;
    }
    return -1;
}

void FyTVWallDisplayWnd::SetSelectedScreenIndex(int iScreen)
{
    for (int i = 0; i < d->m_lstScreens.size(); ++i)
        d->m_lstScreens.at(i)->SetScreenSelectedEnable(i == iScreen);
}

void FyTVWallDisplayWnd::SetPtzFrameSelectedEnable(bool bEnable)
{
    if (FyTVWallDisplayScreen *pScreen = d->Screen(GetSelectedScreenIndex()))
        pScreen->SetPtzSelectedEnable(bEnable);
}

int FyTVWallDisplayWnd::OpenWindow(int iScreen, const FyGUI::StructScaleRect &struScale,
                                   const QVariant &varData)
{
    FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    const int iWindow
        = pScreen ? pScreen->AddOpenWindow(struScale, varData, d->m_bWindowTitleShow) : -1;
    // The area would take the arrows and Ctrl+Tab of a focused window for itself.
    if (iWindow >= 0)
        d->m_pKeyInput->Watch(pScreen->ItemAt(iWindow));
    return iWindow;
}

bool FyTVWallDisplayWnd::DeleteWindow(int iScreen, int iWindow)
{
    FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    return pScreen && pScreen->DeleteOpenWindow(iWindow);
}

void FyTVWallDisplayWnd::DeleteAllWindows(int iScreen)
{
    if (FyTVWallDisplayScreen *pScreen = d->Screen(iScreen))
        pScreen->DeleteAllOpenWindow();
}

void FyTVWallDisplayWnd::DeleteAllWindows()
{
    const QList<FyTVWallDisplayScreen *> lstScreens = d->m_lstScreens;
    for (FyTVWallDisplayScreen *pScreen : lstScreens)
        pScreen->DeleteAllOpenWindow();
}

bool FyTVWallDisplayWnd::SetWindowScale(int iScreen, int iWindow,
                                        const FyGUI::StructScaleRect &struScale)
{
    FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    return pScreen && pScreen->SetOpenWindowScaleRect(iWindow, struScale);
}

bool FyTVWallDisplayWnd::GetWindowScale(int iScreen, int iWindow,
                                        FyGUI::StructScaleRect &struScale) const
{
    const FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    return pScreen && pScreen->GetOpenWindowScaleRect(iWindow, struScale);
}

double FyTVWallDisplayWnd::GetWindowScalePrecision() const
{
    return TVWallScaleRule::DisplayPrecision;
}

QList<int> FyTVWallDisplayWnd::GetSelectedWindowIndexs() const
{
    const FyTVWallDisplayScreen *pScreen = d->Screen(GetSelectedScreenIndex());
    return pScreen ? pScreen->GetSelectedWindowIndexs() : QList<int>();
}

QList<int> FyTVWallDisplayWnd::GetUnSelectedWindowIndexs() const
{
    const FyTVWallDisplayScreen *pScreen = d->Screen(GetSelectedScreenIndex());
    return pScreen ? pScreen->GetUnSelectedWindowIndexs() : QList<int>();
}

QList<int> FyTVWallDisplayWnd::GetAllWindowIndexs(int iScreen) const
{
    const FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    return pScreen ? pScreen->GetAllWindowIndexs() : QList<int>();
}

void FyTVWallDisplayWnd::SetSelectedWindowIndexs(int iScreen, int iWindow, bool bSelected)
{
    if (FyTVWallDisplayScreen *pScreen = d->Screen(iScreen))
        pScreen->SetSelectedWindowIndexs(iWindow, bSelected);
}

int FyTVWallDisplayWnd::GetWindowCount(int iScreen) const
{
    const FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    return pScreen ? pScreen->GetOpenWindowCount() : 0;
}

bool FyTVWallDisplayWnd::SetWindowZValue(int iScreen, int iWindow, int iZ, bool bRestack)
{
    FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    return pScreen && pScreen->SetOpenWndZValue(iWindow, iZ, bRestack);
}

int FyTVWallDisplayWnd::GetWindowZValue(int iScreen, int iWindow) const
{
    const FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    return pScreen ? pScreen->GetOpenWndZValue(iWindow) : -1;
}

int FyTVWallDisplayWnd::GetMaxWindowZValue(int iScreen) const
{
    const FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    return pScreen ? pScreen->GetMaxOpenWndZValue() : 1;
}

int FyTVWallDisplayWnd::GetMinWindowZValue(int iScreen) const
{
    const FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    return pScreen ? pScreen->GetMinOpenWndZValue() : 0;
}

void FyTVWallDisplayWnd::SetWindowVolumeBtn(int iScreen, int iWindow, bool bOn)
{
    if (FyTVWallDisplayScreen *pScreen = d->Screen(iScreen))
        pScreen->SetWindowVolumeBtn(iWindow, bOn);
}

bool FyTVWallDisplayWnd::GetWindowVolumeBtnStatus(int iScreen, int iWindow) const
{
    const FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    return pScreen && pScreen->GetWindowVolumeBtnStatus(iWindow);
}

void FyTVWallDisplayWnd::SetWindowContentText(int iScreen, int iWindow, const QString &strText)
{
    if (FyTVWallDisplayWindow *pWindow = d->Window(iScreen, iWindow)) {
        pWindow->setToolTip(strText);
        pWindow->SetContentText(strText);
    }
}

void FyTVWallDisplayWnd::SetWindowSource(int iScreen, int iWindow,
                                         const MorrowLogic::tagVideoWallSource &struSource,
                                         bool bReplace)
{
    if (FyTVWallDisplayWindow *pWindow = d->Window(iScreen, iWindow))
        pWindow->SetWindowSource(struSource, bReplace);
}

void FyTVWallDisplayWnd::SetWindowSources(
    int iScreen, int iWindow, const std::vector<MorrowLogic::tagVideoWallSource> &vecSources,
    bool bReplace)
{
    if (FyTVWallDisplayWindow *pWindow = d->Window(iScreen, iWindow))
        pWindow->SetWindowSources(vecSources, bReplace);
}

MorrowLogic::tagVideoWallSource FyTVWallDisplayWnd::GetWindowSource(int iScreen, int iWindow)
{
    const FyTVWallDisplayWindow *pWindow = d->Window(iScreen, iWindow);
    return pWindow ? pWindow->GetWindowSource() : MorrowLogic::tagVideoWallSource();
}

std::vector<MorrowLogic::tagVideoWallSource> FyTVWallDisplayWnd::GetWindowSources(int iScreen,
                                                                                  int iWindow)
{
    const FyTVWallDisplayWindow *pWindow = d->Window(iScreen, iWindow);
    return pWindow ? pWindow->GetWindowSources() : std::vector<MorrowLogic::tagVideoWallSource>();
}

void FyTVWallDisplayWnd::ClearWindowSource(int iScreen, int iWindow)
{
    if (FyTVWallDisplayWindow *pWindow = d->Window(iScreen, iWindow))
        pWindow->ClearWindowSource();
}

void FyTVWallDisplayWnd::SetWindowSelectionMode(SelectionMode eMode)
{
    d->m_eSelectionMode = eMode;
    if (eMode != SingleSelection)
        return;
    if (FyTVWallDisplayScreen *pScreen = d->Screen(GetSelectedScreenIndex()))
        pScreen->ClearSelectedWindows();
}

FyTVWallDisplayWnd::SelectionMode FyTVWallDisplayWnd::GetWindowSelectionMode() const
{
    return d->m_eSelectionMode;
}

QWidget *FyTVWallDisplayWnd::GetWindowWidget(int iScreen, int iWindow) const
{
    const FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    return pScreen ? pScreen->GetOpenWindowWidget(iWindow) : nullptr;
}

void FyTVWallDisplayWnd::DeleteWindowWidget(int iScreen, int iWindow)
{
    if (FyTVWallDisplayScreen *pScreen = d->Screen(iScreen))
        pScreen->DeleteOpenWindowWidget(iWindow);
}

void FyTVWallDisplayWnd::SetWindowUserData(int iScreen, int iWindow, const QVariant &varData)
{
    if (FyTVWallDisplayScreen *pScreen = d->Screen(iScreen))
        pScreen->SetOpenWindowUserData(iWindow, varData);
}

QVariant FyTVWallDisplayWnd::GetWindowUserData(int iScreen, int iWindow) const
{
    const FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    return pScreen ? pScreen->GetOpenWindowUserData(iWindow) : QVariant();
}

void FyTVWallDisplayWnd::SetWindowUpdateEnable(int iScreen, int iWindow, bool bEnable)
{
    if (FyTVWallDisplayWindow *pWindow = d->Window(iScreen, iWindow))
        pWindow->SetWindowUpdateEnable(bEnable);
}

void FyTVWallDisplayWnd::SetDeviceType(bool bDeviceType)
{
    for (FyTVWallDisplayScreen *pScreen : qAsConst(d->m_lstScreens))
        pScreen->SetDeviceType(bDeviceType);
}

void FyTVWallDisplayWnd::SetWindowVideoWidgetText(int iScreen, int iWindow, const QString &strText)
{
    if (FyTVWallDisplayWindow *pWindow = d->Window(iScreen, iWindow))
        pWindow->SetWindowVideoWidgetText(strText);
}

void FyTVWallDisplayWnd::GetLocalScene(std::vector<MorrowLogic::tagVideoWallScene> &vecScenes)
{
    vecScenes.clear();
    for (const FyTVWallDisplayScreen *pScreen : qAsConst(d->m_lstScreens)) {
        MorrowLogic::tagVideoWallScene struScene
            = TVWallExport::Scene(pScreen->GetScreenUserData());
        const QList<FyTVWallDisplayWindow *> lstWindows = pScreen->GetOpenWindows();
        struScene.vecWindows.reserve(static_cast<size_t>(lstWindows.size()));
        for (int i = 0; i < lstWindows.size(); ++i) {
            const FyTVWallDisplayWindow *pWindow = lstWindows.at(i);
            struScene.vecWindows.push_back(
                TVWallExport::Window(i, pWindow->GetWindowZValue(), pWindow->GetScaleRect(),
                                     pWindow->Sources(), pWindow->GetWindowVolumeBtnStatus()));
        }
        vecScenes.push_back(std::move(struScene));
    }
}

void FyTVWallDisplayWnd::GetLocalAllSources(
    QMap<int, QMap<int, QVector<MorrowLogic::tagVideoWallSource>>> &mapSources)
{
    mapSources.clear();
    for (int i = 0; i < d->m_lstScreens.size(); ++i) {
        const QList<FyTVWallDisplayWindow *> lstWindows = d->m_lstScreens.at(i)->GetOpenWindows();
        for (int j = 0; j < lstWindows.size(); ++j)
            TVWallExport::AddSources(mapSources, i, j, lstWindows.at(j)->Sources());
    }
}

FyTVWallDisplayScreen *FyTVWallDisplayWnd::GetScreen(int iScreen) const
{
    return d->Screen(iScreen);
}

void FyTVWallDisplayWnd::paintEvent(QPaintEvent *pEvent)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.setPen(DisplayLook::Background);
    painter.setBrush(DisplayLook::Background);
    painter.drawRect(0, 0, w, h);
    QPen gridPen(QBrush(DisplayLook::WallGrid), 1, Qt::CustomDashLine, Qt::SquareCap,
                 Qt::BevelJoin);
    gridPen.setDashPattern(DisplayLook::GridDashes());
    painter.setPen(gridPen);
    painter.setBrush(Qt::transparent);
    for (int y : DisplayGeometry::GridLines(d->m_iRows, h, 1, pEvent->rect().top(),
                                            pEvent->rect().bottom()))
        painter.drawLine(0, y, w - 1, y);
    for (int x : DisplayGeometry::GridLines(d->m_iCols, w, 1, pEvent->rect().left(),
                                            pEvent->rect().right()))
        painter.drawLine(x, 0, x, h - 1);
}

void FyTVWallDisplayWnd::resizeEvent(QResizeEvent *pEvent)
{
    QWidget::resizeEvent(pEvent);
    for (FyTVWallDisplayScreen *pScreen : qAsConst(d->m_lstScreens))
        pScreen->SceneRectChanged();
}

void FyTVWallDisplayWnd::wheelEvent(QWheelEvent *pEvent)
{
    Q_EMIT SignalWheelEvent(pEvent->angleDelta().y(), pEvent->position().toPoint());
}

void FyTVWallDisplayWnd::OnWindowCloseBtnClicked(int iWindow)
{
    if (qobject_cast<FyTVWallDisplayScreen *>(sender()))
        Q_EMIT SignalWindowCloseBtnClicked(d->SenderIndex(sender()), iWindow);
}

void FyTVWallDisplayWnd::OnWindowVolumeBtnClicked(int iWindow)
{
    if (qobject_cast<FyTVWallDisplayScreen *>(sender()))
        Q_EMIT SignalWindowVolumeBtnClicked(d->SenderIndex(sender()), iWindow);
}

void FyTVWallDisplayWnd::OnWindowGeoChanged(int iWindow, const FyGUI::StructScaleRect &struScale)
{
    if (qobject_cast<FyTVWallDisplayScreen *>(sender()))
        Q_EMIT SignalWindowGeoChanged(d->SenderIndex(sender()), iWindow, struScale);
}

void FyTVWallDisplayWnd::OnWindowEvent(int iWindow, QEvent *pEvent)
{
    if (qobject_cast<FyTVWallDisplayScreen *>(sender()))
        Q_EMIT SignalWindowEvent(d->SenderIndex(sender()), iWindow, pEvent);
}

void FyTVWallDisplayWnd::OnScreenSelected()
{
    const QObject *pSender = sender();
    if (!qobject_cast<const FyTVWallDisplayScreen *>(pSender))
        return;
    const int iScreen = d->SenderIndex(pSender);
    const QList<FyTVWallDisplayScreen *> lstScreens = d->m_lstScreens;
    for (FyTVWallDisplayScreen *pScreen : lstScreens)
        pScreen->SetScreenSelectedEnable(pScreen == pSender);
    Q_EMIT SignalScreenSelectedChanged(iScreen);
}

void FyTVWallDisplayWnd::OnWindowSelectedChanged()
{
    if (qobject_cast<FyTVWallDisplayScreen *>(sender()))
        Q_EMIT SignalWindowSelectedChanged(d->SenderIndex(sender()));
    d->UpdateFocusWindow();
}

void FyTVWallDisplayWnd::OnDrawAreaOpenWindow(const FyGUI::StructScaleRect &struScale)
{
    if (qobject_cast<FyTVWallDisplayScreen *>(sender()))
        Q_EMIT SignalDrawAreaOpenWindow(d->SenderIndex(sender()), struScale);
}

void FyTVWallDisplayWnd::OnScreenDropEvent(QEvent *pEvent)
{
    if (qobject_cast<FyTVWallDisplayScreen *>(sender()))
        Q_EMIT SignalScreenEvent(d->SenderIndex(sender()), pEvent);
}

void FyTVWallDisplayWnd::OnWindowDoubleClicked()
{
    if (qobject_cast<FyTVWallDisplayScreen *>(sender()))
        Q_EMIT SignalWindowDoubleClicked(d->SenderIndex(sender()));
}

void FyTVWallDisplayWnd::OnWindowClicked()
{
    if (qobject_cast<FyTVWallDisplayScreen *>(sender()))
        Q_EMIT SignalWindowClicked();
}

void FyTVWallDisplayWnd::OnRightMenu(const QPoint &)
{
    if (qobject_cast<FyTVWallDisplayScreen *>(sender()))
        Q_EMIT SignalScreenRightClick(d->SenderIndex(sender()));
}

void FyTVWallDisplayWnd::OnWindow3DSite(int iWindow, int iXPos, int iYPos, int iMultiple)
{
    if (qobject_cast<FyTVWallDisplayScreen *>(sender()))
        Q_EMIT SignalWindow3DSite(d->SenderIndex(sender()), iWindow, iXPos, iYPos, iMultiple);
}

void FyTVWallDisplayWnd::OnLabelEvent(int iLabelIndex, QEvent *pEvent)
{
    if (qobject_cast<FyTVWallDisplayScreen *>(sender()))
        Q_EMIT SignalLabelEvent(d->SenderIndex(sender()), iLabelIndex, pEvent);
}

void FyTVWallDisplayWnd::SetSnapDistance(int iPixels)
{
    d->m_iSnapDistance = std::max(iPixels, 0);
}

int FyTVWallDisplayWnd::GetSnapDistance() const
{
    return d->m_iSnapDistance;
}

void FyTVWallDisplayWnd::SetWindowDropToScreenEnabled(bool bEnabled)
{
    d->m_bDropToScreen = bEnabled;
}

bool FyTVWallDisplayWnd::IsWindowDropToScreenEnabled() const
{
    return d->m_bDropToScreen;
}

} // namespace UICommonMdl
