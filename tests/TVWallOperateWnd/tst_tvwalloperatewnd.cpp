// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayEagleEye.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

#include "TestSkin.h"

#include <QtTest>

#include <QIcon>
#include <QPointer>
#include <QUndoStack>

#include <cmath>
#include <limits>
#include <memory>

using UICommonMdl::FyTVWallDisplayEagleEye;
using UICommonMdl::FyTVWallDisplayScreen;
using UICommonMdl::FyTVWallDisplayWnd;
using UICommonMdl::FyTVWallNormalWnd;
using UICommonMdl::FyTVWallOperateWnd;

// QEvent isn't a QObject, so Qt needs this declaration before a QEvent pointer can be held in a
// QVariant, which is how QSignalSpy records signal arguments.
Q_DECLARE_METATYPE(QEvent *)

namespace {

// Sizes of the images that the fixture writes into the skin. The overview takes its own size from
// them: 160 x 90 when expanded and 20 x 20 when shrunk, so the expected corner positions in the
// tests depend on these two values.
const QSize AreaSize(160, 90);
const QSize ButtonSize(20, 20);

// Sets the four edges without checking them and leaves bFreeMode at its default, true.
FyGUI::StructScaleRect scale(double dLeft, double dTop, double dRight, double dBottom)
{
    FyGUI::StructScaleRect rect;
    rect.dLeft = dLeft;
    rect.dTop = dTop;
    rect.dRight = dRight;
    rect.dBottom = dBottom;
    return rect;
}

// Delivers the event synchronously, so its effects can be checked on the next line without running
// the event loop. The position is in the coordinates of pWidget. The two button arguments differ
// on purpose: button is the one that caused the event, while buttons are those held down after it.
void sendMouse(QWidget *pWidget, QEvent::Type eType, const QPoint &pt, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(eType, pt, pWidget->mapToGlobal(pt), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

void drag(QWidget *pWidget, const QPoint &ptFrom, const QPoint &ptTo)
{
    sendMouse(pWidget, QEvent::MouseButtonPress, ptFrom, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 4; ++i) {
        // Multiplies before dividing, so the fourth move lands exactly on ptTo before the button
        // is released. From (20, 20) to (120, 90) the first move goes to (45, 38), as 70 / 4 =
        // 17.5 is rounded to 18. A move has no causing button, hence NoButton, with the left one
        // still held.
        sendMouse(pWidget, QEvent::MouseMove, ptFrom + (ptTo - ptFrom) * i / 4, Qt::NoButton,
                  Qt::LeftButton);
    }
    sendMouse(pWidget, QEvent::MouseButtonRelease, ptTo, Qt::LeftButton, Qt::NoButton);
}

void wheel(QWidget *pWidget, const QPoint &pt, int iDelta)
{
    // Only the angle delta is filled in; the pixel delta stays null, as with an ordinary mouse
    // wheel, for which one notch is 120. A positive iDelta zooms in and a negative one zooms out.
    QWheelEvent event(QPointF(pt), QPointF(pWidget->mapToGlobal(pt)), QPoint(), QPoint(0, iDelta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pWidget, &event);
}

bool near(double dValue, double dExpected, double dTolerance = 1e-4)
{
    // A NaN on either side makes the comparison false, so a broken value can't pass as near.
    return std::abs(dValue - dExpected) <= dTolerance;
}

// A facade inside a shown host, as a client's window holds it, with the overview's images.
class Fixture
{
public:
    explicit Fixture(const QSize &size = QSize(1000, 500))
    {
        // The images are in place before the facade exists, so they're there when it creates its
        // overview.
        m_skin.WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/EagleEyeArea.png"),
                          AreaSize);
        m_skin.WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/ShrinkEagleEye.png"),
                          ButtonSize);
        m_skin.WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/ExpandEagleEye.png"),
                          ButtonSize);
        // Larger than the largest facade size used with this fixture, 2000 x 1000, so the facade
        // always fits inside its host.
        m_host.resize(2400, 1200);
        // The host owns the facade as its parent, so no test needs to delete it. A test that does
        // so anyway removes it from the host, but m_pFacade is left dangling.
        m_pFacade = new FyTVWallOperateWnd(&m_host);
        m_pFacade->setGeometry(QRect(QPoint(0, 0), size));
    }

    // Shows the host and with it the facade. Tests that resize the facade or check visibility call
    // this first, since Qt sends a resize event at once only to a visible widget and holds it back
    // for a hidden one.
    bool Show()
    {
        m_host.show();
        return QTest::qWaitForWindowExposed(&m_host);
    }

    // Looked up anew on each call, because a mode change can destroy the view. The result is null
    // while there is no live view.
    FyTVWallDisplayWnd *Display() const { return m_pFacade->findChild<FyTVWallDisplayWnd *>(); }
    FyTVWallNormalWnd *Normal() const { return m_pFacade->findChild<FyTVWallNormalWnd *>(); }
    FyTVWallDisplayEagleEye *EagleEye() const
    {
        return m_pFacade->findChild<FyTVWallDisplayEagleEye *>();
    }
    // The point is in the coordinates of the live view, which may be larger than the facade and
    // shifted, not in those of the facade. A live view must exist.
    void Wheel(const QPoint &pt, int iDelta) { wheel(Display(), pt, iDelta); }

    // Declared before the host so that it's destroyed after it: members go in reverse order, and
    // the facade, which dies with the host, still has its skin until then.
    TestSkin m_skin;
    QWidget m_host;
    FyTVWallOperateWnd *m_pFacade = nullptr;
};

} // namespace

class TestTVWallOperateWnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void newFacadeHasNoView();
    void styleSheetComesFromTheSkin();
    void operationsGiveNeutralValuesWithoutView_data();
    void operationsGiveNeutralValuesWithoutView();
    void repeatedModeKeepsTheViewAndItsConnections();
    void switchingAwayAndBackGivesAnEmptyView();
    void otherModesLeaveTheViewUnreached();
    void returningFromAnotherModeRefitsTheView();
    void dyingViewsReportNothing();
    void displayOperationsReachTheLiveView();
    void displayRelaysCarryTheScreenIndex();
    void displayRelaysEverySignalUnderItsName();
    void screenSelectedIsNeverEmitted();
    void newLiveViewFillsTheFacade();
    void wheelZoomKeepsThePointUnderTheCursor();
    void wheelZoomStaysBetweenOneAndTenTimes();
    void hiddenFacadeZoomsAsWell();
    void overviewPansTheViewWithClampedOffsets();
    void overviewClickCentresTheView();
    void overviewStaysInTheBottomRightCorner();
    void growingTheFacadeKeepsTheZoom();
    void shrinkingTheFacadeClampsTheOffsets();
    void editingModeReplacesTheLiveView();
    void editingOperationsReachTheEditingView();
    void editingModeAnswersUnservedRowsNeutrally();
    void editingZValuesAreTruncatedTowardZero_data();
    void editingZValuesAreTruncatedTowardZero();
    void editingRelaysNineSignals();
    void editingDrawingReportsTheScreenIndex();
    void editingViewFollowsTheFacadeSize();
    void undoStackIsTheCurrentViews();
    void undoThroughTheFacadeReportsEachWindow();
};

// Qt Test runs this slot once before the others. The spies look up argument types when they're
// created, so both registrations have to come first.
void TestTVWallOperateWnd::initTestCase()
{
    qRegisterMetaType<QEvent *>();
    UICommonMdl::RegisterTVWallMetaTypes();
}

void TestTVWallOperateWnd::newFacadeHasNoView()
{
    Fixture fixture;
    // The views are made by SetShowMode and not by the constructor, so a new facade has no child
    // widgets at all and answers as an empty wall.
    QVERIFY(fixture.m_pFacade->findChildren<QWidget *>().isEmpty());
    QCOMPARE(fixture.m_pFacade->GetScreenCount(), 0);
    QCOMPARE(fixture.m_pFacade->AddScreen(scale(0, 0, 1, 1), QVariant()), -1);
}

void TestTVWallOperateWnd::styleSheetComesFromTheSkin()
{
    TestSkin skin;
    const QByteArray css("UICommonMdl--FyTVWallOperateWnd { background-color: #102030; }");
    // The style sheet has to be written before the facade is built, since its text is compared
    // right after construction. In the selector, Qt style sheets write the namespace separator ::
    // as two dashes.
    skin.WriteFile(QStringLiteral("UICommonModule/TVWallOperateWnd/FyTVWallOperateWnd.css"), css);
    FyTVWallOperateWnd facade;
    QCOMPARE(facade.styleSheet(), QString::fromLatin1(css));
    facade.resize(40, 30);
    // Having the sheet isn't enough: a plain QWidget subclass doesn't draw the background from a
    // style sheet unless it's made to. The pixel in the middle of the 40 x 30 widget shows that
    // the facade does draw it.
    QCOMPARE(facade.grab().toImage().pixelColor(20, 15), QColor(0x10, 0x20, 0x30));
}

void TestTVWallOperateWnd::operationsGiveNeutralValuesWithoutView_data()
{
    QTest::addColumn<int>("mode");
    // The value -100 is never passed to SetShowMode; it marks the row in which no mode is set and
    // no view exists. The other two rows keep a live view that the facade no longer reaches. Mode
    // 0 would not fit here, because it puts an editing view in place of the live one.
    QTest::newRow("before the first SetShowMode") << -100;
    QTest::newRow("show mode 2 after the live view") << 2;
    QTest::newRow("show mode -1 after the live view") << -1;
}

void TestTVWallOperateWnd::operationsGiveNeutralValuesWithoutView()
{
    QFETCH(int, mode);
    Fixture fixture;
    FyTVWallOperateWnd &facade = *fixture.m_pFacade;
    if (mode != -100) {
        facade.SetShowMode(1);
        facade.SetTVWallGridCount(2, 2);
        QCOMPARE(facade.AddScreen(scale(0, 0, 1, 1), QVariant(7)), 0);
        QCOMPARE(facade.OpenWindow(0, scale(0, 0, 0.5, 0.5), QVariant()), 0);
        facade.SetShowMode(mode);
    }

    QCOMPARE(facade.GetRowCount(), 0);
    QCOMPARE(facade.GetColumnCount(), 0);
    QVERIFY(facade.GetTVWallRect().isNull());
    QVERIFY(!facade.GetUndoStack());
    QCOMPARE(facade.AddScreen(scale(0, 0, 1, 1), QVariant()), -1);
    QCOMPARE(facade.AddScreen(scale(0, 0, 1, 1), QIcon(), QStringLiteral("Hall"), QVariant()), -1);
    QVERIFY(!facade.DeleteAllScreen());
    QCOMPARE(facade.GetScreenCount(), 0);
    QVERIFY(!facade.GetScreenUserData(0).isValid());
    FyGUI::StructScaleRect struScale = scale(0.1, 0.2, 0.3, 0.4);
    QVERIFY(!facade.GetScreenScale(0, struScale));
    QCOMPARE(struScale.dLeft, 0.1);
    QVERIFY(!facade.SetScreenTitle(0, QStringLiteral("Hall")));
    QVERIFY(!facade.SetScreenContentText(0, QStringLiteral("1")));
    std::vector<FyGUI::StructOSDInfo> vecOsd(1);
    QVERIFY(!facade.SetScreenOSDInfo(0, vecOsd));
    QCOMPARE(facade.GetSelectedScreenIndex(), -1);
    QVERIFY(facade.IsScreenFreeMode(0));
    QCOMPARE(facade.OpenWindow(0, scale(0, 0, 0.5, 0.5), QVariant()), -1);
    QVERIFY(!facade.DeleteWindow(0, 0));
    QCOMPARE(facade.GetWindowCount(0), 0);
    QVERIFY(facade.GetSelectedWindowIndexs().isEmpty());
    QVERIFY(facade.GetUnSelectedWindowIndexs().isEmpty());
    QVERIFY(facade.GetAllWindowIndexs(0).isEmpty());
    QVERIFY(!facade.GetWindowUserData(0, 0).isValid());
    QCOMPARE(facade.GetWindowScalePrecision(), 0.0);
    QVERIFY(!facade.SetWindowScale(0, 0, scale(0, 0, 1, 1)));
    QVERIFY(!facade.GetWindowScale(0, 0, struScale));
    QVERIFY(!facade.SetWindowZValue(0, 0, 3, true));
    QCOMPARE(facade.GetWindowZValue(0, 0), 0);
    QCOMPARE(facade.GetMaxWindowZValue(0), 0);
    QCOMPARE(facade.GetMinWindowZValue(0), 0);
    const MorrowLogic::tagVideoWallSource source = facade.GetWindowSourceInfo(0, 0);
    QVERIFY(!source.bValid && source.strText1.empty());
    QCOMPARE(source.nValue2, qint64(0));
    QCOMPARE(source.iValue4, 0);
    QVERIFY(facade.GetWindowSourceInfos(0, 0).empty());
    QVERIFY(!facade.GetWindowVolumeBtnStatus(0, 0));
    QCOMPARE(facade.GetWindowSelectionMode(), FyTVWallOperateWnd::NoSelection);
    QCOMPARE(facade.GetWindowWidget(0, 0), nullptr);
    QVERIFY(!facade.SetScreenWindowColor(0, Qt::red, true));
    QVERIFY(!facade.SetScreenBaseMap(0, "/tmp/map.jpg", true));

    std::vector<MorrowLogic::tagVideoWallScene> vecScenes(2);
    facade.GetLocalSceneInfo(vecScenes);
    QCOMPARE(vecScenes.size(), size_t(2));
    MorrowLogic::VideoWallSourceMap mapSources;
    mapSources[4][5].append(MorrowLogic::tagVideoWallSource());
    facade.GetLocalAllSources(mapSources);
    QCOMPARE(mapSources.size(), 1);

    // Operations without a result reach nothing either.
    facade.SetTVWallGridCount(3, 3);
    facade.SetWindowTitleShow(true);
    facade.SetScreenUserData(0, QVariant(1));
    facade.SetSelectedScreenIndex(0);
    facade.SetPtzFrameSelectedEnable(true);
    facade.SetScreenFreeMode(0, false);
    facade.DeleteAllWindows(0);
    facade.DeleteAllWindows();
    facade.SetSelectedWindowIndexs(0, 0, true);
    facade.SetWindowUserData(0, 0, QVariant(1));
    facade.SetWindowContentText(0, 0, QStringLiteral("x"));
    facade.SetWindowShowPicEnable(0, 0, true);
    facade.SetWindowSnapPicPath(0, 0, QStringLiteral("/tmp/a.jpg"));
    facade.SetWindowSourceInfo(0, 0, MorrowLogic::tagVideoWallSource(), true);
    facade.SetWindowSourceInfos(0, 0, { MorrowLogic::tagVideoWallSource() }, true);
    facade.ClearWindowSource(0, 0);
    facade.SetWindowVolumeBtn(0, 0, true);
    facade.SetWindowSelectionMode(FyTVWallOperateWnd::MultiSelection);
    facade.DeleteWindowWidget(0, 0);
    facade.SetWindowVideoWidgetText(0, 0, QStringLiteral("x"));
    facade.SetWindowUpdateEnable(0, 0, false);
    facade.SetDeviceType(true);
    facade.RecoverEagleEye();
    facade.SetAudioBtnVisible(false);

    if (mode != -100) {
        // The live view stays alive, untouched by all of the above.
        FyTVWallDisplayWnd *pView = fixture.Display();
        QVERIFY(pView);
        QCOMPARE(pView->GetScreenCount(), 1);
        QCOMPARE(pView->GetWindowCount(0), 1);
        QCOMPARE(pView->GetRowCount(), 2);
        QCOMPARE(pView->GetScreenUserData(0), QVariant(7));
        QCOMPARE(pView->GetWindowSelectionMode(), FyTVWallDisplayWnd::SingleSelection);
    }
}

void TestTVWallOperateWnd::repeatedModeKeepsTheViewAndItsConnections()
{
    Fixture fixture;
    FyTVWallOperateWnd &facade = *fixture.m_pFacade;
    facade.SetShowMode(1);
    // A QPointer turns null when its object is deleted. A raw pointer could compare equal even
    // after a rebuild, if the new view happened to get the same address.
    const QPointer<FyTVWallDisplayWnd> pView = fixture.Display();
    const QPointer<FyTVWallDisplayEagleEye> pEye = fixture.EagleEye();
    QVERIFY(pView && pEye);
    facade.SetTVWallGridCount(2, 2);
    QCOMPARE(facade.AddScreen(scale(0, 0, 0.5, 1), QVariant()), 0);

    facade.SetShowMode(1);
    QCOMPARE(fixture.Display(), pView.data());
    QCOMPARE(fixture.EagleEye(), pEye.data());
    QCOMPARE(facade.findChildren<FyTVWallDisplayWnd *>().size(), 1);
    QCOMPARE(facade.GetScreenCount(), 1);

    QSignalSpy spy(&facade, &FyTVWallOperateWnd::SignalScreenCloseBtnClicked);
    // Emitted on the view itself. If the second SetShowMode(1) had connected the signals again,
    // the facade would relay this one twice and the count would be 2.
    emit pView->SignalScreenCloseBtnClicked(0);
    QCOMPARE(spy.count(), 1);
}

void TestTVWallOperateWnd::switchingAwayAndBackGivesAnEmptyView()
{
    Fixture fixture;
    FyTVWallOperateWnd &facade = *fixture.m_pFacade;
    facade.SetShowMode(1);
    facade.SetTVWallGridCount(2, 2);
    QCOMPARE(facade.AddScreen(scale(0, 0, 1, 1), QVariant()), 0);
    const QPointer<FyTVWallDisplayWnd> pOldView = fixture.Display();
    const QPointer<FyTVWallDisplayEagleEye> pOldEye = fixture.EagleEye();

    facade.SetShowMode(0);
    // No event loop has run since the switch, so the old view and its overview must be deleted
    // within SetShowMode itself; a deferred deletion would leave both pointers set here.
    QVERIFY(!pOldView);
    QVERIFY(!pOldEye);
    facade.SetShowMode(1);
    QVERIFY(fixture.Display());
    QVERIFY(fixture.EagleEye());
    QCOMPARE(facade.GetScreenCount(), 0);
    QCOMPARE(facade.GetRowCount(), 0);
}

void TestTVWallOperateWnd::otherModesLeaveTheViewUnreached()
{
    Fixture fixture;
    QVERIFY(fixture.Show());
    FyTVWallOperateWnd &facade = *fixture.m_pFacade;
    facade.SetShowMode(1);
    FyTVWallDisplayWnd *pView = fixture.Display();
    QCOMPARE(pView->size(), QSize(1000, 500));
    // Mode 3 creates no view and leaves the live one in place. Zooming and following the facade's
    // size stop, so the view stays at 1000 x 500, but the signal connections remain and a click is
    // still relayed.
    facade.SetShowMode(3);
    fixture.Wheel(QPoint(500, 250), 120);
    QCOMPARE(pView->size(), QSize(1000, 500));
    facade.resize(600, 300);
    QCOMPARE(pView->size(), QSize(1000, 500));
    QSignalSpy spy(&facade, &FyTVWallOperateWnd::SignalWindowClicked);
    emit pView->SignalWindowClicked();
    QCOMPARE(spy.count(), 1);
}

void TestTVWallOperateWnd::returningFromAnotherModeRefitsTheView()
{
    Fixture fixture;
    QVERIFY(fixture.Show());
    FyTVWallOperateWnd &facade = *fixture.m_pFacade;
    facade.SetShowMode(1);
    facade.SetShowMode(2);
    // The resize is missed while mode 2 is set, which the unchanged view size confirms. Going back
    // to mode 1 keeps the same view but has to fit it to 600 x 300 and move the overview into the
    // new corner, whose last pixel is (599, 299).
    facade.resize(600, 300);
    QCOMPARE(fixture.Display()->size(), QSize(1000, 500));
    facade.SetShowMode(1);
    QCOMPARE(fixture.Display()->geometry(), QRect(0, 0, 600, 300));
    QCOMPARE(fixture.EagleEye()->geometry().bottomRight(), QPoint(599, 299));
}

void TestTVWallOperateWnd::dyingViewsReportNothing()
{
    Fixture fixture;
    QVERIFY(fixture.Show());
    auto *pFacade = fixture.m_pFacade;
    int iReports = 0;
    const auto count = [&iReports] { ++iReports; };
    // The handler takes no arguments, which Qt allows for a signal that has some, so one counter
    // serves all four signals.
    connect(pFacade, &FyTVWallOperateWnd::SignalScreenSelectedChanged, this, count);
    connect(pFacade, &FyTVWallOperateWnd::SignalWindowSelectedChanged, this, count);
    connect(pFacade, &FyTVWallOperateWnd::SignalScreenEvent, this, count);
    connect(pFacade, &FyTVWallOperateWnd::SignalWindowEvent, this, count);
    // The first pass destroys an editing view by switching to mode 1, the second destroys the live
    // view together with its facade. The order matters: the second pass deletes the facade, so
    // nothing may use it afterwards.
    for (int iMode : { 0, 1 }) {
        pFacade->SetShowMode(iMode);
        pFacade->SetTVWallGridCount(2, 2);
        QCOMPARE(pFacade->AddScreen(scale(0, 0, 1, 1), QVariant()), 0);
        QCOMPARE(pFacade->OpenWindow(0, scale(0, 0, 0.5, 0.5), QVariant()), 0);
        // Selects a screen and a window so that the view has a selection to lose while it's torn
        // down. The counter is set back afterwards, since the setup may cause reports of its own.
        pFacade->SetSelectedScreenIndex(0);
        pFacade->SetSelectedWindowIndexs(0, 0, true);
        iReports = 0;
        if (iMode == 0)
            pFacade->SetShowMode(1);
        else
            delete pFacade;
        QCOMPARE(iReports, 0);
    }
}

void TestTVWallOperateWnd::displayOperationsReachTheLiveView()
{
    Fixture fixture;
    FyTVWallOperateWnd &facade = *fixture.m_pFacade;
    facade.SetShowMode(1);
    facade.SetTVWallGridCount(4, 4);
    QCOMPARE(facade.GetRowCount(), 4);
    QCOMPARE(facade.GetColumnCount(), 4);
    // The wall rectangle is the view's own rect, with its origin at (0, 0), and not its position
    // within the facade.
    QCOMPARE(facade.GetTVWallRect(), fixture.Display()->rect());
    QCOMPARE(facade.AddScreen(scale(0, 0, 0.5, 0.5), QVariant(QStringLiteral("A"))), 0);
    QCOMPARE(facade.AddScreen(scale(0.5, 0, 1, 0.5), QIcon(), QStringLiteral("B"), QVariant()), 1);
    QCOMPARE(facade.GetScreenCount(), 2);
    QCOMPARE(facade.GetScreenUserData(0), QVariant(QStringLiteral("A")));
    QCOMPARE(facade.GetWindowScalePrecision(), 0.001);
    QVERIFY(facade.IsScreenFreeMode(0));
    // The live view stays in free mode: the call is accepted but the answer is still true. In the
    // editing view the same call does change it.
    facade.SetScreenFreeMode(0, false);
    QVERIFY(facade.IsScreenFreeMode(0));

    // The windows go to screen 1 and not 0, so a lost screen index would show up in the checks
    // that follow.
    QCOMPARE(facade.OpenWindow(1, scale(0, 0, 0.5, 0.5), QVariant(11)), 0);
    QCOMPARE(facade.OpenWindow(1, scale(0.5, 0.5, 1, 1), QVariant(12)), 1);
    QCOMPARE(facade.GetWindowCount(1), 2);
    QCOMPARE(facade.GetAllWindowIndexs(1), QList<int>({ 0, 1 }));
    QCOMPARE(facade.GetWindowUserData(1, 1), QVariant(12));
    FyGUI::StructScaleRect struScale;
    QVERIFY(facade.GetWindowScale(1, 1, struScale));
    QCOMPARE(struScale.dLeft, 0.5);
    QVERIFY(facade.GetWindowWidget(1, 0));
    facade.SetWindowVolumeBtn(1, 0, true);
    QVERIFY(facade.GetWindowVolumeBtnStatus(1, 0));
    facade.SetWindowSelectionMode(FyTVWallOperateWnd::MultiSelection);
    // The facade and the view have selection enums of their own, so the value is checked on both
    // sides of the conversion.
    QCOMPARE(facade.GetWindowSelectionMode(), FyTVWallOperateWnd::MultiSelection);
    QCOMPARE(fixture.Display()->GetWindowSelectionMode(), FyTVWallDisplayWnd::MultiSelection);

    std::vector<MorrowLogic::tagVideoWallScene> vecScenes;
    facade.GetLocalSceneInfo(vecScenes);
    QCOMPARE(vecScenes.size(), size_t(2));
    QCOMPARE(vecScenes.at(1).vecWindows.size(), size_t(2));
    // The edge is exported in grid units: 0.5 * 8192 = 4096.
    QCOMPARE(vecScenes.at(1).vecWindows.at(1).iLeft, 4096);
    QVERIFY(facade.DeleteWindow(1, 0));
    // An index is a position and not a fixed identity. After window 0 has gone, the window with
    // data 12 moves from index 1 to 0, so stored indices are out of date after a deletion.
    QCOMPARE(facade.GetWindowUserData(1, 0), QVariant(12));
    QVERIFY(facade.DeleteAllScreen());
    QCOMPARE(facade.GetScreenCount(), 0);
}

void TestTVWallOperateWnd::displayRelaysCarryTheScreenIndex()
{
    Fixture fixture;
    QVERIFY(fixture.Show());
    FyTVWallOperateWnd &facade = *fixture.m_pFacade;
    facade.SetShowMode(1);
    facade.SetTVWallGridCount(2, 2);
    QCOMPARE(facade.AddScreen(scale(0, 0, 0.5, 1), QVariant()), 0);
    QCOMPARE(facade.AddScreen(scale(0.5, 0, 1, 1), QVariant()), 1);
    QSignalSpy spy(&facade, &FyTVWallOperateWnd::SignalDrawAreaOpenWindow);
    FyTVWallDisplayScreen *pScreen = fixture.Display()->GetScreen(1);
    QVERIFY(pScreen);
    // The events go to the viewport, because that's where Qt delivers the mouse input of a scroll
    // area. Drawing on the second screen has to produce one report with index 1 and a rectangle
    // with a real area.
    drag(pScreen->viewport(), QPoint(20, 20), QPoint(120, 90));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    const auto struScale = spy.at(0).at(1).value<FyGUI::StructScaleRect>();
    QVERIFY(struScale.dRight > struScale.dLeft && struScale.dBottom > struScale.dTop);
}

void TestTVWallOperateWnd::displayRelaysEverySignalUnderItsName()
{
    Fixture fixture;
    FyTVWallOperateWnd &facade = *fixture.m_pFacade;
    facade.SetShowMode(1);
    FyTVWallDisplayWnd *pView = fixture.Display();
    // Lives on the stack, and the signals carry only its address. It's declared before the spies
    // that record the address, so it outlives them.
    QEvent event(QEvent::User);
    const FyGUI::StructScaleRect struScale = scale(0.1, 0.2, 0.3, 0.4);

    QSignalSpy screenEvent(&facade, &FyTVWallOperateWnd::SignalScreenEvent);
    QSignalSpy screenSelected(&facade, &FyTVWallOperateWnd::SignalScreenSelectedChanged);
    QSignalSpy screenClose(&facade, &FyTVWallOperateWnd::SignalScreenCloseBtnClicked);
    QSignalSpy windowEvent(&facade, &FyTVWallOperateWnd::SignalWindowEvent);
    QSignalSpy windowSelected(&facade, &FyTVWallOperateWnd::SignalWindowSelectedChanged);
    QSignalSpy windowClose(&facade, &FyTVWallOperateWnd::SignalWindowCloseBtnClicked);
    QSignalSpy windowVolume(&facade, &FyTVWallOperateWnd::SignalWindowVolumeBtnClicked);
    QSignalSpy windowGeo(&facade, &FyTVWallOperateWnd::SignalWindowGeoChanged);
    QSignalSpy drawArea(&facade, &FyTVWallOperateWnd::SignalDrawAreaOpenWindow);
    QSignalSpy doubleClicked(&facade, &FyTVWallOperateWnd::SignalWindowDoubleClicked);
    QSignalSpy windowClicked(&facade, &FyTVWallOperateWnd::SignalWindowClicked);
    QSignalSpy rightClick(&facade, &FyTVWallOperateWnd::SignalScreenRightClick);
    QSignalSpy site(&facade, &FyTVWallOperateWnd::SignalWindow3DSite);
    QSignalSpy label(&facade, &FyTVWallOperateWnd::SignalLabelEvent);

    // The numbers differ from signal to signal, so a relay wired to the wrong signal, or with its
    // arguments swapped, gives a value that doesn't match.
    emit pView->SignalScreenEvent(2, &event);
    emit pView->SignalScreenSelectedChanged(3);
    emit pView->SignalScreenCloseBtnClicked(-1);
    emit pView->SignalWindowEvent(1, 4, &event);
    emit pView->SignalWindowSelectedChanged(5);
    emit pView->SignalWindowCloseBtnClicked(6, 7);
    emit pView->SignalWindowVolumeBtnClicked(8, 9);
    emit pView->SignalWindowGeoChanged(1, 2, struScale);
    emit pView->SignalDrawAreaOpenWindow(3, struScale);
    emit pView->SignalWindowDoubleClicked(4);
    emit pView->SignalWindowClicked();
    emit pView->SignalScreenRightClick(5);
    emit pView->SignalWindow3DSite(1, 2, 30, 40, 5);
    emit pView->SignalLabelEvent(2, 6, &event);

    QCOMPARE(screenEvent.count(), 1);
    QCOMPARE(screenEvent.at(0).at(0).toInt(), 2);
    QCOMPARE(screenEvent.at(0).at(1).value<QEvent *>(), &event);
    QCOMPARE(screenSelected.at(0).at(0).toInt(), 3);
    QCOMPARE(screenClose.at(0).at(0).toInt(), -1);
    QCOMPARE(windowEvent.at(0).at(1).toInt(), 4);
    QCOMPARE(windowSelected.at(0).at(0).toInt(), 5);
    QCOMPARE(windowClose.at(0), QVariantList({ 6, 7 }));
    QCOMPARE(windowVolume.at(0), QVariantList({ 8, 9 }));
    QCOMPARE(windowGeo.at(0).at(1).toInt(), 2);
    QCOMPARE(windowGeo.at(0).at(2).value<FyGUI::StructScaleRect>().dBottom, 0.4);
    QCOMPARE(drawArea.at(0).at(0).toInt(), 3);
    QCOMPARE(drawArea.at(0).at(1).value<FyGUI::StructScaleRect>().dTop, 0.2);
    QCOMPARE(doubleClicked.at(0).at(0).toInt(), 4);
    QCOMPARE(windowClicked.count(), 1);
    QCOMPARE(rightClick.at(0).at(0).toInt(), 5);
    QCOMPARE(site.at(0), QVariantList({ 1, 2, 30, 40, 5 }));
    QCOMPARE(label.at(0).at(1).toInt(), 6);
}

void TestTVWallOperateWnd::screenSelectedIsNeverEmitted()
{
    Fixture fixture;
    FyTVWallOperateWnd &facade = *fixture.m_pFacade;
    QSignalSpy spy(&facade, &FyTVWallOperateWnd::SignalScreenSelected);
    facade.SetShowMode(1);
    // The view has a signal of the same name as well as the similar SignalScreenSelectedChanged.
    // Neither of them may set off SignalScreenSelected on the facade.
    emit fixture.Display()->SignalScreenSelected();
    emit fixture.Display()->SignalScreenSelectedChanged(0);
    QCOMPARE(spy.count(), 0);
}

void TestTVWallOperateWnd::newLiveViewFillsTheFacade()
{
    Fixture fixture;
    QVERIFY(fixture.Show());
    fixture.m_pFacade->SetShowMode(1);
    FyTVWallDisplayWnd *pView = fixture.Display();
    // Qt leaves a child hidden when it's added to a parent that is already visible, so the facade
    // has to show both new widgets itself.
    QVERIFY(pView->isVisible());
    QCOMPARE(pView->geometry(), QRect(0, 0, 1000, 500));
    FyTVWallDisplayEagleEye *pEye = fixture.EagleEye();
    QVERIFY(pEye->isVisible());
    // The overview starts shrunk in the bottom right corner: 1000 - 20 = 980 and 500 - 20 = 480.
    // At zoom 1 it shows the whole wall, the rectangle from 0 to 1.
    QCOMPARE(pEye->geometry(), QRect(QPoint(980, 480), ButtonSize));
    QCOMPARE(pEye->GetDisplayRect(), QRectF(0, 0, 1, 1));
}

void TestTVWallOperateWnd::wheelZoomKeepsThePointUnderTheCursor()
{
    Fixture fixture;
    QVERIFY(fixture.Show());
    fixture.m_pFacade->SetShowMode(1);
    FyTVWallDisplayWnd *pView = fixture.Display();
    QCOMPARE(pView->geometry(), QRect(0, 0, 1000, 500));

    // One step multiplies the size by 1.5, which takes the point (500, 250) to (750, 375) in the
    // view. Offsets of (-250, -125) bring it back under the cursor, and the position is
    // trunc(offset + 0.5), so -249.5 becomes -249 and -124.5 becomes -124.
    fixture.Wheel(QPoint(500, 250), 120);
    QCOMPARE(pView->size(), QSize(1500, 750));
    QCOMPARE(pView->pos(), QPoint(-249, -124));
    const QRectF shown = fixture.EagleEye()->GetDisplayRect();
    // The overview works with the exact offset 250 and not with the moved position. 249 / 1500
    // would be off by about 0.0007, more than the tolerance of 0.0001.
    QVERIFY(near(shown.x(), 250.0 / 1500));
    QVERIFY(near(shown.y(), 125.0 / 750));
    QVERIFY(near(shown.width(), 1000.0 / 1500));
    QVERIFY(near(shown.height(), 500.0 / 750));

    // A step down at the same wall point returns to the whole wall.
    fixture.Wheel(QPoint(750, 375), -120);
    QCOMPARE(pView->geometry(), QRect(0, 0, 1000, 500));
}

void TestTVWallOperateWnd::hiddenFacadeZoomsAsWell()
{
    TestSkin skin;
    FyTVWallOperateWnd facade;
    // Needs no shown window: the view takes its size from the facade when it's created, and the
    // wheel gives the same geometry as in the shown case.
    facade.resize(1000, 500);
    facade.SetShowMode(1);
    FyTVWallDisplayWnd *pView = facade.findChild<FyTVWallDisplayWnd *>();
    QVERIFY(!pView->isVisible());
    QCOMPARE(pView->geometry(), QRect(0, 0, 1000, 500));
    wheel(pView, QPoint(500, 250), 120);
    QCOMPARE(pView->geometry(), QRect(-249, -124, 1500, 750));
    // Qt holds back the resize event of a hidden widget, so the test sends one by hand. The facade
    // itself is still 1000 x 500, so the view can reach 1.5 * 2000 = 3000 only by way of the size
    // in the event.
    QResizeEvent grown(QSize(2000, 1000), QSize(1000, 500));
    QApplication::sendEvent(&facade, &grown);
    QCOMPARE(pView->size(), QSize(3000, 1500));
}

void TestTVWallOperateWnd::wheelZoomStaysBetweenOneAndTenTimes()
{
    Fixture fixture;
    QVERIFY(fixture.Show());
    fixture.m_pFacade->SetShowMode(1);
    FyTVWallDisplayWnd *pView = fixture.Display();
    // 1.5 to the power of 5 is 7.59 and to the power of 6 is 11.39, so the sixth step is cut to 10
    // and the other six must change nothing. Zooming at the last pixel pushes the view as far up
    // and left as it goes, yet it has to cover the whole facade after each step.
    for (int i = 0; i < 12; ++i) {
        fixture.Wheel(QPoint(pView->width() - 1, pView->height() - 1), 120);
        QVERIFY(pView->width() <= 10000 && pView->height() <= 5000);
        QVERIFY(pView->geometry().contains(QRect(0, 0, 1000, 500)));
    }
    QCOMPARE(pView->size(), QSize(10000, 5000));
    for (int i = 0; i < 12; ++i) {
        // A delta of -1 zooms out by a full step, so only the sign counts. If the step grew with
        // the delta, twelve of these would not get from 10 back to 1.
        fixture.Wheel(QPoint(10, 10), -1);
        QVERIFY(pView->width() >= 1000 && pView->height() >= 500);
    }
    QCOMPARE(pView->geometry(), QRect(0, 0, 1000, 500));
}

void TestTVWallOperateWnd::overviewPansTheViewWithClampedOffsets()
{
    Fixture fixture;
    QVERIFY(fixture.Show());
    fixture.m_pFacade->SetShowMode(1);
    FyTVWallDisplayWnd *pView = fixture.Display();
    for (int i = 0; i < 3; ++i)
        fixture.Wheel(QPoint(0, 0), 120);
    // 1000 * 1.5 * 1.5 * 1.5 = 3375, and 500 * 3.375 = 1687.5 is rounded up to 1688. Zooming at
    // the point (0, 0) leaves the offsets at 0.
    QCOMPARE(pView->size(), QSize(3375, 1688));
    QCOMPARE(pView->pos(), QPoint(0, 0));

    // Offsets clamped to (1000 - 3375, 500 - 1688), moved to trunc(offset + 0.5).
    emit fixture.EagleEye()->SignalLocated(0.9f, 0.9f);
    QCOMPARE(pView->pos(), QPoint(-2374, -1187));
    QVERIFY(near(fixture.EagleEye()->GetDisplayRect().x(), 2375.0 / 3375));
    QVERIFY(near(fixture.EagleEye()->GetDisplayRect().y(), 1188.0 / 1688));
    // Negative fractions would pull the view away from the top left edge, so both offsets are held
    // at 0.
    emit fixture.EagleEye()->SignalLocated(-0.5f, -0.2f);
    QCOMPARE(pView->pos(), QPoint(0, 0));
    // The signal carries the top left corner of the shown part as a fraction of the view: 0.5 *
    // 3375 = 1687.5 and 0.25 * 1688 = 422. The offsets (-1687.5, -422) lie within the limits, and
    // trunc(offset + 0.5) turns them into (-1687, -421).
    emit fixture.EagleEye()->SignalLocated(0.5f, 0.25f);
    QCOMPARE(pView->pos(), QPoint(-1687, -421));
    QVERIFY(near(fixture.EagleEye()->GetDisplayRect().x(), 0.5));
    // One NaN voids the whole request: although 0.1 is a usable value, the vertical position
    // doesn't change either.
    emit fixture.EagleEye()->SignalLocated(std::nanf(""), 0.1f);
    QCOMPARE(pView->pos(), QPoint(-1687, -421));
}

void TestTVWallOperateWnd::overviewClickCentresTheView()
{
    Fixture fixture;
    QVERIFY(fixture.Show());
    fixture.m_pFacade->SetShowMode(1);
    FyTVWallDisplayWnd *pView = fixture.Display();
    fixture.Wheel(QPoint(0, 0), 120);
    fixture.Wheel(QPoint(0, 0), 120);
    QCOMPARE(pView->size(), QSize(2250, 1125));
    FyTVWallDisplayEagleEye *pEye = fixture.EagleEye();
    // The overview starts shrunk, and a click on its 20 x 20 button expands it. Only then does it
    // cover the area in which a click moves the view: 1000 - 160 = 840 and 500 - 90 = 410.
    QTest::mouseClick(pEye, Qt::LeftButton, Qt::NoModifier, QPoint(18, 18));
    QVERIFY(!pEye->IsShrunk());
    QCOMPARE(pEye->geometry(), QRect(QPoint(840, 410), AreaSize));

    // (80, 45) is the middle of the 160 x 90 area, so the middle of the wall should end up in the
    // middle of the facade at (500, 250). Two pixels are allowed for rounding on the way.
    QTest::mouseClick(pEye, Qt::LeftButton, Qt::NoModifier, QPoint(80, 45));
    const QPoint centre = pView->geometry().center();
    QVERIFY2(std::abs(centre.x() - 500) <= 2 && std::abs(centre.y() - 250) <= 2,
             qPrintable(QStringLiteral("%1, %2").arg(centre.x()).arg(centre.y())));
}

void TestTVWallOperateWnd::overviewStaysInTheBottomRightCorner()
{
    Fixture fixture;
    QVERIFY(fixture.Show());
    FyTVWallOperateWnd &facade = *fixture.m_pFacade;
    facade.SetShowMode(1);
    FyTVWallDisplayEagleEye *pEye = fixture.EagleEye();
    QTest::mouseClick(pEye, Qt::LeftButton, Qt::NoModifier, QPoint(18, 18));
    // QRect gives the last pixel inside the rectangle as its bottom right, so the corner of a 1000
    // x 500 facade is (999, 499).
    QCOMPARE(pEye->geometry().bottomRight(), QPoint(999, 499));
    facade.resize(1300, 700);
    QCOMPARE(pEye->geometry(), QRect(QPoint(1140, 610), AreaSize));
    // Near the corner of the expanded overview a click shrinks it again instead of moving the
    // view. The corner stays fixed while the size changes: 1300 - 20 = 1280 and 700 - 20 = 680.
    QTest::mouseClick(pEye, Qt::LeftButton, Qt::NoModifier, QPoint(157, 87));
    QVERIFY(pEye->IsShrunk());
    QCOMPARE(pEye->geometry(), QRect(QPoint(1280, 680), ButtonSize));
}

void TestTVWallOperateWnd::growingTheFacadeKeepsTheZoom()
{
    Fixture fixture;
    QVERIFY(fixture.Show());
    FyTVWallOperateWnd &facade = *fixture.m_pFacade;
    facade.SetShowMode(1);
    FyTVWallDisplayWnd *pView = fixture.Display();
    fixture.Wheel(QPoint(500, 250), 120);
    QCOMPARE(pView->size(), QSize(1500, 750));
    // The zoom factor of 1.5 is kept, so 2000 x 1000 gives 3000 x 1500. The offsets are not
    // scaled: they stay at (-250, -125) in pixels, which still covers the facade, and so the
    // position doesn't change.
    facade.resize(2000, 1000);
    QCOMPARE(pView->size(), QSize(3000, 1500));
    QCOMPARE(pView->pos(), QPoint(-249, -124));
    QVERIFY(near(fixture.EagleEye()->GetDisplayRect().width(), 2000.0 / 3000));
}

void TestTVWallOperateWnd::shrinkingTheFacadeClampsTheOffsets()
{
    Fixture fixture;
    QVERIFY(fixture.Show());
    FyTVWallOperateWnd &facade = *fixture.m_pFacade;
    facade.SetShowMode(1);
    FyTVWallDisplayWnd *pView = fixture.Display();
    // Offsets (-499.5, -249.5) keep the corner under the cursor.
    fixture.Wheel(QPoint(999, 499), 120);
    QCOMPARE(pView->pos(), QPoint(-499, -249));
    // Half the size keeps the zoom: the view halves too and its offsets are clamped to
    // (500 - 750, 250 - 375).
    facade.resize(500, 250);
    QCOMPARE(pView->size(), QSize(750, 375));
    QCOMPARE(pView->pos(), QPoint(-249, -124));
    QVERIFY(near(fixture.EagleEye()->GetDisplayRect().x(), 250.0 / 750));
}

void TestTVWallOperateWnd::editingModeReplacesTheLiveView()
{
    Fixture fixture;
    QVERIFY(fixture.Show());
    FyTVWallOperateWnd &facade = *fixture.m_pFacade;
    facade.SetShowMode(1);
    const QPointer<FyTVWallDisplayWnd> pDisplay = fixture.Display();
    const QPointer<FyTVWallDisplayEagleEye> pEye = fixture.EagleEye();
    facade.SetShowMode(0);
    // The live view and its overview go together, because the editing view has no overview.
    QVERIFY(!pDisplay && !pEye);
    const QPointer<FyTVWallNormalWnd> pNormal = fixture.Normal();
    QVERIFY(pNormal);
    QVERIFY(pNormal->isVisible());
    QCOMPARE(facade.GetTVWallRect(), pNormal->rect());

    facade.SetTVWallGridCount(2, 2);
    QCOMPARE(facade.AddScreen(scale(0, 0, 1, 1), QVariant()), 0);
    // Setting mode 0 again is a no-op: the view, its screen and its single set of connections
    // stay, which the relay count of 1 confirms.
    facade.SetShowMode(0);
    QCOMPARE(fixture.Normal(), pNormal.data());
    QCOMPARE(facade.GetScreenCount(), 1);
    QSignalSpy spy(&facade, &FyTVWallOperateWnd::SignalScreenCloseBtnClicked);
    emit pNormal->SignalScreenCloseBtnClicked(0);
    QCOMPARE(spy.count(), 1);

    facade.SetShowMode(1);
    QVERIFY(!pNormal);
    facade.SetShowMode(0);
    QCOMPARE(facade.GetScreenCount(), 0);
}

void TestTVWallOperateWnd::editingOperationsReachTheEditingView()
{
    Fixture fixture;
    QVERIFY(fixture.Show());
    FyTVWallOperateWnd &facade = *fixture.m_pFacade;
    facade.SetShowMode(0);
    FyTVWallNormalWnd *pView = fixture.Normal();
    facade.SetTVWallGridCount(2, 4);
    QCOMPARE(facade.GetRowCount(), 2);
    QCOMPARE(facade.GetColumnCount(), 4);
    QCOMPARE(facade.AddScreen(scale(0, 0, 0.5, 1), QVariant(QStringLiteral("left"))), 0);
    QCOMPARE(facade.AddScreen(scale(0.5, 0, 1, 1), QIcon(), QStringLiteral("R"), QVariant()), 1);
    QCOMPARE(facade.GetScreenUserData(0), QVariant(QStringLiteral("left")));
    QCOMPARE(facade.GetWindowScalePrecision(), 0.002);

    // Free mode can be switched per screen in the editing view. An unknown screen such as 9
    // answers false, unlike the facade without a view, which answers true.
    QVERIFY(facade.IsScreenFreeMode(1));
    facade.SetScreenFreeMode(1, false);
    QVERIFY(!facade.IsScreenFreeMode(1));
    QVERIFY(!pView->IsScreenFreeMode(1));
    QVERIFY(!facade.IsScreenFreeMode(9));

    QCOMPARE(facade.OpenWindow(0, scale(0, 0, 0.5, 0.5), QVariant(1)), 0);
    QCOMPARE(facade.OpenWindow(0, scale(0.5, 0.5, 1, 1), QVariant(2)), 1);
    QCOMPARE(facade.GetWindowCount(0), 2);
    facade.SetSelectedWindowIndexs(0, 1, false);
    QCOMPARE(pView->GetSelectedWindowIndexs(), QList<int>({ 1 }));
    QCOMPARE(facade.GetSelectedWindowIndexs(), QList<int>({ 1 }));
    QCOMPARE(facade.GetUnSelectedWindowIndexs(), QList<int>({ 0 }));

    // The editing view holds the Z value as a double, while the facade takes and returns an int.
    // The 7 set here comes back later as iZOrder in the exported scene.
    QVERIFY(facade.SetWindowZValue(0, 0, 7, false));
    QCOMPARE(pView->GetWindowZValue(0, 0), 7.0);
    QCOMPARE(facade.GetWindowZValue(0, 0), 7);
    facade.SetWindowSelectionMode(FyTVWallOperateWnd::MultiSelection);
    QCOMPARE(pView->GetWindowSelectionMode(), FyTVWallNormalWnd::MultiSelection);
    QCOMPARE(facade.GetWindowSelectionMode(), FyTVWallOperateWnd::MultiSelection);

    MorrowLogic::tagVideoWallSource source;
    source.strText1 = "camera 12";
    facade.SetWindowSourceInfo(0, 1, source, true);
    QCOMPARE(facade.GetWindowSourceInfo(0, 1).strText1, std::string("camera 12"));
    QCOMPARE(facade.GetWindowSourceInfos(0, 1).size(), size_t(1));
    MorrowLogic::VideoWallSourceMap mapSources;
    // The map is keyed by screen and then by window, so the source that was set on window 1 of
    // screen 0 is found under 0 and 1.
    facade.GetLocalAllSources(mapSources);
    QCOMPARE(mapSources.value(0).value(1).size(), 1);
    std::vector<MorrowLogic::tagVideoWallScene> vecScenes;
    facade.GetLocalSceneInfo(vecScenes);
    // A screen without windows still gets a scene record, so both screens are counted although
    // only the first one has windows.
    QCOMPARE(vecScenes.size(), size_t(2));
    QCOMPARE(vecScenes.at(0).vecWindows.at(1).iLeft, 4096);
    QCOMPARE(vecScenes.at(0).vecWindows.at(0).iZOrder, 7);
    // Clearing leaves the special cleared record, with -1 in nValue2, and not a default one with
    // 0.
    facade.ClearWindowSource(0, 1);
    QCOMPARE(facade.GetWindowSourceInfo(0, 1).nValue2, qint64(-1));

    facade.SetWindowVolumeBtn(0, 0, true);
    QVERIFY(facade.GetWindowVolumeBtnStatus(0, 0));
    QVERIFY(facade.DeleteWindow(0, 0));
    // The remaining window moves down to index 0 and takes its user data, 2, with it.
    QCOMPARE(facade.GetWindowUserData(0, 0), QVariant(2));
    facade.DeleteAllWindows();
    QCOMPARE(facade.GetWindowCount(0), 0);
    QVERIFY(facade.DeleteAllScreen());
    QCOMPARE(facade.GetScreenCount(), 0);
}

void TestTVWallOperateWnd::editingModeAnswersUnservedRowsNeutrally()
{
    Fixture fixture;
    FyTVWallOperateWnd &facade = *fixture.m_pFacade;
    facade.SetShowMode(0);
    facade.SetTVWallGridCount(1, 1);
    // A real screen and a real window make sure that the neutral answers below come from the mode
    // and not from an index that doesn't exist.
    QCOMPARE(facade.AddScreen(scale(0, 0, 1, 1), QVariant()), 0);
    QCOMPARE(facade.OpenWindow(0, scale(0, 0, 1, 1), QVariant()), 0);
    std::vector<FyGUI::StructOSDInfo> vecOsd(1);
    QVERIFY(!facade.SetScreenOSDInfo(0, vecOsd));
    QCOMPARE(facade.GetWindowWidget(0, 0), nullptr);
    QVERIFY(!facade.SetScreenWindowColor(0, Qt::red, true));
    QVERIFY(!facade.SetScreenBaseMap(0, "/tmp/map.jpg", true));
    facade.SetPtzFrameSelectedEnable(true);
    facade.DeleteWindowWidget(0, 0);
    facade.SetWindowUpdateEnable(0, 0, false);
    facade.SetDeviceType(true);
    facade.SetWindowVideoWidgetText(0, 0, QStringLiteral("x"));
    QCOMPARE(facade.GetWindowCount(0), 1);
}

void TestTVWallOperateWnd::editingZValuesAreTruncatedTowardZero_data()
{
    QTest::addColumn<double>("z");
    QTest::addColumn<int>("result");
    QTest::newRow("positive fraction") << 2.7 << 2;
    // Truncation gives -2; a floor would give -3.
    QTest::newRow("negative fraction") << -2.7 << -2;
    // A double beyond the int range is held at the largest int, since a plain conversion of such a
    // value is undefined behaviour in C++. NaN has no nearest int and gives 0.
    QTest::newRow("beyond int") << 1e12 << std::numeric_limits<int>::max();
    QTest::newRow("not a number") << std::nan("") << 0;
}

void TestTVWallOperateWnd::editingZValuesAreTruncatedTowardZero()
{
    QFETCH(double, z);
    QFETCH(int, result);
    Fixture fixture;
    FyTVWallOperateWnd &facade = *fixture.m_pFacade;
    facade.SetShowMode(0);
    QCOMPARE(facade.AddScreen(scale(0, 0, 1, 1), QVariant()), 0);
    QCOMPARE(facade.OpenWindow(0, scale(0, 0, 1, 1), QVariant()), 0);
    // Set directly on the view, because the setter of the facade takes an int and could not pass
    // on a fraction.
    fixture.Normal()->SetWindowZValue(0, 0, z);
    QCOMPARE(facade.GetWindowZValue(0, 0), result);

    // The editing view's odd neutral values come through truncated as well.
    QCOMPARE(facade.GetWindowZValue(5, 0), -1);
    QCOMPARE(facade.GetMaxWindowZValue(5), 1);
    QCOMPARE(facade.GetMinWindowZValue(5), 0);
}

void TestTVWallOperateWnd::editingRelaysNineSignals()
{
    Fixture fixture;
    FyTVWallOperateWnd &facade = *fixture.m_pFacade;
    facade.SetShowMode(0);
    FyTVWallNormalWnd *pView = fixture.Normal();
    QEvent event(QEvent::User);
    const FyGUI::StructScaleRect struScale = scale(0.1, 0.2, 0.3, 0.4);
    QSignalSpy screenEvent(&facade, &FyTVWallOperateWnd::SignalScreenEvent);
    QSignalSpy screenSelected(&facade, &FyTVWallOperateWnd::SignalScreenSelectedChanged);
    QSignalSpy screenClose(&facade, &FyTVWallOperateWnd::SignalScreenCloseBtnClicked);
    QSignalSpy windowEvent(&facade, &FyTVWallOperateWnd::SignalWindowEvent);
    QSignalSpy windowSelected(&facade, &FyTVWallOperateWnd::SignalWindowSelectedChanged);
    QSignalSpy windowClose(&facade, &FyTVWallOperateWnd::SignalWindowCloseBtnClicked);
    QSignalSpy windowVolume(&facade, &FyTVWallOperateWnd::SignalWindowVolumeBtnClicked);
    QSignalSpy windowGeo(&facade, &FyTVWallOperateWnd::SignalWindowGeoChanged);
    QSignalSpy drawArea(&facade, &FyTVWallOperateWnd::SignalDrawAreaOpenWindow);
    QSignalSpy doubleClicked(&facade, &FyTVWallOperateWnd::SignalWindowDoubleClicked);

    emit pView->SignalScreenEvent(2, &event);
    emit pView->SignalScreenSelectedChanged(3);
    emit pView->SignalScreenCloseBtnClicked(-1);
    emit pView->SignalWindowEvent(1, 4, &event);
    emit pView->SignalWindowSelectedChanged(5);
    emit pView->SignalWindowCloseBtnClicked(6, 7);
    emit pView->SignalWindowVolumeBtnClicked(8, 9);
    emit pView->SignalWindowGeoChanged(1, 2, struScale);
    emit pView->SignalDrawAreaOpenWindow(3, struScale);
    // The editing view has this signal too, but the facade doesn't relay it in mode 0, so its spy
    // must stay empty while the nine others each receive their values.
    emit pView->SignalWindowDoubleClicked(4);

    QCOMPARE(screenEvent.at(0).at(0).toInt(), 2);
    QCOMPARE(screenEvent.at(0).at(1).value<QEvent *>(), &event);
    QCOMPARE(screenSelected.at(0).at(0).toInt(), 3);
    QCOMPARE(screenClose.at(0).at(0).toInt(), -1);
    QCOMPARE(windowEvent.at(0).at(1).toInt(), 4);
    QCOMPARE(windowSelected.at(0).at(0).toInt(), 5);
    QCOMPARE(windowClose.at(0), QVariantList({ 6, 7 }));
    QCOMPARE(windowVolume.at(0), QVariantList({ 8, 9 }));
    QCOMPARE(windowGeo.at(0).at(2).value<FyGUI::StructScaleRect>().dRight, 0.3);
    QCOMPARE(drawArea.at(0).at(0).toInt(), 3);
    QCOMPARE(doubleClicked.count(), 0);
}

void TestTVWallOperateWnd::editingDrawingReportsTheScreenIndex()
{
    Fixture fixture;
    QVERIFY(fixture.Show());
    FyTVWallOperateWnd &facade = *fixture.m_pFacade;
    facade.SetShowMode(0);
    facade.SetTVWallGridCount(2, 2);
    QCOMPARE(facade.AddScreen(scale(0, 0, 0.5, 1), QVariant()), 0);
    QCOMPARE(facade.AddScreen(scale(0.5, 0, 1, 1), QVariant()), 1);
    QSignalSpy spy(&facade, &FyTVWallOperateWnd::SignalDrawAreaOpenWindow);
    FyTVWallNormalWnd *pView = fixture.Normal();
    // The points are chosen as fractions of the scene and then mapped to viewport pixels, so they
    // don't depend on the scale between the two. Both lie within the second screen, which covers
    // 0.5 to 1 of the width.
    const QRectF sceneRect = pView->sceneRect();
    const QPoint ptFrom
        = pView->mapFromScene(QPointF(sceneRect.width() * 0.6, sceneRect.height() * 0.2));
    const QPoint ptTo
        = pView->mapFromScene(QPointF(sceneRect.width() * 0.9, sceneRect.height() * 0.6));
    drag(pView->viewport(), ptFrom, ptTo);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    const auto struScale = spy.at(0).at(1).value<FyGUI::StructScaleRect>();
    // The edges are relative to the screen and not to the wall: (0.6 - 0.5) / 0.5 = 0.2 and (0.9 -
    // 0.5) / 0.5 = 0.8. The wider tolerance of 0.01 leaves room for rounding to whole pixels.
    QVERIFY(near(struScale.dLeft, 0.2, 0.01));
    QVERIFY(near(struScale.dRight, 0.8, 0.01));
}

void TestTVWallOperateWnd::editingViewFollowsTheFacadeSize()
{
    Fixture fixture;
    QVERIFY(fixture.Show());
    FyTVWallOperateWnd &facade = *fixture.m_pFacade;
    facade.SetShowMode(0);
    QCOMPARE(fixture.Normal()->geometry(), QRect(0, 0, 1000, 500));
    // The editing view has no zoom to keep, so it simply takes the size of the facade.
    facade.resize(640, 360);
    QCOMPARE(fixture.Normal()->size(), QSize(640, 360));
    QVERIFY(facade.findChildren<FyTVWallDisplayEagleEye *>().isEmpty());
}

void TestTVWallOperateWnd::undoStackIsTheCurrentViews()
{
    Fixture fixture;
    FyTVWallOperateWnd &facade = *fixture.m_pFacade;
    QVERIFY(!facade.GetUndoStack());
    facade.SetShowMode(1);
    QPointer<QUndoStack> pLive = facade.GetUndoStack();
    QVERIFY(pLive);
    QCOMPARE(pLive.data(), fixture.Display()->GetUndoStack());
    facade.SetShowMode(1);
    QCOMPARE(facade.GetUndoStack(), pLive.data());

    facade.SetShowMode(0);
    QVERIFY(!pLive);
    QUndoStack *pEditing = facade.GetUndoStack();
    QVERIFY(pEditing);
    QCOMPARE(pEditing, fixture.Normal()->GetUndoStack());
    QCOMPARE(pEditing->count(), 0);
    facade.SetShowMode(2);
    QVERIFY(!facade.GetUndoStack());
}

void TestTVWallOperateWnd::undoThroughTheFacadeReportsEachWindow()
{
    Fixture fixture;
    QVERIFY(fixture.Show());
    FyTVWallOperateWnd &facade = *fixture.m_pFacade;
    facade.SetShowMode(1);
    facade.SetTVWallGridCount(2, 2);
    QCOMPARE(facade.AddScreen(scale(0, 0, 0.5, 1), QVariant()), 0);
    QCOMPARE(facade.AddScreen(scale(0.5, 0, 1, 1), QVariant()), 1);
    QCOMPARE(facade.OpenWindow(1, scale(0.1, 0.1, 0.5, 0.5), QVariant()), 0);
    QWidget *pWindow = fixture.Display()->GetScreen(1)->ItemAt(0);
    drag(pWindow, QPoint(40, 40), QPoint(90, 70));
    QCOMPARE(facade.GetUndoStack()->count(), 1);
    FyGUI::StructScaleRect struMoved;
    QVERIFY(facade.GetWindowScale(1, 0, struMoved));
    QSignalSpy spy(&facade, &FyTVWallOperateWnd::SignalWindowGeoChanged);
    facade.GetUndoStack()->undo();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(spy.at(0).at(1).toInt(), 0);
    FyGUI::StructScaleRect struBack;
    QVERIFY(facade.GetWindowScale(1, 0, struBack));
    QCOMPARE(struBack.dLeft, 0.1);
    QCOMPARE(struBack.dBottom, 0.5);
    // The keys reach the view inside the facade.
    pWindow->setFocus();
    QTest::keySequence(pWindow, QKeySequence::keyBindings(QKeySequence::Redo).value(0));
    FyGUI::StructScaleRect struAgain;
    QVERIFY(facade.GetWindowScale(1, 0, struAgain));
    QCOMPARE(struAgain.dLeft, struMoved.dLeft);
}

// Widgets need a QApplication, which this macro creates before it runs the slots.
QTEST_MAIN(TestTVWallOperateWnd)
#include "tst_tvwalloperatewnd.moc"
