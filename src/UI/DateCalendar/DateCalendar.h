// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QDateTime>
#include <QPoint>
#include <QPushButton>

namespace FyGUI {
class FyCalendarEx;
}

namespace UICommonMdl {

// A date-range picker for search forms: a checkable button showing the chosen range that
// opens a two-month calendar beside itself.
class UICOMMONMODULE_EXPORT RvDateCalendar : public QPushButton
{
    Q_OBJECT
public:
    explicit RvDateCalendar(QWidget *parent = nullptr);
    ~RvDateCalendar() override;

    void SetTimeEditVisible(bool bVisible);
    void SetRestrcitDateRange(int iRange);
    void DateTimeRange(QDateTime &dtStart, QDateTime &dtEnd) const;
    // Shows and selects the range without emitting SgnDateTimeChanged.
    void SetSelDate(const QDateTime &dtStart, const QDateTime &dtEnd);
    // "yyyy/MM/dd-yyyy/MM/dd"; times are not shown.
    static QString DtConvToString(const QDateTime &dtStart, const QDateTime &dtEnd);
    // Global position of the pop-up: right of the button, bottoms level, or tops level when
    // there is no room above.
    QPoint GetCalendarPos() const;

Q_SIGNALS:
    void SgnDateTimeChanged(const QDateTime &start, const QDateTime &end);
    void SgnStartYearMonthChanged(int year, int month);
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
    FyGUI::FyCalendarEx *m_pCalendar = nullptr;

    Q_DISABLE_COPY(RvDateCalendar)
};

} // namespace UICommonMdl
