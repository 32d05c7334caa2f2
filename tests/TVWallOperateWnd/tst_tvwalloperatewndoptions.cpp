// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayEagleEye.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalEagleEye.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

#include "TestSkin.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

using namespace UICommonMdl;

namespace {

// The overview's inner area is its image less 4 pixels on each side: 160 x 90 here.
const QSize AreaSize(168, 98);
const QSize ButtonSize(24, 24);
// The overview's background. A pixel of this colour means that no window is drawn there, and the
// tests below read it that way.
const QColor AreaColor(10, 10, 10);

// The four edges are fractions in the order left, top, right, bottom: scale(0.1, 0.1, 0.3, 0.3)
// reaches from a tenth to three tenths on both axes. The fifth member is true in each rectangle
// made here.
FyGUI::StructScaleRect scale(double dLeft, double dTop, double dRight, double dBottom)
{
    return FyGUI::StructScaleRect { dLeft, dTop, dRight, dBottom, true };
}

// A drag of a live window with the left button, between two points of the desktop.
void dragWindow(QWidget *pWindow, const QPoint &ptFrom, const QPoint &ptTo)
{
    // The local position is worked out anew for each event, because the window may have moved
    // under the pointer since the last one. The desktop position is the fixed reference; local
    // points computed once beforehand would go wrong as soon as the window follows the drag.
    const auto send = [pWindow](QEvent::Type eType, const QPoint &ptGlobal, Qt::MouseButton button,
                                Qt::MouseButtons buttons) {
        QMouseEvent event(eType, QPointF(pWindow->mapFromGlobal(ptGlobal)),
                          QPointF(pWindow->window()->mapFromGlobal(ptGlobal)), QPointF(ptGlobal),
                          button, buttons, Qt::NoModifier);
        QApplication::sendEvent(pWindow, &event);
    };
    send(QEvent::MouseButtonPress, ptFrom, Qt::LeftButton, Qt::LeftButton);
    // The path has four equal parts and ends exactly on ptTo: a drag by 100 pixels stops at 25,
    // 50, 75 and 100. A move names no button of its own and only reports the left one as held,
    // while the release reports none as held any more.
    for (int i = 1; i <= 4; ++i)
        send(QEvent::MouseMove, ptFrom + (ptTo - ptFrom) * i / 4, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, ptTo, Qt::LeftButton, Qt::NoButton);
}

// The overview pixel at wall fractions (fX, fY).
QPoint overviewPoint(double fX, double fY)
{
    // The 4 skips the margin around the inner area. Fractions (0.2, 0.2) give 4 + 32 and 4 + 18,
    // so pixel (36, 22); (0.5, 0.5) gives (84, 49).
    return QPoint(4 + qRound(fX * 160), 4 + qRound(fY * 90));
}

} // namespace

// One screen over a whole 3 x 3 wall (grid lines at a third and two thirds, clear of the
// points the tests read) in a 900 x 450 facade.
class TestOperateWndOptions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void windowsAreNotShownByDefault();
    void liveOverviewFollowsEveryChange();
    void liveOverviewFollowsAMouseMove();
    void editingOverviewFollowsEveryChangeAndTheModeSwitch();
    void snapAndDropSettingsReachEachNewView();
    void dropOnAnotherScreenIsRelayed();

private:
    QImage LiveOverview() const;
    QImage EditingOverview() const;
    void Show(int iMode);

    std::unique_ptr<TestSkin> m_pSkin;
    std::unique_ptr<QWidget> m_pHost;
    // Owned by m_pHost as its child widget, so it is valid from init() until cleanup() resets the
    // host.
    FyTVWallOperateWnd *m_pFacade = nullptr;
};

// QtTest runs this before each test function, so no test sees the windows or settings of another.
// The skin images are written before the facade is built, which means they are in place whenever
// it loads them.
void TestOperateWndOptions::init()
{
    m_pSkin = std::make_unique<TestSkin>();
    m_pSkin->WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/EagleEyeArea.png"),
                        AreaSize, AreaColor);
    m_pSkin->WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/ShrinkEagleEye.png"),
                        ButtonSize, Qt::green);
    m_pSkin->WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/ExpandEagleEye.png"),
                        ButtonSize, Qt::blue);
    m_pHost = std::make_unique<QWidget>();
    m_pHost->resize(900, 450);
    m_pFacade = new FyTVWallOperateWnd(m_pHost.get());
    m_pFacade->setGeometry(0, 0, 900, 450);
    m_pHost->show();
    // A failed check in init() makes QtTest leave out the test function, so no test runs on a host
    // that never appeared.
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get()));
}

// The host goes first and takes the facade and its views with it, while the skin they draw from
// still exists.
void TestOperateWndOptions::cleanup()
{
    m_pHost.reset();
    m_pSkin.reset();
}

// The mode is set first because the grid and the screens go to the view of the current mode. The
// single screen covers the whole wall, so a fraction of the screen is also a fraction of the wall
// and can be given to overviewPoint() as it is.
void TestOperateWndOptions::Show(int iMode)
{
    m_pFacade->SetShowMode(iMode);
    m_pFacade->SetTVWallGridCount(3, 3);
    QCOMPARE(m_pFacade->AddScreen(scale(0, 0, 1, 1), QVariant()), 0);
    if (iMode == 1) {
        auto *pEye = m_pFacade->findChild<FyTVWallDisplayEagleEye *>();
        // The overview has to be expanded before its pixels can be read with overviewPoint(); the
        // check after the click makes sure that it is.
        QTest::mouseClick(pEye, Qt::LeftButton, Qt::NoModifier, QPoint(18, 18));
        QVERIFY(!pEye->IsShrunk());
    } else {
        auto *pView = m_pFacade->findChild<FyTVWallNormalWnd *>();
        // Here the overview is an item of the view's scene, so it is picked out of the scene's
        // items by its type.
        const QList<QGraphicsItem *> lstItems = pView->scene()->items();
        for (QGraphicsItem *pItem : lstItems) {
            if (auto *pEye = dynamic_cast<FyTVWallNormalEagleEye *>(pItem)) {
                // Expanded by a release on its expand triangle, as a click gives it.
                QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseRelease);
                event.setPos(QPointF(18, 18));
                event.setButton(Qt::LeftButton);
                // The event goes straight to the item. Only the item position and the button set
                // above are filled in, and no view coordinates are needed.
                pView->scene()->sendEvent(pEye, &event);
                QVERIFY(!pEye->IsShrunk());
            }
        }
    }
}

QImage TestOperateWndOptions::LiveOverview() const
{
    // grab() renders the widget as it is now, without waiting for a paint event. The RGB32 format
    // has no transparency, so the colours read from it compare directly with the opaque AreaColor.
    return m_pFacade->findChild<FyTVWallDisplayEagleEye *>()->grab().toImage().convertToFormat(
        QImage::Format_RGB32);
}

QImage TestOperateWndOptions::EditingOverview() const
{
    auto *pView = m_pFacade->findChild<FyTVWallNormalWnd *>();
    const QList<QGraphicsItem *> lstItems = pView->scene()->items();
    for (QGraphicsItem *pItem : lstItems) {
        if (auto *pEye = dynamic_cast<FyTVWallNormalEagleEye *>(pItem)) {
            QImage image(pEye->boundingRect().size().toSize(), QImage::Format_RGB32);
            // A new QImage holds undefined pixels. Black differs from AreaColor, so a spot the
            // item leaves unpainted is not taken for the empty area.
            image.fill(Qt::black);
            QPainter painter(&image);
            // Moves the corner of the bounding rectangle to pixel (0, 0), which gives the image
            // the same coordinates as the live overview. The item is painted alone, so other scene
            // items cannot cover it.
            painter.translate(-pEye->boundingRect().topLeft());
            pEye->paint(&painter, nullptr, pView->viewport());
            return image;
        }
    }
    // A null image gives an invalid colour for any pixel, which is not equal to AreaColor.
    return QImage();
}

void TestOperateWndOptions::windowsAreNotShownByDefault()
{
    QVERIFY(!m_pFacade->IsEagleEyeShowWindows());
    Show(1);
    QCOMPARE(m_pFacade->OpenWindow(0, scale(0.1, 0.1, 0.3, 0.3), QVariant()), 0);
    // The window is open at 0.1 to 0.3 and the point read is its middle, so the background colour
    // shows that the overview leaves windows out while the option is off.
    QCOMPARE(LiveOverview().pixelColor(overviewPoint(0.2, 0.2)), AreaColor);
}

void TestOperateWndOptions::liveOverviewFollowsEveryChange()
{
    m_pFacade->SetEagleEyeShowWindows(true);
    QVERIFY(m_pFacade->IsEagleEyeShowWindows());
    Show(1);
    QCOMPARE(m_pFacade->OpenWindow(0, scale(0.1, 0.1, 0.3, 0.3), QVariant()), 0);
    const QColor unselected = LiveOverview().pixelColor(overviewPoint(0.2, 0.2));
    QVERIFY2(unselected != AreaColor, qPrintable(unselected.name()));
    QCOMPARE(LiveOverview().pixelColor(overviewPoint(0.5, 0.5)), AreaColor);

    // The window moves from around (0.2, 0.2) to around (0.5, 0.5). The old spot must be cleared
    // and the new one must have the same colour as before, since the window is still unselected.
    m_pFacade->SetWindowScale(0, 0, scale(0.4, 0.4, 0.6, 0.6));
    QCOMPARE(LiveOverview().pixelColor(overviewPoint(0.2, 0.2)), AreaColor);
    QCOMPARE(LiveOverview().pixelColor(overviewPoint(0.5, 0.5)), unselected);

    // Selection must give a third colour, unlike both the background and an unselected window.
    m_pFacade->SetSelectedScreenIndex(0);
    m_pFacade->SetSelectedWindowIndexs(0, 0, true);
    const QColor selected = LiveOverview().pixelColor(overviewPoint(0.5, 0.5));
    QVERIFY2(selected != unselected && selected != AreaColor, qPrintable(selected.name()));

    QVERIFY(m_pFacade->DeleteWindow(0, 0));
    QCOMPARE(LiveOverview().pixelColor(overviewPoint(0.5, 0.5)), AreaColor);

    // After the deletion the next window gets index 0 again. With it open, switching the option
    // off must clear the overview without any change to the windows.
    QCOMPARE(m_pFacade->OpenWindow(0, scale(0.1, 0.1, 0.3, 0.3), QVariant()), 0);
    m_pFacade->SetEagleEyeShowWindows(false);
    QCOMPARE(LiveOverview().pixelColor(overviewPoint(0.2, 0.2)), AreaColor);
}

void TestOperateWndOptions::liveOverviewFollowsAMouseMove()
{
    m_pFacade->SetEagleEyeShowWindows(true);
    Show(1);
    QCOMPARE(m_pFacade->OpenWindow(0, scale(0.1, 0.1, 0.3, 0.3), QVariant()), 0);
    auto *pView = m_pFacade->findChild<FyTVWallDisplayWnd *>();
    FyTVWallDisplayWindow *pWindow = pView->GetScreen(0)->ItemAt(0);
    QWidget *pArea = pView->GetScreen(0)->viewport();
    const QPoint ptFrom = pArea->mapToGlobal(pWindow->geometry().center());
    // Three tenths of the area carry the window from 0.1 to 0.3 over to 0.4 to 0.6, so its middle
    // goes from 0.2 to 0.5 on both axes.
    dragWindow(pWindow, ptFrom, ptFrom + QPoint(pArea->width() * 3 / 10, pArea->height() * 3 / 10));
    const QImage image = LiveOverview();
    QCOMPARE(image.pixelColor(overviewPoint(0.2, 0.2)), AreaColor);
    QVERIFY(image.pixelColor(overviewPoint(0.5, 0.5)) != AreaColor);
}

void TestOperateWndOptions::editingOverviewFollowsEveryChangeAndTheModeSwitch()
{
    // The option is set once, before any view is filled, and is not set again after the mode
    // switch below; the live view must take it over from the facade.
    m_pFacade->SetEagleEyeShowWindows(true);
    Show(0);
    QCOMPARE(m_pFacade->OpenWindow(0, scale(0.1, 0.1, 0.3, 0.3), QVariant()), 0);
    const QColor unselected = EditingOverview().pixelColor(overviewPoint(0.2, 0.2));
    QVERIFY2(unselected != AreaColor, qPrintable(unselected.name()));
    m_pFacade->SetWindowScale(0, 0, scale(0.4, 0.4, 0.6, 0.6));
    QCOMPARE(EditingOverview().pixelColor(overviewPoint(0.2, 0.2)), AreaColor);
    QCOMPARE(EditingOverview().pixelColor(overviewPoint(0.5, 0.5)), unselected);
    QVERIFY(m_pFacade->DeleteWindow(0, 0));
    QCOMPARE(EditingOverview().pixelColor(overviewPoint(0.5, 0.5)), AreaColor);

    // The live view built by a mode switch shows the windows the client opens there.
    m_pFacade->SetShowMode(1);
    // The live view starts without the editing view's grid and screen, so both are given again,
    // and its indices begin at 0.
    m_pFacade->SetTVWallGridCount(3, 3);
    QCOMPARE(m_pFacade->AddScreen(scale(0, 0, 1, 1), QVariant()), 0);
    QCOMPARE(m_pFacade->OpenWindow(0, scale(0.1, 0.1, 0.3, 0.3), QVariant()), 0);
    auto *pEye = m_pFacade->findChild<FyTVWallDisplayEagleEye *>();
    QTest::mouseClick(pEye, Qt::LeftButton, Qt::NoModifier, QPoint(18, 18));
    QVERIFY(LiveOverview().pixelColor(overviewPoint(0.2, 0.2)) != AreaColor);
}

void TestOperateWndOptions::snapAndDropSettingsReachEachNewView()
{
    QCOMPARE(m_pFacade->GetSnapDistance(), 0);
    QVERIFY(!m_pFacade->IsWindowDropToScreenEnabled());
    m_pFacade->SetSnapDistance(6);
    m_pFacade->SetWindowDropToScreenEnabled(true);
    // The editing view is checked both before and after a live one, so settings that reached only
    // the first view of a mode would fail on the last round.
    for (const int iMode : { 0, 1, 0 }) {
        m_pFacade->SetShowMode(iMode);
        if (iMode == 0) {
            auto *pView = m_pFacade->findChild<FyTVWallNormalWnd *>();
            QCOMPARE(pView->GetSnapDistance(), 6);
            QVERIFY(pView->IsWindowDropToScreenEnabled());
        } else {
            auto *pView = m_pFacade->findChild<FyTVWallDisplayWnd *>();
            QCOMPARE(pView->GetSnapDistance(), 6);
            QVERIFY(pView->IsWindowDropToScreenEnabled());
        }
    }
    // A negative distance is held as 0, which means no snapping. The loop ended in mode 0, so the
    // editing view is the one to ask.
    m_pFacade->SetSnapDistance(-1);
    QCOMPARE(m_pFacade->GetSnapDistance(), 0);
    QCOMPARE(m_pFacade->findChild<FyTVWallNormalWnd *>()->GetSnapDistance(), 0);
}

void TestOperateWndOptions::dropOnAnotherScreenIsRelayed()
{
    m_pFacade->SetWindowDropToScreenEnabled(true);
    m_pFacade->SetShowMode(1);
    m_pFacade->SetTVWallGridCount(1, 2);
    // Two screens take the left and the right half of the wall, with indices 0 and 1 in the order
    // they are added.
    QCOMPARE(m_pFacade->AddScreen(scale(0, 0, 0.5, 1), QVariant()), 0);
    QCOMPARE(m_pFacade->AddScreen(scale(0.5, 0, 1, 1), QVariant()), 1);
    QCOMPARE(m_pFacade->OpenWindow(0, scale(0.1, 0.1, 0.3, 0.3), QVariant()), 0);
    QSignalSpy dropSpy(m_pFacade, &FyTVWallOperateWnd::SignalWindowDropToScreen);
    auto *pView = m_pFacade->findChild<FyTVWallDisplayWnd *>();
    FyTVWallDisplayWindow *pWindow = pView->GetScreen(0)->ItemAt(0);
    const QPoint ptFrom = pWindow->mapToGlobal(pWindow->rect().center());
    // The target is given in the second screen's own area and turned into a desktop point, because
    // dragWindow() works on the desktop and the two screens have different local coordinates.
    const QPoint ptTo = pView->GetScreen(1)->viewport()->mapToGlobal(QPoint(100, 100));
    dragWindow(pWindow, ptFrom, ptTo);
    QCOMPARE(dropSpy.count(), 1);
    // The arguments are the screen the window came from, the window's index there, and the screen
    // it was dropped on.
    QCOMPARE(dropSpy.at(0).at(0).toInt(), 0);
    QCOMPARE(dropSpy.at(0).at(1).toInt(), 0);
    QCOMPARE(dropSpy.at(0).at(2).toInt(), 1);
}

QTEST_MAIN(TestOperateWndOptions)
#include "tst_tvwalloperatewndoptions.moc"
