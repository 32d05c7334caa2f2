// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayNative.h"

#include "UI/Common/CommonFun.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayEagleEye.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"

#include <QApplication>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QResizeEvent>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace UICommonMdl {

namespace {

// Forwards the calls of a video wall facade to whichever of two child views is in use, an editing
// view or a live view, and passes the view's signals on as its own. SetShowMode deletes one view
// and creates the other, so until it is called the facade has no view, setters do nothing and
// getters give defaults. For the live view the facade also does the zooming and panning: wheel
// steps, resizes and picks in the overview end in one layout routine that moves the view and tells
// the overview what is visible. Wheel steps can be gathered into one layout per frame, and code
// that depends on the geometry flushes a waiting step first.
constexpr int EditingMode = 0;
constexpr int DisplayMode = 1;
// The live view is never larger than this many times the facade.
constexpr float MaxZoom = 10.0f;
// One wheel event multiplies or divides the view's size by this. On a facade 800 wide the view
// goes 800, 1200, 1800, 2700, 4050, 6075 and then stops at 8000, the tenfold limit.
constexpr float WheelZoomStep = 1.5f;
// Wheel steps closer than this to the last laid-out one wait for the next frame.
constexpr int ZoomFrameMs = 16;

// The view is never smaller than the facade and never larger than ten times it.
float clampSize(float fTarget, float fFacade)
{
    // With a facade 800 wide, a target of 500 gives 800, 9000 gives 8000 and 1200 stays as it is.
    if (fTarget < fFacade)
        return fFacade;
    // A facade of size 0 needs no check of its own: a positive target divided by 0 is infinity and
    // gives 0, and 0 by 0 is no number, fails the comparison and returns the target, which is 0
    // too.
    if (fTarget / fFacade > MaxZoom)
        return MaxZoom * fFacade;
    return fTarget;
}

// The view always covers the facade: its offset stays at or below zero and its far edge at
// or beyond the facade's.
float clampOffset(float fOffset, float fView, float fFacade)
{
    // For a facade of 800 and a view of 1200, offsets from -400 to 0 are allowed: 50 becomes 0 and
    // -500 becomes -400. When view and facade are equally large only 0 is left, which is how
    // zooming all the way out brings the view back to the corner.
    if (fOffset > 0)
        return 0;
    if (fOffset + fView < fFacade)
        return fFacade - fView;
    return fOffset;
}

// Drops the fraction toward zero, 2.7 to 2 and -2.7 to -2. Callers add 0.5 first where a size is
// to be rounded to the nearest pixel, so 1066.6 becomes 1067.
int truncToInt(float fValue)
{
    return static_cast<int>(fValue);
}

// The editing view's double z values, truncated toward zero; values beyond int stop at its
// limits and a value that is no number gives 0, where a plain cast would be undefined.
int truncZValue(double dValue)
{
    // This test has to come first: comparisons with a value that is no number are false, so it
    // would slip past both limits and reach the cast.
    if (std::isnan(dValue))
        return 0;
    if (dValue >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (dValue <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(dValue);
}

} // namespace

class FyTVWallOperateWndPrivate;

namespace {

// Lays the live view out once a frame while wheel steps come faster: the first step of a
// burst is laid out at once, the ones within a frame of it are summed up and laid out when
// the frame is over, or earlier when the operator or the client needs the layout.
class ZoomFrame : public QObject
{
public:
    // The callback runs on a flush, possibly from the timer or from inside the event filter, so
    // what it captures has to live as long as this object.
    explicit ZoomFrame(std::function<void()> fnLayOut)
        : m_fnLayOut(std::move(fnLayOut))
    { }
    // A step still waiting is dropped here, not laid out, since the callback's owner is already
    // being destroyed.
    ~ZoomFrame() override { Cancel(); }
    Q_DISABLE_COPY(ZoomFrame)

    bool IsPending() const { return m_timer.isActive(); }
    void SetEnabled(bool bEnabled)
    {
        // Switching off lays a waiting step out at once, so no layout stays booked. While off,
        // which is the initial state, Defer refuses new steps and the caller lays them out itself.
        m_bEnabled = bEnabled;
        if (!bEnabled)
            Flush();
    }
    bool IsEnabled() const { return m_bEnabled; }
    // Whether a step that comes now is to wait; if so, the layout is booked for the frame's end.
    bool Defer()
    {
        // The step joins the layout already booked. The timer is not restarted, so an unbroken
        // stream of wheel steps still gets its layout at the end of the frame instead of being put
        // off again and again.
        if (IsPending())
            return true;
        QCoreApplication *pApp = QCoreApplication::instance();
        // The clock is invalid until the first layout, so the very first step does not wait.
        // Without an application object there is nothing to filter input with, and the step is not
        // deferred either.
        if (!m_bEnabled || !pApp || !m_clock.isValid() || m_clock.elapsed() >= ZoomFrameMs)
            return false;
        // The wait is what is left of the frame, counted from the last layout: a step 5 ms after
        // it waits another 11 ms.
        m_timer.start(int(ZoomFrameMs - m_clock.elapsed()), Qt::PreciseTimer, this);
        // Input would meet windows where they are not going to stay.
        pApp->installEventFilter(this);
        return true;
    }
    // Starts the frame that later steps are measured against. Place calls this after each layout,
    // including those for a resize or a pick in the overview, so a wheel step right after one of
    // these may wait too.
    void LaidOut() { m_clock.start(); }
    void Flush()
    {
        if (!IsPending())
            return;
        // Cancelling before the layout makes IsPending false while the callback runs, so a flush
        // triggered from within the layout returns at once instead of laying out again.
        Cancel();
        m_fnLayOut();
    }
    void Cancel()
    {
        if (!IsPending())
            return;
        // The timer and the application-wide filter are installed and removed as a pair. A
        // QBasicTimer keeps firing until it is stopped, and a filter left behind would look at the
        // application's events for nothing.
        m_timer.stop();
        if (QCoreApplication *pApp = QCoreApplication::instance())
            pApp->removeEventFilter(this);
    }

protected:
    void timerEvent(QTimerEvent *pEvent) override
    {
        if (pEvent->timerId() == m_timer.timerId())
            Flush();
    }
    bool eventFilter(QObject *, QEvent *pEvent) override
    {
        // The filter sits on the application and so sees these events before their receivers do.
        // Wheel events are deliberately absent from the list: flushing on them would lay out each
        // step separately and undo the gathering.
        switch (pEvent->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            Flush();
            break;
        default:
            break;
        }
        // The event is only observed. Returning false lets it travel on to its receiver, which
        // then meets the new layout.
        return false;
    }

private:
    const std::function<void()> m_fnLayOut;
    bool m_bEnabled = false;
    // Time since the last layout, invalid until there has been one.
    QElapsedTimer m_clock;
    // Active exactly while a step waits; IsPending rests on it alone.
    QBasicTimer m_timer;
};

// Refreshes the live overview's windows once the client call it guards is done.
class EagleEyeRefresh
{
public:
    // Create it as a named local at the top of a call. Its destructor then runs after the view has
    // done its work and the return value has been computed, whichever return is taken; an unnamed
    // temporary would die at once and refresh too early.
    explicit EagleEyeRefresh(FyTVWallOperateWndPrivate &d)
        : m_d(d)
    { }
    // Defined further down, because it calls into the private class, which is only declared at
    // this point.
    ~EagleEyeRefresh();
    Q_DISABLE_COPY(EagleEyeRefresh)

private:
    FyTVWallOperateWndPrivate &m_d;
};

} // namespace

// Holds the views, the settings that must outlive them and the live view's zoom state. It is no
// QObject, so connections name the facade as receiver or context, and its slots forward to here.
// That also lets DeleteView cut them all with one disconnect.
class FyTVWallOperateWndPrivate
{
public:
    explicit FyTVWallOperateWndPrivate(FyTVWallOperateWnd *q)
        : q_ptr(q)
        , m_zoomFrame([this] { Place(m_sizeZoomed); })
    { }

    // Null in another mode, even if the view still exists. As the mode has one value, at most one
    // of Normal and Display is non-null, which is why the facade's methods can simply try one
    // after the other and end in a default.
    FyTVWallNormalWnd *Normal() const
    {
        return m_iShowMode == EditingMode ? m_pNormalWnd.data() : nullptr;
    }

    FyTVWallDisplayWnd *Display() const
    {
        return m_iShowMode == DisplayMode ? m_pDisplayWnd.data() : nullptr;
    }

    // Cut from the facade first, so that nothing it reports while dying reaches the client.
    void DeleteView(QWidget *pView)
    {
        if (!pView)
            return;
        // Naming the facade as receiver with wildcards for signal and slot removes the forwarded
        // signals and also the lambdas that have the facade as their context.
        QObject::disconnect(pView, nullptr, q_ptr, nullptr);
        // The QPointer the caller passed from turns null by itself, so later checks such as the
        // ones in SetShowMode see that the view is gone.
        delete pView;
    }
    // A child created after its parent was shown stays hidden unless shown.
    void ShowIfFacadeVisible(QWidget *pView) const
    {
        // While the facade is hidden nothing is needed, as showing it later shows its children
        // too.
        if (q_ptr->isVisible())
            pView->show();
    }
    void CreateNormalView();
    void CreateDisplayView();
    void CreateEagleEye();
    // The facade has, or is about to have, the given size.
    void Resize(const QSize &size);
    // ptShown is a point in the view as it is laid out on screen now, which may lag behind the
    // wheel steps already counted.
    void OnWheelEvent(int iDelta, const QPoint &ptShown);
    // Lays out a wheel step still waiting for its frame, so that what follows sees it.
    void FlushZoom() { m_zoomFrame.Flush(); }
    void OnEagleEyeAreaChanged();
    void OnEagleEyeLocated(float fX, float fY);
    // Hands the live overview every window while it shows them; the editing view keeps its
    // own overview up to date.
    void RefreshEagleEyeWindows();

    FyTVWallOperateWnd *const q_ptr;
    // These are guarded pointers because the views are Qt children of the facade and are deleted
    // through DeleteView, after which the pointers must read as null.
    QPointer<FyTVWallNormalWnd> m_pNormalWnd;
    QPointer<FyTVWallDisplayWnd> m_pDisplayWnd;
    QPointer<FyTVWallDisplayEagleEye> m_pEagleEye;
    // Starts as the editing mode although no view exists yet, so GetShowMode goes by the view and
    // not by this value alone.
    int m_iShowMode = 0;
    // This and the two flags below are the client's settings. They are kept here because a change
    // of mode deletes the view that held them, and the next view is given them when it is created.
    int m_iSnapDistance = 0;
    bool m_bDropToScreen = false;
    bool m_bEagleEyeShowWindows = false;
    // The view's position in the facade, zero or negative as long as the view covers it. Kept as a
    // float and turned into whole pixels only when the view is placed or a wheel point is
    // converted.
    float m_fOffsetX = 0;
    float m_fOffsetY = 0;
    // The facade's size at the last live layout, 0 before the first. It is the base for scaling
    // the view on a resize and the lower limit for the zoom.
    float m_fWidth = 0;
    float m_fHeight = 0;
    // The view's size after the wheel steps so far; the offsets already hold their place.
    QSize m_sizeZoomed;
    // Declared last, so it is destroyed first: its timer and filter are gone before the size and
    // pointers its callback reads.
    ZoomFrame m_zoomFrame;

private:
    // The view's size for the requested one, within its size limits, as resize() gives it.
    QSize ViewSize(int iWidth, int iHeight) const;
    // Gives the view sizeView and the position the offsets say, in one geometry change.
    void Place(const QSize &sizeView);
    void PlaceEagleEye();
};

// Connects the view's signals straight to the facade's signals of the same name, so clients
// connect to the facade once and keep their connections when the view is replaced.
void FyTVWallOperateWndPrivate::CreateNormalView()
{
    FyTVWallOperateWnd *q = q_ptr;
    FyTVWallNormalWnd *pView = new FyTVWallNormalWnd(q);
    m_pNormalWnd = pView;
    QObject::connect(pView, &FyTVWallNormalWnd::SignalScreenEvent, q,
                     &FyTVWallOperateWnd::SignalScreenEvent);
    QObject::connect(pView, &FyTVWallNormalWnd::SignalScreenSelectedChanged, q,
                     &FyTVWallOperateWnd::SignalScreenSelectedChanged);
    QObject::connect(pView, &FyTVWallNormalWnd::SignalScreenCloseBtnClicked, q,
                     &FyTVWallOperateWnd::SignalScreenCloseBtnClicked);
    QObject::connect(pView, &FyTVWallNormalWnd::SignalWindowEvent, q,
                     &FyTVWallOperateWnd::SignalWindowEvent);
    QObject::connect(pView, &FyTVWallNormalWnd::SignalWindowSelectedChanged, q,
                     &FyTVWallOperateWnd::SignalWindowSelectedChanged);
    QObject::connect(pView, &FyTVWallNormalWnd::SignalWindowCloseBtnClicked, q,
                     &FyTVWallOperateWnd::SignalWindowCloseBtnClicked);
    QObject::connect(pView, &FyTVWallNormalWnd::SignalWindowVolumeBtnClicked, q,
                     &FyTVWallOperateWnd::SignalWindowVolumeBtnClicked);
    QObject::connect(pView, &FyTVWallNormalWnd::SignalWindowGeoChanged, q,
                     &FyTVWallOperateWnd::SignalWindowGeoChanged);
    QObject::connect(pView, &FyTVWallNormalWnd::SignalDrawAreaOpenWindow, q,
                     &FyTVWallOperateWnd::SignalDrawAreaOpenWindow);
    QObject::connect(pView, &FyTVWallNormalWnd::SignalWindowDropToScreen, q,
                     &FyTVWallOperateWnd::SignalWindowDropToScreen);
    // A view starts with its own defaults, so the settings made on the facade before it existed
    // are handed over here.
    pView->SetSnapDistance(m_iSnapDistance);
    pView->SetWindowDropToScreenEnabled(m_bDropToScreen);
    pView->SetEagleEyeShowWindows(m_bEagleEyeShowWindows);
    ShowIfFacadeVisible(pView);
}

// Does the same for the live view, which has some further signals. Its overview is a separate
// widget of the facade, so the flag for showing windows in it is not passed to the view but
// applied by RefreshEagleEyeWindows.
void FyTVWallOperateWndPrivate::CreateDisplayView()
{
    FyTVWallOperateWnd *q = q_ptr;
    FyTVWallDisplayWnd *pView = new FyTVWallDisplayWnd(q);
    m_pDisplayWnd = pView;
    QObject::connect(pView, &FyTVWallDisplayWnd::SignalScreenEvent, q,
                     &FyTVWallOperateWnd::SignalScreenEvent);
    QObject::connect(pView, &FyTVWallDisplayWnd::SignalScreenSelectedChanged, q,
                     &FyTVWallOperateWnd::SignalScreenSelectedChanged);
    QObject::connect(pView, &FyTVWallDisplayWnd::SignalScreenCloseBtnClicked, q,
                     &FyTVWallOperateWnd::SignalScreenCloseBtnClicked);
    QObject::connect(pView, &FyTVWallDisplayWnd::SignalWindowEvent, q,
                     &FyTVWallOperateWnd::SignalWindowEvent);
    QObject::connect(pView, &FyTVWallDisplayWnd::SignalWindowSelectedChanged, q,
                     &FyTVWallOperateWnd::SignalWindowSelectedChanged);
    QObject::connect(pView, &FyTVWallDisplayWnd::SignalWindowCloseBtnClicked, q,
                     &FyTVWallOperateWnd::SignalWindowCloseBtnClicked);
    QObject::connect(pView, &FyTVWallDisplayWnd::SignalWindowVolumeBtnClicked, q,
                     &FyTVWallOperateWnd::SignalWindowVolumeBtnClicked);
    QObject::connect(pView, &FyTVWallDisplayWnd::SignalWindowGeoChanged, q,
                     &FyTVWallOperateWnd::SignalWindowGeoChanged);
    QObject::connect(pView, &FyTVWallDisplayWnd::SignalDrawAreaOpenWindow, q,
                     &FyTVWallOperateWnd::SignalDrawAreaOpenWindow);
    QObject::connect(pView, &FyTVWallDisplayWnd::SignalWindowDropToScreen, q,
                     &FyTVWallOperateWnd::SignalWindowDropToScreen);
    pView->SetSnapDistance(m_iSnapDistance);
    pView->SetWindowDropToScreenEnabled(m_bDropToScreen);
    // What the operator changes with the mouse reaches the overview through the view's
    // reports; what the client changes, through the facade's calls.
    for (const auto signal : { &FyTVWallDisplayWnd::SignalWindowSelectedChanged,
                               &FyTVWallDisplayWnd::SignalScreenSelectedChanged })
        QObject::connect(pView, signal, q, [this] { RefreshEagleEyeWindows(); });
    // Qt runs slots in the order they were connected. The forwarding to the client was connected
    // earlier, so directly connected client handlers run first and the overview then shows what
    // they left behind.
    QObject::connect(pView, &FyTVWallDisplayWnd::SignalWindowGeoChanged, q,
                     [this] { RefreshEagleEyeWindows(); });
    // The wheel goes to a slot and is not forwarded as a signal: zooming changes the view's own
    // geometry, which the facade manages.
    QObject::connect(pView, &FyTVWallDisplayWnd::SignalWheelEvent, q,
                     &FyTVWallOperateWnd::OnWheelEvent);
    QObject::connect(pView, &FyTVWallDisplayWnd::SignalWindowDoubleClicked, q,
                     &FyTVWallOperateWnd::SignalWindowDoubleClicked);
    QObject::connect(pView, &FyTVWallDisplayWnd::SignalWindowClicked, q,
                     &FyTVWallOperateWnd::SignalWindowClicked);
    QObject::connect(pView, &FyTVWallDisplayWnd::SignalScreenRightClick, q,
                     &FyTVWallOperateWnd::SignalScreenRightClick);
    QObject::connect(pView, &FyTVWallDisplayWnd::SignalWindow3DSite, q,
                     &FyTVWallOperateWnd::SignalWindow3DSite);
    QObject::connect(pView, &FyTVWallDisplayWnd::SignalLabelEvent, q,
                     &FyTVWallOperateWnd::SignalLabelEvent);
    ShowIfFacadeVisible(pView);
}

// Must run after CreateDisplayView. A child created later lies above its siblings, so the overview
// ends up on top of the view, and the first fill below needs the view to exist.
void FyTVWallOperateWndPrivate::CreateEagleEye()
{
    FyTVWallOperateWnd *q = q_ptr;
    FyTVWallDisplayEagleEye *pEagleEye = new FyTVWallDisplayEagleEye(q);
    m_pEagleEye = pEagleEye;
    QObject::connect(pEagleEye, &FyTVWallDisplayEagleEye::SignalAreaChanged, q,
                     &FyTVWallOperateWnd::OnEagleEyeAreaChanged);
    QObject::connect(pEagleEye, &FyTVWallDisplayEagleEye::SignalLocated, q,
                     &FyTVWallOperateWnd::OnEagleEyeLocated);
    ShowIfFacadeVisible(pEagleEye);
    RefreshEagleEyeWindows();
}

void FyTVWallOperateWndPrivate::RefreshEagleEyeWindows()
{
    // Null in editing mode, so callers can refresh without checking the mode. That is what lets
    // the guard object stand at the top of calls that serve both views.
    const FyTVWallDisplayWnd *pView = Display();
    if (!m_pEagleEye || !pView)
        return;
    // With the setting off an empty list is handed over, which takes away windows shown before.
    m_pEagleEye->SetWindows(m_bEagleEyeShowWindows ? TVWallEagleEyeSkin::WallWindows(*pView)
                                                   : QVector<TVWallEagleEyeSkin::Window>());
}

EagleEyeRefresh::~EagleEyeRefresh()
{
    m_d.RefreshEagleEyeWindows();
}

// Keeps the zoom when the facade changes size. If the facade grows from 800 to 1000 with the view
// at 1200 and the offset at -300, the scale is 1.25, the view becomes 1500 wide and the offset
// stays at -300, as it is clamped but not scaled.
void FyTVWallOperateWndPrivate::Resize(const QSize &size)
{
    // The waiting step was worked out for the old facade size, so it has to be laid out before the
    // size stored here changes.
    FlushZoom();
    if (FyTVWallNormalWnd *pView = Normal()) {
        pView->resize(size);
        return;
    }
    // In an unknown mode the stored facade size is left alone, so a live view that was kept is
    // later scaled from the size it was last laid out for.
    if (m_iShowMode != DisplayMode || !m_pDisplayWnd)
        return;
    const float fWidth = static_cast<float>(size.width());
    const float fHeight = static_cast<float>(size.height());
    // Before the first live layout the stored size is 0 and the factor 1. A new view keeps its own
    // size then, and clampSize raises it to the facade's if it is smaller.
    const float fScaleX = m_fWidth > 0 ? fWidth / m_fWidth : 1.0f;
    const float fScaleY = m_fHeight > 0 ? fHeight / m_fHeight : 1.0f;
    m_fWidth = fWidth;
    m_fHeight = fHeight;

    FyTVWallDisplayWnd *pView = m_pDisplayWnd;
    const QSize sizeView = ViewSize(
        truncToInt(clampSize(fScaleX * static_cast<float>(pView->width()), fWidth) + 0.5f),
        truncToInt(clampSize(fScaleY * static_cast<float>(pView->height()), fHeight) + 0.5f));
    // The offsets are clamped against the final size. This also clears offsets left from an
    // earlier view: once the new view is just as large as the facade, only 0 fits.
    m_fOffsetX = clampOffset(m_fOffsetX, static_cast<float>(sizeView.width()), fWidth);
    m_fOffsetY = clampOffset(m_fOffsetY, static_cast<float>(sizeView.height()), fHeight);
    Place(sizeView);
    PlaceEagleEye();
}

// Zooms around the mouse pointer. With facade and view 800 wide, offset 0 and the pointer at 400,
// zooming in gives a width of 1200 and an offset of (800 - 1200) * 0.5 = -200, and the middle of
// the view, now at 600, still lies at 400 in the facade.
void FyTVWallOperateWndPrivate::OnWheelEvent(int iDelta, const QPoint &ptShown)
{
    FyTVWallDisplayWnd *pView = Display();
    if (!pView)
        return;
    // While steps wait, the view is still where the last layout put it: the point is taken
    // where it lies in the view as the steps so far leave it.
    const QSize sizeNow = m_zoomFrame.IsPending() ? m_sizeZoomed : pView->size();
    // Both dimensions are divisors below, so an empty view is not zoomed.
    if (sizeNow.width() <= 0 || sizeNow.height() <= 0)
        return;
    // Adding the shown position turns the point into facade coordinates; subtracting the planned
    // offset turns it into coordinates of the view to come. With nothing waiting both are the same
    // rounded value and cancel out. After the step from 800 to 1200 that still waits, a pointer at
    // 400 is taken near 600.
    const QPoint pt = ptShown + pView->pos()
        - QPoint(truncToInt(m_fOffsetX + 0.5f), truncToInt(m_fOffsetY + 0.5f));
    const float fViewWidth = static_cast<float>(sizeNow.width());
    const float fViewHeight = static_cast<float>(sizeNow.height());
    const float fx = static_cast<float>(pt.x()) / fViewWidth;
    const float fy = static_cast<float>(pt.y()) / fViewHeight;
    // Only the sign counts, not the size of the delta: one event is one step, and 0 zooms out like
    // a negative value.
    const bool bZoomIn = iDelta >= 1;
    const float fTargetWidth = bZoomIn ? fViewWidth * WheelZoomStep : fViewWidth / WheelZoomStep;
    const float fTargetHeight = bZoomIn ? fViewHeight * WheelZoomStep : fViewHeight / WheelZoomStep;
    // The size is settled with both the zoom limits and the widget's own limits before the offset
    // is computed. An offset based on a size the widget then refused would let the point under the
    // mouse drift.
    const QSize sizeView = ViewSize(truncToInt(clampSize(fTargetWidth, m_fWidth) + 0.5f),
                                    truncToInt(clampSize(fTargetHeight, m_fHeight) + 0.5f));
    const float fNewWidth = static_cast<float>(sizeView.width());
    const float fNewHeight = static_cast<float>(sizeView.height());
    // The view grows by the difference in size, and the share of it left of the pointer is taken
    // off the offset. The clamp may shift the point when the view would otherwise leave an edge of
    // the facade bare.
    m_fOffsetX = clampOffset(m_fOffsetX + (fViewWidth - fNewWidth) * fx, fNewWidth, m_fWidth);
    m_fOffsetY = clampOffset(m_fOffsetY + (fViewHeight - fNewHeight) * fy, fNewHeight, m_fHeight);
    // Stored before the decision to wait, because the booked layout reads it later. Further steps
    // in the same frame build on it and overwrite it, so one layout covers them all.
    m_sizeZoomed = sizeView;
    if (!m_zoomFrame.Defer())
        Place(sizeView);
}

void FyTVWallOperateWndPrivate::OnEagleEyeAreaChanged()
{
    if (m_iShowMode != DisplayMode)
        return;
    // The overview is anchored by its far corner, so a change in its area means a new position.
    PlaceEagleEye();
}

// The point is the wanted top left corner of the visible part, as a share of the view. In a view
// of 1200 on a facade of 800, 0.25 gives the offset -300, while 0.5 would give -600 and is held at
// -400.
void FyTVWallOperateWndPrivate::OnEagleEyeLocated(float fX, float fY)
{
    FlushZoom();
    FyTVWallDisplayWnd *pView = Display();
    // A point that is no number cannot become a view position.
    if (!pView || !std::isfinite(fX) || !std::isfinite(fY))
        return;
    const float fViewWidth = static_cast<float>(pView->width());
    const float fViewHeight = static_cast<float>(pView->height());
    m_fOffsetX = clampOffset(-fViewWidth * fX, fViewWidth, m_fWidth);
    m_fOffsetY = clampOffset(-fViewHeight * fY, fViewHeight, m_fHeight);
    // The size stays; going through Place also reports the clamped position back to the overview,
    // so its marked area shows where the view really went.
    Place(pView->size());
}

// Needs a live view, which the callers have checked. If the widget's limits contradict each other
// the minimum wins, because it is applied last.
QSize FyTVWallOperateWndPrivate::ViewSize(int iWidth, int iHeight) const
{
    return QSize(iWidth, iHeight)
        .boundedTo(m_pDisplayWnd->maximumSize())
        .expandedTo(m_pDisplayWnd->minimumSize());
}

// The one place where the live view gets its geometry. Callers have clamped the offsets for
// sizeView before, as nothing is clamped here.
void FyTVWallOperateWndPrivate::Place(const QSize &sizeView)
{
    FyTVWallDisplayWnd *pView = m_pDisplayWnd;
    if (!pView)
        return;
    // Size and place at once: the view holds the screens' native windows once they host video,
    // and every intermediate geometry of a native window costs the window system a configure.
    pView->setGeometry(
        QRect(QPoint(truncToInt(m_fOffsetX + 0.5f), truncToInt(m_fOffsetY + 0.5f)), sizeView));
    m_zoomFrame.LaidOut();
    if (!m_pEagleEye)
        return;
    // Read back from the widget after the geometry change, so the shares refer to its actual size.
    // With an offset of -300, a view of 1200 and a facade of 800 the overview gets a left edge of
    // 0.25 and a width of about 0.67.
    const float fViewWidth = static_cast<float>(pView->width());
    const float fViewHeight = static_cast<float>(pView->height());
    m_pEagleEye->SetDisplayRect(-m_fOffsetX / fViewWidth, -m_fOffsetY / fViewHeight,
                                m_fWidth / fViewWidth, m_fHeight / fViewHeight);
}

// Puts the overview into the facade's bottom right corner: one of 200 by 150 on a facade of 800 by
// 600 goes to (600, 450). It uses the stored facade size, so Resize has to update that first.
void FyTVWallOperateWndPrivate::PlaceEagleEye()
{
    if (!m_pEagleEye)
        return;
    m_pEagleEye->move(truncToInt(m_fWidth - static_cast<float>(m_pEagleEye->width())),
                      truncToInt(m_fHeight - static_cast<float>(m_pEagleEye->height())));
}

// Creates no view; the client has to call SetShowMode before the other calls have anything to act
// on.
FyTVWallOperateWnd::FyTVWallOperateWnd(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<FyTVWallOperateWndPrivate>(this))
{
    // The skin's background shows until a view covers the facade.
    setAttribute(Qt::WA_StyledBackground);
    CommonFun::SetStyleSheet(this, QStringLiteral("TVWallOperateWnd"), QString(), QString());
}

// Left to QWidget's destructor, the children would be deleted only after the private object is
// gone, while their connections still lead to it.
FyTVWallOperateWnd::~FyTVWallOperateWnd()
{
    // The views go first, while the facade they report to is still whole.
    d->DeleteView(d->m_pNormalWnd);
    d->DeleteView(d->m_pDisplayWnd);
    d->DeleteView(d->m_pEagleEye);
}

void FyTVWallOperateWnd::SetShowMode(int iMode)
{
    // Done while the old mode still holds, so a waiting step does not fire into a view that is
    // about to be deleted or replaced.
    d->FlushZoom();
    // Set before the views are created: CreateEagleEye fills the overview through Display(), which
    // gives null unless the mode is already the live one.
    d->m_iShowMode = iMode;
    if (iMode == DisplayMode) {
        // The old view goes with its screens and windows. Nothing here copies them to the new
        // view, so the client has to fill it again; asking for the mode already in use keeps the
        // view and its content.
        d->DeleteView(d->m_pNormalWnd);
        if (!d->m_pDisplayWnd)
            d->CreateDisplayView();
        if (!d->m_pEagleEye)
            d->CreateEagleEye();
    } else if (iMode == EditingMode) {
        d->DeleteView(d->m_pDisplayWnd);
        d->DeleteView(d->m_pEagleEye);
        if (!d->m_pNormalWnd)
            d->CreateNormalView();
    } else {
        // An unknown mode deletes nothing. The view that exists is kept but no longer reached by
        // the facade's calls, until its mode is set again.
        return;
    }
    // Fits a new view, and a kept one after the facade was resized in another mode.
    d->Resize(size());
}

// Reports the view that is there rather than the number last set: before the first SetShowMode and
// after an unknown mode the result is -1.
int FyTVWallOperateWnd::GetShowMode() const
{
    if (d->Normal())
        return EditingMode;
    if (d->Display())
        return DisplayMode;
    return -1;
}

// Changes one dimension and keeps the other. An unchanged count is not passed on, so the view's
// grid is not set again for nothing.
void FyTVWallOperateWnd::SetRowCount(int iRows)
{
    if (GetShowMode() < 0 || iRows == GetRowCount())
        return;
    SetTVWallGridCount(iRows, GetColumnCount());
}

void FyTVWallOperateWnd::SetColumnCount(int iCols)
{
    if (GetShowMode() < 0 || iCols == GetColumnCount())
        return;
    SetTVWallGridCount(GetRowCount(), iCols);
}

void FyTVWallOperateWnd::SetTVWallGridCount(int iRows, int iCols)
{
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->SetTVWallGridCount(iRows, iCols);
    if (FyTVWallDisplayWnd *pView = d->Display()) {
        pView->SetTVWallGridCount(iRows, iCols);
        // The live overview is a separate widget, so it has to be told the grid as well as the
        // view.
        if (d->m_pEagleEye)
            d->m_pEagleEye->SetRowAndCol(iRows, iCols);
    }
}

int FyTVWallOperateWnd::GetRowCount() const
{
    if (const FyTVWallNormalWnd *pView = d->Normal())
        return pView->GetRowCount();
    if (const FyTVWallDisplayWnd *pView = d->Display())
        return pView->GetRowCount();
    return 0;
}

int FyTVWallOperateWnd::GetColumnCount() const
{
    if (const FyTVWallNormalWnd *pView = d->Normal())
        return pView->GetColumnCount();
    if (const FyTVWallDisplayWnd *pView = d->Display())
        return pView->GetColumnCount();
    return 0;
}

QRect FyTVWallOperateWnd::GetTVWallRect() const
{
    // The live view's size depends on the wheel steps, so a waiting one is laid out before it is
    // read. This const method can therefore move the view.
    d->FlushZoom();
    // The rectangle is in the view's own coordinates and starts at 0, 0. For a zoomed live view it
    // is larger than the facade, and the panning offset is not part of it.
    if (const FyTVWallNormalWnd *pView = d->Normal())
        return pView->rect();
    if (const FyTVWallDisplayWnd *pView = d->Display())
        return pView->rect();
    return QRect();
}

void FyTVWallOperateWnd::SetWindowTitleShow(bool bShow)
{
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->SetWindowTitleShow(bShow);
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->SetWindowTitleShow(bShow);
}

// Without a view the client's container is left as it was, not emptied.
void FyTVWallOperateWnd::GetLocalSceneInfo(std::vector<MorrowLogic::tagVideoWallScene> &vecScenes)
{
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->GetLocalScene(vecScenes);
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->GetLocalScene(vecScenes);
}

void FyTVWallOperateWnd::GetLocalAllSources(
    QMap<int, QMap<int, QVector<MorrowLogic::tagVideoWallSource>>> &mapSources)
{
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->GetLocalAllSources(mapSources);
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->GetLocalAllSources(mapSources);
}

int FyTVWallOperateWnd::AddScreen(const FyGUI::StructScaleRect &struScale, const QVariant &varData)
{
    // Refreshes the overview once the view has added the screen and the result is known. The other
    // calls that begin with this guard change screens, windows or the selection too.
    const EagleEyeRefresh refresh(*d);
    if (FyTVWallNormalWnd *pView = d->Normal())
        return pView->AddScreen(struScale, varData);
    if (FyTVWallDisplayWnd *pView = d->Display())
        return pView->AddScreen(struScale, varData);
    return -1;
}

int FyTVWallOperateWnd::AddScreen(const FyGUI::StructScaleRect &struScale, const QIcon &icon,
                                  const QString &strTitle, const QVariant &varData)
{
    const EagleEyeRefresh refresh(*d);
    if (FyTVWallNormalWnd *pView = d->Normal())
        return pView->AddScreen(struScale, icon, strTitle, varData);
    if (FyTVWallDisplayWnd *pView = d->Display())
        return pView->AddScreen(struScale, icon, strTitle, varData);
    return -1;
}

bool FyTVWallOperateWnd::DeleteAllScreen()
{
    const EagleEyeRefresh refresh(*d);
    if (FyTVWallNormalWnd *pView = d->Normal())
        return pView->DeleteAllScreen();
    if (FyTVWallDisplayWnd *pView = d->Display())
        return pView->DeleteAllScreen();
    return false;
}

int FyTVWallOperateWnd::GetScreenCount() const
{
    if (const FyTVWallNormalWnd *pView = d->Normal())
        return pView->GetScreenCount();
    if (const FyTVWallDisplayWnd *pView = d->Display())
        return pView->GetScreenCount();
    return 0;
}

void FyTVWallOperateWnd::SetScreenUserData(int iScreen, const QVariant &varData)
{
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->SetScreenUserData(iScreen, varData);
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->SetScreenUserData(iScreen, varData);
}

QVariant FyTVWallOperateWnd::GetScreenUserData(int iScreen) const
{
    if (const FyTVWallNormalWnd *pView = d->Normal())
        return pView->GetScreenUserData(iScreen);
    if (const FyTVWallDisplayWnd *pView = d->Display())
        return pView->GetScreenUserData(iScreen);
    return QVariant();
}

bool FyTVWallOperateWnd::GetScreenScale(int iScreen, FyGUI::StructScaleRect &struScale) const
{
    if (const FyTVWallNormalWnd *pView = d->Normal())
        return pView->GetScreenScale(iScreen, struScale);
    if (const FyTVWallDisplayWnd *pView = d->Display())
        return pView->GetScreenScale(iScreen, struScale);
    return false;
}

bool FyTVWallOperateWnd::SetScreenTitle(int iScreen, const QString &strTitle)
{
    if (FyTVWallNormalWnd *pView = d->Normal())
        return pView->SetScreenTitle(iScreen, strTitle);
    if (FyTVWallDisplayWnd *pView = d->Display())
        return pView->SetScreenTitle(iScreen, strTitle);
    return false;
}

bool FyTVWallOperateWnd::SetScreenContentText(int iScreen, const QString &strText)
{
    if (FyTVWallNormalWnd *pView = d->Normal())
        return pView->SetScreenContentText(iScreen, strText);
    if (FyTVWallDisplayWnd *pView = d->Display())
        return pView->SetScreenContentText(iScreen, strText);
    return false;
}

// Only the live view is asked; in editing mode the result is false.
bool FyTVWallOperateWnd::SetScreenOSDInfo(int iScreen, std::vector<FyGUI::StructOSDInfo> &vecInfos)
{
    if (FyTVWallDisplayWnd *pView = d->Display())
        return pView->SetScreenOSDInfo(iScreen, vecInfos);
    return false;
}

void FyTVWallOperateWnd::SetSelectedScreenIndex(int iScreen)
{
    const EagleEyeRefresh refresh(*d);
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->SetSelectedScreenIndex(iScreen);
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->SetSelectedScreenIndex(iScreen);
}

// Reaches only a live view that exists now. The value is not kept in the facade, so a view created
// later does not get it.
void FyTVWallOperateWnd::SetPtzFrameSelectedEnable(bool bEnable)
{
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->SetPtzFrameSelectedEnable(bEnable);
}

int FyTVWallOperateWnd::GetSelectedScreenIndex() const
{
    if (const FyTVWallNormalWnd *pView = d->Normal())
        return pView->GetSelectedScreenIndex();
    if (const FyTVWallDisplayWnd *pView = d->Display())
        return pView->GetSelectedScreenIndex();
    return -1;
}

void FyTVWallOperateWnd::SetScreenFreeMode(int iScreen, bool bFreeMode)
{
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->SetScreenFreeMode(iScreen, bFreeMode);
}

// Free mode is kept per screen only by the editing view. With the live view, and without a view,
// the answer is true.
bool FyTVWallOperateWnd::IsScreenFreeMode(int iScreen) const
{
    if (const FyTVWallNormalWnd *pView = d->Normal())
        return pView->IsScreenFreeMode(iScreen);
    return true;
}

int FyTVWallOperateWnd::OpenWindow(int iScreen, const FyGUI::StructScaleRect &struScale,
                                   const QVariant &varData)
{
    const EagleEyeRefresh refresh(*d);
    if (FyTVWallNormalWnd *pView = d->Normal())
        return pView->OpenWindow(iScreen, struScale, varData);
    if (FyTVWallDisplayWnd *pView = d->Display())
        return pView->OpenWindow(iScreen, struScale, varData);
    return -1;
}

bool FyTVWallOperateWnd::DeleteWindow(int iScreen, int iWindow)
{
    const EagleEyeRefresh refresh(*d);
    if (FyTVWallNormalWnd *pView = d->Normal())
        return pView->DeleteWindow(iScreen, iWindow);
    if (FyTVWallDisplayWnd *pView = d->Display())
        return pView->DeleteWindow(iScreen, iWindow);
    return false;
}

void FyTVWallOperateWnd::DeleteAllWindows(int iScreen)
{
    const EagleEyeRefresh refresh(*d);
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->DeleteAllWindows(iScreen);
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->DeleteAllWindows(iScreen);
}

void FyTVWallOperateWnd::DeleteAllWindows()
{
    const EagleEyeRefresh refresh(*d);
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->DeleteAllWindows();
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->DeleteAllWindows();
}

void FyTVWallOperateWnd::SetSelectedWindowIndexs(int iScreen, int iWindow, bool bSelected)
{
    const EagleEyeRefresh refresh(*d);
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->SetSelectedWindowIndexs(iScreen, iWindow);
    // bSelected goes to the live view alone; the editing view's call has no such argument.
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->SetSelectedWindowIndexs(iScreen, iWindow, bSelected);
}

int FyTVWallOperateWnd::GetWindowCount(int iScreen) const
{
    if (const FyTVWallNormalWnd *pView = d->Normal())
        return pView->GetWindowCount(iScreen);
    if (const FyTVWallDisplayWnd *pView = d->Display())
        return pView->GetWindowCount(iScreen);
    return 0;
}

QList<int> FyTVWallOperateWnd::GetSelectedWindowIndexs() const
{
    if (const FyTVWallNormalWnd *pView = d->Normal())
        return pView->GetSelectedWindowIndexs();
    if (const FyTVWallDisplayWnd *pView = d->Display())
        return pView->GetSelectedWindowIndexs();
    return QList<int>();
}

QList<int> FyTVWallOperateWnd::GetUnSelectedWindowIndexs() const
{
    if (const FyTVWallNormalWnd *pView = d->Normal())
        return pView->GetUnSelectedWindowIndexs();
    if (const FyTVWallDisplayWnd *pView = d->Display())
        return pView->GetUnSelectedWindowIndexs();
    return QList<int>();
}

QList<int> FyTVWallOperateWnd::GetAllWindowIndexs(int iScreen) const
{
    if (const FyTVWallNormalWnd *pView = d->Normal())
        return pView->GetAllWindowIndexs(iScreen);
    if (const FyTVWallDisplayWnd *pView = d->Display())
        return pView->GetAllWindowIndexs(iScreen);
    return QList<int>();
}

void FyTVWallOperateWnd::SetWindowUserData(int iScreen, int iWindow, const QVariant &varData)
{
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->SetWindowUserData(iScreen, iWindow, varData);
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->SetWindowUserData(iScreen, iWindow, varData);
}

QVariant FyTVWallOperateWnd::GetWindowUserData(int iScreen, int iWindow) const
{
    if (const FyTVWallNormalWnd *pView = d->Normal())
        return pView->GetWindowUserData(iScreen, iWindow);
    if (const FyTVWallDisplayWnd *pView = d->Display())
        return pView->GetWindowUserData(iScreen, iWindow);
    return QVariant();
}

double FyTVWallOperateWnd::GetWindowScalePrecision() const
{
    if (const FyTVWallNormalWnd *pView = d->Normal())
        return pView->GetWindowScalePrecision();
    if (const FyTVWallDisplayWnd *pView = d->Display())
        return pView->GetWindowScalePrecision();
    return 0.0;
}

bool FyTVWallOperateWnd::SetWindowScale(int iScreen, int iWindow,
                                        const FyGUI::StructScaleRect &struScale)
{
    const EagleEyeRefresh refresh(*d);
    if (FyTVWallNormalWnd *pView = d->Normal())
        return pView->SetWindowScale(iScreen, iWindow, struScale);
    if (FyTVWallDisplayWnd *pView = d->Display())
        return pView->SetWindowScale(iScreen, iWindow, struScale);
    return false;
}

bool FyTVWallOperateWnd::GetWindowScale(int iScreen, int iWindow,
                                        FyGUI::StructScaleRect &struScale) const
{
    if (const FyTVWallNormalWnd *pView = d->Normal())
        return pView->GetWindowScale(iScreen, iWindow, struScale);
    if (const FyTVWallDisplayWnd *pView = d->Display())
        return pView->GetWindowScale(iScreen, iWindow, struScale);
    return false;
}

// The editing view keeps z values as doubles, which hold any int exactly, and has no use for
// bRestack, which only the live view takes.
bool FyTVWallOperateWnd::SetWindowZValue(int iScreen, int iWindow, int iZ, bool bRestack)
{
    if (FyTVWallNormalWnd *pView = d->Normal())
        return pView->SetWindowZValue(iScreen, iWindow, static_cast<double>(iZ));
    if (FyTVWallDisplayWnd *pView = d->Display())
        return pView->SetWindowZValue(iScreen, iWindow, iZ, bRestack);
    return false;
}

int FyTVWallOperateWnd::GetWindowZValue(int iScreen, int iWindow) const
{
    // An editing window at z 2.9 is reported as 2 and one at -1.5 as -1, so a value read here and
    // written back can differ from the one the view had.
    if (const FyTVWallNormalWnd *pView = d->Normal())
        return truncZValue(pView->GetWindowZValue(iScreen, iWindow));
    if (const FyTVWallDisplayWnd *pView = d->Display())
        return pView->GetWindowZValue(iScreen, iWindow);
    return 0;
}

int FyTVWallOperateWnd::GetMaxWindowZValue(int iScreen) const
{
    if (const FyTVWallNormalWnd *pView = d->Normal())
        return truncZValue(pView->GetMaxWindowZValue(iScreen));
    if (const FyTVWallDisplayWnd *pView = d->Display())
        return pView->GetMaxWindowZValue(iScreen);
    return 0;
}

int FyTVWallOperateWnd::GetMinWindowZValue(int iScreen) const
{
    if (const FyTVWallNormalWnd *pView = d->Normal())
        return truncZValue(pView->GetMinWindowZValue(iScreen));
    if (const FyTVWallDisplayWnd *pView = d->Display())
        return pView->GetMinWindowZValue(iScreen);
    return 0;
}

void FyTVWallOperateWnd::SetWindowContentText(int iScreen, int iWindow, const QString &strText)
{
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->SetWindowContentText(iScreen, iWindow, strText);
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->SetWindowContentText(iScreen, iWindow, strText);
}

// Snapshot pictures, here and in the path setter below, exist for the editing view only; in live
// mode both calls do nothing.
void FyTVWallOperateWnd::SetWindowShowPicEnable(int iScreen, int iWindow, bool bEnable)
{
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->SetWindowShowSnapPic(iScreen, iWindow, bEnable);
}

void FyTVWallOperateWnd::SetWindowSnapPicPath(int iScreen, int iWindow, const QString &strPath)
{
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->SetWindowPicPath(iScreen, iWindow, strPath);
}

void FyTVWallOperateWnd::SetWindowSourceInfo(int iScreen, int iWindow,
                                             const MorrowLogic::tagVideoWallSource &struSource,
                                             bool bReplace)
{
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->SetWindowSource(iScreen, iWindow, struSource, bReplace);
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->SetWindowSource(iScreen, iWindow, struSource, bReplace);
}

void FyTVWallOperateWnd::SetWindowSourceInfos(
    int iScreen, int iWindow, const std::vector<MorrowLogic::tagVideoWallSource> &vecSources,
    bool bReplace)
{
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->SetWindowSources(iScreen, iWindow, vecSources, bReplace);
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->SetWindowSources(iScreen, iWindow, vecSources, bReplace);
}

MorrowLogic::tagVideoWallSource FyTVWallOperateWnd::GetWindowSourceInfo(int iScreen, int iWindow)
{
    if (FyTVWallNormalWnd *pView = d->Normal())
        return pView->GetWindowSource(iScreen, iWindow);
    if (FyTVWallDisplayWnd *pView = d->Display())
        return pView->GetWindowSource(iScreen, iWindow);
    return MorrowLogic::tagVideoWallSource();
}

std::vector<MorrowLogic::tagVideoWallSource> FyTVWallOperateWnd::GetWindowSourceInfos(int iScreen,
                                                                                      int iWindow)
{
    if (FyTVWallNormalWnd *pView = d->Normal())
        return pView->GetWindowSources(iScreen, iWindow);
    if (FyTVWallDisplayWnd *pView = d->Display())
        return pView->GetWindowSources(iScreen, iWindow);
    return std::vector<MorrowLogic::tagVideoWallSource>();
}

void FyTVWallOperateWnd::ClearWindowSource(int iScreen, int iWindow)
{
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->ClearWindowSource(iScreen, iWindow);
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->ClearWindowSource(iScreen, iWindow);
}

void FyTVWallOperateWnd::SetWindowVolumeBtn(int iScreen, int iWindow, bool bOn)
{
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->SetWindowVolumeBtn(iScreen, iWindow, bOn);
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->SetWindowVolumeBtn(iScreen, iWindow, bOn);
}

bool FyTVWallOperateWnd::GetWindowVolumeBtnStatus(int iScreen, int iWindow) const
{
    if (const FyTVWallNormalWnd *pView = d->Normal())
        return pView->GetWindowVolumeBtnStatus(iScreen, iWindow);
    if (const FyTVWallDisplayWnd *pView = d->Display())
        return pView->GetWindowVolumeBtnStatus(iScreen, iWindow);
    return false;
}

void FyTVWallOperateWnd::SetWindowSelectionMode(SelectionMode eMode)
{
    // The enums are converted by their numeric value, so the facade's and both views' selection
    // modes have to keep the same numbering. GetWindowSelectionMode relies on it in the other
    // direction.
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->SetWindowSelectionMode(static_cast<FyTVWallNormalWnd::SelectionMode>(eMode));
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->SetWindowSelectionMode(static_cast<FyTVWallDisplayWnd::SelectionMode>(eMode));
}

FyTVWallOperateWnd::SelectionMode FyTVWallOperateWnd::GetWindowSelectionMode() const
{
    if (const FyTVWallNormalWnd *pView = d->Normal())
        return static_cast<SelectionMode>(pView->GetWindowSelectionMode());
    if (const FyTVWallDisplayWnd *pView = d->Display())
        return static_cast<SelectionMode>(pView->GetWindowSelectionMode());
    return NoSelection;
}

QWidget *FyTVWallOperateWnd::GetWindowWidget(int iScreen, int iWindow)
{
    // The client is about to use the widget, so it should find it at its final place and size. In
    // editing mode there is none and the result is null.
    d->FlushZoom();
    FyTVWallDisplayWnd *pView = d->Display();
    QWidget *pWidget = pView ? pView->GetWindowWidget(iScreen, iWindow) : nullptr;
    // The overview lies over the live view; over a native video surface only a native window
    // of its own keeps it visible.
    if (pWidget && d->m_pEagleEye && !d->m_pEagleEye->testAttribute(Qt::WA_NativeWindow)) {
        // Done once, on the first widget handed out, as the attribute is set from then on. The
        // raise follows because the new native window has to lie above the video windows.
        DisplayNative::MakeNative(d->m_pEagleEye);
        d->m_pEagleEye->raise();
    }
    return pWidget;
}

void FyTVWallOperateWnd::DeleteWindowWidget(int iScreen, int iWindow)
{
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->DeleteWindowWidget(iScreen, iWindow);
}

void FyTVWallOperateWnd::SetWindowVideoWidgetText(int iScreen, int iWindow, const QString &strText)
{
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->SetWindowVideoWidgetText(iScreen, iWindow, strText);
}

bool FyTVWallOperateWnd::SetScreenWindowColor(int iScreen, const QColor &color, bool bEnable)
{
    if (FyTVWallDisplayWnd *pView = d->Display())
        return pView->SetScreenWindowBackgroudColor(iScreen, color, bEnable);
    return false;
}

bool FyTVWallOperateWnd::SetScreenBaseMap(int iScreen, std::string strPath, bool bShow)
{
    if (FyTVWallDisplayWnd *pView = d->Display())
        return pView->SetScreenBaseMapShow(iScreen, strPath, bShow);
    return false;
}

void FyTVWallOperateWnd::SetWindowUpdateEnable(int iScreen, int iWindow, bool bEnable)
{
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->SetWindowUpdateEnable(iScreen, iWindow, bEnable);
}

// Like the other calls that go to the live view alone, this is not remembered by the facade and
// has to be repeated after a new live view is created.
void FyTVWallOperateWnd::SetDeviceType(bool bDeviceType)
{
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->SetDeviceType(bDeviceType);
}

void FyTVWallOperateWnd::RecoverEagleEye()
{
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->RecoverEagleEye();
}

void FyTVWallOperateWnd::SetAudioBtnVisible(bool bVisible)
{
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->SetAudioBtnVisible(bVisible);
}

// The stack is the one of the view in use, so a client has to fetch it again after changing the
// mode.
QUndoStack *FyTVWallOperateWnd::GetUndoStack() const
{
    if (const FyTVWallNormalWnd *pView = d->Normal())
        return pView->GetUndoStack();
    if (const FyTVWallDisplayWnd *pView = d->Display())
        return pView->GetUndoStack();
    return nullptr;
}

void FyTVWallOperateWnd::resizeEvent(QResizeEvent *pEvent)
{
    // Resizes are laid out at once, never gathered like wheel steps.
    d->Resize(pEvent->size());
}

// This and the next two are slots on the facade, so that DeleteView can cut them off before a view
// dies.
void FyTVWallOperateWnd::OnWheelEvent(int iDelta, QPoint pt)
{
    d->OnWheelEvent(iDelta, pt);
}

void FyTVWallOperateWnd::OnEagleEyeAreaChanged()
{
    d->OnEagleEyeAreaChanged();
}

void FyTVWallOperateWnd::OnEagleEyeLocated(float fX, float fY)
{
    d->OnEagleEyeLocated(fX, fY);
}

void FyTVWallOperateWnd::SetSnapDistance(int iPixels)
{
    // A negative distance is stored as 0. Storing comes before the hand-over so that the getter,
    // the current view and a view created later agree on the value.
    d->m_iSnapDistance = std::max(iPixels, 0);
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->SetSnapDistance(d->m_iSnapDistance);
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->SetSnapDistance(d->m_iSnapDistance);
}

int FyTVWallOperateWnd::GetSnapDistance() const
{
    return d->m_iSnapDistance;
}

void FyTVWallOperateWnd::SetWindowDropToScreenEnabled(bool bEnabled)
{
    d->m_bDropToScreen = bEnabled;
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->SetWindowDropToScreenEnabled(bEnabled);
    if (FyTVWallDisplayWnd *pView = d->Display())
        pView->SetWindowDropToScreenEnabled(bEnabled);
}

bool FyTVWallOperateWnd::IsWindowDropToScreenEnabled() const
{
    return d->m_bDropToScreen;
}

void FyTVWallOperateWnd::SetEagleEyeShowWindows(bool bShow)
{
    if (d->m_bEagleEyeShowWindows == bShow)
        return;
    // Stored before the refresh, which reads it. In editing mode the view is told directly and the
    // refresh does nothing; in live mode the refresh does the work.
    d->m_bEagleEyeShowWindows = bShow;
    if (FyTVWallNormalWnd *pView = d->Normal())
        pView->SetEagleEyeShowWindows(bShow);
    d->RefreshEagleEyeWindows();
}

bool FyTVWallOperateWnd::IsEagleEyeShowWindows() const
{
    return d->m_bEagleEyeShowWindows;
}

void FyTVWallOperateWnd::SetWheelZoomCoalescingEnabled(bool bEnabled)
{
    // Off until a client turns it on. Turning it off may move the view at once, because a waiting
    // step is laid out then.
    d->m_zoomFrame.SetEnabled(bEnabled);
}

bool FyTVWallOperateWnd::IsWheelZoomCoalescingEnabled() const
{
    return d->m_zoomFrame.IsEnabled();
}

} // namespace UICommonMdl
