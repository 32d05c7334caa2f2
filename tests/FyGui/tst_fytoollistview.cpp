// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "TestSkin.h"

#include "FyGui/FyToolListView.h"

#include <QAbstractItemModelTester>
#include <QMovie>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

using FyGUI::FyToolListView;

namespace {

// Exercises a narrow vertical list of icon items that are addressed by the number AddItem()
// returned. Results are read back through the view's getters, its model and, for the highlight,
// painted pixels. Mouse clicks go to the viewport, which is where a scrolling view receives them
// and whose coordinates the item rectangles use. Solid colour icons make an icon recognisable by
// colour or cache key, and an animated file from the default skin feeds the movie tests.
QIcon FilledIcon(const QColor &color)
{
    QPixmap pixmap(40, 40);
    pixmap.fill(color);
    return QIcon(pixmap);
}

QString NavMoviePath()
{
    return DefaultSkinRoot()
        + QStringLiteral("/DustyBlue/UICommonModule/NavigationBar/NavLive.gif");
}

} // namespace

class TestFyToolListView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void newViewIsEmpty();
    void itemsAreNumberedInAddingOrder();
    void clickReportsTheItemOnce();
    void programmaticChangesReportNothing();
    void hiddenItemKeepsTheNumbering();
    void unknownIndexesChangeNothing();
    void ownToolTipReplacesTheText();
    void currentItemIsPaintedHighlighted();
    void movieReplacesTheIconWhileItRuns();
    void emptyMoviePathRemovesTheMovie();

private:
    // Not a slot, so Qt Test does not run it as a test.
    void ShowView(FyToolListView &view);
};

// Qt Test calls this before each test function, so no test inherits a pointer position from the
// one before.
void TestFyToolListView::init()
{
    // A pointer over a new view would paint its item as hovered.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(5, 5));
    QCoreApplication::processEvents();
}

void TestFyToolListView::ShowView(FyToolListView &view)
{
    view.resize(59, 400);
    view.show();
    // A failure here returns from this helper only. The test is marked as failed, but its caller
    // carries on.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

void TestFyToolListView::newViewIsEmpty()
{
    FyToolListView view;
    // The tester watches the model for as long as it lives and turns broken model rules into test
    // failures.
    QAbstractItemModelTester tester(view.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(view.GetItemCount(), 0);
    QCOMPARE(view.GetCurrentIndex(), -1);
    QCOMPARE(view.GetItemHeight(), 64);
    QCOMPARE(view.focusPolicy(), Qt::NoFocus);
    // Getters accept a number that does not exist and answer with an empty value.
    QCOMPARE(view.GetItemText(0), QString());
    QVERIFY(!view.IsItemVisible(0));
}

void TestFyToolListView::itemsAreNumberedInAddingOrder()
{
    FyToolListView view;
    // Attached before the first item, so the insertions are checked too.
    QAbstractItemModelTester tester(view.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(view.AddItem(FilledIcon(Qt::red), QStringLiteral("Live view")), 0);
    QCOMPARE(view.AddItem(FilledIcon(Qt::green), QStringLiteral("Playback")), 1);
    QCOMPARE(view.AddItem(QIcon(), QStringLiteral("TV wall")), 2);
    QCOMPARE(view.GetItemCount(), 3);
    QCOMPARE(view.GetItemText(1), QStringLiteral("Playback"));
    // An item without a tool tip of its own shows its text as one.
    QCOMPARE(view.model()->index(1, 0).data(Qt::ToolTipRole).toString(),
             QStringLiteral("Playback"));
    QVERIFY(view.GetItemIcon(2).isNull());
    // Rows have their place only after layout, so the view is shown before rectangles are read.
    ShowView(view);
    QVERIFY(view.GetItemRect(0).bottom() < view.GetItemRect(1).top());
    QCOMPARE(view.GetItemRect(1).height(), 64);
}

void TestFyToolListView::clickReportsTheItemOnce()
{
    FyToolListView view;
    for (int i = 0; i < 4; ++i)
        view.AddItem(FilledIcon(Qt::blue), QStringLiteral("Item %1").arg(i));
    ShowView(view);
    QSignalSpy spy(&view, &FyToolListView::SignalClickedItem);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.GetItemRect(2).center());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    QCOMPARE(view.GetCurrentIndex(), 2);

    // Four rows of 64 pixels end far above y = 390, so this click meets no item and the count
    // stays at one.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(30, 390));
    QCOMPARE(spy.count(), 1);
}

void TestFyToolListView::programmaticChangesReportNothing()
{
    FyToolListView view;
    view.AddItem(FilledIcon(Qt::red), QStringLiteral("A"));
    view.AddItem(FilledIcon(Qt::red), QStringLiteral("B"));
    QSignalSpy spy(&view, &FyToolListView::SignalClickedItem);
    view.SetCurrentIndex(1);
    QCOMPARE(view.GetCurrentIndex(), 1);
    view.SetItemText(0, QStringLiteral("Alarms"));
    view.SetItemIcon(0, FilledIcon(Qt::green));
    QCOMPARE(view.GetItemText(0), QStringLiteral("Alarms"));
    QCOMPARE(view.model()->index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Alarms"));
    // Asked for at its own size of 40 by 40, the icon is not scaled, so a pixel has exactly the
    // fill colour.
    QCOMPARE(view.GetItemIcon(0).pixmap(40, 40).toImage().pixelColor(5, 5), QColor(Qt::green));
    // -1 clears the current item, the same value a new view reports.
    view.SetCurrentIndex(-1);
    QCOMPARE(view.GetCurrentIndex(), -1);
    QCOMPARE(spy.count(), 0);
}

void TestFyToolListView::hiddenItemKeepsTheNumbering()
{
    FyToolListView view;
    for (int i = 0; i < 3; ++i)
        view.AddItem(FilledIcon(Qt::blue), QStringLiteral("Item %1").arg(i));
    ShowView(view);
    // Remembered before hiding: item 2 has to move up to this place.
    const QRect secondRow = view.GetItemRect(1);
    view.SetItemVisible(1, false);
    QVERIFY(!view.IsItemVisible(1));
    QVERIFY(view.GetItemRect(1).isEmpty());
    // The view may lay out its rows later, so the check waits for the new position.
    QTRY_COMPARE(view.GetItemRect(2).top(), secondRow.top());

    QSignalSpy spy(&view, &FyToolListView::SignalClickedItem);
    // The click lands where item 1 used to be and has to report 2. Hiding an item moves the rows
    // but does not renumber them.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, secondRow.center());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);

    view.SetItemVisible(1, true);
    QVERIFY(view.IsItemVisible(1));
}

void TestFyToolListView::unknownIndexesChangeNothing()
{
    FyToolListView view;
    view.AddItem(FilledIcon(Qt::red), QStringLiteral("A"));
    view.SetCurrentIndex(0);
    // An unknown number leaves the current item at 0 instead of clearing it.
    view.SetCurrentIndex(7);
    view.SetItemText(-1, QStringLiteral("x"));
    view.SetItemIcon(3, FilledIcon(Qt::green));
    view.SetItemVisible(3, false);
    view.SetMoviePath(4, NavMoviePath());
    view.EnableMovie(4, true);
    // Item 0 exists but has no movie, so there is nothing to start.
    view.EnableMovie(0, true);
    QCOMPARE(view.GetCurrentIndex(), 0);
    QCOMPARE(view.GetItemCount(), 1);
    QCOMPARE(view.GetItemText(0), QStringLiteral("A"));
    QVERIFY(!view.IsMovieRunning(0));
    QVERIFY(!view.findChild<QMovie *>());
}

void TestFyToolListView::ownToolTipReplacesTheText()
{
    FyToolListView view;
    view.AddItem(QIcon(), QStringLiteral("Alarms"));
    const QModelIndex index = view.model()->index(0, 0);
    view.SetItemToolTip(0, QStringLiteral("3 unacknowledged alarms"));
    view.SetItemText(0, QStringLiteral("Alarm centre"));
    QCOMPARE(index.data(Qt::ToolTipRole).toString(), QStringLiteral("3 unacknowledged alarms"));
    // An empty tool tip brings back the present text, "Alarm centre", not the "Alarms" of the time
    // of adding.
    view.SetItemToolTip(0, QString());
    QCOMPARE(index.data(Qt::ToolTipRole).toString(), QStringLiteral("Alarm centre"));
}

void TestFyToolListView::currentItemIsPaintedHighlighted()
{
    FyToolListView view;
    view.setStyleSheet(
        QStringLiteral("QListView { background: #000000; selection-background-color: #2f4a66; }"));
    view.AddItem(QIcon(), QStringLiteral("A"));
    view.AddItem(QIcon(), QStringLiteral("B"));
    ShowView(view);
    view.SetCurrentIndex(1);
    // Two pixels in from a row's corner is its background. Row 1 must have the selection colour
    // and row 0 the plain black.
    const QImage image = view.viewport()->grab().toImage();
    QCOMPARE(image.pixelColor(view.GetItemRect(1).topLeft() + QPoint(2, 2)),
             QColor(0x2f, 0x4a, 0x66));
    QCOMPARE(image.pixelColor(view.GetItemRect(0).topLeft() + QPoint(2, 2)), QColor(Qt::black));
}

void TestFyToolListView::movieReplacesTheIconWhileItRuns()
{
    FyToolListView view;
    const QIcon still = FilledIcon(Qt::red);
    view.AddItem(still, QStringLiteral("Live view"));
    view.SetMoviePath(0, NavMoviePath());
    auto *pMovie = view.findChild<QMovie *>();
    QVERIFY(pMovie);
    QVERIFY(pMovie->isValid());
    QVERIFY(!view.IsMovieRunning(0));
    // Copies of an icon share its cache key, so equal keys mean the still icon is the one shown.
    // Setting a path alone does not start the movie.
    QCOMPARE(view.GetShownIcon(0).cacheKey(), still.cacheKey());

    view.EnableMovie(0, true);
    QVERIFY(view.IsMovieRunning(0));
    QTRY_VERIFY(pMovie->currentFrameNumber() >= 2);
    QVERIFY(view.GetShownIcon(0).cacheKey() != still.cacheKey());
    QCOMPARE(view.GetShownIcon(0).availableSizes().value(0), QSize(60, 60));

    const int iFrame = pMovie->currentFrameNumber();
    // Enabling a running movie must not start it again from frame 0.
    view.EnableMovie(0, true);
    QVERIFY(pMovie->currentFrameNumber() >= iFrame);

    const QIcon newStill = FilledIcon(Qt::green);
    // While the movie runs, a new still icon is kept but not shown. It appears once the movie
    // stops.
    view.SetItemIcon(0, newStill);
    QVERIFY(view.GetShownIcon(0).cacheKey() != newStill.cacheKey());
    view.EnableMovie(0, false);
    QVERIFY(!view.IsMovieRunning(0));
    QCOMPARE(view.GetShownIcon(0).cacheKey(), newStill.cacheKey());
}

void TestFyToolListView::emptyMoviePathRemovesTheMovie()
{
    FyToolListView view;
    view.AddItem(QIcon(), QStringLiteral("Live view"));
    view.SetMoviePath(0, NavMoviePath());
    view.EnableMovie(0, true);
    view.SetMoviePath(0, QString());
    QVERIFY(!view.IsMovieRunning(0));
    // The movie object may be deleted a little later than the call, so its end is waited for.
    QTRY_VERIFY(!view.findChild<QMovie *>());
    view.EnableMovie(0, true);
    QVERIFY(!view.IsMovieRunning(0));
}

QTEST_MAIN(TestFyToolListView)
#include "tst_fytoollistview.moc"
