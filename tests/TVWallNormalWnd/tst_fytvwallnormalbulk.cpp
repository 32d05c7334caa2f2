// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "NormalWallDriver.h"
#include "TestSkin.h"

#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWindow.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <vector>

using namespace UICommonMdl;

namespace {

// Fills a wall of two screens with nine windows each, deletes windows, screens or everything
// through the view, and checks what is left against a second wall built from scratch. A Layout
// records which grid cell each remaining window came from; apply() performs each deletion on the
// view and on that record, and build() turns the record into the reference wall. The two walls are
// then compared by titles, user data, exported scene text and painted pixels. Further tests cover
// titles read right after a deletion, selection reports, stacking of new windows and event
// delivery after a screen changes scene. init() gives every test its own skin and full wall.
constexpr int ScreenCount = 2;
// Nine windows per screen, so indexes run from 0 to 8. The rows that delete "the last window" and
// the expected titles and indexes in the tests count on this.
constexpr int GridSide = 3;

// Window w of a screen on a 3 x 3 grid, inset so that neighbours do not touch.
FyGUI::StructScaleRect cellRect(int w)
{
    const double dCell = 1.0 / GridSide;
    // The remainder gives the column and the integer division the row. Cell 5 is column 2, row 1,
    // so it spans about 0.687 to 0.98 across and 0.353 to 0.647 down.
    const double x = (w % GridSide) * dCell;
    const double y = (w / GridSide) * dCell;
    return ScaleRect(x + 0.02, y + 0.02, x + dCell - 0.02, y + dCell - 0.02);
}

// The windows each screen holds, by the grid cell each was opened in.
using Layout = QVector<QVector<int>>;

// Cells are listed in ascending order, so at first a window's index equals its cell; after a
// deletion the two drift apart.
Layout fullLayout()
{
    Layout layout(ScreenCount);
    for (QVector<int> &cells : layout)
        for (int w = 0; w < GridSide * GridSide; ++w)
            cells << w;
    return layout;
}

// Windows are opened in layout order, so their indexes follow the position in the list and not the
// cell. It returns void because QCOMPARE leaves the enclosing function with a plain return when it
// fails.
void build(NormalWallDriver &wall, const Layout &layout)
{
    wall.View().SetWindowTitleShow(true);
    wall.View().SetTVWallGridCount(1, ScreenCount);
    for (int s = 0; s < ScreenCount; ++s) {
        // The casts keep the division from truncating to 0. Screen 1 of 2 spans 0.5 to 1, and the
        // index returned must match the layout's.
        QCOMPARE(
            wall.View().AddScreen(
                ScaleRect(double(s) / ScreenCount, 0, double(s + 1) / ScreenCount, 1), QVariant(s)),
            s);
        // The user data names the cell the window was opened in: 105 is cell 5 of screen 1. It
        // therefore identifies a window after deletions have shifted its index.
        for (int w : layout.at(s))
            wall.View().OpenWindow(s, cellRect(w), QVariant(100 * s + w));
    }
}

// One step of a clearing: DeleteWindow(screen, window); a window of -1 clears the screen with
// DeleteAllWindows(screen), a screen of -1 clears the wall with DeleteAllWindows().
struct Step
{
    int iScreen;
    // The index counts at the moment the step runs, so { 0, 0 } three times removes the windows of
    // cells 0, 1 and 2.
    int iWindow;
};

// The screen is tested first, so the window value of a { -1, 0 } step has no effect. The layout
// changes only after the view has accepted the deletion, which keeps both in step.
void apply(FyTVWallNormalWnd &view, Layout &layout, const Step &step)
{
    if (step.iScreen < 0) {
        view.DeleteAllWindows();
        // Only the lists are emptied; the outer vector keeps an entry per screen, which build()
        // reads with at(s).
        for (QVector<int> &cells : layout)
            cells.clear();
    } else if (step.iWindow < 0) {
        view.DeleteAllWindows(step.iScreen);
        layout[step.iScreen].clear();
    } else {
        QVERIFY(view.DeleteWindow(step.iScreen, step.iWindow));
        layout[step.iScreen].removeAt(step.iWindow);
    }
}

// Titles come from the window items themselves, screen by screen in index order, so a wrong number
// or a wrong order both show.
QStringList titles(const NormalWallDriver &wall)
{
    QStringList lstTitles;
    for (int s = 0; s < ScreenCount; ++s)
        for (int w = 0; w < wall.Screen(s)->GetOpenWindowCount(); ++w)
            lstTitles << wall.Window(s, w)->GetWindowTitle();
    return lstTitles;
}

QVariantList userData(NormalWallDriver &wall)
{
    QVariantList lstData;
    for (int s = 0; s < ScreenCount; ++s)
        for (int w = 0; w < wall.View().GetWindowCount(s); ++w)
            lstData << wall.View().GetWindowUserData(s, w);
    return lstData;
}

// Flattens the exported scenes into one line per scene: the screen data, a colon, then
// index/z-order/left,top,right,bottom for each window. As text, a mismatch is printed readably by
// QCOMPARE.
QString exported(NormalWallDriver &wall)
{
    std::vector<MorrowLogic::tagVideoWallScene> vecScenes;
    wall.View().GetLocalScene(vecScenes);
    QString strText;
    for (const auto &scene : vecScenes) {
        strText += QString::fromStdString(scene.strScreenData) + QLatin1Char(':');
        for (const auto &window : scene.vecWindows)
            strText += QStringLiteral(" %1/%2/%3,%4,%5,%6")
                           .arg(window.iWindowIndex)
                           .arg(window.iZOrder)
                           .arg(window.iLeft)
                           .arg(window.iTop)
                           .arg(window.iRight)
                           .arg(window.iBottom);
        strText += QLatin1Char('\n');
    }
    return strText;
}

} // namespace

// The data table stores its steps by meta-type, so the type must be declared here, at global scope
// and ahead of addColumn and QFETCH.
Q_DECLARE_METATYPE(QVector<Step>)

// Walls built and cleared in bulk: what the view leaves is what a wall built afresh with the
// windows that are left shows, reports and exports.
class TestNormalBulk : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void deletionsLeaveWhatAFreshWallShows_data();
    void deletionsLeaveWhatAFreshWallShows();
    void deletingAllScreensShowsAnEmptyWall();
    void titlesAreNumberedWhenReadOrPaintedRightAfterADeletion();
    void renamedScreenRenumbersEveryTitleAtTheNextDeletion();
    void clearingAllWindowsReportsTheSelectionAsOneAtATime();
    void newWindowsStackAboveTheHighestStoredZValue();
    void windowEventsReachTheScreenInEveryScene();

private:
    std::unique_ptr<TestSkin> m_pSkin;
    std::unique_ptr<NormalWallDriver> m_pWall;
};

// Qt Test calls this before each test function and again for each data row, so no row sees the
// deletions of another. The skin has to be in place with its images before the wall is created.
void TestNormalBulk::init()
{
    m_pSkin.reset(new TestSkin());
    WriteTitleButtonImages(*m_pSkin);
    m_pWall.reset(new NormalWallDriver(QSize(800, 600)));
    build(*m_pWall, fullLayout());
}

// Reverse order of init(): the wall goes while its skin still exists.
void TestNormalBulk::cleanup()
{
    m_pWall.reset();
    m_pSkin.reset();
}

void TestNormalBulk::deletionsLeaveWhatAFreshWallShows_data()
{
    QTest::addColumn<QVector<Step>>("steps");
    // Leaves cells 3 to 8 on screen 0 and 1 to 8 on screen 1.
    QTest::newRow("first window, one after another")
        << QVector<Step> { { 0, 0 }, { 0, 0 }, { 0, 0 }, { 1, 0 } };
    QTest::newRow("last window, one after another")
        << QVector<Step> { { 0, 8 }, { 0, 7 }, { 1, 8 } };
    // On screen 0, index 4 is cell 4 and index 2 is cell 2; index 5 of the remaining 0, 1, 3, 5,
    // 6, 7, 8 is then cell 7.
    QTest::newRow("middle windows") << QVector<Step> { { 0, 4 }, { 0, 2 }, { 1, 5 }, { 0, 5 } };
    // Each index must fit the shrinking count: the 6 comes when seven windows are left and the 4
    // when five are left, both the last one at that point.
    QTest::newRow("every window of a screen one at a time")
        << QVector<Step> { { 1, 3 }, { 1, 0 }, { 1, 6 }, { 1, 0 }, { 1, 4 },
                           { 1, 1 }, { 1, 0 }, { 1, 1 }, { 1, 0 } };
    QTest::newRow("a window, then its screen cleared") << QVector<Step> { { 0, 1 }, { 0, -1 } };
    QTest::newRow("the whole wall cleared") << QVector<Step> { { 1, 2 }, { -1, 0 } };
}

void TestNormalBulk::deletionsLeaveWhatAFreshWallShows()
{
    QFETCH(QVector<Step>, steps);
    Layout layout = fullLayout();
    for (const Step &step : steps)
        apply(m_pWall->View(), layout, step);
    // Painted before any posted event runs, as a client grabbing the wall at once sees it.
    const QImage grabbed = m_pWall->View().grab().toImage();
    // What the repaints of the deletions show, while no other window covers the wall.
    QCOMPARE(m_pWall->Shown(), m_pWall->Repainted());

    NormalWallDriver fresh(QSize(800, 600));
    // The reference wall never held the deleted windows, so any trace of them in numbering, export
    // or pixels makes a comparison fail.
    build(fresh, layout);
    QCOMPARE(titles(*m_pWall), titles(fresh));
    QCOMPARE(userData(*m_pWall), userData(fresh));
    QCOMPARE(exported(*m_pWall), exported(fresh));
    const QImage freshImage = fresh.View().grab().toImage();
    QCOMPARE(grabbed, freshImage);
    // Grabbed a second time, now that pending updates have been handled, so the early and the
    // settled picture must both match the reference.
    QCOMPARE(m_pWall->View().grab().toImage(), freshImage);
}

void TestNormalBulk::deletingAllScreensShowsAnEmptyWall()
{
    (void)m_pWall->Shown();
    // The full wall was painted just before, so an area the deletion fails to update would still
    // show old windows in Shown() and differ from Repainted().
    QVERIFY(m_pWall->View().DeleteAllScreen());
    QCOMPARE(m_pWall->View().GetScreenCount(), 0);
    QCOMPARE(m_pWall->Shown(), m_pWall->Repainted());
    NormalWallDriver fresh(QSize(800, 600));
    // Only the grid is set here, since the emptied wall is expected to keep its 1 x 2 grid.
    fresh.View().SetTVWallGridCount(1, ScreenCount);
    QCOMPARE(m_pWall->View().grab().toImage(), fresh.View().grab().toImage());
    // The wall builds again as before.
    build(*m_pWall, fullLayout());
    // build() expects indexes 0 and 1 from AddScreen, so this also checks that screen numbering
    // starts over.
    build(fresh, fullLayout());
    QCOMPARE(titles(*m_pWall), titles(fresh));
    QCOMPARE(m_pWall->View().grab().toImage(), fresh.View().grab().toImage());
}

void TestNormalBulk::titlesAreNumberedWhenReadOrPaintedRightAfterADeletion()
{
    // Eight windows remain, indexes 0 to 7, so the last must read 1-8 without an event loop pass
    // in between.
    QVERIFY(m_pWall->View().DeleteWindow(0, 0));
    QCOMPARE(m_pWall->Window(0, 0)->GetWindowTitle(), QStringLiteral("1-1"));
    QCOMPARE(m_pWall->Window(0, 7)->GetWindowTitle(), QStringLiteral("1-8"));
    QVERIFY(m_pWall->View().DeleteWindow(1, 3));
    QCOMPARE(m_pWall->Window(1, 2)->GetWindowTitle(), QStringLiteral("2-3"));
    QCOMPARE(m_pWall->Window(1, 3)->GetWindowTitle(), QStringLiteral("2-4"));
    // A window opened behind windows still due their numbers takes the next number.
    QVERIFY(m_pWall->View().DeleteWindow(1, 0));
    // Two of nine are gone, so the indexes in use are 0 to 6 and the new window gets 7, titled
    // 2-8.
    QCOMPARE(m_pWall->View().OpenWindow(1, cellRect(0), QVariant()), 7);
    QCOMPARE(m_pWall->Window(1, 7)->GetWindowTitle(), QStringLiteral("2-8"));
    QCOMPARE(m_pWall->Window(1, 0)->GetWindowTitle(), QStringLiteral("2-1"));
}

void TestNormalBulk::renamedScreenRenumbersEveryTitleAtTheNextDeletion()
{
    QVERIFY(m_pWall->View().DeleteWindow(0, 0));
    QVERIFY(m_pWall->View().SetScreenContentText(0, QStringLiteral("A")));
    // The numbers due from before the renaming keep the old prefix until the next deletion.
    QCOMPARE(m_pWall->Window(0, 0)->GetWindowTitle(), QStringLiteral("1-1"));
    QCOMPARE(m_pWall->View().OpenWindow(0, cellRect(0), QVariant()), 8);
    // The new window takes the new prefix at once, while the older ones still carry the old one.
    QCOMPARE(m_pWall->Window(0, 8)->GetWindowTitle(), QStringLiteral("A-9"));
    // Deleting the last window shifts no index, yet all eight remaining titles must now change
    // prefix.
    QVERIFY(m_pWall->View().DeleteWindow(0, 8));
    QStringList lstExpected;
    for (int w = 0; w < 8; ++w)
        lstExpected << QStringLiteral("A-%1").arg(w + 1);
    QStringList lstTitles;
    for (int w = 0; w < 8; ++w)
        lstTitles << m_pWall->Window(0, w)->GetWindowTitle();
    QCOMPARE(lstTitles, lstExpected);
}

void TestNormalBulk::clearingAllWindowsReportsTheSelectionAsOneAtATime()
{
    const auto select = [](FyTVWallNormalWnd &view) {
        // A window is selected on each screen, so the clearing has a selection to drop on both.
        view.SetWindowSelectionMode(FyTVWallNormalWnd::MultiSelection);
        view.SetSelectedWindowIndexs(0, 2);
        view.SetSelectedWindowIndexs(1, 4);
    };
    select(m_pWall->View());
    // Attached after the selecting, so it records only what the deletion emits.
    QSignalSpy spyBulk(&m_pWall->View(), &FyTVWallNormalWnd::SignalWindowSelectedChanged);
    m_pWall->View().DeleteAllWindows();
    // Without this, two empty recordings would compare equal below.
    QVERIFY(spyBulk.count() > 0);
    QCOMPARE(m_pWall->Shown(), m_pWall->Repainted());

    NormalWallDriver single(QSize(800, 600));
    build(single, fullLayout());
    select(single.View());
    QSignalSpy spySingle(&single.View(), &FyTVWallNormalWnd::SignalWindowSelectedChanged);
    // Runs from the highest index down, so the indexes still to come stay valid as the windows go.
    for (int s = 0; s < ScreenCount; ++s)
        for (int w = single.View().GetWindowCount(s) - 1; w >= 0; --w)
            QVERIFY(single.View().DeleteWindow(s, w));
    // A spy is a list of argument lists, so this compares the number, order and arguments of the
    // signals.
    QCOMPARE(spyBulk, spySingle);
    QCOMPARE(m_pWall->View().grab().toImage(), single.View().grab().toImage());
}

void TestNormalBulk::newWindowsStackAboveTheHighestStoredZValue()
{
    FyTVWallNormalWnd &view = m_pWall->View();
    // Works from the stored values, starting at 0, so a screen with only negative values still
    // yields 1.
    const auto expectedTop = [&view] {
        double dMax = 0.0;
        for (int w = 0; w < view.GetWindowCount(0); ++w)
            dMax = std::max(dMax, view.GetWindowZValue(0, w));
        return 1 + dMax;
    };
    // Reads the item's own z value, which is not the stored one: a new window is stacked at the
    // maximum plus 1 while its stored value stays 0.
    const auto openedZ = [this, &view] {
        const int iWindow = view.OpenWindow(0, cellRect(4), QVariant());
        return m_pWall->Window(0, iWindow)->zValue();
    };
    QCOMPARE(openedZ(), expectedTop());
    QVERIFY(view.SetWindowZValue(0, 2, 7.5));
    QVERIFY(view.SetWindowZValue(0, 5, 3.0));
    QCOMPARE(view.GetMaxWindowZValue(0), 7.5);
    QCOMPARE(openedZ(), 8.5);
    // The highest goes: the next highest sets the stack.
    QVERIFY(view.DeleteWindow(0, 2));
    QCOMPARE(view.GetMaxWindowZValue(0), 3.0);
    // The maximum is 3.0, so the window opens at 4.0, and so does the next one, because opening
    // does not raise the stored maximum.
    QCOMPARE(openedZ(), expectedTop());
    QCOMPARE(openedZ(), 4.0);
    // The highest is lowered below the others.
    QVERIFY(view.SetWindowZValue(0, 4, -2.0));
    QCOMPARE(view.GetMaxWindowZValue(0), 0.0);
    QCOMPARE(openedZ(), 1.0);
    QVERIFY(view.SetWindowZValue(0, 0, 12.0));
    QCOMPARE(openedZ(), 13.0);
    view.DeleteAllWindows(0);
    QCOMPARE(view.GetMaxWindowZValue(0), 0.0);
    // An emptied screen starts again from 0, whatever the 12.0 before it.
    QCOMPARE(openedZ(), 1.0);
}

void TestNormalBulk::windowEventsReachTheScreenInEveryScene()
{
    FyTVWallNormalScreen *pScreen = m_pWall->Screen(0);
    FyTVWallNormalWindow *pWindow = pScreen->ItemAt(4);
    QSignalSpy spy(pScreen, &FyTVWallNormalScreen::SignalWindowEvent);
    const QPointF ptWindow = pWindow->sceneBoundingRect().center();
    // Two positions 3 units apart inside the same window, so the second is a real movement over
    // it. The first signal argument is the window's index.
    m_pWall->Hover(ptWindow - QPointF(3, 3));
    m_pWall->Hover(ptWindow);
    QVERIFY(spy.count() > 0);
    QCOMPARE(spy.last().at(0).toInt(), 4);

    // Moved into another scene, the screen still sees its windows' events first.
    QGraphicsScene other(m_pWall->View().scene()->sceneRect());
    // Same scene rectangle as the wall's, so the scene points computed above remain valid here.
    QGraphicsView otherView(&other);
    otherView.setFrameShape(QFrame::NoFrame);
    otherView.resize(800, 600);
    otherView.show();
    QVERIFY(QTest::qWaitForWindowExposed(&otherView));
    // removeItem() hands ownership to the caller and addItem() passes it to the other scene.
    m_pWall->View().scene()->removeItem(pScreen);
    other.addItem(pScreen);
    // The driver sends only to its own view, so this view needs its own hover: a mouse move with
    // no button held.
    const auto hover = [&otherView](const QPointF &ptScene) {
        const QPoint pt = otherView.mapFromScene(ptScene);
        QMouseEvent event(QEvent::MouseMove, pt, otherView.viewport()->mapToGlobal(pt),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(otherView.viewport(), &event);
    };
    spy.clear();
    hover(ptWindow + QPointF(3, 3));
    hover(ptWindow);
    QVERIFY(spy.count() > 0);
    QCOMPARE(spy.last().at(0).toInt(), 4);

    // A screen being torn down takes no more of them.
    pScreen->RemoveWindowFilters();
    spy.clear();
    hover(ptWindow - QPointF(3, 3));
    hover(ptWindow);
    QCOMPARE(spy.count(), 0);
    // A scene deletes the items it holds, so the screen must go back to the wall before the local
    // scene is destroyed.
    other.removeItem(pScreen);
    m_pWall->View().scene()->addItem(pScreen);
}

QTEST_MAIN(TestNormalBulk)
#include "tst_fytvwallnormalbulk.moc"
