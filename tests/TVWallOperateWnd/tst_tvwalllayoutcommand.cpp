// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallLayoutCommand.h"

#include <QUndoStack>
#include <QtTest>

#include <memory>
#include <vector>

using UICommonMdl::TVWallLayoutCommand;
using UICommonMdl::TVWallLayoutTarget;
using UICommonMdl::TVWallWindowState;

Q_DECLARE_METATYPE(TVWallLayoutCommand::Kind)

namespace {

TVWallWindowState state(double dLeft, double dTop, double dRight, double dBottom,
                        double dStack = 0.0)
{
    TVWallWindowState struState;
    struState.struScale = FyGUI::StructScaleRect { dLeft, dTop, dRight, dBottom, true };
    struState.dStackValue = dStack;
    return struState;
}

// One screen of windows that records what the commands ask of it.
class FakeWall : public TVWallLayoutTarget
{
public:
    explicit FakeWall(int iWindows)
    {
        for (int i = 0; i < iWindows; ++i) {
            m_vecWindows.emplace_back(std::make_unique<QObject>());
            m_vecStates.append(TVWallWindowState());
        }
    }

    QObject *Window(int i) const { return m_vecWindows.at(size_t(i)).get(); }
    void Close(int i)
    {
        m_vecWindows.erase(m_vecWindows.begin() + i);
        m_vecStates.removeAt(i);
    }

    int WindowIndex(int iScreen, const QObject *pWindow) const override
    {
        if (iScreen != 0)
            return -1;
        for (size_t i = 0; i < m_vecWindows.size(); ++i)
            if (m_vecWindows.at(i).get() == pWindow)
                return int(i);
        return -1;
    }
    void RestoreWindow(int iScreen, int iWindow, const TVWallWindowState &struState) override
    {
        m_vecStates[iWindow] = struState;
        m_lstReports.append(QPair<int, int>(iScreen, iWindow));
        if (m_iCloseOnReport >= 0) {
            Close(m_iCloseOnReport);
            m_iCloseOnReport = -1;
        }
    }
    void RestackWindows(int iScreen, const QVector<QPair<int, double>> &vecStack) override
    {
        Q_UNUSED(iScreen)
        m_vecRestacks.append(vecStack);
    }

    std::vector<std::unique_ptr<QObject>> m_vecWindows;
    QVector<TVWallWindowState> m_vecStates;
    QList<QPair<int, int>> m_lstReports;
    QVector<QVector<QPair<int, double>>> m_vecRestacks;
    int m_iCloseOnReport = -1;
};

TVWallLayoutCommand::Entry entry(FakeWall &wall, int iWindow, const TVWallWindowState &before,
                                 const TVWallWindowState &after)
{
    TVWallLayoutCommand::Entry result;
    result.pWindow = wall.Window(iWindow);
    result.iWindow = iWindow;
    result.struBefore = before;
    result.struAfter = after;
    return result;
}

} // namespace

class TestTVWallLayoutCommand : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void editWithoutChangeMakesNoCommand();
    void textsNameTheWindows_data();
    void textsNameTheWindows();
    void pushDoesNotApplyTheEditAgain();
    void undoAndRedoRestoreExactStatesInWindowOrder();
    void unchangedEntriesAreLeftOut();
    void deletedWindowIsLeftOut();
    void windowClosedDuringTheReportsIsSkipped();
    void restacksOnlyWhenTheEditDid();
    void consecutiveKeyEditsMerge();
    void editsThatDoNotMerge_data();
    void editsThatDoNotMerge();
    void undoneCommandTakesNoMoreMerges();
    void editsThatCancelOutLeaveNoEntry();
};

void TestTVWallLayoutCommand::editWithoutChangeMakesNoCommand()
{
    FakeWall wall(1);
    const TVWallWindowState same = state(0.1, 0.1, 0.5, 0.5);
    QVERIFY(!TVWallLayoutCommand::Create(&wall, TVWallLayoutCommand::Move, 0,
                                         { entry(wall, 0, same, same) }));
    QVERIFY(!TVWallLayoutCommand::Create(&wall, TVWallLayoutCommand::Move, 0, {}));
    QVERIFY(!TVWallLayoutCommand::Create(nullptr, TVWallLayoutCommand::Move, 0,
                                         { entry(wall, 0, same, state(0, 0, 1, 1)) }));
}

void TestTVWallLayoutCommand::textsNameTheWindows_data()
{
    QTest::addColumn<TVWallLayoutCommand::Kind>("kind");
    QTest::addColumn<int>("screen");
    QTest::addColumn<QList<int>>("windows");
    QTest::addColumn<QString>("text");

    QTest::newRow("move one") << TVWallLayoutCommand::Move << 0 << QList<int> { 1 }
                              << "Move window 1-2";
    QTest::newRow("key move one") << TVWallLayoutCommand::KeyMove << 2 << QList<int> { 0 }
                                  << "Move window 3-1";
    QTest::newRow("move two") << TVWallLayoutCommand::Move << 0 << QList<int> { 0, 3 }
                              << "Move 2 windows";
    QTest::newRow("resize three") << TVWallLayoutCommand::Resize << 0 << QList<int> { 0, 1, 2 }
                                  << "Resize 3 windows";
    QTest::newRow("key resize one")
        << TVWallLayoutCommand::KeyResize << 0 << QList<int> { 4 } << "Resize window 1-5";
    QTest::newRow("maximise") << TVWallLayoutCommand::Maximise << 1 << QList<int> { 0 }
                              << "Maximise window 2-1";
    QTest::newRow("restore") << TVWallLayoutCommand::Restore << 1 << QList<int> { 0 }
                             << "Restore window 2-1";
    QTest::newRow("fit") << TVWallLayoutCommand::SelfAdapt << 0 << QList<int> { 2 }
                         << "Fit window 1-3";
}

void TestTVWallLayoutCommand::textsNameTheWindows()
{
    QFETCH(TVWallLayoutCommand::Kind, kind);
    QFETCH(int, screen);
    QFETCH(QList<int>, windows);
    QFETCH(QString, text);
    QCOMPARE(TVWallLayoutCommand::Text(kind, screen, windows), text);

    FakeWall wall(5);
    QVector<TVWallLayoutCommand::Entry> vecEntries;
    for (int i = windows.size() - 1; i >= 0; --i)
        vecEntries.append(entry(wall, windows.at(i), state(0, 0, 0.5, 0.5), state(0, 0, 1, 1)));
    const std::unique_ptr<TVWallLayoutCommand> pCommand(
        TVWallLayoutCommand::Create(&wall, kind, screen, vecEntries));
    QVERIFY(pCommand);
    QCOMPARE(pCommand->text(), text);
}

void TestTVWallLayoutCommand::pushDoesNotApplyTheEditAgain()
{
    FakeWall wall(1);
    QUndoStack stack;
    stack.push(TVWallLayoutCommand::Create(
        &wall, TVWallLayoutCommand::Move, 0,
        { entry(wall, 0, state(0, 0, 0.5, 0.5), state(0.1, 0, 0.6, 0.5)) }));
    QCOMPARE(stack.count(), 1);
    QVERIFY(wall.m_lstReports.isEmpty());
}

void TestTVWallLayoutCommand::undoAndRedoRestoreExactStatesInWindowOrder()
{
    FakeWall wall(3);
    const TVWallWindowState before0 = state(0.1, 0.1, 0.3, 0.3);
    const TVWallWindowState after0 = state(0.1000001, 0.1, 0.3000001, 0.3);
    TVWallWindowState before2 = state(0.5, 0.5, 0.7, 0.7);
    before2.bMaximized = true;
    before2.struNormalScale = FyGUI::StructScaleRect { 0.2, 0.2, 0.4, 0.4, true };
    const TVWallWindowState after2 = state(0.6, 0.5, 0.8, 0.7);
    QUndoStack stack;
    // Entries in any order: the reports still come in window order.
    stack.push(TVWallLayoutCommand::Create(
        &wall, TVWallLayoutCommand::Move, 0,
        { entry(wall, 2, before2, after2), entry(wall, 0, before0, after0) }));

    stack.undo();
    QCOMPARE(wall.m_lstReports, (QList<QPair<int, int>> { { 0, 0 }, { 0, 2 } }));
    QVERIFY(wall.m_vecStates.at(0) == before0);
    QVERIFY(wall.m_vecStates.at(2) == before2);
    QVERIFY(wall.m_vecStates.at(1) == TVWallWindowState());

    wall.m_lstReports.clear();
    stack.redo();
    QCOMPARE(wall.m_lstReports, (QList<QPair<int, int>> { { 0, 0 }, { 0, 2 } }));
    QVERIFY(wall.m_vecStates.at(0) == after0);
    QVERIFY(wall.m_vecStates.at(2) == after2);
}

void TestTVWallLayoutCommand::unchangedEntriesAreLeftOut()
{
    FakeWall wall(2);
    QUndoStack stack;
    stack.push(TVWallLayoutCommand::Create(
        &wall, TVWallLayoutCommand::Move, 0,
        { entry(wall, 0, state(0, 0, 0.5, 0.5), state(0, 0, 0.5, 0.5)),
          entry(wall, 1, state(0.5, 0, 1, 0.5), state(0.4, 0, 0.9, 0.5)) }));
    QCOMPARE(stack.text(0), QStringLiteral("Move window 1-2"));
    stack.undo();
    QCOMPARE(wall.m_lstReports, (QList<QPair<int, int>> { { 0, 1 } }));
}

void TestTVWallLayoutCommand::deletedWindowIsLeftOut()
{
    FakeWall wall(3);
    QUndoStack stack;
    stack.push(TVWallLayoutCommand::Create(
        &wall, TVWallLayoutCommand::Move, 0,
        { entry(wall, 0, state(0, 0, 0.2, 0.2), state(0.1, 0, 0.3, 0.2)),
          entry(wall, 1, state(0.3, 0, 0.5, 0.2), state(0.4, 0, 0.6, 0.2)),
          entry(wall, 2, state(0.6, 0, 0.8, 0.2), state(0.7, 0, 0.9, 0.2)) }));
    wall.Close(1);
    stack.undo();
    // The third window is now the second.
    QCOMPARE(wall.m_lstReports, (QList<QPair<int, int>> { { 0, 0 }, { 0, 1 } }));
    QVERIFY(wall.m_vecStates.at(0) == state(0, 0, 0.2, 0.2));
    QVERIFY(wall.m_vecStates.at(1) == state(0.6, 0, 0.8, 0.2));
}

void TestTVWallLayoutCommand::windowClosedDuringTheReportsIsSkipped()
{
    FakeWall wall(3);
    QUndoStack stack;
    stack.push(TVWallLayoutCommand::Create(
        &wall, TVWallLayoutCommand::Move, 0,
        { entry(wall, 0, state(0, 0, 0.2, 0.2), state(0.1, 0, 0.3, 0.2)),
          entry(wall, 1, state(0.3, 0, 0.5, 0.2), state(0.4, 0, 0.6, 0.2)),
          entry(wall, 2, state(0.6, 0, 0.8, 0.2), state(0.7, 0, 0.9, 0.2)) }));
    wall.m_iCloseOnReport = 1;
    stack.undo();
    QCOMPARE(wall.m_lstReports, (QList<QPair<int, int>> { { 0, 0 }, { 0, 1 } }));
    QVERIFY(wall.m_vecStates.at(1) == state(0.6, 0, 0.8, 0.2));
}

void TestTVWallLayoutCommand::restacksOnlyWhenTheEditDid()
{
    FakeWall wall(2);
    QUndoStack stack;
    stack.push(TVWallLayoutCommand::Create(
        &wall, TVWallLayoutCommand::Move, 0,
        { entry(wall, 0, state(0, 0, 0.2, 0.2, 1), state(0.1, 0, 0.3, 0.2, 1)) }));
    stack.undo();
    QVERIFY(wall.m_vecRestacks.isEmpty());

    stack.push(TVWallLayoutCommand::Create(
        &wall, TVWallLayoutCommand::Maximise, 0,
        { entry(wall, 1, state(0, 0, 0.2, 0.2, 1), state(0, 0, 1, 1, 3)) }));
    stack.undo();
    QCOMPARE(wall.m_vecRestacks.size(), 1);
    QCOMPARE(wall.m_vecRestacks.last(), (QVector<QPair<int, double>> { { 1, 1.0 } }));
    stack.redo();
    QCOMPARE(wall.m_vecRestacks.last(), (QVector<QPair<int, double>> { { 1, 3.0 } }));
}

void TestTVWallLayoutCommand::consecutiveKeyEditsMerge()
{
    FakeWall wall(2);
    QUndoStack stack;
    const auto push = [&](const TVWallWindowState &a0, const TVWallWindowState &b0,
                          const TVWallWindowState &a1, const TVWallWindowState &b1) {
        stack.push(TVWallLayoutCommand::Create(&wall, TVWallLayoutCommand::KeyMove, 0,
                                               { entry(wall, 0, a0, b0), entry(wall, 1, a1, b1) }));
    };
    push(state(0, 0, 0.2, 0.2), state(0.01, 0, 0.21, 0.2), state(0.5, 0, 0.7, 0.2),
         state(0.51, 0, 0.71, 0.2));
    push(state(0.01, 0, 0.21, 0.2), state(0.02, 0, 0.22, 0.2), state(0.51, 0, 0.71, 0.2),
         state(0.52, 0, 0.72, 0.2));
    QCOMPARE(stack.count(), 1);
    QCOMPARE(stack.text(0), QStringLiteral("Move 2 windows"));
    stack.undo();
    QVERIFY(wall.m_vecStates.at(0) == state(0, 0, 0.2, 0.2));
    QVERIFY(wall.m_vecStates.at(1) == state(0.5, 0, 0.7, 0.2));
    stack.redo();
    QVERIFY(wall.m_vecStates.at(0) == state(0.02, 0, 0.22, 0.2));
    QVERIFY(wall.m_vecStates.at(1) == state(0.52, 0, 0.72, 0.2));
}

void TestTVWallLayoutCommand::editsThatDoNotMerge_data()
{
    // A first edit of window 0 from (0, 0, 0.2, 0.2) to (0.01, 0, 0.21, 0.2), then a second one.
    QTest::addColumn<int>("firstKind");
    QTest::addColumn<int>("secondKind");
    QTest::addColumn<int>("secondWindow");
    QTest::addColumn<QRectF>("secondBefore");
    QTest::addColumn<QRectF>("secondAfter");
    const int keyMove = TVWallLayoutCommand::KeyMove;
    QTest::newRow("key edits of another kind") << keyMove << int(TVWallLayoutCommand::KeyResize)
                                               << 0 << QRectF(QPointF(0.01, 0), QPointF(0.21, 0.2))
                                               << QRectF(QPointF(0.01, 0), QPointF(0.22, 0.2));
    QTest::newRow("key edits of another window")
        << keyMove << keyMove << 1 << QRectF(QPointF(0.5, 0), QPointF(0.7, 0.2))
        << QRectF(QPointF(0.51, 0), QPointF(0.71, 0.2));
    // The client moved the window in between: undoing the second edit must not undo that too.
    QTest::newRow("key edits interrupted by the client")
        << keyMove << keyMove << 0 << QRectF(QPointF(0.4, 0), QPointF(0.6, 0.2))
        << QRectF(QPointF(0.41, 0), QPointF(0.61, 0.2));
    QTest::newRow("mouse edits") << int(TVWallLayoutCommand::Move) << int(TVWallLayoutCommand::Move)
                                 << 0 << QRectF(QPointF(0.01, 0), QPointF(0.21, 0.2))
                                 << QRectF(QPointF(0.02, 0), QPointF(0.22, 0.2));
}

void TestTVWallLayoutCommand::editsThatDoNotMerge()
{
    QFETCH(int, firstKind);
    QFETCH(int, secondKind);
    QFETCH(int, secondWindow);
    QFETCH(QRectF, secondBefore);
    QFETCH(QRectF, secondAfter);
    const auto fromRect = [](const QRectF &rect) {
        return state(rect.left(), rect.top(), rect.right(), rect.bottom());
    };
    FakeWall wall(2);
    QUndoStack stack;
    stack.push(TVWallLayoutCommand::Create(
        &wall, TVWallLayoutCommand::Kind(firstKind), 0,
        { entry(wall, 0, state(0, 0, 0.2, 0.2), state(0.01, 0, 0.21, 0.2)) }));
    stack.push(TVWallLayoutCommand::Create(
        &wall, TVWallLayoutCommand::Kind(secondKind), 0,
        { entry(wall, secondWindow, fromRect(secondBefore), fromRect(secondAfter)) }));
    QCOMPARE(stack.count(), 2);
}

void TestTVWallLayoutCommand::undoneCommandTakesNoMoreMerges()
{
    FakeWall wall(1);
    QUndoStack stack;
    stack.push(TVWallLayoutCommand::Create(
        &wall, TVWallLayoutCommand::KeyMove, 0,
        { entry(wall, 0, state(0, 0, 0.2, 0.2), state(0.01, 0, 0.21, 0.2)) }));
    stack.undo();
    stack.redo();
    stack.push(TVWallLayoutCommand::Create(
        &wall, TVWallLayoutCommand::KeyMove, 0,
        { entry(wall, 0, state(0.01, 0, 0.21, 0.2), state(0.02, 0, 0.22, 0.2)) }));
    QCOMPARE(stack.count(), 2);
}

void TestTVWallLayoutCommand::editsThatCancelOutLeaveNoEntry()
{
    FakeWall wall(1);
    QUndoStack stack;
    stack.push(TVWallLayoutCommand::Create(
        &wall, TVWallLayoutCommand::KeyMove, 0,
        { entry(wall, 0, state(0, 0, 0.2, 0.2), state(0.01, 0, 0.21, 0.2)) }));
    stack.push(TVWallLayoutCommand::Create(
        &wall, TVWallLayoutCommand::KeyMove, 0,
        { entry(wall, 0, state(0.01, 0, 0.21, 0.2), state(0, 0, 0.2, 0.2)) }));
    QCOMPARE(stack.count(), 0);
    QVERIFY(!stack.canUndo());
}

QTEST_MAIN(TestTVWallLayoutCommand)
#include "tst_tvwalllayoutcommand.moc"
