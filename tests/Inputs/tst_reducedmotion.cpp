// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/ReducedMotion.h"
#include "UI/NavigationBar/NavBarShadeWidget.h"
#include "UI/NavigationBar/NavigationBarCtrl.h"

#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QtTest>

using UICommonMdl::CNavigationBarCtrl;

// The switch is global state shared by the whole process, so a test that turns it on would affect
// those after it; cleanup() resets it.
class TestReducedMotion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void switchIsOffByDefault();
    void startAnimationRunsToTheEndAtOnce();
    void shadePanelOpensAndClosesWithoutSliding();
};

void TestReducedMotion::cleanup()
{
    // Qt Test calls this after each test function, also after a failed one.
    UICommonMdl::SetReducedMotion(false);
}

void TestReducedMotion::switchIsOffByDefault()
{
    QVERIFY(!UICommonMdl::IsReducedMotion());
    UICommonMdl::SetReducedMotion(true);
    QVERIFY(UICommonMdl::IsReducedMotion());
    UICommonMdl::SetReducedMotion(false);
    QVERIFY(!UICommonMdl::IsReducedMotion());
    // A null animation is ignored.
    UICommonMdl::StartAnimation(nullptr);
}

void TestReducedMotion::startAnimationRunsToTheEndAtOnce()
{
    QObject target;
    // The animation writes to this dynamic property, so it is created with an int value before the
    // animation is set up.
    target.setProperty("level", 0);
    QPropertyAnimation animation(&target, "level");
    animation.setDuration(400);
    animation.setStartValue(0);
    animation.setEndValue(10);
    QSignalSpy finished(&animation, &QAbstractAnimation::finished);

    UICommonMdl::StartAnimation(&animation);
    // With the switch off, StartAnimation is an ordinary start: the animation runs and has not
    // finished when the call returns.
    QCOMPARE(animation.state(), QAbstractAnimation::Running);
    QCOMPARE(finished.count(), 0);
    // Stopping short of the end emits no finished signal, so the count of 1 below comes from the
    // second start alone.
    animation.stop();

    UICommonMdl::SetReducedMotion(true);
    UICommonMdl::StartAnimation(&animation);
    // No event loop runs between the call and these checks, so the end value and the finished
    // signal must arrive within StartAnimation itself.
    QCOMPARE(animation.state(), QAbstractAnimation::Stopped);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(target.property("level").toInt(), 10);
    // The animation keeps its duration for when motion is wanted again.
    QCOMPARE(animation.duration(), 400);
}

void TestReducedMotion::shadePanelOpensAndClosesWithoutSliding()
{
    // The switch has to be on before the panel opens, since it is read when an animation starts.
    UICommonMdl::SetReducedMotion(true);
    QWidget window;
    auto *pBar = new CNavigationBarCtrl;
    auto *pLayout = new QHBoxLayout(&window);
    pLayout->setContentsMargins(0, 0, 0, 0);
    // The layout gives the bar to the window, which then owns and deletes it.
    pLayout->addWidget(pBar);
    pLayout->addWidget(new QWidget, 1);
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy folds(pBar, &CNavigationBarCtrl::Sigalflod);
    // The panel gets its parent before SetAutoType(true), the call that opens it.
    pBar->SetShadeWidgetParent(&window);
    pBar->SetAutoType(true);
    UICommonMdl::CNavBarShadeWidget *pPanel = pBar->GetShadeWidget();
    // The animation is not exposed by the bar, so it is found as a child by its object name;
    // renaming it would break this lookup.
    auto *pShow = pBar->findChild<QPropertyAnimation *>(QStringLiteral("m_pShowAnimation"));
    QVERIFY(pShow);
    QCOMPARE(pShow->state(), QAbstractAnimation::Stopped);
    QCOMPARE(pShow->duration(), 150);
    QVERIFY(pPanel->isVisible());
    // Already stopped and at its end geometry, the panel opened without sliding, yet the animation
    // keeps its 150 ms.
    QCOMPARE(pPanel->geometry(), pShow->endValue().toRect());
    QCOMPARE(folds.count(), 1);

    pBar->flodItems();
    auto *pHide = pBar->findChild<QPropertyAnimation *>(QStringLiteral("m_pHideAnimation"));
    QVERIFY(pHide);
    QCOMPARE(pHide->state(), QAbstractAnimation::Stopped);
    QVERIFY(pPanel->isHidden());
    // One signal for opening and one for closing: skipping the motion must not skip the
    // notification.
    QCOMPARE(folds.count(), 2);
}

QTEST_MAIN(TestReducedMotion)
#include "tst_reducedmotion.moc"
