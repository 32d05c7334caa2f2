// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallKeyEdit.h"
#include "UI/TVWallOperateWnd/TVWallKeyInput.h"
#include "UI/TVWallOperateWnd/TVWallKeyTarget.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QtTest>

using UICommonMdl::TVWallKeyEdit;

// Checks keyboard editing of wall windows in three layers: TVWallKeyEdit turns a key event into an
// action and a step, TVWallKeyTarget decides whether the view can use that action, and
// TVWallKeyInput catches the keys ahead of shortcuts. A fake target logs the requests it gets, and
// a small window with competing shortcuts stands in for the application. Both the target and the
// input's handler take a flag that separates asking whether a key is usable from carrying it out,
// and the tests hold the two apart. Declaring the action enum as a metatype lets it travel in the
// test tables, which store their values by metatype.
Q_DECLARE_METATYPE(TVWallKeyEdit::Action)

class TestTVWallKeyEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nullEventIsNoEdit();
    void keysMapToTheirEdits_data();
    void keysMapToTheirEdits();
    void shortcutOverrideAsksForTheSameEdit();
    void resizeKeepsTheMinimumAndTheScreen_data();
    void resizeKeepsTheMinimumAndTheScreen();
    void targetTakesKeysOnlyWhenItCanUseThem_data();
    void targetTakesKeysOnlyWhenItCanUseThem();
    void targetClosesHighestFirstAndSelectsWrapping();
    void inputTakesKeysBeforeApplicationShortcuts();
    void inputLeavesKeysTheViewCannotUse();
};

void TestTVWallKeyEdit::nullEventIsNoEdit()
{
    // Starts at a non-zero value so that a write to the step would be noticed: a null event must
    // return NoAction and leave the caller's point alone.
    QPointF ptStep(3, 4);
    QCOMPARE(TVWallKeyEdit::ActionFor(nullptr, &ptStep), TVWallKeyEdit::NoAction);
    QCOMPARE(ptStep, QPointF(3, 4));
}

void TestTVWallKeyEdit::keysMapToTheirEdits_data()
{
    // Test rows check each value's type against its column, so the enum keys and modifiers have to
    // be cast to int below.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<TVWallKeyEdit::Action>("action");
    QTest::addColumn<QPointF>("step");

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Expected step for actions that carry no distance.
    const QPointF zero;
    // Steps follow screen coordinates, with y growing downwards, so up is (0, -1).
    QTest::newRow("left moves by one")
        << int(Qt::Key_Left) << none << TVWallKeyEdit::Move << QPointF(-1, 0);
    QTest::newRow("right moves by one")
        << int(Qt::Key_Right) << none << TVWallKeyEdit::Move << QPointF(1, 0);
    QTest::newRow("up moves by one")
        << int(Qt::Key_Up) << none << TVWallKeyEdit::Move << QPointF(0, -1);
    QTest::newRow("down moves by one")
        << int(Qt::Key_Down) << none << TVWallKeyEdit::Move << QPointF(0, 1);
    // Arrow keys on the numeric pad arrive with KeypadModifier set. It must be ignored, or an
    // exact comparison with NoModifier would lose them.
    QTest::newRow("keypad arrow moves")
        << int(Qt::Key_Down) << int(Qt::KeypadModifier) << TVWallKeyEdit::Move << QPointF(0, 1);
    // Shift multiplies the step by ten and leaves the action unchanged, both for moving and, with
    // Ctrl held, for resizing.
    QTest::newRow("shift left moves by ten")
        << int(Qt::Key_Left) << shift << TVWallKeyEdit::Move << QPointF(-10, 0);
    QTest::newRow("shift down moves by ten")
        << int(Qt::Key_Down) << shift << TVWallKeyEdit::Move << QPointF(0, 10);
    // Ctrl switches from Move to Resize, and the step becomes a change of size: positive x widens,
    // positive y makes the window taller.
    QTest::newRow("ctrl right widens")
        << int(Qt::Key_Right) << ctrl << TVWallKeyEdit::Resize << QPointF(1, 0);
    QTest::newRow("ctrl left narrows")
        << int(Qt::Key_Left) << ctrl << TVWallKeyEdit::Resize << QPointF(-1, 0);
    QTest::newRow("ctrl down heightens")
        << int(Qt::Key_Down) << ctrl << TVWallKeyEdit::Resize << QPointF(0, 1);
    QTest::newRow("ctrl up shortens")
        << int(Qt::Key_Up) << ctrl << TVWallKeyEdit::Resize << QPointF(0, -1);
    QTest::newRow("ctrl shift right widens by ten")
        << int(Qt::Key_Right) << ctrlShift << TVWallKeyEdit::Resize << QPointF(10, 0);
    QTest::newRow("ctrl shift up shortens by ten")
        << int(Qt::Key_Up) << ctrlShift << TVWallKeyEdit::Resize << QPointF(0, -10);
    QTest::newRow("alt arrow is no edit")
        << int(Qt::Key_Left) << int(Qt::AltModifier) << TVWallKeyEdit::NoAction << zero;
    QTest::newRow("ctrl tab selects next")
        << int(Qt::Key_Tab) << ctrl << TVWallKeyEdit::NextWindow << zero;
    QTest::newRow("ctrl shift tab selects previous")
        << int(Qt::Key_Tab) << ctrlShift << TVWallKeyEdit::PreviousWindow << zero;
    // Qt commonly reports Shift+Tab as Key_Backtab, so both spellings of Ctrl+Shift+Tab have to
    // give PreviousWindow.
    QTest::newRow("ctrl backtab selects previous")
        << int(Qt::Key_Backtab) << ctrlShift << TVWallKeyEdit::PreviousWindow << zero;
    // Without Ctrl, Tab and Backtab must stay NoAction, or keyboard users could not move the focus
    // out of the wall.
    QTest::newRow("plain tab is left to focus")
        << int(Qt::Key_Tab) << none << TVWallKeyEdit::NoAction << zero;
    QTest::newRow("backtab is left to focus")
        << int(Qt::Key_Backtab) << shift << TVWallKeyEdit::NoAction << zero;
    QTest::newRow("ctrl a selects all")
        << int(Qt::Key_A) << ctrl << TVWallKeyEdit::SelectAll << zero;
    QTest::newRow("plain a is no edit")
        << int(Qt::Key_A) << none << TVWallKeyEdit::NoAction << zero;
    QTest::newRow("delete closes")
        << int(Qt::Key_Delete) << none << TVWallKeyEdit::CloseWindows << zero;
    QTest::newRow("shift delete is no edit")
        << int(Qt::Key_Delete) << shift << TVWallKeyEdit::NoAction << zero;
    QTest::newRow("return maximises")
        << int(Qt::Key_Return) << none << TVWallKeyEdit::ToggleMaximized << zero;
    QTest::newRow("keypad enter maximises")
        << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << TVWallKeyEdit::ToggleMaximized << zero;
    QTest::newRow("escape cancels")
        << int(Qt::Key_Escape) << none << TVWallKeyEdit::CancelDrag << zero;
    QTest::newRow("ctrl z undoes") << int(Qt::Key_Z) << ctrl << TVWallKeyEdit::Undo << zero;
    QTest::newRow("ctrl shift z redoes")
        << int(Qt::Key_Z) << ctrlShift << TVWallKeyEdit::Redo << zero;
}

void TestTVWallKeyEdit::keysMapToTheirEdits()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(TVWallKeyEdit::Action, action);
    QFETCH(QPointF, step);

    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    // Starts at (0, 0), so the rows without a distance pass whether the step is set to zero or
    // left untouched.
    QPointF ptStep;
    QCOMPARE(TVWallKeyEdit::ActionFor(&event, &ptStep), action);
    QCOMPARE(ptStep, step);
}

void TestTVWallKeyEdit::shortcutOverrideAsksForTheSameEdit()
{
    // Qt sends ShortcutOverride to the focus widget before it tries shortcuts. The mapping has to
    // give the same answer for it as for the key press, or a key could be claimed in one phase and
    // not recognised in the other.
    const QKeyEvent event(QEvent::ShortcutOverride, Qt::Key_Right, Qt::ShiftModifier);
    QPointF ptStep;
    QCOMPARE(TVWallKeyEdit::ActionFor(&event, &ptStep), TVWallKeyEdit::Move);
    QCOMPARE(ptStep, QPointF(10, 0));
}

void TestTVWallKeyEdit::resizeKeepsTheMinimumAndTheScreen_data()
{
    // Columns are the window's start on one axis, its extent, the change asked for and the extent
    // that comes out. The minimum extent of 50 and the screen size of 400 are fixed in the test
    // body.
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("extent");
    QTest::addColumn<double>("change");
    QTest::addColumn<double>("result");

    QTest::newRow("widens") << 10.0 << 100.0 << 1.0 << 101.0;
    QTest::newRow("narrows") << 10.0 << 100.0 << -10.0 << 90.0;
    // 55 - 10 = 45 is below the minimum, so the extent stops at 50.
    QTest::newRow("stops at the minimum") << 10.0 << 55.0 << -10.0 << 50.0;
    QTest::newRow("at the minimum stays") << 10.0 << 50.0 << -1.0 << 50.0;
    // A window already under the minimum is not pushed up to 50 when asked to shrink; it keeps its
    // 40. The next row shows it may still grow in ordinary steps, to 41.
    QTest::newRow("smaller than the minimum stays") << 10.0 << 40.0 << -1.0 << 40.0;
    QTest::newRow("smaller than the minimum widens") << 10.0 << 40.0 << 1.0 << 41.0;
    // 300 + 95 + 10 = 405 would pass the screen edge at 400, so the extent is cut to 400 - 300 =
    // 100.
    QTest::newRow("stops at the screen edge") << 300.0 << 95.0 << 10.0 << 100.0;
    QTest::newRow("at the screen edge stays") << 300.0 << 100.0 << 1.0 << 100.0;
    // The window already ends at 420. Growth is refused, but the extent is not snapped back to
    // 100, so a key press never makes a jump the user did not ask for.
    QTest::newRow("beyond the edge does not grow") << 300.0 << 120.0 << 1.0 << 120.0;
    // Shrinking is allowed even though the window still ends at 419, beyond the edge.
    QTest::newRow("beyond the edge narrows") << 300.0 << 120.0 << -1.0 << 119.0;
}

void TestTVWallKeyEdit::resizeKeepsTheMinimumAndTheScreen()
{
    QFETCH(double, start);
    QFETCH(double, extent);
    QFETCH(double, change);
    QFETCH(double, result);
    QCOMPARE(TVWallKeyEdit::ResizedExtent(start, extent, change, 50.0, 400.0), result);
}

namespace {

// One screen of windows, each selected or not and free or fixed, that records what it is asked.
class FakeKeyTarget : public UICommonMdl::TVWallKeyTarget
{
public:
    QUndoStack m_stack;
    bool m_bDragging = false;
    int m_iMode = 1;
    int m_iScreen = 0;
    // Runs parallel to m_lstFree: both lists need one entry per window, since WindowCount takes
    // its size from this one and the same index is used with at() in both.
    QList<bool> m_lstSelected;
    QList<bool> m_lstFree;
    // Index of the window the next or previous step starts from; -1 means none. SelectAlone does
    // not update it, so tests set it by hand.
    int m_iFocus = -1;
    // Log of the requests in the order they came. Undo and redo leave no entry here; they show
    // only in m_stack.
    QStringList m_lstDone;

protected:
    // The accessor is const but has to hand out a stack that can be changed, hence the cast on the
    // member.
    QUndoStack *UndoStack() const override { return const_cast<QUndoStack *>(&m_stack); }
    bool IsDragging() const override { return m_bDragging; }
    void CancelDrags() override { m_lstDone << QStringLiteral("cancel"); }
    int SelectionMode() const override { return m_iMode; }
    int SelectedScreen() const override { return m_iScreen; }
    int WindowCount(int) const override { return m_lstSelected.size(); }
    bool IsWindowSelected(int, int i) const override { return m_lstSelected.at(i); }
    bool IsWindowFree(int, int i) const override { return m_lstFree.at(i); }
    int FocusWindow(int) const override { return m_iFocus; }
    void EditSelectedWindows(int, TVWallKeyEdit::Action, const QPointF &) override
    {
        m_lstDone << QStringLiteral("edit");
    }
    void SelectAlone(int, int i) override { m_lstDone << QStringLiteral("select %1").arg(i); }
    void SelectAll(int) override { m_lstDone << QStringLiteral("all"); }
    void RequestClose(int, int i) override { m_lstDone << QStringLiteral("close %1").arg(i); }
    void ToggleMaximized(int, int i) override { m_lstDone << QStringLiteral("max %1").arg(i); }
};

// Does nothing when undone or redone; it only gives the undo stack an entry to step over.
class NoteCommand : public QUndoCommand
{
public:
    void undo() override { }
    void redo() override { }
};

// A window with a watched widget between two line edits and an application-wide Ctrl+Z and Left.
struct KeyInputWindow
{
    KeyInputWindow()
    {
        auto *pLayout = new QVBoxLayout(&window);
        pBefore = new QLineEdit(&window);
        pWall = new QWidget(&window);
        // Reachable by Tab and by click, while the inner widget below takes focus by click only.
        // Tab from the wall therefore skips the inner widget and lands on pAfter.
        pWall->setFocusPolicy(Qt::StrongFocus);
        pInner = new QWidget(pWall);
        pInner->setFocusPolicy(Qt::ClickFocus);
        pAfter = new QLineEdit(&window);
        pLayout->addWidget(pBefore);
        pLayout->addWidget(pWall);
        pLayout->addWidget(pAfter);
        // These shortcuts use the same keys as the wall's Undo and Move, so iShortcuts tells which
        // side won a key press.
        for (const QKeySequence &key :
             { QKeySequence(QKeySequence::Undo), QKeySequence(Qt::Key_Left) }) {
            auto *pAction = new QAction(&window);
            pAction->setShortcut(key);
            QObject::connect(pAction, &QAction::triggered, [this] { ++iShortcuts; });
            window.addAction(pAction);
        }
    }

    // Held by value and parent of the widgets and actions, so its destructor deletes them; the
    // pointers below own nothing.
    QWidget window;
    QLineEdit *pBefore = nullptr;
    QWidget *pWall = nullptr;
    QWidget *pInner = nullptr;
    QLineEdit *pAfter = nullptr;
    int iShortcuts = 0;
};

} // namespace

void TestTVWallKeyEdit::targetTakesKeysOnlyWhenItCanUseThem_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("dragging");
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("selection"); // per window: s selected free, f selected fixed, - none
    QTest::addColumn<bool>("taken");

    // Moving needs mode 1 or 2, a selected screen, no drag in progress and at least one window
    // that is both selected and free. The following rows take these away one at a time.
    QTest::newRow("move a selected free window")
        << int(TVWallKeyEdit::Move) << 1 << false << 0 << "s-" << true;
    QTest::newRow("move only fixed windows")
        << int(TVWallKeyEdit::Move) << 2 << false << 0 << "f-" << false;
    QTest::newRow("move in selection mode 0")
        << int(TVWallKeyEdit::Move) << 0 << false << 0 << "s-" << false;
    QTest::newRow("move without a selected screen")
        << int(TVWallKeyEdit::Resize) << 1 << false << -1 << "s-" << false;
    QTest::newRow("move during a drag")
        << int(TVWallKeyEdit::Move) << 1 << true << 0 << "s-" << false;
    // Escape needs nothing but a running drag: it is taken even in mode 0, with no screen selected
    // and no windows.
    QTest::newRow("escape during a drag")
        << int(TVWallKeyEdit::CancelDrag) << 0 << true << -1 << "" << true;
    QTest::newRow("escape without a drag")
        << int(TVWallKeyEdit::CancelDrag) << 1 << false << 0 << "s-" << false;
    // Stepping through windows needs no selection, only a window to land on, so the empty screen
    // in the next row refuses it.
    QTest::newRow("next window with none selected")
        << int(TVWallKeyEdit::NextWindow) << 1 << false << 0 << "--" << true;
    QTest::newRow("next window on an empty screen")
        << int(TVWallKeyEdit::NextWindow) << 1 << false << 0 << "" << false;
    // Selecting everything is refused in mode 1 and taken in mode 2, even when nothing is selected
    // yet.
    QTest::newRow("select all in mode 1")
        << int(TVWallKeyEdit::SelectAll) << 1 << false << 0 << "s-" << false;
    QTest::newRow("select all in mode 2")
        << int(TVWallKeyEdit::SelectAll) << 2 << false << 0 << "--" << true;
    QTest::newRow("maximise one window")
        << int(TVWallKeyEdit::ToggleMaximized) << 1 << false << 0 << "-s" << true;
    // Two selected windows are refused although both are free: maximising works on exactly one.
    QTest::newRow("maximise two windows")
        << int(TVWallKeyEdit::ToggleMaximized) << 2 << false << 0 << "ss" << false;
    QTest::newRow("maximise a fixed window")
        << int(TVWallKeyEdit::ToggleMaximized) << 1 << false << 0 << "f-" << false;
    QTest::newRow("delete a fixed window")
        << int(TVWallKeyEdit::CloseWindows) << 1 << false << 0 << "f-" << false;
    QTest::newRow("undo with an empty history")
        << int(TVWallKeyEdit::Undo) << 1 << false << 0 << "s-" << false;
}

void TestTVWallKeyEdit::targetTakesKeysOnlyWhenItCanUseThem()
{
    QFETCH(int, action);
    QFETCH(int, mode);
    QFETCH(bool, dragging);
    QFETCH(int, screen);
    QFETCH(QString, selection);
    QFETCH(bool, taken);

    FakeKeyTarget target;
    target.m_iMode = mode;
    target.m_bDragging = dragging;
    target.m_iScreen = screen;
    // Turns the selection text into the two lists: "f-" gives selected {true, false} and free
    // {false, false}. A window that is not selected is thus marked fixed too.
    for (const QChar c : selection) {
        target.m_lstSelected << (c != QLatin1Char('-'));
        target.m_lstFree << (c == QLatin1Char('s'));
    }
    const auto eAction = TVWallKeyEdit::Action(action);
    // The first call only asks and must leave the log empty; the second performs. Both must give
    // the same answer, since a key claimed on the question would otherwise be swallowed without
    // effect.
    QCOMPARE(target.HandleKey(eAction, QPointF(1, 0), false), taken);
    QVERIFY(target.m_lstDone.isEmpty());
    QCOMPARE(target.HandleKey(eAction, QPointF(1, 0), true), taken);
    // A refused key must leave no trace, and a taken one must reach the view.
    QCOMPARE(target.m_lstDone.isEmpty(), !taken);
}

void TestTVWallKeyEdit::targetClosesHighestFirstAndSelectsWrapping()
{
    FakeKeyTarget target;
    target.m_iMode = 2;
    // Windows 0, 2 and 3 are selected, but 2 is fixed, so only 3 and 0 may be closed. Going from
    // the highest index down keeps the remaining indices valid when closing a window shifts those
    // after it.
    target.m_lstSelected = { true, false, true, true };
    target.m_lstFree = { true, true, false, true };
    QVERIFY(target.HandleKey(TVWallKeyEdit::CloseWindows, QPointF(), true));
    QCOMPARE(target.m_lstDone, (QStringList { "close 3", "close 0" }));

    target.m_lstDone.clear();
    // With four windows, next from 3 wraps to 0 and previous from 0 wraps to 3. With no focus
    // window, next starts at 0 and previous at 3.
    target.m_iFocus = 3;
    target.HandleKey(TVWallKeyEdit::NextWindow, QPointF(), true);
    target.m_iFocus = 0;
    target.HandleKey(TVWallKeyEdit::PreviousWindow, QPointF(), true);
    target.m_iFocus = -1;
    target.HandleKey(TVWallKeyEdit::NextWindow, QPointF(), true);
    target.HandleKey(TVWallKeyEdit::PreviousWindow, QPointF(), true);
    QCOMPARE(target.m_lstDone, (QStringList { "select 0", "select 3", "select 0", "select 3" }));

    // The stack takes ownership of the command and calls its redo() at once, so there is now one
    // step to undo.
    target.m_stack.push(new NoteCommand);
    QVERIFY(target.HandleKey(TVWallKeyEdit::Undo, QPointF(), true));
    QVERIFY(!target.m_stack.canUndo());
    QVERIFY(target.HandleKey(TVWallKeyEdit::Redo, QPointF(), true));
    // The redo above made undo possible again, so the drag is the only reason left for the refusal
    // below.
    target.m_bDragging = true;
    QVERIFY(!target.HandleKey(TVWallKeyEdit::Undo, QPointF(), false));
}

void TestTVWallKeyEdit::inputTakesKeysBeforeApplicationShortcuts()
{
    KeyInputWindow window;
    QList<TVWallKeyEdit::Action> lstDone;
    auto *pInput = new UICommonMdl::TVWallKeyInput(
        [&](TVWallKeyEdit::Action eAction, const QPointF &, bool bPerform) {
            // The handler is called to ask as well as to perform; recording only the second kind
            // leaves one entry per key press.
            if (bPerform)
                lstDone.append(eAction);
            return true;
        },
        window.pWall);
    pInput->Watch(window.pWall);
    window.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.window));
    // Only pWall is watched, yet the focus goes to its child, so the test also covers keys that
    // arrive at a descendant.
    window.pInner->setFocus();
    QCOMPARE(QApplication::focusWidget(), window.pInner);

    // keyClick gives shortcuts their chance before delivering the key press, so both actions of
    // the window would fire here if the input did not claim the keys first.
    QTest::keyClick(window.pInner, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window.pInner, Qt::Key_Left);
    QCOMPARE(lstDone, (QList<TVWallKeyEdit::Action> { TVWallKeyEdit::Undo, TVWallKeyEdit::Move }));
    QCOMPARE(window.iShortcuts, 0);
}

void TestTVWallKeyEdit::inputLeavesKeysTheViewCannotUse()
{
    KeyInputWindow window;
    int iAsked = 0;
    auto *pInput = new UICommonMdl::TVWallKeyInput(
        [&](TVWallKeyEdit::Action, const QPointF &, bool bPerform) {
            // A handler that refuses every key must never be told to perform one. Q_ASSERT checks
            // this in debug builds only.
            Q_ASSERT(!bPerform);
            ++iAsked;
            return false;
        },
        window.pWall);
    pInput->Watch(window.pWall);
    window.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.window));
    window.pWall->setFocus();

    QTest::keyClick(window.pWall, Qt::Key_Z, Qt::ControlModifier);
    // The refused Ctrl+Z goes on to the window's own action, and fires it exactly once.
    QCOMPARE(window.iShortcuts, 1);
    // Without this check the test would also pass if the input were not watching the wall.
    QVERIFY(iAsked > 0);
    // Plain Tab maps to no edit, so Qt's normal focus change must still happen.
    QTest::keyClick(window.pWall, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.pAfter);
}

// Widgets need a full QApplication, which this macro creates before running the slots.
QTEST_MAIN(TestTVWallKeyEdit)
#include "tst_tvwallkeyedit.moc"
