// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "CalendarClicks.h"
#include "LookComparison.h"

#include "FyGui/FyCalendarEx.h"
#include "UI/DateCalendar/DateCalendar.h"

#include "UI/PageFlipCtrl/TipLabel.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QtTest>

using UICommonMdl::RvDateCalendar;

namespace {

// The search covers the whole object tree below the button, so a calendar that is a window of its
// own is still found as long as the button is its QObject parent. The result is null if there is
// none; newButtonIsUncheckedWithHiddenDateOnlyCalendar checks for that, and the other tests use
// the pointer straight away.
FyGUI::FyCalendarEx *CalendarOf(RvDateCalendar &button)
{
    return button.findChild<FyGUI::FyCalendarEx *>();
}

// The side is "Start" or "End" and completes the object name, so "Start" looks up calStart. The
// month widgets have to keep these names, or the tests get a null pointer.
QCalendarWidget *MonthOf(RvDateCalendar &button, const QString &strSide)
{
    return button.findChild<QCalendarWidget *>(QStringLiteral("cal") + strSide);
}

// The start has a later time of day (13:45) than the end (08:00), so a test that compares full
// values notices if the two times are swapped or taken from the wrong end.
const QDateTime January5(QDate(2024, 1, 5), QTime(13, 45));
const QDateTime February1(QDate(2024, 2, 1), QTime(8, 0));

// The fields are expected to exist only once range editing is switched on; optionsAreOffByDefault
// takes a null result as proof that the option is off.
QDateTimeEdit *FieldOf(RvDateCalendar &button, const char *pszName)
{
    return button.findChild<QDateTimeEdit *>(QLatin1String(pszName));
}

// Types a value into a field from its year on, digit by digit; each full section hands the
// next digits to the section after it, as for a user who clicked into the year.
void TypeInto(QDateTimeEdit *pEdit, const QString &strDigits)
{
    // Focus comes first because gaining it can move the section selection. Choosing the year
    // afterwards fixes where the first digit lands.
    pEdit->setFocus(Qt::TabFocusReason);
    pEdit->setSelectedSection(QDateTimeEdit::YearSection);
    // No separators are typed. "20240304" fills the year with 2024, the month with 03 and the day
    // with 04; a field that also shows a time takes six more digits.
    QTest::keyClicks(pEdit, strDigits);
}

} // namespace

// Lets a Preset travel through the QVariant-based test table of presetRanges_data. The macro has
// to stand outside any namespace and before the first use of the type as a table column.
Q_DECLARE_METATYPE(RvDateCalendar::Preset)

class TestRvDateCalendar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newButtonIsUncheckedWithHiddenDateOnlyCalendar();
    void rangeTextShowsDatesOnly();
    void setSelDateChangesTextWithoutSignal();
    void pressOpensAndSecondPressCloses();
    void clickElsewhereClosesAndUnchecks();
    void twoClickedDaysGiveTheRangeAndClose();
    void daysPickedBackwardsAreOrdered();
    void restrictedRangeRefusesDaysBeyondTheLimit();
    void timeEditsConfirmWithTheirTimes();
    void pageTurnsRelayYearAndMonthOfTheRange();
    void popupPlacement_data();
    void popupPlacement();

    void lookDoesNotDependOnWhenStyleSheetsAreApplied();

    void optionsAreOffByDefault();
    void typedRangeIsAppliedWithEnter();
    void typedRangeIsChecked_data();
    void typedRangeIsChecked();
    void typedTimesGoWithTheTimeEdits();
    void presetRanges_data();
    void presetRanges();
    void presetButtonAppliesItsRangeCutAtTheLatest();
    void pickAfterTheLatestIsRefusedAndALaterEndIsCut();

private:
    // Declared outside the slots section, so Qt Test does not run it as a test of its own.
    void OpenAt(RvDateCalendar &button, const QPoint &ptPos);
};

// Shows the button at the given place and opens its calendar with one press. A failed check in
// here returns from this helper only: the failure is recorded, but the calling test runs on.
void TestRvDateCalendar::OpenAt(RvDateCalendar &button, const QPoint &ptPos)
{
    button.resize(200, 26);
    button.move(ptPos);
    button.show();
    // The calendar is placed relative to the button's position on the screen, so the button has to
    // be on the screen before it is pressed.
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // A press without a release is enough, since the calendar opens on the press. It also means
    // that opening alone produces no clicked signal, which pressOpensAndSecondPressCloses relies
    // on.
    QTest::mousePress(&button, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(CalendarOf(button)));
}

void TestRvDateCalendar::newButtonIsUncheckedWithHiddenDateOnlyCalendar()
{
    RvDateCalendar button;
    QVERIFY(button.isCheckable());
    QVERIFY(!button.isChecked());
    QVERIFY(button.text().isEmpty());
    // The locale is expected to be this one whatever the machine is set to, and the calendar has
    // to share it.
    QCOMPARE(button.locale(), QLocale(QLocale::Chinese, QLocale::China));
    FyGUI::FyCalendarEx *pCalendar = CalendarOf(button);
    QVERIFY(pCalendar);
    QCOMPARE(pCalendar->parentWidget(), &button);
    QCOMPARE(pCalendar->windowType(), Qt::Popup);
    QVERIFY(pCalendar->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(pCalendar->isHidden());
    QVERIFY(!pCalendar->IsTimeEditVisible());
    QCOMPARE(pCalendar->locale(), button.locale());
    // Both variables start out valid, so finding them null afterwards proves that DateTimeRange
    // overwrote them and did not just leave them alone when no range is set.
    QDateTime dtStart = QDateTime::currentDateTime();
    QDateTime dtEnd = dtStart;
    button.DateTimeRange(dtStart, dtEnd);
    QVERIFY(dtStart.isNull());
    QVERIFY(dtEnd.isNull());
}

void TestRvDateCalendar::rangeTextShowsDatesOnly()
{
    QCOMPARE(RvDateCalendar::DtConvToString(January5, February1),
             QStringLiteral("2024/01/05-2024/02/01"));
    // Midnight and the last second of a day are the times that whole-day ranges carry. They must
    // give the same text as the odd times above.
    QCOMPARE(RvDateCalendar::DtConvToString(QDateTime(QDate(2024, 1, 5), QTime(0, 0)),
                                            QDateTime(QDate(2024, 2, 1), QTime(23, 59, 59))),
             QStringLiteral("2024/01/05-2024/02/01"));
}

void TestRvDateCalendar::setSelDateChangesTextWithoutSignal()
{
    RvDateCalendar button;
    QSignalSpy spy(&button, &RvDateCalendar::SgnDateTimeChanged);
    button.SetSelDate(January5, February1);
    QCOMPARE(button.text(), QStringLiteral("2024/01/05-2024/02/01"));
    // A range set from code is not announced, so a slot that calls SetSelDate in answer to
    // SgnDateTimeChanged starts no loop.
    QCOMPARE(spy.count(), 0);
    QDateTime dtStart;
    QDateTime dtEnd;
    button.DateTimeRange(dtStart, dtEnd);
    QCOMPARE(dtStart, January5);
    QCOMPARE(dtEnd, February1);
    // Each month widget turns to the month of its own end of the range: January on the start side,
    // February on the end side.
    QCOMPARE(MonthOf(button, QStringLiteral("Start"))->monthShown(), 1);
    QCOMPARE(MonthOf(button, QStringLiteral("End"))->monthShown(), 2);
}

void TestRvDateCalendar::pressOpensAndSecondPressCloses()
{
    RvDateCalendar button;
    QSignalSpy clicked(&button, &QPushButton::clicked);
    OpenAt(button, QPoint(100, 350));
    QVERIFY(CalendarOf(button)->isVisible());
    QVERIFY(button.isChecked());

    // Through the window system, as a real press reaches the open pop-up first.
    QTest::mouseClick(button.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      button.rect().center());
    QVERIFY(!CalendarOf(button)->isVisible());
    QVERIFY(!button.isChecked());
    // A full press and release on the button would emit clicked and toggle a checkable button, and
    // its check state would then no longer follow the calendar. The closing click therefore must
    // not reach the button as a click.
    QCOMPARE(clicked.count(), 0);
}

void TestRvDateCalendar::clickElsewhereClosesAndUnchecks()
{
    QWidget other;
    other.setGeometry(500, 50, 100, 100);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    RvDateCalendar button;
    OpenAt(button, QPoint(100, 350));
    // The click goes to the window handle and not to the widget. Delivered straight to the widget
    // it would bypass the open pop-up, which then would have no reason to close.
    QTest::mouseClick(other.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QVERIFY(!CalendarOf(button)->isVisible());
    QVERIFY(!button.isChecked());
}

void TestRvDateCalendar::twoClickedDaysGiveTheRangeAndClose()
{
    RvDateCalendar button;
    button.SetSelDate(January5, February1);
    QSignalSpy spy(&button, &RvDateCalendar::SgnDateTimeChanged);
    OpenAt(button, QPoint(100, 350));

    QVERIFY(ClickCalendarDay(MonthOf(button, QStringLiteral("Start")), 8));
    // The first day is only half of a range: nothing is announced yet and the calendar has to stay
    // open for the second day.
    QCOMPARE(spy.count(), 0);
    QVERIFY(CalendarOf(button)->isVisible());
    QVERIFY(ClickCalendarDay(MonthOf(button, QStringLiteral("End")), 14));
    QCOMPARE(spy.count(), 1);
    // The clicks supply only the dates; the times come from the range set before. 8 January keeps
    // the start's 13:45 and 14 February keeps the end's 08:00.
    const QDateTime dtStart(QDate(2024, 1, 8), QTime(13, 45));
    const QDateTime dtEnd(QDate(2024, 2, 14), QTime(8, 0));
    QCOMPARE(spy.at(0).at(0).toDateTime(), dtStart);
    QCOMPARE(spy.at(0).at(1).toDateTime(), dtEnd);
    QCOMPARE(button.text(), QStringLiteral("2024/01/08-2024/02/14"));
    QVERIFY(!CalendarOf(button)->isVisible());
    QVERIFY(!button.isChecked());
}

void TestRvDateCalendar::daysPickedBackwardsAreOrdered()
{
    RvDateCalendar button;
    CalendarOf(button)->ClearRecord();
    button.SetSelDate(QDateTime(QDate(2024, 3, 1), QTime(0, 0)),
                      QDateTime(QDate(2024, 3, 2), QTime(23, 59, 59)));
    QSignalSpy spy(&button, &RvDateCalendar::SgnDateTimeChanged);
    OpenAt(button, QPoint(100, 350));
    QVERIFY(ClickCalendarDay(MonthOf(button, QStringLiteral("Start")), 20));
    // The 4th is picked after the 20th. The days are put in order, but the times stay with the
    // ends: the earlier day gets 00:00 and the later one 23:59:59, whichever was clicked first.
    QVERIFY(ClickCalendarDay(MonthOf(button, QStringLiteral("Start")), 4));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDateTime(), QDateTime(QDate(2024, 3, 4), QTime(0, 0)));
    QCOMPARE(spy.at(0).at(1).toDateTime(), QDateTime(QDate(2024, 3, 20), QTime(23, 59, 59)));
}

// The limit counts both end days. With 7, picking the 10th leaves the days from 10 - 6 = 4 to 10 +
// 6 = 16 open for the second pick.
void TestRvDateCalendar::restrictedRangeRefusesDaysBeyondTheLimit()
{
    RvDateCalendar button;
    button.SetRestrcitDateRange(7);
    button.SetSelDate(QDateTime(QDate(2024, 1, 2), QTime(0, 0)),
                      QDateTime(QDate(2024, 2, 2), QTime(23, 59, 59)));
    QSignalSpy spy(&button, &RvDateCalendar::SgnDateTimeChanged);
    OpenAt(button, QPoint(100, 350));
    QCalendarWidget *pStart = MonthOf(button, QStringLiteral("Start"));
    QVERIFY(ClickCalendarDay(pStart, 10));
    QCOMPARE(pStart->minimumDate(), QDate(2024, 1, 4));
    QCOMPARE(pStart->maximumDate(), QDate(2024, 1, 16));
    // The 20th lies beyond the 16th and is refused without losing the first pick, as the next
    // click still completes a range from the 10th. A true result from the helper does not mean
    // that the calendar accepted the day.
    QVERIFY(ClickCalendarDay(pStart, 20));
    QCOMPARE(spy.count(), 0);
    // The last day allowed: the 10th to the 16th are exactly seven days.
    QVERIFY(ClickCalendarDay(pStart, 16));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDateTime().date(), QDate(2024, 1, 10));
    QCOMPARE(spy.at(0).at(1).toDateTime().date(), QDate(2024, 1, 16));
    // Once the range is complete the narrowed limits are lifted again, so that the next pick can
    // start on a day far from this one.
    QVERIFY(pStart->maximumDate() > QDate(2024, 12, 31));
}

void TestRvDateCalendar::timeEditsConfirmWithTheirTimes()
{
    RvDateCalendar button;
    button.SetTimeEditVisible(true);
    button.SetSelDate(QDateTime(QDate(2024, 5, 1), QTime(0, 0)),
                      QDateTime(QDate(2024, 5, 1), QTime(23, 59, 59)));
    QSignalSpy spy(&button, &RvDateCalendar::SgnDateTimeChanged);
    OpenAt(button, QPoint(100, 300));
    auto *pStartTime = CalendarOf(button)->findChild<QTimeEdit *>(QStringLiteral("timeStart"));
    auto *pEndTime = CalendarOf(button)->findChild<QTimeEdit *>(QStringLiteral("timeEnd"));
    QVERIFY(pStartTime && pStartTime->isVisible());
    QVERIFY(pEndTime && pEndTime->isVisible());
    QVERIFY(ClickCalendarDay(MonthOf(button, QStringLiteral("Start")), 6));
    QVERIFY(ClickCalendarDay(MonthOf(button, QStringLiteral("Start")), 12));
    // With the time edits shown, the second day no longer finishes the pick. The calendar waits
    // for the OK button, so the times can still be changed after both days are chosen.
    QCOMPARE(spy.count(), 0);
    QVERIFY(CalendarOf(button)->isVisible());
    pStartTime->setTime(QTime(8, 30));
    pEndTime->setTime(QTime(18, 0));
    QTest::mouseClick(CalendarOf(button)->findChild<QPushButton *>(QStringLiteral("btnOk")),
                      Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // The times in the edits at the moment of confirming replace those given to SetSelDate.
    QCOMPARE(spy.at(0).at(0).toDateTime(), QDateTime(QDate(2024, 5, 6), QTime(8, 30)));
    QCOMPARE(spy.at(0).at(1).toDateTime(), QDateTime(QDate(2024, 5, 12), QTime(18, 0)));
    QVERIFY(!CalendarOf(button)->isVisible());
}

void TestRvDateCalendar::pageTurnsRelayYearAndMonthOfTheRange()
{
    RvDateCalendar button;
    button.SetSelDate(January5, February1);
    QSignalSpy startSpy(&button, &RvDateCalendar::SgnStartYearMonthChanged);
    QSignalSpy endSpy(&button, &RvDateCalendar::SgnEndYearMonthChanged);
    OpenAt(button, QPoint(100, 350));
    FyGUI::FyCalendarEx *pCalendar = CalendarOf(button);
    QTest::mouseClick(pCalendar->findChild<QPushButton *>(QStringLiteral("btnStartNextMonth")),
                      Qt::LeftButton);
    QCOMPARE(MonthOf(button, QStringLiteral("Start"))->monthShown(), 2);
    QCOMPARE(startSpy.count(), 1);
    // The signal carries the year and month of the range's start, not of the page now on view: the
    // widget already shows February while the values are 2024 and 1.
    QCOMPARE(startSpy.at(0), (QList<QVariant> { 2024, 1 }));
    QCOMPARE(endSpy.count(), 0);
    QTest::mouseClick(pCalendar->findChild<QPushButton *>(QStringLiteral("btnEndPrevYear")),
                      Qt::LeftButton);
    QCOMPARE(MonthOf(button, QStringLiteral("End"))->yearShown(), 2023);
    QCOMPARE(endSpy.count(), 1);
    // The end side works the same way: the page has gone back to 2023, but the values still name
    // February 2024, where the range ends.
    QCOMPARE(endSpy.at(0), (QList<QVariant> { 2024, 2 }));
}

void TestRvDateCalendar::popupPlacement_data()
{
    // Button tops relative to the available screen area (negative: from its bottom); the
    // pop-up always opens right of the button. A calendar height of 0 means the screen's
    // height plus 100.
    QTest::addColumn<int>("buttonTop");
    QTest::addColumn<int>("calendarHeight");
    QTest::addColumn<QString>("placement");
    // With level bottoms the calendar starts 250 - 26 = 224 above the button's top, which fits
    // this low on the screen.
    QTest::newRow("room above: bottoms level") << -200 << 250 << "bottoms level";
    // Level bottoms would start at 60 + 26 - 250 = -164, above the screen, so the tops are lined
    // up instead.
    QTest::newRow("no room above: tops level") << 60 << 250 << "tops level";
    // On a screen area from 0 to 999 the button's top is at 1049 and the calendar is 1100 high.
    // Level bottoms would start at -25, level tops at 1049 below the screen, so the expected top
    // is 1049 - 1100 = -51.
    QTest::newRow("below the screen: lifted once more") << 50 << 0 << "lifted twice";
}

void TestRvDateCalendar::popupPlacement()
{
    QFETCH(int, buttonTop);
    QFETCH(int, calendarHeight);
    QFETCH(QString, placement);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    if (placement == QLatin1String("lifted twice")) {
        buttonTop += available.bottom();
        calendarHeight = available.height() + 100;
    } else if (buttonTop < 0) {
        buttonTop += available.bottom();
    }
    RvDateCalendar button;
    // The height has to be fixed before GetCalendarPos is asked, since the choice of placement
    // depends on it.
    CalendarOf(button)->setFixedHeight(calendarHeight);
    button.resize(200, 26);
    button.move(available.left() + 100, buttonTop);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // A window manager may move the window, and may do so late, hence the wait of up to half a
    // second. At another height a different placement could be right, so the case is skipped and
    // not failed.
    if (!QTest::qWaitFor([&] { return button.pos().y() == buttonTop; }, 500))
        QSKIP("the window manager moved the button away from the position the case needs");
    const QRect buttonRect(button.mapToGlobal(QPoint(0, 0)), button.size());
    int iTop = 0;
    if (placement == QLatin1String("bottoms level"))
        iTop = buttonRect.bottom() + 1 - calendarHeight;
    else if (placement == QLatin1String("tops level"))
        iTop = buttonRect.top();
    else
        iTop = buttonRect.top() - calendarHeight;
    const QPoint ptExpected(buttonRect.right() + 1, iTop);
    // The position is asked for before the calendar opens; the press below must then put it in
    // exactly this place without changing its size.
    QCOMPARE(button.GetCalendarPos(), ptExpected);
    const QSize size = CalendarOf(button)->size();
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(CalendarOf(button)->geometry(), QRect(ptExpected, size));
    CalendarOf(button)->hide();
}

// One button is left as constructed, the other has its style sheets applied again afterwards. An
// empty difference means that both look alike, so the result does not hang on the moment of
// styling.
void TestRvDateCalendar::lookDoesNotDependOnWhenStyleSheetsAreApplied()
{
    RvDateCalendar made;
    RvDateCalendar reference;
    ReapplyStyleSheets(reference);
    QCOMPARE(LookDifference(made, reference, QSize(200, 26)), QString());
    FyGUI::FyCalendarEx *pCalendar = CalendarOf(made);
    QCOMPARE(pCalendar->size(), pCalendar->sizeHint());
    QCOMPARE(LookDifference(*pCalendar, *CalendarOf(reference), pCalendar->size()), QString());
}

void TestRvDateCalendar::optionsAreOffByDefault()
{
    RvDateCalendar button;
    QVERIFY(!button.IsRangeEditable());
    QVERIFY(!button.IsPresetsVisible());
    QVERIFY(!button.GetLatestDateTime().isValid());
    // An undeclared property would read as false here too. That the property exists is proved by
    // the setProperty checks further down.
    QVERIFY(!button.property("rangeEditable").toBool());
    QVERIFY(!FieldOf(button, "dtStartEdit"));
    QVERIFY(!button.findChild<QPushButton *>(QStringLiteral("btnPresetToday")));

    const QSize plain = CalendarOf(button)->size();
    // setProperty returns true only for a property the class declares. A misspelt or removed name
    // would merely create a dynamic property and return false.
    QVERIFY(button.setProperty("rangeEditable", true));
    QVERIFY(button.setProperty("presetsVisible", true));
    QVERIFY(button.IsRangeEditable() && button.IsPresetsVisible());
    QVERIFY(CalendarOf(button)->height() > plain.height());
    button.SetRangeEditable(false);
    button.SetPresetsVisible(false);
    // Switching both options off again has to restore the exact size, so no empty rows may be left
    // behind in the calendar.
    QCOMPARE(CalendarOf(button)->size(), plain);
}

void TestRvDateCalendar::typedRangeIsAppliedWithEnter()
{
    RvDateCalendar button;
    button.SetRangeEditable(true);
    button.SetSelDate(January5, February1);
    QSignalSpy spy(&button, &RvDateCalendar::SgnDateTimeChanged);
    OpenAt(button, QPoint(100, 350));
    QDateTimeEdit *pStart = FieldOf(button, "dtStartEdit");
    QDateTimeEdit *pEnd = FieldOf(button, "dtEndEdit");
    QVERIFY(pStart && pEnd && pStart->isVisible());
    // The fields open on the current range, as dates.
    QCOMPARE(pStart->displayFormat(), QStringLiteral("yyyy/MM/dd"));
    QCOMPARE(pStart->date(), January5.date());
    QCOMPARE(pEnd->date(), February1.date());

    TypeInto(pStart, QStringLiteral("20240304"));
    TypeInto(pEnd, QStringLiteral("20240309"));
    // Typing alone changes nothing outside the fields; the range is applied with the Enter key, or
    // with the apply button as in typedRangeIsChecked.
    QCOMPARE(spy.count(), 0);
    QTest::keyClick(pEnd, Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    // Fields that show only dates stand for whole days. The start gets 00:00 and the end 23:59:59,
    // and the 13:45 and 08:00 of the earlier range are dropped.
    QCOMPARE(spy.at(0).at(0).toDateTime(), QDateTime(QDate(2024, 3, 4), QTime(0, 0)));
    QCOMPARE(spy.at(0).at(1).toDateTime(), QDateTime(QDate(2024, 3, 9), QTime(23, 59, 59)));
    QCOMPARE(button.text(), QStringLiteral("2024/03/04-2024/03/09"));
    QVERIFY(!CalendarOf(button)->isVisible());
    QVERIFY(!button.isChecked());
    QDateTime dtStart;
    QDateTime dtEnd;
    button.DateTimeRange(dtStart, dtEnd);
    QCOMPARE(dtStart.date(), QDate(2024, 3, 4));
    QCOMPARE(dtEnd.date(), QDate(2024, 3, 9));

    // Opened again, the fields show the new range.
    QTest::mousePress(&button, Qt::LeftButton);
    // The pointer from before is used on purpose: the same field object has to survive closing and
    // be refilled on the next opening.
    QCOMPARE(pStart->date(), QDate(2024, 3, 4));
}

void TestRvDateCalendar::typedRangeIsChecked_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("message");
    QTest::newRow("end before start") << "20240309"
                                      << "20240304" << 0 << "The end lies before the start.";
    // The count includes both ends: 1 to 8 March is eight days and is refused at a limit of 7,
    // while 1 to 7 March in the next row is exactly seven and passes.
    QTest::newRow("longer than the limit") << "20240301"
                                           << "20240308" << 7 << "Pick at most 7 days.";
    QTest::newRow("as long as the limit") << "20240301"
                                          << "20240307" << 7 << QString();
}

void TestRvDateCalendar::typedRangeIsChecked()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, limit);
    QFETCH(QString, message);
    RvDateCalendar button;
    button.SetRangeEditable(true);
    button.SetRestrcitDateRange(limit);
    // Gives the button a known range first, so that the refused cases can show that its text stays
    // as it was.
    button.SetSelDate(January5, February1);
    QSignalSpy spy(&button, &RvDateCalendar::SgnDateTimeChanged);
    OpenAt(button, QPoint(100, 350));
    TypeInto(FieldOf(button, "dtStartEdit"), start);
    TypeInto(FieldOf(button, "dtEndEdit"), end);
    QTest::mouseClick(button.findChild<QPushButton *>(QStringLiteral("btnApplyRange")),
                      Qt::LeftButton);
    auto *pError = button.findChild<QLabel *>(QStringLiteral("lblRangeError"));
    QVERIFY(pError);
    // A row without a message is one that must be accepted; it announces the range once and closes
    // the calendar.
    if (message.isEmpty()) {
        QCOMPARE(spy.count(), 1);
        QVERIFY(!CalendarOf(button)->isVisible());
        return;
    }
    // A refused range is not announced, and the calendar stays open with the message in view so
    // that the entry can be corrected.
    QCOMPARE(spy.count(), 0);
    QVERIFY(pError->isVisible());
    QCOMPARE(pError->text(), message);
    QVERIFY(CalendarOf(button)->isVisible());
    QCOMPARE(button.text(), QStringLiteral("2024/01/05-2024/02/01"));
}

void TestRvDateCalendar::typedTimesGoWithTheTimeEdits()
{
    RvDateCalendar button;
    button.SetTimeEditVisible(true);
    button.SetRangeEditable(true);
    QSignalSpy spy(&button, &RvDateCalendar::SgnDateTimeChanged);
    OpenAt(button, QPoint(100, 300));
    QDateTimeEdit *pStart = FieldOf(button, "dtStartEdit");
    QCOMPARE(pStart->displayFormat(), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    // Without a range the fields open on today.
    QCOMPARE(pStart->date(), QDate::currentDate());
    // Fourteen digits run through all six sections: 2024, 05, 06, 08, 30 and 00.
    TypeInto(pStart, QStringLiteral("20240506083000"));
    TypeInto(FieldOf(button, "dtEndEdit"), QStringLiteral("20240506181530"));
    // The Enter key of the number pad has its own key code, so this covers the key that
    // typedRangeIsAppliedWithEnter, which uses Return, does not.
    QTest::keyClick(FieldOf(button, "dtEndEdit"), Qt::Key_Enter);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDateTime(), QDateTime(QDate(2024, 5, 6), QTime(8, 30)));
    // The typed seconds are kept: 181530 becomes 18:15:30 and is not rounded up to the end of the
    // day.
    QCOMPARE(spy.at(0).at(1).toDateTime(), QDateTime(QDate(2024, 5, 6), QTime(18, 15, 30)));
}

void TestRvDateCalendar::presetRanges_data()
{
    QTest::addColumn<RvDateCalendar::Preset>("preset");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    // The current moment is passed in as a value, so the expected dates are fixed and do not
    // depend on the day the test runs.
    const QDateTime march15(QDate(2024, 3, 15), QTime(10, 20));
    QTest::newRow("today") << RvDateCalendar::PresetToday << march15 << QDate(2024, 3, 15)
                           << QDate(2024, 3, 15);
    QTest::newRow("yesterday") << RvDateCalendar::PresetYesterday << march15 << QDate(2024, 3, 14)
                               << QDate(2024, 3, 14);
    QTest::newRow("yesterday of the 1st is in the month before")
        << RvDateCalendar::PresetYesterday << QDateTime(QDate(2024, 3, 1), QTime(9, 0))
        << QDate(2024, 2, 29) << QDate(2024, 2, 29);
    // Today is one of the seven days, so the first is 15 - 6 = 9 March.
    QTest::newRow("last 7 days count today")
        << RvDateCalendar::PresetLast7Days << march15 << QDate(2024, 3, 9) << QDate(2024, 3, 15);
    // The last day lies after the given moment. PresetRange does not cut it; that is left to the
    // latest date set on a button.
    QTest::newRow("this month, to its last day")
        << RvDateCalendar::PresetThisMonth << march15 << QDate(2024, 3, 1) << QDate(2024, 3, 31);
    QTest::newRow("last month of a leap year")
        << RvDateCalendar::PresetLastMonth << march15 << QDate(2024, 2, 1) << QDate(2024, 2, 29);
    QTest::newRow("last month across the year")
        << RvDateCalendar::PresetLastMonth << QDateTime(QDate(2024, 1, 10), QTime(0, 0))
        << QDate(2023, 12, 1) << QDate(2023, 12, 31);
}

void TestRvDateCalendar::presetRanges()
{
    QFETCH(RvDateCalendar::Preset, preset);
    QFETCH(QDateTime, now);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QDateTime dtStart;
    QDateTime dtEnd;
    QVERIFY(RvDateCalendar::PresetRange(preset, now, dtStart, dtEnd));
    QCOMPARE(dtStart, QDateTime(first, QTime(0, 0)));
    // The time of day of the given moment plays no part: 10:20 on the 15th still gives whole days
    // from 00:00 to 23:59:59.
    QCOMPARE(dtEnd, QDateTime(last, QTime(23, 59, 59)));

    QDateTime dtUntouched(QDate(2000, 1, 1), QTime(1, 0));
    QDateTime dtAlso = dtUntouched;
    // An invalid moment and a value outside the presets are both refused with false, and the
    // output must keep its old value, so a caller may pass in its current range.
    QVERIFY(!RvDateCalendar::PresetRange(preset, QDateTime(), dtUntouched, dtAlso));
    QVERIFY(!RvDateCalendar::PresetRange(static_cast<RvDateCalendar::Preset>(9), now, dtUntouched,
                                         dtAlso));
    QCOMPARE(dtUntouched, QDateTime(QDate(2000, 1, 1), QTime(1, 0)));
}

void TestRvDateCalendar::presetButtonAppliesItsRangeCutAtTheLatest()
{
    RvDateCalendar button;
    button.SetPresetsVisible(true);
    const QDateTime dtNow = QDateTime::currentDateTime();
    // Seconds and milliseconds are left out, which puts the latest moment at or before now. It is
    // therefore always earlier than the 23:59:59 at which the preset for today would end, and the
    // cut has something to do.
    const QDateTime dtLatest(dtNow.date(), QTime(dtNow.time().hour(), dtNow.time().minute()));
    button.SetLatestDateTime(dtLatest);
    QCOMPARE(button.GetLatestDateTime(), dtLatest);
    QSignalSpy spy(&button, &RvDateCalendar::SgnDateTimeChanged);
    OpenAt(button, QPoint(100, 350));
    const QStringList names { "Today", "Yesterday", "Last7Days", "ThisMonth", "LastMonth" };
    for (const QString &strName : names) {
        auto *pPreset = button.findChild<QPushButton *>(QStringLiteral("btnPreset") + strName);
        QVERIFY2(pPreset && pPreset->isVisible(), qPrintable(strName));
    }
    QTest::mouseClick(button.findChild<QPushButton *>(QStringLiteral("btnPresetToday")),
                      Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDateTime(), QDateTime(dtNow.date(), QTime(0, 0)));
    QCOMPARE(spy.at(0).at(1).toDateTime(), dtLatest);
    QVERIFY(!CalendarOf(button)->isVisible());

    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mouseClick(button.findChild<QPushButton *>(QStringLiteral("btnPresetYesterday")),
                      Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    // Yesterday ends before the latest moment, so its range comes through whole.
    QCOMPARE(spy.at(1).at(1).toDateTime(), QDateTime(dtNow.date().addDays(-1), QTime(23, 59, 59)));
}

void TestRvDateCalendar::pickAfterTheLatestIsRefusedAndALaterEndIsCut()
{
    RvDateCalendar button;
    button.SetSelDate(January5, February1);
    const QDateTime dtLatest(QDate(2024, 1, 20), QTime(12, 0));
    QVERIFY(button.setProperty("latestDateTime", dtLatest));
    QSignalSpy spy(&button, &RvDateCalendar::SgnDateTimeChanged);
    OpenAt(button, QPoint(100, 350));
    QCalendarWidget *pStart = MonthOf(button, QStringLiteral("Start"));
    // Both days lie after 20 January, so nothing of the range would be left after a cut. The pick
    // is refused as a whole: no signal, and the old range and text stay.
    QVERIFY(ClickCalendarDay(pStart, 22));
    QVERIFY(ClickCalendarDay(pStart, 25));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(button.text(), QStringLiteral("2024/01/05-2024/02/01"));
    QDateTime dtStart;
    QDateTime dtEnd;
    button.DateTimeRange(dtStart, dtEnd);
    QCOMPARE(dtStart, January5);
    QCOMPARE(dtEnd, February1);
    // The refusal is explained in a tip, which need not be on the screen at once, so the check is
    // repeated until it is.
    QTRY_VERIFY(UICommonMdl::CTipLabel::Instance()->isVisible());

    QTest::mousePress(&button, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(CalendarOf(button)));
    QVERIFY(ClickCalendarDay(pStart, 10));
    // Here the start lies before the latest moment and only the end goes past it. The end becomes
    // 20 January 12:00, date and time of the limit, and not the 24th at 08:00.
    QVERIFY(ClickCalendarDay(pStart, 24));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDateTime(), QDateTime(QDate(2024, 1, 10), January5.time()));
    QCOMPARE(spy.at(0).at(1).toDateTime(), dtLatest);
    button.DateTimeRange(dtStart, dtEnd);
    QCOMPARE(dtEnd, dtLatest);
    QCOMPARE(button.text(), QStringLiteral("2024/01/10-2024/01/20"));
    // The tip label is a shared instance and no child of the button, so it would otherwise outlive
    // this test.
    delete UICommonMdl::CTipLabel::Instance();
}

QTEST_MAIN(TestRvDateCalendar)
#include "tst_rvdatecalendar.moc"
