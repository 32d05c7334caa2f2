// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "DisplayTestUtil.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"
#include "UI/TVWallOperateWnd/TVWallKeyEdit.h"

#include "TVWallUndoSupport.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <vector>

using namespace UICommonMdl;
using DisplayTest::Scale;

using TVWallUndoSupport::Describe;
using TVWallUndoSupport::Exactly;
using TVWallUndoSupport::Exported;

// Keyboard editing and undo in the live view: one screen over a 4 x 4 wall of 800 x 600 pixels.
class TestDisplayUndo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Registered before any test makes a spy, since QSignalSpy can record only argument types
    // known to the meta-type system.
    void initTestCase() { qRegisterMetaType<QEvent *>(); }
    void init();
    void cleanup();

    void newViewHasAnEmptyHistoryAndTakesNoFocus();
    void keyTableEditsTheSelectedWindow_data();
    void keyTableEditsTheSelectedWindow();
    void keyEditsStopAtTheScreenAndTheMinimum_data();
    void keyEditsStopAtTheScreenAndTheMinimum();
    void keyMovesEverySelectedFreeWindowOnce();
    void ctrlTabSelectsTheNextWindowAsAClickWould();
    void ctrlASelectsEveryWindowInMultiSelectionOnly();
    void deleteAsksTheClientToCloseHighestFirst();
    void returnMaximisesAndRestores();
    void noSelectionModeTakesNoKeyEdits();
    void plainTabLeavesTheWall();
    void escapeCancelsADrag_data();
    void escapeCancelsADrag();
    void undoRedoAfterMouseMoveRestoresTheExport();
    void undoRedoAfterResize();
    void undoRedoAfterMaximiseAndSelfAdaption();
    void consecutiveKeyEditsMerge();
    void commandLeavesOutADeletedWindow();
    void clientCallsPushNothing();
    void deletingAllScreensClearsTheHistory();
    void undoKeysWorkWhileAWindowHasFocus();
    void focusedWindowShowsItsFocus();
    void focusedWindowReportsFocusToAssistiveTools();

private:
    FyTVWallDisplayWindow *Open(const FyGUI::StructScaleRect &struScale);
    void Click(FyTVWallDisplayWindow *pWindow);
    void FocusView();
    void Key(int iKey, Qt::KeyboardModifiers eModifiers = Qt::NoModifier);
    QWidget *Area() const { return m_pScreen->viewport(); }
    QUndoStack *Stack() { return m_pWnd->GetUndoStack(); }

    // Owns the view and everything in it. It is built anew for each test and each data row, so
    // every history starts empty.
    std::unique_ptr<FyTVWallDisplayWnd> m_pWnd;
    // Borrowed from m_pWnd and valid only as long as the view and its screen exist.
    FyTVWallDisplayScreen *m_pScreen = nullptr;
};

// Waits for the window to be active and not merely exposed, because keyboard focus is given only
// in an active window. The size check secures the arithmetic of all tests: one tenth of the wall
// is 80 pixels across and 60 down.
void TestDisplayUndo::init()
{
    m_pWnd = std::make_unique<FyTVWallDisplayWnd>();
    m_pWnd->SetTVWallGridCount(4, 4);
    m_pWnd->resize(800, 600);
    m_pWnd->AddScreen(Scale(0, 0, 1, 1), QVariant());
    m_pScreen = m_pWnd->GetScreen(0);
    m_pWnd->show();
    QVERIFY(QTest::qWaitForWindowActive(m_pWnd.get()));
    QCOMPARE(m_pScreen->size(), QSize(800, 600));
}

// The final check finds top-level widgets a test has left behind. Windows local to a test function
// are gone by then, as they are destroyed when it returns.
void TestDisplayUndo::cleanup()
{
    m_pWnd.reset();
    m_pScreen = nullptr;
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Turns the index from OpenWindow() into a pointer at once. Tests keep the pointer because it
// stays with its window, while the index can change when a window before it is deleted.
FyTVWallDisplayWindow *TestDisplayUndo::Open(const FyGUI::StructScaleRect &struScale)
{
    return m_pScreen->ItemAt(m_pWnd->OpenWindow(0, struScale, QVariant()));
}

// Aims at the centre, away from the edges, where a press would take hold of them for resizing. In
// multi-selection a click on a selected window takes it out of the selection.
void TestDisplayUndo::Click(FyTVWallDisplayWindow *pWindow)
{
    // Through the window system, so that the click also gives the focus.
    QTest::mouseClick(pWindow, Qt::LeftButton, Qt::NoModifier,
                      QPoint(pWindow->width() / 2, pWindow->height() / 2));
}

// Puts the focus on the view itself and not on one of its windows. Activation arrives through the
// event loop, so the check is retried until it holds or times out.
void TestDisplayUndo::FocusView()
{
    m_pWnd->activateWindow();
    m_pWnd->setFocus();
    QTRY_VERIFY(m_pWnd->hasFocus());
}

// Sends the key where a user's key would go. The focus widget is asked for on each call because an
// earlier key, such as Ctrl+Tab, may have moved the focus. With no focus at all the view gets the
// key.
void TestDisplayUndo::Key(int iKey, Qt::KeyboardModifiers eModifiers)
{
    QWidget *pFocus = QApplication::focusWidget();
    QTest::keyClick(pFocus ? pFocus : m_pWnd.get(), Qt::Key(iKey), eModifiers);
}

// Adds a view to a window that is already active and in use: it must be able to take the focus,
// but creating it must leave the focus in the line edit.
void TestDisplayUndo::newViewHasAnEmptyHistoryAndTakesNoFocus()
{
    QWidget window;
    auto *pLayout = new QVBoxLayout(&window);
    auto *pEdit = new QLineEdit(&window);
    pLayout->addWidget(pEdit);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    pEdit->setFocus();
    auto *pView = new FyTVWallDisplayWnd(&window);
    pLayout->addWidget(pView);
    QCOMPARE(pView->focusPolicy(), Qt::StrongFocus);
    QVERIFY(pView->GetUndoStack());
    QCOMPARE(pView->GetUndoStack()->count(), 0);
    QCOMPARE(QApplication::focusWidget(), pEdit);
}

// An arrow key moves by 1 pixel and with Shift by 10. Ctrl changes the size instead: the top-left
// corner stays and the right or bottom edge moves, so Ctrl+Shift+Left turns a width of 240 into
// 230. In the undo text, 1-1 names screen 0 and window 0, counted from one.
void TestDisplayUndo::keyTableEditsTheSelectedWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    // Held as int because Qt Test requires each value streamed into a row to have exactly the type
    // of its column.
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const QString move = QStringLiteral("Move window 1-1");
    const QString resize = QStringLiteral("Resize window 1-1");
    // The window starts at (80, 60) with size 240 x 180.
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << QRect(79, 60, 240, 180) << move;
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << QRect(81, 60, 240, 180) << move;
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << QRect(80, 59, 240, 180) << move;
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << QRect(80, 61, 240, 180) << move;
    QTest::newRow("shift left") << int(Qt::Key_Left) << shift << QRect(70, 60, 240, 180) << move;
    QTest::newRow("shift right") << int(Qt::Key_Right) << shift << QRect(90, 60, 240, 180) << move;
    QTest::newRow("shift up") << int(Qt::Key_Up) << shift << QRect(80, 50, 240, 180) << move;
    QTest::newRow("shift down") << int(Qt::Key_Down) << shift << QRect(80, 70, 240, 180) << move;
    QTest::newRow("ctrl right widens")
        << int(Qt::Key_Right) << ctrl << QRect(80, 60, 241, 180) << resize;
    QTest::newRow("ctrl left narrows")
        << int(Qt::Key_Left) << ctrl << QRect(80, 60, 239, 180) << resize;
    QTest::newRow("ctrl down heightens")
        << int(Qt::Key_Down) << ctrl << QRect(80, 60, 240, 181) << resize;
    QTest::newRow("ctrl up shortens")
        << int(Qt::Key_Up) << ctrl << QRect(80, 60, 240, 179) << resize;
    QTest::newRow("ctrl shift right")
        << int(Qt::Key_Right) << ctrlShift << QRect(80, 60, 250, 180) << resize;
    QTest::newRow("ctrl shift left")
        << int(Qt::Key_Left) << ctrlShift << QRect(80, 60, 230, 180) << resize;
    QTest::newRow("ctrl shift down")
        << int(Qt::Key_Down) << ctrlShift << QRect(80, 60, 240, 190) << resize;
    QTest::newRow("ctrl shift up")
        << int(Qt::Key_Up) << ctrlShift << QRect(80, 60, 240, 170) << resize;
}

// Follows one key through the whole chain: new geometry, one signal, one undo command, a changed
// export, and then back and forth through the history.
void TestDisplayUndo::keyTableEditsTheSelectedWindow()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    FyTVWallDisplayWindow *pWindow = Open(Scale(0.1, 0.1, 0.4, 0.4));
    // A bystander that is not selected. The single geometry signal below shows that the key leaves
    // it alone.
    Open(Scale(0.6, 0.6, 0.9, 0.9));
    QCOMPARE(pWindow->geometry(), QRect(80, 60, 240, 180));
    Click(pWindow);
    QCOMPARE(m_pWnd->GetSelectedWindowIndexs(), QList<int> { 0 });
    QVERIFY(pWindow->hasFocus());
    // Taken before the key, as the state that undo has to bring back.
    const QVector<QVector<int>> before = Exported(*m_pWnd);

    QSignalSpy geoSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    Key(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(pWindow->geometry(), geometry);
    // QRect::right() is x + width - 1, so 1 is added to get the edge. For a window widened to 241
    // that is 320 + 1 = 321, and 321 / 800 = 0.40125.
    const FyGUI::StructScaleRect expected
        = Scale(geometry.x() / 800.0, geometry.y() / 600.0, (geometry.right() + 1) / 800.0,
                (geometry.bottom() + 1) / 600.0);
    QCOMPARE(geoSpy.count(), 1);
    QCOMPARE(geoSpy.at(0).at(0).toInt(), 0);
    QCOMPARE(geoSpy.at(0).at(1).toInt(), 0);
    const auto reported = geoSpy.at(0).at(2).value<FyGUI::StructScaleRect>();
    QVERIFY2(Exactly(reported, expected), qPrintable(Describe(reported)));
    QVERIFY(Exactly(pWindow->GetScaleRect(), expected));
    QCOMPARE(Stack()->count(), 1);
    QCOMPARE(Stack()->text(0), text);
    const QVector<QVector<int>> after = Exported(*m_pWnd);
    QVERIFY(after != before);

    // From here only undo and redo are counted. Each has to report the change as the key did, so
    // the count reaches 2 after the redo.
    geoSpy.clear();
    Stack()->undo();
    QCOMPARE(geoSpy.count(), 1);
    // Undo has to return the scale the window was opened with, not just one that gives the same
    // pixels.
    QVERIFY(Exactly(pWindow->GetScaleRect(), Scale(0.1, 0.1, 0.4, 0.4)));
    QCOMPARE(pWindow->geometry(), QRect(80, 60, 240, 180));
    QCOMPARE(Exported(*m_pWnd), before);
    Stack()->redo();
    QCOMPARE(geoSpy.count(), 2);
    QVERIFY(Exactly(pWindow->GetScaleRect(), expected));
    QCOMPARE(Exported(*m_pWnd), after);
}

// A step that does not fit is shortened, not refused. From top 416 a step of 10 would put the
// bottom at 606, so the window stops at 420. Narrowing 56 by 10 would give 46 and stops at the
// minimum width of 50; shortening 30 by 10 stops at the minimum height of 25.
void TestDisplayUndo::keyEditsStopAtTheScreenAndTheMinimum_data()
{
    QTest::addColumn<QRect>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QRect>("geometry");

    const int shift = Qt::ShiftModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("at the left edge")
        << QRect(0, 60, 240, 180) << int(Qt::Key_Left) << 0 << QRect(0, 60, 240, 180);
    QTest::newRow("near the left edge")
        << QRect(4, 60, 240, 180) << int(Qt::Key_Left) << shift << QRect(0, 60, 240, 180);
    QTest::newRow("near the bottom edge")
        << QRect(80, 416, 240, 180) << int(Qt::Key_Down) << shift << QRect(80, 420, 240, 180);
    QTest::newRow("at the right edge")
        << QRect(560, 60, 240, 180) << int(Qt::Key_Right) << 0 << QRect(560, 60, 240, 180);
    QTest::newRow("widening stops at the right edge")
        << QRect(560, 60, 232, 180) << int(Qt::Key_Right) << ctrlShift << QRect(560, 60, 240, 180);
    QTest::newRow("narrowing stops at 50")
        << QRect(80, 60, 56, 180) << int(Qt::Key_Left) << ctrlShift << QRect(80, 60, 50, 180);
    QTest::newRow("at 50 stays") << QRect(80, 60, 50, 180) << int(Qt::Key_Left)
                                 << int(Qt::ControlModifier) << QRect(80, 60, 50, 180);
    QTest::newRow("shortening stops at 25")
        << QRect(80, 60, 240, 30) << int(Qt::Key_Up) << ctrlShift << QRect(80, 60, 240, 25);
    QTest::newRow("heightening stops at the bottom")
        << QRect(80, 420, 240, 174) << int(Qt::Key_Down) << ctrlShift << QRect(80, 420, 240, 180);
}

void TestDisplayUndo::keyEditsStopAtTheScreenAndTheMinimum()
{
    QFETCH(QRect, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QRect, geometry);

    FyTVWallDisplayWindow *pWindow
        = Open(Scale(start.x() / 800.0, start.y() / 600.0, (start.right() + 1) / 800.0,
                     (start.bottom() + 1) / 600.0));
    // Guards the way from pixels to scale and back: 416 / 600 is not a round number and still has
    // to come out as 416.
    QCOMPARE(pWindow->geometry(), start);
    Click(pWindow);
    QSignalSpy geoSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    Key(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(pWindow->geometry(), geometry);
    // A key that changes nothing must neither send a signal nor push a command; otherwise the user
    // would meet undo steps without effect.
    QCOMPARE(geoSpy.count(), geometry == start ? 0 : 1);
    QCOMPARE(Stack()->count(), geometry == start ? 0 : 1);
}

// Covers a group with a window that must not move, and a group that reaches the screen's edge.
void TestDisplayUndo::keyMovesEverySelectedFreeWindowOnce()
{
    m_pWnd->SetWindowSelectionMode(FyTVWallDisplayWnd::MultiSelection);
    FyTVWallDisplayWindow *pFirst = Open(Scale(0.1, 0.1, 0.3, 0.3));
    // The last argument, false, makes this the window that stays where it is when the others are
    // moved.
    FyTVWallDisplayWindow *pFixed = Open(Scale(0.4, 0.1, 0.6, 0.3, false));
    FyTVWallDisplayWindow *pThird = Open(Scale(0.7, 0.1, 0.9, 0.3));
    FyTVWallDisplayWindow *pFourth = Open(Scale(0.1, 0.6, 0.3, 0.9));
    Click(pFirst);
    QSignalSpy selectSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowSelectedChanged);
    Key(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_pWnd->GetSelectedWindowIndexs(), (QList<int> { 0, 1, 2, 3 }));
    // Selecting all windows is one change and gives one signal, not one per window.
    QCOMPARE(selectSpy.count(), 1);
    // Window 3 is already selected, so this click takes it out of the selection.
    Click(pFourth);
    QCOMPARE(m_pWnd->GetSelectedWindowIndexs(), (QList<int> { 0, 1, 2 }));

    QSignalSpy geoSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    // Three windows are selected but only 0 and 2 can move. They are reported in index order, and
    // the undo text counts the two that moved.
    QCOMPARE(geoSpy.count(), 2);
    QCOMPARE(geoSpy.at(0).at(1).toInt(), 0);
    QCOMPARE(geoSpy.at(1).at(1).toInt(), 2);
    QCOMPARE(pFirst->pos(), QPoint(80, 70));
    QCOMPARE(pFixed->pos(), QPoint(320, 60));
    QCOMPARE(pThird->pos(), QPoint(560, 70));
    QCOMPARE(Stack()->text(0), QStringLiteral("Move 2 windows"));

    // The group stops as a whole at the right edge: the third window touches it first.
    geoSpy.clear();
    // The third window spans x from 560 to 720, so 80 pixels are left. Eight steps of 10 use them
    // up and the ninth does nothing, which gives 8 x 2 = 16 signals. The first window stops at 80
    // + 80 = 160 although it has room left, so the distance between the two is kept.
    for (int i = 0; i < 9; ++i)
        Key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(pThird->geometry().right(), 799);
    QCOMPARE(pFirst->pos().x(), 160);
    QCOMPARE(geoSpy.count(), 16);
    // Not even a single pixel is left for the group, so the count stays at 16.
    Key(Qt::Key_Right);
    QCOMPARE(geoSpy.count(), 16);
}

// Walks through three windows: forward from 0 to 1, 2 and round to 0, then backward from 0 to 2.
// Those are four key presses and four selection signals.
void TestDisplayUndo::ctrlTabSelectsTheNextWindowAsAClickWould()
{
    FyTVWallDisplayWindow *pFirst = Open(Scale(0.1, 0.1, 0.3, 0.3));
    FyTVWallDisplayWindow *pSecond = Open(Scale(0.4, 0.1, 0.6, 0.3));
    Open(Scale(0.7, 0.1, 0.9, 0.3));
    Click(pFirst);
    QSignalSpy selectSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowSelectedChanged);
    QSignalSpy clickSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowClicked);
    Key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(m_pWnd->GetSelectedWindowIndexs(), QList<int> { 1 });
    QCOMPARE(selectSpy.count(), 1);
    QCOMPARE(selectSpy.at(0).at(0).toInt(), 0);
    // The focus goes along with the selection, so the next key reaches the newly selected window.
    QVERIFY(pSecond->hasFocus());
    Key(Qt::Key_Tab, Qt::ControlModifier);
    Key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(m_pWnd->GetSelectedWindowIndexs(), QList<int> { 0 });
    Key(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_pWnd->GetSelectedWindowIndexs(), QList<int> { 2 });
    QCOMPARE(selectSpy.count(), 4);
    // The selection changes as after a click, but no click is reported, and selecting is not a
    // step that can be undone.
    QCOMPARE(clickSpy.count(), 0);
    QCOMPARE(Stack()->count(), 0);
}

// The same key is pressed in both modes. The spy also lives through the change of mode, so the
// final count of 1 shows that switching the mode sends no selection signal of its own.
void TestDisplayUndo::ctrlASelectsEveryWindowInMultiSelectionOnly()
{
    FyTVWallDisplayWindow *pFirst = Open(Scale(0.1, 0.1, 0.3, 0.3));
    Open(Scale(0.4, 0.1, 0.6, 0.3));
    Click(pFirst);
    QSignalSpy selectSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowSelectedChanged);
    Key(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_pWnd->GetSelectedWindowIndexs(), QList<int> { 0 });
    QCOMPARE(selectSpy.count(), 0);
    m_pWnd->SetWindowSelectionMode(FyTVWallDisplayWnd::MultiSelection);
    Key(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_pWnd->GetSelectedWindowIndexs(), (QList<int> { 0, 1 }));
    QCOMPARE(selectSpy.count(), 1);
}

// The key only asks: the view sends a close signal for each selected window and deletes nothing,
// so all three windows are still there at the end.
void TestDisplayUndo::deleteAsksTheClientToCloseHighestFirst()
{
    m_pWnd->SetWindowSelectionMode(FyTVWallDisplayWnd::MultiSelection);
    FyTVWallDisplayWindow *pFirst = Open(Scale(0.1, 0.1, 0.3, 0.3));
    Open(Scale(0.4, 0.1, 0.6, 0.3));
    FyTVWallDisplayWindow *pThird = Open(Scale(0.7, 0.1, 0.9, 0.3));
    Click(pFirst);
    Click(pThird);
    QCOMPARE(m_pWnd->GetSelectedWindowIndexs(), (QList<int> { 0, 2 }));
    QSignalSpy closeSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowCloseBtnClicked);
    Key(Qt::Key_Delete);
    QCOMPARE(closeSpy.count(), 2);
    // The highest index comes first so that a client can delete at each signal. If window 0 went
    // first, the window at index 2 would move to 1 and the second request would miss it.
    QCOMPARE(closeSpy.at(0), (QList<QVariant> { 0, 2 }));
    QCOMPARE(closeSpy.at(1), (QList<QVariant> { 0, 0 }));
    QCOMPARE(m_pWnd->GetWindowCount(0), 3);
}

// The same action toggles. Return fills the whole screen, and the next press brings back the scale
// from before, not a value worked out anew.
void TestDisplayUndo::returnMaximisesAndRestores()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.1, 0.1, 0.4, 0.4));
    Click(pWindow);
    QSignalSpy geoSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    Key(Qt::Key_Return);
    QVERIFY(pWindow->IsMaximized());
    QCOMPARE(geoSpy.count(), 1);
    QVERIFY(Exactly(geoSpy.at(0).at(2).value<FyGUI::StructScaleRect>(), Scale(0, 0, 1, 1)));
    // Enter on the keypad arrives as a different key and with the keypad modifier, which must not
    // keep it from matching.
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!pWindow->IsMaximized());
    QVERIFY(Exactly(pWindow->GetScaleRect(), Scale(0.1, 0.1, 0.4, 0.4)));
    QCOMPARE(geoSpy.count(), 2);
    // The two presses stay separate commands, unlike repeated arrow keys, so each can be undone on
    // its own.
    QCOMPARE(Stack()->count(), 2);
    QCOMPARE(Stack()->text(0), QStringLiteral("Maximise window 1-1"));
    QCOMPARE(Stack()->text(1), QStringLiteral("Restore window 1-1"));
}

// The window is clicked first and keeps its place when the mode changes. The spies are made after
// the change, so that only effects of the keys are counted.
void TestDisplayUndo::noSelectionModeTakesNoKeyEdits()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.1, 0.1, 0.4, 0.4));
    Open(Scale(0.5, 0.1, 0.9, 0.4));
    Click(pWindow);
    m_pWnd->SetWindowSelectionMode(FyTVWallDisplayWnd::NoSelection);
    QSignalSpy geoSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    QSignalSpy selectSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowSelectedChanged);
    QSignalSpy closeSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowCloseBtnClicked);
    for (int iKey : { Qt::Key_Left, Qt::Key_Right, Qt::Key_Return, Qt::Key_Delete })
        Key(iKey);
    Key(Qt::Key_Right, Qt::ControlModifier);
    Key(Qt::Key_Tab, Qt::ControlModifier);
    Key(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(pWindow->geometry(), QRect(80, 60, 240, 180));
    // Counts cannot be negative, so a sum of 0 means that none of the three signals was sent.
    QCOMPARE(geoSpy.count() + selectSpy.count() + closeSpy.count(), 0);
    QCOMPARE(Stack()->count(), 0);
}

// The whole wall is one stop in the tab order, however many windows it holds. Tab moves from the
// first edit to the view and from there straight to the second edit.
void TestDisplayUndo::plainTabLeavesTheWall()
{
    // The test needs its own window with neighbours around the view, so the fixture's view goes
    // first. From here on m_pScreen and the helpers that use it must not be called.
    m_pWnd.reset();
    QWidget window;
    auto *pLayout = new QVBoxLayout(&window);
    auto *pBefore = new QLineEdit(&window);
    auto *pView = new FyTVWallDisplayWnd(&window);
    auto *pAfter = new QLineEdit(&window);
    pLayout->addWidget(pBefore);
    pLayout->addWidget(pView);
    pLayout->addWidget(pAfter);
    window.resize(500, 500);
    pView->SetTVWallGridCount(1, 1);
    QCOMPARE(pView->AddScreen(Scale(0, 0, 1, 1), QVariant()), 0);
    pView->OpenWindow(0, Scale(0.1, 0.1, 0.4, 0.4), QVariant());
    pView->OpenWindow(0, Scale(0.5, 0.1, 0.9, 0.4), QVariant());
    pBefore->setFocus();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Set again now that the window is active, so that the Tab below surely starts in the first
    // edit.
    pBefore->setFocus();
    QTest::keyClick(pBefore, Qt::Key_Tab);
    // On failure the message names the class of the widget that took the focus instead.
    QVERIFY2(QApplication::focusWidget() == pView,
             QApplication::focusWidget()->metaObject()->className());
    QTest::keyClick(pView, Qt::Key_Tab);
    QVERIFY2(QApplication::focusWidget() == pAfter,
             QApplication::focusWidget()->metaObject()->className());
    // From a window too.
    pView->GetScreen(0)->ItemAt(0)->setFocus();
    // With the focus inside a window, Tab must neither visit the next window nor go back to the
    // view.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY2(QApplication::focusWidget() == pAfter,
             qPrintable(QString::fromLatin1(QApplication::focusWidget()->metaObject()->className())
                        + QApplication::focusWidget()->objectName()));
}

// The names are keys that the test compares to choose the selection mode, the widget to press on
// and the path of the drag.
void TestDisplayUndo::escapeCancelsADrag_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("move") << QStringLiteral("move");
    QTest::newRow("group move") << QStringLiteral("group");
    QTest::newRow("resize") << QStringLiteral("resize");
    QTest::newRow("draw") << QStringLiteral("draw");
    QTest::newRow("rubber band") << QStringLiteral("band");
    QTest::newRow("rubber band from a window") << QStringLiteral("windowband");
}

// Runs each kind of drag up to the point where it shows, cancels it with Escape, and then finishes
// the mouse gesture to prove that the rest of it has no effect.
void TestDisplayUndo::escapeCancelsADrag()
{
    QFETCH(QString, kind);
    const bool bMulti = kind == QLatin1String("group") || kind == QLatin1String("band")
        || kind == QLatin1String("windowband");
    if (bMulti)
        m_pWnd->SetWindowSelectionMode(FyTVWallDisplayWnd::MultiSelection);
    FyTVWallDisplayWindow *pFirst = Open(Scale(0.1, 0.1, 0.4, 0.4));
    FyTVWallDisplayWindow *pSecond = Open(Scale(0.5, 0.1, 0.8, 0.4));
    // A drag from a selected window moves it; one from an unselected window draws a rubber band in
    // multi-selection. For that kind the window must stay unselected.
    if (kind != QLatin1String("windowband"))
        Click(pFirst);
    if (kind == QLatin1String("group"))
        Click(pSecond);
    const QRect firstBefore = pFirst->geometry();
    const QRect secondBefore = pSecond->geometry();
    const QList<int> lstSelected = m_pWnd->GetSelectedWindowIndexs();
    // The keyboard is in use from here: the focus shows in every picture below.
    FocusView();
    // Shift edits nothing but counts as keyboard use. Without it the Escape below would be the
    // first key and would itself make the focus visible, so the pictures would differ.
    Key(Qt::Key_Shift);
    QSignalSpy geoSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    QSignalSpy drawSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalDrawAreaOpenWindow);

    QWidget *pTarget = pFirst;
    QPoint ptFrom(pFirst->width() / 2, pFirst->height() / 2);
    // Three pixels inside the right edge, at x = 237 of 240, the press takes hold of the edge
    // instead of the whole window.
    if (kind == QLatin1String("resize"))
        ptFrom = QPoint(pFirst->width() - 3, pFirst->height() / 2);
    if (kind == QLatin1String("draw") || kind == QLatin1String("band")) {
        pTarget = Area();
        // Empty area: both windows end at y = 240.
        ptFrom = QPoint(40, 500);
    }
    // The bands end at (600, 100) in the view, inside the second window, so they reach across
    // windows. The other drags go only 60 to the right and 30 down.
    const QPoint ptTo = kind == QLatin1String("band") || kind == QLatin1String("windowband")
        ? pTarget->mapFrom(m_pWnd.get(), QPoint(600, 100))
        : ptFrom + QPoint(60, 30);
    // Taken before the drag starts. In a move the target travels with the pointer, and mapping
    // through it later would add its own movement to each step.
    const QPoint ptOrigin = pTarget->mapToGlobal(QPoint(0, 0));
    DisplayTest::Press(pTarget, ptFrom);
    // Taken after the press, so that whatever the press alone changes is already in the picture.
    const QImage before = DisplayTest::Grab(m_pWnd.get());
    for (int i = 1; i <= 4; ++i)
        DisplayTest::SendMouseGlobal(pTarget, QEvent::MouseMove,
                                     ptOrigin + ptFrom + (ptTo - ptFrom) * i / 4, Qt::NoButton,
                                     Qt::LeftButton);
    // Proves that the drag was visible; without this the comparison after Escape could pass
    // although nothing had ever happened.
    QVERIFY(DisplayTest::Grab(m_pWnd.get()) != before);
    Key(Qt::Key_Escape);
    QCOMPARE(pFirst->geometry(), firstBefore);
    QCOMPARE(pSecond->geometry(), secondBefore);
    // The frames are found by object name, so renaming them in the screen means renaming them
    // here. A name that is not found gives a null pointer and a crash instead of a failed check.
    for (const char *pszFrame : { "pRubberBandFrame", "pAreaFrame" })
        QVERIFY(!m_pScreen->findChild<QWidget *>(QLatin1String(pszFrame))->isVisible());
    // A drag from a window selects the screen at its first move, which its frame shows.
    if (kind != QLatin1String("windowband"))
        QCOMPARE(DisplayTest::Grab(m_pWnd.get()), before);
    // The button is still down after Escape. Further moves and the release must not take the
    // cancelled drag up again, report a geometry, open a drawn window or push a command.
    DisplayTest::SendMouseGlobal(pTarget, QEvent::MouseMove, ptOrigin + ptTo + QPoint(10, 10),
                                 Qt::NoButton, Qt::LeftButton);
    DisplayTest::SendMouseGlobal(pTarget, QEvent::MouseButtonRelease,
                                 ptOrigin + ptTo + QPoint(10, 10), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(pFirst->geometry(), firstBefore);
    QCOMPARE(pSecond->geometry(), secondBefore);
    QCOMPARE(geoSpy.count(), 0);
    QCOMPARE(drawSpy.count(), 0);
    QCOMPARE(Stack()->count(), 0);
    // Kinds that press on the empty area are left out. For the others only whether anything is
    // selected is compared, not which windows are.
    if (kind != QLatin1String("draw") && kind != QLatin1String("band"))
        QCOMPARE(m_pWnd->GetSelectedWindowIndexs().isEmpty(), lstSelected.isEmpty());

    // The next drag works as ever.
    if (!pFirst->GetWindowSelectedEnable())
        Click(pFirst);
    DisplayTest::Drag(pFirst, QPoint(100, 75), QPoint(120, 75));
    QCOMPARE(pFirst->pos(), firstBefore.topLeft() + QPoint(20, 0));
}

// Two windows moved together make one command, and undoing it has to restore the exported values
// as well as the stored scales.
void TestDisplayUndo::undoRedoAfterMouseMoveRestoresTheExport()
{
    m_pWnd->SetWindowSelectionMode(FyTVWallDisplayWnd::MultiSelection);
    FyTVWallDisplayWindow *pFirst = Open(Scale(0.1, 0.1, 0.3, 0.3));
    FyTVWallDisplayWindow *pSecond = Open(Scale(0.5, 0.1, 0.7, 0.3));
    // Clicked in the reverse of index order, yet the signals after undo come as 0 and 1: the order
    // follows the index, not the clicks.
    Click(pSecond);
    Click(pFirst);
    const QVector<QVector<int>> before = Exported(*m_pWnd);
    const FyGUI::StructScaleRect firstScale = pFirst->GetScaleRect();
    const FyGUI::StructScaleRect secondScale = pSecond->GetScaleRect();

    DisplayTest::Drag(pSecond, QPoint(80, 60), QPoint(113, 77));
    QCOMPARE(Stack()->count(), 1);
    QCOMPARE(Stack()->text(0), QStringLiteral("Move 2 windows"));
    const QVector<QVector<int>> after = Exported(*m_pWnd);
    QVERIFY(after != before);

    // Made after the drag, so the counts hold only what undo and redo send: two geometry signals
    // each, 4 in the end.
    QSignalSpy geoSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    QSignalSpy selectSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowSelectedChanged);
    QSignalSpy screenSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalScreenSelectedChanged);
    QSignalSpy eventSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowEvent);
    Stack()->undo();
    QCOMPARE(Exported(*m_pWnd), before);
    QVERIFY(Exactly(pFirst->GetScaleRect(), firstScale));
    QVERIFY(Exactly(pSecond->GetScaleRect(), secondScale));
    QCOMPARE(pFirst->geometry(), QRect(80, 60, 160, 120));
    QCOMPARE(geoSpy.count(), 2);
    QCOMPARE(geoSpy.at(0).at(1).toInt(), 0);
    QCOMPARE(geoSpy.at(1).at(1).toInt(), 1);
    QVERIFY(Exactly(geoSpy.at(0).at(2).value<FyGUI::StructScaleRect>(), firstScale));
    QVERIFY(Exactly(geoSpy.at(1).at(2).value<FyGUI::StructScaleRect>(), secondScale));
    // Undo changes geometry alone. Listeners to selection or window events must not take it for
    // something the user did with the mouse.
    QCOMPARE(selectSpy.count() + screenSpy.count() + eventSpy.count(), 0);
    Stack()->redo();
    QCOMPARE(Exported(*m_pWnd), after);
    QCOMPARE(geoSpy.count(), 4);
    QCOMPARE(selectSpy.count() + screenSpy.count() + eventSpy.count(), 0);
}

void TestDisplayUndo::undoRedoAfterResize()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.1, 0.1, 0.4, 0.4));
    Click(pWindow);
    const QVector<QVector<int>> before = Exported(*m_pWnd);
    // The press lies 3 pixels inside the right edge of the window, which is 240 wide. The test
    // asks only that the window has grown and keeps the result for the check after redo.
    DisplayTest::Drag(pWindow, QPoint(237, 90), QPoint(290, 90));
    QVERIFY(pWindow->width() > 240);
    const QRect resized = pWindow->geometry();
    QCOMPARE(Stack()->count(), 1);
    QCOMPARE(Stack()->text(0), QStringLiteral("Resize window 1-1"));
    const QVector<QVector<int>> after = Exported(*m_pWnd);
    QSignalSpy geoSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    Stack()->undo();
    QCOMPARE(Exported(*m_pWnd), before);
    QCOMPARE(pWindow->geometry(), QRect(80, 60, 240, 180));
    QCOMPARE(geoSpy.count(), 1);
    Stack()->redo();
    QCOMPARE(Exported(*m_pWnd), after);
    QCOMPARE(pWindow->geometry(), resized);
}

void TestDisplayUndo::undoRedoAfterMaximiseAndSelfAdaption()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.1, 0.1, 0.4, 0.4));
    const QVector<QVector<int>> before = Exported(*m_pWnd);
    // Clicks the button that is part of the window, found by its object name, so this goes the way
    // a user's click does and not through a call of the client.
    pWindow->findChild<QToolButton *>(QStringLiteral("pWindowMaxBtn"))->click();
    QVERIFY(pWindow->IsMaximized());
    QCOMPARE(Stack()->count(), 1);
    QCOMPARE(Stack()->text(0), QStringLiteral("Maximise window 1-1"));
    const QVector<QVector<int>> maximised = Exported(*m_pWnd);
    QSignalSpy geoSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    Stack()->undo();
    QVERIFY(!pWindow->IsMaximized());
    QCOMPARE(Exported(*m_pWnd), before);
    QCOMPARE(geoSpy.count(), 1);
    Stack()->redo();
    QVERIFY(pWindow->IsMaximized());
    QCOMPARE(Exported(*m_pWnd), maximised);
    // Returns to the opened state before the next step. The undone command is still on the stack
    // as a redo, and the next push drops it, which is why the count below is 1 and not 2.
    Stack()->undo();

    QTest::mouseDClick(pWindow, Qt::LeftButton, Qt::NoModifier, QPoint(100, 90));
    QVERIFY(pWindow->IsSelfAdapted());
    // The wall's cells are 200 x 150 pixels. The window spans x from 80 to 320 and y from 60 to
    // 240, touching two columns and two rows, so it grows to 400 x 300, half the wall each way.
    QVERIFY(Exactly(pWindow->GetScaleRect(), Scale(0, 0, 0.5, 0.5)));
    QCOMPARE(Stack()->count(), 1);
    QCOMPARE(Stack()->text(0), QStringLiteral("Fit window 1-1"));
    Stack()->undo();
    QVERIFY(!pWindow->IsSelfAdapted());
    QCOMPARE(Exported(*m_pWnd), before);
    Stack()->redo();
    QVERIFY(pWindow->IsSelfAdapted());
}

// Key edits of one sort in a row are one step in the history. Three moves make the first command;
// the two resizes make the second, although one changes the width and the other the height.
void TestDisplayUndo::consecutiveKeyEditsMerge()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.1, 0.1, 0.4, 0.4));
    Click(pWindow);
    const QVector<QVector<int>> before = Exported(*m_pWnd);
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Right);
    QCOMPARE(Stack()->count(), 1);
    const QVector<QVector<int>> moved = Exported(*m_pWnd);
    Key(Qt::Key_Right, Qt::ControlModifier);
    Key(Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(Stack()->count(), 2);
    // Three moves of 1 pixel bring x from 80 to 83, and one step in each direction adds 1 to the
    // width and 1 to the height.
    QCOMPARE(pWindow->geometry(), QRect(83, 60, 241, 181));
    // Each undo takes back a whole run of keys, first both resizes and then all three moves.
    Stack()->undo();
    QCOMPARE(Exported(*m_pWnd), moved);
    Stack()->undo();
    QCOMPARE(Exported(*m_pWnd), before);
    QCOMPARE(pWindow->geometry(), QRect(80, 60, 240, 180));
}

// A command holds on to the windows it changed and not to their indexes: after the middle window
// is deleted, undo still finds the other two and passes over the missing one.
void TestDisplayUndo::commandLeavesOutADeletedWindow()
{
    m_pWnd->SetWindowSelectionMode(FyTVWallDisplayWnd::MultiSelection);
    FyTVWallDisplayWindow *pFirst = Open(Scale(0.1, 0.1, 0.3, 0.3));
    Open(Scale(0.4, 0.1, 0.6, 0.3));
    FyTVWallDisplayWindow *pThird = Open(Scale(0.7, 0.1, 0.9, 0.3));
    Click(pFirst);
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(Stack()->text(0), QStringLiteral("Move 3 windows"));
    QVERIFY(m_pWnd->DeleteWindow(0, 1));
    QSignalSpy geoSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    Stack()->undo();
    QCOMPARE(geoSpy.count(), 2);
    QCOMPARE(geoSpy.at(0).at(1).toInt(), 0);
    // The third window was index 2 when it was moved and is 1 after the deletion. The signal has
    // to carry its present index.
    QCOMPARE(geoSpy.at(1).at(1).toInt(), 1);
    QVERIFY(Exactly(pFirst->GetScaleRect(), Scale(0.1, 0.1, 0.3, 0.3)));
    QVERIFY(Exactly(pThird->GetScaleRect(), Scale(0.7, 0.1, 0.9, 0.3)));
}

// Only edits by the user belong in the history. The client's own calls for scale, order,
// selection, windows and screens must leave it empty.
void TestDisplayUndo::clientCallsPushNothing()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.1, 0.1, 0.4, 0.4));
    m_pWnd->SetWindowScale(0, 0, Scale(0.2, 0.2, 0.5, 0.5));
    m_pWnd->SetWindowZValue(0, 0, 4, true);
    m_pWnd->SetSelectedWindowIndexs(0, 0, true);
    Open(Scale(0.6, 0.6, 0.9, 0.9));
    m_pWnd->DeleteWindow(0, 1);
    m_pWnd->AddScreen(Scale(0, 0.5, 0.5, 1), QVariant());
    QCOMPARE(Stack()->count(), 0);
    Click(pWindow);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(Stack()->count(), 1);
    // Opening a window after an edit neither adds a command nor drops the one that is there.
    Open(Scale(0.6, 0.6, 0.9, 0.9));
    QCOMPARE(Stack()->count(), 1);
    Stack()->undo();
    // Undo goes back to the state just before the edit, which is the scale the client had set and
    // not the one the window was opened with.
    QVERIFY(Exactly(pWindow->GetScaleRect(), Scale(0.2, 0.2, 0.5, 0.5)));
}

// With the screens gone no window is left for a command to act on, so the history must not offer
// one.
void TestDisplayUndo::deletingAllScreensClearsTheHistory()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.1, 0.1, 0.4, 0.4));
    Click(pWindow);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(Stack()->count(), 1);
    QVERIFY(m_pWnd->DeleteAllScreen());
    QCOMPARE(Stack()->count(), 0);
}

// The undo keys have to work from three places: a window's inner widget, where a client may put
// its own content, the window around it, and the view itself.
void TestDisplayUndo::undoKeysWorkWhileAWindowHasFocus()
{
    FyTVWallDisplayWindow *pWindow = Open(Scale(0.1, 0.1, 0.4, 0.4));
    Click(pWindow);
    DisplayTest::Drag(pWindow, QPoint(100, 90), QPoint(140, 90));
    QCOMPARE(pWindow->pos(), QPoint(120, 60));
    // A client's player inside the window may hold the focus.
    QWidget *pVideo = m_pWnd->GetWindowWidget(0, 0);
    pVideo->setFocusPolicy(Qt::StrongFocus);
    pVideo->setFocus();
    QCOMPARE(QApplication::focusWidget(), pVideo);
    // Asks for the platform's first binding instead of assuming one, because the redo keys differ
    // between platforms.
    const QKeySequence undo = QKeySequence::keyBindings(QKeySequence::Undo).value(0);
    const QKeySequence redo = QKeySequence::keyBindings(QKeySequence::Redo).value(0);
    QTest::keySequence(pVideo, undo);
    QCOMPARE(pWindow->pos(), QPoint(80, 60));
    QTest::keySequence(pVideo, redo);
    QCOMPARE(pWindow->pos(), QPoint(120, 60));
    FocusView();
    QTest::keyClick(m_pWnd.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(pWindow->pos(), QPoint(80, 60));
    // Ctrl+Shift+Z is tried only where the platform lists it among its redo keys.
    if (QKeySequence::keyBindings(QKeySequence::Redo)
            .contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z))) {
        QTest::keyClick(m_pWnd.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(pWindow->pos(), QPoint(120, 60));
    }
}

// Compares single border pixels with the focus colour. The second window starts at half of 800, so
// its left border is at x = 400.
void TestDisplayUndo::focusedWindowShowsItsFocus()
{
    FyTVWallDisplayWindow *pFirst = Open(Scale(0.1, 0.1, 0.4, 0.4));
    Open(Scale(0.5, 0.1, 0.9, 0.4));
    Click(pFirst);
    // The windows' borders, left and top.
    const QPoint ptFirst(80, 150);
    const QPoint ptSecond(400, 150);
    const QRgb focus = TVWallKeyEdit::FocusColor.rgb();
    // A click gives the window the focus but shows nothing new until a key is pressed.
    QVERIFY(pFirst->hasFocus());
    QImage shown = DisplayTest::Grab(m_pWnd.get());
    QVERIFY(shown.pixel(ptFirst) != focus);
    // Shift changes neither geometry nor selection, so the only difference in the next picture is
    // the focus frame.
    Key(Qt::Key_Shift);
    shown = DisplayTest::Grab(m_pWnd.get());
    QCOMPARE(shown.pixel(ptFirst), focus);
    QCOMPARE(shown.pixel(QPoint(150, 60)), focus);
    QVERIFY(shown.pixel(ptSecond) != focus);

    // The frame has to leave the first window and appear on the second in the same step.
    Key(Qt::Key_Tab, Qt::ControlModifier);
    shown = DisplayTest::Grab(m_pWnd.get());
    QVERIFY(shown.pixel(ptFirst) != focus);
    QCOMPARE(shown.pixel(ptSecond), focus);

    // Focus elsewhere in the application: no window shows it.
    QLineEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.activateWindow();
    edit.setFocus();
    QTRY_VERIFY(edit.hasFocus());
    // The loss of focus and the repaint both come through the event loop, so a new picture is
    // taken until the frame has gone.
    QTRY_VERIFY(DisplayTest::Grab(m_pWnd.get()).pixel(ptSecond) != focus);
}

// Screen readers learn the focus from the accessible state, so it has to move with Ctrl+Tab just
// as the painted frame does, with one window focused at a time.
void TestDisplayUndo::focusedWindowReportsFocusToAssistiveTools()
{
    FyTVWallDisplayWindow *pFirst = Open(Scale(0.1, 0.1, 0.4, 0.4));
    FyTVWallDisplayWindow *pSecond = Open(Scale(0.5, 0.1, 0.9, 0.4));
    Click(pFirst);
    Key(Qt::Key_Shift);
    // The interfaces belong to Qt and must not be deleted here. state() is asked again after the
    // key, because each call returns a copy of the state at that moment.
    QAccessibleInterface *pFirstInterface = QAccessible::queryAccessibleInterface(pFirst);
    QAccessibleInterface *pSecondInterface = QAccessible::queryAccessibleInterface(pSecond);
    QVERIFY(pFirstInterface->state().focusable);
    QVERIFY(pFirstInterface->state().focused);
    QVERIFY(!pSecondInterface->state().focused);
    Key(Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(!pFirstInterface->state().focused);
    QVERIFY(pSecondInterface->state().focused);
}

// Builds a QApplication, which widgets need, and runs the private slots in the order of their
// declaration.
QTEST_MAIN(TestDisplayUndo)
#include "tst_tvwalldisplayundo.moc"
