// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"

#include "UI/Common/CommonFun.h"
#include "UI/TVWallOperateWnd/TVWallAccessible.h"
#include "UI/TVWallOperateWnd/TVWallExport.h"
#include "UI/TVWallOperateWnd/TVWallKeyInput.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalEagleEye.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScene.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreenFrame.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWindow.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWndPrivate.h"
#include "UI/TVWallOperateWnd/TVWallScaleRule.h"

#include "FyGui/FyHorScrollBar.h"
#include "FyGui/FyVerScrollBar.h"

#include <QImage>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QUndoStack>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace UICommonMdl {

namespace {

// Monitors a screen covers along one direction: its extent on the wall grid, rounded.
int coveredMonitors(double dFrom, double dTo, int iCount)
{
    // Adding 0.5 and truncating rounds to the nearest whole monitor: from 0.0 to 0.5 on 4 rows
    // gives 2.5, so 2; on 3 rows it gives 2.0, so also 2.
    const double dValue = std::trunc((dTo - dFrom) * iCount + 0.5);
    constexpr double dMax = std::numeric_limits<int>::max();
    constexpr double dMin = std::numeric_limits<int>::min();
    // The clamp is done in double because converting an out-of-range double to int is undefined. A
    // NaN would pass through both comparisons unchanged, so callers must hand in finite edges;
    // AddScreen checks that first.
    return static_cast<int>(std::min(std::max(dValue, dMin), dMax));
}

// The background a widget paints itself, as its own paint event begins: its fill, then its
// style's (a style sheet's) background.
void paintOwnBackground(QPainter &painter, QWidget *pWidget)
{
    if (pWidget->autoFillBackground())
        painter.fillRect(pWidget->rect(), pWidget->palette().brush(pWidget->backgroundRole()));
    // Without WA_StyledBackground the style draws no background for a plain widget, so nothing is
    // added here either.
    if (pWidget->testAttribute(Qt::WA_StyledBackground)) {
        QStyleOption option;
        option.initFrom(pWidget);
        pWidget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, pWidget);
    }
}

// The colour the view's background and its viewport's paint together on every pixel of the
// viewport, or an invalid colour where that is not one opaque colour (an image, a gradient,
// nothing, so that the widgets behind show).
QColor uniformBackground(QWidget *pView, QWidget *pViewport)
{
    const qreal dRatio = pViewport->devicePixelRatioF();
    // The test image is measured in device pixels, so that it holds one entry for every pixel
    // really painted: a viewport of 100 x 50 at ratio 1.5 gives 150 x 75.
    const QSize size = pViewport->size() * dRatio;
    // An empty image has no pixel (0, 0) to compare the others with, so a viewport without area
    // counts as having no uniform colour.
    if (size.isEmpty())
        return QColor();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dRatio);
    // A new QImage holds undefined pixels. Starting from transparent leaves alpha 0 wherever
    // neither widget paints, which the opacity test below then rejects.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.save();
        // The view paints in its own coordinates, so its origin is moved back by the viewport's
        // offset. With the viewport at (1, 1) inside the view, the view's pixel (1, 1) lands on
        // the image's (0, 0), as it does on the display.
        painter.translate(-pViewport->geometry().topLeft());
        paintOwnBackground(painter, pView);
        painter.restore();
        // The viewport paints last because it lies on top of the view; with an opaque background
        // of its own it hides the view's colour completely.
        paintOwnBackground(painter, pViewport);
    }
    const QRgb rgbFirst = image.pixel(0, 0);
    // Only the first pixel's alpha needs testing, since the loop below demands that all the others
    // equal it. At alpha 255 a premultiplied value is also the plain colour, so it can be returned
    // without conversion.
    if (qAlpha(rgbFirst) != 255)
        return QColor();
    // The scan visits up to width times height pixels, which is acceptable because viewportEvent()
    // runs it on resize and restyle events and not on each repaint. It stops at the first row that
    // differs.
    for (int y = 0; y < image.height(); ++y) {
        const auto *pLine = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (!std::all_of(pLine, pLine + image.width(),
                         [rgbFirst](QRgb rgb) { return rgb == rgbFirst; }))
            return QColor();
    }
    return QColor(rgbFirst);
}

// Turns a window's stacking value into the whole number that GetLocalScene() exports. The fraction
// is dropped, so 2.7 becomes 2 and -0.5 becomes 0, and windows at 1.2 and 1.8 both export 1.
int zOrder(double dZValue)
{
    constexpr double dMax = std::numeric_limits<int>::max();
    constexpr double dMin = std::numeric_limits<int>::min();
    // Infinities and NaN have no meaningful whole number and become 0; this also keeps NaN away
    // from the cast, which the clamp below would not stop.
    if (!std::isfinite(dZValue))
        return 0;
    return static_cast<int>(std::trunc(std::min(std::max(dZValue, dMin), dMax)));
}

} // namespace

FyTVWallNormalWnd::FyTVWallNormalWnd(QWidget *parent)
    : QGraphicsView(parent)
    , d(std::make_unique<FyTVWallNormalWndPrivate>(this))
{
    RegisterTVWallMetaTypes();
    setScene(new FyTVWallNormalScene(this));
    TVWallAccessible::FollowFocus(scene());

    // The scene owns the overview once it is added, which is why the destructor only disconnects
    // it and does not delete it.
    d->m_pEagleEye = new FyTVWallNormalEagleEye();
    scene()->addItem(d->m_pEagleEye);
    connect(d->m_pEagleEye, &FyTVWallNormalEagleEye::SignalAreaChanged, this,
            &FyTVWallNormalWnd::OnEagleEyeAreaChanged);
    // What the operator changes with the mouse reaches the overview through the view's own
    // reports; what the client changes, through its calls below.
    for (const auto signal : { &FyTVWallNormalWnd::SignalWindowSelectedChanged,
                               &FyTVWallNormalWnd::SignalScreenSelectedChanged })
        connect(this, signal, this, [this] { d->RefreshEagleEyeWindows(); });
    connect(this, &FyTVWallNormalWnd::SignalWindowGeoChanged, this,
            [this] { d->RefreshEagleEyeWindows(); });

    // Installing a scroll bar deletes the one it replaces, so the connections further down must
    // come after these two calls or they would be lost with the old bars.
    setHorizontalScrollBar(new FyGUI::FyHorScrollBar());
    setVerticalScrollBar(new FyGUI::FyVerScrollBar());
    // The bars stay hidden but still hold the view's scroll position, so their signals keep
    // arriving when the visible area shifts.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &FyTVWallNormalWnd::OnEagleEyeAreaChanged);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            &FyTVWallNormalWnd::OnEagleEyeAreaChanged);
    // A bar's range can change while its value stays the same, and valueChanged is silent then, so
    // the overview's place is also renewed from here.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &FyTVWallNormalWnd::OnEagleEyeAreaChanged);

    setRenderHint(QPainter::Antialiasing, false);
    // The painter is not saved and restored around each item with this flag, so an item must
    // itself undo whatever painter state it changes.
    setOptimizationFlag(QGraphicsView::DontSavePainterState);
    // Nothing in the scene draws beyond its bounding rectangle (antialiased lines stay inside),
    // so a repaint needs no margin around what changed: a screen's selection line then leaves
    // the windows of the neighbouring screens alone.
    setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    // A change of the transform keeps the scene point beneath the mouse where it is, so zooming
    // with the wheel closes in on what the pointer shows.
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setDragMode(QGraphicsView::NoDrag);

    CommonFun::SetStyleSheet(this, QStringLiteral("TVWallOperateWnd"), QString(), QString());

    // StrongFocus takes the focus by Tab and by click but not by wheel, so zooming leaves the
    // keyboard focus where it was.
    setFocusPolicy(Qt::StrongFocus);
    // As a child of the view the stack is deleted by the base class destructor, which runs after
    // the member d has already been destroyed.
    d->m_pUndoStack = new QUndoStack(this);
    auto *pKeys = new TVWallKeyInput(
        [this](TVWallKeyEdit::Action eAction, const QPointF &ptStep, bool bPerform) {
            return d->HandleKey(eAction, ptStep, bPerform);
        },
        this,
        [this] {
            d->m_bKeyboardFocus = hasFocus();
            d->UpdateFocusWindow();
        });
    pKeys->Watch(this);
    // Queued: a window being deleted changes the selection from its destructor.
    connect(
        scene(), &QGraphicsScene::selectionChanged, this, [this] { d->UpdateFocusWindow(); },
        Qt::QueuedConnection);
}

// Teardown runs in a fixed order: cut the signals that lead to the private object, empty the
// screen list, announce the screens, remove their filters, and only then delete them. The members,
// d among them, go after this body has finished.
FyTVWallNormalWnd::~FyTVWallNormalWnd()
{
    // The scroll bars and the overview outlive the private object; they must not reach it.
    horizontalScrollBar()->disconnect(this);
    verticalScrollBar()->disconnect(this);
    d->m_pEagleEye->disconnect(this);
    // The loops work on a copy while the member list is emptied first, so code that looks up a
    // screen during the teardown finds none instead of one that is half gone.
    const QList<FyTVWallNormalScreen *> lstScreens = d->m_lstScreens;
    d->m_lstScreens.clear();
    // Told while every screen still answers with its name.
    for (FyTVWallNormalScreen *pScreen : lstScreens)
        TVWallAccessible::NotifyDestroyed(pScreen);
    // This loop finishes for every screen before the first one is deleted, so no deletion happens
    // while another screen still has its window filters in place.
    for (FyTVWallNormalScreen *pScreen : lstScreens)
        pScreen->RemoveWindowFilters();
    // Nothing is painted again: no region is to be merged from every item that goes.
    setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
    for (FyTVWallNormalScreen *pScreen : lstScreens) {
        // removeItem() hands ownership back to the caller, hence the delete that follows. The
        // scene is asked of the item because an item need not be in one.
        if (QGraphicsScene *pScene = pScreen->scene())
            pScene->removeItem(pScreen);
        delete pScreen;
    }
}

// Must be called before AddScreen(), which reads both counts back from the scene and refuses to
// add a screen while either is below 1. Without a wall scene the overview keeps its old grid too,
// so the two never disagree through this call.
void FyTVWallNormalWnd::SetTVWallGridCount(int iRows, int iCols)
{
    FyTVWallNormalScene *pScene = d->Scene();
    if (!pScene)
        return;
    pScene->SetGridCount(iRows, iCols);
    d->m_pEagleEye->SetRowAndCol(iRows, iCols);
}

int FyTVWallNormalWnd::GetRowCount() const
{
    const FyTVWallNormalScene *pScene = d->Scene();
    // The -1 without a wall scene cannot be mistaken for a real grid, and AddScreen() rejects it
    // with the same test as an unset count.
    return pScene ? pScene->GetRowCount() : -1;
}

int FyTVWallNormalWnd::GetColumnCount() const
{
    const FyTVWallNormalScene *pScene = d->Scene();
    return pScene ? pScene->GetColumnCount() : -1;
}

void FyTVWallNormalWnd::SetWindowTitleShow(bool bShow)
{
    // The choice is stored as well as applied, because AddScreen() passes it to screens that do
    // not exist yet.
    d->m_bWindowTitleShow = bShow;
    for (FyTVWallNormalScreen *pScreen : qAsConst(d->m_lstScreens))
        pScreen->SetWindowTitleShow(bShow);
}

int FyTVWallNormalWnd::AddScreen(const FyGUI::StructScaleRect &struScale, const QVariant &userData)
{
    return AddScreen(struScale, QIcon(), QString(), userData);
}

// Checks everything before it creates the item, so a failed call leaves no trace. After that the
// order is: configure the screen, put it in the scene, connect it, append it to the list, and then
// let the overview and the accessibility layer know.
int FyTVWallNormalWnd::AddScreen(const FyGUI::StructScaleRect &struScale, const QIcon &icon,
                                 const QString &strTitle, const QVariant &userData)
{
    QGraphicsScene *pScene = scene();
    // A non-finite edge is refused here because coveredMonitors() below cannot turn NaN into a
    // count.
    if (!pScene || !TVWallScaleRule::IsFinite(struScale))
        return -1;
    const FyTVWallNormalScene *pWallScene = d->Scene();
    const int iRows = pWallScene ? pWallScene->GetRowCount() : -1;
    const int iCols = pWallScene ? pWallScene->GetColumnCount() : -1;
    if (iRows < 1 || iCols < 1) {
        qWarning("---FyGUI--- FyTVWallNormalWnd::AddScreen: iRows = %d, iCols = %d", iRows, iCols);
        return -1;
    }

    // The screen learns how many monitor cells it spans: with a 4 x 4 grid, a rectangle from 0.0
    // to 0.5 down and 0.0 to 1.0 across becomes 2 rows and 4 columns.
    auto *pScreen
        = new FyTVWallNormalScreen(this, coveredMonitors(struScale.dTop, struScale.dBottom, iRows),
                                   coveredMonitors(struScale.dLeft, struScale.dRight, iCols));
    pScreen->SetWindowTitleShow(d->m_bWindowTitleShow);
    pScreen->SetScaleRect(struScale);
    pScreen->SetIcon(icon);
    pScreen->SetTitle(strTitle);
    pScreen->SetScreenUserData(userData);
    pScreen->SetScreenFreeMode(struScale.bFreeMode);
    pScene->addItem(pScreen);

    // The signals are connected only after the setters above have run, so configuring a new screen
    // reports nothing to clients. The slots receive no screen index; they pass sender() to
    // RelayFromScreen(), which supplies it.
    connect(pScreen, &FyTVWallNormalScreen::SignalCloseBtnClicked, this,
            &FyTVWallNormalWnd::OnScreenCloseBtnClicked);
    connect(pScreen, &FyTVWallNormalScreen::SignalWindowCloseBtnClicked, this,
            &FyTVWallNormalWnd::OnWindowCloseBtnClicked);
    connect(pScreen, &FyTVWallNormalScreen::SignalWindowVolumeBtnClicked, this,
            &FyTVWallNormalWnd::OnWindowVolumeBtnClicked);
    connect(pScreen, &FyTVWallNormalScreen::SignalWindowGeoChanged, this,
            &FyTVWallNormalWnd::OnWindowGeoChanged);
    connect(pScreen, &FyTVWallNormalScreen::SignalWindowEvent, this,
            &FyTVWallNormalWnd::OnWindowEvent);
    connect(pScreen, &FyTVWallNormalScreen::SignalSelected, this,
            &FyTVWallNormalWnd::OnScreenSelected);
    connect(pScreen, &FyTVWallNormalScreen::SignalWindowSelectedChanged, this,
            &FyTVWallNormalWnd::OnWindowSelectedChanged);
    connect(pScreen, &FyTVWallNormalScreen::SignalWindowDoubleClicked, this,
            &FyTVWallNormalWnd::OnWindowDoubleClicked);
    connect(pScreen, &FyTVWallNormalScreen::SignalDrawAreaOpenWindow, this,
            &FyTVWallNormalWnd::OnDrawAreaOpenWindow);
    // A lambda is used because two screens are involved and sender() would give just one. Both
    // indexes are looked up when the signal arrives, and the drop is not reported if either screen
    // has left the list.
    connect(pScreen, &FyTVWallNormalScreen::SignalWindowDropToScreen, this,
            [this, pScreen](int iWindow, FyTVWallNormalScreen *pTarget,
                            const FyGUI::StructScaleRect &struScale) {
                const int iFrom = d->m_lstScreens.indexOf(pScreen);
                const int iTo = d->m_lstScreens.indexOf(pTarget);
                if (iFrom >= 0 && iTo >= 0)
                    Q_EMIT SignalWindowDropToScreen(iFrom, iWindow, iTo, struScale);
            });

    d->m_lstScreens.append(pScreen);
    // The screen's number prefixes its window titles: 1-1, 1-2, ...
    pScreen->SetContentText(QStringLiteral("%1").arg(d->m_lstScreens.size()));
    // The filter makes the screen's events pass through eventFilter(), which is where
    // SignalScreenEvent comes from.
    pScreen->installEventFilter(this);
    d->RefreshEagleEyeWindows();
    TVWallAccessible::NotifyCreated(pScreen);
    // The returned index counts from 0 while the content text set above counts from 1: the first
    // screen shows 1 and is addressed as 0.
    return d->m_lstScreens.size() - 1;
}

bool FyTVWallNormalWnd::DeleteAllScreen()
{
    QGraphicsScene *pScene = scene();
    if (!pScene)
        return false;
    // The entries describe moves of windows that are about to be deleted, so they must go before
    // the windows do.
    d->m_pUndoStack->clear();
    // As in the destructor, the member list is emptied before anything is deleted;
    // GetScreenCount() already answers 0 while the screens are being taken down.
    const QList<FyTVWallNormalScreen *> lstScreens = d->m_lstScreens;
    d->m_lstScreens.clear();
    // Told while every screen still answers with its name.
    for (FyTVWallNormalScreen *pScreen : lstScreens)
        TVWallAccessible::NotifyDestroyed(pScreen);
    for (FyTVWallNormalScreen *pScreen : lstScreens)
        pScreen->RemoveWindowFilters();
    // One repaint of the whole view, rather than a region merged from every item that goes.
    pScene->update();
    for (FyTVWallNormalScreen *pScreen : lstScreens) {
        pScene->removeItem(pScreen);
        delete pScreen;
    }
    // Refreshed last, once the list is empty and the items are gone, so the overview has no window
    // left to draw.
    d->RefreshEagleEyeWindows();
    return true;
}

int FyTVWallNormalWnd::GetScreenCount() const
{
    return d->m_lstScreens.size();
}

bool FyTVWallNormalWnd::GetScreenScale(int iScreen, FyGUI::StructScaleRect &struScale) const
{
    const FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen);
    if (!pScreen)
        return false;
    pScreen->GetScaleRect(struScale);
    return true;
}

bool FyTVWallNormalWnd::SetScreenTitle(int iScreen, const QString &strTitle)
{
    FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen);
    if (!pScreen)
        return false;
    pScreen->SetTitle(strTitle);
    return true;
}

bool FyTVWallNormalWnd::SetScreenContentText(int iScreen, const QString &strText)
{
    FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen);
    if (!pScreen)
        return false;
    pScreen->SetContentText(strText);
    return true;
}

void FyTVWallNormalWnd::SetScreenUserData(int iScreen, const QVariant &userData)
{
    if (FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen))
        pScreen->SetScreenUserData(userData);
}

QVariant FyTVWallNormalWnd::GetScreenUserData(int iScreen) const
{
    const FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen);
    return pScreen ? pScreen->GetScreenUserData() : QVariant();
}

int FyTVWallNormalWnd::GetSelectedScreenIndex() const
{
    // With no screen selected the lookup is made with a null pointer, which is not in the list, so
    // indexOf() itself yields the -1.
    return d->m_lstScreens.indexOf(d->FirstSelectedScreen());
}

void FyTVWallNormalWnd::SetSelectedScreenIndex(int iScreen)
{
    FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen);
    QGraphicsScene *pScene = scene();
    if (!pScreen || !pScene)
        return;
    pScreen->SelectAlone();
    // OnScreenSelected() stays silent when the index is unchanged, so the overview is refreshed
    // directly and does not depend on that signal.
    d->RefreshEagleEyeWindows();
}

void FyTVWallNormalWnd::SetScreenFreeMode(int iScreen, bool bFreeMode)
{
    if (FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen))
        pScreen->SetScreenFreeMode(bFreeMode);
}

bool FyTVWallNormalWnd::IsScreenFreeMode(int iScreen) const
{
    const FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen);
    return pScreen && pScreen->IsScreenFreeMode();
}

void FyTVWallNormalWnd::GetLocalScene(std::vector<MorrowLogic::tagVideoWallScene> &vecScenes)
{
    vecScenes.clear();
    for (FyTVWallNormalScreen *pScreen : qAsConst(d->m_lstScreens)) {
        // The scene record starts from the screen's user data, so what the client stored with the
        // screen decides its contents; the windows are added below.
        MorrowLogic::tagVideoWallScene struScene
            = TVWallExport::Scene(pScreen->GetScreenUserData());
        const QList<FyTVWallNormalWindow *> lstWindows = pScreen->GetOpenWindows();
        struScene.vecWindows.reserve(static_cast<size_t>(lstWindows.size()));
        for (int j = 0; j < lstWindows.size(); ++j) {
            const FyTVWallNormalWindow *pWindow = lstWindows.at(j);
            // The position in the list of open windows becomes the exported window index, while
            // the stacking order travels separately as a whole number from zOrder().
            struScene.vecWindows.push_back(
                TVWallExport::Window(j, zOrder(pWindow->GetWindowZValue()), pWindow->GetScaleRect(),
                                     pWindow->Sources(), pWindow->GetWindowVolumeBtnStatus()));
        }
        vecScenes.push_back(std::move(struScene));
    }
}

// Both map keys are 0-based list positions, the same indexes that the other calls of this class
// take.
void FyTVWallNormalWnd::GetLocalAllSources(
    QMap<int, QMap<int, QVector<MorrowLogic::tagVideoWallSource>>> &mapSources)
{
    mapSources.clear();
    for (int i = 0; i < d->m_lstScreens.size(); ++i) {
        const QList<FyTVWallNormalWindow *> lstWindows = d->m_lstScreens.at(i)->GetOpenWindows();
        for (int j = 0; j < lstWindows.size(); ++j)
            TVWallExport::AddSources(mapSources, i, j, lstWindows.at(j)->Sources());
    }
}

int FyTVWallNormalWnd::OpenWindow(int iScreen, const FyGUI::StructScaleRect &struScale,
                                  const QVariant &userData)
{
    FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen);
    if (!pScreen)
        return -1;
    // The volume button's visibility is fixed from the current setting at the moment the window is
    // created.
    const int iWindow = pScreen->AddOpenWindow(struScale, userData, m_bAudioBtnVisible);
    d->RefreshEagleEyeWindows();
    return iWindow;
}

bool FyTVWallNormalWnd::DeleteWindow(int iScreen, int iWindow)
{
    FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen);
    // To delete several windows, start with the highest index: deleting 1 first turns window 3
    // into window 2, so a following call with 3 would miss it.
    const bool bDeleted = pScreen && pScreen->DeleteOpenWindow(iWindow);
    d->RefreshEagleEyeWindows();
    return bDeleted;
}

void FyTVWallNormalWnd::DeleteAllWindows(int iScreen)
{
    if (FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen))
        pScreen->DeleteAllOpenWindow();
    d->RefreshEagleEyeWindows();
}

void FyTVWallNormalWnd::DeleteAllWindows()
{
    for (FyTVWallNormalScreen *pScreen : qAsConst(d->m_lstScreens))
        pScreen->DeleteAllOpenWindow();
    d->RefreshEagleEyeWindows();
}

bool FyTVWallNormalWnd::SetWindowScale(int iScreen, int iWindow,
                                       const FyGUI::StructScaleRect &struScale)
{
    FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen);
    const bool bSet = pScreen && pScreen->SetOpenWindowScaleRect(iWindow, struScale);
    d->RefreshEagleEyeWindows();
    return bSet;
}

bool FyTVWallNormalWnd::GetWindowScale(int iScreen, int iWindow,
                                       FyGUI::StructScaleRect &struScale) const
{
    const FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen);
    return pScreen && pScreen->GetOpenWindowScaleRect(iWindow, struScale);
}

double FyTVWallNormalWnd::GetWindowScalePrecision()
{
    return TVWallScaleRule::EditingPrecision;
}

QList<int> FyTVWallNormalWnd::GetSelectedWindowIndexs() const
{
    // Only the first selected screen is consulted; windows selected on any other screen do not
    // appear in the result.
    const FyTVWallNormalScreen *pScreen = d->FirstSelectedScreen();
    return pScreen ? pScreen->GetSelectedWindowIndexs() : QList<int>();
}

QList<int> FyTVWallNormalWnd::GetUnSelectedWindowIndexs() const
{
    const FyTVWallNormalScreen *pScreen = d->FirstSelectedScreen();
    return pScreen ? pScreen->GetUnSelectedWindowIndexs() : QList<int>();
}

QList<int> FyTVWallNormalWnd::GetAllWindowIndexs(int iScreen) const
{
    const FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen);
    return pScreen ? pScreen->GetAllWindowIndexs() : QList<int>();
}

void FyTVWallNormalWnd::SetSelectedWindowIndexs(int iScreen, int iWindow)
{
    if (FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen))
        pScreen->SetSelectedWindowIndexs(iWindow);
    d->RefreshEagleEyeWindows();
}

int FyTVWallNormalWnd::GetWindowCount(int iScreen) const
{
    const FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen);
    return pScreen ? pScreen->GetOpenWindowCount() : 0;
}

bool FyTVWallNormalWnd::SetWindowZValue(int iScreen, int iWindow, double dZValue)
{
    FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen);
    return pScreen && pScreen->SetOpenWndZValue(iWindow, dZValue);
}

double FyTVWallNormalWnd::GetWindowZValue(int iScreen, int iWindow) const
{
    const FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen);
    return pScreen ? pScreen->GetOpenWndZValue(iWindow) : -1.0;
}

double FyTVWallNormalWnd::GetMaxWindowZValue(int iScreen) const
{
    const FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen);
    // For a bad screen this gives 1.0 and GetMinWindowZValue() gives 0.0, so a caller that uses
    // both still gets a minimum below the maximum.
    return pScreen ? pScreen->GetMaxOpenWndZValue() : 1.0;
}

double FyTVWallNormalWnd::GetMinWindowZValue(int iScreen) const
{
    const FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen);
    return pScreen ? pScreen->GetMinOpenWndZValue() : 0.0;
}

void FyTVWallNormalWnd::SetWindowVolumeBtn(int iScreen, int iWindow, bool bOn)
{
    if (FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen))
        pScreen->SetWindowVolumeBtn(iWindow, bOn);
}

bool FyTVWallNormalWnd::GetWindowVolumeBtnStatus(int iScreen, int iWindow) const
{
    const FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen);
    return pScreen && pScreen->GetWindowVolumeBtnStatus(iWindow);
}

void FyTVWallNormalWnd::SetWindowContentText(int iScreen, int iWindow, const QString &strText)
{
    // WindowAt() covers both indexes, so a bad screen and a bad window end in the same null test
    // here and in the window calls that follow.
    if (FyTVWallNormalWindow *pWindow = d->WindowAt(iScreen, iWindow)) {
        pWindow->setToolTip(strText);
        pWindow->SetContentText(strText);
    }
}

void FyTVWallNormalWnd::SetWindowShowSnapPic(int iScreen, int iWindow, bool bShow)
{
    if (FyTVWallNormalWindow *pWindow = d->WindowAt(iScreen, iWindow))
        pWindow->SetShowPicPath(bShow);
}

void FyTVWallNormalWnd::SetWindowPicPath(int iScreen, int iWindow, const QString &strPath)
{
    if (FyTVWallNormalWindow *pWindow = d->WindowAt(iScreen, iWindow))
        pWindow->SetSnapPicPath(strPath);
}

void FyTVWallNormalWnd::SetWindowSource(int iScreen, int iWindow,
                                        const MorrowLogic::tagVideoWallSource &struSource,
                                        bool bReplace)
{
    if (FyTVWallNormalWindow *pWindow = d->WindowAt(iScreen, iWindow))
        pWindow->SetWindowSource(struSource, bReplace);
}

void FyTVWallNormalWnd::SetWindowSources(
    int iScreen, int iWindow, const std::vector<MorrowLogic::tagVideoWallSource> &vecSources,
    bool bReplace)
{
    if (FyTVWallNormalWindow *pWindow = d->WindowAt(iScreen, iWindow))
        pWindow->SetWindowSources(vecSources, bReplace);
}

MorrowLogic::tagVideoWallSource FyTVWallNormalWnd::GetWindowSource(int iScreen, int iWindow)
{
    const FyTVWallNormalWindow *pWindow = d->WindowAt(iScreen, iWindow);
    return pWindow ? pWindow->GetWindowSource() : MorrowLogic::tagVideoWallSource();
}

std::vector<MorrowLogic::tagVideoWallSource> FyTVWallNormalWnd::GetWindowSources(int iScreen,
                                                                                 int iWindow)
{
    const FyTVWallNormalWindow *pWindow = d->WindowAt(iScreen, iWindow);
    return pWindow ? pWindow->GetWindowSources() : std::vector<MorrowLogic::tagVideoWallSource>();
}

void FyTVWallNormalWnd::ClearWindowSource(int iScreen, int iWindow)
{
    if (FyTVWallNormalWindow *pWindow = d->WindowAt(iScreen, iWindow))
        pWindow->ClearWindowSource();
}

void FyTVWallNormalWnd::SetWindowSelectionMode(SelectionMode eMode)
{
    // Setting the current mode again must not touch anything, otherwise a repeated SingleSelection
    // would drop the operator's selection.
    if (d->m_eSelectionMode == eMode)
        return;
    d->m_eSelectionMode = eMode;
    // Only the change to SingleSelection clears windows, because several may still be selected
    // from MultiSelection and that mode allows one. The other modes leave the selection as it is.
    if (eMode != SingleSelection)
        return;
    if (FyTVWallNormalScreen *pScreen = d->FirstSelectedScreen())
        pScreen->ClearSelectedWindows();
}

FyTVWallNormalWnd::SelectionMode FyTVWallNormalWnd::GetWindowSelectionMode() const
{
    return d->m_eSelectionMode;
}

void FyTVWallNormalWnd::SetWindowDragDropModes(QFlags<DragDropMode> eModes)
{
    Q_UNUSED(eModes)
}

QFlags<FyTVWallNormalWnd::DragDropMode> FyTVWallNormalWnd::GetWindowDragDropModes() const
{
    return d->m_eDragDropModes;
}

void FyTVWallNormalWnd::SetWindowUserData(int iScreen, int iWindow, const QVariant &userData)
{
    if (FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen))
        pScreen->SetOpenWindowUserData(iWindow, userData);
}

QVariant FyTVWallNormalWnd::GetWindowUserData(int iScreen, int iWindow) const
{
    const FyTVWallNormalScreen *pScreen = d->ScreenAt(iScreen);
    return pScreen ? pScreen->GetOpenWindowUserData(iWindow) : QVariant();
}

void FyTVWallNormalWnd::RecoverEagleEye()
{
    // Setting the identity matrix discards all accumulated zoom at once, so no rounding error from
    // repeated zoom steps remains.
    setTransform(QTransform());
    d->m_pEagleEye->ShrinkEagleEye();
}

void FyTVWallNormalWnd::SetAudioBtnVisible(bool bVisible)
{
    // OpenWindow() reads this flag when it creates a window; the call itself visits none of the
    // windows already open.
    m_bAudioBtnVisible = bVisible;
}

QUndoStack *FyTVWallNormalWnd::GetUndoStack() const
{
    return d->m_pUndoStack;
}

void FyTVWallNormalWnd::focusInEvent(QFocusEvent *event)
{
    // The base class handles the event first, so the scene's own focus state is up to date when
    // UpdateFocusWindow() runs; focusOutEvent() keeps the same order.
    QGraphicsView::focusInEvent(event);
    d->UpdateFocusWindow();
}

void FyTVWallNormalWnd::focusOutEvent(QFocusEvent *event)
{
    QGraphicsView::focusOutEvent(event);
    d->UpdateFocusWindow();
}

bool FyTVWallNormalWnd::eventFilter(QObject *watched, QEvent *event)
{
    // The event belongs to whoever sent it and lives only during this call, so a client must
    // handle SignalScreenEvent directly; through a queued connection the pointer would be stale.
    d->RelayFromScreen(watched,
                       [this, event](int iScreen) { Q_EMIT SignalScreenEvent(iScreen, event); });
    // Returning false lets the event continue to the screen, so clients can watch it but cannot
    // swallow it here.
    return false;
}

void FyTVWallNormalWnd::wheelEvent(QWheelEvent *event)
{
    // Wheels zoom and never scroll; a pure horizontal wheel counts by its own delta.
    const QPoint angle = event->angleDelta();
    // The vertical part wins when both are present: (30, 120) zooms by 120 and the 30 is dropped,
    // while (-120, 0) zooms by -120.
    const int iDelta = angle.y() != 0 ? angle.y() : angle.x();
    // Accepted before the zero test, so that even a wheel event without movement does not travel
    // on to a parent that would scroll.
    event->accept();
    if (iDelta == 0)
        return;
    const QPointF ptScene = mapToScene(event->position().toPoint());
    const QPointF ptCorner = d->EagleEyeCorner();
    // Zooming is blocked only where the pointer is both right of and below the overview's corner.
    // With the corner at (800, 600), a pointer at (900, 500) still zooms and one at (900, 700)
    // does not.
    if (ptScene.x() < ptCorner.x() || ptScene.y() < ptCorner.y())
        d->Zoom(iDelta);
}

bool FyTVWallNormalWnd::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::StyleChange:
    case QEvent::PaletteChange: {
        // Where the view's and the viewport's backgrounds make one opaque colour, the view
        // fills it itself and the viewport counts as opaque: otherwise every repaint has
        // the wall and the view paint their style sheets' backgrounds beneath it first.
        const QColor color = uniformBackground(this, viewport());
        // Most resizes give the same colour again, and two invalid colours compare equal, so the
        // attribute and the extra repaint are touched only on a real change.
        if (color != d->m_colorViewport) {
            d->m_colorViewport = color;
            // With this attribute Qt no longer clears the viewport before painting, so it may be
            // set only while drawBackground() fills every exposed pixel. Both therefore depend on
            // the same stored colour being valid.
            viewport()->setAttribute(Qt::WA_OpaquePaintEvent, color.isValid());
            viewport()->update();
        }
        break;
    }
    default:
        break;
    }
    // The event must go on in every case: the base class turns the viewport's Resize into the call
    // of resizeEvent() that sizes the scene.
    return QGraphicsView::viewportEvent(event);
}

void FyTVWallNormalWnd::drawBackground(QPainter *painter, const QRectF &rect)
{
    if (d->m_colorViewport.isValid()) {
        painter->save();
        // The painter arrives in scene coordinates, but viewport()->rect() is in viewport pixels.
        // Without the reset a zoomed or scrolled view would fill the wrong area; the restore then
        // gives the base class its scene coordinates back for the grid.
        painter->resetTransform();
        TVWallNormalFrameRows::FillExposed(painter, viewport()->rect(), d->m_colorViewport);
        painter->restore();
    }
    QGraphicsView::drawBackground(painter, rect);
}

void FyTVWallNormalWnd::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // The scene is kept as large as the viewport, so without zoom one scene unit is one pixel and
    // there is nothing to scroll: a viewport of 1920 x 1080 gives a scene of the same size.
    if (QGraphicsScene *pScene = scene())
        pScene->setSceneRect(viewport()->contentsRect());
    // Placed last, because the position depends on the viewport's new size and on the scene
    // rectangle just set.
    d->PlaceEagleEye();
}

void FyTVWallNormalWnd::OnScreenCloseBtnClicked()
{
    // sender() is set only while a signal is being delivered, so this slot and those like it
    // cannot be called as ordinary methods.
    d->RelayFromScreen(sender(),
                       [this](int iScreen) { Q_EMIT SignalScreenCloseBtnClicked(iScreen); });
}

void FyTVWallNormalWnd::OnWindowCloseBtnClicked(int iOpenWindow)
{
    d->RelayFromScreen(sender(), [this, iOpenWindow](int iScreen) {
        Q_EMIT SignalWindowCloseBtnClicked(iScreen, iOpenWindow);
    });
}

void FyTVWallNormalWnd::OnWindowVolumeBtnClicked(int iOpenWindow)
{
    d->RelayFromScreen(sender(), [this, iOpenWindow](int iScreen) {
        Q_EMIT SignalWindowVolumeBtnClicked(iScreen, iOpenWindow);
    });
}

void FyTVWallNormalWnd::OnWindowGeoChanged(int iOpenWindow, const FyGUI::StructScaleRect &struScale)
{
    // The rectangle is captured by reference and is valid only until this slot returns, so the
    // callback must run within the call and not be stored.
    d->RelayFromScreen(sender(), [this, iOpenWindow, &struScale](int iScreen) {
        Q_EMIT SignalWindowGeoChanged(iScreen, iOpenWindow, struScale);
    });
}

void FyTVWallNormalWnd::OnWindowEvent(int iOpenWindow, QEvent *pEvent)
{
    // The pressed window becomes the current one before the event is relayed. A client may delete
    // windows in its handler, after which iOpenWindow could name a different window or none.
    if (pEvent->type() == QEvent::GraphicsSceneMousePress) {
        if (auto *pScreen = qobject_cast<FyTVWallNormalScreen *>(sender())) {
            d->m_pCurrentWindow = pScreen->ItemAt(iOpenWindow);
            d->UpdateFocusWindow();
        }
    }
    d->RelayFromScreen(sender(), [this, iOpenWindow, pEvent](int iScreen) {
        Q_EMIT SignalWindowEvent(iScreen, iOpenWindow, pEvent);
    });
}

void FyTVWallNormalWnd::OnScreenSelected()
{
    d->RelayFromScreen(sender(), [this](int iScreen) {
        // A screen can report its selection repeatedly; clients hear of it only when the index
        // differs from the last one reported.
        if (iScreen == d->m_iSelectedScreen)
            return;
        // Stored before the signal goes out, so a handler that selects the same screen again is
        // stopped by the test above instead of recursing.
        d->m_iSelectedScreen = iScreen;
        Q_EMIT SignalScreenSelectedChanged(iScreen);
    });
}

void FyTVWallNormalWnd::OnWindowSelectedChanged()
{
    d->RelayFromScreen(sender(),
                       [this](int iScreen) { Q_EMIT SignalWindowSelectedChanged(iScreen); });
}

void FyTVWallNormalWnd::OnDrawAreaOpenWindow(const FyGUI::StructScaleRect &struScale)
{
    d->RelayFromScreen(sender(), [this, &struScale](int iScreen) {
        Q_EMIT SignalDrawAreaOpenWindow(iScreen, struScale);
    });
}

void FyTVWallNormalWnd::SetEagleEyeShowWindows(bool bShow)
{
    if (d->m_bEagleEyeShowWindows == bShow)
        return;
    d->m_bEagleEyeShowWindows = bShow;
    d->RefreshEagleEyeWindows();
}

bool FyTVWallNormalWnd::IsEagleEyeShowWindows() const
{
    return d->m_bEagleEyeShowWindows;
}

void FyTVWallNormalWnd::SetSnapDistance(int iPixels)
{
    // Anything below zero is stored as 0, so -5 reads back as 0 and the one value 0 stands for
    // snapping being off.
    d->m_iSnapDistance = std::max(iPixels, 0);
}

int FyTVWallNormalWnd::GetSnapDistance() const
{
    return d->m_iSnapDistance;
}

void FyTVWallNormalWnd::SetWindowDropToScreenEnabled(bool bEnabled)
{
    d->m_bDropToScreen = bEnabled;
}

bool FyTVWallNormalWnd::IsWindowDropToScreenEnabled() const
{
    return d->m_bDropToScreen;
}

void FyTVWallNormalWnd::OnEagleEyeAreaChanged()
{
    // The overview is an item of the scene, so scrolling or zooming would carry it along with the
    // wall; placing it again after each such change keeps it in its corner of the view.
    d->PlaceEagleEye();
}

void FyTVWallNormalWnd::OnWindowDoubleClicked()
{
    d->RelayFromScreen(sender(),
                       [this](int iScreen) { Q_EMIT SignalWindowDoubleClicked(iScreen); });
}

} // namespace UICommonMdl
