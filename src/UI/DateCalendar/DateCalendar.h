// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QDateTime>
#include <QPoint>
#include <QPushButton>

#include <memory>

namespace FyGUI {
class FyCalendarEx;
}

namespace UICommonMdl {

class RvDateCalendarPrivate;

/**
 * A date-range picker for search forms: a checkable button showing the chosen range that
 * opens a two-month calendar beside itself. Options add to the pop-up a row of fields to type
 * the range into (SetRangeEditable), a row of ready ranges (SetPresetsVisible), and a latest
 * time no range may reach past (SetLatestDateTime).
 */
class UICOMMONMODULE_EXPORT RvDateCalendar : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(bool rangeEditable READ IsRangeEditable WRITE SetRangeEditable)
    Q_PROPERTY(bool presetsVisible READ IsPresetsVisible WRITE SetPresetsVisible)
    Q_PROPERTY(QDateTime latestDateTime READ GetLatestDateTime WRITE SetLatestDateTime)
public:
    /**
     * The ready ranges of the preset row, each from 00:00:00 of its first day to 23:59:59
     * of its last. \since 1.1
     */
    enum Preset : int {
        PresetToday = 0,
        PresetYesterday = 1,
        PresetLast7Days = 2, ///< today and the six days before it
        PresetThisMonth = 3,
        PresetLastMonth = 4,
    };
    Q_ENUM(Preset)

    /** Creates the button with its hidden two-month pop-up, without time edits or a range limit. */
    explicit RvDateCalendar(QWidget *parent = nullptr);
    ~RvDateCalendar() override;

    /** Shows time edits in the pop-up (true) so a range has times, or not (the default). */
    void SetTimeEditVisible(bool bVisible);
    /**
     * The longest range, in days counting both ends, that a user can pick; 0 or less (the default)
     * lifts the limit.
     */
    void SetRestrcitDateRange(int iRange);
    /** Writes the pop-up's selected range to dtStart and dtEnd. */
    void DateTimeRange(QDateTime &dtStart, QDateTime &dtEnd) const;
    /** Shows and selects the range without emitting SgnDateTimeChanged. */
    void SetSelDate(const QDateTime &dtStart, const QDateTime &dtEnd);
    /** "yyyy/MM/dd-yyyy/MM/dd"; times are not shown. */
    static QString DtConvToString(const QDateTime &dtStart, const QDateTime &dtEnd);
    /**
     * Global position of the pop-up: right of the button, bottoms level, or tops level when
     * there is no room above.
     */
    QPoint GetCalendarPos() const;

    /**
     * Adds to the pop-up, under the months, two fields ("dtStartEdit", "dtEndEdit") in which
     * the range is typed ("yyyy/MM/dd", with the time edits also "HH:mm:ss"), and an Apply
     * button ("btnApplyRange"); Enter in a field applies too. A range is refused with a
     * message ("lblRangeError") when its end lies before its start, when it is longer than
     * the SetRestrcitDateRange limit, or when it starts after the latest time; an end after
     * the latest time is cut to it. An applied range is selected, shown and reported by
     * SgnDateTimeChanged, and the pop-up closes. Default false.
     * \since 1.1
     */
    void SetRangeEditable(bool bOn);
    /** Whether the range can be typed (SetRangeEditable). \since 1.1 */
    bool IsRangeEditable() const;
    /**
     * Adds to the pop-up, above the months, a row of buttons for the Preset ranges
     * ("btnPresetToday", "btnPresetYesterday", "btnPresetLast7Days", "btnPresetThisMonth",
     * "btnPresetLastMonth"). A click applies the range as a typed one is applied. Default false.
     * \since 1.1
     */
    void SetPresetsVisible(bool bOn);
    /** Whether the preset row shows (SetPresetsVisible). \since 1.1 */
    bool IsPresetsVisible() const;
    /**
     * The latest time a range may reach, for searches in what was recorded (set the current
     * time). A picked, typed or preset range that ends later is cut to it; one that starts
     * later is refused with a hint at the button, and the previous range stays. An invalid
     * value (the default) sets no limit. SetSelDate is not limited.
     * \since 1.1
     */
    void SetLatestDateTime(const QDateTime &dtLatest);
    /** The latest selectable time (SetLatestDateTime); invalid for none. \since 1.1 */
    QDateTime GetLatestDateTime() const;

    /**
     * The range of ePreset seen from the day of dtNow. Returns false, leaving the outputs
     * untouched, for an invalid dtNow or preset.
     * \since 1.1
     */
    static bool PresetRange(Preset ePreset, const QDateTime &dtNow, QDateTime &dtStart,
                            QDateTime &dtEnd);

Q_SIGNALS:
    /**
     * The user picked, typed or chose a preset range; start and end are its bounds (end possibly
     * cut to the latest time).
     */
    void SgnDateTimeChanged(const QDateTime &start, const QDateTime &end);
    /** The pop-up's first month changed to month (1..12) of year. */
    void SgnStartYearMonthChanged(int year, int month);
    /** The pop-up's second month changed to month (1..12) of year. */
    void SgnEndYearMonthChanged(int year, int month);

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private Q_SLOTS:
    void OnDateTimeChanged();
    void OnStartYearMonthChanged();
    void OnEndYearMonthChanged();
    void OnCalendarHide();

private:
    const std::unique_ptr<RvDateCalendarPrivate> d;

    friend class RvDateCalendarPrivate;
    Q_DISABLE_COPY(RvDateCalendar)
};

} // namespace UICommonMdl
