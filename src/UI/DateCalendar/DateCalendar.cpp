// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/DateCalendar/DateCalendar.h"

#include "FyGui/FyCalendarEx.h"
#include "UI/Common/CommonFun.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace UICommonMdl {

namespace {
const QString DateFormat = QStringLiteral("yyyy/MM/dd");
} // namespace

RvDateCalendar::RvDateCalendar(QWidget *parent)
    : QPushButton(parent)
{
    setLocale(QLocale(QLocale::Chinese, QLocale::China));
    setCheckable(true);
    setChecked(false);

    m_pCalendar = new FyGUI::FyCalendarEx(this, Qt::Popup | Qt::FramelessWindowHint);
    m_pCalendar->hide();
    m_pCalendar->installEventFilter(this);
    m_pCalendar->ClearRecord();
    m_pCalendar->SetTimeEditVisible(false);

    connect(m_pCalendar, &FyGUI::FyCalendarEx::SgnDateTimeChanged, this,
            &RvDateCalendar::OnDateTimeChanged);
    connect(m_pCalendar, &FyGUI::FyCalendarEx::SgnStartYearMonthChanged, this,
            &RvDateCalendar::OnStartYearMonthChanged);
    connect(m_pCalendar, &FyGUI::FyCalendarEx::SngEndYearMonthChanged, this,
            &RvDateCalendar::OnEndYearMonthChanged);
    connect(m_pCalendar, &FyGUI::FyCalendarEx::SgnCalendarHide, this,
            &RvDateCalendar::OnCalendarHide);

    CommonFun::SetStyleSheet(this, QStringLiteral("DateCalendar"), QString(), QString());
}

RvDateCalendar::~RvDateCalendar() = default;

void RvDateCalendar::SetTimeEditVisible(bool bVisible)
{
    m_pCalendar->SetTimeEditVisible(bVisible);
}

void RvDateCalendar::SetRestrcitDateRange(int iRange)
{
    m_pCalendar->SetRestrcitDateRange(iRange);
}

void RvDateCalendar::DateTimeRange(QDateTime &dtStart, QDateTime &dtEnd) const
{
    m_pCalendar->DateTimeRange(dtStart, dtEnd);
}

void RvDateCalendar::SetSelDate(const QDateTime &dtStart, const QDateTime &dtEnd)
{
    setText(DtConvToString(dtStart, dtEnd));
    m_pCalendar->SetSelDate(dtStart, dtEnd);
}

QString RvDateCalendar::DtConvToString(const QDateTime &dtStart, const QDateTime &dtEnd)
{
    return dtStart.toString(DateFormat) + QLatin1Char('-') + dtEnd.toString(DateFormat);
}

QPoint RvDateCalendar::GetCalendarPos() const
{
    const QPoint ptCorner = mapToGlobal(QPoint(width(), height()));
    const int iCalendarHeight = m_pCalendar->height();
    QPoint ptPos(ptCorner.x(), ptCorner.y() - iCalendarHeight);
    const QScreen *pScreen = QGuiApplication::screenAt(mapToGlobal(rect().center()));
    if (!pScreen)
        pScreen = screen();
    if (!pScreen)
        return ptPos;
    const QRect available = pScreen->availableGeometry();
    if (ptPos.y() < available.top())
        ptPos.setY(ptCorner.y() - height());
    if (ptPos.y() > available.bottom())
        ptPos.ry() -= iCalendarHeight;
    return ptPos;
}

void RvDateCalendar::mousePressEvent(QMouseEvent *pEvent)
{
    Q_UNUSED(pEvent);
    if (!m_pCalendar->isVisible()) {
        m_pCalendar->move(GetCalendarPos());
        m_pCalendar->show();
    } else {
        m_pCalendar->hide();
    }
    setChecked(true);
}

bool RvDateCalendar::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched == m_pCalendar) {
        if (pEvent->type() == QEvent::Hide)
            setChecked(false);
        return false;
    }
    return QPushButton::eventFilter(pWatched, pEvent);
}

void RvDateCalendar::OnDateTimeChanged()
{
    QDateTime dtStart;
    QDateTime dtEnd;
    m_pCalendar->DateTimeRange(dtStart, dtEnd);
    setText(DtConvToString(dtStart, dtEnd));
    Q_EMIT SgnDateTimeChanged(dtStart, dtEnd);
}

void RvDateCalendar::OnStartYearMonthChanged()
{
    QDateTime dtStart;
    QDateTime dtEnd;
    m_pCalendar->DateTimeRange(dtStart, dtEnd);
    Q_EMIT SgnStartYearMonthChanged(dtStart.date().year(), dtStart.date().month());
}

void RvDateCalendar::OnEndYearMonthChanged()
{
    QDateTime dtStart;
    QDateTime dtEnd;
    m_pCalendar->DateTimeRange(dtStart, dtEnd);
    Q_EMIT SgnEndYearMonthChanged(dtEnd.date().year(), dtEnd.date().month());
}

void RvDateCalendar::OnCalendarHide()
{
    m_pCalendar->hide();
}

} // namespace UICommonMdl
