// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"

#include "UI/TVWallOperateWnd/TVWallAccessible.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreenFrame.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreenPrivate.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalStyle.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWindow.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"
#include "UI/TVWallOperateWnd/TVWallScaleRule.h"

#include <QAccessible>
#include <QGraphicsScene>
#include <QPointer>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace UICommonMdl {

namespace {

// Keeps the windows of one screen in a list whose positions are the indexes clients use, and
// places the screen itself in the scene. Places are stored as fractions and become pixels when the
// scene rectangle changes or the screen enters a scene. A deletion shifts the later indexes, so
// titles are brought up to date from a count of those known to be right, at once or from the event
// loop. The highest stored z value is cached until a change may have lowered it. Signals of the
// windows are passed on with the index the window has at that moment.
QString numberedTitle(const QString &strPrefix, int iWindow)
{
    // Indexes count from 0 and titles from 1: prefix "A" and index 2 give "A-3".
    return QStringLiteral("%1-%2").arg(strPrefix).arg(iWindow + 1);
}

} // namespace

FyTVWallNormalScreen::FyTVWallNormalScreen(FyTVWallNormalWnd *pWnd, int iRows, int iCols,
                                           QGraphicsItem *parent)
    : QGraphicsWidget(parent)
    , d(std::make_unique<FyTVWallNormalScreenPrivate>(this))
{
    RegisterTVWallMetaTypes();
    d->m_pWnd = pWnd;
    d->m_iRows = iRows;
    d->m_iCols = iCols;
    // The frame item paints the screen, so selecting it does not repaint its windows.
    setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemHasNoContents);
    setAcceptDrops(true);

    d->m_pFrameItem = new FyTVWallNormalScreenFrame(this);
    // The frame item must exist by now, since the lambda dereferences it on every geometry change,
    // including those from ApplyGeometry.
    connect(this, &QGraphicsWidget::geometryChanged, this,
            [this] { d->m_pFrameItem->SetRect(boundingRect()); });

    d->CreateEditingItems();

    // A parent that is already in a scene brings the screen into it during the base constructor,
    // when the virtual itemChange of this class is not reached yet. The connection and the flag it
    // would set are therefore set here.
    if (QGraphicsScene *pScene = scene()) {
        connect(pScene, &QGraphicsScene::sceneRectChanged, this,
                &FyTVWallNormalScreen::OnSceneRectChanged, Qt::UniqueConnection);
        d->m_bFilterWindows = true;
    }
}

FyTVWallNormalScreen::~FyTVWallNormalScreen()
{
    RemoveWindowFilters();
}

void FyTVWallNormalScreen::RemoveWindowFilters()
{
    d->m_bFilterWindows = false;
}

bool FyTVWallNormalScreen::FilterWindowEvent(FyTVWallNormalWindow *pWindow, QEvent *pEvent)
{
    // With the flag cleared the answer is false at once and the event stays with the window.
    return d->m_bFilterWindows && sceneEventFilter(pWindow, pEvent);
}

int FyTVWallNormalScreenPrivate::SelectionMode() const
{
    // A screen without a wall behaves as in single selection.
    return m_pWnd ? int(m_pWnd->GetWindowSelectionMode()) : int(FyTVWallNormalWnd::SingleSelection);
}

// Checked before pixels are divided by the screen's size: a zero width or height would give
// infinite or NaN fractions.
bool FyTVWallNormalScreenPrivate::HasArea() const
{
    const QRectF b = q_ptr->boundingRect();
    return b.width() > 0 && b.height() > 0;
}

// Values that are not finite are dropped and the old place stays. Outside a scene the fractions
// are just stored; itemChange applies them when the screen enters one.
void FyTVWallNormalScreen::SetScaleRect(const FyGUI::StructScaleRect &struScale)
{
    if (!TVWallScaleRule::IsFinite(struScale))
        return;
    d->m_struScale = struScale;
    if (QGraphicsScene *pScene = scene())
        d->ApplyGeometry(pScene->sceneRect());
}

void FyTVWallNormalScreen::GetScaleRect(FyGUI::StructScaleRect &struScale) const
{
    struScale = d->m_struScale;
}

void FyTVWallNormalScreen::OnSceneRectChanged(const QRectF &rect)
{
    d->ApplyGeometry(rect);
}

// Left and top edges are cut to whole pixels, right and bottom edges are rounded. In a scene 100
// wide starting at 0, fractions 1/3 to 2/3 give x = 33 and x2 = trunc(67.17) = 67. A neighbour
// starting at 2/3 begins at 66, so the two share a pixel instead of leaving a gap.
void FyTVWallNormalScreenPrivate::ApplyGeometry(const QRectF &sceneRect)
{
    const double x = std::trunc(sceneRect.x() + m_struScale.dLeft * sceneRect.width());
    const double y = std::trunc(sceneRect.y() + m_struScale.dTop * sceneRect.height());
    const double x2 = std::trunc(sceneRect.x() + 0.5 + m_struScale.dRight * sceneRect.width());
    const double y2 = std::trunc(sceneRect.y() + 0.5 + m_struScale.dBottom * sceneRect.height());
    q_ptr->setGeometry(QRectF(x, y, x2 - x, y2 - y));
}

void FyTVWallNormalScreen::SetTitle(const QString &strTitle)
{
    Q_UNUSED(strTitle)
}

void FyTVWallNormalScreen::SetIcon(const QIcon &icon)
{
    Q_UNUSED(icon)
}

void FyTVWallNormalScreen::SetContentText(const QString &strText)
{
    // Titles due from an earlier deletion keep the prefix they were due with.
    UpdateWindowTitles();
    d->m_strContentText = strText;
    // Titles already shown keep the old prefix for now. The flag makes the next DeleteOpenWindow
    // renumber from index 0 instead of from the deleted window, while windows added from here on
    // take the new prefix at once.
    d->m_bPrefixChanged = true;
    update();
}

QString FyTVWallNormalScreen::GetContentText() const
{
    return d->m_strContentText;
}

void FyTVWallNormalScreen::SetScreenUserData(const QVariant &userData)
{
    setData(TVWallNormalStyle::UserDataKey, userData);
}

QVariant FyTVWallNormalScreen::GetScreenUserData() const
{
    return data(TVWallNormalStyle::UserDataKey);
}

void FyTVWallNormalScreen::SetScreenFreeMode(bool bFreeMode)
{
    setData(TVWallNormalStyle::FreeModeKey, bFreeMode);
    // Close, audio and geometry signals are passed on for free windows. Disconnecting first covers
    // the switch to fixed mode and leaves a single connection when the mode is set twice. The
    // selection and layout connections of AddOpenWindow are not touched.
    for (FyTVWallNormalWindow *pWindow : qAsConst(d->m_lstWindows)) {
        pWindow->UpdateWindowFreeMode(bFreeMode);
        d->DisconnectWindow(pWindow);
        if (bFreeMode)
            d->ConnectWindow(pWindow);
    }
}

bool FyTVWallNormalScreen::IsScreenFreeMode() const
{
    return data(TVWallNormalStyle::FreeModeKey).toBool();
}

int FyTVWallNormalScreen::GetScreenRows() const
{
    return d->m_iRows;
}

int FyTVWallNormalScreen::GetScreenCols() const
{
    return d->m_iCols;
}

void FyTVWallNormalScreen::SetWindowTitleShow(bool bShow)
{
    // Compared before the member is overwritten. The windows are told in either case; the screen
    // is repainted just for a real change.
    const bool bChanged = d->m_bWindowTitleShow != bShow;
    d->m_bWindowTitleShow = bShow;
    for (FyTVWallNormalWindow *pWindow : qAsConst(d->m_lstWindows))
        pWindow->SetWindowTitleShow(bShow);
    if (bChanged)
        update();
}

void FyTVWallNormalScreenPrivate::ConnectWindow(FyTVWallNormalWindow *pWindow)
{
    // AddOpenWindow and SetScreenFreeMode may both connect the same window. UniqueConnection
    // refuses the second connection, so a click is reported once; it works because the slots are
    // member functions, not lambdas.
    QObject::connect(pWindow, &FyTVWallNormalWindow::SignalCloseBtnClicked, q_ptr,
                     &FyTVWallNormalScreen::OnWindowCloseBtnClicked, Qt::UniqueConnection);
    QObject::connect(pWindow, &FyTVWallNormalWindow::SignalAudioBtnClicked, q_ptr,
                     &FyTVWallNormalScreen::OnWindowAudioBtnClicked, Qt::UniqueConnection);
    QObject::connect(pWindow, &FyTVWallNormalWindow::SignalGeoChanged, q_ptr,
                     &FyTVWallNormalScreen::OnGeoChanged, Qt::UniqueConnection);
}

void FyTVWallNormalScreenPrivate::DisconnectWindow(FyTVWallNormalWindow *pWindow)
{
    QObject::disconnect(pWindow, &FyTVWallNormalWindow::SignalCloseBtnClicked, q_ptr,
                        &FyTVWallNormalScreen::OnWindowCloseBtnClicked);
    QObject::disconnect(pWindow, &FyTVWallNormalWindow::SignalAudioBtnClicked, q_ptr,
                        &FyTVWallNormalScreen::OnWindowAudioBtnClicked);
    QObject::disconnect(pWindow, &FyTVWallNormalWindow::SignalGeoChanged, q_ptr,
                        &FyTVWallNormalScreen::OnGeoChanged);
}

// Returns the index of the new window, which is the last one, or -1 without creating anything when
// the rectangle is not valid for a window.
int FyTVWallNormalScreen::AddOpenWindow(const FyGUI::StructScaleRect &struScale,
                                        const QVariant &userData, bool bAudioBtnVisible)
{
    if (!TVWallScaleRule::IsValidWindowScale(struScale))
        return -1;
    const FyGUI::StructScaleRect struRect = struScale;
    auto *pWindow = new FyTVWallNormalWindow(this, d->m_bWindowTitleShow, struRect.bFreeMode,
                                             bAudioBtnVisible);
    pWindow->SetScalePrecision(FyTVWallNormalWnd::GetWindowScalePrecision());
    d->m_lstWindows.append(pWindow);
    const int n = d->m_lstWindows.size() - 1;
    pWindow->SetWindowTitle(numberedTitle(d->m_strContentText, n));
    // The count moves on if every earlier title is right. After deleting index 2 of 5 windows it
    // stands at 2; a window added then gets index 4, the count stays at 2, and the pending
    // renumbering passes over the new window too.
    if (d->m_iNumberedWindows == n)
        d->m_iNumberedWindows = n + 1;
    pWindow->SetScaleRect(struRect);
    // Only the item is stacked on top; the stored z value stays until the client sets one.
    pWindow->setZValue(1 + GetMaxOpenWndZValue());
    pWindow->SetOpenWindowUserData(userData);
    // The free mode flag that GetScaleRect returns follows the window added last.
    d->m_struScale.bFreeMode = struRect.bFreeMode;
    if (struRect.bFreeMode)
        d->ConnectWindow(pWindow);
    connect(pWindow, &FyTVWallNormalWindow::SignalDoubleClickedSelectedChanged, this,
            &FyTVWallNormalScreen::SignalWindowSelectedChanged);
    // The index is looked up when the edit is reported, because deletions since the window was
    // added may have shifted it.
    connect(pWindow, &FyTVWallNormalWindow::SignalLayoutEdited, this,
            [this, pWindow](int iKind, const TVWallWindowState &struBefore) {
                TVWallLayoutCommand::Entry entry;
                entry.pWindow = pWindow;
                entry.iWindow = d->m_lstWindows.indexOf(pWindow);
                entry.struBefore = struBefore;
                entry.struAfter = pWindow->GetLayoutState();
                d->PushLayoutEdit(TVWallLayoutCommand::Kind(iKind), { entry });
            });
    // Announced last, when title, place and user data are set for a tool that asks for them right
    // away.
    TVWallAccessible::NotifyCreated(pWindow);
    return n;
}

// Windows behind the deleted one move down by one index. An index out of range changes nothing and
// returns false.
bool FyTVWallNormalScreen::DeleteOpenWindow(int iWindow)
{
    if (iWindow < 0 || iWindow >= d->m_lstWindows.size())
        return false;
    // Told while the window still answers with its name and place.
    TVWallAccessible::NotifyDestroyed(d->m_lstWindows.at(iWindow));
    // The view collects what each lost item showed in one region; with the screen in it first,
    // each window's part is found inside at once instead of merged with all collected so far.
    if (QGraphicsScene *pScene = scene())
        pScene->update(sceneBoundingRect());
    // Out of the list before it is deleted, so that code reached from the destructor finds no
    // half-destroyed window there.
    FyTVWallNormalWindow *pWindow = d->m_lstWindows.takeAt(iWindow);
    const bool bSelected = pWindow->isSelected();
    // A drag under way keeps the window's address as a key; left in the map, it would be
    // dereferenced by the next MoveSelectedWindows.
    d->m_mapMovePos.remove(pWindow);
    // Losing a lower window cannot change the maximum. Losing one at the maximum can, so the next
    // GetMaxOpenWndZValue looks through the rest.
    if (pWindow->GetWindowZValue() >= d->m_dMaxZValue)
        d->m_bMaxZValueKnown = false;
    delete pWindow;
    if (bSelected)
        UpdateSelectionFrame();
    // Deleting index 2 of A-1 to A-5 leaves A-1, A-2, A-4, A-5, and the last two become A-3 and
    // A-4.
    d->RenumberWindowsFrom(d->m_bPrefixChanged ? 0 : iWindow);
    // Emitted when list, frame and numbering are settled, as a client's handler may call back into
    // the screen.
    if (bSelected)
        Q_EMIT SignalWindowSelectedChanged();
    return true;
}

void FyTVWallNormalScreenPrivate::RenumberWindowsFrom(int iFrom)
{
    m_bPrefixChanged = false;
    // Titles below this count are right. It can just go down here, so several deletions before the
    // next pass keep the lowest index; deleting the last window leaves nothing to rename.
    m_iNumberedWindows = std::min(m_iNumberedWindows, iFrom);
    if (m_iNumberedWindows >= m_lstWindows.size())
        return;
    // A listening tool hears of the new names with the deletion, as it always did.
    if (QAccessible::isActive()) {
        RenumberWindows();
        return;
    }
    // One queued pass serves all deletions made before it runs, since it reads the count at that
    // time.
    if (m_bRenumberQueued)
        return;
    m_bRenumberQueued = true;
    // With the screen as context object, Qt drops the call if the screen is destroyed first, so
    // the captured pointer is not used after that.
    QMetaObject::invokeMethod(
        q_ptr,
        [this] {
            // Cleared before the loop, so that a deletion made while titles are being set can
            // queue another pass.
            m_bRenumberQueued = false;
            RenumberWindows();
        },
        Qt::QueuedConnection);
}

void FyTVWallNormalScreenPrivate::RenumberWindows()
{
    // A listening tool reads the texts of each renamed window, titles included, while it is
    // told: those reads find the numbering under way and leave it to this loop.
    if (m_bRenumbering)
        return;
    const QScopedValueRollback<bool> renumbering(m_bRenumbering, true);
    // Size and count are read anew in each round, and the count moves on before the title is set.
    // If setting a title leads to a deletion that lowers the count, the loop goes on from the
    // lower index.
    while (m_iNumberedWindows < m_lstWindows.size()) {
        const int k = m_iNumberedWindows++;
        m_lstWindows.at(k)->SetWindowTitle(numberedTitle(m_strContentText, k));
    }
}

// Does the pending pass now; a queued call that comes later finds no title left to set.
void FyTVWallNormalScreen::UpdateWindowTitles()
{
    if (d->m_iNumberedWindows < d->m_lstWindows.size())
        d->RenumberWindows();
}

void FyTVWallNormalScreen::DeleteAllOpenWindow()
{
    // Backwards, no remaining window shifts to a lower index. Should a client's handler delete
    // further windows in between, DeleteOpenWindow refuses the indexes that are then too high.
    for (int i = d->m_lstWindows.size() - 1; i >= 0; --i)
        DeleteOpenWindow(i);
    d->m_lstWindows.clear();
}

int FyTVWallNormalScreen::GetOpenWindowCount() const
{
    return d->m_lstWindows.size();
}

QList<FyTVWallNormalWindow *> FyTVWallNormalScreen::GetOpenWindows()
{
    return d->m_lstWindows;
}

// The null result for an index out of range is what the index-based methods test before they touch
// a window.
FyTVWallNormalWindow *FyTVWallNormalScreen::ItemAt(int iWindow) const
{
    return iWindow >= 0 && iWindow < d->m_lstWindows.size() ? d->m_lstWindows.at(iWindow) : nullptr;
}

bool FyTVWallNormalScreen::SetOpenWindowScaleRect(int iWindow,
                                                  const FyGUI::StructScaleRect &struScale)
{
    FyTVWallNormalWindow *pWindow = ItemAt(iWindow);
    if (!pWindow || !TVWallScaleRule::IsValidWindowScale(struScale))
        return false;
    pWindow->SetScaleRect(struScale);
    return true;
}

// Leaves struScale as it was when there is no such window.
bool FyTVWallNormalScreen::GetOpenWindowScaleRect(int iWindow,
                                                  FyGUI::StructScaleRect &struScale) const
{
    const FyTVWallNormalWindow *pWindow = ItemAt(iWindow);
    if (!pWindow)
        return false;
    struScale = pWindow->GetScaleRect();
    return true;
}

bool FyTVWallNormalScreen::SetOpenWndZValue(int iWindow, double dZValue)
{
    FyTVWallNormalWindow *pWindow = ItemAt(iWindow);
    if (!pWindow || !std::isfinite(dZValue))
        return false;
    const double dOld = pWindow->GetWindowZValue();
    pWindow->SetOpenWndZValue(dZValue);
    // With stored values 1, 3 and 5, raising the 1 to 7 sets the cache to 7 directly. Lowering the
    // 5 to 2 leaves the new maximum open, and the next read finds 3.
    if (dZValue >= d->m_dMaxZValue)
        d->m_dMaxZValue = dZValue;
    else if (dOld >= d->m_dMaxZValue)
        d->m_bMaxZValueKnown = false;
    return true;
}

double FyTVWallNormalScreen::GetOpenWndZValue(int iWindow) const
{
    const FyTVWallNormalWindow *pWindow = ItemAt(iWindow);
    return pWindow ? pWindow->GetWindowZValue() : -1.0;
}

// Counts from 0, so a search over no windows, or over negative values alone, gives 0. These are
// the stored values, not the stacking that AddOpenWindow gives the items.
double FyTVWallNormalScreen::GetMaxOpenWndZValue() const
{
    if (!d->m_bMaxZValueKnown) {
        double dMax = 0.0;
        for (const FyTVWallNormalWindow *pWindow : d->m_lstWindows)
            dMax = std::max(dMax, pWindow->GetWindowZValue());
        d->m_dMaxZValue = dMax;
        d->m_bMaxZValueKnown = true;
    }
    return d->m_dMaxZValue;
}

double FyTVWallNormalScreen::GetMinOpenWndZValue() const
{
    if (d->m_lstWindows.isEmpty())
        return 0.0;
    // Starts from a real window rather than from 0, so a minimum above 0 is returned as it is.
    double dMin = d->m_lstWindows.first()->GetWindowZValue();
    for (const FyTVWallNormalWindow *pWindow : d->m_lstWindows)
        dMin = std::min(dMin, pWindow->GetWindowZValue());
    return dMin;
}

void FyTVWallNormalScreen::SetWindowVolumeBtn(int iWindow, bool bOn)
{
    if (FyTVWallNormalWindow *pWindow = ItemAt(iWindow))
        pWindow->SetWindowVolumeBtn(bOn);
}

bool FyTVWallNormalScreen::GetWindowVolumeBtnStatus(int iWindow) const
{
    const FyTVWallNormalWindow *pWindow = ItemAt(iWindow);
    return pWindow && pWindow->GetWindowVolumeBtnStatus();
}

void FyTVWallNormalScreen::SetOpenWindowUserData(int iWindow, const QVariant &userData)
{
    if (FyTVWallNormalWindow *pWindow = ItemAt(iWindow))
        pWindow->SetOpenWindowUserData(userData);
}

QVariant FyTVWallNormalScreen::GetOpenWindowUserData(int iWindow) const
{
    const FyTVWallNormalWindow *pWindow = ItemAt(iWindow);
    return pWindow ? pWindow->GetOpenWindowUserData() : QVariant();
}

// Unlike isSelected() of the item, this also holds when just a window of the screen is selected.
bool FyTVWallNormalScreen::IsSelected() const
{
    if (isSelected())
        return true;
    return std::any_of(d->m_lstWindows.cbegin(), d->m_lstWindows.cend(),
                       [](const FyTVWallNormalWindow *pWindow) { return pWindow->isSelected(); });
}

// Reports whether anything changed and leaves the signal to the caller, so that a group of windows
// gives one signal.
bool FyTVWallNormalScreenPrivate::DeselectWindows()
{
    bool bChanged = false;
    for (FyTVWallNormalWindow *pWindow : qAsConst(m_lstWindows)) {
        if (pWindow->isSelected()) {
            pWindow->setSelected(false);
            bChanged = true;
        }
    }
    return bChanged;
}

void FyTVWallNormalScreen::ClearSelectedWindows()
{
    if (d->DeselectWindows())
        Q_EMIT SignalWindowSelectedChanged();
}

// Acts on this screen's windows alone, and emits the signal even if the selection was already the
// wanted one. An unknown index changes nothing.
void FyTVWallNormalScreen::SetSelectedWindowIndexs(int iWindow)
{
    FyTVWallNormalWindow *pSelected = ItemAt(iWindow);
    if (!pSelected)
        return;
    for (FyTVWallNormalWindow *pWindow : qAsConst(d->m_lstWindows))
        pWindow->setSelected(pWindow == pSelected);
    Q_EMIT SignalWindowSelectedChanged();
}

QList<int> FyTVWallNormalScreen::GetSelectedWindowIndexs() const
{
    QList<int> lstIndexes;
    for (int k = 0; k < d->m_lstWindows.size(); ++k)
        if (d->m_lstWindows.at(k)->isSelected())
            lstIndexes.append(k);
    return lstIndexes;
}

QList<int> FyTVWallNormalScreen::GetUnSelectedWindowIndexs() const
{
    QList<int> lstIndexes;
    for (int k = 0; k < d->m_lstWindows.size(); ++k)
        if (!d->m_lstWindows.at(k)->isSelected())
            lstIndexes.append(k);
    return lstIndexes;
}

QList<int> FyTVWallNormalScreen::GetAllWindowIndexs() const
{
    QList<int> lstIndexes;
    for (int k = 0; k < d->m_lstWindows.size(); ++k)
        lstIndexes.append(k);
    return lstIndexes;
}

void FyTVWallNormalScreen::SelectAlone()
{
    QGraphicsScene *pScene = scene();
    if (!pScene)
        return;
    // Deselected and selected again, the screen's frame ends as it was: checked once, after.
    // A client may delete the wall when told of the selection.
    const QPointer<FyTVWallNormalScreen> pGuard(this);
    d->m_bHoldFrame = true;
    // Deselects across the whole scene, this screen's windows included, so a caller that wants a
    // window selected must select it afterwards.
    pScene->clearSelection();
    setSelected(true);
    // The private data is gone together with the screen, so nothing of it may be touched after
    // this point.
    if (!pGuard)
        return;
    d->m_bHoldFrame = false;
    UpdateSelectionFrame();
}

QVariant FyTVWallNormalScreen::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Sent before the change, while scene() still returns the old scene; ItemSceneHasChanged comes
    // after it, with the new one.
    if (change == ItemSceneChange) {
        if (QGraphicsScene *pOld = scene())
            disconnect(pOld, &QGraphicsScene::sceneRectChanged, this,
                       &FyTVWallNormalScreen::OnSceneRectChanged);
    } else if (change == ItemSceneHasChanged) {
        if (QGraphicsScene *pNew = scene()) {
            connect(pNew, &QGraphicsScene::sceneRectChanged, this,
                    &FyTVWallNormalScreen::OnSceneRectChanged, Qt::UniqueConnection);
            // Changes of the scene's rectangle before the connection were not heard, so the place
            // is worked out now.
            d->ApplyGeometry(pNew->sceneRect());
            d->m_bFilterWindows = true;
        } else {
            d->m_bFilterWindows = false;
        }
    } else if (change == ItemSelectedHasChanged) {
        // Deselecting is announced and rechecks the frame as well; SignalSelected goes out for
        // selecting alone.
        TVWallAccessible::NotifySelected(this);
        if (value.toBool())
            Q_EMIT SignalSelected();
        UpdateSelectionFrame();
    }
    return QGraphicsWidget::itemChange(change, value);
}

void FyTVWallNormalScreen::OnWindowCloseBtnClicked()
{
    // The sender is known just while the slot runs from a signal; a direct call would find none
    // and emit nothing.
    auto *pWindow = qobject_cast<FyTVWallNormalWindow *>(sender());
    if (pWindow)
        Q_EMIT SignalWindowCloseBtnClicked(d->m_lstWindows.indexOf(pWindow));
}

void FyTVWallNormalScreen::OnWindowAudioBtnClicked()
{
    auto *pWindow = qobject_cast<FyTVWallNormalWindow *>(sender());
    if (pWindow)
        Q_EMIT SignalWindowVolumeBtnClicked(d->m_lstWindows.indexOf(pWindow));
}

void FyTVWallNormalScreen::OnGeoChanged(const FyGUI::StructScaleRect &struScale)
{
    auto *pWindow = qobject_cast<FyTVWallNormalWindow *>(sender());
    if (pWindow)
        Q_EMIT SignalWindowGeoChanged(d->m_lstWindows.indexOf(pWindow), struScale);
}

} // namespace UICommonMdl
