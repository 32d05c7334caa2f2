// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "NormalWallDriver.h"

#include "TestSkin.h"

#include "UI/TVWallOperateWnd/TVWallKeyEdit.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWindow.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"
#include "UI/TVWallOperateWnd/TVWallScaleRule.h"

#include "TVWallUndoSupport.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <vector>

using namespace UICommonMdl;

using TVWallUndoSupport::Describe;
using TVWallUndoSupport::Exactly;
using TVWallUndoSupport::Exported;

// Keyboard editing and undo on a 4 x 4 wall of 800 x 600 pixels whose first screen covers the
// top-left quarter: 400 x 300 pixels and 2 x 2 monitors, so one pixel is 0.0025 of its width.
class TestNormalUndo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QSignalSpy stores signal arguments through the meta type system, so a pointer type such as
    // QEvent * has to be registered before a spy is attached to a signal that carries it.
    void initTestCase() { qRegisterMetaType<QEvent *>(); }
    // Qt Test calls init() before and cleanup() after each test function, and once per row for the
    // data-driven ones, so no window, selection or undo entry carries over from one case to the
    // next.
    void init();
    void cleanup();

    void newViewHasAnEmptyHistoryAndTakesNoFocus();
    // A slot whose name ends in _data fills the table for the slot of the same name without the
    // suffix. The two must keep matching names, column names and column types, because QFETCH
    // looks the values up by name.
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
    void withoutASelectedScreenKeysPassOn();
    void plainTabLeavesTheWall();
    void escapeCancelsADrag_data();
    void escapeCancelsADrag();
    void undoRedoAfterMouseMoveRestoresTheExport();
    void undoRedoAfterResize();
    void undoRedoAfterMaximiseAndRestore();
    void undoRedoAfterSelfAdaption();
    void consecutiveKeyEditsMerge();
    void commandLeavesOutADeletedWindow();
    void clientCallsPushNothing();
    void deletingAllScreensClearsTheHistory();
    void undoKeysWorkWhileTheWallHasFocus();
    void focusedWindowShowsItsFocus();
    void focusedWindowReportsFocusToAssistiveTools();

private:
    FyTVWallNormalWindow *Open(const FyGUI::StructScaleRect &struScale, int iScreen = 0);
    void FocusView();
    void Key(int iKey, Qt::KeyboardModifiers eModifiers = Qt::NoModifier);
    QPointF Centre(FyTVWallNormalWindow *pWindow) const;
    // Reads through m_pWall, so it must not be called once a test has reset the wall, as
    // plainTabLeavesTheWall does.
    QUndoStack *Stack() { return m_pWall->View().GetUndoStack(); }

    // Declared before the wall so that implicit destruction, which runs in reverse order, also
    // removes the wall first, as cleanup() does explicitly.
    std::unique_ptr<TestSkin> m_pSkin;
    std::unique_ptr<NormalWallDriver> m_pWall;
};

// Builds the fixture in dependency order: the skin and its button images exist before the view
// does, and the grid is set before the screens are added. A failed check here makes Qt Test skip
// the test function itself.
void TestNormalUndo::init()
{
    m_pSkin = std::make_unique<TestSkin>();
    WriteTitleButtonImages(*m_pSkin);
    m_pWall = std::make_unique<NormalWallDriver>(QSize(800, 600));
    FyTVWallNormalWnd &view = m_pWall->View();
    view.SetTVWallGridCount(4, 4);
    // The returned indexes are checked because the tests address the screens by the literals 0 and
    // 1. Screen 1 is the top-right quarter.
    QCOMPARE(view.AddScreen(ScaleRect(0, 0, 0.5, 0.5), QVariant(0)), 0);
    QCOMPARE(view.AddScreen(ScaleRect(0.5, 0, 1, 0.5), QVariant(1)), 1);
    // The pixel numbers in the tests rest on this rectangle: 0.1 of the width is 40 pixels and 0.1
    // of the height is 30.
    QCOMPARE(m_pWall->Screen(0)->geometry(), QRectF(0, 0, 400, 300));
}

void TestNormalUndo::cleanup()
{
    // The wall goes before the skin it was built on. The check that follows then catches any
    // top-level widget a test left behind, which could otherwise hold the focus in the next test.
    m_pWall.reset();
    m_pSkin.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Opens a window through the public view call and turns the returned index into the item, so that
// tests can compare the item's pixels with the fractions the view reports. The pointer is valid
// only while that window stays open.
FyTVWallNormalWindow *TestNormalUndo::Open(const FyGUI::StructScaleRect &struScale, int iScreen)
{
    return m_pWall->Window(iScreen, m_pWall->View().OpenWindow(iScreen, struScale, QVariant()));
}

// Activates the window before waiting for focus, since a widget reports hasFocus() only inside the
// active window. A failing check returns from this helper alone: the failure is recorded, but the
// calling test runs on.
void TestNormalUndo::FocusView()
{
    m_pWall->View().activateWindow();
    m_pWall->View().setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&m_pWall->View()));
    QTRY_VERIFY(m_pWall->View().hasFocus());
}

// Sends the key to whichever widget holds the focus, as a real keyboard would, so a test also
// notices when the focus has moved away from the wall. The view is only the fallback for when no
// widget has focus.
void TestNormalUndo::Key(int iKey, Qt::KeyboardModifiers eModifiers)
{
    QWidget *pFocus = QApplication::focusWidget();
    QTest::keyClick(pFocus ? pFocus : &m_pWall->View(), Qt::Key(iKey), eModifiers);
}

// Gives a point ten pixels below the middle of the window, in scene coordinates. With a bounding
// rectangle of 120 x 90 at (40, 30) that is (100, 85). Clicks, double clicks and drags of a window
// body start here.
QPointF TestNormalUndo::Centre(FyTVWallNormalWindow *pWindow) const
{
    return pWindow->sceneBoundingRect().center() + QPointF(0, 10);
}

// Uses a window of its own, with a line edit that already has the focus when the view is created
// and added to the layout. The last check then proves that neither step takes the focus away.
void TestNormalUndo::newViewHasAnEmptyHistoryAndTakesNoFocus()
{
    QWidget window;
    auto *pLayout = new QVBoxLayout(&window);
    auto *pEdit = new QLineEdit(&window);
    pLayout->addWidget(pEdit);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    pEdit->setFocus();
    auto *pView = new FyTVWallNormalWnd(&window);
    pLayout->addWidget(pView);
    QCOMPARE(pView->focusPolicy(), Qt::StrongFocus);
    QVERIFY(pView->GetUndoStack());
    QCOMPARE(pView->GetUndoStack()->count(), 0);
    QCOMPARE(QApplication::focusWidget(), pEdit);
}

// Each row is one key press on the same window. Plain arrows change the rectangle by 1 pixel and
// Shift makes it 10; Ctrl turns the move into a resize that keeps the top-left corner and shifts
// the right or bottom edge.
void TestNormalUndo::keyTableEditsTheSelectedWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QRectF>("geometry");
    QTest::addColumn<QString>("text");

    // The modifiers travel as plain integers, matching the int column, and the test converts them
    // back to Qt::KeyboardModifiers.
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // The numbers in the undo texts count from one, so window index 0 on screen index 0 reads 1-1.
    const QString move = QStringLiteral("Move window 1-1");
    const QString resize = QStringLiteral("Resize window 1-1");
    // The window starts at (40, 30) with size 120 x 90.
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << QRectF(39, 30, 120, 90) << move;
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << QRectF(41, 30, 120, 90) << move;
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << QRectF(40, 29, 120, 90) << move;
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << QRectF(40, 31, 120, 90) << move;
    QTest::newRow("shift left") << int(Qt::Key_Left) << shift << QRectF(30, 30, 120, 90) << move;
    QTest::newRow("shift right") << int(Qt::Key_Right) << shift << QRectF(50, 30, 120, 90) << move;
    QTest::newRow("shift up") << int(Qt::Key_Up) << shift << QRectF(40, 20, 120, 90) << move;
    QTest::newRow("shift down") << int(Qt::Key_Down) << shift << QRectF(40, 40, 120, 90) << move;
    QTest::newRow("ctrl right widens")
        << int(Qt::Key_Right) << ctrl << QRectF(40, 30, 121, 90) << resize;
    QTest::newRow("ctrl left narrows")
        << int(Qt::Key_Left) << ctrl << QRectF(40, 30, 119, 90) << resize;
    QTest::newRow("ctrl down heightens")
        << int(Qt::Key_Down) << ctrl << QRectF(40, 30, 120, 91) << resize;
    QTest::newRow("ctrl up shortens")
        << int(Qt::Key_Up) << ctrl << QRectF(40, 30, 120, 89) << resize;
    QTest::newRow("ctrl shift right")
        << int(Qt::Key_Right) << ctrlShift << QRectF(40, 30, 130, 90) << resize;
    QTest::newRow("ctrl shift left")
        << int(Qt::Key_Left) << ctrlShift << QRectF(40, 30, 110, 90) << resize;
    QTest::newRow("ctrl shift down")
        << int(Qt::Key_Down) << ctrlShift << QRectF(40, 30, 120, 100) << resize;
    QTest::newRow("ctrl shift up")
        << int(Qt::Key_Up) << ctrlShift << QRectF(40, 30, 120, 80) << resize;
}

// Follows one key press through all its results: the item's pixels, the reported signal, the
// stored fractions, the exported table and the undo entry. It then checks that undo and redo
// reproduce both states.
void TestNormalUndo::keyTableEditsTheSelectedWindow()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QRectF, geometry);
    QFETCH(QString, text);

    FyTVWallNormalWnd &view = m_pWall->View();
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.1, 0.1, 0.4, 0.4));
    // A second window that is not selected. The single geometry signal expected below shows that
    // the key leaves it alone.
    Open(ScaleRect(0.6, 0.6, 0.9, 0.9));
    QCOMPARE(pWindow->geometry(), QRectF(40, 30, 120, 90));
    m_pWall->Click(Centre(pWindow));
    QCOMPARE(view.GetSelectedWindowIndexs(), QList<int> { 0 });
    FocusView();
    const QVector<QVector<int>> before = Exported(view);

    QSignalSpy geoSpy(&view, &FyTVWallNormalWnd::SignalWindowGeoChanged);
    Key(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(pWindow->geometry(), geometry);
    // The fractions of where the item is, as a mouse drag commits them.
    const QRectF g = pWindow->geometry();
    // For the row "right" the item is at (41, 30) with size 120 x 90, which gives left 41 / 400 =
    // 0.1025, top 0.1, right 161 / 400 = 0.4025 and bottom 0.4.
    const FyGUI::StructScaleRect expected = ScaleRect(
        g.x() / 400, g.y() / 300, (g.x() + g.width()) / 400, (g.y() + g.height()) / 300);
    // One key press reports once, with the screen index, the window index and the new rectangle as
    // arguments.
    QCOMPARE(geoSpy.count(), 1);
    QCOMPARE(geoSpy.at(0).at(0).toInt(), 0);
    QCOMPARE(geoSpy.at(0).at(1).toInt(), 0);
    const auto reported = geoSpy.at(0).at(2).value<FyGUI::StructScaleRect>();
    QVERIFY2(Exactly(reported, expected), qPrintable(Describe(reported)));
    QVERIFY(Exactly(pWindow->GetScaleRect(), expected));
    QCOMPARE(Stack()->count(), 1);
    QCOMPARE(Stack()->text(0), text);
    const QVector<QVector<int>> after = Exported(view);
    // Guards the undo checks below: if the edit had not reached the export, comparing it with the
    // earlier table would prove nothing.
    QVERIFY(after != before);

    geoSpy.clear();
    Stack()->undo();
    QCOMPARE(geoSpy.count(), 1);
    // Undo has to bring back the fractions the window was opened with, not ones worked out again
    // from pixels, so fractions, pixels and export are each checked.
    QVERIFY(Exactly(pWindow->GetScaleRect(), ScaleRect(0.1, 0.1, 0.4, 0.4)));
    QCOMPARE(pWindow->geometry(), QRectF(40, 30, 120, 90));
    QCOMPARE(Exported(view), before);
    Stack()->redo();
    // The spy was cleared before the undo, so this is one signal for the undo and one for the
    // redo.
    QCOMPARE(geoSpy.count(), 2);
    QVERIFY(Exactly(pWindow->GetScaleRect(), expected));
    QCOMPARE(Exported(view), after);
}

// The rows start at or near a limit. A step that does not fit is shortened to the room that is
// left, and the other dimensions stay as they were. The limits are the 400 x 300 screen and a
// smallest size of 50 x 25.
void TestNormalUndo::keyEditsStopAtTheScreenAndTheMinimum_data()
{
    QTest::addColumn<QRectF>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QRectF>("geometry");

    const int shift = Qt::ShiftModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("at the left edge")
        << QRectF(0, 30, 120, 90) << int(Qt::Key_Left) << 0 << QRectF(0, 30, 120, 90);
    // A full step would give 4 - 10 = -6, so the window stops at 0 and moves only 4 pixels.
    QTest::newRow("near the left edge")
        << QRectF(4, 30, 120, 90) << int(Qt::Key_Left) << shift << QRectF(0, 30, 120, 90);
    // The bottom edge is at 204 + 90 = 294, which leaves 6 of the 10 pixels, so the top ends at
    // 210 and the height is kept.
    QTest::newRow("near the bottom edge")
        << QRectF(40, 204, 120, 90) << int(Qt::Key_Down) << shift << QRectF(40, 210, 120, 90);
    QTest::newRow("at the top edge")
        << QRectF(40, 0, 120, 90) << int(Qt::Key_Up) << shift << QRectF(40, 0, 120, 90);
    // The right edge is at 280 + 116 = 396, so the width grows by only 4, to 120. The window is
    // not pushed left to make room.
    QTest::newRow("widening stops at the right edge")
        << QRectF(280, 30, 116, 90) << int(Qt::Key_Right) << ctrlShift << QRectF(280, 30, 120, 90);
    // 56 - 10 would be 46, below the smallest width, so the width ends at 50.
    QTest::newRow("narrowing stops at 50")
        << QRectF(40, 30, 56, 90) << int(Qt::Key_Left) << ctrlShift << QRectF(40, 30, 50, 90);
    QTest::newRow("at 50 stays") << QRectF(40, 30, 50, 90) << int(Qt::Key_Left)
                                 << int(Qt::ControlModifier) << QRectF(40, 30, 50, 90);
    // 30 - 10 would be 20, so the height ends at 25.
    QTest::newRow("shortening stops at 25")
        << QRectF(40, 30, 120, 30) << int(Qt::Key_Up) << ctrlShift << QRectF(40, 30, 120, 25);
    QTest::newRow("heightening stops at the bottom")
        << QRectF(40, 200, 120, 96) << int(Qt::Key_Down) << ctrlShift << QRectF(40, 200, 120, 100);
}

void TestNormalUndo::keyEditsStopAtTheScreenAndTheMinimum()
{
    QFETCH(QRectF, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QRectF, geometry);

    FyTVWallNormalWnd &view = m_pWall->View();
    // Turns the pixel rectangle of the row into fractions of the 400 x 300 screen. The comparison
    // that follows makes sure the window really starts where the row says, before any key is
    // pressed.
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(start.left() / 400, start.top() / 300,
                                                   start.right() / 400, start.bottom() / 300));
    QCOMPARE(pWindow->geometry(), start);
    view.SetSelectedWindowIndexs(0, 0);
    FocusView();
    QSignalSpy geoSpy(&view, &FyTVWallNormalWnd::SignalWindowGeoChanged);
    Key(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(pWindow->geometry(), geometry);
    // A key that changes nothing must be silent: no geometry signal and no undo entry, so that the
    // user never has to undo a step without effect.
    QCOMPARE(geoSpy.count(), geometry == start ? 0 : 1);
    QCOMPARE(Stack()->count(), geometry == start ? 0 : 1);
}

// A group edit takes only windows that are both selected and free. The second window is opened
// with false as its last argument and stays in place although it is selected; the fourth is free
// but gets deselected.
void TestNormalUndo::keyMovesEverySelectedFreeWindowOnce()
{
    FyTVWallNormalWnd &view = m_pWall->View();
    view.SetWindowSelectionMode(FyTVWallNormalWnd::MultiSelection);
    FyTVWallNormalWindow *pFirst = Open(ScaleRect(0.1, 0.1, 0.3, 0.3));
    FyTVWallNormalWindow *pFixed = Open(ScaleRect(0.4, 0.1, 0.6, 0.3, false));
    FyTVWallNormalWindow *pThird = Open(ScaleRect(0.7, 0.1, 0.9, 0.3));
    Open(ScaleRect(0.1, 0.6, 0.3, 0.9));
    m_pWall->Click(Centre(pFirst));
    FocusView();
    QSignalSpy selectSpy(&view, &FyTVWallNormalWnd::SignalWindowSelectedChanged);
    Key(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(view.GetSelectedWindowIndexs(), (QList<int> { 0, 1, 2, 3 }));
    QCOMPARE(selectSpy.count(), 1);
    // In multi-selection mode a click toggles, so clicking the already selected fourth window
    // takes it out of the selection.
    m_pWall->Click(Centre(m_pWall->Window(0, 3)));
    QCOMPARE(view.GetSelectedWindowIndexs(), (QList<int> { 0, 1, 2 }));

    QSignalSpy geoSpy(&view, &FyTVWallNormalWnd::SignalWindowGeoChanged);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    // One signal for each window that moved, in index order: 0 and 2, without the fixed window 1.
    QCOMPARE(geoSpy.count(), 2);
    QCOMPARE(geoSpy.at(0).at(1).toInt(), 0);
    QCOMPARE(geoSpy.at(1).at(1).toInt(), 2);
    QCOMPARE(pFirst->pos(), QPointF(40, 40));
    QCOMPARE(pFixed->pos(), QPointF(160, 30));
    QCOMPARE(pThird->pos(), QPointF(280, 40));
    QCOMPARE(Stack()->text(0), QStringLiteral("Move 2 windows"));

    // The group stops as a whole at the right edge: the third window touches it first.
    geoSpy.clear();
    // The third window's right edge starts at 360, which leaves room for four steps of 10. The
    // fifth press does nothing, so the first window ends at 40 + 40 = 80 and the signals number 4
    // x 2 = 8.
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(pThird->geometry().right(), 400.0);
    QCOMPARE(pFirst->pos().x(), 80.0);
    QCOMPARE(pFixed->pos(), QPointF(160, 30));
    QCOMPARE(geoSpy.count(), 8);
    // Even a step of one pixel is refused for the whole group, although the first window alone
    // would still have room.
    Key(Qt::Key_Right);
    QCOMPARE(geoSpy.count(), 8);
}

// Steps through the windows of the selected screen and wraps at both ends: from 0 to 1, 2 and 0
// again, then backwards from 0 to 2. The plain checks at the end show that the keys stay with the
// wall and selecting is not undoable.
void TestNormalUndo::ctrlTabSelectsTheNextWindowAsAClickWould()
{
    FyTVWallNormalWnd &view = m_pWall->View();
    FyTVWallNormalWindow *pFirst = Open(ScaleRect(0.1, 0.1, 0.3, 0.3));
    Open(ScaleRect(0.4, 0.1, 0.6, 0.3));
    Open(ScaleRect(0.7, 0.1, 0.9, 0.3));
    m_pWall->Click(Centre(pFirst));
    FocusView();
    QSignalSpy selectSpy(&view, &FyTVWallNormalWnd::SignalWindowSelectedChanged);
    QSignalSpy screenSpy(&view, &FyTVWallNormalWnd::SignalScreenSelectedChanged);
    Key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(view.GetSelectedWindowIndexs(), QList<int> { 1 });
    QCOMPARE(selectSpy.count(), 1);
    QCOMPARE(selectSpy.at(0).at(0).toInt(), 0);
    Key(Qt::Key_Tab, Qt::ControlModifier);
    Key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(view.GetSelectedWindowIndexs(), QList<int> { 0 });
    Key(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(view.GetSelectedWindowIndexs(), QList<int> { 2 });
    // Four key presses changed the selection four times. The screen signal stays silent because
    // the selected screen was the same throughout.
    QCOMPARE(selectSpy.count(), 4);
    QCOMPARE(screenSpy.count(), 0);
    QVERIFY(view.hasFocus());
    QCOMPARE(Stack()->count(), 0);
}

// In the initial selection mode Ctrl+A must leave the one selected window as it is, without a
// signal. Multi-selection mode makes it select all windows of the screen.
void TestNormalUndo::ctrlASelectsEveryWindowInMultiSelectionOnly()
{
    FyTVWallNormalWnd &view = m_pWall->View();
    FyTVWallNormalWindow *pFirst = Open(ScaleRect(0.1, 0.1, 0.3, 0.3));
    Open(ScaleRect(0.4, 0.1, 0.6, 0.3));
    m_pWall->Click(Centre(pFirst));
    FocusView();
    QSignalSpy selectSpy(&view, &FyTVWallNormalWnd::SignalWindowSelectedChanged);
    Key(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(view.GetSelectedWindowIndexs(), QList<int> { 0 });
    QCOMPARE(selectSpy.count(), 0);
    view.SetWindowSelectionMode(FyTVWallNormalWnd::MultiSelection);
    Key(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(view.GetSelectedWindowIndexs(), (QList<int> { 0, 1 }));
    // The spy also covers the mode switch, so the single signal belongs to the change of
    // selection.
    QCOMPARE(selectSpy.count(), 1);
    // All windows are selected already, so pressing the key again changes nothing and must not
    // signal.
    Key(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(selectSpy.count(), 1);
}

// Delete only asks: the view emits the close signal and keeps its windows, and closing them is
// left to the client. That is why the window count stays 3 and nothing is pushed on the undo
// stack.
void TestNormalUndo::deleteAsksTheClientToCloseHighestFirst()
{
    FyTVWallNormalWnd &view = m_pWall->View();
    view.SetWindowSelectionMode(FyTVWallNormalWnd::MultiSelection);
    FyTVWallNormalWindow *pFirst = Open(ScaleRect(0.1, 0.1, 0.3, 0.3));
    Open(ScaleRect(0.4, 0.1, 0.6, 0.3));
    FyTVWallNormalWindow *pThird = Open(ScaleRect(0.7, 0.1, 0.9, 0.3));
    m_pWall->Click(Centre(pFirst));
    m_pWall->Click(Centre(pThird));
    QCOMPARE(view.GetSelectedWindowIndexs(), (QList<int> { 0, 2 }));
    FocusView();
    QSignalSpy closeSpy(&view, &FyTVWallNormalWnd::SignalWindowCloseBtnClicked);
    Key(Qt::Key_Delete);
    QCOMPARE(closeSpy.count(), 2);
    // The highest index comes first so that a client may delete the window inside its handler.
    // Were window 0 deleted first, window 2 would become window 1 and the second request would
    // name the wrong index.
    QCOMPARE(closeSpy.at(0), (QList<QVariant> { 0, 2 }));
    QCOMPARE(closeSpy.at(1), (QList<QVariant> { 0, 0 }));
    QCOMPARE(view.GetWindowCount(0), 3);
    QCOMPARE(Stack()->count(), 0);
}

// Return toggles the one selected window between maximised and its former rectangle, and the
// keypad's Enter does the same. Both directions are undo entries of their own and are not merged.
void TestNormalUndo::returnMaximisesAndRestores()
{
    FyTVWallNormalWnd &view = m_pWall->View();
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.1, 0.1, 0.4, 0.4));
    m_pWall->Click(Centre(pWindow));
    FocusView();
    QSignalSpy geoSpy(&view, &FyTVWallNormalWnd::SignalWindowGeoChanged);
    Key(Qt::Key_Return);
    QVERIFY(pWindow->IsMaximized());
    QCOMPARE(geoSpy.count(), 1);
    QVERIFY(Exactly(geoSpy.at(0).at(2).value<FyGUI::StructScaleRect>(), ScaleRect(0, 0, 1, 1)));
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!pWindow->IsMaximized());
    QVERIFY(Exactly(pWindow->GetScaleRect(), ScaleRect(0.1, 0.1, 0.4, 0.4)));
    QCOMPARE(geoSpy.count(), 2);
    QCOMPARE(Stack()->count(), 2);
    QCOMPARE(Stack()->text(0), QStringLiteral("Maximise window 1-1"));
    QCOMPARE(Stack()->text(1), QStringLiteral("Restore window 1-1"));

    // With two selected windows there is no one window to maximise.
    view.SetWindowSelectionMode(FyTVWallNormalWnd::MultiSelection);
    // The first window is still selected after the mode switch, so this click adds the second one
    // to the selection.
    FyTVWallNormalWindow *pSecond = Open(ScaleRect(0.5, 0.5, 0.9, 0.9));
    m_pWall->Click(Centre(pSecond));
    QCOMPARE(view.GetSelectedWindowIndexs(), (QList<int> { 0, 1 }));
    FocusView();
    Key(Qt::Key_Return);
    QVERIFY(!pWindow->IsMaximized() && !pSecond->IsMaximized());
    // Still the two signals from before: the key had no effect on either window.
    QCOMPARE(geoSpy.count(), 2);
}

// The window is selected by a click before the mode changes, so the keys have a candidate they
// must refuse. The second window gives Ctrl+Tab and Ctrl+A something they could have selected.
void TestNormalUndo::noSelectionModeTakesNoKeyEdits()
{
    FyTVWallNormalWnd &view = m_pWall->View();
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.1, 0.1, 0.4, 0.4));
    Open(ScaleRect(0.5, 0.1, 0.9, 0.4));
    m_pWall->Click(Centre(pWindow));
    view.SetWindowSelectionMode(FyTVWallNormalWnd::NoSelection);
    FocusView();
    QSignalSpy geoSpy(&view, &FyTVWallNormalWnd::SignalWindowGeoChanged);
    QSignalSpy selectSpy(&view, &FyTVWallNormalWnd::SignalWindowSelectedChanged);
    QSignalSpy closeSpy(&view, &FyTVWallNormalWnd::SignalWindowCloseBtnClicked);
    for (int iKey : { Qt::Key_Left, Qt::Key_Right, Qt::Key_Return, Qt::Key_Delete })
        Key(iKey);
    Key(Qt::Key_Right, Qt::ControlModifier);
    Key(Qt::Key_Tab, Qt::ControlModifier);
    Key(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(pWindow->geometry(), QRectF(40, 30, 120, 90));
    // The counts cannot be negative, so a sum of zero means that none of the three signals was
    // emitted.
    QCOMPARE(geoSpy.count() + selectSpy.count() + closeSpy.count(), 0);
    QCOMPARE(Stack()->count(), 0);
}

// No window or screen has been clicked, so the selected screen index is -1. Keys have no target
// then and must neither move the only window nor select it.
void TestNormalUndo::withoutASelectedScreenKeysPassOn()
{
    FyTVWallNormalWnd &view = m_pWall->View();
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.1, 0.1, 0.4, 0.4));
    FocusView();
    QCOMPARE(view.GetSelectedScreenIndex(), -1);
    QSignalSpy geoSpy(&view, &FyTVWallNormalWnd::SignalWindowGeoChanged);
    QSignalSpy selectSpy(&view, &FyTVWallNormalWnd::SignalWindowSelectedChanged);
    Key(Qt::Key_Right);
    Key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pWindow->pos(), QPointF(40, 30));
    QCOMPARE(geoSpy.count() + selectSpy.count(), 0);
}

// Tab without Ctrl has to stay ordinary focus navigation even when a window is selected, or
// keyboard users would be trapped in the wall.
void TestNormalUndo::plainTabLeavesTheWall()
{
    // This test needs the view between two other widgets, so it drops the fixture's wall and
    // builds its own window. The later reset in cleanup() then finds a null pointer and does
    // nothing.
    m_pWall.reset();
    QWidget window;
    auto *pLayout = new QVBoxLayout(&window);
    // Qt's default tab order is the order in which the widgets are created, so the view has to be
    // constructed between the two line edits.
    auto *pBefore = new QLineEdit(&window);
    auto *pView = new FyTVWallNormalWnd(&window);
    auto *pAfter = new QLineEdit(&window);
    pLayout->addWidget(pBefore);
    pLayout->addWidget(pView);
    pLayout->addWidget(pAfter);
    window.resize(500, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(pView->AddScreen(ScaleRect(0, 0, 1, 1), QVariant()), 0);
    pView->OpenWindow(0, ScaleRect(0.1, 0.1, 0.4, 0.4), QVariant());
    pView->SetSelectedWindowIndexs(0, 0);
    pBefore->setFocus();
    QTest::keyClick(pBefore, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pView);
    QTest::keyClick(pView, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pAfter);
    QTest::keyClick(pAfter, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), pView);
}

// The text of each row selects the branches in the test that set the selection mode and the start
// and end of the drag. "draw" and "rubber band" start at the same empty point and differ in the
// selection mode.
void TestNormalUndo::escapeCancelsADrag_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("move") << QStringLiteral("move");
    QTest::newRow("group move") << QStringLiteral("group");
    QTest::newRow("resize") << QStringLiteral("resize");
    QTest::newRow("draw") << QStringLiteral("draw");
    QTest::newRow("rubber band") << QStringLiteral("band");
}

// Starts a drag, cancels it halfway with Escape and compares pixels, signals and undo stack with
// the state at the press. The mouse button is still down at that moment, so the rest of the
// gesture must be ignored too.
void TestNormalUndo::escapeCancelsADrag()
{
    QFETCH(QString, kind);
    FyTVWallNormalWnd &view = m_pWall->View();
    if (kind == QLatin1String("group") || kind == QLatin1String("band"))
        view.SetWindowSelectionMode(FyTVWallNormalWnd::MultiSelection);
    FyTVWallNormalWindow *pFirst = Open(ScaleRect(0.1, 0.1, 0.4, 0.4));
    FyTVWallNormalWindow *pSecond = Open(ScaleRect(0.5, 0.1, 0.8, 0.4));
    m_pWall->Click(Centre(pFirst));
    if (kind == QLatin1String("group"))
        m_pWall->Click(Centre(pSecond));
    const QRectF firstBefore = pFirst->geometry();
    const QRectF secondBefore = pSecond->geometry();
    // The keyboard is in use from here: the focus ring is in every picture below.
    FocusView();
    // Shift alone edits nothing but counts as keyboard use. Without it Escape would be the first
    // key, would bring up the focus ring itself, and the final picture would differ from the one
    // taken at the press.
    Key(Qt::Key_Shift);
    QSignalSpy geoSpy(&view, &FyTVWallNormalWnd::SignalWindowGeoChanged);
    QSignalSpy drawSpy(&view, &FyTVWallNormalWnd::SignalDrawAreaOpenWindow);
    QSignalSpy selectSpy(&view, &FyTVWallNormalWnd::SignalWindowSelectedChanged);

    QPointF ptFrom = Centre(pFirst);
    // The grab point for resizing is 2 pixels inside the right edge, at (158, 75). The point (20,
    // 250) is on the empty part of the screen, below both windows, which end at y = 120.
    if (kind == QLatin1String("resize"))
        ptFrom = QPointF(firstBefore.right() - 2, firstBefore.center().y());
    else if (kind == QLatin1String("draw") || kind == QLatin1String("band"))
        ptFrom = QPointF(20, 250);
    // The rubber band ends at (120, 100), inside the first window, so it would select that window
    // if it were not cancelled. The other drags go 60 pixels right and 30 down.
    const QPointF ptTo
        = kind == QLatin1String("band") ? QPointF(120, 100) : ptFrom + QPointF(60, 30);
    m_pWall->Press(ptFrom);
    // A press on the empty area deselects the windows (and the focus ring goes with them, once
    // the events are handled): what Escape returns to is the wall at the press.
    QCoreApplication::processEvents();
    const QImage before = m_pWall->RenderScene();
    // Four moves of a quarter of the way each, so the view sees a drag in progress and not a
    // single jump.
    for (int i = 1; i <= 4; ++i)
        m_pWall->Move(ptFrom + (ptTo - ptFrom) * i / 4);
    // Proves that the drag was visibly under way. Otherwise the comparison after Escape would also
    // pass when no drag had started.
    QVERIFY(m_pWall->RenderScene() != before);
    // The press itself may have changed the selection, so only signals from Escape onwards are
    // counted.
    selectSpy.clear();
    Key(Qt::Key_Escape);
    QCOMPARE(pFirst->geometry(), firstBefore);
    QCOMPARE(pSecond->geometry(), secondBefore);
    QCOMPARE(m_pWall->RenderScene(), before);
    // The rest of the gesture does nothing.
    m_pWall->Move(ptTo + QPointF(10, 10));
    m_pWall->Release(ptTo + QPointF(10, 10));
    QCOMPARE(pFirst->geometry(), firstBefore);
    QCOMPARE(pSecond->geometry(), secondBefore);
    QCOMPARE(geoSpy.count(), 0);
    QCOMPARE(drawSpy.count(), 0);
    QCOMPARE(selectSpy.count(), 0);
    QCOMPARE(Stack()->count(), 0);

    // The next drag works as ever.
    if (!pFirst->isSelected())
        m_pWall->Click(Centre(pFirst));
    m_pWall->Drag(Centre(pFirst), Centre(pFirst) + QPointF(20, 0));
    QCOMPARE(pFirst->pos(), firstBefore.topLeft() + QPointF(20, 0));
}

// A mouse drag of two selected windows makes a single undo entry. Undo and redo have to restore
// both windows and the whole exported table, which also covers the untouched window on the other
// screen.
void TestNormalUndo::undoRedoAfterMouseMoveRestoresTheExport()
{
    FyTVWallNormalWnd &view = m_pWall->View();
    view.SetWindowSelectionMode(FyTVWallNormalWnd::MultiSelection);
    FyTVWallNormalWindow *pFirst = Open(ScaleRect(0.1, 0.1, 0.3, 0.3));
    FyTVWallNormalWindow *pSecond = Open(ScaleRect(0.5, 0.1, 0.7, 0.3));
    Open(ScaleRect(0.1, 0.6, 0.3, 0.9), 1);
    // Selected in the order second, first, so that the index order of the signals checked below
    // cannot come from the order of selection.
    m_pWall->Click(Centre(pSecond));
    m_pWall->Click(Centre(pFirst));
    const QVector<QVector<int>> before = Exported(view);
    const FyGUI::StructScaleRect firstScale = pFirst->GetScaleRect();
    const FyGUI::StructScaleRect secondScale = pSecond->GetScaleRect();

    m_pWall->Drag(Centre(pSecond), Centre(pSecond) + QPointF(33, 17));
    QCOMPARE(Stack()->count(), 1);
    QCOMPARE(Stack()->text(0), QStringLiteral("Move 2 windows"));
    const QVector<QVector<int>> after = Exported(view);
    const FyGUI::StructScaleRect firstMoved = pFirst->GetScaleRect();
    QVERIFY(after != before);

    QSignalSpy geoSpy(&view, &FyTVWallNormalWnd::SignalWindowGeoChanged);
    QSignalSpy selectSpy(&view, &FyTVWallNormalWnd::SignalWindowSelectedChanged);
    QSignalSpy screenSpy(&view, &FyTVWallNormalWnd::SignalScreenSelectedChanged);
    QSignalSpy eventSpy(&view, &FyTVWallNormalWnd::SignalWindowEvent);
    Stack()->undo();
    QCOMPARE(Exported(view), before);
    QVERIFY(Exactly(pFirst->GetScaleRect(), firstScale));
    QVERIFY(Exactly(pSecond->GetScaleRect(), secondScale));
    QCOMPARE(pFirst->geometry(), QRectF(40, 30, 80, 60));
    QCOMPARE(geoSpy.count(), 2);
    QCOMPARE(geoSpy.at(0).at(0).toInt(), 0);
    QCOMPARE(geoSpy.at(0).at(1).toInt(), 0);
    QCOMPARE(geoSpy.at(1).at(1).toInt(), 1);
    QVERIFY(Exactly(geoSpy.at(0).at(2).value<FyGUI::StructScaleRect>(), firstScale));
    QVERIFY(Exactly(geoSpy.at(1).at(2).value<FyGUI::StructScaleRect>(), secondScale));
    // Undo and redo report geometry only. Selection and window event signals would look to the
    // client like user actions that did not happen.
    QCOMPARE(selectSpy.count() + screenSpy.count() + eventSpy.count(), 0);

    Stack()->redo();
    QCOMPARE(Exported(view), after);
    QVERIFY(Exactly(pFirst->GetScaleRect(), firstMoved));
    QCOMPARE(geoSpy.count(), 4);
    QCOMPARE(selectSpy.count() + screenSpy.count() + eventSpy.count(), 0);
}

void TestNormalUndo::undoRedoAfterResize()
{
    FyTVWallNormalWnd &view = m_pWall->View();
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.1, 0.1, 0.4, 0.4));
    m_pWall->Click(Centre(pWindow));
    const QVector<QVector<int>> before = Exported(view);
    // The press is 2 pixels inside the right edge at 160. Dragging 53 pixels, from 158 to 211,
    // widens the window from 120 to 173 and leaves its other edges alone.
    m_pWall->Drag(QPointF(158, 60), QPointF(211, 60));
    QCOMPARE(pWindow->geometry(), QRectF(40, 30, 173, 90));
    QCOMPARE(Stack()->count(), 1);
    QCOMPARE(Stack()->text(0), QStringLiteral("Resize window 1-1"));
    const QVector<QVector<int>> after = Exported(view);
    QSignalSpy geoSpy(&view, &FyTVWallNormalWnd::SignalWindowGeoChanged);
    Stack()->undo();
    QCOMPARE(Exported(view), before);
    QCOMPARE(pWindow->geometry(), QRectF(40, 30, 120, 90));
    QCOMPARE(geoSpy.count(), 1);
    Stack()->redo();
    QCOMPARE(Exported(view), after);
    QCOMPARE(pWindow->geometry(), QRectF(40, 30, 173, 90));
}

// Maximises through the title button and checks that history carries the maximised state as well
// as the rectangle, in both directions.
void TestNormalUndo::undoRedoAfterMaximiseAndRestore()
{
    FyTVWallNormalWnd &view = m_pWall->View();
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.1, 0.1, 0.4, 0.4));
    const QVector<QVector<int>> before = Exported(view);
    // Looked up again at each click, because the button is somewhere else once the window has been
    // maximised.
    const auto maxButton = [pWindow] {
        return pWindow->GetTitleButton(FyTVWallNormalWindow::ButtonType_Max)
            ->sceneBoundingRect()
            .center();
    };
    m_pWall->Click(maxButton());
    QVERIFY(pWindow->IsMaximized());
    QCOMPARE(Stack()->count(), 1);
    QCOMPARE(Stack()->text(0), QStringLiteral("Maximise window 1-1"));
    const QVector<QVector<int>> maximised = Exported(view);

    QSignalSpy geoSpy(&view, &FyTVWallNormalWnd::SignalWindowGeoChanged);
    Stack()->undo();
    QVERIFY(!pWindow->IsMaximized());
    QCOMPARE(Exported(view), before);
    QCOMPARE(geoSpy.count(), 1);
    Stack()->redo();
    QVERIFY(pWindow->IsMaximized());
    QCOMPARE(Exported(view), maximised);

    // Restoring after the redo returns to the rectangle before maximising.
    m_pWall->Click(maxButton());
    // The rectangle to return to must survive undo and redo. If redo brought back only the
    // full-screen geometry, this click would have no former rectangle to restore.
    QVERIFY(!pWindow->IsMaximized());
    QCOMPARE(Exported(view), before);
    QCOMPARE(Stack()->count(), 2);
    QCOMPARE(Stack()->text(1), QStringLiteral("Restore window 1-1"));
    // Undoing a restore maximises the window again, so the entry has to reverse in that direction
    // too.
    Stack()->undo();
    QVERIFY(pWindow->IsMaximized());
    QCOMPARE(Exported(view), maximised);
}

void TestNormalUndo::undoRedoAfterSelfAdaption()
{
    FyTVWallNormalWnd &view = m_pWall->View();
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.1, 0.1, 0.4, 0.4));
    const QVector<QVector<int>> before = Exported(view);
    // Each of the 2 x 2 monitors is 200 x 150 pixels. The window spans (40, 30) to (160, 120),
    // inside the first monitor, so fitting gives it the fractions 0 to 0.5.
    m_pWall->DoubleClick(Centre(pWindow));
    QVERIFY(pWindow->IsSelfAdapted());
    QVERIFY(Exactly(pWindow->GetScaleRect(), ScaleRect(0, 0, 0.5, 0.5)));
    // A double click contains two presses and releases, yet it must leave just one entry in the
    // history.
    QCOMPARE(Stack()->count(), 1);
    QCOMPARE(Stack()->text(0), QStringLiteral("Fit window 1-1"));
    const QVector<QVector<int>> fitted = Exported(view);
    Stack()->undo();
    QVERIFY(!pWindow->IsSelfAdapted());
    QCOMPARE(Exported(view), before);
    Stack()->redo();
    QVERIFY(pWindow->IsSelfAdapted());
    QCOMPARE(Exported(view), fitted);
}

// Key edits of the same kind in a row share one undo entry, so that holding an arrow key can be
// undone at once. A change from moving to resizing starts a new entry.
void TestNormalUndo::consecutiveKeyEditsMerge()
{
    FyTVWallNormalWnd &view = m_pWall->View();
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.1, 0.1, 0.4, 0.4));
    m_pWall->Click(Centre(pWindow));
    FocusView();
    const QVector<QVector<int>> before = Exported(view);
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Right);
    QCOMPARE(Stack()->count(), 1);
    const QVector<QVector<int>> moved = Exported(view);
    // One press widens and the other heightens. Both are resizes, so they merge into the second
    // entry: from x = 43 after three moves, the result is 121 x 91.
    Key(Qt::Key_Right, Qt::ControlModifier);
    Key(Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(Stack()->count(), 2);
    QCOMPARE(Stack()->text(1), QStringLiteral("Resize window 1-1"));
    QCOMPARE(pWindow->geometry(), QRectF(43, 30, 121, 91));

    Stack()->undo();
    QCOMPARE(Exported(view), moved);
    Stack()->undo();
    QCOMPARE(Exported(view), before);
    QCOMPARE(pWindow->geometry(), QRectF(40, 30, 120, 90));

    // After an undo the next key edit is an entry of its own.
    Key(Qt::Key_Left);
    // Pushing after two undos drops both undone entries, so exactly one is left. Index 1 shows
    // that it is applied and was not merged into an old one.
    QCOMPARE(Stack()->count(), 1);
    QCOMPARE(Stack()->index(), 1);
    QCOMPARE(pWindow->pos(), QPointF(39, 30));
}

// An undo entry must follow its windows and not their indexes, and must pass over a window that
// has been deleted since.
void TestNormalUndo::commandLeavesOutADeletedWindow()
{
    FyTVWallNormalWnd &view = m_pWall->View();
    view.SetWindowSelectionMode(FyTVWallNormalWnd::MultiSelection);
    FyTVWallNormalWindow *pFirst = Open(ScaleRect(0.1, 0.1, 0.3, 0.3));
    Open(ScaleRect(0.4, 0.1, 0.6, 0.3));
    FyTVWallNormalWindow *pThird = Open(ScaleRect(0.7, 0.1, 0.9, 0.3));
    m_pWall->Click(Centre(pFirst));
    FocusView();
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(Stack()->text(0), QStringLiteral("Move 3 windows"));
    // Deleting index 1 makes the third window index 1. The undo therefore reports 0 and 1, and the
    // third window returns to its own place, not the deleted window's.
    QVERIFY(view.DeleteWindow(0, 1));
    QSignalSpy geoSpy(&view, &FyTVWallNormalWnd::SignalWindowGeoChanged);
    Stack()->undo();
    QCOMPARE(geoSpy.count(), 2);
    QCOMPARE(geoSpy.at(0).at(1).toInt(), 0);
    QCOMPARE(geoSpy.at(1).at(1).toInt(), 1);
    QVERIFY(Exactly(pFirst->GetScaleRect(), ScaleRect(0.1, 0.1, 0.3, 0.3)));
    QVERIFY(Exactly(pThird->GetScaleRect(), ScaleRect(0.7, 0.1, 0.9, 0.3)));
    Stack()->redo();
    // Two signals from the undo and two from the redo, with the deleted window left out of both.
    QCOMPARE(geoSpy.count(), 4);
    QCOMPARE(pThird->pos(), QPointF(280, 40));
}

// Changes made through the view's public calls are the client's own, so none of them may appear in
// the user's history, whether they concern windows, selection or screens.
void TestNormalUndo::clientCallsPushNothing()
{
    FyTVWallNormalWnd &view = m_pWall->View();
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.1, 0.1, 0.4, 0.4));
    view.SetWindowScale(0, 0, ScaleRect(0.2, 0.2, 0.5, 0.5));
    view.SetWindowZValue(0, 0, 4);
    view.SetSelectedWindowIndexs(0, 0);
    Open(ScaleRect(0.6, 0.6, 0.9, 0.9));
    view.DeleteWindow(0, 1);
    view.AddScreen(ScaleRect(0, 0.5, 0.5, 1), QVariant(2));
    view.SetScreenFreeMode(0, true);
    QCOMPARE(Stack()->count(), 0);

    // History survives windows being opened.
    m_pWall->Click(Centre(pWindow));
    FocusView();
    Key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(Stack()->count(), 1);
    Open(ScaleRect(0.6, 0.6, 0.9, 0.9));
    QCOMPARE(Stack()->count(), 1);
    Stack()->undo();
    // Undo returns to the rectangle the client set with SetWindowScale, not to the 0.1 to 0.4 at
    // which the window was opened.
    QVERIFY(Exactly(pWindow->GetScaleRect(), ScaleRect(0.2, 0.2, 0.5, 0.5)));
}

void TestNormalUndo::deletingAllScreensClearsTheHistory()
{
    FyTVWallNormalWnd &view = m_pWall->View();
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.1, 0.1, 0.4, 0.4));
    m_pWall->Click(Centre(pWindow));
    FocusView();
    Key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(Stack()->count(), 1);
    // The entries refer to windows that are gone once all screens are deleted, so the history is
    // emptied with them.
    QVERIFY(view.DeleteAllScreen());
    QCOMPARE(Stack()->count(), 0);
    QVERIFY(!Stack()->canUndo());
}

void TestNormalUndo::undoKeysWorkWhileTheWallHasFocus()
{
    FyTVWallNormalWnd &view = m_pWall->View();
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.1, 0.1, 0.4, 0.4));
    m_pWall->Drag(Centre(pWindow), Centre(pWindow) + QPointF(40, 0));
    QCOMPARE(pWindow->pos(), QPointF(80, 30));
    FocusView();
    // Takes the platform's first binding for each action, since the redo key in particular differs
    // between platforms. The check below stops the test where the platform has none.
    const QKeySequence undo = QKeySequence::keyBindings(QKeySequence::Undo).value(0);
    const QKeySequence redo = QKeySequence::keyBindings(QKeySequence::Redo).value(0);
    QVERIFY(!undo.isEmpty() && !redo.isEmpty());
    QTest::keySequence(&view, undo);
    QCOMPARE(pWindow->pos(), QPointF(40, 30));
    QTest::keySequence(&view, redo);
    QCOMPARE(pWindow->pos(), QPointF(80, 30));
    // Ctrl+Z is also tried literally, on top of the platform's first binding. The redo before it
    // has put the window back at 80, so there is a step to undo.
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(pWindow->pos(), QPointF(40, 30));
    // Ctrl+Shift+Z is tried only where the platform lists it among its redo keys; elsewhere the
    // view need not react to it.
    if (QKeySequence::keyBindings(QKeySequence::Redo)
            .contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z))) {
        QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(pWindow->pos(), QPointF(80, 30));
    }
}

// Reads single pixels to see where the focus ring is. The ring appears only after a key has been
// used on the focused wall, and it moves with the selected window.
void TestNormalUndo::focusedWindowShowsItsFocus()
{
    FyTVWallNormalWnd &view = m_pWall->View();
    FyTVWallNormalWindow *pFirst = Open(ScaleRect(0.1, 0.1, 0.4, 0.4));
    FyTVWallNormalWindow *pSecond = Open(ScaleRect(0.5, 0.1, 0.9, 0.4));
    m_pWall->Click(Centre(pFirst));
    // The click may have given the view the focus, so it is taken away before the reference
    // picture is made.
    view.clearFocus();
    QTRY_VERIFY(!view.hasFocus());
    // Both points lie 3 pixels inside the left edge of their window, at half height: the windows
    // start at x = 40 and x = 200, and 30 + 90 / 2 is 75.
    const QPoint ptFirst = QPoint(43, 75);
    const QPoint ptSecond = QPoint(203, 75);
    const QRgb focus = TVWallKeyEdit::FocusColor.rgb();
    QImage shown = m_pWall->Shown();
    QVERIFY(shown.pixel(ptFirst) != focus);

    // Focus without a key pressed on the wall shows nothing new.
    FocusView();
    QVERIFY(m_pWall->Shown() == shown);
    QTest::keyClick(&view, Qt::Key_Shift);
    shown = m_pWall->Shown();
    QCOMPARE(shown.pixel(ptFirst), focus);
    // A second point near the top of the same edge, 5 pixels below the corner, so that a short
    // mark in the middle would not pass for a ring.
    QCOMPARE(shown.pixel(QPoint(43, 35)), focus);
    QVERIFY(shown.pixel(ptSecond) != focus);

    Key(Qt::Key_Tab, Qt::ControlModifier);
    shown = m_pWall->Shown();
    QVERIFY(shown.pixel(ptFirst) != focus);
    QCOMPARE(shown.pixel(ptSecond), focus);
    // The picture from Shown() and the one from Repainted() must agree that the ring is on the
    // second window.
    QCOMPARE(m_pWall->Repainted().pixel(ptSecond), focus);
    Q_UNUSED(pSecond)
}

// The accessible state has to match what the user sees: a window counts as focused only while it
// is the selected one and the view itself has the focus.
void TestNormalUndo::focusedWindowReportsFocusToAssistiveTools()
{
    FyTVWallNormalWnd &view = m_pWall->View();
    FyTVWallNormalWindow *pFirst = Open(ScaleRect(0.1, 0.1, 0.4, 0.4));
    FyTVWallNormalWindow *pSecond = Open(ScaleRect(0.5, 0.1, 0.9, 0.4));
    m_pWall->Click(Centre(pFirst));
    FocusView();
    QTest::keyClick(&view, Qt::Key_Shift);
    // The same two interfaces are read again after the selection moves, so their state must be
    // current at each call and not fixed when they were queried.
    QAccessibleInterface *pFirstInterface = QAccessible::queryAccessibleInterface(pFirst);
    QAccessibleInterface *pSecondInterface = QAccessible::queryAccessibleInterface(pSecond);
    QVERIFY(pFirstInterface && pSecondInterface);
    QVERIFY(pFirstInterface->state().focusable);
    QVERIFY(pFirstInterface->state().focused);
    QVERIFY(!pSecondInterface->state().focused);
    Key(Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(!pFirstInterface->state().focused);
    QVERIFY(pSecondInterface->state().focused);
    view.clearFocus();
    // Waits with a retry because losing the focus may take effect only after events have been
    // processed.
    QTRY_VERIFY(!pSecondInterface->state().focused);
}

// Supplies main() with the application object. The generated moc file has to be included below it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestNormalUndo)
#include "tst_fytvwallnormalundo.moc"
