// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "Walls.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"
#include "UI/TVWallOperateWnd/TVWallWindowSection.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QGraphicsWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>

using UICommonMdl::FyTVWallOperateWnd;

namespace Bench {

namespace {

// Window user data: a number per window, so the editing view's items can be found by it.
int WindowId(int iScreen, int iWindow)
{
    // Packs both indexes into one number: screen 3, window 7 gives 30008. The 1 keeps the first
    // window's number above zero, and numbers stay distinct while a screen holds at most 10000
    // windows.
    return iScreen * 10000 + iWindow + 1;
}

// QRect's corner constructor takes the last pixel inside, hence the minus 1. A rectangle from 0 to
// 0.25 of a width of 1000 covers pixels 0 to 249, and its neighbour starts at 250, so the two
// neither overlap nor leave a gap.
QRect Scaled(const FyGUI::StructScaleRect &rect, const QSize &size)
{
    return QRect(
        QPoint(int(rect.dLeft * size.width()), int(rect.dTop * size.height())),
        QPoint(int(rect.dRight * size.width()) - 1, int(rect.dBottom * size.height()) - 1));
}

QRectF ScaledF(const FyGUI::StructScaleRect &rect, const QSizeF &size)
{
    return QRectF(QPointF(rect.dLeft * size.width(), rect.dTop * size.height()),
                  QPointF(rect.dRight * size.width(), rect.dBottom * size.height()));
}

// A press this close to an item's or a sub-window's right or bottom edge resizes it, as the
// facade's edge bands do.
constexpr double EdgeBand = UICommonMdl::TVWallWindowSection::Margin;

// A bare editing window: Qt moves and selects it; a plain handler resizes it from its right
// and bottom edge bands.
class BareItem : public QGraphicsWidget
{
public:
    explicit BareItem(QGraphicsItem *pParent)
        : QGraphicsWidget(pParent)
    {
        // A plain QGraphicsWidget paints no content of its own, so the filled background is what
        // makes the item visible.
        setAutoFillBackground(true);
        // The base class drags only a movable item, and setSelected() has no effect on one that is
        // not selectable; SelectGroup and IsSelected rely on the latter.
        setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *pEvent) override
    {
        const QSizeF sizeItem = size();
        // The press alone decides between resizing and moving; later moves follow this flag even
        // when the pointer leaves the band.
        m_bResizing = pEvent->button() == Qt::LeftButton
            && (pEvent->pos().x() >= sizeItem.width() - EdgeBand
                || pEvent->pos().y() >= sizeItem.height() - EdgeBand);
        // Moves are measured from this size and position, not from the previous move, so rounding
        // cannot add up.
        m_sizeStart = sizeItem;
        m_ptStart = pEvent->scenePos();
        // The base class still gets the press: it selects the item and accepts the event, which
        // makes the item the mouse grabber that receives the moves.
        QGraphicsWidget::mousePressEvent(pEvent);
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent *pEvent) override
    {
        // The base class must not see a move during a resize, or it would drag the movable item as
        // well.
        if (!m_bResizing) {
            QGraphicsWidget::mouseMoveEvent(pEvent);
            return;
        }
        const QPointF ptDelta = pEvent->scenePos() - m_ptStart;
        // The top-left corner stays put and neither side falls below 1: a 100 wide item pulled 130
        // to the left ends 1 wide, not at -30.
        resize(std::max(1.0, m_sizeStart.width() + ptDelta.x()),
               std::max(1.0, m_sizeStart.height() + ptDelta.y()));
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *pEvent) override
    {
        m_bResizing = false;
        QGraphicsWidget::mouseReleaseEvent(pEvent);
    }

private:
    bool m_bResizing = false;
    QSizeF m_sizeStart;
    QPointF m_ptStart;
};

} // namespace

// The bare live wall's plain mouse handler (on each sub-window's child): a press and held
// moves move the sub-window, or the group it belongs to, or resize it from its right and
// bottom edge bands. It also turns a wheel event on the wheel target into a zoom step.
class BareMouse : public QObject
{
public:
    // Only the reference is stored here. BareWall creates this handler in its own initializer
    // list, before its later members exist, so the constructor must not call into the wall.
    explicit BareMouse(BareWall &wall)
        : m_wall(wall)
    { }
    // Borrowed pointers, filled by SelectGroup. The wall empties the list whenever it deletes
    // windows.
    QList<QMdiSubWindow *> m_lstGroup;

protected:
    // One filter serves three kinds of widget: the live children, the live container and the
    // editing view's viewport. Wheel events from each of them zoom; presses start a drag only on a
    // live child.
    bool eventFilter(QObject *pObject, QEvent *pEvent) override
    {
        switch (pEvent->type()) {
        case QEvent::Wheel:
            // Only the sign of the vertical delta counts, so one event is one step whatever its
            // size. Returning true keeps the widget from handling the wheel too, such as by
            // scrolling the view.
            m_wall.ZoomStep(static_cast<QWheelEvent *>(pEvent)->angleDelta().y() > 0);
            return true;
        case QEvent::MouseButtonPress:
            Press(static_cast<QWidget *>(pObject), static_cast<QMouseEvent *>(pEvent));
            break;
        case QEvent::MouseMove:
            Move(static_cast<QMouseEvent *>(pEvent));
            break;
        case QEvent::MouseButtonRelease:
            // Without a pressed window Move does nothing, so this ends the drag.
            m_pPressed = nullptr;
            break;
        default:
            break;
        }
        // Mouse events are only observed here and go on to the widget they were sent to.
        return false;
    }

private:
    void Press(QWidget *pChild, QMouseEvent *pEvent)
    {
        // The container and the viewport have other parents than a sub-window, so the cast yields
        // null and their presses are left alone.
        auto *pWindow = qobject_cast<QMdiSubWindow *>(pChild->parentWidget());
        if (!pWindow || pEvent->button() != Qt::LeftButton)
            return;
        m_pPressed = pWindow;
        // Global coordinates, because the child moves along with the drag and positions inside it
        // would shift under the pointer.
        m_ptPress = pEvent->globalPos();
        m_bResizing = pEvent->pos().x() >= pChild->width() - EdgeBand
            || pEvent->pos().y() >= pChild->height() - EdgeBand;
        // A press on a member of the group takes the whole group along; a press on another window
        // moves that one alone and leaves the group as it was.
        m_lstMoved = m_lstGroup.contains(pWindow) ? m_lstGroup : QList<QMdiSubWindow *> { pWindow };
        m_lstStart.clear();
        // Recorded in the order of m_lstMoved, since Move pairs the two lists by index.
        for (QMdiSubWindow *pMoved : qAsConst(m_lstMoved))
            m_lstStart << pMoved->geometry();
    }
    void Move(QMouseEvent *pEvent)
    {
        if (!m_pPressed || !(pEvent->buttons() & Qt::LeftButton))
            return;
        const QPoint ptDelta = pEvent->globalPos() - m_ptPress;
        if (m_bResizing) {
            const QSize sizeStart = m_lstStart.first().size();
            m_pPressed->resize(std::max(1, sizeStart.width() + ptDelta.x()),
                               std::max(1, sizeStart.height() + ptDelta.y()));
            return;
        }
        // Each position is the start plus the whole offset: a window that started at (100, 50)
        // with the pointer moved by (30, -10) stands at (130, 40), however many events came
        // between. The group's members keep their spacing.
        for (int i = 0; i < m_lstMoved.size(); ++i)
            m_lstMoved.at(i)->move(m_lstStart.at(i).topLeft() + ptDelta);
    }

    BareWall &m_wall;
    // Null while no drag is under way.
    QMdiSubWindow *m_pPressed = nullptr;
    QPoint m_ptPress;
    bool m_bResizing = false;
    QList<QMdiSubWindow *> m_lstMoved;
    QList<QRect> m_lstStart;
};

const char *ViewName(View eView)
{
    return eView == View::Live ? "live" : "editing";
}

void BuildWall(FyTVWallOperateWnd &facade, int iWindows)
{
    facade.SetTVWallGridCount(WallSide, WallSide);
    // Screens go in by ascending index, because OpenWindows and the lookups in OurWall address
    // them by that index.
    for (int s = 0; s < ScreenCount; ++s)
        facade.AddScreen(ScreenRect(s), QVariant(QStringLiteral("screen-%1").arg(s)));
    OpenWindows(facade, iWindows);
}

// Each screen gets a square block, so the number opened is ScreenCount times iPerSide squared:
// with 2 per side, 4 on each of 16 screens, 64 in all. Each window carries its WindowId as an int,
// which EditingItem later searches for.
void OpenWindows(FyTVWallOperateWnd &facade, int iWindows)
{
    const int iPerSide = WindowsPerSide(iWindows);
    for (int s = 0; s < ScreenCount; ++s) {
        for (int w = 0; w < iPerSide * iPerSide; ++w)
            facade.OpenWindow(s, WindowRect(w, iPerSide), QVariant(WindowId(s, w)));
    }
}

void ShowAndPaint(QWidget &widget)
{
    widget.resize(FacadeSize);
    widget.show();
    // No sleeping wait: the offscreen platform exposes a window within a few event rounds.
    for (int i = 0; i < 100 && !(widget.windowHandle() && widget.windowHandle()->isExposed()); ++i)
        Flush();
    // A real window system (the video cases) answers in its own time.
    if (!widget.windowHandle() || !widget.windowHandle()->isExposed())
        (void)QTest::qWaitForWindowExposed(&widget);
    // Ends the process rather than carry on, as a window that is not exposed would be timed
    // without its painting.
    if (!widget.windowHandle() || !widget.windowHandle()->isExposed())
        qFatal("the benchmark's window was never exposed");
    // Exposure comes before the first paint; this round gets that paint done before the caller
    // starts timing.
    Flush();
}

OurWall::OurWall(View eView, int iWindows)
    : m_eView(eView)
    , m_iWindows(iWindows)
    , m_pFacade(std::make_unique<FyTVWallOperateWnd>())
{
    // The facade takes the view as a number, 1 for live and 0 for editing, and needs it before the
    // wall is filled.
    m_pFacade->SetShowMode(eView == View::Live ? 1 : 0);
    m_pFacade->resize(FacadeSize);
    BuildWall(*m_pFacade, iWindows);
    ShowAndPaint(*m_pFacade);
}

// Defaulted here because the header only declares the facade class, and unique_ptr needs the full
// type to delete it.
OurWall::~OurWall() = default;

QWidget &OurWall::TopLevel() const
{
    // The conversion to QWidget also needs the full facade type, so this cannot be inline in the
    // header.
    return *m_pFacade;
}

// The first call walks the scene once and maps each window number to its item; later calls are
// hash lookups, which keeps the search out of repeated grip queries. The map describes the windows
// present at that walk. An unknown number gives null.
QGraphicsWidget *OurWall::EditingItem(int iScreen, int iWindow) const
{
    if (m_mapItems.isEmpty()) {
        auto *pView = m_pFacade->findChild<UICommonMdl::FyTVWallNormalWnd *>();
        const QList<QGraphicsItem *> lstItems = pView->scene()->items();
        for (QGraphicsItem *pItem : lstItems) {
            const QVariant id = pItem->data(101);
            // isWidget() is what makes the static_cast valid, and the type check keeps out items
            // whose data is not a plain int.
            if (pItem->isWidget() && id.userType() == QMetaType::Int)
                m_mapItems.insert(id.toInt(), static_cast<QGraphicsWidget *>(pItem));
        }
    }
    return m_mapItems.value(WindowId(iScreen, iWindow));
}

// Screens are the display widget's direct QMdiArea children, in child order. Both indexes must be
// in range, as at() does not tolerate others.
QMdiSubWindow *OurWall::LiveWindow(int iScreen, int iWindow) const
{
    auto *pView = m_pFacade->findChild<UICommonMdl::FyTVWallDisplayWnd *>();
    const QList<QMdiArea *> lstScreens
        = pView->findChildren<QMdiArea *>(QString(), Qt::FindDirectChildrenOnly);
    // Creation order stays the same when clicks change the stacking or activation, so an index
    // keeps naming the same window.
    return lstScreens.at(iScreen)->subWindowList(QMdiArea::CreationOrder).at(iWindow);
}

QPoint OurWall::WindowGrip(int iScreen, int iWindow) const
{
    if (m_eView == View::Live) {
        QMdiSubWindow *pWindow = LiveWindow(iScreen, iWindow);
        return pWindow->mapTo(m_pFacade.get(), pWindow->rect().center());
    }
    // The small windows of a full editing wall carry title buttons across their middle: the
    // pointer takes the window just inside its move zone, at mid-height, clear of the buttons.
    auto *pView = m_pFacade->findChild<UICommonMdl::FyTVWallNormalWnd *>();
    QGraphicsWidget *pItem = EditingItem(iScreen, iWindow);
    const QRectF rect = pItem->boundingRect();
    const QPointF ptGrip(rect.left() + UICommonMdl::TVWallWindowSection::Margin + 2,
                         rect.center().y());
    const QPointF ptScene = pItem->mapToScene(ptGrip);
    // mapFromScene() answers in viewport coordinates, so the mapping to the facade starts from the
    // viewport; starting from the view would miss the offset of its frame.
    return pView->viewport()->mapTo(m_pFacade.get(), pView->mapFromScene(ptScene));
}

QPoint OurWall::ResizeGrip(int iScreen, int iWindow) const
{
    if (m_eView == View::Live) {
        QMdiSubWindow *pWindow = LiveWindow(iScreen, iWindow);
        return pWindow->mapTo(m_pFacade.get(), pWindow->rect().bottomRight() - QPoint(2, 2));
    }
    auto *pView = m_pFacade->findChild<UICommonMdl::FyTVWallNormalWnd *>();
    QGraphicsWidget *pItem = EditingItem(iScreen, iWindow);
    // A QRectF's bottom-right lies on the outer edge itself, so without the inset the rounded
    // point could miss the item.
    const QPointF ptScene = pItem->mapToScene(pItem->boundingRect().bottomRight() - QPointF(2, 2));
    return pView->viewport()->mapTo(m_pFacade.get(), pView->mapFromScene(ptScene));
}

// Works from the stored fractions and the unzoomed wall size, so a zoom does not change the
// result. On a wall 1000 wide with 4 screens a side, a window from 0.25 to 0.75 is 125 wide. A
// failed lookup gives an invalid size.
QSizeF OurWall::WindowSize(int iScreen, int iWindow) const
{
    FyGUI::StructScaleRect rect {};
    if (!m_pFacade->GetWindowScale(iScreen, iWindow, rect))
        return QSizeF();
    const QSizeF sizeScreen(FacadeSize.width() / double(WallSide),
                            FacadeSize.height() / double(WallSide));
    return QSizeF((rect.dRight - rect.dLeft) * sizeScreen.width(),
                  (rect.dBottom - rect.dTop) * sizeScreen.height());
}

QWidget *OurWall::WheelTarget() const
{
    if (m_eView == View::Live)
        return m_pFacade->findChild<UICommonMdl::FyTVWallDisplayWnd *>();
    // A scroll area receives its wheel events through the viewport, not through the view itself.
    return m_pFacade->findChild<UICommonMdl::FyTVWallNormalWnd *>()->viewport();
}

// Gives every window its own list of iPerWindow sources that differ by their position k.
void OurWall::AddSources(int iPerWindow)
{
    const int iPerSide = WindowsPerSide(m_iWindows);
    for (int s = 0; s < ScreenCount; ++s) {
        for (int w = 0; w < iPerSide * iPerSide; ++w) {
            std::vector<MorrowLogic::tagVideoWallSource> vecSources;
            for (int k = 0; k < iPerWindow; ++k) {
                MorrowLogic::tagVideoWallSource source;
                source.bValid = true;
                // Window 3 of screen 2 gives "device-203"; names stay distinct between windows
                // while a screen holds at most 100 of them.
                source.strText1 = "device-" + std::to_string(s * 100 + w);
                source.iValue1 = k;
                source.strText2 = "Camera " + std::to_string(k + 1) + " / Gate North";
                source.strText3
                    = "rtsp://10.0.0." + std::to_string(w % 250) + "/stream" + std::to_string(k);
                source.nValue2 = WindowId(s, w);
                vecSources.push_back(source);
            }
            m_pFacade->SetWindowSourceInfos(s, w, vecSources, true);
        }
    }
}

void OurWall::RestoreLayout()
{
    const int iPerSide = WindowsPerSide(m_iWindows);
    for (int w = 0; w < iPerSide * iPerSide; ++w)
        m_pFacade->SetWindowScale(WorkScreen, w, WindowRect(w, iPerSide));
    // Switching to single selection clears the selected screen's windows in both views.
    m_pFacade->SetWindowSelectionMode(FyTVWallOperateWnd::MultiSelection);
    // Going through multi-selection first makes this a real change even when single selection was
    // already on.
    m_pFacade->SetWindowSelectionMode(FyTVWallOperateWnd::SingleSelection);
    // The repaints caused by restoring are done here, so they do not fall into the caller's first
    // timed step.
    Flush();
}

BareWall::BareWall(View eView, int iWindows, Frame eFrame)
    : m_eView(eView)
    , m_iWindows(iWindows)
    , m_eFrame(eFrame)
    , m_pTop(std::make_unique<QWidget>())
    , m_pMouse(std::make_unique<BareMouse>(*this))
{
    m_pTop->resize(FacadeSize);
    Build();
    ShowAndPaint(*m_pTop);
}

// Members are destroyed in reverse order of declaration, which would take m_pMouse before m_pTop;
// hence the explicit reset.
BareWall::~BareWall()
{
    // The handler goes after the widgets it filters.
    m_pTop.reset();
}

// Creates the widgets of the current view only; the other view's pointers stay null and its lists
// empty. On a wall that already has widgets, Clear must run first.
void BareWall::Build()
{
    const int iPerSide = WindowsPerSide(m_iWindows);
    if (m_eView == View::Live) {
        m_pContainer = new QWidget(m_pTop.get());
        m_pContainer->resize(m_pTop->size());
        m_pContainer->installEventFilter(m_pMouse.get());
        const Qt::WindowFlags eFlags
            = m_eFrame == Frame::Frameless ? Qt::FramelessWindowHint : Qt::WindowFlags();
        for (int s = 0; s < ScreenCount; ++s) {
            auto *pArea = new QMdiArea(m_pContainer);
            pArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            pArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_lstAreas << pArea;
            QList<QMdiSubWindow *> lstWindows;
            for (int w = 0; w < iPerSide * iPerSide; ++w) {
                auto *pChild = new QWidget;
                pChild->setAutoFillBackground(true);
                // The filter sits on the child because the child covers a frameless sub-window and
                // gets the presses first.
                pChild->installEventFilter(m_pMouse.get());
                // The area wraps the child in a sub-window and owns both, so the lists here only
                // borrow them.
                lstWindows << pArea->addSubWindow(pChild, eFlags);
            }
            m_lstSubWindows << lstWindows;
        }
        // Comes after the loop because it walks the finished lists.
        PlaceLive();
        // A child added to a visible parent stays hidden until shown. On the first build the top
        // widget is still hidden, and showing it later shows its children too.
        if (m_pTop->isVisible())
            m_pContainer->show();
        return;
    }
    m_pView = new QGraphicsView(m_pTop.get());
    // Zooming in makes the scene larger than the viewport; scroll bars would then appear and take
    // room from it.
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->resize(m_pTop->size());
    m_pView->viewport()->installEventFilter(m_pMouse.get());
    // setScene() does not take ownership, so the view is made the scene's parent and deletes it
    // along with itself.
    auto *pScene = new QGraphicsScene(m_pView);
    const QSizeF sizeScene(m_pTop->size());
    // Without a fixed rectangle the scene would grow as items are dragged outwards.
    pScene->setSceneRect(QRectF(QPointF(0, 0), sizeScene));
    m_pView->setScene(pScene);
    for (int s = 0; s < ScreenCount; ++s) {
        auto *pScreen = new QGraphicsWidget;
        pScreen->setAutoFillBackground(true);
        const QRectF rectScreen = ScaledF(ScreenRect(s), sizeScene);
        pScreen->setGeometry(rectScreen);
        pScene->addItem(pScreen);
        m_lstScreens << pScreen;
        QList<QGraphicsWidget *> lstItems;
        for (int w = 0; w < iPerSide * iPerSide; ++w) {
            auto *pItem = new BareItem(pScreen);
            // A child item's geometry is relative to its screen, so only the screen's size enters,
            // not its position.
            pItem->setGeometry(ScaledF(WindowRect(w, iPerSide), rectScreen.size()));
            lstItems << pItem;
        }
        m_lstItems << lstItems;
    }
    if (m_pTop->isVisible())
        m_pView->show();
}

// Deleting the container or the view takes all screens and windows with it, so the lists are
// merely emptied. The pointer of the view not in use is null, which delete accepts.
void BareWall::Clear()
{
    delete m_pContainer;
    delete m_pView;
    m_pContainer = nullptr;
    m_pView = nullptr;
    m_lstAreas.clear();
    m_lstSubWindows.clear();
    m_lstScreens.clear();
    m_lstItems.clear();
    m_pMouse->m_lstGroup.clear();
}

// Puts every window back at its layout rectangle for the present container size, so a window that
// was moved or resized loses its place at a zoom. Each area must get its geometry before its
// contents size is read.
void BareWall::PlaceLive()
{
    const int iPerSide = WindowsPerSide(m_iWindows);
    for (int s = 0; s < m_lstAreas.size(); ++s) {
        QMdiArea *pArea = m_lstAreas.at(s);
        pArea->setGeometry(Scaled(ScreenRect(s), m_pContainer->size()));
        // A hidden area lays out its viewport only when shown.
        const QSize sizeArea = pArea->contentsRect().size();
        for (int w = 0; w < m_lstSubWindows.at(s).size(); ++w)
            m_lstSubWindows.at(s).at(w)->setGeometry(Scaled(WindowRect(w, iPerSide), sizeArea));
    }
}

QPoint BareWall::WindowGrip(int iScreen, int iWindow) const
{
    if (m_eView == View::Live) {
        QMdiSubWindow *pWindow = m_lstSubWindows.at(iScreen).at(iWindow);
        return pWindow->mapTo(m_pTop.get(), pWindow->rect().center());
    }
    QGraphicsWidget *pItem = m_lstItems.at(iScreen).at(iWindow);
    // Bare items carry no buttons, so the centre is free to press and clear of the edge bands on
    // all but tiny items.
    const QPointF ptScene = pItem->mapToScene(pItem->boundingRect().center());
    return m_pView->viewport()->mapTo(m_pTop.get(), m_pView->mapFromScene(ptScene));
}

QPoint BareWall::ResizeGrip(int iScreen, int iWindow) const
{
    if (m_eView == View::Live) {
        QMdiSubWindow *pWindow = m_lstSubWindows.at(iScreen).at(iWindow);
        return pWindow->mapTo(m_pTop.get(), pWindow->rect().bottomRight() - QPoint(2, 2));
    }
    QGraphicsWidget *pItem = m_lstItems.at(iScreen).at(iWindow);
    const QPointF ptScene = pItem->mapToScene(pItem->boundingRect().bottomRight() - QPointF(2, 2));
    return m_pView->viewport()->mapTo(m_pTop.get(), m_pView->mapFromScene(ptScene));
}

// The live size follows the zoom, because Zoom resizes the widgets; an editing item keeps its
// size, because only the view is scaled.
QSizeF BareWall::WindowSize(int iScreen, int iWindow) const
{
    if (m_eView == View::Live)
        return m_lstSubWindows.at(iScreen).at(iWindow)->size();
    return m_lstItems.at(iScreen).at(iWindow)->size();
}

QWidget *BareWall::WheelTarget() const
{
    return m_eView == View::Live ? m_pContainer : m_pView->viewport();
}

// Replaces any earlier group. The live view hands the windows to the mouse handler; the editing
// view uses Qt's selection, where dragging one selected item moves all selected ones.
void BareWall::SelectGroup(const QList<int> &lstWindows)
{
    if (m_eView == View::Live) {
        m_pMouse->m_lstGroup.clear();
        for (int w : lstWindows)
            m_pMouse->m_lstGroup << m_lstSubWindows.at(WorkScreen).at(w);
        return;
    }
    m_pView->scene()->clearSelection();
    for (int w : lstWindows)
        m_lstItems.at(WorkScreen).at(w)->setSelected(true);
}

void BareWall::RestoreLayout()
{
    const int iPerSide = WindowsPerSide(m_iWindows);
    if (m_eView == View::Live) {
        m_pMouse->m_lstGroup.clear();
        // Read at the current zoom, which is left unchanged, so the windows fit the area as it
        // stands. The work screen must still exist.
        const QSize sizeArea = m_lstAreas.at(WorkScreen)->contentsRect().size();
        for (int w = 0; w < m_lstSubWindows.at(WorkScreen).size(); ++w) {
            m_lstSubWindows.at(WorkScreen)
                .at(w)
                ->setGeometry(Scaled(WindowRect(w, iPerSide), sizeArea));
        }
    } else {
        m_pView->scene()->clearSelection();
        const QSizeF sizeScreen = m_lstScreens.at(WorkScreen)->size();
        for (int w = 0; w < m_lstItems.at(WorkScreen).size(); ++w)
            m_lstItems.at(WorkScreen)
                .at(w)
                ->setGeometry(ScaledF(WindowRect(w, iPerSide), sizeScreen));
    }
    Flush();
}

// The factor is absolute, measured from the top widget's size or from the identity transform:
// calling it twice with 2 still gives twice the size. It leaves m_dZoom alone.
void BareWall::Zoom(double dFactor)
{
    if (m_eView == View::Live) {
        m_pContainer->resize(m_pTop->size() * dFactor);
        PlaceLive();
        return;
    }
    m_pView->setTransform(QTransform::fromScale(dFactor, dFactor));
}

void BareWall::ZoomStep(bool bIn)
{
    // Steps in from 1 run 1.5, 2.25, 3.375 and so on up to the limit of 10. A step out at 1 stays
    // at 1, and one from 10 gives about 6.67, not the stop before it.
    m_dZoom = std::clamp(bIn ? m_dZoom * 1.5 : m_dZoom / 1.5, 1.0, 10.0);
    Zoom(m_dZoom);
}

// The top widget and the handler survive, so input goes on through the same native window. The new
// view must be set before Build, which chooses by it.
void BareWall::Rebuild(View eView)
{
    Clear();
    m_eView = eView;
    Build();
}

// Each window leaves its list before it is deleted, and its area or scene handles every removal
// separately. The lists of the view not in use are empty, so both loops can run.
void BareWall::DeleteEachWindow()
{
    m_pMouse->m_lstGroup.clear();
    for (auto &lstWindows : m_lstSubWindows) {
        while (!lstWindows.isEmpty())
            delete lstWindows.takeFirst();
    }
    for (auto &lstItems : m_lstItems) {
        while (!lstItems.isEmpty())
            delete lstItems.takeFirst();
    }
}

void BareWall::DeleteAllWindows()
{
    m_pMouse->m_lstGroup.clear();
    for (auto &lstWindows : m_lstSubWindows) {
        // qDeleteAll() leaves the pointers in the list, so the list must be emptied afterwards.
        // The screens themselves stay.
        qDeleteAll(lstWindows);
        lstWindows.clear();
    }
    for (auto &lstItems : m_lstItems) {
        qDeleteAll(lstItems);
        lstItems.clear();
    }
}

// Windows are children of their screens and go with them, so their lists are only cleared;
// deleting them again would be a double delete. The container or view remains.
void BareWall::DeleteAllScreens()
{
    m_pMouse->m_lstGroup.clear();
    qDeleteAll(m_lstAreas);
    qDeleteAll(m_lstScreens);
    m_lstAreas.clear();
    m_lstScreens.clear();
    m_lstSubWindows.clear();
    m_lstItems.clear();
}

// Only the current view's lists hold entries, so the sum is that view's count.
int BareWall::WindowCount() const
{
    int iCount = 0;
    for (const auto &lstWindows : m_lstSubWindows)
        iCount += lstWindows.size();
    for (const auto &lstItems : m_lstItems)
        iCount += lstItems.size();
    return iCount;
}

bool BareWall::IsSelected(int iScreen, int iWindow) const
{
    // An area has at most one active sub-window, so in the live view one window per screen can
    // count as selected, while several editing items can be selected at once.
    if (m_eView == View::Live)
        return m_lstAreas.at(iScreen)->activeSubWindow() == m_lstSubWindows.at(iScreen).at(iWindow);
    return m_lstItems.at(iScreen).at(iWindow)->isSelected();
}

} // namespace Bench
