/*
 * Makes the TV wall readable through QAccessible. A factory installed at load time turns a wall
 * object into an interface by its class name, and Qt then asks that interface for children, names,
 * rectangles and states. The editing view is a graphics scene, so its interfaces find the view,
 * the screens and the overview through the scene on each query and convert item geometry to global
 * coordinates. The live view is made of widgets, so its interfaces extend QAccessibleWidget. Names
 * are derived from current list positions; what is kept between queries is the set of registered
 * ids of a window's title buttons.
 */
#include "UI/TVWallOperateWnd/TVWallAccessible.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayEagleEye.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalEagleEye.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QWidget>
#include <QWindow>

namespace UICommonMdl {

namespace {

// The title buttons a window may carry, in the order its title bar lays them out.
constexpr FyTVWallNormalWindow::ButtonType TitleButtons[]
    = { FyTVWallNormalWindow::ButtonType_Volume, FyTVWallNormalWindow::ButtonType_SelfAdaption,
        FyTVWallNormalWindow::ButtonType_Max, FyTVWallNormalWindow::ButtonType_Close };

// Finds the editing view through the item's scene, since an item holds no link to a view. Gives
// null for a null item, an item outside a scene, or a scene without such a view, so callers must
// check.
FyTVWallNormalWnd *normalView(const QGraphicsItem *pItem)
{
    const QGraphicsScene *pScene = pItem ? pItem->scene() : nullptr;
    if (!pScene)
        return nullptr;
    const auto views = pScene->views();
    for (QGraphicsView *pView : views) {
        if (auto *pWall = qobject_cast<FyTVWallNormalWnd *>(pView))
            return pWall;
    }
    return nullptr;
}

// Screens are top-level items that keep the default stacking, so the scene's stacking order
// is the order in which AddScreen added them.
QList<FyTVWallNormalScreen *> normalScreens(const FyTVWallNormalWnd *pView)
{
    QList<FyTVWallNormalScreen *> lstScreens;
    const QGraphicsScene *pScene = pView ? pView->scene() : nullptr;
    if (!pScene)
        return lstScreens;
    // The scene lists hidden items too, so hiding a screen does not renumber the ones after it.
    const auto items = pScene->items(Qt::AscendingOrder);
    for (QGraphicsItem *pItem : items) {
        // Windows have a screen as parent, so this drops them before the cast.
        if (pItem->parentItem())
            continue;
        // toGraphicsObject() is null for plain items and qobject_cast accepts null, so other
        // top-level items simply fall out.
        if (auto *pScreen = qobject_cast<FyTVWallNormalScreen *>(pItem->toGraphicsObject()))
            lstScreens.append(pScreen);
    }
    return lstScreens;
}

// Searches all items, whatever their parent, and returns the first overview met; null means the
// scene has none.
FyTVWallNormalEagleEye *normalEagleEye(const FyTVWallNormalWnd *pView)
{
    const QGraphicsScene *pScene = pView ? pView->scene() : nullptr;
    if (!pScene)
        return nullptr;
    const auto items = pScene->items();
    for (QGraphicsItem *pItem : items) {
        if (auto *pEagleEye = dynamic_cast<FyTVWallNormalEagleEye *>(pItem))
            return pEagleEye;
    }
    return nullptr;
}

// Overviews collapse to an expand button and expand to the wall's miniature.
void setExpandState(QAccessible::State &state, bool bShrunk)
{
    // The three flags are set together so that expanded and collapsed stay opposites: a shrunk
    // overview is expandable and collapsed, not expanded.
    state.expandable = true;
    state.expanded = !bShrunk;
    state.collapsed = bShrunk;
}

// Screens are children of the live view in AddScreen order and are never restacked.
QList<FyTVWallDisplayScreen *> displayScreens(const QWidget *pView)
{
    // A null view yields an empty list; indexOf then gives -1, which ends as an empty name.
    return pView
        ? pView->findChildren<FyTVWallDisplayScreen *>(QString(), Qt::FindDirectChildrenOnly)
        : QList<FyTVWallDisplayScreen *>();
}

// A template because the screens of both views offer GetOpenWindowCount and ItemAt but are
// different types. The result is the zero-based position, or -1 for a null screen or a window that
// is not on it.
template<typename Screen, typename Window> int windowIndex(const Screen *pScreen, Window *pWindow)
{
    if (!pScreen)
        return -1;
    for (int i = 0; i < pScreen->GetOpenWindowCount(); ++i) {
        if (pScreen->ItemAt(i) == pWindow)
            return i;
    }
    return -1;
}

QString screenName(int iScreen)
{
    // A failed lookup arrives as -1 and must not be read out as "Screen 0"; index 0 gives "Screen
    // 1".
    return iScreen < 0 ? QString() : TVWallAccessible::ScreenName(iScreen);
}

QString windowName(int iScreen, int iWindow)
{
    return iScreen < 0 || iWindow < 0 ? QString() : TVWallAccessible::WindowName(iScreen, iWindow);
}

// Global rectangle of a scene item as the editing view shows it, also for the overview,
// which ignores the view's zoom.
QRect globalRect(const QGraphicsItem *pItem)
{
    const FyTVWallNormalWnd *pView = normalView(pItem);
    // Hidden items get an empty rectangle, which contains no point, so hit tests pass over them.
    if (!pView || !pItem->isVisible())
        return QRect();
    // deviceTransform also honours items that ignore the view's transformation, which a plain
    // scene mapping would scale wrongly. toAlignedRect rounds outwards: a left edge of 10.4 and a
    // right edge of 20.6 become 10 and 21, a width of 11.
    const QRect viewRect = pItem->deviceTransform(pView->viewportTransform())
                               .mapRect(pItem->boundingRect())
                               .toAlignedRect();
    // The rectangle is relative to the viewport, not to the view with its frame, so the viewport
    // must do the mapping. The size is already in viewport pixels, and only the corner has to
    // move.
    return QRect(pView->viewport()->mapToGlobal(viewRect.topLeft()), viewRect.size());
}

QWindow *viewWindow(const QGraphicsItem *pItem)
{
    const FyTVWallNormalWnd *pView = normalView(pItem);
    // window() is the top-level widget that holds the view; its handle stays null until the native
    // window has been created.
    return pView ? pView->window()->windowHandle() : nullptr;
}

// Hit test in global coordinates over direct children, shared by the editing view and its items.
// Walking backwards means that in the view the overview, listed after the screens, is tried before
// them.
QAccessibleInterface *childContaining(const QAccessibleInterface *pParent, int x, int y)
{
    // Later children lie above earlier ones.
    for (int i = pParent->childCount() - 1; i >= 0; --i) {
        QAccessibleInterface *pChild = pParent->child(i);
        if (pChild && pChild->rect().contains(x, y))
            return pChild;
    }
    return nullptr;
}

// Qt calls this with the class name from the meta-object and, if no factory answers, again with
// the name of the base class. The strings must therefore match the qualified class names exactly:
// after a rename the class would silently lose its interface. The casts rely on the name having
// matched. Null leaves the object to other factories.
QAccessibleInterface *tvWallFactory(const QString &strClassName, QObject *pObject)
{
    if (strClassName == QLatin1String("UICommonMdl::FyTVWallNormalWnd"))
        return new FyTVWallNormalWndAccessible(static_cast<FyTVWallNormalWnd *>(pObject));
    // Screens and windows share one interface class, which tells them apart by casting its object.
    if (strClassName == QLatin1String("UICommonMdl::FyTVWallNormalScreen")
        || strClassName == QLatin1String("UICommonMdl::FyTVWallNormalWindow"))
        return new FyTVWallNormalItemAccessible(static_cast<QGraphicsObject *>(pObject));
    if (strClassName == QLatin1String("UICommonMdl::FyTVWallNormalEagleEye"))
        return new FyTVWallNormalEagleEyeAccessible(static_cast<FyTVWallNormalEagleEye *>(pObject));
    if (strClassName == QLatin1String("UICommonMdl::FyTVWallDisplayEagleEye"))
        return new FyTVWallDisplayEagleEyeAccessible(
            static_cast<FyTVWallDisplayEagleEye *>(pObject));
    if (strClassName == QLatin1String("UICommonMdl::FyTVWallDisplayScreen"))
        return new FyTVWallDisplayScreenAccessible(static_cast<FyTVWallDisplayScreen *>(pObject));
    if (strClassName == QLatin1String("UICommonMdl::FyTVWallDisplayWindow"))
        return new FyTVWallDisplayWindowAccessible(static_cast<FyTVWallDisplayWindow *>(pObject));
    return nullptr;
}

void installTVWallFactory()
{
    QAccessible::installFactory(tvWallFactory);
}

} // namespace

// Installed when the library loads, so every wall is covered from its first query on.
Q_CONSTRUCTOR_FUNCTION(installTVWallFactory)

QString TVWallAccessible::ScreenName(int iScreen)
{
    return QCoreApplication::translate("UICommonMdl::TVWallAccessible", "Screen %1")
        .arg(iScreen + 1);
}

QString TVWallAccessible::WindowName(int iScreen, int iWindow)
{
    // Each arg() fills the lowest marker left, so the screen must come before the window: indexes
    // 1 and 0 give "Window 2-1".
    return QCoreApplication::translate("UICommonMdl::TVWallAccessible", "Window %1-%2")
        .arg(iScreen + 1)
        .arg(iWindow + 1);
}

QString TVWallAccessible::OverviewName()
{
    return QCoreApplication::translate("UICommonMdl::TVWallAccessible", "Overview");
}

FyTVWallNormalWndAccessible::FyTVWallNormalWndAccessible(FyTVWallNormalWnd *pView)
    : QAccessibleWidget(pView, QAccessible::Pane)
{ }

// Rebuilt on each call, so it follows screens being added or removed. The screens come first,
// which makes a screen's child index equal to its screen index; the overview, if there is one,
// takes the last place.
QList<QObject *> FyTVWallNormalWndAccessible::Children() const
{
    const auto *pView = static_cast<const FyTVWallNormalWnd *>(widget());
    QList<QObject *> lstChildren;
    const auto lstScreens = normalScreens(pView);
    for (FyTVWallNormalScreen *pScreen : lstScreens)
        lstChildren.append(pScreen);
    if (FyTVWallNormalEagleEye *pEagleEye = normalEagleEye(pView))
        lstChildren.append(pEagleEye);
    return lstChildren;
}

int FyTVWallNormalWndAccessible::childCount() const
{
    return Children().size();
}

QAccessibleInterface *FyTVWallNormalWndAccessible::child(int index) const
{
    const auto lstChildren = Children();
    return index >= 0 && index < lstChildren.size()
        ? QAccessible::queryAccessibleInterface(lstChildren.at(index))
        : nullptr;
}

int FyTVWallNormalWndAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Compares the objects behind the interfaces. An interface without an object, such as a title
    // button's, is not found and gives -1.
    return child ? Children().indexOf(child->object()) : -1;
}

QAccessibleInterface *FyTVWallNormalWndAccessible::childAt(int x, int y) const
{
    return childContaining(this, x, y);
}

class FyTVWallNormalItemAccessiblePrivate
{
public:
    QVector<QAccessible::Id> m_vecButtonIds;
    // Separates "not built yet" from "built, but the window has no title buttons", which an empty
    // id list alone could not do.
    bool m_bButtonsMade = false;
};

FyTVWallNormalItemAccessible::FyTVWallNormalItemAccessible(QGraphicsObject *pItem)
    : QAccessibleObject(pItem)
    , d(std::make_unique<FyTVWallNormalItemAccessiblePrivate>())
{ }

FyTVWallNormalItemAccessible::~FyTVWallNormalItemAccessible()
{
    // The button interfaces have no QObject whose destruction would make Qt drop them, so they
    // must be deleted by id here or they would stay registered.
    for (const QAccessible::Id id : qAsConst(d->m_vecButtonIds))
        QAccessible::deleteAccessibleInterface(id);
}

QGraphicsObject *FyTVWallNormalItemAccessible::Item() const
{
    return static_cast<QGraphicsObject *>(object());
}

FyTVWallNormalScreen *FyTVWallNormalItemAccessible::Screen() const
{
    // Null for a window, just as Window() is null for a screen; the other methods use this to
    // choose between the two cases.
    return qobject_cast<FyTVWallNormalScreen *>(object());
}

FyTVWallNormalWindow *FyTVWallNormalItemAccessible::Window() const
{
    return qobject_cast<FyTVWallNormalWindow *>(object());
}

// Probes each title button type once and registers an interface for each button found; later calls
// return the same ids, so tools see stable children. A window with just a maximise and a close
// button gets two ids, at child indexes 0 and 1. For a screen the list stays empty.
const QVector<QAccessible::Id> &FyTVWallNormalItemAccessible::ButtonIds() const
{
    FyTVWallNormalWindow *pWindow = Window();
    if (!d->m_bButtonsMade && pWindow) {
        d->m_bButtonsMade = true;
        for (const auto eType : TitleButtons) {
            if (pWindow->GetTitleButton(eType)) {
                d->m_vecButtonIds.append(QAccessible::registerAccessibleInterface(
                    new FyTVWallNormalButtonAccessible(pWindow, eType)));
            }
        }
    }
    return d->m_vecButtonIds;
}

QWindow *FyTVWallNormalItemAccessible::window() const
{
    return viewWindow(Item());
}

QAccessibleInterface *FyTVWallNormalItemAccessible::parent() const
{
    // A window's parent is the screen item that holds it. A screen is a top-level item without a
    // parent object, so its parent is the view, found through the scene.
    if (FyTVWallNormalWindow *pWindow = Window())
        return QAccessible::queryAccessibleInterface(pWindow->parentObject());
    return QAccessible::queryAccessibleInterface(normalView(Item()));
}

int FyTVWallNormalItemAccessible::childCount() const
{
    if (FyTVWallNormalScreen *pScreen = Screen())
        return pScreen->GetOpenWindowCount();
    return ButtonIds().size();
}

QAccessibleInterface *FyTVWallNormalItemAccessible::child(int index) const
{
    if (FyTVWallNormalScreen *pScreen = Screen())
        return QAccessible::queryAccessibleInterface(pScreen->ItemAt(index));
    // Buttons are resolved by id because they have no QObject that could be queried for an
    // interface.
    const auto &ids = ButtonIds();
    return index >= 0 && index < ids.size() ? QAccessible::accessibleInterface(ids.at(index))
                                            : nullptr;
}

int FyTVWallNormalItemAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    if (FyTVWallNormalScreen *pScreen = Screen())
        return windowIndex(pScreen, qobject_cast<FyTVWallNormalWindow *>(child->object()));
    // Button interfaces all return a null object(), so comparing objects could not tell them
    // apart; the registered id can. The const_cast is needed because uniqueId takes a non-const
    // pointer.
    return ButtonIds().indexOf(QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child)));
}

QAccessibleInterface *FyTVWallNormalItemAccessible::childAt(int x, int y) const
{
    return childContaining(this, x, y);
}

QString FyTVWallNormalItemAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QString();
    // The number is the screen's current position, so removing an earlier screen changes the name
    // at the next query.
    if (FyTVWallNormalScreen *pScreen = Screen())
        return screenName(normalScreens(normalView(pScreen)).indexOf(pScreen));
    FyTVWallNormalWindow *pWindow = Window();
    auto *pScreen
        = pWindow ? qobject_cast<FyTVWallNormalScreen *>(pWindow->parentObject()) : nullptr;
    if (!pScreen)
        return QString();
    // The third window on the first screen has indexes 0 and 2 and is named "Window 1-3"; if
    // either lookup fails the name is empty.
    return windowName(normalScreens(normalView(pScreen)).indexOf(pScreen),
                      windowIndex(pScreen, pWindow));
}

QRect FyTVWallNormalItemAccessible::rect() const
{
    return globalRect(Item());
}

QAccessible::Role FyTVWallNormalItemAccessible::role() const
{
    return Screen() ? QAccessible::Pane : QAccessible::Window;
}

QAccessible::State FyTVWallNormalItemAccessible::state() const
{
    QAccessible::State state;
    const QGraphicsObject *pItem = Item();
    // Without an item the default state is returned, with no flag set.
    if (!pItem)
        return state;
    state.invisible = !pItem->isVisible();
    state.selectable = pItem->flags().testFlag(QGraphicsItem::ItemIsSelectable);
    state.selected = pItem->isSelected();
    state.movable = pItem->flags().testFlag(QGraphicsItem::ItemIsMovable);
    return state;
}

class FyTVWallNormalButtonAccessiblePrivate
{
public:
    FyTVWallNormalButtonAccessiblePrivate(FyTVWallNormalWindow *pWindow,
                                          FyTVWallNormalWindow::ButtonType eType)
        : m_pWindow(pWindow)
        , m_eType(eType)
    { }

    // Guarded because Qt's registry may still hold the button's interface after the window is
    // destroyed; the pointer then reads as null.
    QPointer<FyTVWallNormalWindow> m_pWindow;
    FyTVWallNormalWindow::ButtonType m_eType;
};

FyTVWallNormalButtonAccessible::FyTVWallNormalButtonAccessible(
    FyTVWallNormalWindow *pWindow, FyTVWallNormalWindow::ButtonType eType)
    : d(std::make_unique<FyTVWallNormalButtonAccessiblePrivate>(pWindow, eType))
{ }

FyTVWallNormalButtonAccessible::~FyTVWallNormalButtonAccessible() = default;

QGraphicsItem *FyTVWallNormalButtonAccessible::Item() const
{
    // The button is looked up by type each time instead of being stored, so no stale item pointer
    // is kept; null means that the window or the button is gone.
    return d->m_pWindow ? d->m_pWindow->GetTitleButton(d->m_eType) : nullptr;
}

bool FyTVWallNormalButtonAccessible::isValid() const
{
    return Item() != nullptr;
}

QObject *FyTVWallNormalButtonAccessible::object() const
{
    // The button is handled as a plain QGraphicsItem, so there is no QObject to give. This is why
    // it is registered by id and does not come from the factory.
    return nullptr;
}

QWindow *FyTVWallNormalButtonAccessible::window() const
{
    return viewWindow(Item());
}

QAccessibleInterface *FyTVWallNormalButtonAccessible::parent() const
{
    return d->m_pWindow ? QAccessible::queryAccessibleInterface(d->m_pWindow.data()) : nullptr;
}

int FyTVWallNormalButtonAccessible::childCount() const
{
    return 0;
}

QAccessibleInterface *FyTVWallNormalButtonAccessible::child(int) const
{
    return nullptr;
}

int FyTVWallNormalButtonAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *FyTVWallNormalButtonAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface *FyTVWallNormalButtonAccessible::focusChild() const
{
    return nullptr;
}

QString FyTVWallNormalButtonAccessible::text(QAccessible::Text t) const
{
    const QGraphicsItem *pItem = Item();
    // The tool tip serves as both name and description; other kinds of text stay empty.
    if (!pItem || (t != QAccessible::Name && t != QAccessible::Description))
        return QString();
    return pItem->toolTip();
}

// The text belongs to the button's tool tip, so requests to change it are ignored.
void FyTVWallNormalButtonAccessible::setText(QAccessible::Text, const QString &) { }

QRect FyTVWallNormalButtonAccessible::rect() const
{
    const QGraphicsItem *pItem = Item();
    return pItem ? globalRect(pItem) : QRect();
}

QAccessible::Role FyTVWallNormalButtonAccessible::role() const
{
    return QAccessible::Button;
}

QAccessible::State FyTVWallNormalButtonAccessible::state() const
{
    QAccessible::State state;
    const QGraphicsItem *pItem = Item();
    // A button that no longer exists counts as invisible, so the null test must come before
    // isVisible().
    state.invisible = !pItem || !pItem->isVisible();
    return state;
}

FyTVWallNormalEagleEyeAccessible::FyTVWallNormalEagleEyeAccessible(
    FyTVWallNormalEagleEye *pEagleEye)
    : QAccessibleObject(pEagleEye)
{ }

FyTVWallNormalEagleEye *FyTVWallNormalEagleEyeAccessible::EagleEye() const
{
    return static_cast<FyTVWallNormalEagleEye *>(object());
}

QWindow *FyTVWallNormalEagleEyeAccessible::window() const
{
    return viewWindow(EagleEye());
}

QAccessibleInterface *FyTVWallNormalEagleEyeAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(normalView(EagleEye()));
}

int FyTVWallNormalEagleEyeAccessible::childCount() const
{
    // The overview is offered as a single element; what its miniature draws is not listed as
    // children.
    return 0;
}

QAccessibleInterface *FyTVWallNormalEagleEyeAccessible::child(int) const
{
    return nullptr;
}

int FyTVWallNormalEagleEyeAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QString FyTVWallNormalEagleEyeAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? TVWallAccessible::OverviewName() : QString();
}

QRect FyTVWallNormalEagleEyeAccessible::rect() const
{
    return globalRect(EagleEye());
}

QAccessible::Role FyTVWallNormalEagleEyeAccessible::role() const
{
    return QAccessible::Pane;
}

QAccessible::State FyTVWallNormalEagleEyeAccessible::state() const
{
    QAccessible::State state;
    const FyTVWallNormalEagleEye *pEagleEye = EagleEye();
    if (!pEagleEye)
        return state;
    state.invisible = !pEagleEye->isVisible();
    setExpandState(state, pEagleEye->IsShrunk());
    return state;
}

FyTVWallDisplayEagleEyeAccessible::FyTVWallDisplayEagleEyeAccessible(
    FyTVWallDisplayEagleEye *pEagleEye)
    : QAccessibleWidget(pEagleEye, QAccessible::Pane)
{ }

QString FyTVWallDisplayEagleEyeAccessible::text(QAccessible::Text t) const
{
    // Other kinds of text still come from the widget, unlike in the editing view, whose graphics
    // items have no QAccessibleWidget to fall back on.
    return t == QAccessible::Name ? TVWallAccessible::OverviewName() : QAccessibleWidget::text(t);
}

QAccessible::State FyTVWallDisplayEagleEyeAccessible::state() const
{
    // Starts from the widget's own state so that flags such as focus and visibility survive; just
    // the expand flags are added.
    QAccessible::State state = QAccessibleWidget::state();
    setExpandState(state, static_cast<FyTVWallDisplayEagleEye *>(widget())->IsShrunk());
    return state;
}

FyTVWallDisplayScreenAccessible::FyTVWallDisplayScreenAccessible(FyTVWallDisplayScreen *pScreen)
    : QAccessibleWidget(pScreen, QAccessible::Pane)
{ }

FyTVWallDisplayScreen *FyTVWallDisplayScreenAccessible::Screen() const
{
    return static_cast<FyTVWallDisplayScreen *>(widget());
}

QString FyTVWallDisplayScreenAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    FyTVWallDisplayScreen *pScreen = Screen();
    return screenName(displayScreens(pScreen->parentWidget()).indexOf(pScreen));
}

int FyTVWallDisplayScreenAccessible::childCount() const
{
    // Counts open windows, not the child widgets of the QMdiArea, which include its viewport. This
    // keeps child indexes in step with the window numbers in the names.
    return Screen()->GetOpenWindowCount();
}

QAccessibleInterface *FyTVWallDisplayScreenAccessible::child(int index) const
{
    return QAccessible::queryAccessibleInterface(Screen()->ItemAt(index));
}

int FyTVWallDisplayScreenAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child ? windowIndex(Screen(), qobject_cast<FyTVWallDisplayWindow *>(child->object()))
                 : -1;
}

FyTVWallDisplayWindowAccessible::FyTVWallDisplayWindowAccessible(FyTVWallDisplayWindow *pWindow)
    : QAccessibleWidget(pWindow, QAccessible::Window)
{ }

QString FyTVWallDisplayWindowAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    auto *pWindow = static_cast<FyTVWallDisplayWindow *>(widget());
    // mdiArea() is asked because a sub-window's parent widget is the area's viewport, not the
    // screen itself. It is null for a window outside an area, which then has no name.
    auto *pScreen = qobject_cast<FyTVWallDisplayScreen *>(pWindow->mdiArea());
    if (!pScreen)
        return QString();
    return windowName(displayScreens(pScreen->parentWidget()).indexOf(pScreen),
                      windowIndex(pScreen, pWindow));
}

QAccessibleInterface *FyTVWallDisplayWindowAccessible::parent() const
{
    auto *pWindow = static_cast<FyTVWallDisplayWindow *>(widget());
    // The default parent would be the viewport, which the screen does not list as a child.
    // Returning the screen keeps the way up consistent with the way down.
    if (QMdiArea *pScreen = pWindow->mdiArea())
        return QAccessible::queryAccessibleInterface(pScreen);
    return QAccessibleWidget::parent();
}

} // namespace UICommonMdl
