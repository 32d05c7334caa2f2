// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "FyGui/FyGui_export.h"

#include <QDateTime>
#include <QWidget>

#include <memory>

namespace FyGUI {

class FyCalendarExPrivate;

/**
 * A date-range calendar: two month pages side by side (start on the left, end on the right,
 * each turned on its own), an optional row of time edits with an OK button. The first click
 * on a day starts a range, the second ends it. Without time edits the second click confirms
 * the range; with them, the OK button does. A confirmed range is reported by
 * SgnDateTimeChanged() followed by SgnCalendarHide().
 */
class FYGUI_EXPORT FyCalendarEx : public QWidget
{
    Q_OBJECT
public:
    /** Creates the calendar with no range, this and next month shown and the time edits hidden. */
    explicit FyCalendarEx(QWidget *parent = nullptr);
    /**
     * Made with its window flags (a pop-up, for example) so that its pages are not moved into
     * a new window afterwards.
     */
    FyCalendarEx(QWidget *parent, Qt::WindowFlags flags);
    ~FyCalendarEx() override;

    /**
     * Forgets the range and a started pick, turns the pages to this and next month and the
     * times back to 00:00:00 and 23:59:59.
     */
    void ClearRecord();
    /** Shows or hides the row of time edits with its OK button (hidden by default). */
    void SetTimeEditVisible(bool bVisible);
    /** Returns whether the time edits are shown. */
    bool IsTimeEditVisible() const;
    /** The current range; both null when there is none. */
    void DateTimeRange(QDateTime &dtStart, QDateTime &dtEnd) const;
    /**
     * Selects the range (swapped when the end lies before the start; either value invalid
     * clears the range) and turns the pages to it. No signal about the range is emitted.
     */
    void SetSelDate(const QDateTime &dtStart, const QDateTime &dtEnd);
    /**
     * The longest range, in days counting both ends, that a user can pick; 0 or less lifts
     * the limit. Ranges set by SetSelDate are taken as they are.
     */
    void SetRestrcitDateRange(int iDays);
    /** Returns the longest range a user can pick, in days; 0 or less for no limit. */
    int GetRestrictDateRange() const;

Q_SIGNALS:
    /** A range was confirmed by the user; read it with DateTimeRange(). */
    void SgnDateTimeChanged();
    /** The start (left) page was turned to another month. */
    void SgnStartYearMonthChanged();
    /** The end (right) page was turned to another month. */
    void SngEndYearMonthChanged();
    /** Follows SgnDateTimeChanged: the range is confirmed and the owner may hide the calendar. */
    void SgnCalendarHide();

protected:
    void hideEvent(QHideEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;

private:
    const std::unique_ptr<FyCalendarExPrivate> d;

    Q_DISABLE_COPY(FyCalendarEx)
};

} // namespace FyGUI
