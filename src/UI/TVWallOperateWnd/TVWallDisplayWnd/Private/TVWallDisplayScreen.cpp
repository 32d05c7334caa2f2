// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"

#include "UI/Common/CommonFun.h"
#include "UI/TVWallOperateWnd/TVWallAccessible.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayFrame.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayGeometry.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayLook.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayNative.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreenPrivate.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"
#include "UI/TVWallOperateWnd/TVWallScaleRule.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMap>
#include <QMdiSubWindow>
#include <QRegion>

#include <algorithm>

namespace UICommonMdl {

// Falls back to single selection when the screen has no wall; Precision() has a default for the
// same case.
FyTVWallDisplayWnd::SelectionMode FyTVWallDisplayScreenPrivate::Mode() const
{
    return m_pWnd ? m_pWnd->GetWindowSelectionMode() : FyTVWallDisplayWnd::SingleSelection;
}

double FyTVWallDisplayScreenPrivate::Precision() const
{
    return m_pWnd ? m_pWnd->GetWindowScalePrecision() : TVWallScaleRule::DisplayPrecision;
}

// Compares addresses without using the object, so a pointer that is no longer in the list simply
// gives -1.
int FyTVWallDisplayScreenPrivate::IndexOf(const QObject *pObject) const
{
    for (int i = 0; i < m_lstWindows.size(); ++i) {
        if (m_lstWindows.at(i) == pObject)
            return i;
    }
    return -1;
}

// Runs once the viewport is shown and activates the windows queued by QueueShownWindow() in the
// order they were queued, or only the last one when the area's history already has the others in
// place.
void FyTVWallDisplayScreenPrivate::ActivateShownWindows()
{
    QVector<QPointer<FyTVWallDisplayWindow>> vecShown;
    // Taking the queue by swap empties the member first, so a window queued while handlers run
    // here starts a new batch and does not change the list being walked.
    vecShown.swap(m_vecShownWindows);
    // Windows deleted or hidden since they were queued drop out, so the last entry left is one
    // that can really become the active window.
    vecShown.erase(std::remove_if(vecShown.begin(), vecShown.end(),
                                  [](const QPointer<FyTVWallDisplayWindow> &pWindow) {
                                      return !pWindow || !pWindow->isVisible();
                                  }),
                   vecShown.end());
    if (vecShown.isEmpty())
        return;
    // Activating each window moves it to the recent end of the history; the others shown
    // before the last one usually are there already, in the order they were shown.
    QList<QMdiSubWindow *> lstHistory = q_ptr->subWindowList(QMdiArea::ActivationHistoryOrder);
    // The last window is taken out because its own activation puts it at the recent end anyway.
    // With history A, B, C, D and B, C, D shown, A, B, C remains; its last two entries equal B, C,
    // so activating D alone is enough.
    lstHistory.removeOne(vecShown.last());
    const int iBefore = vecShown.size() - 1;
    // The size check comes first: without it the iterator iBefore places before the end could lie
    // in front of the list's beginning.
    const bool bInOrder = lstHistory.size() >= iBefore
        && std::equal(vecShown.cbegin(), vecShown.cend() - 1, lstHistory.cend() - iBefore,
                      [](const QPointer<FyTVWallDisplayWindow> &pShown,
                         const QMdiSubWindow *pListed) { return pShown.data() == pListed; });
    if (bInOrder) {
        vecShown.last()->ActivateAsShown();
        return;
    }
    // Each pointer is tested again because activating one window can run handlers that hide or
    // delete a later one.
    for (const QPointer<FyTVWallDisplayWindow> &pWindow : qAsConst(vecShown)) {
        if (pWindow && pWindow->isVisible())
            pWindow->ActivateAsShown();
    }
}

FyTVWallDisplayScreen::FyTVWallDisplayScreen(FyTVWallDisplayWnd *pWnd, int iRows, int iCols,
                                             QWidget *parent)
    : QMdiArea(parent)
    , d(std::make_unique<FyTVWallDisplayScreenPrivate>(this))
{
    RegisterTVWallMetaTypes();
    d->m_pWnd = pWnd;
    d->m_iRows = iRows;
    d->m_iCols = iCols;
    setViewMode(QMdiArea::SubWindowView);
    // Windows are placed in the screen's size: the viewport must cover it exactly.
    setFrameShape(QFrame::NoFrame);
    setAcceptDrops(true);
    // The viewport covers the area, so a drag arrives there first; the scroll area passes its drag
    // events on to the handlers of this class.
    viewport()->setAcceptDrops(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One sheet styles the captions and the title bars of all the screen's windows: a sheet
    // of each bar's own would be parsed and styled anew for every window opened, and Qt's
    // style-sheet engine keeps some of that after the window is gone.
    CommonFun::SetStyleSheet(this, QStringLiteral("TVWallOperateWnd"), DisplayLook::TitleSheetFile,
                             QString());
    // Setting a sheet replaces the one before, so the text just loaded is read back and appended;
    // the caption rule alone would drop the title bars' style.
    setStyleSheet(DisplayLook::CaptionLabelStyle + styleSheet());

    d->CreateFrames();
    d->CreateCaptions();
}

// The windows are child widgets and are deleted only by the base classes, after the private state
// has gone. They must therefore stop reporting their events to this screen first.
FyTVWallDisplayScreen::~FyTVWallDisplayScreen()
{
    for (FyTVWallDisplayWindow *pWindow : qAsConst(d->m_lstWindows))
        pWindow->removeEventFilter(this);
    d->DeleteCaptions();
}

void FyTVWallDisplayScreen::SetScreenUserData(const QVariant &varData)
{
    d->m_varUserData = varData;
}

QVariant FyTVWallDisplayScreen::GetScreenUserData() const
{
    return d->m_varUserData;
}

int FyTVWallDisplayScreen::GetScreenRows() const
{
    return d->m_iRows;
}

int FyTVWallDisplayScreen::GetScreenCols() const
{
    return d->m_iCols;
}

void FyTVWallDisplayScreen::SetIcon(const QIcon &)
{
    // The live wall shows no screen icon; the call exists so both views share one interface.
}

void FyTVWallDisplayScreen::SetTitle(const QString &)
{
    // Window titles carry the content text instead; the live wall shows no screen title.
}

// The text also forms the titles of windows opened later; titles already given to open windows are
// not rewritten here.
void FyTVWallDisplayScreen::SetContentText(const QString &strText)
{
    d->m_strContentText = strText;
    viewport()->update();
}

QString FyTVWallDisplayScreen::GetContentText() const
{
    return d->m_strContentText;
}

// Only stores the fractions. The screen moves at the next SceneRectChanged(), which turns them
// into pixels.
void FyTVWallDisplayScreen::SetScaleRect(const FyGUI::StructScaleRect &struScale)
{
    d->m_struScale = struScale;
}

bool FyTVWallDisplayScreen::GetScaleRect(FyGUI::StructScaleRect &struScale) const
{
    struScale = d->m_struScale;
    return true;
}

void FyTVWallDisplayScreen::SetScreenSelectedEnable(bool bSelected)
{
    // Every screen hears each selection; only the ones whose frame changes repaint.
    if (d->m_bSelected != bSelected) {
        d->m_bSelected = bSelected;
        // The selection frame is the viewport's outermost ring of pixels; nothing else changes.
        const QRect rect = viewport()->rect();
        viewport()->update(QRegion(rect).subtracted(QRegion(rect.adjusted(1, 1, -1, -1))));
    }
    // Runs even when the flag was already off, so windows selected inside an unselected screen are
    // cleared as well. Selecting the screen leaves its windows as they are, and neither case emits
    // a signal from here.
    if (!bSelected) {
        for (FyTVWallDisplayWindow *pWindow : qAsConst(d->m_lstWindows))
            pWindow->SetWindowSelectedEnable(false);
    }
}

bool FyTVWallDisplayScreen::GetScreenSelectedEnable() const
{
    return d->m_bSelected;
}

int FyTVWallDisplayScreen::GetOpenWindowCount() const
{
    return d->m_lstWindows.size();
}

QList<FyTVWallDisplayWindow *> FyTVWallDisplayScreen::GetOpenWindows() const
{
    return d->m_lstWindows;
}

// Opens a window and returns its index, or -1 for an invalid scale, in which case nothing is
// created. The index is a position in the list, so it shifts down by one whenever an earlier
// window is deleted.
int FyTVWallDisplayScreen::AddOpenWindow(const FyGUI::StructScaleRect &struScale,
                                         const QVariant &varData, bool bTitle)
{
    if (!TVWallScaleRule::IsValidWindowScale(struScale))
        return -1;
    const FyGUI::StructScaleRect struRect = struScale;
    // The window adds itself as this area's sub-window, before it builds its title bar.
    auto *pWindow = new FyTVWallDisplayWindow(this, bTitle);
    pWindow->SetScalePrecision(d->Precision());
    if (d->m_bNativeVideo)
        DisplayNative::MakeNative(pWindow);
    d->m_lstWindows.append(pWindow);
    const int iWindow = d->m_lstWindows.size() - 1;
    // The number is the index at opening time: with the content text "Hall", the third window is
    // titled "Hall-2". It is not recomputed here when indexes shift later.
    if (bTitle)
        pWindow->SetWindowTitle(QStringLiteral("%1-%2").arg(d->m_strContentText).arg(iWindow));
    pWindow->show();
    pWindow->SetScaleRect(struRect);
    pWindow->SetOpenWindowUserData(varData);
    pWindow->installEventFilter(this);
    // Windows take the focus when clicked; Tab passes them by, so it leaves the wall.
    pWindow->setFocusPolicy(Qt::ClickFocus);
    // The index is looked up when the edit happens, not captured, because deletions may have moved
    // the window since. The captured pointer stays valid for as long as the signal can come, as
    // the connection ends with its sender.
    connect(pWindow, &FyTVWallDisplayWindow::SignalLayoutEdited, this,
            [this, pWindow](int iKind, const TVWallWindowState &struBefore) {
                TVWallLayoutCommand::Entry entry;
                entry.pWindow = pWindow;
                entry.iWindow = d->m_lstWindows.indexOf(pWindow);
                entry.struBefore = struBefore;
                entry.struAfter = pWindow->GetLayoutState();
                Q_EMIT SignalLayoutEdited(iKind, { entry });
            });
    // The window opened last decides the mode recorded for the whole screen.
    d->m_struScale.bFreeMode = struRect.bFreeMode;
    // Both modes connect the same double-click signal, but to different ones of this screen: a
    // selection change in free mode, a window double click otherwise. Close, volume and geometry
    // signals are forwarded only for windows opened in free mode.
    if (struRect.bFreeMode) {
        connect(pWindow, &FyTVWallDisplayWindow::SignalCloseBtnClicked, this,
                &FyTVWallDisplayScreen::OnWindowCloseBtnClicked);
        connect(pWindow, &FyTVWallDisplayWindow::SignalVolemeBtnClicked, this,
                &FyTVWallDisplayScreen::OnWindowVolumeBtnClicked);
        connect(pWindow, &FyTVWallDisplayWindow::SignalGeoChanged, this,
                &FyTVWallDisplayScreen::OnGeoChanged);
        connect(pWindow, &FyTVWallDisplayWindow::SignalDoubleClickedSelectedChanged, this,
                &FyTVWallDisplayScreen::SignalWindowSelectedChanged);
    } else {
        connect(pWindow, &FyTVWallDisplayWindow::SignalDoubleClickedSelectedChanged, this,
                &FyTVWallDisplayScreen::SignalWindowDoubleClicked);
    }
    TVWallAccessible::NotifyCreated(pWindow);
    return iWindow;
}

// Removes and deletes one window; later windows move down by one index. Returns false, with
// nothing changed, for an index out of range.
bool FyTVWallDisplayScreen::DeleteOpenWindow(int iWindow)
{
    FyTVWallDisplayWindow *pWindow = ItemAt(iWindow);
    if (!pWindow)
        return false;
    // Read now because the window is gone by the time the selection signal is due.
    const bool bSelected = pWindow->GetWindowSelectedEnable();
    // Told while the window still answers with its name and place.
    TVWallAccessible::NotifyDestroyed(pWindow);
    // The list, the stored positions and a running drag let go of the window before it is deleted,
    // so whatever runs during its destruction finds no entry that points to it.
    d->m_lstWindows.removeAt(iWindow);
    d->m_mapMovePos.remove(pWindow);
    if (pWindow == d->m_pPressedWindow)
        d->AbortWindowDrag();
    delete pWindow;
    TVWallAccessible::NotifyWindowTexts(this);
    // Emitted last, when the list is consistent again, so receivers can query this screen or
    // change its windows.
    if (bSelected)
        Q_EMIT SignalWindowSelectedChanged();
    return true;
}

void FyTVWallDisplayScreen::DeleteAllOpenWindow()
{
    // Each window taken off a shown screen adds its rectangle to what the top-level window
    // must repaint, one more among all the others' (n^2 for the lot): the screen is repainted
    // whole instead.
    QWidget *pViewport = viewport();
    // The former state is kept and restored: a viewport whose updates were already off stays off,
    // and an empty screen is not repainted for nothing.
    const bool bUpdates = pViewport->updatesEnabled();
    if (bUpdates && !d->m_lstWindows.isEmpty())
        pViewport->setUpdatesEnabled(false);
    // Running backwards keeps the indexes still to come valid after each removal. If a handler of
    // the selection signal deletes windows too, an index now out of range just makes
    // DeleteOpenWindow() return false.
    for (int i = d->m_lstWindows.size() - 1; i >= 0; --i)
        DeleteOpenWindow(i);
    d->m_lstWindows.clear();
    pViewport->setUpdatesEnabled(bUpdates);
}

// The methods that take a single window index go through this range check, except
// SetSelectedWindowIndexs(), which compares indexes itself; null means no such window.
FyTVWallDisplayWindow *FyTVWallDisplayScreen::ItemAt(int iWindow) const
{
    if (iWindow < 0 || iWindow >= d->m_lstWindows.size())
        return nullptr;
    return d->m_lstWindows.at(iWindow);
}

// False means the viewport is already shown and nothing was queued, so activation is left to the
// caller. True means ActivateShownWindows() will handle the window when the viewport's show event
// arrives.
bool FyTVWallDisplayScreen::QueueShownWindow(FyTVWallDisplayWindow *pWindow)
{
    if (d->m_bViewportShown)
        return false;
    d->m_vecShownWindows.append(pWindow);
    return true;
}

void FyTVWallDisplayScreen::ClearSelectedWindows()
{
    if (d->DeselectAll())
        Q_EMIT SignalWindowSelectedChanged();
}

QList<int> FyTVWallDisplayScreen::GetSelectedWindowIndexs() const
{
    QList<int> lstIndexes;
    for (int i = 0; i < d->m_lstWindows.size(); ++i) {
        if (d->m_lstWindows.at(i)->GetWindowSelectedEnable())
            lstIndexes.append(i);
    }
    return lstIndexes;
}

QList<int> FyTVWallDisplayScreen::GetUnSelectedWindowIndexs() const
{
    QList<int> lstIndexes;
    for (int i = 0; i < d->m_lstWindows.size(); ++i) {
        if (!d->m_lstWindows.at(i)->GetWindowSelectedEnable())
            lstIndexes.append(i);
    }
    return lstIndexes;
}

QList<int> FyTVWallDisplayScreen::GetAllWindowIndexs() const
{
    QList<int> lstIndexes;
    for (int i = 0; i < d->m_lstWindows.size(); ++i)
        lstIndexes.append(i);
    return lstIndexes;
}

// Makes iWindow the only selected window. With bSelected false all windows are deselected,
// whatever the index, and no signal follows; with true the signal is emitted even if the index
// matches no window.
void FyTVWallDisplayScreen::SetSelectedWindowIndexs(int iWindow, bool bSelected)
{
    for (int i = 0; i < d->m_lstWindows.size(); ++i)
        d->m_lstWindows.at(i)->SetWindowSelectedEnable(bSelected && i == iWindow);
    if (bSelected)
        Q_EMIT SignalWindowSelectedChanged();
}

bool FyTVWallDisplayScreen::SetOpenWindowScaleRect(int iWindow,
                                                   const FyGUI::StructScaleRect &struScale)
{
    FyTVWallDisplayWindow *pWindow = ItemAt(iWindow);
    if (!pWindow || !TVWallScaleRule::IsValidWindowScale(struScale))
        return false;
    pWindow->SetScaleRect(struScale);
    return true;
}

bool FyTVWallDisplayScreen::GetOpenWindowScaleRect(int iWindow,
                                                   FyGUI::StructScaleRect &struScale) const
{
    const FyTVWallDisplayWindow *pWindow = ItemAt(iWindow);
    if (!pWindow)
        return false;
    struScale = pWindow->GetScaleRect();
    return true;
}

// Gives a window a new stacking value and, with bRestack, closes the gap it left and restacks the
// widgets by value. Returns false only for an index out of range.
bool FyTVWallDisplayScreen::SetOpenWndZValue(int iWindow, int iZ, bool bRestack)
{
    FyTVWallDisplayWindow *pTarget = ItemAt(iWindow);
    if (!pTarget)
        return false;
    const int iOld = pTarget->GetWindowZValue();
    pTarget->SetWindowZValue(iZ);
    // A single window has nothing to be ordered against, so it is raised whether or not bRestack
    // is set.
    if (d->m_lstWindows.size() == 1) {
        pTarget->raise();
        return true;
    }
    // Without restacking only the value changes; the widgets keep their visual order until a later
    // call restacks them.
    if (!bRestack)
        return true;
    for (FyTVWallDisplayWindow *pWindow : qAsConst(d->m_lstWindows)) {
        if (pWindow->GetWindowZValue() < 0)
            break;
        // Windows above the old place move down one. With A, B, C, D at 0 to 3, giving B the value
        // 3 lowers C to 1 and D to 2, so the values run from 0 to 3 again. An old value of 0 or
        // less shifts nothing.
        if (pWindow != pTarget && iOld > 0 && pWindow->GetWindowZValue() > iOld)
            pWindow->SetWindowZValue(pWindow->GetWindowZValue() - 1);
    }
    // The map sorts by value, lowest first, so its last entry belongs on top. It holds one window
    // for each value, so restacking relies on the values being distinct.
    QMap<int, FyTVWallDisplayWindow *> mapByZ;
    for (FyTVWallDisplayWindow *pWindow : qAsConst(d->m_lstWindows))
        mapByZ.insert(pWindow->GetWindowZValue(), pWindow);
    const QList<FyTVWallDisplayWindow *> lstOrdered = mapByZ.values();
    lstOrdered.last()->raise();
    // Down to the lowest, so the visual order matches the values whatever it was before.
    for (int i = lstOrdered.size() - 2; i >= 0; --i)
        lstOrdered.at(i)->stackUnder(lstOrdered.at(i + 1));
    if (d->m_bNativeVideo)
        DisplayNative::SyncStacking(viewport());
    return true;
}

int FyTVWallDisplayScreen::GetOpenWndZValue(int iWindow) const
{
    const FyTVWallDisplayWindow *pWindow = ItemAt(iWindow);
    return pWindow ? pWindow->GetWindowZValue() : -1;
}

// Starts from 0, so the result is 0 for an empty screen and also when every value is negative.
int FyTVWallDisplayScreen::GetMaxOpenWndZValue() const
{
    int iMax = 0;
    for (const FyTVWallDisplayWindow *pWindow : qAsConst(d->m_lstWindows))
        iMax = qMax(iMax, pWindow->GetWindowZValue());
    return iMax;
}

int FyTVWallDisplayScreen::GetMinOpenWndZValue() const
{
    if (d->m_lstWindows.isEmpty())
        return 0;
    // Starts from a real window instead of 0; otherwise the lowest of the values 2, 3 and 5 would
    // come out as 0.
    int iMin = d->m_lstWindows.first()->GetWindowZValue();
    for (const FyTVWallDisplayWindow *pWindow : qAsConst(d->m_lstWindows))
        iMin = qMin(iMin, pWindow->GetWindowZValue());
    return iMin;
}

QWidget *FyTVWallDisplayScreen::GetOpenWindowWidget(int iWindow) const
{
    FyTVWallDisplayWindow *pWindow = ItemAt(iWindow);
    return pWindow ? pWindow->GetWindowWidget() : nullptr;
}

// Switches the screen to native windows once; repeated calls return at once. The flag stays set,
// and AddOpenWindow() reads it to make later windows native too.
void FyTVWallDisplayScreen::HostNativeVideo()
{
    if (d->m_bNativeVideo)
        return;
    d->m_bNativeVideo = true;
    // First: the first native window makes Qt give its siblings native windows as well.
    d->HostCaptionsNatively();
    for (FyTVWallDisplayWindow *pWindow : qAsConst(d->m_lstWindows))
        DisplayNative::MakeNative(pWindow);
    // Shown frames and captions are raised above the windows, which now reaches the window system.
    for (QWidget *pFrame :
         { static_cast<QWidget *>(d->m_pRubberBandFrame), static_cast<QWidget *>(d->m_pAreaFrame) })
        DisplayNative::MakeNative(pFrame);
    // The windows got their native windows in opening order; Qt may stack them otherwise.
    DisplayNative::SyncStacking(viewport());
    // The windows are children of the viewport, while the viewport is itself a child of the area,
    // so each level is synchronised on its own.
    DisplayNative::SyncStacking(this);
}

bool FyTVWallDisplayScreen::IsHostingNativeVideo() const
{
    return d->m_bNativeVideo;
}

void FyTVWallDisplayScreen::DeleteOpenWindowWidget(int iWindow)
{
    if (FyTVWallDisplayWindow *pWindow = ItemAt(iWindow))
        pWindow->DeleteWindowWidget();
}

void FyTVWallDisplayScreen::SetWindowVolumeBtn(int iWindow, bool bOn)
{
    if (FyTVWallDisplayWindow *pWindow = ItemAt(iWindow))
        pWindow->SetWindowVolumeBtn(bOn);
}

bool FyTVWallDisplayScreen::GetWindowVolumeBtnStatus(int iWindow) const
{
    const FyTVWallDisplayWindow *pWindow = ItemAt(iWindow);
    return pWindow && pWindow->GetWindowVolumeBtnStatus();
}

void FyTVWallDisplayScreen::SetOpenWindowUserData(int iWindow, const QVariant &varData)
{
    if (FyTVWallDisplayWindow *pWindow = ItemAt(iWindow))
        pWindow->SetOpenWindowUserData(varData);
}

QVariant FyTVWallDisplayScreen::GetOpenWindowUserData(int iWindow) const
{
    const FyTVWallDisplayWindow *pWindow = ItemAt(iWindow);
    return pWindow ? pWindow->GetOpenWindowUserData() : QVariant();
}

// Places the screen in the wall from its stored fractions, or in its parent widget when there is
// no wall; with neither it stays where it is.
void FyTVWallDisplayScreen::SceneRectChanged()
{
    const QWidget *pView = d->m_pWnd ? static_cast<const QWidget *>(d->m_pWnd) : parentWidget();
    if (!pView)
        return;
    const double dW = pView->width();
    const double dH = pView->height();
    const FyGUI::StructScaleRect &s = d->m_struScale;
    // The gap is left out at the wall's right and bottom edges, where no neighbour follows, and
    // altogether for the device type. The edge test is exact, so only a fraction of precisely 1.0
    // counts.
    const int iGapX = d->m_bDeviceType || s.dRight == 1.0 ? 0 : DisplayLook::ScreenGap;
    const int iGapY = d->m_bDeviceType || s.dBottom == 1.0 ? 0 : DisplayLook::ScreenGap;
    const int x1 = DisplayGeometry::ToPixel(dW * s.dLeft);
    const int y1 = DisplayGeometry::ToPixel(dH * s.dTop);
    // The right edge is inclusive, hence the -1. In a view 1920 wide, fractions 0 to 0.5 give 0 to
    // 959, less the gap 955, so the width is 956; a neighbour starting at 0.5 begins at 960, with
    // four pixels between them.
    const int x2 = DisplayGeometry::ToPixel(dW * s.dRight - 1) - iGapX;
    const int y2 = DisplayGeometry::ToPixel(dH * s.dBottom - 1) - iGapY;
    // A rectangle thinner than the gap gives an empty screen, never a negative size.
    setGeometry(QRect(x1, y1, qMax(0, x2 - x1 + 1), qMax(0, y2 - y1 + 1)));
}

void FyTVWallDisplayScreen::SetScreenBackgroudColor(const QColor &color, bool bEnable)
{
    d->m_bBackColorEnable = bEnable;
    d->m_clrBack = color;
    if (!bEnable)
        d->HideCaptions();
    viewport()->update();
}

QColor FyTVWallDisplayScreen::GetScreenBackgroudColor() const
{
    return d->m_clrBack;
}

bool FyTVWallDisplayScreen::IsScreenBackgroudColorEnabled() const
{
    return d->m_bBackColorEnable;
}

void FyTVWallDisplayScreen::SetScreenBaseMap(std::string strPath, bool bShow)
{
    d->m_bBaseMapShow = bShow;
    // A path to a .yuv file is stored with the extension .jpg instead: "maps/a.yuv" becomes
    // "maps/a.jpg", and GetScreenBaseMap() returns that changed path.
    if (strPath.find(".yuv") != std::string::npos)
        strPath = strPath.substr(0, strPath.rfind('.')) + ".jpg";
    d->m_strBaseMap = strPath;
}

std::string FyTVWallDisplayScreen::GetScreenBaseMap() const
{
    return d->m_strBaseMap;
}

bool FyTVWallDisplayScreen::IsScreenBaseMapShown() const
{
    return d->m_bBaseMapShow;
}

// Takes effect on the gaps at the next SceneRectChanged(); nothing is moved here.
void FyTVWallDisplayScreen::SetDeviceType(bool bDeviceType)
{
    d->m_bDeviceType = bDeviceType;
}

bool FyTVWallDisplayScreen::GetDeviceType() const
{
    return d->m_bDeviceType;
}

void FyTVWallDisplayScreen::resizeEvent(QResizeEvent *pEvent)
{
    QMdiArea::resizeEvent(pEvent);
    // This may resize the screen and so re-enter this handler. The rectangle depends on the view
    // and the fractions, not on the screen's current size, so the nested call computes the same
    // one and the recursion ends.
    SceneRectChanged();
    // Read after the base class and SceneRectChanged() have run, since both can change it. The
    // windows are placed from their fractions, not their last pixels, so rounding errors do not
    // add up over many resizes.
    const QSize size = viewport()->size();
    for (FyTVWallDisplayWindow *pWindow : qAsConst(d->m_lstWindows))
        pWindow->setGeometry(DisplayGeometry::PlaceWindow(pWindow->GetScaleRect(), size));
    d->RelayoutShownCaptions();
}

bool FyTVWallDisplayScreen::viewportEvent(QEvent *pEvent)
{
    // The windows are shown before the viewport that holds them: the batch is over, and the
    // windows are activated before the area picks its current window.
    if (pEvent->type() == QEvent::Show) {
        d->m_bViewportShown = true;
        d->ActivateShownWindows();
    } else if (pEvent->type() == QEvent::Hide) {
        // From here on QueueShownWindow() collects windows again, until the next show event.
        d->m_bViewportShown = false;
    }
    return QMdiArea::viewportEvent(pEvent);
}

void FyTVWallDisplayScreen::dragEnterEvent(QDragEnterEvent *pEvent)
{
    // Entering and dropping share one signal, and the event is neither accepted nor refused here,
    // so that is up to the receivers. The event belongs to the caller and must be used during the
    // call, not through a queued connection.
    Q_EMIT SignalScreenDropEvent(pEvent);
}

void FyTVWallDisplayScreen::dropEvent(QDropEvent *pEvent)
{
    Q_EMIT SignalScreenDropEvent(pEvent);
}

// The window is found through sender(), which is valid only while a signal is being delivered, and
// is turned into its present index. The geometry and volume slots below work the same way.
void FyTVWallDisplayScreen::OnWindowCloseBtnClicked()
{
    if (auto *pWindow = qobject_cast<FyTVWallDisplayWindow *>(sender()))
        Q_EMIT SignalWindowCloseBtnClicked(d->IndexOf(pWindow));
}

void FyTVWallDisplayScreen::OnGeoChanged(const FyGUI::StructScaleRect &struScale)
{
    if (auto *pWindow = qobject_cast<FyTVWallDisplayWindow *>(sender()))
        Q_EMIT SignalWindowGeoChanged(d->IndexOf(pWindow), struScale);
}

void FyTVWallDisplayScreen::OnWindowVolumeBtnClicked()
{
    if (auto *pWindow = qobject_cast<FyTVWallDisplayWindow *>(sender()))
        Q_EMIT SignalWindowVolumeBtnClicked(d->IndexOf(pWindow));
}

} // namespace UICommonMdl
