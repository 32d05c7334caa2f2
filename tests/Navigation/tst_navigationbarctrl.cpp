// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "NavTestUtil.h"
#include "TestSkin.h"

#include "FyGui/FyToolListView.h"
#include "UI/NavigationBar/NavBarButton.h"
#include "UI/NavigationBar/NavBarShadeWidget.h"
#include "UI/NavigationBar/NavigationBarCtrl.h"

#include <QHBoxLayout>
#include <QMovie>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

using FyGUI::FyToolListView;
using UICommonMdl::CNavBarShadeWidget;
using UICommonMdl::CNavigationBarCtrl;

namespace {

// A client window: the bar on the left, content beside it, the panel a child of the window.
struct Window
{
    // The window is held by value and, once the layout has adopted the bar, is the bar's parent,
    // so its destructor deletes the bar along with the panel; the raw pointers below own nothing.
    QWidget window;
    CNavigationBarCtrl *pBar;
    FyToolListView *pList;

    // Button mode unless the case is about the automatic one: a pointer crossing the window
    // then cannot open or close the panel behind the case's back.
    enum Mode { ButtonMode, AutomaticMode };

    // Leaves the window hidden but the panel already open, because SetShadeWidgetParent opens it.
    // A case that needs the narrow bar calls Close() first, and one that counts signals makes its
    // spies afterwards.
    explicit Window(Mode mode = ButtonMode, int iItems = 6)
        : pBar(new CNavigationBarCtrl)
    {
        auto *pLayout = new QHBoxLayout(&window);
        // Without margins and spacing the bar starts at (0, 0) and takes the full window height,
        // which is why cases can expect an open panel of exactly 180 x 600 in an 800 x 600 window.
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->setSpacing(0);
        pLayout->addWidget(pBar);
        pLayout->addWidget(new QWidget, 1);
        window.resize(800, 600);
        pList = pBar->findChild<FyToolListView *>(QStringLiteral("m_pNavToolList"));
        pBar->SetShadeWidgetParent(&window);
        // The argument runs against its name: true gives the button mode with its show strip,
        // false gives the mode that follows the pointer.
        pBar->SetAutoType(mode == ButtonMode);
        // Items are added after the panel exists, so they reach both list and panel. The ids equal
        // the rows: six items get 0 to 5, and 6 is the next free one.
        for (int i = 0; i < iItems; ++i)
            pBar->AddItem(i, ModeColoredIcon(), QStringLiteral("Item %1").arg(i));
    }

    // Null once the panel has been deleted, so a case that deletes it must not go through this
    // helper afterwards.
    CNavBarShadeWidget *Panel() const { return pBar->GetShadeWidget(); }
    // Finds an animation of the bar by object name; null as long as the bar has not created it.
    QPropertyAnimation *Animation(const char *pszName) const
    {
        return pBar->findChild<QPropertyAnimation *>(QLatin1String(pszName));
    }
    // Ends a running slide without waiting for real time. Setting the current time to the full
    // duration makes Qt write the end value, stop the animation and emit finished() within the
    // call, so a closing panel is hidden on return. Stopped animations are left alone.
    void FinishAnimations() const
    {
        for (const char *pszName : { "m_pShowAnimation", "m_pHideAnimation" }) {
            QPropertyAnimation *pAnimation = Animation(pszName);
            if (pAnimation && pAnimation->state() == QAbstractAnimation::Running)
                pAnimation->setCurrentTime(pAnimation->duration());
        }
    }
    // Returns the result instead of checking it, since QVERIFY leaves its function with a plain
    // return and has to stand in the test case itself.
    bool Show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    // Closes the panel that SetShadeWidgetParent opened.
    void Close()
    {
        // flodItems toggles, so the panel must be open here; on a closed one this would open it.
        // The opening is finished first so that the closing starts from rest, and the closing is
        // finished so that the panel is really hidden on return.
        FinishAnimations();
        pBar->flodItems();
        FinishAnimations();
    }
};

} // namespace

// QtTest runs the private slots in the order of their declaration and calls init() before each of
// them. The cases share no members: each builds its own bar, so the pointer position is what one
// could hand to the next.
class TestNavigationBarCtrl : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void newBarIsTheNarrowListOnly();
    void shadeParentGetsTheOpenedPanel();
    void secondFoldClosesThePanel();
    void automaticModeOpensOnEntryAndClosesOnLeavingThePanel();
    void buttonModeOpensAndClosesByItsButtonsOnly();
    void listClickSelectsThePanelItemAndIsReportedOnce();
    void panelPressSelectsTheListItemAndIsReportedOnce();
    void sizeChangeWidensTheOpenPanelAtOnce();
    void modifyItemChangesTextsAtOnceAndThePanelIconLater();
    void itemOperationsReachListAndPanel();
    void openingWhileClosingTurnsThePanelRound();
    void barOutlivesItsPanel();
};

// Pins the state of a bar that never got a panel: its sizes and style, and that folding, resizing
// and clicking are then accepted without any effect to report.
void TestNavigationBarCtrl::newBarIsTheNarrowListOnly()
{
    TestSkin skin;
    const QByteArray style("QWidget#ctnNavigationBar { background: #272f3a; }");
    // The sheet has to be on disk before the bar is constructed, because the bar's style is
    // compared right after construction.
    skin.WriteFile(QStringLiteral("UICommonModule/NavigationBar/CNavigationBarCtrl.qss"), style);
    CNavigationBarCtrl bar;
    QCOMPARE(bar.objectName(), QStringLiteral("CNavigationBarCtrl"));
    QCOMPARE(bar.styleSheet(), QString::fromLatin1(style));
    QCOMPARE(bar.size(), QSize(92, 649));
    QCOMPARE(bar.minimumWidth(), 47);
    QCOMPARE(bar.windowTitle(), QStringLiteral("Form"));
    QVERIFY(!bar.GetShadeWidget());
    auto *pShowStrip = bar.findChild<QWidget *>(QStringLiteral("wgtShowBtn"));
    auto *pShow = bar.findChild<QPushButton *>(QStringLiteral("btnShow"));
    auto *pList = bar.findChild<FyToolListView *>(QStringLiteral("m_pNavToolList"));
    QVERIFY(pShowStrip && pShow && pList);
    // The bar has not been shown yet, so isVisible() would be false for every child; isHidden()
    // tells whether the strip itself was hidden.
    QVERIFY(pShowStrip->isHidden());
    QCOMPARE(pShow->size(), QSize(16, 16));
    QCOMPARE(pShow->focusPolicy(), Qt::NoFocus);
    QCOMPARE(pList->minimumWidth(), 59);
    QCOMPARE(pList->maximumWidth(), 59);

    QSignalSpy fold(&bar, &CNavigationBarCtrl::Sigalflod);
    QSignalSpy clicked(&bar, &CNavigationBarCtrl::SignalClickedItem);
    QCOMPARE(bar.AddItem(0, ModeColoredIcon(), QStringLiteral("Live view")), 0);
    QCOMPARE(bar.ModifyItem(0, ModeColoredIcon(), QStringLiteral("Live")), 0);
    QCOMPARE(pList->GetItemText(0), QStringLiteral("Live"));
    // With no panel to open, these two calls must neither emit Sigalflod nor create an animation;
    // both are checked below, after the switch to button mode.
    bar.flodItems();
    bar.SizeChange();
    bar.SetAutoType(true);
    QVERIFY(!pShowStrip->isHidden());
    QCOMPARE(fold.count(), 0);
    QVERIFY(!bar.findChild<QPropertyAnimation *>());
    bar.SetAutoType(false);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // The list takes the click, but a bar without a panel does not pass it on as
    // SignalClickedItem.
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, pList->GetItemRect(0).center());
    QCOMPARE(clicked.count(), 0);
}

void TestNavigationBarCtrl::shadeParentGetsTheOpenedPanel()
{
    QWidget window;
    auto *pBar = new CNavigationBarCtrl(&window);
    QCOMPARE(pBar->geometry(), QRect(0, 0, 92, 649));
    // The spy must exist before SetShadeWidgetParent, since the opening done inside that call is
    // the first signal counted.
    QSignalSpy fold(pBar, &CNavigationBarCtrl::Sigalflod);
    pBar->SetShadeWidgetParent(&window);

    CNavBarShadeWidget *pPanel = pBar->GetShadeWidget();
    QVERIFY(pPanel);
    QCOMPARE(pPanel->parentWidget(), &window);
    QCOMPARE(pPanel->objectName(), QStringLiteral("m_pNavShadeTooList"));
    QVERIFY(!pPanel->isHidden());
    QCOMPARE(fold.count(), 1);
    QCOMPARE(fold.at(0).at(0).toBool(), true);
    // The open width is the bar's width plus 120: this bar is in no layout and keeps its initial
    // 92, so 92 + 120 = 212. Minimum and maximum are both set, which fixes the width.
    QCOMPARE(pBar->minimumWidth(), 212);
    QCOMPARE(pBar->maximumWidth(), 212);

    auto *pShow = pBar->findChild<QPropertyAnimation *>(QStringLiteral("m_pShowAnimation"));
    QVERIFY(pShow);
    QCOMPARE(pShow->targetObject(), pPanel);
    QCOMPARE(pShow->propertyName(), QByteArray("geometry"));
    QCOMPARE(pShow->duration(), 150);
    QCOMPARE(pShow->state(), QAbstractAnimation::Running);
    QCOMPARE(pShow->startValue().toRect(), QRect(0, 0, 92, 649));
    QCOMPARE(pShow->endValue().toRect(), QRect(0, 0, 212, 649));
    // 150 is the whole duration, so the end geometry is reached here without running the event
    // loop.
    pShow->setCurrentTime(150);
    QCOMPARE(pPanel->geometry(), QRect(0, 0, 212, 649));

    // The two calls close and reopen, which makes the reported states true, false, true; index 2
    // is the reopening.
    pBar->flodItems();
    pBar->flodItems();
    QCOMPARE(fold.count(), 3);
    QCOMPARE(fold.at(2).at(0).toBool(), true);
}

void TestNavigationBarCtrl::secondFoldClosesThePanel()
{
    Window w;
    QVERIFY(w.Show());
    w.FinishAnimations();
    QSignalSpy fold(w.pBar, &CNavigationBarCtrl::Sigalflod);
    w.pBar->flodItems();
    QCOMPARE(fold.count(), 1);
    QCOMPARE(fold.at(0).at(0).toBool(), false);
    // The bar shrinks to its narrow width as soon as closing begins, while the panel still has to
    // slide.
    QCOMPARE(w.pBar->minimumWidth(), 60);
    QCOMPARE(w.pBar->maximumWidth(), 60);
    QCOMPARE(w.pBar->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(w.pList->isVisible());

    QPropertyAnimation *pHide = w.Animation("m_pHideAnimation");
    QVERIFY(pHide);
    QCOMPARE(pHide->duration(), 150);
    const QRect bar = w.pBar->geometry();
    QCOMPARE(bar.width(), 60);
    // The bar is already 60 wide, so the slide starts at 60 + 120 = 180, whatever width the bar
    // had while it was open. adjusted() moves the right edge alone, so left, top and height stay
    // the bar's.
    QCOMPARE(pHide->startValue().toRect(), bar.adjusted(0, 0, 120, 0));
    QCOMPARE(pHide->endValue().toRect(), bar);
    QVERIFY(w.Panel()->isVisible());
    pHide->setCurrentTime(75);
    QVERIFY(w.Panel()->isVisible());
    // Halfway in time a linear slide would stand at 120; the check accepts anything strictly
    // between both ends and so does not depend on the easing curve.
    QVERIFY(w.Panel()->width() < 180 && w.Panel()->width() > 60);
    pHide->setCurrentTime(150);
    // The panel is hidden at the end of the slide and not before, as the checks at 0 and 75 ms
    // show.
    QVERIFY(w.Panel()->isHidden());
    QCOMPARE(w.Panel()->geometry(), bar);

    w.pBar->flodItems();
    QCOMPARE(fold.count(), 2);
    QVERIFY(w.Panel()->isVisible());
    // Reopening starts from the narrow 60, so the width is now 180 and not the 212 of the very
    // first opening.
    QCOMPARE(w.pBar->maximumWidth(), 180);
    QCOMPARE(w.Animation("m_pShowAnimation")->endValue().toRect(), bar.adjusted(0, 0, 120, 0));
}

void TestNavigationBarCtrl::automaticModeOpensOnEntryAndClosesOnLeavingThePanel()
{
    Window w(Window::AutomaticMode);
    QVERIFY(w.Show());
    // Gets rid of the opening made by the constructor; the spy follows it so that this fold is not
    // counted.
    w.Close();
    QVERIFY(w.Panel()->isHidden());
    QSignalSpy fold(w.pBar, &CNavigationBarCtrl::Sigalflod);

    SendEnter(w.pBar);
    QVERIFY(w.Panel()->isVisible());
    QCOMPARE(w.pBar->maximumWidth(), 180);
    w.FinishAnimations();
    QCOMPARE(w.Panel()->geometry(), QRect(0, 0, 180, 600));

    // The pointer passes from the bar to the panel lying over it. Leaving the bar must not close
    // anything, or the panel would shut as soon as it opened; leaving the panel does.
    SendEnter(w.Panel());
    SendLeave(w.pBar);
    QCOMPARE(w.pBar->maximumWidth(), 180);
    SendLeave(w.Panel());
    QCOMPARE(w.pBar->maximumWidth(), 60);
    w.FinishAnimations();
    QVERIFY(w.Panel()->isHidden());
    // Opening and closing by pointer is not announced: Sigalflod belongs to flodItems and the
    // buttons.
    QCOMPARE(fold.count(), 0);
}

void TestNavigationBarCtrl::buttonModeOpensAndClosesByItsButtonsOnly()
{
    Window w;
    QVERIFY(w.Show());
    w.FinishAnimations();
    auto *pShowStrip = w.pBar->findChild<QWidget *>(QStringLiteral("wgtShowBtn"));
    auto *pHideStrip = w.Panel()->findChild<QWidget *>(QStringLiteral("wgtHideBtn"));
    // isVisible() tells that the strip is shown, not that nothing lies over it, so both strips can
    // pass while the panel is open.
    QVERIFY(pShowStrip->isVisible());
    QVERIFY(pHideStrip->isVisible());
    QSignalSpy fold(w.pBar, &CNavigationBarCtrl::Sigalflod);

    SendEnter(w.Panel());
    SendLeave(w.Panel());
    QVERIFY(w.Panel()->isVisible());
    // Still the first opening, made when the bar was 92 wide, hence 212.
    QCOMPARE(w.pBar->maximumWidth(), 212);

    QTest::mouseClick(w.Panel()->findChild<QPushButton *>(QStringLiteral("btnHide")),
                      Qt::LeftButton);
    QCOMPARE(fold.count(), 1);
    QCOMPARE(fold.at(0).at(0).toBool(), false);
    w.FinishAnimations();
    QVERIFY(w.Panel()->isHidden());

    // In button mode a pointer entering the closed bar must leave the panel hidden.
    SendEnter(w.pBar);
    QVERIFY(w.Panel()->isHidden());

    QTest::mouseClick(w.pBar->findChild<QPushButton *>(QStringLiteral("btnShow")), Qt::LeftButton);
    QCOMPARE(fold.count(), 2);
    QCOMPARE(fold.at(1).at(0).toBool(), true);
    QVERIFY(w.Panel()->isVisible());
}

void TestNavigationBarCtrl::listClickSelectsThePanelItemAndIsReportedOnce()
{
    Window w;
    QVERIFY(w.Show());
    w.Close();
    QSignalSpy clicked(w.pBar, &CNavigationBarCtrl::SignalClickedItem);
    QSignalSpy panelPress(w.Panel(), &CNavBarShadeWidget::sgnMousePressOnItem);
    // An item view gets its mouse events through the viewport, so the click goes there and not to
    // the list itself.
    QTest::mouseClick(w.pList->viewport(), Qt::LeftButton, {}, w.pList->GetItemRect(3).center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 3);
    // The panel takes over the selection silently. A press signal from it would lead to a second
    // SignalClickedItem for the same click.
    QCOMPARE(panelPress.count(), 0);
    QCOMPARE(w.pList->GetCurrentIndex(), 3);
    QCOMPARE(w.Panel()->GetCurrentIndex(), 3);
    QVERIFY(w.Panel()->GetItemButton(3)->isChecked());
    QVERIFY(!w.Panel()->GetItemButton(0)->isChecked());
}

void TestNavigationBarCtrl::panelPressSelectsTheListItemAndIsReportedOnce()
{
    Window w;
    QVERIFY(w.Show());
    w.FinishAnimations();
    QSignalSpy clicked(w.pBar, &CNavigationBarCtrl::SignalClickedItem);
    QSignalSpy listClick(w.pList, &FyToolListView::SignalClickedItem);
    QTest::mouseClick(w.Panel()->GetItemButton(2), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 2);
    // The mirror case: the list follows the panel's selection without emitting its own click
    // signal, so the bar reports the press once.
    QCOMPARE(listClick.count(), 0);
    QCOMPARE(w.pList->GetCurrentIndex(), 2);
    QCOMPARE(w.Panel()->GetCurrentIndex(), 2);

    // The list is still connected after the synchronisation.
    w.Close();
    QTest::mouseClick(w.pList->viewport(), Qt::LeftButton, {}, w.pList->GetItemRect(4).center());
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(1).at(0).toInt(), 4);
}

void TestNavigationBarCtrl::sizeChangeWidensTheOpenPanelAtOnce()
{
    Window w;
    QVERIFY(w.Show());
    w.FinishAnimations();
    w.pBar->SizeChange();
    QPropertyAnimation *pShow = w.Animation("m_pShowAnimation");
    // SizeChange on an open panel runs the show animation again in 1 ms instead of 150.
    QCOMPARE(pShow->duration(), 1);
    const QRect bar = w.pBar->geometry();
    QCOMPARE(pShow->startValue().toRect(), bar);
    QCOMPARE(pShow->endValue().toRect(), QRect(bar.left(), bar.top(), 180, bar.height()));
    // The animation is left to the event loop here, so the check has to be retried until the 1 ms
    // has passed.
    QTRY_COMPARE(w.Panel()->width(), 180);

    w.Close();
    w.pBar->SizeChange();
    // On a closed panel SizeChange starts nothing.
    QCOMPARE(pShow->state(), QAbstractAnimation::Stopped);
    w.pBar->flodItems();
    // The short duration stays set on the animation, so the next ordinary opening uses it as well.
    QCOMPARE(pShow->duration(), 1);
}

void TestNavigationBarCtrl::modifyItemChangesTextsAtOnceAndThePanelIconLater()
{
    Window w(Window::ButtonMode, 3);
    QPixmap yellow(60, 60);
    yellow.fill(Qt::yellow);
    QCOMPARE(w.pBar->ModifyItem(1, QIcon(yellow), QStringLiteral("Recordings")), 0);
    QCOMPARE(w.pList->GetItemText(1), QStringLiteral("Recordings"));
    QCOMPARE(w.pList->GetItemIcon(1).pixmap(60, 60).toImage().pixelColor(30, 30),
             QColor(Qt::yellow));
    UICommonMdl::CNavBarButton *pButton = w.Panel()->GetItemButton(1);
    QCOMPARE(pButton->text(), QStringLiteral("Recordings"));
    QCOMPARE(pButton->toolTip(), QStringLiteral("Recordings"));
    // The panel button keeps showing the red of the icon it was added with, although its text and
    // tool tip have already changed.
    QCOMPARE(ShownColor(pButton), QColor(Qt::red));
    // Selecting another item is enough to make button 1 take up its new icon; it need not be
    // selected itself.
    w.pBar->SetCurrentIndex(2);
    QCOMPARE(ShownColor(pButton), QColor(Qt::yellow));
}

void TestNavigationBarCtrl::itemOperationsReachListAndPanel()
{
    Window w;
    QSignalSpy clicked(w.pBar, &CNavigationBarCtrl::SignalClickedItem);
    w.pBar->SetItemVisible(2, false);
    QVERIFY(!w.pList->IsItemVisible(2));
    QVERIFY(w.Panel()->GetItemButton(2)->isHidden());
    w.pBar->SetCurrentIndex(4);
    QCOMPARE(w.pList->GetCurrentIndex(), 4);
    QCOMPARE(w.Panel()->GetCurrentIndex(), 4);
    // Selecting from code moves both selections but is not reported as a click.
    QCOMPARE(clicked.count(), 0);

    w.pBar->SetMoviePath(3, NavMoviePath());
    w.pBar->EnableMovie(3, true);
    QVERIFY(w.pList->IsMovieRunning(3));
    QCOMPARE(w.Panel()->GetItemButton(3)->GetMovie()->state(), QMovie::Running);
    w.pBar->EnableMovie(3, false);
    QVERIFY(!w.pList->IsMovieRunning(3));
    QCOMPARE(w.Panel()->GetItemButton(3)->GetMovie()->state(), QMovie::NotRunning);

    w.pBar->SetItemToolTip(0, QStringLiteral("Live view of 16 cameras"));
    QCOMPARE(w.pList->model()->index(0, 0).data(Qt::ToolTipRole).toString(),
             QStringLiteral("Live view of 16 cameras"));
    // The tool tip set through the bar goes to the list alone; the panel button keeps its item
    // text as tool tip.
    QCOMPARE(w.Panel()->GetItemButton(0)->toolTip(), QStringLiteral("Item 0"));

    // With automatic resizing off, the panel must keep its height when the window grows from 600
    // to 700.
    w.pBar->SetAutoResize(false);
    w.Panel()->show();
    QVERIFY(w.Show());
    const int iHeight = w.Panel()->height();
    w.window.resize(800, 700);
    QTRY_COMPARE(w.window.height(), 700);
    QCOMPARE(w.Panel()->height(), iHeight);
}

void TestNavigationBarCtrl::openingWhileClosingTurnsThePanelRound()
{
    Window w;
    QVERIFY(w.Show());
    w.FinishAnimations();
    QSignalSpy fold(w.pBar, &CNavigationBarCtrl::Sigalflod);
    w.pBar->flodItems();
    QPropertyAnimation *pHide = w.Animation("m_pHideAnimation");
    pHide->setCurrentTime(75);
    const QRect halfway = w.Panel()->geometry();
    w.pBar->flodItems();
    QCOMPARE(fold.count(), 2);
    // The closing has to be stopped, not merely overtaken: if it ran to its end, it would hide the
    // panel that is being opened.
    QCOMPARE(pHide->state(), QAbstractAnimation::Stopped);
    QPropertyAnimation *pShow = w.Animation("m_pShowAnimation");
    QCOMPARE(pShow->state(), QAbstractAnimation::Running);
    // The opening takes over from the panel's current geometry, so the panel does not jump back to
    // the bar's width.
    QCOMPARE(pShow->startValue().toRect(), halfway);
    pShow->setCurrentTime(150);
    QVERIFY(w.Panel()->isVisible());
    QCOMPARE(w.Panel()->width(), 180);
    QCOMPARE(w.pBar->maximumWidth(), 180);

    // Closing in the middle of opening slides back from where the panel is.
    w.pBar->flodItems();
    // The call before started a closing and this one reverses it, so that an opening is under way
    // to be interrupted.
    w.pBar->flodItems();
    pShow->setCurrentTime(75);
    const QRect opening = w.Panel()->geometry();
    w.pBar->flodItems();
    QCOMPARE(pShow->state(), QAbstractAnimation::Stopped);
    // An interrupted opening closes from the panel's current geometry; the bar width plus 120
    // applies to a panel at rest.
    QCOMPARE(pHide->startValue().toRect(), opening);
    w.FinishAnimations();
    QVERIFY(w.Panel()->isHidden());
}

void TestNavigationBarCtrl::barOutlivesItsPanel()
{
    Window w(Window::AutomaticMode);
    // The panel is deleted from outside, with its opening animation not yet finished. The bar must
    // notice, so that GetShadeWidget() gives null and later calls do not touch the dead panel.
    delete w.Panel();
    QVERIFY(!w.pBar->GetShadeWidget());
    QSignalSpy fold(w.pBar, &CNavigationBarCtrl::Sigalflod);
    w.pBar->flodItems();
    w.pBar->flodItems();
    w.pBar->SizeChange();
    QCOMPARE(w.pBar->AddItem(6, ModeColoredIcon(), QStringLiteral("Item 6")), 0);
    w.pBar->SetCurrentIndex(6);
    QCOMPARE(w.pList->GetCurrentIndex(), 6);
    // The bar was open, so the first flodItems still folds it and reports false; the second finds
    // no panel to open and stays silent.
    QCOMPARE(fold.count(), 1);
    QCOMPARE(fold.at(0).at(0).toBool(), false);
    QVERIFY(w.Show());
    const int iWidth = w.pBar->maximumWidth();
    SendEnter(w.pBar);
    // Entering the bar would open a panel in automatic mode; without one its width must not
    // change.
    QCOMPARE(w.pBar->maximumWidth(), iWidth);
    QCOMPARE(fold.count(), 1);
}

void TestNavigationBarCtrl::init()
{
    // Windows open at the screen's top left; a pointer left there by the previous case would
    // send them enter events of its own.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(5, 5));
    // Delivers what the pointer move caused before the case creates its window.
    QCoreApplication::processEvents();
}

// Supplies a main() with a QApplication, which widgets need; the moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestNavigationBarCtrl)
#include "tst_navigationbarctrl.moc"
