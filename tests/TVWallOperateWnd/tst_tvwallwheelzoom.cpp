// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayEagleEye.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

#include "TestSkin.h"

#include <QtTest>

#include <memory>
#include <vector>

using UICommonMdl::FyTVWallDisplayEagleEye;
using UICommonMdl::FyTVWallDisplayScreen;
using UICommonMdl::FyTVWallDisplayWindow;
using UICommonMdl::FyTVWallDisplayWnd;
using UICommonMdl::FyTVWallOperateWnd;

namespace {

// The frame within which further wheel steps wait for the first one's layout.
constexpr int FrameMs = 16;

FyGUI::StructScaleRect scale(double dLeft, double dTop, double dRight, double dBottom)
{
    return FyGUI::StructScaleRect { dLeft, dTop, dRight, dBottom, true };
}

// A live wall of 2 x 2 screens with three windows each, shown in a host of its own.
class Wall
{
public:
    // The screens fill the wall row by row: s = 1 is the top right quarter and s = 2 the bottom
    // left one. On each screen the three windows stand side by side and step downwards: w = 0
    // spans x 0.1 to 0.35, w = 1 starts at 0.35 and w = 2 at 0.6. Two walls built this way are
    // alike, which the comparisons below depend on.
    Wall()
    {
        m_host.resize(900, 500);
        m_pFacade = new FyTVWallOperateWnd(&m_host);
        m_pFacade->setGeometry(QRect(0, 0, 800, 400));
        m_pFacade->SetShowMode(1);
        m_pFacade->SetTVWallGridCount(2, 2);
        for (int s = 0; s < 4; ++s) {
            const double dLeft = (s % 2) * 0.5;
            const double dTop = (s / 2) * 0.5;
            const int iScreen = m_pFacade->AddScreen(scale(dLeft, dTop, dLeft + 0.5, dTop + 0.5),
                                                     QVariant(QStringLiteral("s%1").arg(s)));
            for (int w = 0; w < 3; ++w) {
                const int iWindow = m_pFacade->OpenWindow(
                    iScreen, scale(0.1 + 0.25 * w, 0.15 * w + 0.05, 0.35 + 0.25 * w, 0.6 + 0.1 * w),
                    QVariant(w));
                m_pFacade->SetWindowContentText(iScreen, iWindow,
                                                QStringLiteral("%1-%2").arg(s).arg(w));
            }
        }
    }

    // Kept apart from the constructor because a test of the option alone needs no shown window,
    // and because the result has to be checked in the test function.
    bool Show()
    {
        m_host.show();
        return QTest::qWaitForWindowExposed(&m_host);
    }

    // The view is looked up on each call instead of being kept, so the result follows a mode
    // switch, which may replace the view.
    FyTVWallDisplayWnd *Display() const { return m_pFacade->findChild<FyTVWallDisplayWnd *>(); }
    FyTVWallDisplayEagleEye *EagleEye() const
    {
        return m_pFacade->findChild<FyTVWallDisplayEagleEye *>();
    }
    // A wheel step with the pointer at a point of the host, as the window system delivers it
    // to the view wherever the view is now.
    void Wheel(const QPoint &ptHost, int iDelta)
    {
        FyTVWallDisplayWnd *pView = Display();
        const QPoint ptGlobal = m_host.mapToGlobal(ptHost);
        // Each layout moves or resizes the view, so the same host point is a different view point
        // from step to step. An angle of 120 is one notch of a common wheel.
        const QPoint pt = pView->mapFromGlobal(ptGlobal);
        QWheelEvent event(QPointF(pt), QPointF(ptGlobal), QPoint(), QPoint(0, iDelta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pView, &event);
    }

    // Everything a zoom moves: the view, its screens and windows, the overview's rectangle.
    QVector<QRect> Layout() const
    {
        QVector<QRect> vecRects { Display()->geometry() };
        for (FyTVWallDisplayScreen *pScreen : Display()->findChildren<FyTVWallDisplayScreen *>()) {
            vecRects.append(pScreen->geometry());
            for (FyTVWallDisplayWindow *pWindow : pScreen->GetOpenWindows())
                vecRects.append(pWindow->geometry());
        }
        // The overview's rectangle is scaled by a million and rounded so that it fits among the
        // whole-number rectangles: 0.25 becomes 250000. Two layouts then compare exactly, without
        // failing on tiny floating-point differences.
        const QRectF rectShown = EagleEye()->GetDisplayRect();
        vecRects.append(QRect(qRound(rectShown.x() * 1e6), qRound(rectShown.y() * 1e6),
                              qRound(rectShown.width() * 1e6), qRound(rectShown.height() * 1e6)));
        return vecRects;
    }

    QImage Pixels() { return m_pFacade->grab().toImage(); }

    // Puts the index, stacking order and edges of each exported window into one string, so a
    // single comparison covers them all and a failure prints the values.
    QString Exported() const
    {
        std::vector<MorrowLogic::tagVideoWallScene> vecScenes;
        m_pFacade->GetLocalSceneInfo(vecScenes);
        QString strOut;
        for (const auto &scene : vecScenes)
            for (const auto &window : scene.vecWindows)
                strOut += QStringLiteral("%1:%2 %3 %4 %5 %6;")
                              .arg(window.iWindowIndex)
                              .arg(window.iZOrder)
                              .arg(window.iLeft)
                              .arg(window.iTop)
                              .arg(window.iRight)
                              .arg(window.iBottom);
        return strOut;
    }

    // Held by value and the parent of the facade, so both are gone when the Wall leaves its scope.
    // cleanup() relies on that.
    QWidget m_host;
    FyTVWallOperateWnd *m_pFacade = nullptr;
};

struct Step
{
    QPoint ptHost;
    int iDelta;
};

} // namespace

// Needed for the "steps" column of the burst table.
Q_DECLARE_METATYPE(QVector<Step>)

class TestTVWallWheelZoom : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void everyStepIsLaidOutAtOnceByDefault();
    void optionTogglesAndIsKeptAcrossModeSwitches();
    void burstEndsWhereTheStepsOneAtATimeEnd_data();
    void burstEndsWhereTheStepsOneAtATimeEnd();
    void waitingStepsAreLaidOutBeforeTheyAreNeeded_data();
    void waitingStepsAreLaidOutBeforeTheyAreNeeded();

private:
    // One skin serves the whole run. It exists before the first Wall is built and outlives each of
    // them, since the walls are local to the test functions.
    TestSkin m_skin;
};

// Runs after each test function, when its local walls have been destroyed. A window still listed
// here would belong to the test that has just ended.
void TestTVWallWheelZoom::cleanup()
{
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a test left a window behind");
}

void TestTVWallWheelZoom::everyStepIsLaidOutAtOnceByDefault()
{
    Wall wall;
    QVERIFY(wall.Show());
    QVERIFY(!wall.m_pFacade->IsWheelZoomCoalescingEnabled());
    QSize sizeLast = wall.Display()->size();
    // The size is read right after each step without running the event loop, so a step that was
    // put off to a timer would show the old size and fail. The last step goes out again, and so
    // must change the size too.
    for (int iDelta : { 120, 120, 120, -120 }) {
        wall.Wheel(QPoint(300, 150), iDelta);
        QVERIFY2(wall.Display()->size() != sizeLast, "a step waited without the option");
        sizeLast = wall.Display()->size();
    }
}

void TestTVWallWheelZoom::optionTogglesAndIsKeptAcrossModeSwitches()
{
    Wall wall;
    wall.m_pFacade->SetWheelZoomCoalescingEnabled(true);
    QVERIFY(wall.m_pFacade->IsWheelZoomCoalescingEnabled());
    // The mode goes to editing and back, and the option is then read from the facade without being
    // set again. The wall is never shown, as no layout is looked at.
    wall.m_pFacade->SetShowMode(0);
    wall.m_pFacade->SetShowMode(1);
    QVERIFY(wall.m_pFacade->IsWheelZoomCoalescingEnabled());
    wall.m_pFacade->SetWheelZoomCoalescingEnabled(false);
    QVERIFY(!wall.m_pFacade->IsWheelZoomCoalescingEnabled());
}

void TestTVWallWheelZoom::burstEndsWhereTheStepsOneAtATimeEnd_data()
{
    QTest::addColumn<QVector<Step>>("steps");
    const QPoint pt(300, 150);
    QTest::newRow("in three times") << QVector<Step> { { pt, 120 }, { pt, 120 }, { pt, 120 } };
    QTest::newRow("in and straight out") << QVector<Step> { { pt, 120 }, { pt, -120 } };
    // Twelve steps in near the bottom right corner run into the zoom limit, then two steps out
    // follow near the top left one, the last by a delta of only 1. Adding up the deltas and
    // applying the sum would differ from the plain path, where steps beyond the limit are lost.
    QVector<Step> vecLimit(12, Step { QPoint(790, 390), 120 });
    vecLimit << Step { QPoint(10, 10), -120 } << Step { QPoint(10, 10), -1 };
    QTest::newRow("beyond the limit and back") << vecLimit;
    // Each step has its own pointer position, so treating the burst as one zoom about the last
    // point would put the view in another place.
    QTest::newRow("pointer moving along") << QVector<Step> { { QPoint(100, 80), 120 },
                                                             { QPoint(420, 300), 120 },
                                                             { QPoint(700, 50), -120 },
                                                             { QPoint(250, 380), 120 } };
    // The zoom starts at the whole wall, so these steps out test that waiting steps keep to the
    // lower limit as well.
    QTest::newRow("out at the whole wall") << QVector<Step> { { pt, -120 }, { pt, -120 } };
}

// The burst is laid out at its first step and once more a frame later; the wall then is what
// the plain path gives, step by step: geometry, overview, pixels and exports.
void TestTVWallWheelZoom::burstEndsWhereTheStepsOneAtATimeEnd()
{
    QFETCH(QVector<Step>, steps);
    Wall plain;
    Wall burst;
    QVERIFY(plain.Show());
    QVERIFY(burst.Show());
    burst.m_pFacade->SetWheelZoomCoalescingEnabled(true);
    QSignalSpy spyPlain(plain.m_pFacade, &FyTVWallOperateWnd::SignalWindowGeoChanged);
    QSignalSpy spyBurst(burst.m_pFacade, &FyTVWallOperateWnd::SignalWindowGeoChanged);

    // The plain wall gets the first step and its layout is kept as vecFirst, which the burst wall
    // must show at once. The later steps are 20 ms apart, longer than a frame, so the plain wall
    // is never sent two steps within one.
    plain.Wheel(steps.first().ptHost, steps.first().iDelta);
    const QVector<QRect> vecFirst = plain.Layout();
    for (int i = 1; i < steps.size(); ++i) {
        QTest::qWait(FrameMs + 4);
        plain.Wheel(steps.at(i).ptHost, steps.at(i).iDelta);
    }
    QTest::qWait(FrameMs + 4);

    QElapsedTimer clock;
    clock.start();
    for (const Step &step : qAsConst(steps)) {
        burst.Wheel(step.ptHost, step.iDelta);
        // The address tells the first step from later ones, which may be equal to it in value, as
        // in the row with three steps in.
        if (&step == &steps.first())
            QCOMPARE(burst.Layout(), vecFirst);
    }
    // Sent well within the frame, the later steps wait (on a machine that stalled, they may
    // not have).
    if (steps.size() > 1 && clock.elapsed() < FrameMs / 2)
        QCOMPARE(burst.Layout(), vecFirst);
    // Polls until the waiting steps have been laid out. The extra wait and the second comparison
    // then show that nothing moves the wall once it has arrived.
    QTRY_COMPARE(burst.Layout(), plain.Layout());
    QTest::qWait(FrameMs + 4);
    QCOMPARE(burst.Layout(), plain.Layout());
    QCOMPARE(burst.Pixels(), plain.Pixels());
    QCOMPARE(burst.Exported(), plain.Exported());
    // The number of geometry signals a client receives must not depend on whether steps were put
    // together.
    QCOMPARE(spyBurst.count(), spyPlain.count());
}

// Things a client or an operator can do while a step is still waiting. Each value has a row in the
// table and a case in act() below, so a new one needs both.
enum class Need {
    WallRect,
    WindowWidget,
    MousePress,
    KeyPress,
    FacadeResize,
    OverviewPan,
    OptionOff,
    ModeSwitch
};
Q_DECLARE_METATYPE(Need)

void TestTVWallWheelZoom::waitingStepsAreLaidOutBeforeTheyAreNeeded_data()
{
    QTest::addColumn<Need>("need");
    QTest::newRow("GetTVWallRect") << Need::WallRect;
    QTest::newRow("GetWindowWidget") << Need::WindowWidget;
    QTest::newRow("mouse press") << Need::MousePress;
    QTest::newRow("key press") << Need::KeyPress;
    QTest::newRow("facade resized") << Need::FacadeResize;
    QTest::newRow("overview pans") << Need::OverviewPan;
    QTest::newRow("option turned off") << Need::OptionOff;
    QTest::newRow("mode switch") << Need::ModeSwitch;
}

void TestTVWallWheelZoom::waitingStepsAreLaidOutBeforeTheyAreNeeded()
{
    QFETCH(Need, need);
    Wall plain;
    Wall burst;
    QVERIFY(plain.Show());
    QVERIFY(burst.Show());
    burst.m_pFacade->SetWheelZoomCoalescingEnabled(true);
    const QPoint ptWheel(350, 180);
    plain.Wheel(ptWheel, 120);
    QTest::qWait(FrameMs + 4);
    // The plain wall has both steps laid out, a frame apart, and is the model for what follows.
    // The burst wall gets both at once, so its second step should still be waiting.
    plain.Wheel(ptWheel, 120);
    QElapsedTimer clock;
    clock.start();
    burst.Wheel(ptWheel, 120);
    burst.Wheel(ptWheel, 120);
    // After half a frame or more it is not certain that the second step is still waiting, and the
    // check below could fail without a defect, so the row is skipped.
    if (clock.elapsed() >= FrameMs / 2)
        QSKIP("the machine stalled: the second step did not come within the frame");
    QVERIFY2(burst.Display()->size() != plain.Display()->size(), "the second step did not wait");

    // What the client or the operator does next happens on the wall as the plain path has it.
    const auto act = [&](Wall &wall) {
        // Each case does one thing and returns what can be seen of it right afterwards, as a
        // QVariant so that one comparison serves them all. No event loop wait comes in between, so
        // the waiting step has to be laid out by the call itself.
        FyTVWallOperateWnd *pFacade = wall.m_pFacade;
        switch (need) {
        case Need::WallRect:
            return QVariant(pFacade->GetTVWallRect());
        case Need::WindowWidget:
            // The client gets the widget itself, so its geometry must already be the final one
            // when the call returns.
            return QVariant(pFacade->GetWindowWidget(0, 1)->geometry());
        case Need::MousePress:
            // Through the window, as the window system delivers it: the widget under the
            // pointer is looked up on the wall as it is then.
            QTest::mouseClick(wall.m_host.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(200, 120));
            // The click picks a window by position. On a wall still one step behind, the same
            // point could hit another window or screen. The -1 stands for no selected window.
            return QVariant(QStringLiteral("%1 %2")
                                .arg(pFacade->GetSelectedScreenIndex())
                                .arg(pFacade->GetSelectedWindowIndexs().value(0, -1)));
        case Need::KeyPress:
            QTest::keyClick(wall.Display(), Qt::Key_Shift);
            return QVariant(wall.Display()->geometry());
        case Need::FacadeResize:
            pFacade->resize(700, 350);
            return QVariant(wall.Display()->geometry());
        case Need::OverviewPan:
            // Emits the overview's own signal, as a pan there would, without depending on where
            // the overview lies on the wall.
            Q_EMIT wall.EagleEye()->SignalLocated(0.2f, 0.3f);
            return QVariant(wall.Display()->geometry());
        case Need::OptionOff:
            pFacade->SetWheelZoomCoalescingEnabled(false);
            return QVariant(wall.Display()->geometry());
        case Need::ModeSwitch:
            pFacade->SetShowMode(0);
            pFacade->SetShowMode(1);
            return QVariant(wall.Display()->geometry());
        }
        return QVariant();
    };
    QCOMPARE(act(burst), act(plain));
    // After a mode switch only the view's geometry is compared at once; the full layout is
    // compared for that row too, but after the wait below.
    if (need != Need::ModeSwitch)
        QCOMPARE(burst.Layout(), plain.Layout());
    // A step already laid out must not be applied a second time when its frame ends, so the walls
    // are compared again after that moment.
    QTest::qWait(FrameMs + 4);
    QCOMPARE(burst.Layout(), plain.Layout());
    QCOMPARE(burst.Pixels(), plain.Pixels());
}

QTEST_MAIN(TestTVWallWheelZoom)
#include "tst_tvwallwheelzoom.moc"
