// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "NavTestUtil.h"
#include "TestSkin.h"

#include "UI/NavigationBar/NavBarButton.h"
#include "UI/NavigationBar/NavBarShadeWidget.h"

#include <QLayout>
#include <QMovie>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

using UICommonMdl::CNavBarButton;
using UICommonMdl::CNavBarShadeWidget;

// Drives a navigation panel and its buttons through public calls, directly sent hover events and
// simulated clicks, then checks button state, shown colour and emitted signals. Qt Test calls
// init() before every case, and cases build their own widgets, so none depends on another's
// leftovers. Cases that need real positions or visibility show a window and wait until it is
// exposed; the others work on a panel that is never shown. Images are told apart by colour: red
// for normal, green for active, blue for selected.
class TestNavBarShadeWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void newPanelHasItsFormAndStyle();
    void itemsStackInIndexOrder();
    void checkedButtonShowsTheSelectedImage();
    void newIconWaitsForTheNextRelayout();
    void textChangesAtOnce();
    void hoverShowsTheActiveImageOnUncheckedButtons();
    void clickMovesTheCurrentItemAndReportsIt();
    void clickOnTheCurrentItemKeepsItChecked();
    void setCurrentIndexChecksExactlyThatItem();
    void unknownIndexesChangeNothing();
    void itemUnderAnExistingIndexReplacesItsButton();
    void panelFollowsTheWatchedParentsHeight_data();
    void panelFollowsTheWatchedParentsHeight();
    void hideStripOffersTheHideButton();
    void leavingThePanelIsReported();
    void movieDrivesTheButtonIcon();
    void hoverOnButtonIsReportedOnlyWhileUnchecked();

private:
    // A shown window with the panel over its left part.
    struct Fixture
    {
        QWidget window;
        // Owned by window as its child, so it is not deleted here. It must stay declared after
        // window, because its initializer hands over a pointer to the already constructed window.
        CNavBarShadeWidget *pPanel;
        Fixture()
            : pPanel(new CNavBarShadeWidget(&window))
        {
            window.resize(400, 600);
            // The panel starts at the window's full height of 600, so a later height of 700 can
            // only come from following the window.
            pPanel->setGeometry(0, 0, 180, 600);
        }
    };
    // Gives null for an index without an item, so cases call it only after the matching AddItem.
    static CNavBarButton *Button(CNavBarShadeWidget &panel, int nIndex)
    {
        return panel.GetItemButton(nIndex);
    }
};

void TestNavBarShadeWidget::newPanelHasItsFormAndStyle()
{
    TestSkin skin;
    const QByteArray style("QWidget#m_centerWgt { background: #272f3a; }");
    // The style sheet is written before the panel is constructed, since the panel is expected to
    // carry it as soon as its constructor returns.
    skin.WriteFile(QStringLiteral("UICommonModule/NavigationBar/CNavBarShadeWidget.qss"), style);
    QWidget parent;
    CNavBarShadeWidget panel(&parent);
    QCOMPARE(panel.objectName(), QStringLiteral("CNavBarShadeWidget"));
    QCOMPARE(panel.styleSheet(), QString::fromLatin1(style));
    QCOMPARE(panel.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(panel.size(), QSize(156, 800));
    QVERIFY(panel.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(panel.cursor().shape(), Qt::PointingHandCursor);
    // The current index is 0 even with no items, so it may name an item that does not exist yet.
    QCOMPARE(panel.GetCurrentIndex(), 0);
    QVERIFY(!panel.GetItemButton(0));
    auto *pStrip = panel.findChild<QWidget *>(QStringLiteral("wgtHideBtn"));
    auto *pHide = panel.findChild<QPushButton *>(QStringLiteral("btnHide"));
    QVERIFY(pStrip && pHide && panel.findChild<QWidget *>(QStringLiteral("m_centerWgt")));
    // The panel is never shown here, so isVisible() would be false for any child; isHidden() tells
    // whether the strip itself was hidden.
    QVERIFY(pStrip->isHidden());
    QCOMPARE(pStrip->maximumHeight(), 16);
    QCOMPARE(pHide->size(), QSize(16, 16));
    QCOMPARE(pHide->focusPolicy(), Qt::NoFocus);
    QVERIFY(pHide->text().isEmpty());

    // A panel without a parent has no widget whose height it could watch, and must still
    // construct.
    CNavBarShadeWidget orphan;
    QCOMPARE(orphan.GetCurrentIndex(), 0);
}

void TestNavBarShadeWidget::itemsStackInIndexOrder()
{
    Fixture f;
    // The indexes arrive as 2, 0, 1, so stacking by order of insertion would put item 2 on top and
    // fail the position checks.
    QCOMPARE(f.pPanel->AddItem(2, ModeColoredIcon(), QStringLiteral("TV wall")), 0);
    QCOMPARE(f.pPanel->AddItem(0, ModeColoredIcon(), QStringLiteral("Live view")), 0);
    QCOMPARE(f.pPanel->AddItem(1, ModeColoredIcon(), QStringLiteral("Playback")), 0);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QVERIFY(Button(*f.pPanel, 0)->y() < Button(*f.pPanel, 1)->y());
    QVERIFY(Button(*f.pPanel, 1)->y() < Button(*f.pPanel, 2)->y());
    // Item 0 is checked although it was added second: the check mark follows the current index,
    // not the first item added.
    QVERIFY(Button(*f.pPanel, 0)->isChecked());
    QVERIFY(!Button(*f.pPanel, 1)->isChecked());
    QVERIFY(!Button(*f.pPanel, 2)->isChecked());
    QCOMPARE(Button(*f.pPanel, 2)->text(), QStringLiteral("TV wall"));
    QCOMPARE(Button(*f.pPanel, 2)->toolTip(), QStringLiteral("TV wall"));
    QCOMPARE(Button(*f.pPanel, 2)->objectName(), QStringLiteral("btn"));
    QCOMPARE(Button(*f.pPanel, 2)->iconSize(), QSize(60, 60));
    QVERIFY(Button(*f.pPanel, 2)->isCheckable());
    QCOMPARE(Button(*f.pPanel, 2)->parentWidget(),
             f.pPanel->findChild<QWidget *>(QStringLiteral("m_centerWgt")));
}

void TestNavBarShadeWidget::checkedButtonShowsTheSelectedImage()
{
    CNavBarShadeWidget panel;
    panel.AddItem(0, ModeColoredIcon(), QStringLiteral("Live view"));
    panel.AddItem(1, ModeColoredIcon(), QStringLiteral("Playback"));
    QCOMPARE(ShownColor(Button(panel, 0)), QColor(Qt::blue));
    QCOMPARE(ShownColor(Button(panel, 1)), QColor(Qt::red));
    // On an empty list value(0) returns an invalid QSize, so a lost Selected image fails the
    // comparison instead of stopping on an out-of-range access.
    QCOMPARE(Button(panel, 0)->icon().availableSizes(QIcon::Selected).value(0), QSize(60, 60));
}

void TestNavBarShadeWidget::newIconWaitsForTheNextRelayout()
{
    CNavBarShadeWidget panel;
    panel.AddItem(0, ModeColoredIcon(), QStringLiteral("Live view"));
    panel.AddItem(1, ModeColoredIcon(), QStringLiteral("Playback"));
    QPixmap yellow(60, 60);
    yellow.fill(Qt::yellow);
    // The new icon is accepted but not yet shown: the button stays red until something lays the
    // items out again.
    QCOMPARE(panel.SetItemIcon(1, QIcon(yellow)), 0);
    QCOMPARE(ShownColor(Button(panel, 1)), QColor(Qt::red));
    // Adding any item triggers that relayout, which also brings the waiting icon to item 1.
    panel.AddItem(2, ModeColoredIcon(), QStringLiteral("TV wall"));
    QCOMPARE(ShownColor(Button(panel, 1)), QColor(Qt::yellow));
}

void TestNavBarShadeWidget::textChangesAtOnce()
{
    CNavBarShadeWidget panel;
    panel.AddItem(0, ModeColoredIcon(), QStringLiteral("Alarms"));
    QCOMPARE(panel.SetItemText(0, QStringLiteral("Alarms (3)")), 0);
    QCOMPARE(Button(panel, 0)->text(), QStringLiteral("Alarms (3)"));
    // The tool tip repeats the text, so both have to change together, and without a relayout.
    QCOMPARE(Button(panel, 0)->toolTip(), QStringLiteral("Alarms (3)"));
}

void TestNavBarShadeWidget::hoverShowsTheActiveImageOnUncheckedButtons()
{
    Fixture f;
    f.pPanel->AddItem(0, ModeColoredIcon(), QStringLiteral("Live view"));
    f.pPanel->AddItem(1, ModeColoredIcon(), QStringLiteral("Playback"));
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    CNavBarButton *pUnchecked = Button(*f.pPanel, 1);
    CNavBarButton *pChecked = Button(*f.pPanel, 0);

    // The event is handled before SendEnter returns, so the colour can be checked at once without
    // waiting.
    SendEnter(pUnchecked);
    QCOMPARE(ShownColor(pUnchecked), QColor(Qt::green));
    QCOMPARE(pUnchecked->iconSize(), QSize(60, 60));
    SendLeave(pUnchecked);
    QCOMPARE(ShownColor(pUnchecked), QColor(Qt::red));

    SendEnter(pChecked);
    QCOMPARE(ShownColor(pChecked), QColor(Qt::blue));
    // Leaving must not put the normal image back on a checked button; a handler that ignored the
    // checked state would turn it red here.
    SendLeave(pChecked);
    QCOMPARE(ShownColor(pChecked), QColor(Qt::blue));
}

void TestNavBarShadeWidget::clickMovesTheCurrentItemAndReportsIt()
{
    Fixture f;
    for (int i = 0; i < 3; ++i)
        f.pPanel->AddItem(i, ModeColoredIcon(), QStringLiteral("Item %1").arg(i));
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QSignalSpy spy(f.pPanel, &CNavBarShadeWidget::sgnMousePressOnItem);
    // Starts at -1, which is no item's index, so the later check for 2 proves both that the slot
    // ran and that the panel had moved its current index before emitting.
    int nCurrentAtSignal = -1;
    connect(f.pPanel, &CNavBarShadeWidget::sgnMousePressOnItem, this,
            [&] { nCurrentAtSignal = f.pPanel->GetCurrentIndex(); });

    QTest::mouseClick(Button(*f.pPanel, 2), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    QCOMPARE(nCurrentAtSignal, 2);
    QCOMPARE(f.pPanel->GetCurrentIndex(), 2);
    QVERIFY(!Button(*f.pPanel, 0)->isChecked());
    QVERIFY(!Button(*f.pPanel, 1)->isChecked());
    QVERIFY(Button(*f.pPanel, 2)->isChecked());
    // The new current item shows its selected image, the old one its normal image.
    QCOMPARE(ShownColor(Button(*f.pPanel, 2)), QColor(Qt::blue));
    QCOMPARE(ShownColor(Button(*f.pPanel, 0)), QColor(Qt::red));
}

void TestNavBarShadeWidget::clickOnTheCurrentItemKeepsItChecked()
{
    Fixture f;
    f.pPanel->AddItem(0, ModeColoredIcon(), QStringLiteral("Live view"));
    f.pPanel->AddItem(1, ModeColoredIcon(), QStringLiteral("Playback"));
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QSignalSpy spy(f.pPanel, &CNavBarShadeWidget::sgnMousePressOnItem);
    // Qt by default toggles a checkable button on each click, which would uncheck this one. The
    // panel has to keep it checked, and still reports the click.
    QTest::mouseClick(Button(*f.pPanel, 0), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QVERIFY(Button(*f.pPanel, 0)->isChecked());
    QCOMPARE(ShownColor(Button(*f.pPanel, 0)), QColor(Qt::blue));
}

void TestNavBarShadeWidget::setCurrentIndexChecksExactlyThatItem()
{
    CNavBarShadeWidget panel;
    for (int i = 0; i < 3; ++i)
        panel.AddItem(i, ModeColoredIcon(), QStringLiteral("Item %1").arg(i));
    // The signal stands for a mouse press only; the final count of 0 shows that changing the index
    // from code stays silent.
    QSignalSpy spy(&panel, &CNavBarShadeWidget::sgnMousePressOnItem);
    panel.SetCurrentIndex(1);
    QCOMPARE(panel.GetCurrentIndex(), 1);
    QVERIFY(!Button(panel, 0)->isChecked());
    QVERIFY(Button(panel, 1)->isChecked());
    QCOMPARE(ShownColor(Button(panel, 1)), QColor(Qt::blue));
    QCOMPARE(ShownColor(Button(panel, 0)), QColor(Qt::red));
    // An index without an item is stored as given and not clamped, which leaves no button checked:
    // item 1 loses its mark and nothing takes it over.
    panel.SetCurrentIndex(9);
    QCOMPARE(panel.GetCurrentIndex(), 9);
    QVERIFY(!Button(panel, 1)->isChecked());
    QCOMPARE(spy.count(), 0);
}

void TestNavBarShadeWidget::unknownIndexesChangeNothing()
{
    CNavBarShadeWidget panel;
    panel.AddItem(0, ModeColoredIcon(), QStringLiteral("Live view"));
    // The return value is 0 for an unknown index too, so callers cannot use it to learn whether
    // the item exists.
    QCOMPARE(panel.SetItemText(5, QStringLiteral("x")), 0);
    QCOMPARE(panel.SetItemIcon(5, QIcon()), 0);
    panel.SetItemVisible(5, false);
    panel.SetMoviePath(5, NavMoviePath());
    panel.EnableMovie(5, true);
    // A button's movie is its child object, and findChild searches the whole tree, so this would
    // find a movie created for any item.
    QVERIFY(!panel.findChild<QMovie *>());
    QCOMPARE(Button(panel, 0)->text(), QStringLiteral("Live view"));

    panel.SetItemVisible(0, false);
    QVERIFY(Button(panel, 0)->isHidden());
    panel.SetItemVisible(0, true);
    QVERIFY(!Button(panel, 0)->isHidden());
}

void TestNavBarShadeWidget::itemUnderAnExistingIndexReplacesItsButton()
{
    CNavBarShadeWidget panel;
    panel.AddItem(1, ModeColoredIcon(), QStringLiteral("Playback"));
    // QPointer turns null when the button is destroyed, which lets the case watch for the deletion
    // without touching a dead object.
    QPointer<CNavBarButton> pOld = Button(panel, 1);
    panel.AddItem(1, ModeColoredIcon(), QStringLiteral("Recordings"));
    QVERIFY(Button(panel, 1) != pOld);
    QCOMPARE(Button(panel, 1)->text(), QStringLiteral("Recordings"));
    // The old button may be deleted only once the event loop runs, so this retries while
    // processing events. Children are counted afterwards, as the old button could still be among
    // them before.
    QTRY_VERIFY(!pOld);
    QCOMPARE(panel.findChildren<CNavBarButton *>().size(), 1);
}

// Qt Test pairs this slot with the case of the same name by its _data suffix and runs that case
// once per row, with init() before each.
void TestNavBarShadeWidget::panelFollowsTheWatchedParentsHeight_data()
{
    QTest::addColumn<bool>("panelVisible");
    QTest::addColumn<bool>("autoResize");
    QTest::addColumn<int>("expectedHeight");
    // The panel starts at 600 and the window grows to 700; only this row has both conditions for
    // following, so only it expects 700.
    QTest::newRow("visible and auto-resizing follows") << true << true << 700;
    QTest::newRow("hidden keeps its height") << false << true << 600;
    QTest::newRow("auto-resize off keeps its height") << true << false << 600;
}

void TestNavBarShadeWidget::panelFollowsTheWatchedParentsHeight()
{
    QFETCH(bool, panelVisible);
    QFETCH(bool, autoResize);
    QFETCH(int, expectedHeight);
    Fixture f;
    f.pPanel->SetAutoResize(autoResize);
    // Set before the window is shown: a child hidden explicitly stays hidden when its parent
    // appears.
    f.pPanel->setVisible(panelVisible);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.resize(400, 700);
    // The new window height must be in place first, or the rows that expect 600 would pass without
    // testing anything.
    QTRY_COMPARE(f.window.height(), 700);
    QCOMPARE(f.pPanel->height(), expectedHeight);
}

void TestNavBarShadeWidget::hideStripOffersTheHideButton()
{
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    auto *pStrip = f.pPanel->findChild<QWidget *>(QStringLiteral("wgtHideBtn"));
    auto *pHide = f.pPanel->findChild<QPushButton *>(QStringLiteral("btnHide"));
    auto *pCenter = f.pPanel->findChild<QWidget *>(QStringLiteral("m_centerWgt"));
    // While hidden, the strip takes no room, so the centre widget starts at the very top.
    QCOMPARE(pCenter->y(), 0);
    f.pPanel->SetAutoType(true);
    QVERIFY(pStrip->isVisible());
    // The layout makes room for the strip when it next handles its events, so the 16 pixel shift
    // is waited for.
    QTRY_COMPARE(pCenter->y(), 16);
    QCOMPARE(pStrip->height(), 16);
    // The button sits 10 pixels from the strip's right edge.
    QCOMPARE(pHide->geometry().right(), pStrip->width() - 1 - 10);

    QSignalSpy spy(f.pPanel, &CNavBarShadeWidget::sgnHideShadeWgt);
    QTest::mouseClick(pHide, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    f.pPanel->SetAutoType(false);
    QVERIFY(!pStrip->isVisible());
}

void TestNavBarShadeWidget::leavingThePanelIsReported()
{
    Fixture f;
    f.pPanel->AddItem(0, ModeColoredIcon(), QStringLiteral("Live view"));
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QSignalSpy spy(f.pPanel, &CNavBarShadeWidget::sgnLeaveEvent);
    SendEnter(f.pPanel);
    // Moving onto a button and off it again stays inside the panel, so the button's leave event
    // must not be taken for the panel's own.
    SendEnter(Button(*f.pPanel, 0));
    SendLeave(Button(*f.pPanel, 0));
    QCOMPARE(spy.count(), 0);
    SendLeave(f.pPanel);
    QCOMPARE(spy.count(), 1);
}

void TestNavBarShadeWidget::movieDrivesTheButtonIcon()
{
    CNavBarShadeWidget panel;
    panel.AddItem(0, ModeColoredIcon(), QStringLiteral("Live view"));
    CNavBarButton *pButton = Button(panel, 0);
    // A null path creates no movie, and enabling a movie that is not there must do nothing.
    panel.SetMoviePath(0, QString());
    QVERIFY(!pButton->GetMovie());
    panel.EnableMovie(0, true);

    panel.SetMoviePath(0, NavMoviePath());
    QMovie *pMovie = pButton->GetMovie();
    QVERIFY(pMovie);
    // The button owns its movie, so the movie cannot outlive it.
    QCOMPARE(pMovie->parent(), pButton);
    QCOMPARE(pButton->GetMoviePath(), NavMoviePath());
    // Setting a path only loads the movie. Until it is enabled the button keeps its own icon,
    // which is blue because item 0 is current.
    QCOMPARE(pMovie->state(), QMovie::NotRunning);
    QCOMPARE(ShownColor(pButton), QColor(Qt::blue));

    panel.EnableMovie(0, true);
    QCOMPARE(pMovie->state(), QMovie::Running);
    // Frames advance on timers, so the event loop has to run; waiting for frame 2 shows that the
    // animation really moves on.
    QTRY_VERIFY(pMovie->currentFrameNumber() >= 2);
    const QImage frame = pMovie->currentImage();
    // While the movie runs, the icon size follows the frame instead of the usual 60 by 60. No
    // events are processed between reading the frame and this check, so both belong to the same
    // frame.
    QCOMPARE(pButton->iconSize(), frame.size());
    QVERIFY(ShownColor(pButton) != QColor(Qt::blue));

    const int iFrame = pMovie->currentFrameNumber();
    // Enabling a running movie must not restart it: a restart would fall back to frame 0, below
    // iFrame, which is at least 2.
    panel.EnableMovie(0, true);
    QVERIFY(pMovie->currentFrameNumber() >= iFrame);

    panel.EnableMovie(0, false);
    QCOMPARE(pMovie->state(), QMovie::NotRunning);

    // Setting even the same path gives the button a new QMovie, so a pointer kept from earlier
    // must not be used after this call; here it is only compared.
    panel.SetMoviePath(0, NavMoviePath());
    QVERIFY(pButton->GetMovie() != pMovie);
}

void TestNavBarShadeWidget::hoverOnButtonIsReportedOnlyWhileUnchecked()
{
    QWidget window;
    window.resize(300, 200);
    // The button is tested without a panel, so the case makes it checkable itself, as the panel
    // does for its items.
    auto *pButton = new CNavBarButton(&window);
    pButton->setGeometry(0, 0, 150, 64);
    pButton->setCheckable(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(pButton, &CNavBarButton::sgnHoverEvent);
    SendEnter(pButton);
    QCOMPARE(spy.count(), 1);
    // The signal's argument is true on entering and false on leaving.
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    SendLeave(pButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);

    pButton->setChecked(true);
    SendEnter(pButton);
    SendLeave(pButton);
    // The count stays at 2, so a checked button reports neither the enter nor the leave.
    QCOMPARE(spy.count(), 2);
}

// Qt Test recognises this slot by its name and does not run it as a case.
void TestNavBarShadeWidget::init()
{
    // Windows open at the screen's top left; a pointer left there by the previous case would
    // send them enter events of its own.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(5, 5));
    // Handles events already queued by the pointer move now, before the case creates its widgets.
    QCoreApplication::processEvents();
}

QTEST_MAIN(TestNavBarShadeWidget)
#include "tst_navbarshadewidget.moc"
