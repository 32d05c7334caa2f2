// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/AccessibleName.h"
#include "UI/LineEdit/LineEditWithDirButton.h"
#include "UI/MultipleComboBox/SearchComboBox.h"
#include "UI/NavigationBar/NavBarShadeWidget.h"
#include "UI/NavigationBar/NavigationBarCtrl.h"
#include "UI/PageFlipCtrl/IpAddrEdit.h"
#include "UI/PasswordEdit/PasswordEdit.h"
#include "UI/PersonImage/PersonImage.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayEagleEye.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWindow.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"
#include "UI/VolumeWnd/Private/VolumeWidget.h"
#include "UI/VolumeWnd/VolumeButton.h"
#include "ui/combobox/RvComboBox.h"

#include "TestSkin.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using UICommonMdl::FyTVWallDisplayScreen;
using UICommonMdl::FyTVWallDisplayWindow;
using UICommonMdl::FyTVWallDisplayWnd;
using UICommonMdl::FyTVWallNormalScreen;
using UICommonMdl::FyTVWallNormalWindow;
using UICommonMdl::FyTVWallNormalWnd;
using UICommonMdl::FyTVWallOperateWnd;

namespace {

// Checks what an accessibility tool reads and hears: names, roles, descriptions, states and
// events, on a wall of screens and windows and on several single widgets. Event tests call listen,
// which installs recordEvent as Qt's update handler; it reads the interface at that moment and
// appends a ToldEvent to the shared g_vecTold, which toldCount and toldSummary then go through.
// The list has to be cleared right before the action under test, or events from building the wall
// are counted too. The other tests query interfaces directly and need no bus. Mode 0 of a Wall is
// the editing view, mode 1 the live view.
FyGUI::StructScaleRect scale(double dLeft, double dTop, double dRight, double dBottom)
{
    FyGUI::StructScaleRect rect;
    rect.dLeft = dLeft;
    rect.dTop = dTop;
    rect.dRight = dRight;
    rect.dBottom = dBottom;
    return rect;
}

QString nameOf(QObject *pObject)
{
    QAccessibleInterface *pInterface = QAccessible::queryAccessibleInterface(pObject);
    return pInterface ? pInterface->text(QAccessible::Name) : QStringLiteral("<none>");
}

// Keeps the order of the child indexes, so a comparison with a list checks order and number as
// well as the names. Each child is expected to exist; recordEvent, which also runs while objects
// go, tests for null instead.
QStringList childNames(QAccessibleInterface *pInterface)
{
    QStringList names;
    for (int i = 0; i < pInterface->childCount(); ++i)
        names << pInterface->child(i)->text(QAccessible::Name);
    return names;
}

// What a tool is told, with what it could read of each object at that moment. Reading the
// interface and its parent on every event is what a tool does; it must never crash.
struct ToldEvent
{
    QAccessible::Event eType;
    // Becomes null once the object is deleted, so an entry about a destroyed object can be kept.
    // The names are copied as strings for the same reason: they cannot be asked for later.
    QPointer<QObject> pObject;
    QString strName;
    // Stays empty when the interface was missing, invalid or without a parent at the time of the
    // event.
    QString strParentName;
    // Tells that the selected state was among those that changed, not whether it is now on; a test
    // has to read the interface's state for that. False for events other than StateChanged.
    bool bSelectedChanged;
};

// Global because Qt's update handler is a plain function without a context argument. The event
// tests share it, and cleanup empties it between them.
QVector<ToldEvent> g_vecTold;

// Runs inside the call that raised the event, so it sees the wall half-way through a change: a
// name recorded here shows whether the event came before or after the renumbering.
void recordEvent(QAccessibleEvent *pEvent)
{
    QAccessibleInterface *pInterface = pEvent->accessibleInterface();
    ToldEvent told { pEvent->type(), pEvent->object(), QString(), QString(), false };
    // An object on its way out may have no usable interface. The event is still recorded, with
    // empty names, so it shows up in toldSummary but matches no count by name.
    if (pInterface && pInterface->isValid()) {
        told.strName = pInterface->text(QAccessible::Name);
        // The results of these calls are dropped; making them at this moment is the check.
        pInterface->text(QAccessible::Description);
        pInterface->rect();
        pInterface->state();
        for (int i = 0; i < pInterface->childCount(); ++i) {
            if (QAccessibleInterface *pChild = pInterface->child(i))
                pChild->text(QAccessible::Name);
        }
        if (QAccessibleInterface *pParent = pInterface->parent()) {
            told.strParentName = pParent->text(QAccessible::Name);
            // Makes the parent go through its children while one of them may be arriving or
            // leaving.
            pParent->indexOfChild(pInterface);
        }
    }
    // The event type makes the downcast valid: Qt reports state changes with a
    // QAccessibleStateChangeEvent.
    if (pEvent->type() == QAccessible::StateChanged)
        told.bSelectedChanged
            = static_cast<QAccessibleStateChangeEvent *>(pEvent)->changedStates().selected;
    g_vecTold.append(told);
}

// The events of one kind told for objects named strName (at the time they were told).
int toldCount(QAccessible::Event eType, const QString &strName)
{
    return static_cast<int>(
        std::count_if(g_vecTold.cbegin(), g_vecTold.cend(), [&](const ToldEvent &told) {
            return told.eType == eType && told.strName == strName;
        }));
}

// Builds the text shown when a check on events fails: type in hex, name and parent name. The
// creation of "Window 1-2" on the first screen reads "8000:Window 1-2<Screen 1".
QString toldSummary()
{
    QStringList lst;
    // The two names go into one arg call, which replaces both places in a single pass; a percent
    // sign in a window's name is then not taken for a place to fill.
    for (const ToldEvent &told : qAsConst(g_vecTold))
        lst << QStringLiteral("%1:%2<%3")
                   .arg(int(told.eType), 0, 16)
                   .arg(told.strName, told.strParentName);
    return lst.join(QLatin1Char(' '));
}

// Sends the events straight to the widget, one after the other, so all of them are handled when
// this returns and the real mouse pointer plays no part. Both points are in the widget's own
// coordinates.
void sendDrag(QWidget *pWidget, const QPoint &ptFrom, const QPoint &ptTo)
{
    // button names the button that changed and buttons those held down afterwards: a move has no
    // changed button but the left one held, and the release has nothing held.
    auto send = [pWidget](QEvent::Type eType, const QPoint &pt, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
        QMouseEvent event(eType, pt, pWidget->mapToGlobal(pt), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(pWidget, &event);
    };
    send(QEvent::MouseButtonPress, ptFrom, Qt::LeftButton, Qt::LeftButton);
    // Splits the way into four steps. For an offset of (30, -20) the second move lies at (15, -10)
    // and the fourth at the full offset, so the release adds no movement of its own.
    for (int i = 1; i <= 4; ++i)
        send(QEvent::MouseMove, ptFrom + (ptTo - ptFrom) * i / 4, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, ptTo, Qt::LeftButton, Qt::NoButton);
}

// A shown facade with two screens side by side: one window on the first, two on the second.
class Wall
{
public:
    // The images are written before the facade is created, so that they are there when its views
    // are built. The rest of the order matters too: the grid comes before the screens, and a
    // screen before the windows opened on it by its index.
    explicit Wall(int iMode)
        : m_iMode(iMode)
    {
        // Opaque title-button images: the editing view hits a button only on its painted pixels.
        for (const char *pszImage : { "Close", "Max", "SelfAdaption", "VolumeOff", "VolumeOn" }) {
            m_skin.WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/%1.png")
                                  .arg(QLatin1String(pszImage)),
                              QSize(16, 16));
        }
        m_skin.WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/EagleEyeArea.png"),
                          QSize(160, 90));
        for (const char *pszImage : { "ShrinkEagleEye", "ExpandEagleEye" }) {
            m_skin.WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/%1.png")
                                  .arg(QLatin1String(pszImage)),
                              QSize(20, 20));
        }
        m_host.resize(1000, 500);
        // The host owns the facade as its Qt parent and deletes it.
        m_pFacade = new FyTVWallOperateWnd(&m_host);
        m_pFacade->setGeometry(0, 0, 1000, 500);
        m_pFacade->SetShowMode(iMode);
        m_pFacade->SetWindowTitleShow(true);
        m_pFacade->SetTVWallGridCount(1, 2);
        // Rectangles are fractions in the order left, top, right, bottom: the first screen takes
        // the left half of the wall and the next one the right half.
        m_pFacade->AddScreen(scale(0, 0, 0.5, 1), QVariant());
        m_pFacade->AddScreen(scale(0.5, 0, 1, 1), QVariant());
        // Indexes count from zero and the accessible names from one, so the last window opened
        // here, at index 1 of screen 1, is named "Window 2-2".
        m_pFacade->OpenWindow(0, scale(0, 0, 1, 1), QVariant());
        m_pFacade->OpenWindow(1, scale(0, 0, 1, 0.5), QVariant());
        m_pFacade->OpenWindow(1, scale(0, 0.5, 1, 1), QVariant());
    }

    // Returns false when the window system does not expose the host in time. Callers must check it
    // before sending mouse events or comparing positions, which need a wall that is on the screen.
    bool Show()
    {
        m_host.show();
        return QTest::qWaitForWindowExposed(&m_host);
    }

    // Callers index this list by screen, so it relies on the view's direct children standing in
    // screen order. The restriction to direct children keeps the search from going down into the
    // screens.
    QList<FyTVWallDisplayScreen *> DisplayScreens() const
    {
        return m_pFacade->findChild<FyTVWallDisplayWnd *>()->findChildren<FyTVWallDisplayScreen *>(
            QString(), Qt::FindDirectChildrenOnly);
    }

    FyTVWallNormalWnd *NormalView() const { return m_pFacade->findChild<FyTVWallNormalWnd *>(); }

    // A window of either view, as the object its accessible interface stands for.
    QObject *WindowObject(int iScreen, int iWindow) const
    {
        // The editing view's windows are graphics items and the live view's are widgets; QObject
        // is the base through which both can be handed to QAccessible.
        if (m_iMode == 0)
            return NormalScreens().at(iScreen)->ItemAt(iWindow);
        return DisplayScreens().at(iScreen)->ItemAt(iWindow);
    }

    // The editing view's screens in the order of their screen index.
    QList<FyTVWallNormalScreen *> NormalScreens() const
    {
        // The scene lists its items by stacking, which says nothing about the screen index. So for
        // each index the items are searched for the screen with the same left edge as the facade
        // gives for that index.
        QList<FyTVWallNormalScreen *> lstScreens;
        for (int i = 0; i < m_pFacade->GetScreenCount(); ++i) {
            const auto items = NormalView()->scene()->items();
            for (QGraphicsItem *pItem : items) {
                // toGraphicsObject gives null for a plain item, and qobject_cast passes null on,
                // so items of other kinds drop out at the check below.
                auto *pScreen = qobject_cast<FyTVWallNormalScreen *>(pItem->toGraphicsObject());
                FyGUI::StructScaleRect struScreen;
                FyGUI::StructScaleRect struIndexed;
                if (!pScreen)
                    continue;
                pScreen->GetScaleRect(struScreen);
                m_pFacade->GetScreenScale(i, struIndexed);
                // The left edge is enough to tell the screens apart because Wall puts them side by
                // side: for index 1 only the screen starting at 0.5 matches. Screens above each
                // other would share a left edge and be listed more than once.
                if (struScreen.dLeft == struIndexed.dLeft)
                    lstScreens << pScreen;
            }
        }
        return lstScreens;
    }

    int m_iMode;
    // Declared before the host and so destroyed after it: the skin outlives the widgets that were
    // built with its images.
    TestSkin m_skin;
    QWidget m_host;
    // Not deleted here, as it belongs to m_host; it is valid as long as the host is.
    FyTVWallOperateWnd *m_pFacade = nullptr;
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table of the test it
// is named after, which then runs once for each row; with addModes that is once for each view.
class TestAccessibility : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void windowsAndScreensTellTheirArrivalAndDeparture_data();
    void windowsAndScreensTellTheirArrivalAndDeparture();
    void renumberedWindowsTellTheirNewNames_data();
    void renumberedWindowsTellTheirNewNames();
    void newContentTextIsTold_data();
    void newContentTextIsTold();
    void selectionIsTold_data();
    void selectionIsTold();
    void movedWindowTellsItsLocation_data();
    void movedWindowTellsItsLocation();
    void editingViewTellsTheFocusedWindow();
    void interfacesAnswerWhileTheWallGoes_data();
    void interfacesAnswerWhileTheWallGoes();
    void innerPartsAreNamed_data();
    void innerPartsAreNamed();
    void toolTipNamesAnIconButton();
    void displayScreensAndWindowsAreNamedByOneBasedIndex();
    void displayWindowNamesFollowAClosedWindow();
    void displayTitleButtonsAreNamedAfterTheirToolTips_data();
    void displayTitleButtonsAreNamedAfterTheirToolTips();
    void displayMaxButtonNameFollowsItsToolTip();
    void editingViewListsScreensWindowsAndTitleButtons();
    void editingWindowNamesFollowAClosedWindow();
    void editingMaxButtonNameFollowsItsToolTip();
    void editingItemsAreFoundAtTheirPosition();
    void overviewsAreExpandableAndNamed();
    void folderButtonIsNamed();
    void personPanelButtonsAreNamedByTheirTexts();
    void volumeButtonAndToggleTellTheSoundState();
};

// Runs after each test and each data row, also after a failed or skipped one, so that no handler
// or recorded event reaches the next. Walls local to a test are already destroyed by then, and
// their last events went to the handler.
void TestAccessibility::cleanup()
{
    QAccessible::installUpdateHandler(nullptr);
    g_vecTold.clear();
}

namespace {

// Qt tells a listener only while a tool is there: on X with the accessibility bus running
// (tools/with-accessibility-bus.sh), never on the offscreen platform.
bool listen()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return false;
    // The tool side becomes active through messages handled in the event loop, so the wait has to
    // keep that loop running. It gives up after five seconds, and the test is then skipped, not
    // failed.
    QElapsedTimer timer;
    timer.start();
    while (!QAccessible::isActive() && timer.elapsed() < 5000)
        QTest::qWait(20);
    if (!QAccessible::isActive())
        return false;
    // Emptied before the handler goes in, so the list starts with the first event the test itself
    // causes.
    g_vecTold.clear();
    QAccessible::installUpdateHandler(recordEvent);
    return true;
}

// A macro and not a function, because QSKIP returns from the function it stands in: inside a
// helper it would leave the helper and let the test go on. It comes first in a test, before a wall
// is built.
#define LISTEN_OR_SKIP()                                                                           \
    if (!listen())                                                                                 \
    QSKIP("Accessibility events reach a listener only on X with the accessibility bus")

// The column's name and type must match the QFETCH(int, iMode) in the tests that use these rows.
void addModes()
{
    QTest::addColumn<int>("iMode");
    QTest::newRow("editing view") << 0;
    QTest::newRow("live view") << 1;
}

} // namespace

void TestAccessibility::windowsAndScreensTellTheirArrivalAndDeparture_data()
{
    addModes();
}

// Follows one window, then all screens, through arrival and departure, and checks the name and
// parent a tool could read at the moment of each event, not only that the event came.
void TestAccessibility::windowsAndScreensTellTheirArrivalAndDeparture()
{
    LISTEN_OR_SKIP();
    QFETCH(int, iMode);
    auto pWall = std::make_unique<Wall>(iMode);
    QVERIFY(pWall->Show());
    g_vecTold.clear();
    // The first screen already has a window at index 0, so the new one gets index 1 and is named
    // "Window 1-2".
    QCOMPARE(pWall->m_pFacade->OpenWindow(0, scale(0, 0, 0.5, 0.5), QVariant()), 1);
    QVERIFY2(toldCount(QAccessible::ObjectCreated, QStringLiteral("Window 1-2")) == 1,
             qPrintable(toldSummary()));
    // The count above was exactly one, so the search cannot end at cend and the iterator may be
    // dereferenced.
    const auto itCreated
        = std::find_if(g_vecTold.cbegin(), g_vecTold.cend(), [](const ToldEvent &told) {
              return told.eType == QAccessible::ObjectCreated
                  && told.strName == QLatin1String("Window 1-2");
          });
    // Holds only if the event is told once the window already belongs to its screen.
    QCOMPARE(itCreated->strParentName, QStringLiteral("Screen 1"));

    // Read the title buttons first: a tool that knows them must hear that they go.
    QObject *pWindow = pWall->WindowObject(0, 1);
    QAccessibleInterface *pInterface = QAccessible::queryAccessibleInterface(pWindow);
    QStringList lstButtons;
    for (int i = 0; i < pInterface->childCount(); ++i)
        lstButtons << pInterface->child(i)->text(QAccessible::Name);
    g_vecTold.clear();
    QVERIFY(pWall->m_pFacade->DeleteWindow(0, 1));
    // The old name must still be readable, so the event has to be told before the window leaves
    // its screen's list.
    QVERIFY2(toldCount(QAccessible::ObjectDestroyed, QStringLiteral("Window 1-2")) == 1,
             qPrintable(toldSummary()));
    const auto itWindow
        = std::find_if(g_vecTold.cbegin(), g_vecTold.cend(), [](const ToldEvent &told) {
              return told.eType == QAccessible::ObjectDestroyed
                  && told.strName == QLatin1String("Window 1-2");
          });
    QCOMPARE(itWindow->strParentName, QStringLiteral("Screen 1"));
    if (iMode == 0) {
        // The buttons go before their window, each told once.
        for (const QString &strButton : qAsConst(lstButtons)) {
            QVERIFY2(toldCount(QAccessible::ObjectDestroyed, strButton) == 1,
                     qPrintable(toldSummary()));
            const auto itButton
                = std::find_if(g_vecTold.cbegin(), g_vecTold.cend(),
                               [&](const ToldEvent &told) { return told.strName == strButton; });
            // Both iterators point into the same list, so comparing them compares the order in
            // which the events came. The first event bearing the button's name is taken, whatever
            // its type.
            QVERIFY(itButton < itWindow);
            QCOMPARE(itButton->strParentName, QStringLiteral("Window 1-2"));
        }
    }

    g_vecTold.clear();
    // The window at index 1 of the first screen is already gone, so two screens and three windows
    // are left. Each must go under the name it had before the call: were "Window 2-2" renumbered
    // half-way, "Window 2-1" would be told twice and the count of one would fail.
    QVERIFY(pWall->m_pFacade->DeleteAllScreen());
    for (const char *pszName : { "Screen 1", "Screen 2", "Window 1-1", "Window 2-1", "Window 2-2" })
        QVERIFY2(toldCount(QAccessible::ObjectDestroyed, QLatin1String(pszName)) == 1,
                 qPrintable(toldSummary()));

    g_vecTold.clear();
    // With all screens gone the numbering starts again: the new screen has index 0 and is "Screen
    // 1".
    QVERIFY(pWall->m_pFacade->AddScreen(scale(0, 0, 1, 1), QVariant()) == 0);
    QVERIFY2(toldCount(QAccessible::ObjectCreated, QStringLiteral("Screen 1")) == 1,
             qPrintable(toldSummary()));
}

void TestAccessibility::renumberedWindowsTellTheirNewNames_data()
{
    addModes();
}

// Closes the first of two windows on the second screen and checks that the one left tells its new
// name, and that it alone does so.
void TestAccessibility::renumberedWindowsTellTheirNewNames()
{
    LISTEN_OR_SKIP();
    QFETCH(int, iMode);
    Wall wall(iMode);
    QVERIFY(wall.Show());
    // Held weakly, as the test goes on to close a neighbour of this window and compares the
    // pointer afterwards.
    QPointer<QObject> pLast = wall.WindowObject(1, 1);
    QCOMPARE(nameOf(pLast), QStringLiteral("Window 2-2"));
    g_vecTold.clear();
    QVERIFY(wall.m_pFacade->DeleteWindow(1, 0));
    // recordEvent reads the name when the event comes, so a match on the new name shows that the
    // window was renumbered before it was told.
    QVERIFY2(toldCount(QAccessible::NameChanged, QStringLiteral("Window 2-1")) == 1,
             qPrintable(toldSummary()));
    const auto it = std::find_if(g_vecTold.cbegin(), g_vecTold.cend(), [](const ToldEvent &told) {
        return told.eType == QAccessible::NameChanged;
    });
    // Both windows have borne the name "Window 2-1", the closed one before and the remaining one
    // now. Comparing the objects shows that the event came from the one that stayed.
    QCOMPARE(it->pObject.data(), pLast.data());
    // Nothing else was renamed.
    QCOMPARE(
        std::count_if(g_vecTold.cbegin(), g_vecTold.cend(),
                      [](const ToldEvent &told) { return told.eType == QAccessible::NameChanged; }),
        1);
}

void TestAccessibility::newContentTextIsTold_data()
{
    addModes();
}

// A new content text must show up in the window's description and be told once; the same text
// again must not be told.
void TestAccessibility::newContentTextIsTold()
{
    LISTEN_OR_SKIP();
    QFETCH(int, iMode);
    Wall wall(iMode);
    QVERIFY(wall.Show());
    QObject *pWindow = wall.WindowObject(1, 0);
    QAccessibleInterface *pInterface = QAccessible::queryAccessibleInterface(pWindow);
    // The old description is read before the text changes, as by a tool that already knows the
    // window.
    pInterface->text(QAccessible::Description);
    g_vecTold.clear();
    wall.m_pFacade->SetWindowContentText(1, 0, QStringLiteral("Front door"));
    QVERIFY2(pInterface->text(QAccessible::Description).contains(QStringLiteral("Front door")),
             qPrintable(pInterface->text(QAccessible::Description)));
    QVERIFY2(toldCount(QAccessible::DescriptionChanged, QStringLiteral("Window 2-1")) == 1,
             qPrintable(toldSummary()));
    g_vecTold.clear();
    // Nothing changes for a tool here, so an event would only make it read the same description
    // again.
    wall.m_pFacade->SetWindowContentText(1, 0, QStringLiteral("Front door"));
    QCOMPARE(toldCount(QAccessible::DescriptionChanged, QStringLiteral("Window 2-1")), 0);
}

void TestAccessibility::selectionIsTold_data()
{
    addModes();
}

// Selects one window and then another on the same screen. Both the general state event and the
// selection event are checked, and the state is read afterwards, since an event alone does not
// tell the new value.
void TestAccessibility::selectionIsTold()
{
    LISTEN_OR_SKIP();
    QFETCH(int, iMode);
    Wall wall(iMode);
    QVERIFY(wall.Show());
    g_vecTold.clear();
    wall.m_pFacade->SetSelectedWindowIndexs(1, 1, true);
    // Looks for an entry in which the selected state changed; a StateChanged event about some
    // other state of the same window does not count.
    const auto it = std::find_if(g_vecTold.cbegin(), g_vecTold.cend(), [](const ToldEvent &told) {
        return told.eType == QAccessible::StateChanged && told.bSelectedChanged
            && told.strName == QLatin1String("Window 2-2");
    });
    // Checked before the iterator is used, as nothing above guarantees a match.
    QVERIFY2(it != g_vecTold.cend(), qPrintable(toldSummary()));
    QObject *pWindow = it->pObject;
    QVERIFY(QAccessible::queryAccessibleInterface(pWindow)->state().selected);
    QVERIFY2(toldCount(QAccessible::SelectionAdd, QStringLiteral("Window 2-2")) == 1,
             qPrintable(toldSummary()));
    g_vecTold.clear();
    // Selecting the first window takes the selection from the second, which must be told as well.
    wall.m_pFacade->SetSelectedWindowIndexs(1, 0, true);
    // At least one and not exactly one: StateChanged covers states besides the selection.
    // SelectionRemove below has one meaning and must come exactly once.
    QVERIFY2(toldCount(QAccessible::StateChanged, QStringLiteral("Window 2-2")) >= 1,
             qPrintable(toldSummary()));
    QVERIFY(!QAccessible::queryAccessibleInterface(pWindow)->state().selected);
    QVERIFY2(toldCount(QAccessible::SelectionRemove, QStringLiteral("Window 2-2")) == 1,
             qPrintable(toldSummary()));
}

void TestAccessibility::movedWindowTellsItsLocation_data()
{
    addModes();
}

// Moves a window in two ways, by dragging with the mouse and by setting its rectangle through the
// facade, and expects the new location to be told in both.
void TestAccessibility::movedWindowTellsItsLocation()
{
    LISTEN_OR_SKIP();
    QFETCH(int, iMode);
    Wall wall(iMode);
    QVERIFY(wall.Show());
    FyGUI::StructScaleRect struFree = scale(0.1, 0.5, 0.5, 0.9);
    // Both rectangles in this test are in free mode; the second one is set on the same window
    // further down.
    struFree.bFreeMode = true;
    QCOMPARE(wall.m_pFacade->OpenWindow(0, struFree, QVariant()), 1);
    QObject *pWindow = nullptr;
    if (iMode == 0) {
        FyTVWallNormalWindow *pItem = wall.NormalScreens().at(0)->ItemAt(1);
        pWindow = pItem;
        FyTVWallNormalWnd *pView = wall.NormalView();
        // The editing view gets its mouse events through the viewport, so the window's centre is
        // turned from scene into viewport coordinates. The live window below is a widget and takes
        // the drag in its own coordinates.
        const QPoint pt = pView->mapFromScene(pItem->sceneBoundingRect().center());
        g_vecTold.clear();
        sendDrag(pView->viewport(), pt, pt + QPoint(30, -20));
    } else {
        FyTVWallDisplayWindow *pSub = wall.DisplayScreens().at(0)->ItemAt(1);
        pWindow = pSub;
        const QPoint pt = pSub->rect().center();
        // Cleared after the window and the start point are found, so that only the drag can have
        // added what is searched below.
        g_vecTold.clear();
        sendDrag(pSub, pt, pt + QPoint(30, -20));
    }
    QAccessibleInterface *pInterface = QAccessible::queryAccessibleInterface(pWindow);
    // Searches from the end, as a drag in several steps may tell the location more than once; the
    // entry found is the last one told for this very object.
    const auto it
        = std::find_if(g_vecTold.crbegin(), g_vecTold.crend(), [&](const ToldEvent &told) {
              return told.eType == QAccessible::LocationChanged && told.pObject == pWindow;
          });
    QVERIFY2(it != g_vecTold.crend(), qPrintable(toldSummary()));
    QCOMPARE(it->strName, QStringLiteral("Window 1-2"));
    // Taken after the drag, so the comparison at the end concerns the change of scale alone.
    const QRect rectBefore = pInterface->rect();
    g_vecTold.clear();
    // Goes from 0.4 by 0.4 of the screen to 0.2 by 0.2. The size differs, so the rectangle must
    // change wherever the drag has left the window.
    FyGUI::StructScaleRect struSmaller = scale(0.1, 0.5, 0.3, 0.7);
    struSmaller.bFreeMode = true;
    QVERIFY(wall.m_pFacade->SetWindowScale(0, 1, struSmaller));
    QVERIFY2(toldCount(QAccessible::LocationChanged, QStringLiteral("Window 1-2")) >= 1,
             qPrintable(toldSummary()));
    QVERIFY(pInterface->rect() != rectBefore);
}

void TestAccessibility::editingViewTellsTheFocusedWindow()
{
    LISTEN_OR_SKIP();
    Wall wall(0);
    QVERIFY(wall.Show());
    FyTVWallNormalWindow *pWindow = wall.NormalScreens().at(1)->ItemAt(0);
    // A graphics item accepts the focus only with this flag; without it setFocus below would do
    // nothing.
    pWindow->setFlag(QGraphicsItem::ItemIsFocusable);
    // The view takes the focus first, since an item in a scene without focus does not really hold
    // it. The events this causes are cleared before the item's own turn.
    wall.NormalView()->setFocus();
    g_vecTold.clear();
    pWindow->setFocus();
    QVERIFY2(toldCount(QAccessible::Focus, QStringLiteral("Window 2-1")) == 1,
             qPrintable(toldSummary()));
    QVERIFY(QAccessible::queryAccessibleInterface(pWindow)->state().focused);
}

void TestAccessibility::interfacesAnswerWhileTheWallGoes_data()
{
    addModes();
}

// Reads interfaces while the objects behind them are being destroyed, first with a single window
// and then with the whole wall. A crash is the main failure it looks for; the checks at the end
// make sure that something was exercised.
void TestAccessibility::interfacesAnswerWhileTheWallGoes()
{
    LISTEN_OR_SKIP();
    QFETCH(int, iMode);
    // On the heap so that the wall can be destroyed in the middle of the test, while the handler
    // is still installed.
    auto pWall = std::make_unique<Wall>(iMode);
    QVERIFY(pWall->Show());
    // Interfaces made and kept before the wall goes, as a tool's cache keeps them.
    QList<QAccessibleInterface *> lstKnown;
    // Walks the whole tree breadth first from the facade: each interface taken from the front adds
    // its children at the back. Asking for a child is what creates its interface.
    QList<QAccessibleInterface *> lstOpen { QAccessible::queryAccessibleInterface(
        pWall->m_pFacade) };
    while (!lstOpen.isEmpty()) {
        QAccessibleInterface *pInterface = lstOpen.takeFirst();
        lstKnown << pInterface;
        for (int i = 0; i < pInterface->childCount(); ++i) {
            if (QAccessibleInterface *pChild = pInterface->child(i))
                lstOpen << pChild;
        }
    }
    // Guards against a walk that ended early and left few interfaces alive. The facade, two
    // screens, three windows and the windows' title buttons already come to more than ten. The
    // pointers are not followed after this.
    QVERIFY(lstKnown.size() > 10);

    // A tool may ask a window while its parts go, after its own part is destroyed.
    QStringList lstProbed;
    // Connects to the destruction of one part of a window and then questions the window as a tool
    // would. The window is kept by id, as its interface pointer could be dangling by then.
    auto probeWhileGoing = [&lstProbed](QObject *pWindow, QObject *pPart) {
        // A tool holds the id and asks again; an interface already let go answers nothing.
        const QAccessible::Id id
            = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(pWindow));
        // QObject emits destroyed from its own destructor, when the part's derived classes are
        // already gone. A window that still counted the part as whole would be caught here.
        QObject::connect(pPart, &QObject::destroyed, [id, &lstProbed]() {
            QAccessibleInterface *pInterface = QAccessible::accessibleInterface(id);
            if (!pInterface)
                return;
            // The parent is fetched before the other calls and may be null, so its name is added
            // below only if there is one.
            QAccessibleInterface *pParent = pInterface->parent();
            pInterface->rect();
            pInterface->state();
            for (int i = 0; i < pInterface->childCount(); ++i)
                pInterface->child(i);
            lstProbed << pInterface->text(QAccessible::Name)
                    + (pParent ? pParent->text(QAccessible::Name) : QString());
        });
    };
    for (int iScreen = 0; iScreen < 2; ++iScreen) {
        for (int iWindow = 0; iWindow < pWall->m_pFacade->GetWindowCount(iScreen); ++iWindow) {
            if (iMode == 0) {
                FyTVWallNormalWindow *pWindow = pWall->NormalScreens().at(iScreen)->ItemAt(iWindow);
                // Plain graphics items have no destroyed signal, so only the parts that are
                // graphics objects can be watched.
                const auto items = pWindow->childItems();
                for (QGraphicsItem *pItem : items) {
                    if (QGraphicsObject *pPart = pItem->toGraphicsObject())
                        probeWhileGoing(pWindow, pPart);
                }
            } else {
                FyTVWallDisplayWindow *pWindow
                    = pWall->DisplayScreens().at(iScreen)->ItemAt(iWindow);
                const auto parts
                    = pWindow->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
                for (QWidget *pPart : parts)
                    probeWhileGoing(pWindow, pPart);
            }
        }
    }
    // Two ways to go: here one window leaves a wall that stays, and the reset destroys everything
    // at once.
    QVERIFY(pWall->m_pFacade->DeleteWindow(1, 1));
    pWall.reset();
    // Without a single event the test would have shown nothing, so an empty list counts as a
    // failure.
    QVERIFY2(!g_vecTold.isEmpty(), "nothing was told while the wall went");
    // A window whose own part is gone is no longer one of its screen's windows.
    for (const QString &strProbed : qAsConst(lstProbed))
        QVERIFY2(!strProbed.startsWith(QLatin1String("Window")), qPrintable(strProbed));
}

// Each row gives the widget to build, the part of it to look at and the expected name. An empty
// part means the widget itself.
void TestAccessibility::innerPartsAreNamed_data()
{
    QTest::addColumn<QString>("strWidget");
    QTest::addColumn<QString>("strPart");
    QTest::addColumn<QString>("strName");
    QTest::newRow("address editor") << "ip" << QString() << "IP address";
    // Covers the four fields of the address, whose object names and accessible names both count
    // from one: the part ending in m_pIpPart1 is "IP address part 1".
    for (int i = 1; i <= 4; ++i) {
        QTest::addRow("address part %d", i)
            << "ip" << QStringLiteral("QIpAddrEdit--m_pIpPart%1").arg(i)
            << QStringLiteral("IP address part %1").arg(i);
    }
    QTest::newRow("show navigation") << "navigation"
                                     << "btnShow"
                                     << "Show navigation bar";
    QTest::newRow("hide navigation") << "navigation shade"
                                     << "btnHide"
                                     << "Hide navigation bar";
    QTest::newRow("password") << "password" << QString() << "Password";
    QTest::newRow("search") << "search" << QString() << "Search";
    // The part "<line edit>" is not an object name but a marker, for which the test asks the combo
    // box for its field.
    QTest::newRow("read-only field") << "read-only combo"
                                     << "<line edit>"
                                     << "Selected item";
}

// Builds the widget without showing it, so the names have to be set by its constructor or, for the
// combo box, by setEditable.
void TestAccessibility::innerPartsAreNamed()
{
    QFETCH(QString, strWidget);
    QFETCH(QString, strPart);
    QFETCH(QString, strName);
    std::unique_ptr<QWidget> pWidget;
    if (strWidget == QLatin1String("ip"))
        pWidget = std::make_unique<UICommonMdl::QIpAddrEdit>();
    else if (strWidget == QLatin1String("navigation"))
        pWidget = std::make_unique<UICommonMdl::CNavigationBarCtrl>();
    else if (strWidget == QLatin1String("navigation shade"))
        pWidget = std::make_unique<UICommonMdl::CNavBarShadeWidget>();
    else if (strWidget == QLatin1String("password"))
        pWidget = std::make_unique<UICommonMdl::CPasswordEdit>();
    else if (strWidget == QLatin1String("search"))
        pWidget = std::make_unique<UICommonMdl::CSearchComboBox>();
    else {
        auto pCombo = std::make_unique<UICommonMdl::RvComboBox>();
        // Called while the pointer still has the concrete type. setEditable is not virtual, so
        // through a QComboBox pointer the base version would run and the field would keep no name.
        pCombo->setEditable(true);
        pWidget = std::move(pCombo);
    }
    QWidget *pPart = pWidget.get();
    // Valid because the marker is used only in the row that builds a combo box.
    if (strPart == QLatin1String("<line edit>"))
        pPart = static_cast<QComboBox *>(pWidget.get())->lineEdit();
    else if (!strPart.isEmpty())
        pPart = pWidget->findChild<QWidget *>(strPart);
    // Null if no child has the object name, which then fails here and not as a crash in the next
    // line.
    QVERIFY(pPart);
    QCOMPARE(QAccessible::queryAccessibleInterface(pPart)->text(QAccessible::Name), strName);
}

// Covers the helper on a bare button: the name follows the tool tip, the description does not
// repeat it, and the button keeps its ordinary role, action and states.
void TestAccessibility::toolTipNamesAnIconButton()
{
    QToolButton button;
    button.setToolTip(QStringLiteral("Close"));
    UICommonMdl::NameAfterToolTip(&button);
    // Called twice on purpose: a second call must not add anything, which the count of the
    // button's children checks below.
    UICommonMdl::NameAfterToolTip(&button);
    QAccessibleInterface *pInterface = QAccessible::queryAccessibleInterface(&button);
    QCOMPARE(pInterface->role(), QAccessible::Button);
    QCOMPARE(pInterface->text(QAccessible::Name), QStringLiteral("Close"));
    // Read once, as the name: a description repeating the tool tip would be read again.
    QCOMPARE(pInterface->text(QAccessible::Description), QString());

    // The helper is not called again, so the name has to follow the tool tip by itself, and
    // through the interface obtained earlier.
    button.setToolTip(QStringLiteral("Restore"));
    QCOMPARE(pInterface->text(QAccessible::Name), QStringLiteral("Restore"));
    QCOMPARE(pInterface->text(QAccessible::Description), QString());
    // One child after two calls to the helper and one change of the tool tip.
    QCOMPARE(button.children().size(), 1);

    // A reader presses it as it presses any button.
    QSignalSpy clicked(&button, &QToolButton::clicked);
    QAccessibleActionInterface *pActions = pInterface->actionInterface();
    QVERIFY(pActions);
    QVERIFY(pActions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    pActions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1);
    // The states are read from the button as it is now, although the interface was obtained before
    // it became checkable.
    button.setCheckable(true);
    button.setChecked(true);
    QVERIFY(pInterface->state().checkable);
    QVERIFY(pInterface->state().checked);

    // A description of the client's own stays through later tool tips.
    button.setAccessibleDescription(QStringLiteral("Closes the window and stops its video"));
    button.setToolTip(QStringLiteral("Close"));
    QCOMPARE(pInterface->text(QAccessible::Name), QStringLiteral("Close"));
    QCOMPARE(pInterface->text(QAccessible::Description),
             QStringLiteral("Closes the window and stops its video"));
}

// Checks the numbering in the live view and that the tree can be walked in both directions.
void TestAccessibility::displayScreensAndWindowsAreNamedByOneBasedIndex()
{
    Wall wall(1);
    QVERIFY(wall.Show());
    // The selection is set on different screens before any name is read: the names must follow the
    // index and not what is selected.
    wall.m_pFacade->SetSelectedScreenIndex(1);
    wall.m_pFacade->SetSelectedWindowIndexs(0, 0, true);
    const auto lstScreens = wall.DisplayScreens();
    QCOMPARE(lstScreens.size(), 2);
    QCOMPARE(nameOf(lstScreens.at(0)), QStringLiteral("Screen 1"));
    QCOMPARE(nameOf(lstScreens.at(1)), QStringLiteral("Screen 2"));
    QCOMPARE(nameOf(lstScreens.at(0)->ItemAt(0)), QStringLiteral("Window 1-1"));
    QCOMPARE(nameOf(lstScreens.at(1)->ItemAt(0)), QStringLiteral("Window 2-1"));
    QCOMPARE(nameOf(lstScreens.at(1)->ItemAt(1)), QStringLiteral("Window 2-2"));

    QAccessibleInterface *pScreen = QAccessible::queryAccessibleInterface(lstScreens.at(1));
    QCOMPARE(childNames(pScreen), QStringList({ "Window 2-1", "Window 2-2" }));
    QAccessibleInterface *pWindow = pScreen->child(1);
    QCOMPARE(pWindow->role(), QAccessible::Window);
    // Parent, child and index must agree, as a tool goes up and down the tree and expects to get
    // back to where it was.
    QCOMPARE(pWindow->parent(), pScreen);
    QCOMPARE(pScreen->indexOfChild(pWindow), 1);
}

// The live view's counterpart to the renumbering events, read directly and therefore also run
// where no events reach a listener.
void TestAccessibility::displayWindowNamesFollowAClosedWindow()
{
    Wall wall(1);
    QVERIFY(wall.Show());
    FyTVWallDisplayScreen *pScreen = wall.DisplayScreens().at(1);
    // Weak, so that the check after the deletion shows whether the remaining window itself
    // survived or was replaced.
    QPointer<FyTVWallDisplayWindow> pLast = pScreen->ItemAt(1);
    QVERIFY(wall.m_pFacade->DeleteWindow(1, 0));
    QVERIFY(pLast);
    // The window moved from index 1 to index 0 and took over the name of the closed one.
    QCOMPARE(nameOf(pLast), QStringLiteral("Window 2-1"));
    QCOMPARE(childNames(QAccessible::queryAccessibleInterface(pScreen)),
             QStringList({ "Window 2-1" }));
}

// The rows pair a button's object name with its expected accessible name. The two can differ in
// sense: the button called pWindowVolumeOffBtn reads "Open Volume", what a press does and not the
// present state.
void TestAccessibility::displayTitleButtonsAreNamedAfterTheirToolTips_data()
{
    QTest::addColumn<QString>("strObjectName");
    QTest::addColumn<QString>("strName");
    QTest::newRow("volume") << "pWindowVolumeOffBtn"
                            << "Open Volume";
    QTest::newRow("self-adaption") << "pWindowSelfAdaptionBtn"
                                   << "SelfAdaption";
    QTest::newRow("max") << "pWindowMaxBtn"
                         << "Max";
    QTest::newRow("close") << "pWindowCloseBtn"
                           << "Close";
}

// Finds the buttons by object name in the first window of the live view; the empty description
// shows that the tool tip is read once, as the name.
void TestAccessibility::displayTitleButtonsAreNamedAfterTheirToolTips()
{
    QFETCH(QString, strObjectName);
    QFETCH(QString, strName);
    Wall wall(1);
    QVERIFY(wall.Show());
    auto *pButton = wall.DisplayScreens().at(0)->ItemAt(0)->findChild<QToolButton *>(strObjectName);
    QVERIFY(pButton);
    QAccessibleInterface *pInterface = QAccessible::queryAccessibleInterface(pButton);
    QCOMPARE(pInterface->role(), QAccessible::Button);
    QCOMPARE(pInterface->text(QAccessible::Name), strName);
    QCOMPARE(pInterface->text(QAccessible::Description), QString());
}

void TestAccessibility::displayMaxButtonNameFollowsItsToolTip()
{
    Wall wall(1);
    QVERIFY(wall.Show());
    auto *pButton = wall.DisplayScreens().at(1)->ItemAt(0)->findChild<QToolButton *>(
        QStringLiteral("pWindowMaxBtn"));
    // A hidden button would make the click below meaningless, so visibility is part of the
    // precondition.
    QVERIFY(pButton && pButton->isVisible());
    QTest::mouseClick(pButton, Qt::LeftButton);
    // Tool tip and name are checked separately, so a failure shows whether the click had no effect
    // or the name did not follow.
    QCOMPARE(pButton->toolTip(), QStringLiteral("Restore"));
    QCOMPARE(nameOf(pButton), QStringLiteral("Restore"));
}

// The editing view consists of graphics items, for which the whole tree of view, screens, windows
// and title buttons is checked here: names, roles, order, parents and places.
void TestAccessibility::editingViewListsScreensWindowsAndTitleButtons()
{
    Wall wall(0);
    QVERIFY(wall.Show());
    // Selection raises nothing that changes the numbering.
    wall.m_pFacade->SetSelectedScreenIndex(1);
    wall.m_pFacade->SetSelectedWindowIndexs(0, 0, true);
    QAccessibleInterface *pView = QAccessible::queryAccessibleInterface(wall.NormalView());
    // The overview comes after the screens, so a screen's index among the children equals its
    // index in the wall.
    QCOMPARE(childNames(pView), QStringList({ "Screen 1", "Screen 2", "Overview" }));
    QAccessibleInterface *pScreen = pView->child(1);
    QCOMPARE(pScreen->role(), QAccessible::Pane);
    QCOMPARE(pScreen->parent(), pView);
    QCOMPARE(pView->indexOfChild(pScreen), 1);
    QCOMPARE(childNames(pScreen), QStringList({ "Window 2-1", "Window 2-2" }));
    QCOMPARE(childNames(pView->child(0)), QStringList({ "Window 1-1" }));

    QAccessibleInterface *pWindow = pScreen->child(1);
    QCOMPARE(pWindow->role(), QAccessible::Window);
    QCOMPARE(pWindow->parent(), pScreen);
    QCOMPARE(pScreen->indexOfChild(pWindow), 1);
    // Reaching the window through the tree and asking for it directly must give the same interface
    // object, or a tool would take it for two windows.
    QCOMPARE(pWindow, QAccessible::queryAccessibleInterface(wall.NormalScreens().at(1)->ItemAt(1)));

    // Read left to right, as the title bar shows them.
    QCOMPARE(childNames(pWindow), QStringList({ "Open Volume", "SelfAdaption", "Max", "Close" }));
    // Goes over the four buttons and checks the way back to the window as well as the way down.
    for (int i = 0; i < pWindow->childCount(); ++i) {
        QAccessibleInterface *pButton = pWindow->child(i);
        QCOMPARE(pButton->role(), QAccessible::Button);
        // Named by its tool tip, which a description would only repeat.
        QCOMPARE(pButton->text(QAccessible::Description), QString());
        QCOMPARE(pButton->parent(), pWindow);
        QCOMPARE(pWindow->indexOfChild(pButton), i);
        QVERIFY(!pButton->state().invisible);
    }
    // Both rectangles are in screen coordinates, so they can be compared directly.
    const QRect windowRect = pWindow->rect();
    const QRect closeRect = pWindow->child(3)->rect();
    QVERIFY(windowRect.contains(closeRect));
    // Close lies to the right of Max, which ties the order of the children to what is seen.
    QVERIFY(closeRect.left() > pWindow->child(2)->rect().left());
}

// Closes the first window twice. The first time the other window moves up and is renamed; the
// second time it is that window itself which goes, together with the interfaces of its buttons.
void TestAccessibility::editingWindowNamesFollowAClosedWindow()
{
    Wall wall(0);
    QVERIFY(wall.Show());
    FyTVWallNormalScreen *pScreen = wall.NormalScreens().at(1);
    QPointer<FyTVWallNormalWindow> pLast = pScreen->ItemAt(1);
    // Child 3 is the Close button. Its interface is obtained before the first deletion, which must
    // leave it usable, as it belongs to the window that stays.
    QAccessibleInterface *pButton = QAccessible::queryAccessibleInterface(pLast)->child(3);
    QVERIFY(wall.m_pFacade->DeleteWindow(1, 0));
    QVERIFY(pLast);
    QCOMPARE(nameOf(pLast), QStringLiteral("Window 2-1"));
    QCOMPARE(childNames(QAccessible::queryAccessibleInterface(pScreen)),
             QStringList({ "Window 2-1" }));

    // The id is taken while the button still exists; after the next deletion the pointer must not
    // be used, while an id can still be looked up.
    const QAccessible::Id buttonId = QAccessible::uniqueId(pButton);
    // Index 0 now means the window held in pLast.
    QVERIFY(wall.m_pFacade->DeleteWindow(1, 0));
    QVERIFY(!pLast);
    // An id without a live interface gives null, which shows that the button's interface went with
    // the button.
    QVERIFY(!QAccessible::accessibleInterface(buttonId));
}

// Presses Max with the mouse and checks that the interface obtained beforehand gives the new name.
void TestAccessibility::editingMaxButtonNameFollowsItsToolTip()
{
    Wall wall(0);
    QVERIFY(wall.Show());
    FyTVWallNormalWindow *pWindow = wall.NormalScreens().at(1)->ItemAt(0);
    // Child 2 is Max in the left-to-right order of the title buttons.
    QAccessibleInterface *pMax = QAccessible::queryAccessibleInterface(pWindow)->child(2);
    QCOMPARE(pMax->text(QAccessible::Name), QStringLiteral("Max"));
    QGraphicsItem *pItem = pWindow->GetTitleButton(FyTVWallNormalWindow::ButtonType_Max);
    FyTVWallNormalWnd *pView = wall.NormalView();
    // A graphics item is no widget to click on, so its centre is mapped to the viewport, where the
    // view looks up the item under the mouse.
    const QPoint pt = pView->mapFromScene(pItem->sceneBoundingRect().center());
    // A click needs both events, in this order: the press has the left button held, the release
    // has none held.
    for (const auto eType : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        QMouseEvent event(eType, pt, pView->viewport()->mapToGlobal(pt), Qt::LeftButton,
                          eType == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(pView->viewport(), &event);
    }
    QCOMPARE(pItem->toolTip(), QStringLiteral("Restore"));
    QCOMPARE(pMax->text(QAccessible::Name), QStringLiteral("Restore"));
    QCOMPARE(pMax->text(QAccessible::Description), QString());
}

// Finds items by screen position one level at a time: the view answers with the screen, and only
// the screen answers with the window.
void TestAccessibility::editingItemsAreFoundAtTheirPosition()
{
    Wall wall(0);
    QVERIFY(wall.Show());
    QAccessibleInterface *pView = QAccessible::queryAccessibleInterface(wall.NormalView());
    QAccessibleInterface *pWindow = pView->child(1)->child(1);
    // rect and childAt both use screen coordinates, so the centre can be passed on without
    // mapping.
    const QPoint pt = pWindow->rect().center();
    QAccessibleInterface *pScreen = pView->childAt(pt.x(), pt.y());
    QVERIFY(pScreen);
    QCOMPARE(pScreen->text(QAccessible::Name), QStringLiteral("Screen 2"));
    QCOMPARE(pScreen->childAt(pt.x(), pt.y()), pWindow);
    // A point outside the view must give no child, not the nearest one.
    QVERIFY(!pView->childAt(-1000, -1000));
}

// The overview starts collapsed in both views. The live one is also expanded by a click; for the
// editing one the place in the tree and on the screen is checked.
void TestAccessibility::overviewsAreExpandableAndNamed()
{
    Wall live(1);
    QVERIFY(live.Show());
    auto *pLiveOverview = live.m_pFacade->findChild<UICommonMdl::FyTVWallDisplayEagleEye *>();
    QVERIFY(pLiveOverview && pLiveOverview->IsShrunk());
    QAccessibleInterface *pLive = QAccessible::queryAccessibleInterface(pLiveOverview);
    QCOMPARE(pLive->text(QAccessible::Name), QStringLiteral("Overview"));
    // expandable says that it can be opened at all and stays true; collapsed and expanded are
    // opposites and must swap with the click.
    QVERIFY(pLive->state().expandable);
    QVERIFY(pLive->state().collapsed);
    QVERIFY(!pLive->state().expanded);
    // The collapsed overview is its expand button, a triangle in the bottom-right corner.
    const QPoint ptCorner(pLiveOverview->width() - 2, pLiveOverview->height() - 2);
    QTest::mouseClick(pLiveOverview, Qt::LeftButton, Qt::NoModifier, ptCorner);
    QVERIFY(!pLiveOverview->IsShrunk());
    // The interface from before the click is asked again, so its state must be read live.
    QVERIFY(pLive->state().expanded);
    QVERIFY(!pLive->state().collapsed);

    Wall editing(0);
    QVERIFY(editing.Show());
    QAccessibleInterface *pView = QAccessible::queryAccessibleInterface(editing.NormalView());
    // Two screens and the overview, which therefore has index 2.
    QCOMPARE(pView->childCount(), 3);
    QAccessibleInterface *pOverview = pView->child(2);
    QCOMPARE(pOverview->text(QAccessible::Name), QStringLiteral("Overview"));
    QCOMPARE(pOverview->parent(), pView);
    QCOMPARE(pView->indexOfChild(pOverview), 2);
    QVERIFY(pOverview->state().expandable);
    QVERIFY(pOverview->state().collapsed);
    // The viewport's area in screen coordinates, to match the rectangle an interface reports.
    const QRect viewRect(editing.NormalView()->viewport()->mapToGlobal(QPoint(0, 0)),
                         editing.NormalView()->viewport()->size());
    // An empty rectangle would tell a tool nothing about where the overview is, so size and place
    // are both checked.
    QVERIFY(!pOverview->rect().isEmpty());
    QVERIFY(viewRect.contains(pOverview->rect()));
}

// Here the description is expected to hold a text of its own that says more than the name, unlike
// that of the title buttons, which must be empty.
void TestAccessibility::folderButtonIsNamed()
{
    UICommonMdl::FyLineEditWithDirButton edit;
    auto *pButton = edit.findChild<QToolButton *>();
    QVERIFY(pButton);
    QAccessibleInterface *pInterface = QAccessible::queryAccessibleInterface(pButton);
    QCOMPARE(pInterface->role(), QAccessible::Button);
    QCOMPARE(pInterface->text(QAccessible::Name), QStringLiteral("Browse"));
    QCOMPARE(pInterface->text(QAccessible::Description),
             QStringLiteral("Opens a dialog to choose the path"));
}

// The panel is not shown, and findChildren returns hidden buttons as well. Comparing whole lists
// fixes the number of buttons and their order besides the names.
void TestAccessibility::personPanelButtonsAreNamedByTheirTexts()
{
    UICommonMdl::RvPersonImage panel;
    panel.SetShowDeleteButton(true);
    QStringList names;
    const auto buttons = panel.findChildren<QPushButton *>();
    for (QPushButton *pButton : buttons) {
        QAccessibleInterface *pInterface = QAccessible::queryAccessibleInterface(pButton);
        QCOMPARE(pInterface->role(), QAccessible::Button);
        names << pInterface->text(QAccessible::Name);
    }
    QCOMPARE(names,
             QStringList({ "Upload Pic", "CameraCaptchPicture", "ACHCaptchPicture",
                           "ID card reading", "Delete", "Next Picture" }));
}

// The button and the toggle in its volume widget describe the same sound state. Both start with it
// off, and a change from either side must reach both descriptions.
void TestAccessibility::volumeButtonAndToggleTellTheSoundState()
{
    UICommonMdl::FyVolumeButton button;
    auto *pToggle = button.GetVolumeWidget()->findChild<QToolButton *>();
    QVERIFY(pToggle);
    QAccessibleInterface *pButton = QAccessible::queryAccessibleInterface(&button);
    QAccessibleInterface *pSound = QAccessible::queryAccessibleInterface(pToggle);
    QCOMPARE(pButton->text(QAccessible::Name), QStringLiteral("Volume"));
    QCOMPARE(pSound->text(QAccessible::Name), QStringLiteral("Sound"));
    QCOMPARE(pButton->text(QAccessible::Description), QStringLiteral("Sound is off"));
    QCOMPARE(pSound->text(QAccessible::Description), QStringLiteral("Sound is off"));

    // Changes the state as a user would, through the toggle, while SetVolumeState further down
    // changes it from code.
    pToggle->click();
    QCOMPARE(pButton->text(QAccessible::Description), QStringLiteral("Sound is on"));
    QCOMPARE(pSound->text(QAccessible::Description), QStringLiteral("Sound is on"));
    button.SetVolumeState(false);
    QCOMPARE(pButton->text(QAccessible::Description), QStringLiteral("Sound is off"));
    QCOMPARE(pSound->text(QAccessible::Description), QStringLiteral("Sound is off"));
}

// Supplies main with the application object that widgets need. The moc file is included afterwards
// because the test class, with its Q_OBJECT, is declared in this source and not in a header.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
