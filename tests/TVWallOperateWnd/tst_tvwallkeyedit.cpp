// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallKeyEdit.h"
#include "UI/TVWallOperateWnd/TVWallKeyInput.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using UICommonMdl::TVWallKeyEdit;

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
    void inputTakesKeysBeforeApplicationShortcuts();
    void inputLeavesKeysTheViewCannotUse();
};

void TestTVWallKeyEdit::nullEventIsNoEdit()
{
    QPointF ptStep(3, 4);
    QCOMPARE(TVWallKeyEdit::ActionFor(nullptr, &ptStep), TVWallKeyEdit::NoAction);
    QCOMPARE(ptStep, QPointF(3, 4));
}

void TestTVWallKeyEdit::keysMapToTheirEdits_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<TVWallKeyEdit::Action>("action");
    QTest::addColumn<QPointF>("step");

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const QPointF zero;
    QTest::newRow("left moves by one")
        << int(Qt::Key_Left) << none << TVWallKeyEdit::Move << QPointF(-1, 0);
    QTest::newRow("right moves by one")
        << int(Qt::Key_Right) << none << TVWallKeyEdit::Move << QPointF(1, 0);
    QTest::newRow("up moves by one")
        << int(Qt::Key_Up) << none << TVWallKeyEdit::Move << QPointF(0, -1);
    QTest::newRow("down moves by one")
        << int(Qt::Key_Down) << none << TVWallKeyEdit::Move << QPointF(0, 1);
    QTest::newRow("keypad arrow moves")
        << int(Qt::Key_Down) << int(Qt::KeypadModifier) << TVWallKeyEdit::Move << QPointF(0, 1);
    QTest::newRow("shift left moves by ten")
        << int(Qt::Key_Left) << shift << TVWallKeyEdit::Move << QPointF(-10, 0);
    QTest::newRow("shift down moves by ten")
        << int(Qt::Key_Down) << shift << TVWallKeyEdit::Move << QPointF(0, 10);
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
    QTest::newRow("ctrl backtab selects previous")
        << int(Qt::Key_Backtab) << ctrlShift << TVWallKeyEdit::PreviousWindow << zero;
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
    QPointF ptStep;
    QCOMPARE(TVWallKeyEdit::ActionFor(&event, &ptStep), action);
    QCOMPARE(ptStep, step);
}

void TestTVWallKeyEdit::shortcutOverrideAsksForTheSameEdit()
{
    const QKeyEvent event(QEvent::ShortcutOverride, Qt::Key_Right, Qt::ShiftModifier);
    QPointF ptStep;
    QCOMPARE(TVWallKeyEdit::ActionFor(&event, &ptStep), TVWallKeyEdit::Move);
    QCOMPARE(ptStep, QPointF(10, 0));
}

void TestTVWallKeyEdit::resizeKeepsTheMinimumAndTheScreen_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("extent");
    QTest::addColumn<double>("change");
    QTest::addColumn<double>("result");

    QTest::newRow("widens") << 10.0 << 100.0 << 1.0 << 101.0;
    QTest::newRow("narrows") << 10.0 << 100.0 << -10.0 << 90.0;
    QTest::newRow("stops at the minimum") << 10.0 << 55.0 << -10.0 << 50.0;
    QTest::newRow("at the minimum stays") << 10.0 << 50.0 << -1.0 << 50.0;
    QTest::newRow("smaller than the minimum stays") << 10.0 << 40.0 << -1.0 << 40.0;
    QTest::newRow("smaller than the minimum widens") << 10.0 << 40.0 << 1.0 << 41.0;
    QTest::newRow("stops at the screen edge") << 300.0 << 95.0 << 10.0 << 100.0;
    QTest::newRow("at the screen edge stays") << 300.0 << 100.0 << 1.0 << 100.0;
    QTest::newRow("beyond the edge does not grow") << 300.0 << 120.0 << 1.0 << 120.0;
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

// A window with a watched widget between two line edits and an application-wide Ctrl+Z and Left.
struct KeyInputWindow
{
    KeyInputWindow()
    {
        auto *pLayout = new QVBoxLayout(&window);
        pBefore = new QLineEdit(&window);
        pWall = new QWidget(&window);
        pWall->setFocusPolicy(Qt::StrongFocus);
        pInner = new QWidget(pWall);
        pInner->setFocusPolicy(Qt::ClickFocus);
        pAfter = new QLineEdit(&window);
        pLayout->addWidget(pBefore);
        pLayout->addWidget(pWall);
        pLayout->addWidget(pAfter);
        for (const QKeySequence &key :
             { QKeySequence(QKeySequence::Undo), QKeySequence(Qt::Key_Left) }) {
            auto *pAction = new QAction(&window);
            pAction->setShortcut(key);
            QObject::connect(pAction, &QAction::triggered, [this] { ++iShortcuts; });
            window.addAction(pAction);
        }
    }

    QWidget window;
    QLineEdit *pBefore = nullptr;
    QWidget *pWall = nullptr;
    QWidget *pInner = nullptr;
    QLineEdit *pAfter = nullptr;
    int iShortcuts = 0;
};

} // namespace

void TestTVWallKeyEdit::inputTakesKeysBeforeApplicationShortcuts()
{
    KeyInputWindow window;
    QList<TVWallKeyEdit::Action> lstDone;
    auto *pInput = new UICommonMdl::TVWallKeyInput(
        [&](TVWallKeyEdit::Action eAction, const QPointF &, bool bPerform) {
            if (bPerform)
                lstDone.append(eAction);
            return true;
        },
        window.pWall);
    pInput->Watch(window.pWall);
    window.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.window));
    window.pInner->setFocus();
    QCOMPARE(QApplication::focusWidget(), window.pInner);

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
    QCOMPARE(window.iShortcuts, 1);
    QVERIFY(iAsked > 0);
    QTest::keyClick(window.pWall, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.pAfter);
}

QTEST_MAIN(TestTVWallKeyEdit)
#include "tst_tvwallkeyedit.moc"
