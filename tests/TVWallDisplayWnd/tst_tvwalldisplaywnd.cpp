// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "DisplayTestUtil.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"

#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <limits>
#include <memory>

using namespace UICommonMdl;
using DisplayTest::Scale;

namespace {
// Both feed the table of rejected rectangles: one NaN or infinite edge must be enough to refuse
// the whole rectangle.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
} // namespace

// The wall view as the facade and the client drive it.
class TestDisplayWnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls initTestCase once, then wraps each test function, and each row of a
    // data-driven one, in init and cleanup.
    void initTestCase();
    void init();
    void cleanup();

    void newViewHasItsDefaults();
    void addScreenBeforeTheGridWarnsAndFails();
    // Qt Test pairs a function with its table by the _data suffix, so the two have to be renamed
    // together.
    void screenCoversMonitorsOfItsRectangle_data();
    void screenCoversMonitorsOfItsRectangle();
    void nonFiniteRectanglesAreRejected_data();
    void nonFiniteRectanglesAreRejected();
    void hugeRectanglesStayBounded();
    void screensArePlacedAtTheNextResize();
    void invalidIndexesGiveNeutralValues();
    void screenSelectionRelayDeselectsOthersAndRepeats();
    void clicksAcrossScreensShowWhatAFullRepaintShows();
    void selectingScreenByIndexIsSilent();
    void windowQueriesAnswerForTheSelectedScreen();
    void singleSelectionModeClearsSelectedWindows();
    void relaysCarryTheScreenIndex();
    void relayFromUnknownScreenCarriesMinusOne();
    void windowOperationsReachTheWindow();
    void deletingWindowsAndScreens();
    void clientMayDeleteAWindowFromItsSignals();
    void sceneExportUsesTheGridAndSources();
    void sourceExportClearsAndSkipsWindowsWithoutSources();
    void wheelIsReportedWithPosition();
    void wheelOverAScreenIsLeftToTheView();
    void paintsDashedWallGrid();

private:
    // Rebuilt in init and released in cleanup, so no screen, window, selection or connection of
    // one test reaches the next.
    std::unique_ptr<FyTVWallDisplayWnd> m_pWnd;
};

void TestDisplayWnd::initTestCase()
{
    // QSignalSpy can record an argument only if its type is known to the meta-type system. Without
    // this the QEvent pointers read back in relaysCarryTheScreenIndex would be lost.
    qRegisterMetaType<QEvent *>();
}

void TestDisplayWnd::init()
{
    // A new view starts without screens, which is why the tests can count on the first screen
    // getting index 0.
    m_pWnd = std::make_unique<FyTVWallDisplayWnd>();
    // Several tests rely on this size for their pixel positions: half the wall is 400 by 300, for
    // example. A test that needs another size resizes again itself.
    m_pWnd->resize(800, 600);
}

void TestDisplayWnd::cleanup()
{
    // Connections made from the view to the test object, as in
    // clientMayDeleteAWindowFromItsSignals, end here with their sender.
    m_pWnd.reset();
}

void TestDisplayWnd::newViewHasItsDefaults()
{
    QVERIFY(m_pWnd->acceptDrops());
    QCOMPARE(m_pWnd->GetRowCount(), 0);
    QCOMPARE(m_pWnd->GetColumnCount(), 0);
    QCOMPARE(m_pWnd->GetScreenCount(), 0);
    QCOMPARE(m_pWnd->GetSelectedScreenIndex(), -1);
    QCOMPARE(m_pWnd->GetWindowSelectionMode(), FyTVWallDisplayWnd::SingleSelection);
    QCOMPARE(m_pWnd->GetWindowScalePrecision(), 0.001);
    QVERIFY(m_pWnd->GetSelectedWindowIndexs().isEmpty());
    // Deleting all screens of an empty wall counts as success, so callers need not check the count
    // first.
    QVERIFY(m_pWnd->DeleteAllScreen());
}

void TestDisplayWnd::addScreenBeforeTheGridWarnsAndFails()
{
    // The expected message has to be announced before the call that prints it. Qt Test also fails
    // the function if the message never comes, so this checks the warning as well as hiding it.
    QTest::ignoreMessage(QtWarningMsg,
                         "---FyGUI--- FyTVWallDisplayWnd::AddScreen: iRows = 0, iCols = 0");
    QCOMPARE(m_pWnd->AddScreen(Scale(0, 0, 1, 1), QVariant()), -1);
    // One zero is enough to refuse a screen: three rows with no columns still have no monitor to
    // cover.
    m_pWnd->SetTVWallGridCount(3, 0);
    QTest::ignoreMessage(QtWarningMsg,
                         "---FyGUI--- FyTVWallDisplayWnd::AddScreen: iRows = 3, iCols = 0");
    // The overload with an icon and a title has to pass the same grid check as the short one.
    QCOMPARE(m_pWnd->AddScreen(Scale(0, 0, 1, 1), QIcon(), QStringLiteral("Hall"), QVariant()), -1);
    QCOMPARE(m_pWnd->GetScreenCount(), 0);
}

void TestDisplayWnd::screenCoversMonitorsOfItsRectangle_data()
{
    // The expected counts hold for the 4 by 4 grid set in the test. An edge at 0.5 lies two
    // monitors in and one at 0.25 lies one monitor in, so the first row covers 1 row and 2
    // columns.
    QTest::addColumn<FyGUI::StructScaleRect>("scale");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::newRow("one row two columns") << Scale(0, 0, 0.5, 0.25) << 1 << 2;
    QTest::newRow("two by two") << Scale(0.5, 0.5, 1, 1) << 2 << 2;
    QTest::newRow("whole wall") << Scale(0, 0, 1, 1) << 4 << 4;
    // On four monitors 0.375 gives 1.5 and 0.125 gives 0.5. Both halves go up, to 2 columns and 1
    // row; rounding down would leave the screen with no row at all.
    QTest::newRow("rounds half up") << Scale(0, 0, 0.375, 0.125) << 1 << 2;
}

void TestDisplayWnd::screenCoversMonitorsOfItsRectangle()
{
    QFETCH(FyGUI::StructScaleRect, scale);
    QFETCH(int, rows);
    QFETCH(int, cols);
    m_pWnd->SetTVWallGridCount(4, 4);
    QCOMPARE(m_pWnd->AddScreen(scale, QStringLiteral("screen-a")), 0);
    // The same rectangle is accepted twice, so screens may overlap. Asking for index 1 afterwards
    // shows that the lookups really use the index and do not just answer for the first screen.
    QCOMPARE(m_pWnd->AddScreen(scale, QStringLiteral("screen-b")), 1);
    FyTVWallDisplayScreen *pScreen = m_pWnd->GetScreen(1);
    QCOMPARE(pScreen->GetScreenRows(), rows);
    QCOMPARE(pScreen->GetScreenCols(), cols);
    QCOMPARE(pScreen->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(m_pWnd->GetScreenUserData(1), QVariant(QStringLiteral("screen-b")));
    FyGUI::StructScaleRect struScale;
    QVERIFY(m_pWnd->GetScreenScale(1, struScale));
    QVERIFY(DisplayTest::SameScale(struScale, scale));
}

void TestDisplayWnd::nonFiniteRectanglesAreRejected_data()
{
    // Each row spoils a different edge and leaves the other three usable, so a check that forgets
    // one edge fails in exactly one row.
    QTest::addColumn<FyGUI::StructScaleRect>("scale");
    QTest::newRow("NaN left") << Scale(NaN, 0, 1, 1);
    QTest::newRow("NaN top") << Scale(0, NaN, 1, 1);
    QTest::newRow("infinite right") << Scale(0, 0, Inf, 1);
    QTest::newRow("negative infinite bottom") << Scale(0, 0, 1, -Inf);
}

void TestDisplayWnd::nonFiniteRectanglesAreRejected()
{
    QFETCH(FyGUI::StructScaleRect, scale);
    m_pWnd->SetTVWallGridCount(2, 2);
    QCOMPARE(m_pWnd->AddScreen(scale, QVariant()), -1);
    QCOMPARE(m_pWnd->GetScreenCount(), 0);
    // The refused screen used up no index, so the next good one still becomes 0.
    QCOMPARE(m_pWnd->AddScreen(Scale(0, 0, 1, 1), QVariant()), 0);
    // The rectangle that could not place a screen is tried again on a window, first when opening
    // it and then when moving it.
    QCOMPARE(m_pWnd->OpenWindow(0, scale, QVariant()), -1);
    QCOMPARE(m_pWnd->GetWindowCount(0), 0);
    QCOMPARE(m_pWnd->OpenWindow(0, Scale(0, 0, 0.5, 0.5), QVariant()), 0);
    // The spy starts after the window is open, so it would count only a report caused by the
    // refused move.
    QSignalSpy geo(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    QVERIFY(!m_pWnd->SetWindowScale(0, 0, scale));
    QCOMPARE(geo.count(), 0);
    FyGUI::StructScaleRect struScale;
    // A refused change must leave the old rectangle as it was, not half overwritten with the edges
    // that were finite.
    QVERIFY(m_pWnd->GetWindowScale(0, 0, struScale));
    QVERIFY(DisplayTest::SameScale(struScale, Scale(0, 0, 0.5, 0.5)));
}

void TestDisplayWnd::hugeRectanglesStayBounded()
{
    m_pWnd->SetTVWallGridCount(4, 4);
    // A screen far larger than the wall is placed and painted without overflow.
    QCOMPARE(m_pWnd->AddScreen(Scale(-1e300, -1e300, 1e300, 1e300), QVariant()), 0);
    // Windows far past their screen are finite and open; inverted ones do not.
    QCOMPARE(m_pWnd->OpenWindow(0, Scale(-1e300, 0, 1e300, 1), QVariant()), 0);
    // Lying wholly outside the screen is no reason for refusal; what counts is that the edges are
    // finite and in order.
    QCOMPARE(m_pWnd->OpenWindow(0, Scale(1e300, 1e300, 1e301, 1e301), QVariant()), 1);
    // Left 0.6 is beyond right 0.2, so the window is refused. It takes no index, and the next one
    // opens as 2.
    QCOMPARE(m_pWnd->OpenWindow(0, Scale(0.6, 0.4, 0.2, 0.9), QVariant()), -1);
    QCOMPARE(m_pWnd->OpenWindow(0, Scale(0, 0, 1.00005, 1), QVariant()), 2);
    // Left is below right and top below bottom, so even this distance is accepted. In the next
    // call left equals right, and a rectangle without width is refused.
    QVERIFY(m_pWnd->SetWindowScale(0, 1, Scale(1e300, -1e300, 1e301, 1e300)));
    QVERIFY(!m_pWnd->SetWindowScale(0, 1, Scale(1e300, -1e300, 1e300, 1e300)));
    QVERIFY(m_pWnd->SetWindowScale(0, 2, Scale(-0.1, 0, 0.5, 0.5)));
    m_pWnd->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWnd.get()));
    // Grabbing makes the view paint, so the huge edges also go through the conversion to pixels.
    const QImage image = DisplayTest::Grab(m_pWnd.get());
    QVERIFY(!image.isNull());
    std::vector<MorrowLogic::tagVideoWallScene> vecScenes;
    m_pWnd->GetLocalScene(vecScenes);
    QCOMPARE(vecScenes.at(0).vecWindows.size(), size_t(3));
    // The export carries the edges as far as its integers reach.
    QCOMPARE(vecScenes.at(0).vecWindows.at(0).iLeft, std::numeric_limits<int>::min());
    QCOMPARE(vecScenes.at(0).vecWindows.at(0).iRight, std::numeric_limits<int>::max());
    // A window edge is exported as its fraction times 8192, rounded: -0.1 gives -819.2 and so
    // -819, and 0.5 gives 4096. Values slightly outside the screen stay negative and are not cut
    // to 0.
    QCOMPARE(vecScenes.at(0).vecWindows.at(2).iLeft, -819);
    QCOMPARE(vecScenes.at(0).vecWindows.at(2).iRight, 4096);
}

void TestDisplayWnd::screensArePlacedAtTheNextResize()
{
    m_pWnd->SetTVWallGridCount(2, 2);
    m_pWnd->AddScreen(Scale(0, 0, 0.5, 0.5), QVariant());
    m_pWnd->AddScreen(Scale(0.5, 0, 1, 1), QVariant());
    m_pWnd->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWnd.get()));
    // The geometry is checked straight after this call, with no event processing in between, so
    // the screens have to be placed within the resize itself.
    m_pWnd->resize(1000, 400);
    // A QRect built from two corners includes both. The edge inside the wall stops at 495, four
    // free pixels before the neighbour at 500, while edges on the wall's border reach the last
    // pixels, 999 and 399.
    QCOMPARE(m_pWnd->GetScreen(0)->geometry(), QRect(QPoint(0, 0), QPoint(495, 195)));
    QCOMPARE(m_pWnd->GetScreen(1)->geometry(), QRect(QPoint(500, 0), QPoint(999, 399)));
    QVERIFY(m_pWnd->GetScreen(0)->isVisible());
}

void TestDisplayWnd::invalidIndexesGiveNeutralValues()
{
    m_pWnd->SetTVWallGridCount(1, 1);
    m_pWnd->AddScreen(Scale(0, 0, 1, 1), QVariant());
    m_pWnd->OpenWindow(0, Scale(0, 0, 1, 1), QVariant());
    FyGUI::StructScaleRect struScale;
    // With one screen present, -1 and 1 are the nearest indexes on either side of the valid 0,
    // where an off-by-one check would show.
    for (int iScreen : { -1, 1 }) {
        QVERIFY(!m_pWnd->GetScreen(iScreen));
        QVERIFY(!m_pWnd->GetScreenScale(iScreen, struScale));
        QVERIFY(!m_pWnd->SetScreenTitle(iScreen, QStringLiteral("x")));
        QVERIFY(!m_pWnd->SetScreenWindowBackgroudColor(iScreen, Qt::red, true));
        QVERIFY(!m_pWnd->SetScreenBaseMapShow(iScreen, "a.yuv", true));
        QVERIFY(!m_pWnd->SetScreenContentText(iScreen, QStringLiteral("x")));
        std::vector<FyGUI::StructOSDInfo> vecInfos(1);
        QVERIFY(!m_pWnd->SetScreenOSDInfo(iScreen, vecInfos));
        QVERIFY(!m_pWnd->GetScreenUserData(iScreen).isValid());
        QCOMPARE(m_pWnd->OpenWindow(iScreen, Scale(0, 0, 1, 1), QVariant()), -1);
        QVERIFY(!m_pWnd->DeleteWindow(iScreen, 0));
        QVERIFY(!m_pWnd->SetWindowScale(iScreen, 0, Scale(0, 0, 1, 1)));
        QVERIFY(!m_pWnd->GetWindowScale(iScreen, 0, struScale));
        QVERIFY(m_pWnd->GetAllWindowIndexs(iScreen).isEmpty());
        QCOMPARE(m_pWnd->GetWindowCount(iScreen), 0);
        QVERIFY(!m_pWnd->SetWindowZValue(iScreen, 0, 1, true));
        QCOMPARE(m_pWnd->GetWindowZValue(iScreen, 0), -1);
        // The limits do not answer -1 as the value of a single window does: with no screen to ask,
        // the highest is 1 and the lowest 0.
        QCOMPARE(m_pWnd->GetMaxWindowZValue(iScreen), 1);
        QCOMPARE(m_pWnd->GetMinWindowZValue(iScreen), 0);
        QVERIFY(!m_pWnd->GetWindowVolumeBtnStatus(iScreen, 0));
        QVERIFY(!m_pWnd->GetWindowWidget(iScreen, 0));
        QVERIFY(!m_pWnd->GetWindowUserData(iScreen, 0).isValid());
        QVERIFY(m_pWnd->GetWindowSources(iScreen, 0).empty());
        QCOMPARE(m_pWnd->GetWindowSource(iScreen, 0).nValue2, int64_t(0));
        // These return nothing, so the test asks only that they come back without touching memory
        // outside the lists.
        m_pWnd->DeleteAllWindows(iScreen);
        m_pWnd->SetWindowContentText(iScreen, 0, QStringLiteral("x"));
    }
    // The same bounds are now tried on the window index inside a valid screen, which goes through
    // a different check.
    for (int iWindow : { -1, 1 }) {
        QCOMPARE(m_pWnd->GetWindowZValue(0, iWindow), -1);
        QVERIFY(!m_pWnd->GetWindowWidget(0, iWindow));
        QVERIFY(!m_pWnd->GetWindowUserData(0, iWindow).isValid());
        QVERIFY(m_pWnd->GetWindowSources(0, iWindow).empty());
        m_pWnd->SetWindowSource(0, iWindow, MorrowLogic::tagVideoWallSource(), true);
        m_pWnd->ClearWindowSource(0, iWindow);
        m_pWnd->SetWindowUpdateEnable(0, iWindow, false);
        m_pWnd->SetWindowVideoWidgetText(0, iWindow, QStringLiteral("x"));
    }
    // The calls with wrong indexes must not have removed or added a window on the valid screen.
    QCOMPARE(m_pWnd->GetWindowCount(0), 1);
}

void TestDisplayWnd::screenSelectionRelayDeselectsOthersAndRepeats()
{
    m_pWnd->SetTVWallGridCount(1, 2);
    m_pWnd->AddScreen(Scale(0, 0, 0.5, 1), QVariant());
    m_pWnd->AddScreen(Scale(0.5, 0, 1, 1), QVariant());
    m_pWnd->OpenWindow(0, Scale(0, 0, 1, 1), QVariant());
    m_pWnd->SetSelectedScreenIndex(0);
    // Screen 0 starts out selected together with its window, so the relay has two states to clear.
    m_pWnd->SetSelectedWindowIndexs(0, 0, true);
    QSignalSpy spy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalScreenSelectedChanged);
    // The screen's own signal is emitted directly, which tests the view's relay without mouse
    // handling. The second emission changes nothing in the selection but must still be passed on,
    // hence a count of 2.
    Q_EMIT m_pWnd->GetScreen(1)->SignalSelected();
    Q_EMIT m_pWnd->GetScreen(1)->SignalSelected();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), 1);
    QCOMPARE(m_pWnd->GetSelectedScreenIndex(), 1);
    QVERIFY(!m_pWnd->GetScreen(0)->GetScreenSelectedEnable());
    // Selecting another screen also drops the window selection of the one left behind, so a
    // selected window cannot remain on a deselected screen.
    QVERIFY(!m_pWnd->GetScreen(0)->ItemAt(0)->GetWindowSelectedEnable());
}

void TestDisplayWnd::clicksAcrossScreensShowWhatAFullRepaintShows()
{
    // What the backing store holds after each click, against the whole wall painted afresh:
    // windows touch the screens' edges, where the selection frame runs.
    m_pWnd->SetTVWallGridCount(2, 4);
    m_pWnd->SetWindowTitleShow(true);
    m_pWnd->AddScreen(Scale(0, 0, 0.5, 1), QVariant());
    m_pWnd->AddScreen(Scale(0.5, 0, 1, 1), QVariant());
    m_pWnd->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWnd.get()));
    // The windows are opened after the view is on screen, so opening them has to bring the shown
    // picture up to date too.
    for (int iScreen = 0; iScreen < 2; ++iScreen) {
        m_pWnd->OpenWindow(iScreen, Scale(0, 0, 0.5, 0.5), QVariant());
        m_pWnd->OpenWindow(iScreen, Scale(0.25, 0.5, 1, 1), QVariant());
    }
    const auto composed = [this] { return DisplayTest::Composed(m_pWnd.get()); };
    const auto repainted = [this] { return DisplayTest::Repainted(m_pWnd.get()); };
    // Checked before the first click, so that a difference found in the loop comes from the
    // clicks.
    QCOMPARE(composed(), repainted());
    // Each pair is a screen and a window. The order goes across screens, stays within screen 1,
    // returns to screen 0 and crosses again to a window that was selected before.
    const QList<QPair<int, int>> lstClicks { { 0, 1 }, { 1, 0 }, { 1, 1 }, { 0, 0 }, { 1, 1 } };
    for (const auto &click : lstClicks) {
        QWidget *pWindow = m_pWnd->GetScreen(click.first)->ItemAt(click.second);
        QTest::mouseClick(pWindow, Qt::LeftButton, Qt::NoModifier, QPoint(40, 60));
        QCOMPARE(m_pWnd->GetSelectedScreenIndex(), click.first);
        QCOMPARE(m_pWnd->GetSelectedWindowIndexs(), QList<int> { click.second });
        // The stored picture is taken first, because the full repaint would paint over any
        // leftover frame this test looks for.
        const QImage image = composed();
        QCOMPARE(image, repainted());
    }
    // Screen 0 is about 400 pixels wide. Its first window ends near x 200 and its second starts
    // near y 300, so this point hits free screen area and not a window.
    QTest::mouseClick(m_pWnd->GetScreen(0)->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(300, 100));
    QCOMPARE(composed(), repainted());
}

void TestDisplayWnd::selectingScreenByIndexIsSilent()
{
    m_pWnd->SetTVWallGridCount(1, 2);
    m_pWnd->AddScreen(Scale(0, 0, 0.5, 1), QVariant());
    m_pWnd->AddScreen(Scale(0.5, 0, 1, 1), QVariant());
    QSignalSpy spy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalScreenSelectedChanged);
    m_pWnd->SetSelectedScreenIndex(1);
    QCOMPARE(m_pWnd->GetSelectedScreenIndex(), 1);
    // An index without a screen clears the selection instead of keeping the old one, and this too
    // sends no signal.
    m_pWnd->SetSelectedScreenIndex(7);
    QCOMPARE(m_pWnd->GetSelectedScreenIndex(), -1);
    QCOMPARE(spy.count(), 0);
    m_pWnd->SetSelectedScreenIndex(0);
    // The PTZ state goes only to the selected screen, so the order matters: screen 0 has to be
    // selected first.
    m_pWnd->SetPtzFrameSelectedEnable(true);
    QVERIFY(m_pWnd->GetScreen(0)->GetPtzSelectedEnable());
    QVERIFY(!m_pWnd->GetScreen(1)->GetPtzSelectedEnable());
}

void TestDisplayWnd::windowQueriesAnswerForTheSelectedScreen()
{
    m_pWnd->SetTVWallGridCount(1, 2);
    m_pWnd->AddScreen(Scale(0, 0, 0.5, 1), QVariant());
    m_pWnd->AddScreen(Scale(0.5, 0, 1, 1), QVariant());
    for (int i = 0; i < 3; ++i)
        m_pWnd->OpenWindow(1, Scale(0, 0, 0.5, 0.5), QVariant());
    // Selecting a window by index does not select its screen. The queries therefore still find no
    // current screen, and both lists stay empty, the one of unselected windows as well.
    m_pWnd->SetSelectedWindowIndexs(1, 2, true);
    QVERIFY(m_pWnd->GetSelectedWindowIndexs().isEmpty());
    QVERIFY(m_pWnd->GetUnSelectedWindowIndexs().isEmpty());
    // Nothing about the windows changes here, only which screen is asked; the selection made
    // earlier on screen 1 now shows up.
    m_pWnd->SetSelectedScreenIndex(1);
    QCOMPARE(m_pWnd->GetSelectedWindowIndexs(), QList<int>({ 2 }));
    QCOMPARE(m_pWnd->GetUnSelectedWindowIndexs(), QList<int>({ 0, 1 }));
    QCOMPARE(m_pWnd->GetAllWindowIndexs(1), QList<int>({ 0, 1, 2 }));
}

void TestDisplayWnd::singleSelectionModeClearsSelectedWindows()
{
    m_pWnd->SetTVWallGridCount(1, 1);
    m_pWnd->AddScreen(Scale(0, 0, 1, 1), QVariant());
    m_pWnd->OpenWindow(0, Scale(0, 0, 0.5, 0.5), QVariant());
    m_pWnd->OpenWindow(0, Scale(0.5, 0, 1, 0.5), QVariant());
    // Several windows can stay selected only in this mode, so it is set before the two are marked.
    m_pWnd->SetWindowSelectionMode(FyTVWallDisplayWnd::MultiSelection);
    m_pWnd->SetSelectedScreenIndex(0);
    m_pWnd->GetScreen(0)->ItemAt(0)->SetWindowSelectedEnable(true);
    m_pWnd->GetScreen(0)->ItemAt(1)->SetWindowSelectedEnable(true);
    // Created after the setup so that it counts only what the mode change reports: one signal for
    // the screen, not one for each window cleared.
    QSignalSpy spy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowSelectedChanged);
    m_pWnd->SetWindowSelectionMode(FyTVWallDisplayWnd::SingleSelection);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    // Going back to single selection keeps neither of the two windows; the user starts again with
    // none.
    QVERIFY(m_pWnd->GetSelectedWindowIndexs().isEmpty());
}

void TestDisplayWnd::relaysCarryTheScreenIndex()
{
    m_pWnd->SetTVWallGridCount(1, 2);
    m_pWnd->AddScreen(Scale(0, 0, 0.5, 1), QVariant());
    m_pWnd->AddScreen(Scale(0.5, 0, 1, 1), QVariant());
    // Screen 1 is used because an index of 0 could also be a value nobody set.
    FyTVWallDisplayScreen *pScreen = m_pWnd->GetScreen(1);
    QSignalSpy closed(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowCloseBtnClicked);
    QSignalSpy volume(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowVolumeBtnClicked);
    QSignalSpy doubled(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowDoubleClicked);
    QSignalSpy clicked(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowClicked);
    QSignalSpy site(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindow3DSite);
    QSignalSpy screenEvent(m_pWnd.get(), &FyTVWallDisplayWnd::SignalScreenEvent);
    QSignalSpy label(m_pWnd.get(), &FyTVWallDisplayWnd::SignalLabelEvent);
    // The spies keep only the pointer, so the event has to live until the comparisons below are
    // done.
    QEvent event(QEvent::User);
    Q_EMIT pScreen->SignalWindowCloseBtnClicked(3);
    Q_EMIT pScreen->SignalWindowVolumeBtnClicked(4);
    Q_EMIT pScreen->SignalWindowDoubleClicked();
    Q_EMIT pScreen->SignalWindowClicked();
    // The four values differ from each other except for nothing in common with the screen index,
    // so a swapped argument would show in the expected list 1, 2, 10, 20, 3.
    Q_EMIT pScreen->Signal3DSite(2, 10, 20, 3);
    Q_EMIT pScreen->SignalScreenDropEvent(&event);
    Q_EMIT pScreen->SignalLabelEvent(5, &event);
    QCOMPARE(closed.at(0), QVariantList({ 1, 3 }));
    QCOMPARE(volume.at(0), QVariantList({ 1, 4 }));
    QCOMPARE(doubled.at(0), QVariantList({ 1 }));
    // This signal carries no screen index, so there is only its number to check.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(site.at(0), QVariantList({ 1, 2, 10, 20, 3 }));
    QCOMPARE(screenEvent.at(0).at(0).toInt(), 1);
    QCOMPARE(screenEvent.at(0).at(1).value<QEvent *>(), &event);
    QCOMPARE(label.at(0).at(0).toInt(), 1);
    QCOMPARE(label.at(0).at(1).toInt(), 5);
}

void TestDisplayWnd::relayFromUnknownScreenCarriesMinusOne()
{
    m_pWnd->SetTVWallGridCount(1, 1);
    m_pWnd->AddScreen(Scale(0, 0, 1, 1), QVariant());
    // This screen is never added to the view, so a slot that looks up its sender among the view's
    // screens finds nothing.
    FyTVWallDisplayScreen stranger(nullptr, 1, 1);
    // String-based connections find the slots by name at run time, so the stranger can be wired to
    // them from outside the class. A renamed slot would show up only when the test runs.
    QObject::connect(&stranger, SIGNAL(SignalWindowSelectedChanged()), m_pWnd.get(),
                     SLOT(OnWindowSelectedChanged()));
    QObject::connect(&stranger, SIGNAL(SignalSelected()), m_pWnd.get(), SLOT(OnScreenSelected()));
    m_pWnd->SetSelectedScreenIndex(0);
    QSignalSpy changed(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowSelectedChanged);
    QSignalSpy selected(m_pWnd.get(), &FyTVWallDisplayWnd::SignalScreenSelectedChanged);
    Q_EMIT stranger.SignalWindowSelectedChanged();
    Q_EMIT stranger.SignalSelected();
    QCOMPARE(changed.at(0).at(0).toInt(), -1);
    QCOMPARE(selected.at(0).at(0).toInt(), -1);
    // Screen 0 was selected beforehand, so -1 here shows that a selection from an unknown screen
    // also clears the current one.
    QCOMPARE(m_pWnd->GetSelectedScreenIndex(), -1);
}

void TestDisplayWnd::windowOperationsReachTheWindow()
{
    m_pWnd->SetTVWallGridCount(1, 1);
    m_pWnd->SetWindowTitleShow(true);
    m_pWnd->AddScreen(Scale(0, 0, 1, 1), QVariant());
    // The text is set before the window opens, since the title expected below is made of it and
    // the window index: "Hall" and 0 give "Hall-0".
    QVERIFY(m_pWnd->SetScreenContentText(0, QStringLiteral("Hall")));
    QCOMPARE(m_pWnd->OpenWindow(0, Scale(0, 0, 0.5, 0.5), QStringLiteral("cam")), 0);
    FyTVWallDisplayWindow *pWindow = m_pWnd->GetScreen(0)->ItemAt(0);
    QCOMPARE(pWindow->GetWindowTitle(), QStringLiteral("Hall-0"));
    QCOMPARE(m_pWnd->GetWindowUserData(0, 0), QVariant(QStringLiteral("cam")));
    // User data is replaced as a whole, and the type may change with it, here from a string to a
    // number.
    m_pWnd->SetWindowUserData(0, 0, 42);
    QCOMPARE(m_pWnd->GetWindowUserData(0, 0), QVariant(42));
    m_pWnd->SetWindowContentText(0, 0, QStringLiteral("Gate camera"));
    // One call fills both the tool tip and the content text, so the full text stays readable when
    // the window is small.
    QCOMPARE(pWindow->toolTip(), QStringLiteral("Gate camera"));
    QCOMPARE(pWindow->GetContentText(), QStringLiteral("Gate camera"));
    m_pWnd->SetWindowVolumeBtn(0, 0, true);
    QVERIFY(m_pWnd->GetWindowVolumeBtnStatus(0, 0));
    QVERIFY(m_pWnd->SetWindowZValue(0, 0, 4, true));
    QCOMPARE(m_pWnd->GetWindowZValue(0, 0), 4);
    // The window is alone on its screen, so the highest value has to follow its new one.
    QCOMPARE(m_pWnd->GetMaxWindowZValue(0), 4);
    QWidget *pVideo = m_pWnd->GetWindowWidget(0, 0);
    QVERIFY(pVideo);
    m_pWnd->SetWindowUpdateEnable(0, 0, true);
    QVERIFY(pVideo->updatesEnabled());
    m_pWnd->DeleteWindowWidget(0, 0);
    // Only the video widget goes; the window stays at index 0 and can still be searched for
    // children.
    QVERIFY(m_pWnd->GetScreen(0)
                ->ItemAt(0)
                ->findChildren<QWidget *>(QStringLiteral("pWindowVideoWidget"))
                .isEmpty());
    QVERIFY(m_pWnd->SetScreenBaseMapShow(0, "/maps/hall.yuv", true));
    // The base map is kept under the picture's name: the path stays and the .yuv ending becomes
    // .jpg.
    QCOMPARE(m_pWnd->GetScreen(0)->GetScreenBaseMap(), std::string("/maps/hall.jpg"));
    m_pWnd->SetDeviceType(true);
    QVERIFY(m_pWnd->GetScreen(0)->GetDeviceType());
    QVERIFY(m_pWnd->SetScreenTitle(0, QStringLiteral("Hall")));
}

void TestDisplayWnd::deletingWindowsAndScreens()
{
    m_pWnd->SetTVWallGridCount(1, 2);
    m_pWnd->AddScreen(Scale(0, 0, 0.5, 1), QVariant());
    m_pWnd->AddScreen(Scale(0.5, 0, 1, 1), QVariant());
    for (int i = 0; i < 2; ++i) {
        m_pWnd->OpenWindow(0, Scale(0, 0, 1, 1), QVariant());
        m_pWnd->OpenWindow(1, Scale(0, 0, 1, 1), QVariant());
    }
    QVERIFY(m_pWnd->DeleteWindow(0, 1));
    // Index 1 is gone after the first call, so repeating the deletion fails instead of taking the
    // remaining window.
    QVERIFY(!m_pWnd->DeleteWindow(0, 1));
    // With an index only that screen is emptied; screen 0 must keep its one window.
    m_pWnd->DeleteAllWindows(1);
    QCOMPARE(m_pWnd->GetWindowCount(0), 1);
    QCOMPARE(m_pWnd->GetWindowCount(1), 0);
    // Screen 1 gets a window again, so the call without an index has something to remove on both
    // screens.
    m_pWnd->OpenWindow(1, Scale(0, 0, 1, 1), QVariant());
    m_pWnd->DeleteAllWindows();
    QCOMPARE(m_pWnd->GetWindowCount(0) + m_pWnd->GetWindowCount(1), 0);
    // The guard turns null when the screen is destroyed. Checked right after the call, it shows
    // that the screens are deleted at once and not left to the event loop.
    QPointer<FyTVWallDisplayScreen> guard(m_pWnd->GetScreen(0));
    QVERIFY(m_pWnd->DeleteAllScreen());
    QVERIFY(guard.isNull());
    QCOMPARE(m_pWnd->GetScreenCount(), 0);
}

void TestDisplayWnd::clientMayDeleteAWindowFromItsSignals()
{
    m_pWnd->SetTVWallGridCount(1, 1);
    m_pWnd->AddScreen(Scale(0, 0, 1, 1), QVariant());
    m_pWnd->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWnd.get()));
    m_pWnd->OpenWindow(0, Scale(0, 0, 0.5, 0.5), QVariant());
    m_pWnd->OpenWindow(0, Scale(0.5, 0, 1, 0.5), QVariant());
    // The handlers delete windows while the mouse event of such a window is still being handled,
    // so the code that emits must not use the window afterwards.
    connect(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowCloseBtnClicked, this,
            [this](int iScreen, int iWindow) { m_pWnd->DeleteWindow(iScreen, iWindow); });
    connect(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowClicked, this,
            [this]() { m_pWnd->DeleteAllWindows(0); });
    FyTVWallDisplayWindow *pSecond = m_pWnd->GetScreen(0)->ItemAt(1);
    QTest::mouseClick(pSecond->findChild<QToolButton *>(QStringLiteral("pWindowCloseBtn")),
                      Qt::LeftButton);
    QCOMPARE(m_pWnd->GetWindowCount(0), 1);
    // The second click on a selected window reports a click, on which the client clears all.
    FyTVWallDisplayWindow *pFirst = m_pWnd->GetScreen(0)->ItemAt(0);
    // The first click only selects the window and reports no click, so the handler that clears the
    // screen has not run and the count stays 1.
    QTest::mouseClick(pFirst, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QCOMPARE(m_pWnd->GetWindowCount(0), 1);
    QTest::mouseClick(pFirst, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QCOMPARE(m_pWnd->GetWindowCount(0), 0);
}

void TestDisplayWnd::sceneExportUsesTheGridAndSources()
{
    m_pWnd->SetTVWallGridCount(1, 2);
    // Text outside ASCII shows that the export writes UTF-8, which is what fromStdString reads.
    m_pWnd->AddScreen(Scale(0, 0, 0.5, 1), QStringLiteral("Überwachung 1"));
    // User data need not be text; the number 7 is exported as the string "7".
    m_pWnd->AddScreen(Scale(0.5, 0, 1, 1), 7);
    // Chosen around the rounding limit: 0.00006 times 8192 is about 0.49 and becomes 0, while
    // 0.00007 times 8192 is about 0.57 and becomes 1. The left edge gives 0.25 times 8192, which
    // is 2048.
    m_pWnd->OpenWindow(0, Scale(0.25, 0.00006, 1, 0.00007), QVariant());
    m_pWnd->OpenWindow(0, Scale(0, 0, 0.5, 0.5), QVariant());
    MorrowLogic::tagVideoWallSource source;
    source.strText1 = "camera-9";
    m_pWnd->SetWindowSource(0, 1, source, true);
    m_pWnd->SetWindowVolumeBtn(0, 1, true);
    m_pWnd->SetWindowZValue(0, 1, 2, false);
    // The three entries already there must be dropped, leaving one for each of the two screens.
    std::vector<MorrowLogic::tagVideoWallScene> vecScenes(3);
    m_pWnd->GetLocalScene(vecScenes);
    QCOMPARE(vecScenes.size(), size_t(2));
    QCOMPARE(QString::fromStdString(vecScenes.at(0).strScreenData),
             QStringLiteral("Überwachung 1"));
    QCOMPARE(vecScenes.at(1).strScreenData, std::string("7"));
    QVERIFY(vecScenes.at(0).bValid && vecScenes.at(1).bValid);
    QVERIFY(vecScenes.at(1).vecWindows.empty());
    const MorrowLogic::tagVideoWallWindow &first = vecScenes.at(0).vecWindows.at(0);
    QCOMPARE(first.iWindowIndex, 0);
    QCOMPARE(first.iLeft, 2048);
    QCOMPARE(first.iTop, 0);
    QCOMPARE(first.iRight, 8192);
    QCOMPARE(first.iBottom, 1);
    // A window without a source is still exported, with the flag off and a neutral source in its
    // place.
    QVERIFY(!first.bHasSource);
    QVERIFY(!first.struSource.bValid);
    QCOMPARE(first.struSource.nValue2, int64_t(0));
    const MorrowLogic::tagVideoWallWindow &second = vecScenes.at(0).vecWindows.at(1);
    QCOMPARE(second.iWindowIndex, 1);
    QCOMPARE(second.iZOrder, 2);
    QVERIFY(second.bHasSource);
    QVERIFY(second.bAudioOn);
    QVERIFY(second.struSource.bValid);
    QCOMPARE(second.struSource.strText1, std::string("camera-9"));
}

void TestDisplayWnd::sourceExportClearsAndSkipsWindowsWithoutSources()
{
    m_pWnd->SetTVWallGridCount(1, 2);
    m_pWnd->AddScreen(Scale(0, 0, 0.5, 1), QVariant());
    m_pWnd->AddScreen(Scale(0.5, 0, 1, 1), QVariant());
    m_pWnd->OpenWindow(0, Scale(0, 0, 1, 1), QVariant());
    m_pWnd->OpenWindow(1, Scale(0, 0, 1, 1), QVariant());
    m_pWnd->OpenWindow(1, Scale(0, 0, 1, 1), QVariant());
    MorrowLogic::VideoWallSourceMap mapSources;
    // An entry for a screen that does not exist stands for an earlier export. It has to disappear
    // even though no window supplies anything new.
    mapSources[5][5].append(MorrowLogic::tagVideoWallSource());
    m_pWnd->GetLocalAllSources(mapSources);
    QVERIFY(mapSources.isEmpty());
    MorrowLogic::tagVideoWallSource first;
    first.strText1 = "a";
    MorrowLogic::tagVideoWallSource second;
    second.strText1 = "b";
    // Only the second window of screen 1 gets sources. Screen 0 and window 0 must then be missing
    // from the map altogether, not present with empty lists.
    m_pWnd->SetWindowSources(1, 1, { first, second }, false);
    m_pWnd->GetLocalAllSources(mapSources);
    QCOMPARE(mapSources.keys(), QList<int>({ 1 }));
    QCOMPARE(mapSources.value(1).keys(), QList<int>({ 1 }));
    QCOMPARE(mapSources.value(1).value(1).size(), 2);
    QCOMPARE(mapSources.value(1).value(1).at(1).strText1, std::string("b"));
    m_pWnd->ClearWindowSource(1, 1);
    QVERIFY(m_pWnd->GetWindowSources(1, 1).empty());
    // With its list cleared the window still answers with a default source, recognised here by
    // this value.
    QCOMPARE(m_pWnd->GetWindowSource(1, 1).iValue4, 10);
}

void TestDisplayWnd::wheelIsReportedWithPosition()
{
    QSignalSpy spy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWheelEvent);
    // The fractions differ in direction on purpose: 120.4 goes down to 120 and 80.6 up to 81, so a
    // position that is cut off instead of rounded would fail.
    QWheelEvent wheel(QPointF(120.4, 80.6), m_pWnd->mapToGlobal(QPoint(120, 81)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_pWnd.get(), &wheel);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 120);
    QCOMPARE(spy.at(0).at(1).toPoint(), QPoint(120, 81));
}

void TestDisplayWnd::wheelOverAScreenIsLeftToTheView()
{
    m_pWnd->SetTVWallGridCount(2, 2);
    m_pWnd->AddScreen(Scale(0, 0, 1, 1), QVariant());
    QCOMPARE(m_pWnd->OpenWindow(0, Scale(0.5, 0.5, 1, 1), QVariant()), 0);
    m_pWnd->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWnd.get()));
    QWidget *pViewport = m_pWnd->GetScreen(0)->viewport();
    QWheelEvent wheel(QPointF(10, 20), pViewport->mapToGlobal(QPoint(10, 20)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent to the viewport because that is where a wheel turn over the screen arrives.
    QApplication::sendEvent(pViewport, &wheel);
    QVERIFY(!wheel.isAccepted());
    // The window starts at half of 800 by 600. An unchanged position shows that the screen did not
    // scroll its contents.
    QCOMPARE(m_pWnd->GetScreen(0)->ItemAt(0)->pos(), QPoint(400, 300));
}

void TestDisplayWnd::paintsDashedWallGrid()
{
    m_pWnd->resize(400, 300);
    m_pWnd->SetTVWallGridCount(3, 2);
    // Three rows on 300 pixels put lines at y 100 and 200, and two columns on 400 put one at x
    // 200. The outer border gets no line, so the corner keeps the background.
    const QImage image = DisplayTest::Grab(m_pWnd.get());
    const QColor background(33, 34, 37);
    QCOMPARE(image.pixelColor(50, 50), background);
    QCOMPARE(image.pixelColor(0, 0), background);
    // White at alpha 49 over the background; dashes start with five pixels on.
    for (int y : { 100, 200 }) {
        // Red is 33 plus 49/255 of the 222 up to white, about 76; the tolerance of 2 allows for
        // rounding while blending. Pixel 2 lies in the first dash, pixel 7 in the gap after it.
        QVERIFY(qAbs(image.pixelColor(2, y).red() - 76) <= 2);
        QCOMPARE(image.pixelColor(7, y), background);
    }
    QVERIFY(qAbs(image.pixelColor(200, 3).red() - 76) <= 2);
    QCOMPARE(image.pixelColor(200, 8), background);
}

// The macro supplies main with the application object that widgets need. The moc include after it
// is required because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestDisplayWnd)
#include "tst_tvwalldisplaywnd.moc"
