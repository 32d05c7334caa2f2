// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "DisplayTestUtil.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace UICommonMdl;
using DisplayTest::Scale;

namespace {

// Judges by the balance of blue against red rather than by one exact colour, so blended guide
// pixels still count. Blue 200 with red 100 passes, while a grey of 200 and 200 fails because blue
// has to lead by more than 60. Green is not looked at.
bool isGuidePixel(const QColor &color)
{
    return color.blue() > 120 && color.blue() > color.red() + 60;
}

} // namespace

// Two 500 x 250 screens side by side, each over 2 x 2 monitors of a 4 x 4 wall: screen 0's
// monitor lines are x = 250 and y = 125. Its first window spans (100, 50, 100, 50).
class TestDisplaySnapping : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Needed before any spy is made: QSignalSpy can only record argument types that the meta-type
    // system knows, and the drop test reads a StructScaleRect back out of a recorded signal.
    void initTestCase() { qRegisterMetaType<FyGUI::StructScaleRect>(); }
    void init();
    void cleanup();

    void snappingIsOffByDefault();
    // Qt Test pairs a test with the slot of the same name plus _data and runs the test once per
    // row, with init() and cleanup() around each row. No row therefore sees the windows or
    // settings of another.
    void moveSnapsToScreenMonitorAndWindowEdges_data();
    void moveSnapsToScreenMonitorAndWindowEdges();
    void resizeSnapsTheDraggedEdges_data();
    void resizeSnapsTheDraggedEdges();
    void windowSnappedToAMonitorExportsExactCellValues();
    void guidesShowWhileSnappedAndGoAtRelease();
    void dropOnAnotherScreenReportsAndReturnsTheWindow_data();
    void dropOnAnotherScreenReportsAndReturnsTheWindow();
    void dropIsOffByDefault();

private:
    // Looks the window up by index on each call and checks nothing, so the screen and the window
    // must already exist.
    FyTVWallDisplayWindow *Window(int iScreen, int iWindow) const
    {
        return m_pWnd->GetScreen(iScreen)->ItemAt(iWindow);
    }
    // A drag of window 0 of screen 0 from a point in it to a point in the view, with the
    // given modifiers on the moves.
    void DragWindow(const QPoint &ptFrom, const QPoint &ptTo, Qt::KeyboardModifiers modifiers);

    // Owns the whole widget tree of the running test. Pointers obtained through it end with
    // cleanup().
    std::unique_ptr<FyTVWallDisplayWnd> m_pWnd;
};

// Fixes the pixel numbers the rows rely on. Each screen takes half of 1008 x 508, which is 504 x
// 254, and loses 2 pixels on each side, leaving 500 x 250. If a check fails here, Qt Test does not
// run the test function.
void TestDisplaySnapping::init()
{
    m_pWnd = std::make_unique<FyTVWallDisplayWnd>();
    m_pWnd->SetTVWallGridCount(4, 4);
    // Each screen keeps a 2-pixel frame around its 500 x 250 area.
    m_pWnd->resize(1008, 508);
    QCOMPARE(m_pWnd->AddScreen(Scale(0, 0, 0.5, 0.5), QVariant()), 0);
    QCOMPARE(m_pWnd->AddScreen(Scale(0.5, 0, 1, 0.5), QVariant()), 1);
    m_pWnd->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWnd.get()));
    QCOMPARE(m_pWnd->GetScreen(0)->viewport()->size(), QSize(500, 250));
    // Scale 0.2 to 0.4 of 500 x 250 gives x from 100 to 200 and y from 50 to 100.
    QCOMPARE(m_pWnd->OpenWindow(0, Scale(0.2, 0.2, 0.4, 0.4), QVariant()), 0);
    QCOMPARE(Window(0, 0)->geometry(), QRect(100, 50, 100, 50));
}

void TestDisplaySnapping::cleanup()
{
    m_pWnd.reset();
}

// Takes both points in the viewport coordinates of screen 0. A target x above 500 is allowed and
// leads over the 4 pixels of frame into screen 1, so x = 700 is 196 there.
void TestDisplaySnapping::DragWindow(const QPoint &ptFrom, const QPoint &ptTo,
                                     Qt::KeyboardModifiers modifiers)
{
    QWidget *pArea = m_pWnd->GetScreen(0)->viewport();
    FyTVWallDisplayWindow *pWindow = Window(0, 0);
    // Converted to global positions once, before the press: the window moves under the pointer, so
    // points local to it would shift with every step.
    const QPoint ptGlobalFrom = pArea->mapToGlobal(ptFrom);
    const QPoint ptGlobalTo = pArea->mapToGlobal(ptTo);
    DisplayTest::SendMouseGlobal(pWindow, QEvent::MouseButtonPress, ptGlobalFrom, Qt::LeftButton,
                                 Qt::LeftButton);
    // Four steps imitate a real drag. The last one, i = 4, lands exactly on the target, so
    // rounding in the earlier steps has no effect on the end position.
    for (int i = 1; i <= 4; ++i)
        DisplayTest::SendMouseGlobal(pWindow, QEvent::MouseMove,
                                     ptGlobalFrom + (ptGlobalTo - ptGlobalFrom) * i / 4,
                                     Qt::NoButton, Qt::LeftButton, modifiers);
    DisplayTest::SendMouseGlobal(pWindow, QEvent::MouseButtonRelease, ptGlobalTo, Qt::LeftButton,
                                 Qt::NoButton);
}

void TestDisplaySnapping::snappingIsOffByDefault()
{
    QCOMPARE(m_pWnd->GetSnapDistance(), 0);
    // Moves by 46, which puts the right edge at 246, only 4 pixels short of the monitor line at
    // 250. The window still stays at 146, so nothing pulled it.
    DragWindow(QPoint(150, 80), QPoint(196, 80), Qt::NoModifier);
    QCOMPARE(Window(0, 0)->pos(), QPoint(146, 50));
}

// Each expected position follows from the drag's offset. For (196, 80) the left edge goes to 146
// and the right edge to 246, so the window shifts 4 more to 150. For (53, 33) the corner comes to
// (3, 3) and snaps on both axes. For (187, 80) the right edge is at 237, 13 pixels from the line
// and out of reach.
void TestDisplaySnapping::moveSnapsToScreenMonitorAndWindowEdges_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<QPoint>("pos");
    // Dragged from (150, 80); a second window spans (300, 150, 100, 50).
    QTest::newRow("right edge onto the monitor line")
        << QPoint(196, 80) << false << QPoint(150, 50);
    QTest::newRow("Alt suspends snapping") << QPoint(196, 80) << true << QPoint(146, 50);
    QTest::newRow("left edge onto the monitor line") << QPoint(305, 85) << false << QPoint(250, 55);
    QTest::newRow("top-left onto the screen's corner") << QPoint(53, 33) << false << QPoint(0, 0);
    QTest::newRow("right edge onto the neighbour's left")
        << QPoint(247, 165) << false << QPoint(200, 135);
    QTest::newRow("beyond the distance nothing snaps")
        << QPoint(187, 80) << false << QPoint(137, 50);
}

void TestDisplaySnapping::moveSnapsToScreenMonitorAndWindowEdges()
{
    QFETCH(QPoint, to);
    QFETCH(bool, alt);
    QFETCH(QPoint, pos);
    m_pWnd->SetSnapDistance(8);
    // Opened before the spy is made, so that only the drag can be counted.
    QCOMPARE(m_pWnd->OpenWindow(0, Scale(0.6, 0.6, 0.8, 0.8), QVariant()), 1);
    QSignalSpy geoSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    DragWindow(QPoint(150, 80), to, alt ? Qt::AltModifier : Qt::NoModifier);
    QCOMPARE(Window(0, 0)->pos(), pos);
    // A snapped move shifts the window as a whole; it must not stretch one edge to the line.
    QCOMPARE(Window(0, 0)->size(), QSize(100, 50));
    // The drag sends four moves, yet the change is reported once.
    QCOMPARE(geoSpy.count(), 1);
}

// The presses lie 2 pixels inside an edge or corner, which takes hold of it for resizing. From 198
// to 243 the right edge goes from 200 to 245 and snaps to 250, a width of 150. In the left-edge
// row the edge comes to 5 and snaps to 0, while the right edge stays at 200.
void TestDisplaySnapping::resizeSnapsTheDraggedEdges_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("right edge onto the monitor line")
        << QPoint(198, 80) << QPoint(243, 80) << QRect(100, 50, 150, 50);
    QTest::newRow("bottom-right corner onto the monitor corner")
        << QPoint(198, 98) << QPoint(245, 119) << QRect(100, 50, 150, 75);
    QTest::newRow("left edge onto the screen's edge")
        << QPoint(102, 80) << QPoint(7, 80) << QRect(0, 50, 200, 50);
}

void TestDisplaySnapping::resizeSnapsTheDraggedEdges()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, to);
    QFETCH(QRect, geometry);
    m_pWnd->SetSnapDistance(8);
    DragWindow(press, to, Qt::NoModifier);
    QCOMPARE(Window(0, 0)->geometry(), geometry);
}

// Fits the window to the first monitor in four drags, each starting from the geometry the one
// before left, so their order matters.
void TestDisplaySnapping::windowSnappedToAMonitorExportsExactCellValues()
{
    m_pWnd->SetSnapDistance(8);
    // The left edge goes from 100 to 2 and snaps to 0. The next drag takes the corner from (200,
    // 100) to (248, 123), which snaps to (250, 125).
    DragWindow(QPoint(102, 80), QPoint(4, 80), Qt::NoModifier);
    DragWindow(QPoint(198, 98), QPoint(246, 121), Qt::NoModifier);
    QCOMPARE(Window(0, 0)->geometry(), QRect(0, 50, 250, 75));
    DragWindow(QPoint(125, 80), QPoint(125, 33), Qt::NoModifier);
    QCOMPARE(Window(0, 0)->geometry(), QRect(0, 0, 250, 75));
    // Takes the bottom edge, now at 75, down by 54 to 129, from where it snaps back to 125. The
    // window then covers exactly one monitor, 250 x 125.
    DragWindow(QPoint(125, 73), QPoint(125, 127), Qt::NoModifier);
    std::vector<MorrowLogic::tagVideoWallScene> vecScenes;
    m_pWnd->GetLocalScene(vecScenes);
    // One scene per screen, including screen 1, which has no window.
    QCOMPARE(vecScenes.size(), size_t(2));
    QCOMPARE(vecScenes.at(0).vecWindows.size(), size_t(1));
    const MorrowLogic::tagVideoWallWindow &window = vecScenes.at(0).vecWindows.front();
    QCOMPARE((QVector<int> { window.iLeft, window.iTop, window.iRight, window.iBottom }),
             (QVector<int> { 0, 0, 4096, 4096 }));
}

// Sends the events itself instead of calling DragWindow(), because the picture has to be taken
// while the button is still down.
void TestDisplaySnapping::guidesShowWhileSnappedAndGoAtRelease()
{
    m_pWnd->SetSnapDistance(8);
    QWidget *pArea = m_pWnd->GetScreen(0)->viewport();
    FyTVWallDisplayWindow *pWindow = Window(0, 0);
    DisplayTest::SendMouseGlobal(pWindow, QEvent::MouseButtonPress,
                                 pArea->mapToGlobal(QPoint(150, 80)), Qt::LeftButton,
                                 Qt::LeftButton);
    DisplayTest::SendMouseGlobal(pWindow, QEvent::MouseMove, pArea->mapToGlobal(QPoint(170, 80)),
                                 Qt::NoButton, Qt::LeftButton);
    DisplayTest::SendMouseGlobal(pWindow, QEvent::MouseMove, pArea->mapToGlobal(QPoint(196, 80)),
                                 Qt::NoButton, Qt::LeftButton);
    QCOMPARE(pWindow->pos(), QPoint(150, 50));
    // The vertical guide runs along x = 250 across the screen, above and below the window.
    const QImage shown = DisplayTest::Grab(pArea);
    // The line x = 250 is the border between pixel columns 249 and 250, so the guide may be
    // painted in either. Rows 20 and 200 lie outside the window, which spans y from 50 to 100.
    QVERIFY(isGuidePixel(shown.pixelColor(249, 20)) || isGuidePixel(shown.pixelColor(250, 20)));
    QVERIFY(isGuidePixel(shown.pixelColor(249, 200)) || isGuidePixel(shown.pixelColor(250, 200)));
    // Shows that the background itself does not pass for a guide; otherwise the two checks above
    // would prove nothing.
    QVERIFY(!isGuidePixel(shown.pixelColor(400, 200)));
    DisplayTest::SendMouseGlobal(pWindow, QEvent::MouseButtonRelease,
                                 pArea->mapToGlobal(QPoint(196, 80)), Qt::LeftButton, Qt::NoButton);
    const QImage released = DisplayTest::Grab(pArea);
    QVERIFY(!isGuidePixel(released.pixelColor(249, 20))
            && !isGuidePixel(released.pixelColor(250, 20)));
}

void TestDisplaySnapping::dropOnAnotherScreenReportsAndReturnsTheWindow_data()
{
    QTest::addColumn<QPoint>("to");
    // An x of -1 is a marker and not an offset from the right edge: the test then works out x from
    // the pointer. In the second row the window would span x from 436 to 536 and y from 210 to 260
    // in screen 1, so it is pushed back to (400, 200).
    QTest::addColumn<QPoint>("topLeft");
    // In screen 0's coordinates; pressed 50, 30 px inside the window's top-left corner. The
    // expected top-left corner is in screen 1's coordinates, from its right and bottom edge
    // where negative.
    QTest::newRow("placed under the pointer") << QPoint(700, 105) << QPoint(-1, 75);
    QTest::newRow("clamped into the target") << QPoint(990, 240) << QPoint(-100, -50);
}

void TestDisplaySnapping::dropOnAnotherScreenReportsAndReturnsTheWindow()
{
    QFETCH(QPoint, to);
    QFETCH(QPoint, topLeft);
    QWidget *pSource = m_pWnd->GetScreen(0)->viewport();
    QWidget *pTarget = m_pWnd->GetScreen(1)->viewport();
    const QSize size = pTarget->size();
    QPoint ptExpected = topLeft;
    // The marker has to be tested before the general negative case, which would read it as one
    // pixel from the right edge. For x = 700 the result is 700 - 504 - 50 = 146.
    if (ptExpected.x() == -1)
        ptExpected.setX(pTarget->mapFromGlobal(pSource->mapToGlobal(to)).x() - 50);
    else if (ptExpected.x() < 0)
        ptExpected.setX(size.width() + ptExpected.x());
    if (ptExpected.y() < 0)
        ptExpected.setY(size.height() + ptExpected.y());
    // The window keeps its 100 x 50 pixels on the target, so the scale is taken from the target's
    // size. The clamped row expects 0.8, 0.8, 1, 1.
    const FyGUI::StructScaleRect expected
        = Scale(ptExpected.x() / double(size.width()), ptExpected.y() / double(size.height()),
                (ptExpected.x() + 100) / double(size.width()),
                (ptExpected.y() + 50) / double(size.height()));
    m_pWnd->SetWindowDropToScreenEnabled(true);
    QVERIFY(m_pWnd->IsWindowDropToScreenEnabled());
    QSignalSpy dropSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowDropToScreen);
    QSignalSpy geoSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    DragWindow(QPoint(150, 80), to, Qt::NoModifier);
    QCOMPARE(dropSpy.count(), 1);
    const QList<QVariant> args = dropSpy.takeFirst();
    // Source screen and window are both 0 here, so these two checks cannot tell the arguments
    // apart; only the target screen, 1, stands out.
    QCOMPARE(args.at(0).toInt(), 0);
    QCOMPARE(args.at(1).toInt(), 0);
    QCOMPARE(args.at(2).toInt(), 1);
    const auto struScale = args.at(3).value<FyGUI::StructScaleRect>();
    QVERIFY2(DisplayTest::SameScale(struScale, expected),
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(struScale.dLeft)
                            .arg(struScale.dTop)
                            .arg(struScale.dRight)
                            .arg(struScale.dBottom)));
    // A drop is only reported. The window is back at its starting place and no geometry change is
    // sent, so moving it over is left to the receiver of the signal.
    QCOMPARE(geoSpy.count(), 0);
    QCOMPARE(Window(0, 0)->geometry(), QRect(100, 50, 100, 50));
}

void TestDisplaySnapping::dropIsOffByDefault()
{
    QVERIFY(!m_pWnd->IsWindowDropToScreenEnabled());
    QSignalSpy dropSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowDropToScreen);
    QSignalSpy geoSpy(m_pWnd.get(), &FyTVWallDisplayWnd::SignalWindowGeoChanged);
    DragWindow(QPoint(150, 80), QPoint(700, 105), Qt::NoModifier);
    QCOMPARE(dropSpy.count(), 0);
    QCOMPARE(geoSpy.count(), 1);
    // Without the drop option the same drag is an ordinary move: x would become 650 but stops at
    // 400, where the right edge meets the screen's 500.
    QCOMPARE(Window(0, 0)->pos(), QPoint(400, 75));
}

// The generated moc source is included below because the Q_OBJECT class is defined in this source
// file and not in a header; without it the class's meta-object would not link.
QTEST_MAIN(TestDisplaySnapping)
#include "tst_tvwalldisplaysnapping.moc"
