// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "CalendarClicks.h"
#include "LookComparison.h"

#include "FyGui/FyCalendarEx.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QtTest>

using FyGUI::FyCalendarEx;

namespace {

// The side is "Start" or "End" and completes the object name, as in "calStart"; the pages can't be
// found if those names change.
QCalendarWidget *Month(FyCalendarEx &calendar, const char *pszSide)
{
    return calendar.findChild<QCalendarWidget *>(QStringLiteral("cal") + QLatin1String(pszSide));
}

QTimeEdit *Time(FyCalendarEx &calendar, const char *pszSide)
{
    return calendar.findChild<QTimeEdit *>(QStringLiteral("time") + QLatin1String(pszSide));
}

} // namespace

class TestFyCalendarEx : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newCalendarHasNoRangeAndShowsThisAndNextMonth();
    void setSelDateOrdersTurnsPagesAndStaysQuiet();
    void invalidSelectionClearsTheRange();
    void twoClicksConfirmAWholeDayRange();
    void timeEditsWaitForOk();
    void sameDayWithReversedTimesIsOrdered();
    void pageButtonsTurnEachSideOnItsOwn();
    void restrictionLimitsTheSecondClickOnly();
    void clearRecordForgetsEverything();
    void hidingDropsAHalfPickAndKeepsTheRange();
    void lookDoesNotDependOnWhenStyleSheetsAreApplied();
};

void TestFyCalendarEx::newCalendarHasNoRangeAndShowsThisAndNextMonth()
{
    FyCalendarEx calendar;
    // Filled with valid values first, so that finding them null proves the call overwrites them
    // even when there is no range.
    QDateTime dtStart = QDateTime::currentDateTime();
    QDateTime dtEnd = dtStart;
    calendar.DateTimeRange(dtStart, dtEnd);
    QVERIFY(dtStart.isNull());
    QVERIFY(dtEnd.isNull());
    QVERIFY(!calendar.IsTimeEditVisible());
    QCOMPARE(calendar.GetRestrictDateRange(), 0);
    const QDate dateToday = QDate::currentDate();
    QCOMPARE(Month(calendar, "Start")->monthShown(), dateToday.month());
    // addMonths carries over the year's end, so in December month 1 is expected here, not 13.
    QCOMPARE(Month(calendar, "End")->monthShown(), dateToday.addMonths(1).month());
    QCOMPARE(Time(calendar, "Start")->time(), QTime(0, 0));
    QCOMPARE(Time(calendar, "End")->time(), QTime(23, 59, 59));
    QVERIFY(calendar.size().isValid());
    QCOMPARE(calendar.size(), calendar.sizeHint());
}

void TestFyCalendarEx::setSelDateOrdersTurnsPagesAndStaysQuiet()
{
    FyCalendarEx calendar;
    QSignalSpy changed(&calendar, &FyCalendarEx::SgnDateTimeChanged);
    const QDateTime dtLate(QDate(2024, 3, 9), QTime(18, 0));
    const QDateTime dtEarly(QDate(2024, 3, 2), QTime(7, 30));
    // The later moment is passed first on purpose; the calendar swaps the two.
    calendar.SetSelDate(dtLate, dtEarly);
    QDateTime dtStart;
    QDateTime dtEnd;
    calendar.DateTimeRange(dtStart, dtEnd);
    QCOMPARE(dtStart, dtEarly);
    QCOMPARE(dtEnd, dtLate);
    // Setting a range from code emits nothing, so a listener that calls SetSelDate is not called
    // back.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(Month(calendar, "Start")->monthShown(), 3);
    // Both ends lie in March, so the second page moves on to April instead of showing the same
    // month twice.
    QCOMPARE(Month(calendar, "End")->monthShown(), 4);
    calendar.SetSelDate(QDateTime(QDate(2023, 12, 30), QTime(0, 0)),
                        QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
    QCOMPARE(Month(calendar, "Start")->yearShown(), 2023);
    // With ends in different months each page shows its own, here December 2023 and February 2024,
    // and January is skipped.
    QCOMPARE(Month(calendar, "End")->monthShown(), 2);
}

void TestFyCalendarEx::invalidSelectionClearsTheRange()
{
    FyCalendarEx calendar;
    calendar.SetSelDate(QDateTime(QDate(2024, 3, 2), QTime(0, 0)),
                        QDateTime(QDate(2024, 3, 3), QTime(0, 0)));
    // One invalid end is enough to clear the range. A valid one was set before, so the null
    // results can't be left over from construction.
    calendar.SetSelDate(QDateTime(), QDateTime(QDate(2024, 3, 3), QTime(0, 0)));
    QDateTime dtStart;
    QDateTime dtEnd;
    calendar.DateTimeRange(dtStart, dtEnd);
    QVERIFY(dtStart.isNull());
    QVERIFY(dtEnd.isNull());
}

void TestFyCalendarEx::twoClicksConfirmAWholeDayRange()
{
    FyCalendarEx calendar;
    // Puts June on the start page and July on the end page, which gives the day numbers clicked
    // below their months.
    calendar.SetSelDate(QDateTime(QDate(2024, 6, 1), QTime(0, 0)),
                        QDateTime(QDate(2024, 6, 1), QTime(23, 59, 59)));
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QStringList order;
    connect(&calendar, &FyCalendarEx::SgnDateTimeChanged, this, [&] { order << "changed"; });
    connect(&calendar, &FyCalendarEx::SgnCalendarHide, this, [&] { order << "hide"; });
    QVERIFY(ClickCalendarDay(Month(calendar, "Start"), 3));
    // The first click only opens a pick; nothing is reported before the second.
    QVERIFY(order.isEmpty());
    QVERIFY(ClickCalendarDay(Month(calendar, "End"), 2));
    // The change has to be reported before the request to hide. The extra parentheses keep the
    // comma inside the braces from splitting the macro's arguments.
    QCOMPARE(order, (QStringList { "changed", "hide" }));
    QDateTime dtStart;
    QDateTime dtEnd;
    calendar.DateTimeRange(dtStart, dtEnd);
    QCOMPARE(dtStart, QDateTime(QDate(2024, 6, 3), QTime(0, 0)));
    // Day 2 was clicked on the end page and so means 2 July; the range runs to the last second of
    // that day.
    QCOMPARE(dtEnd, QDateTime(QDate(2024, 7, 2), QTime(23, 59, 59)));
}

void TestFyCalendarEx::timeEditsWaitForOk()
{
    FyCalendarEx calendar;
    const QSize dateOnly = calendar.size();
    calendar.SetTimeEditVisible(true);
    QVERIFY(calendar.IsTimeEditVisible());
    // The size has to grow while the calendar is still hidden, not at its first show.
    QVERIFY(calendar.height() > dateOnly.height());
    calendar.SetSelDate(QDateTime(QDate(2024, 6, 1), QTime(0, 0)),
                        QDateTime(QDate(2024, 6, 1), QTime(23, 59, 59)));
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QSignalSpy changed(&calendar, &FyCalendarEx::SgnDateTimeChanged);
    auto *pOk = calendar.findChild<QPushButton *>(QStringLiteral("btnOk"));
    QVERIFY(ClickCalendarDay(Month(calendar, "Start"), 10));
    // OK is disabled between the two clicks, so half a range can't be confirmed.
    QVERIFY(!pOk->isEnabled());
    QVERIFY(ClickCalendarDay(Month(calendar, "Start"), 11));
    QVERIFY(pOk->isEnabled());
    QCOMPARE(changed.count(), 0);
    // Edited after both days are picked: the times are taken when OK is pressed, not when a day is
    // clicked.
    Time(calendar, "Start")->setTime(QTime(6, 0));
    QTest::mouseClick(pOk, Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QDateTime dtStart;
    QDateTime dtEnd;
    calendar.DateTimeRange(dtStart, dtEnd);
    QCOMPARE(dtStart, QDateTime(QDate(2024, 6, 10), QTime(6, 0)));
    QCOMPARE(dtEnd, QDateTime(QDate(2024, 6, 11), QTime(23, 59, 59)));
}

void TestFyCalendarEx::sameDayWithReversedTimesIsOrdered()
{
    FyCalendarEx calendar;
    calendar.SetTimeEditVisible(true);
    calendar.SetSelDate(QDateTime(QDate(2024, 6, 5), QTime(9, 0)),
                        QDateTime(QDate(2024, 6, 5), QTime(17, 0)));
    Time(calendar, "Start")->setTime(QTime(20, 0));
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    // No day was clicked, since the range from SetSelDate is complete and can be confirmed as it
    // stands. Its times are now 20:00 to 17:00 on one day, so they are swapped to 17:00 to 20:00.
    QTest::mouseClick(calendar.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    QDateTime dtStart;
    QDateTime dtEnd;
    calendar.DateTimeRange(dtStart, dtEnd);
    QCOMPARE(dtStart, QDateTime(QDate(2024, 6, 5), QTime(17, 0)));
    QCOMPARE(dtEnd, QDateTime(QDate(2024, 6, 5), QTime(20, 0)));
}

void TestFyCalendarEx::pageButtonsTurnEachSideOnItsOwn()
{
    FyCalendarEx calendar;
    calendar.SetSelDate(QDateTime(QDate(2024, 1, 5), QTime(0, 0)),
                        QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QSignalSpy start(&calendar, &FyCalendarEx::SgnStartYearMonthChanged);
    QSignalSpy end(&calendar, &FyCalendarEx::SngEndYearMonthChanged);
    auto click = [&](const char *pszName) {
        QTest::mouseClick(calendar.findChild<QPushButton *>(QLatin1String(pszName)),
                          Qt::LeftButton);
    };
    // Goes from January 2024 back over the year's end to December 2023; the next click, a year
    // forward, gives December 2024.
    click("btnStartPrevMonth");
    QCOMPARE(Month(calendar, "Start")->yearShown(), 2023);
    QCOMPARE(Month(calendar, "Start")->monthShown(), 12);
    click("btnStartNextYear");
    QCOMPARE(Month(calendar, "Start")->yearShown(), 2024);
    QCOMPARE(start.count(), 2);
    // The start page now lies after the end page, still at February 2024, yet the end page neither
    // moves nor reports.
    QCOMPARE(end.count(), 0);
    click("btnEndNextMonth");
    QCOMPARE(Month(calendar, "End")->monthShown(), 3);
    QCOMPARE(end.count(), 1);
    // Compares only the year at the front, leaving the rest of the label's text open.
    QVERIFY(calendar.findChild<QLabel *>(QStringLiteral("lblEndMonth"))
                ->text()
                .startsWith(QStringLiteral("2024")));
}

void TestFyCalendarEx::restrictionLimitsTheSecondClickOnly()
{
    FyCalendarEx calendar;
    calendar.SetRestrcitDateRange(3);
    // Repeating the same limit must change nothing.
    calendar.SetRestrcitDateRange(3);
    QCOMPARE(calendar.GetRestrictDateRange(), 3);
    calendar.SetSelDate(QDateTime(QDate(2024, 6, 1), QTime(0, 0)),
                        QDateTime(QDate(2024, 7, 1), QTime(0, 0)));
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QCalendarWidget *pStart = Month(calendar, "Start");
    QVERIFY(ClickCalendarDay(pStart, 15));
    // The limit counts the clicked day itself: 3 days around the 15th reach from 15 - 2 = 13 to 15
    // + 2 = 17, on both pages.
    QCOMPARE(pStart->minimumDate(), QDate(2024, 6, 13));
    QCOMPARE(pStart->maximumDate(), QDate(2024, 6, 17));
    QCOMPARE(Month(calendar, "End")->maximumDate(), QDate(2024, 6, 17));
    calendar.SetRestrcitDateRange(0);
    // Stands for "no limit": setting 0 in the middle of a pick lifts the bounds at once.
    QVERIFY(pStart->maximumDate() > QDate(2100, 1, 1));
    calendar.SetRestrcitDateRange(2);
    // The open pick is still the 15th, so a limit of 2 gives 15 + 1 = 16.
    QCOMPARE(pStart->maximumDate(), QDate(2024, 6, 16));
    // The 14th is the earliest day now allowed. This second click ends the pick and with it the
    // bounds.
    QVERIFY(ClickCalendarDay(pStart, 14));
    QVERIFY(pStart->maximumDate() > QDate(2100, 1, 1));
}

void TestFyCalendarEx::clearRecordForgetsEverything()
{
    FyCalendarEx calendar;
    // A past year and odd times, so that the return to the current year and to whole-day times can
    // be seen.
    calendar.SetSelDate(QDateTime(QDate(2020, 2, 2), QTime(5, 0)),
                        QDateTime(QDate(2020, 2, 3), QTime(6, 0)));
    calendar.ClearRecord();
    QDateTime dtStart;
    QDateTime dtEnd;
    calendar.DateTimeRange(dtStart, dtEnd);
    QVERIFY(dtStart.isNull());
    QCOMPARE(Month(calendar, "Start")->yearShown(), QDate::currentDate().year());
    QCOMPARE(Time(calendar, "Start")->time(), QTime(0, 0));
    QCOMPARE(Time(calendar, "End")->time(), QTime(23, 59, 59));
}

void TestFyCalendarEx::hidingDropsAHalfPickAndKeepsTheRange()
{
    FyCalendarEx calendar;
    calendar.SetRestrcitDateRange(5);
    const QDateTime dtFirst(QDate(2024, 6, 3), QTime(0, 0));
    const QDateTime dtLast(QDate(2024, 6, 7), QTime(23, 59, 59));
    calendar.SetSelDate(dtFirst, dtLast);
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QSignalSpy changed(&calendar, &FyCalendarEx::SgnDateTimeChanged);
    // Opens a pick that is never finished. With a limit of 5 it bounds the pages to 16 to 24 June.
    QVERIFY(ClickCalendarDay(Month(calendar, "Start"), 20));
    QDateTime dtStart;
    QDateTime dtEnd;
    calendar.DateTimeRange(dtStart, dtEnd);
    // The first click leaves the confirmed range untouched.
    QCOMPARE(dtStart, dtFirst);
    calendar.hide();
    QVERIFY(Month(calendar, "Start")->maximumDate() > QDate(2100, 1, 1));
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    // Day 1 lies outside the old bounds, so this click depends on the hide having lifted them.
    QVERIFY(ClickCalendarDay(Month(calendar, "Start"), 1));
    QVERIFY(ClickCalendarDay(Month(calendar, "Start"), 2));
    QCOMPARE(changed.count(), 1);
    calendar.DateTimeRange(dtStart, dtEnd);
    QCOMPARE(dtStart.date(), QDate(2024, 6, 1));
    // Had the pick of the 20th survived, the first click would have closed it; an end on the 2nd
    // shows that both clicks belong to a new pick.
    QCOMPARE(dtEnd.date(), QDate(2024, 6, 2));
}

void TestFyCalendarEx::lookDoesNotDependOnWhenStyleSheetsAreApplied()
{
    FyCalendarEx made;
    FyCalendarEx reference;
    // Both calendars are built alike and only this one has its sheets applied again, so a
    // difference at the common size comes from the moment of applying.
    ReapplyStyleSheets(reference);
    QCOMPARE(LookDifference(made, reference, QSize(480, 240)), QString());
}

QTEST_MAIN(TestFyCalendarEx)
#include "tst_fycalendarex.moc"
