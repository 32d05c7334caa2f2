// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyCalendarEx.h"

#include "FyGui/FySkinStyle.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QTextCharFormat>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace FyGUI {

class FyCalendarExPrivate;

namespace {

// The day grid's own colours; the frame, headers and buttons take theirs from the skin.
namespace CalendarLook {
const QColor DayText { 0xc9, 0xd4, 0xe0 };
const QColor OtherMonthText { 0x6a, 0x75, 0x82 };
const QColor DisabledText { 0x45, 0x4f, 0x5b };
const QColor RangeFill { 0x2b, 0x4a, 0x6b };
const QColor EndpointFill { 0x3d, 0x8e, 0xd8 };
const QColor EndpointText { 0xff, 0xff, 0xff };
const QColor TodayRing { 0xe0, 0xa3, 0x3a };
const QColor HeaderText { 0x8a, 0x96, 0xa3 };
const QColor HeaderFill { 0x1e, 0x24, 0x2c };
constexpr int MonthMinWidth = 224;
constexpr int MonthMinHeight = 176;
constexpr int NavButtonSide = 22;
} // namespace CalendarLook

// ClearRecord puts these into the time edits, so a range picked without touching the times runs
// from the first to the last whole second of its days.
const QTime DayStart(0, 0, 0);
const QTime DayEnd(23, 59, 59);

} // namespace

// One month page of the calendar; every day cell is painted from the calendar's range.
class FyCalendarMonth : public QCalendarWidget
{
public:
    FyCalendarMonth(const FyCalendarExPrivate *pRange, QWidget *parent);
    // The range lives outside QCalendarWidget, which cannot notice a change to it, so the cells
    // have to be told to repaint.
    void Refresh() { updateCells(); }

protected:
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    void paintCell(QPainter *pPainter, const QRect &rect, QDate date) const override;
#else
    void paintCell(QPainter *pPainter, const QRect &rect, const QDate &date) const override;
#endif

private:
    // Not owned. Both pages point at the same object, so a range that spans the two months is
    // painted alike on each.
    const FyCalendarExPrivate *const m_pRange;
};

// Holds the range, the pick in progress and the widgets of one calendar. A valid m_datePending
// means that one day has been clicked and the second is awaited; both the painting and the click
// handling branch on it. Code that changes a date here must call Repaint() afterwards, since the
// pages only read this state.
class FyCalendarExPrivate
{
public:
    explicit FyCalendarExPrivate(FyCalendarEx *q);

    QWidget *BuildPanel(const QString &strPrefix, FyCalendarMonth *pMonth, QLabel *&pTitle);
    void OnDayPicked(const QDate &date);
    void Confirm();
    void SetPickLimit(const QDate &dateCentre);
    void LiftPickLimit();
    void UpdateTitle(const FyCalendarMonth *pMonth, QLabel *pTitle) const;
    void TurnPages(const QDate &dateStart, const QDate &dateEnd);
    void Repaint();
    bool IsEndpoint(const QDate &date) const;
    bool InRange(const QDate &date) const;

    FyCalendarEx *const q_ptr;
    FyCalendarMonth *m_pStartMonth = nullptr;
    FyCalendarMonth *m_pEndMonth = nullptr;
    QLabel *m_pStartTitle = nullptr;
    QLabel *m_pEndTitle = nullptr;
    QWidget *m_pTimeBar = nullptr;
    QTimeEdit *m_pStartTime = nullptr;
    QTimeEdit *m_pEndTime = nullptr;
    QPushButton *m_pOkButton = nullptr;
    // Start and end are set and cleared together, so testing the start alone tells whether there
    // is a range.
    QDate m_dateStart;
    QDate m_dateEnd;
    // The first day of a pick in progress.
    QDate m_datePending;
    // 0 means no limit. Otherwise it counts both ends, so 1 allows only a single day.
    int m_iRestrictDays = 0;
    // The bounds the pages had when they were created; LiftPickLimit goes back to them after a
    // pick has narrowed the pages.
    QDate m_dateMinimum;
    QDate m_dateMaximum;
};

FyCalendarMonth::FyCalendarMonth(const FyCalendarExPrivate *pRange, QWidget *parent)
    : QCalendarWidget(parent)
    , m_pRange(pRange)
{
    // BuildPanel supplies a header with its own buttons and title in place of the built-in bar.
    setNavigationBarVisible(false);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    setGridVisible(false);
    setMinimumSize(CalendarLook::MonthMinWidth, CalendarLook::MonthMinHeight);
    QTextCharFormat header;
    header.setForeground(CalendarLook::HeaderText);
    header.setBackground(CalendarLook::HeaderFill);
    setHeaderTextFormat(header);
    // QCalendarWidget gives weekends a red text by default; a format for each of the two days
    // replaces it.
    QTextCharFormat weekend;
    weekend.setForeground(CalendarLook::DayText);
    setWeekdayTextFormat(Qt::Saturday, weekend);
    setWeekdayTextFormat(Qt::Sunday, weekend);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
void FyCalendarMonth::paintCell(QPainter *pPainter, const QRect &rect, QDate date) const
#else
void FyCalendarMonth::paintCell(QPainter *pPainter, const QRect &rect, const QDate &date) const
#endif
{
    pPainter->save();
    pPainter->setRenderHint(QPainter::Antialiasing);
    const QRectF cell = QRectF(rect).adjusted(1, 2, -1, -2);
    // SetPickLimit narrows these bounds during a pick, so days too far from the first click turn
    // grey here without further code.
    const bool bEnabled = date >= minimumDate() && date <= maximumDate();
    const bool bEndpoint = m_pRange->IsEndpoint(date);
    QColor text
        = date.month() == monthShown() ? CalendarLook::DayText : CalendarLook::OtherMonthText;
    // The order matters: an endpoint also lies in the range, so it has to be tested before
    // InRange, and a disabled day gets no fill even when it belongs to the range.
    if (!bEnabled) {
        text = CalendarLook::DisabledText;
    } else if (bEndpoint) {
        pPainter->setPen(Qt::NoPen);
        pPainter->setBrush(CalendarLook::EndpointFill);
        pPainter->drawRoundedRect(cell, 3, 3);
        text = CalendarLook::EndpointText;
    } else if (m_pRange->InRange(date)) {
        pPainter->fillRect(cell, CalendarLook::RangeFill);
    }
    // Drawn after the fill so that today stays marked on an endpoint or inside the range. The
    // half-pixel inset keeps the 1 pixel line within the cell.
    if (date == QDate::currentDate()) {
        pPainter->setPen(QPen(CalendarLook::TodayRing, 1));
        pPainter->setBrush(Qt::NoBrush);
        pPainter->drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
    pPainter->setPen(text);
    pPainter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    pPainter->restore();
}

FyCalendarExPrivate::FyCalendarExPrivate(FyCalendarEx *q)
    : q_ptr(q)
{ }

// Builds one page with its header and hands the title label back through pTitle. The prefix goes
// into the object names, so "Start" gives wgtStartPanel, btnStartPrevYear and calStart, and a
// style sheet that selects by these names depends on them.
QWidget *FyCalendarExPrivate::BuildPanel(const QString &strPrefix, FyCalendarMonth *pMonth,
                                         QLabel *&pTitle)
{
    auto *pPanel = new QWidget(q_ptr);
    pPanel->setObjectName(QStringLiteral("wgt%1Panel").arg(strPrefix));
    auto *pLayout = new QVBoxLayout(pPanel);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(4);

    auto *pHeader = new QWidget(pPanel);
    pHeader->setObjectName(QStringLiteral("wgt%1Header").arg(strPrefix));
    auto *pHeaderLayout = new QHBoxLayout(pHeader);
    pHeaderLayout->setContentsMargins(0, 0, 0, 0);
    pHeaderLayout->setSpacing(2);
    // The buttons only turn the page. The title follows through currentPageChanged, connected in
    // the calendar's constructor, so it is also right when the page is turned by code.
    auto addButton = [&](const QString &strName, const QString &strText, const QString &strTip,
                         void (QCalendarWidget::*turn)()) {
        auto *pButton = new QPushButton(strText, pHeader);
        pButton->setObjectName(QStringLiteral("btn%1%2").arg(strPrefix, strName));
        pButton->setFixedSize(CalendarLook::NavButtonSide, CalendarLook::NavButtonSide);
        pButton->setFocusPolicy(Qt::NoFocus);
        pButton->setCursor(Qt::PointingHandCursor);
        pButton->setToolTip(strTip);
        QObject::connect(pButton, &QPushButton::clicked, pMonth, turn);
        pHeaderLayout->addWidget(pButton);
    };
    addButton(QStringLiteral("PrevYear"), QStringLiteral("\u00ab"),
              FyCalendarEx::tr("Previous year"), &QCalendarWidget::showPreviousYear);
    addButton(QStringLiteral("PrevMonth"), QStringLiteral("\u2039"),
              FyCalendarEx::tr("Previous month"), &QCalendarWidget::showPreviousMonth);
    pTitle = new QLabel(pHeader);
    pTitle->setObjectName(QStringLiteral("lbl%1Month").arg(strPrefix));
    pTitle->setAlignment(Qt::AlignCenter);
    pHeaderLayout->addWidget(pTitle, 1);
    addButton(QStringLiteral("NextMonth"), QStringLiteral("\u203a"), FyCalendarEx::tr("Next month"),
              &QCalendarWidget::showNextMonth);
    addButton(QStringLiteral("NextYear"), QStringLiteral("\u00bb"), FyCalendarEx::tr("Next year"),
              &QCalendarWidget::showNextYear);

    pMonth->setObjectName(QStringLiteral("cal%1").arg(strPrefix));
    pLayout->addWidget(pHeader);
    // The page was created as a child of the calendar; adding it to this layout moves it under the
    // panel.
    pLayout->addWidget(pMonth, 1);
    return pPanel;
}

void FyCalendarExPrivate::OnDayPicked(const QDate &date)
{
    // First click: the day is only remembered, OK is blocked so that a half-made pick cannot be
    // confirmed, and the pages are narrowed to the days within the limit.
    if (!m_datePending.isValid()) {
        // The confirmed range stays until the pick is complete.
        m_datePending = date;
        m_pOkButton->setEnabled(false);
        SetPickLimit(date);
        Repaint();
        return;
    }
    // Second click, in either direction: the 10th and then the 5th gives the 5th to the 10th, and
    // the same day twice gives a range of one day.
    m_dateStart = qMin(m_datePending, date);
    m_dateEnd = qMax(m_datePending, date);
    // Must be cleared before Repaint, because IsEndpoint and InRange ignore the new range while a
    // pick is pending.
    m_datePending = QDate();
    LiftPickLimit();
    m_pOkButton->setEnabled(true);
    Repaint();
    // isVisibleTo asks whether the bar is shown within the calendar, whatever the state of the
    // calendar's own window. Without the bar there is no OK button, so the pick confirms itself.
    if (!m_pTimeBar->isVisibleTo(q_ptr))
        Confirm();
}

void FyCalendarExPrivate::Confirm()
{
    if (!m_dateStart.isValid())
        return;
    // On a single day the times alone decide the order: 18:00 to 09:00 becomes 09:00 to 18:00.
    // This comes before the signals because their receivers read the range through
    // DateTimeRange().
    if (m_dateStart == m_dateEnd && m_pEndTime->time() < m_pStartTime->time()) {
        const QTime timeStart = m_pStartTime->time();
        m_pStartTime->setTime(m_pEndTime->time());
        m_pEndTime->setTime(timeStart);
    }
    Q_EMIT q_ptr->SgnDateTimeChanged();
    Q_EMIT q_ptr->SgnCalendarHide();
}

void FyCalendarExPrivate::SetPickLimit(const QDate &dateCentre)
{
    if (m_iRestrictDays <= 0)
        return;
    // Both directions stay open, each up to the limit. With 7 days and a first click on the 10th,
    // the 4th to the 16th can be picked, and either extreme makes exactly 7 days with both ends
    // counted.
    const QDate dateFirst = qMax(m_dateMinimum, dateCentre.addDays(-(m_iRestrictDays - 1)));
    const QDate dateLast = qMin(m_dateMaximum, dateCentre.addDays(m_iRestrictDays - 1));
    m_pStartMonth->setDateRange(dateFirst, dateLast);
    m_pEndMonth->setDateRange(dateFirst, dateLast);
}

void FyCalendarExPrivate::LiftPickLimit()
{
    m_pStartMonth->setDateRange(m_dateMinimum, m_dateMaximum);
    m_pEndMonth->setDateRange(m_dateMinimum, m_dateMaximum);
}

void FyCalendarExPrivate::UpdateTitle(const FyCalendarMonth *pMonth, QLabel *pTitle) const
{
    const QDate datePage(pMonth->yearShown(), pMonth->monthShown(), 1);
    // The standalone form is the month's name as used without a day; in some languages it differs
    // from the form used inside a date.
    pTitle->setText(QStringLiteral("%1 %2").arg(
        QString::number(datePage.year()),
        q_ptr->locale().standaloneMonthName(datePage.month(), QLocale::LongFormat)));
}

void FyCalendarExPrivate::TurnPages(const QDate &dateStart, const QDate &dateEnd)
{
    m_pStartMonth->setCurrentPage(dateStart.year(), dateStart.month());
    // The two pages should not show the same month. A range within March shows March and April,
    // while March to May shows March and May. The year is compared too, so March of two different
    // years counts as different months.
    const bool bSameMonth
        = dateEnd.year() == dateStart.year() && dateEnd.month() == dateStart.month();
    const QDate dateRight = bSameMonth ? dateStart.addMonths(1) : dateEnd;
    m_pEndMonth->setCurrentPage(dateRight.year(), dateRight.month());
}

void FyCalendarExPrivate::Repaint()
{
    m_pStartMonth->Refresh();
    m_pEndMonth->Refresh();
}

bool FyCalendarExPrivate::IsEndpoint(const QDate &date) const
{
    // During a pick only the clicked day is marked; the earlier range is still stored but not
    // painted.
    if (m_datePending.isValid())
        return date == m_datePending;
    return m_dateStart.isValid() && (date == m_dateStart || date == m_dateEnd);
}

bool FyCalendarExPrivate::InRange(const QDate &date) const
{
    return !m_datePending.isValid() && m_dateStart.isValid() && date >= m_dateStart
        && date <= m_dateEnd;
}

FyCalendarEx::FyCalendarEx(QWidget *parent)
    : FyCalendarEx(parent, Qt::WindowFlags())
{ }

FyCalendarEx::FyCalendarEx(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , d(std::make_unique<FyCalendarExPrivate>(this))
{
    setObjectName(QStringLiteral("FyCalendarEx"));
    // Shown as its owner's pop-up, it speaks the owner's locale.
    setAttribute(Qt::WA_WindowPropagation);
    // The pages come first because BuildPanel connects its buttons to them. Their bounds are read
    // before ClearRecord below, which applies those bounds through LiftPickLimit.
    d->m_pStartMonth = new FyCalendarMonth(d.get(), this);
    d->m_pEndMonth = new FyCalendarMonth(d.get(), this);
    d->m_dateMinimum = d->m_pStartMonth->minimumDate();
    d->m_dateMaximum = d->m_pStartMonth->maximumDate();

    auto *pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(10, 10, 10, 10);
    pLayout->setSpacing(8);
    auto *pMonths = new QHBoxLayout;
    pMonths->setSpacing(16);
    pMonths->addWidget(d->BuildPanel(QStringLiteral("Start"), d->m_pStartMonth, d->m_pStartTitle));
    pMonths->addWidget(d->BuildPanel(QStringLiteral("End"), d->m_pEndMonth, d->m_pEndTitle));
    pLayout->addLayout(pMonths, 1);

    d->m_pTimeBar = new QWidget(this);
    d->m_pTimeBar->setObjectName(QStringLiteral("wgtTimeBar"));
    auto *pTimeLayout = new QHBoxLayout(d->m_pTimeBar);
    pTimeLayout->setContentsMargins(0, 0, 0, 0);
    pTimeLayout->setSpacing(6);
    auto addTime = [&](const QString &strName, const QString &strLabel) {
        auto *pLabel = new QLabel(strLabel, d->m_pTimeBar);
        pLabel->setObjectName(QStringLiteral("lbl%1Time").arg(strName));
        auto *pEdit = new QTimeEdit(d->m_pTimeBar);
        pEdit->setObjectName(QStringLiteral("time%1").arg(strName));
        pEdit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        pTimeLayout->addWidget(pLabel);
        pTimeLayout->addWidget(pEdit);
        return pEdit;
    };
    d->m_pStartTime = addTime(QStringLiteral("Start"), tr("Start time"));
    d->m_pEndTime = addTime(QStringLiteral("End"), tr("End time"));
    pTimeLayout->addStretch(1);
    d->m_pOkButton = new QPushButton(tr("OK"), d->m_pTimeBar);
    d->m_pOkButton->setObjectName(QStringLiteral("btnOk"));
    d->m_pOkButton->setCursor(Qt::PointingHandCursor);
    pTimeLayout->addWidget(d->m_pOkButton);
    pLayout->addWidget(d->m_pTimeBar);
    d->m_pTimeBar->hide();

    for (FyCalendarMonth *pMonth : { d->m_pStartMonth, d->m_pEndMonth }) {
        // QCalendarWidget emits clicked only for days within its date range, which is how the
        // limit set by SetPickLimit is enforced; OnDayPicked does not check it again.
        connect(pMonth, &QCalendarWidget::clicked, this,
                [this](const QDate &date) { d->OnDayPicked(date); });
    }
    connect(d->m_pStartMonth, &QCalendarWidget::currentPageChanged, this, [this] {
        d->UpdateTitle(d->m_pStartMonth, d->m_pStartTitle);
        Q_EMIT SgnStartYearMonthChanged();
    });
    connect(d->m_pEndMonth, &QCalendarWidget::currentPageChanged, this, [this] {
        d->UpdateTitle(d->m_pEndMonth, d->m_pEndTitle);
        Q_EMIT SngEndYearMonthChanged();
    });
    connect(d->m_pOkButton, &QPushButton::clicked, this, [this] { d->Confirm(); });

    ClearRecord();
    // A new page already shows the current month, so turning it there emits no currentPageChanged
    // and the title would stay empty without these calls.
    d->UpdateTitle(d->m_pStartMonth, d->m_pStartTitle);
    d->UpdateTitle(d->m_pEndMonth, d->m_pEndTitle);
    LoadSkinStyle(this, QStringLiteral("FyCalendarEx.css"));
    // A pop-up is placed from its size before it is first shown.
    resize(sizeHint());
}

FyCalendarEx::~FyCalendarEx() = default;

// The limit from SetRestrcitDateRange survives this; only its effect on the pages is lifted until
// the next first click.
void FyCalendarEx::ClearRecord()
{
    d->m_dateStart = QDate();
    d->m_dateEnd = QDate();
    d->m_datePending = QDate();
    d->LiftPickLimit();
    d->m_pStartTime->setTime(DayStart);
    d->m_pEndTime->setTime(DayEnd);
    d->m_pOkButton->setEnabled(false);
    const QDate dateToday = QDate::currentDate();
    d->TurnPages(dateToday, dateToday);
    d->Repaint();
}

void FyCalendarEx::SetTimeEditVisible(bool bVisible)
{
    // An unchanged state returns early, so a size given by the owner is not reset.
    if (d->m_pTimeBar->isVisibleTo(this) == bVisible)
        return;
    d->m_pTimeBar->setVisible(bVisible);
    resize(sizeHint());
}

bool FyCalendarEx::IsTimeEditVisible() const
{
    return d->m_pTimeBar->isVisibleTo(this);
}

void FyCalendarEx::DateTimeRange(QDateTime &dtStart, QDateTime &dtEnd) const
{
    // During a pick this still gives the earlier range, since OnDayPicked replaces the dates only
    // at the second click.
    if (!d->m_dateStart.isValid()) {
        dtStart = QDateTime();
        dtEnd = QDateTime();
        return;
    }
    dtStart = QDateTime(d->m_dateStart, d->m_pStartTime->time());
    dtEnd = QDateTime(d->m_dateEnd, d->m_pEndTime->time());
}

void FyCalendarEx::SetSelDate(const QDateTime &dtStart, const QDateTime &dtEnd)
{
    // A started pick is dropped in every case, even when the new values turn out to be invalid.
    d->m_datePending = QDate();
    d->LiftPickLimit();
    if (!dtStart.isValid() || !dtEnd.isValid()) {
        d->m_dateStart = QDate();
        d->m_dateEnd = QDate();
        d->m_pOkButton->setEnabled(false);
        d->Repaint();
        return;
    }
    // Date and time are compared together, so 18:00 to 09:00 on one day is swapped as well, and
    // each time stays with its own date.
    const QDateTime dtFirst = qMin(dtStart, dtEnd);
    const QDateTime dtLast = qMax(dtStart, dtEnd);
    d->m_dateStart = dtFirst.date();
    d->m_dateEnd = dtLast.date();
    d->m_pStartTime->setTime(dtFirst.time());
    d->m_pEndTime->setTime(dtLast.time());
    d->m_pOkButton->setEnabled(true);
    // Turning the pages can still emit the two month signals; only the range signals are left out.
    d->TurnPages(d->m_dateStart, d->m_dateEnd);
    d->Repaint();
}

void FyCalendarEx::SetRestrcitDateRange(int iDays)
{
    const int iLimit = qMax(0, iDays);
    if (d->m_iRestrictDays == iLimit)
        return;
    d->m_iRestrictDays = iLimit;
    if (!d->m_datePending.isValid())
        return;
    // SetPickLimit returns at once for a limit of 0, so lifting first is what frees the days when
    // the limit is removed in the middle of a pick.
    d->LiftPickLimit();
    d->SetPickLimit(d->m_datePending);
    d->Repaint();
}

int FyCalendarEx::GetRestrictDateRange() const
{
    return d->m_iRestrictDays;
}

void FyCalendarEx::hideEvent(QHideEvent *pEvent)
{
    // A pick left half-way is dropped; the confirmed range is kept.
    if (d->m_datePending.isValid()) {
        d->m_datePending = QDate();
        d->LiftPickLimit();
        // The first click disabled OK; it comes back only if there is an earlier range to confirm.
        d->m_pOkButton->setEnabled(d->m_dateStart.isValid());
        d->Repaint();
    }
    QWidget::hideEvent(pEvent);
}

void FyCalendarEx::mousePressEvent(QMouseEvent *pEvent)
{
    // A press on the owner closes the pop-up and ends there, so a toggle button under it
    // does not open it again at once.
    const QWidget *pOwner = parentWidget();
    // Worked out anew on each press, so a press elsewhere clears the attribute again. It is set
    // before the base class handles the press.
    setAttribute(Qt::WA_NoMouseReplay,
                 windowType() == Qt::Popup && pOwner && !rect().contains(pEvent->pos())
                     && pOwner->rect().contains(pOwner->mapFromGlobal(pEvent->globalPos())));
    QWidget::mousePressEvent(pEvent);
}

void FyCalendarEx::paintEvent(QPaintEvent *pEvent)
{
    Q_UNUSED(pEvent);
    // A plain QWidget subclass has to draw PE_Widget itself for a style sheet's background and
    // border to appear.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

} // namespace FyGUI
