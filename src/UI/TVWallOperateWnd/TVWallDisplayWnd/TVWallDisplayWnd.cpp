/*
 * Implements the live wall view as a thin index layer over screen objects. Client calls come in
 * with a screen index, often with a window index too, and are resolved through the private class
 * to a pointer. The screen or window behind it does the work, and an index that finds no screen
 * becomes a no-op or a fallback value. In the other direction, AddScreen connects a new screen's
 * signals to private slots, which turn the sending object back into its index and re-emit. The
 * grid counts have to be set before the first AddScreen. The view itself paints just the
 * background and the wall's grid lines.
 */
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"

#include "UI/Common/CommonFun.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayGeometry.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayLook.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"
#include "UI/TVWallOperateWnd/TVWallExport.h"
#include "UI/TVWallOperateWnd/TVWallScaleRule.h"

#include <QIcon>
#include <QPainter>
#include <QWheelEvent>

#include <utility>

namespace UICommonMdl {

// Holds the view's state and the index lookups that the public methods rely on. Which screen is
// selected is not stored here: the screens carry that flag themselves and GetSelectedScreenIndex
// searches for it.
class FyTVWallDisplayWndPrivate
{
public:
    explicit FyTVWallDisplayWndPrivate(FyTVWallDisplayWnd *q)
        : q_ptr(q)
    { }

    // Deletes the screens and leaves the grid counts, title flag and selection mode as they are.
    void Clear();
    FyTVWallDisplayScreen *Screen(int iScreen) const;
    // Gives null for a bad screen index, otherwise whatever the screen's ItemAt returns for
    // iWindow, so callers test one pointer for both indexes.
    FyTVWallDisplayWindow *Window(int iScreen, int iWindow) const;
    int SenderIndex(const QObject *pSender) const;

    FyTVWallDisplayWnd *const q_ptr;
    FyTVWallDisplayWnd::SelectionMode m_eSelectionMode = FyTVWallDisplayWnd::SingleSelection;
    // The position in this list is the public screen index. Screens are appended by AddScreen and
    // removed all together by Clear, so an index stays valid until DeleteAllScreen. The pointers
    // are owned through this list.
    QList<FyTVWallDisplayScreen *> m_lstScreens;
    // Read by OpenWindow at the moment a window is made, which is why changing it leaves open
    // windows alone.
    bool m_bWindowTitleShow = false;
    // Rows and columns stay 0 until SetTVWallGridCount, and AddScreen refuses to work while either
    // is below 1.
    int m_iRows = 0;
    int m_iCols = 0;
};

void FyTVWallDisplayWndPrivate::Clear()
{
    // The member list is emptied before the first delete. Anything that calls back into the view
    // while a screen is being destroyed then finds no screens, instead of a pointer to one already
    // deleted.
    const QList<FyTVWallDisplayScreen *> lstScreens = m_lstScreens;
    m_lstScreens.clear();
    // The screens are also child widgets of the view. Deleting a QObject takes it out of its
    // parent, so the QWidget destructor does not delete them a second time.
    qDeleteAll(lstScreens);
}

FyTVWallDisplayScreen *FyTVWallDisplayWndPrivate::Screen(int iScreen) const
{
    // Also covers the -1 that GetSelectedScreenIndex returns when nothing is selected, so its
    // result can be passed in directly. With two screens, 0 and 1 are accepted and -1 and 2 give
    // null.
    if (iScreen < 0 || iScreen >= m_lstScreens.size())
        return nullptr;
    return m_lstScreens.at(iScreen);
}

FyTVWallDisplayWindow *FyTVWallDisplayWndPrivate::Window(int iScreen, int iWindow) const
{
    const FyTVWallDisplayScreen *pScreen = Screen(iScreen);
    return pScreen ? pScreen->ItemAt(iWindow) : nullptr;
}

// Turns a signal's sender back into a screen index by comparing addresses. It gives -1 for a
// screen that is not in the list, for example one that emits while Clear is running, and the
// relaying slots pass that -1 on to the client.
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
}

FyTVWallDisplayWnd::~FyTVWallDisplayWnd()
{
    // The screens have to go here, while d still exists. Left to the QWidget destructor, which
    // deletes child widgets after the members are gone, they would be destroyed when the view's
    // private data is no longer there.
    d->Clear();
}

// Stores the counts unchecked; AddScreen is where values below 1 are turned away. Screens already
// added were given their own row and column counts when they were made, so call this before adding
// screens. Nothing here asks for a repaint.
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
    // The null icon and empty title make this the same path as the full overload, so the checks
    // and connections exist once.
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
    // A NaN or infinite edge would otherwise run through the row and column arithmetic below and
    // into the screen's geometry.
    if (!TVWallScaleRule::IsFinite(struScale))
        return -1;
    // The screen gets the share of the wall's rows that its height covers; adding 0.5 before the
    // truncation rounds to the nearest count. On a 4-row wall a screen from 0.5 to 1.0 gives 4 *
    // 0.5 + 0.5 = 2.5, so 2 rows. A fraction such as 0.333 of 3 rows gives 0.999 + 0.5 = 1.499, so
    // 1 row rather than 0.
    const int iScreenRows
        = DisplayGeometry::TruncToInt(d->m_iRows * (struScale.dBottom - struScale.dTop) + 0.5);
    const int iScreenCols
        = DisplayGeometry::TruncToInt(d->m_iCols * (struScale.dRight - struScale.dLeft) + 0.5);
    auto *pScreen = new FyTVWallDisplayScreen(this, iScreenRows, iScreenCols, this);
    pScreen->SetScaleRect(struScale);
    pScreen->SetIcon(icon);
    pScreen->SetTitle(strTitle);
    pScreen->SetScreenUserData(varData);
    // A child widget added to a parent that is already visible stays hidden until it is shown
    // explicitly.
    pScreen->show();

    // The connections come after the setup calls, so a signal emitted while the screen is being
    // configured or shown does not reach the client. A new screen signal needs a slot of the same
    // pattern, which finds the index with SenderIndex.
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
    // With this policy Qt emits customContextMenuRequested instead of calling the screen's
    // contextMenuEvent, and the connection below depends on that.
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

    // Appended last, so the new screen's index is the old count: the first screen gets 0, the
    // second 1.
    d->m_lstScreens.append(pScreen);
    return d->m_lstScreens.size() - 1;
}

// Indexes start again at 0 afterwards. The grid counts are kept, so screens can be added again
// without another SetTVWallGridCount.
bool FyTVWallDisplayWnd::DeleteAllScreen()
{
    d->Clear();
    return true;
}

int FyTVWallDisplayWnd::GetScreenCount() const
{
    return d->m_lstScreens.size();
}

bool FyTVWallDisplayWnd::GetScreenScale(int iScreen, FyGUI::StructScaleRect &struScale) const
{
    const FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    // The short circuit leaves struScale untouched when the index is bad, so callers should check
    // the result before using it.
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

// Asks the screens in index order and stops at the first one that reports itself selected.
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
    // Every screen is told its new state, not just the old and the new one. An index such as -1
    // matches no i, which is how all screens get deselected.
    for (int i = 0; i < d->m_lstScreens.size(); ++i)
        d->m_lstScreens.at(i)->SetScreenSelectedEnable(i == iScreen);
}

void FyTVWallDisplayWnd::SetPtzFrameSelectedEnable(bool bEnable)
{
    // Without a selected screen the inner call gives -1, Screen turns that into null, and the flag
    // is dropped rather than kept for a later selection.
    if (FyTVWallDisplayScreen *pScreen = d->Screen(GetSelectedScreenIndex()))
        pScreen->SetPtzSelectedEnable(bEnable);
}

int FyTVWallDisplayWnd::OpenWindow(int iScreen, const FyGUI::StructScaleRect &struScale,
                                   const QVariant &varData)
{
    FyTVWallDisplayScreen *pScreen = d->Screen(iScreen);
    return pScreen ? pScreen->AddOpenWindow(struScale, varData, d->m_bWindowTitleShow) : -1;
}

// Because later windows move down one index, delete several from the highest index down: to remove
// 1 and 3, delete 3 first, since after deleting 1 the window that was 3 is found at 2.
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
    // Loops over a copy, so the iteration does not depend on the member list staying unchanged
    // while windows are being closed.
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
    // One constant serves the whole view, so the value does not depend on a screen or window.
    return TVWallScaleRule::DisplayPrecision;
}

QList<int> FyTVWallDisplayWnd::GetSelectedWindowIndexs() const
{
    // Works on the selected screen alone; windows marked as selected on other screens are not
    // reported. No selected screen gives the same empty list as a selected screen without selected
    // windows.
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
    // The text goes to the tooltip as well as to the window, so hovering shows it too.
    if (FyTVWallDisplayWindow *pWindow = d->Window(iScreen, iWindow)) {
        pWindow->setToolTip(strText);
        pWindow->SetContentText(strText);
    }
}

void FyTVWallDisplayWnd::SetWindowSource(int iScreen, int iWindow,
                                         const MorrowLogic::tagVideoWallSource &struSource,
                                         bool bReplace)
{
    // Source calls go straight to the window rather than through a screen method. The null test
    // covers a bad screen index as well as a window the screen does not have.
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
    // The other two modes leave the present selection standing. Going to SingleSelection clears
    // it, as MultiSelection may have left several windows selected; this happens even if the mode
    // was SingleSelection already.
    if (eMode != SingleSelection)
        return;
    if (FyTVWallDisplayScreen *pScreen = d->Screen(GetSelectedScreenIndex()))
        pScreen->ClearSelectedWindows();
}

FyTVWallDisplayWnd::SelectionMode FyTVWallDisplayWnd::GetWindowSelectionMode() const
{
    return d->m_eSelectionMode;
}

// Although const, this can create the widget: a window makes its video widget when it is first
// asked for. Do not use it just to test whether one exists.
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
    // The flag goes to the screens present now and is not stored in the view, so a screen added
    // later needs another call.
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
    // The result lines up with the screen indexes: vecScenes[i] describes screen i, and a screen
    // without windows still gets its scene.
    vecScenes.clear();
    for (const FyTVWallDisplayScreen *pScreen : qAsConst(d->m_lstScreens)) {
        // The scene starts from the screen's user data, so what the client passed to AddScreen or
        // SetScreenUserData decides this part of the export.
        MorrowLogic::tagVideoWallScene struScene
            = TVWallExport::Scene(pScreen->GetScreenUserData());
        const QList<FyTVWallDisplayWindow *> lstWindows = pScreen->GetOpenWindows();
        struScene.vecWindows.reserve(static_cast<size_t>(lstWindows.size()));
        for (int i = 0; i < lstWindows.size(); ++i) {
            const FyTVWallDisplayWindow *pWindow = lstWindows.at(i);
            // The window's number in the scene is its current position i, so it changes when an
            // earlier window is deleted. The stacking value is exported separately and does not
            // affect the order of the entries.
            struScene.vecWindows.push_back(
                TVWallExport::Window(i, pWindow->GetWindowZValue(), pWindow->GetScaleRect(),
                                     pWindow->Sources(), pWindow->GetWindowVolumeBtnStatus()));
        }
        // The scene is moved because its window list can be long and struScene is not used again.
        vecScenes.push_back(std::move(struScene));
    }
}

void FyTVWallDisplayWnd::GetLocalAllSources(
    QMap<int, QMap<int, QVector<MorrowLogic::tagVideoWallSource>>> &mapSources)
{
    // Cleared first so that entries from an earlier call, for windows that are gone or have lost
    // their sources, do not survive.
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
    // Pen and brush share the colour, so the rectangle has no visible outline. The fill has to
    // come before the grid, which it would otherwise cover.
    painter.setPen(DisplayLook::Background);
    painter.setBrush(DisplayLook::Background);
    painter.drawRect(0, 0, w, h);
    QPen gridPen(QBrush(DisplayLook::WallGrid), 1, Qt::CustomDashLine, Qt::SquareCap,
                 Qt::BevelJoin);
    gridPen.setDashPattern(DisplayLook::GridDashes());
    painter.setPen(gridPen);
    painter.setBrush(Qt::transparent);
    // The repainted rectangle is passed in as the range of lines wanted, but a line is still drawn
    // over the full width from 0. That keeps the dashes in the same phase, so a partial repaint
    // meets the parts already on the widget without a break.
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
    // Screens are placed by fractions of the view, so their pixel geometry has to be worked out
    // again for the new size. A screen from 0.5 to 1.0 starts near pixel 400 in a view 800 wide
    // and near 600 in one 1200 wide.
    for (FyTVWallDisplayScreen *pScreen : qAsConst(d->m_lstScreens))
        pScreen->SceneRectChanged();
}

void FyTVWallDisplayWnd::wheelEvent(QWheelEvent *pEvent)
{
    // The event is neither passed to the base class nor ignored, so it counts as handled and does
    // not go on to the parent widget. A usual wheel notch gives 120, negative when turned towards
    // the user; purely horizontal scrolling is reported with 0.
    Q_EMIT SignalWheelEvent(pEvent->angleDelta().y(), pEvent->position().toPoint());
}

void FyTVWallDisplayWnd::OnWindowCloseBtnClicked(int iWindow)
{
    // The relaying slots share this test. sender() is null unless the slot was run by a signal, so
    // calling one directly emits nothing.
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
    // The event pointer is passed on, not copied. It is valid only while the event is being
    // delivered, so clients have to connect directly; a queued slot would run after the event is
    // gone.
    if (qobject_cast<FyTVWallDisplayScreen *>(sender()))
        Q_EMIT SignalWindowEvent(d->SenderIndex(sender()), iWindow, pEvent);
}

void FyTVWallDisplayWnd::OnScreenSelected()
{
    const QObject *pSender = sender();
    if (!qobject_cast<const FyTVWallDisplayScreen *>(pSender))
        return;
    // The index is taken before any screen's state changes, so the signal below names the position
    // the sender had when it was clicked or otherwise selected.
    const int iScreen = d->SenderIndex(pSender);
    const QList<FyTVWallDisplayScreen *> lstScreens = d->m_lstScreens;
    // The screens keep their own flags, so the others have to be switched off here. This is done
    // before the signal, so a client that asks for the selected screen in its slot sees the new
    // one.
    for (FyTVWallDisplayScreen *pScreen : lstScreens)
        pScreen->SetScreenSelectedEnable(pScreen == pSender);
    Q_EMIT SignalScreenSelectedChanged(iScreen);
}

void FyTVWallDisplayWnd::OnWindowSelectedChanged()
{
    if (qobject_cast<FyTVWallDisplayScreen *>(sender()))
        Q_EMIT SignalWindowSelectedChanged(d->SenderIndex(sender()));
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

// The requested position is dropped; a client that opens a menu has to get the pointer position
// itself.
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
    // As with window events, pEvent may be used only during the call.
    if (qobject_cast<FyTVWallDisplayScreen *>(sender()))
        Q_EMIT SignalLabelEvent(d->SenderIndex(sender()), iLabelIndex, pEvent);
}

} // namespace UICommonMdl
