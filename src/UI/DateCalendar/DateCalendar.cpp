// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/DateCalendar/DateCalendar.h"

#include "FyGui/FyCalendarEx.h"
#include "UI/Common/CommonFun.h"
#include "UI/PageFlipCtrl/TipLabel.h"

#include <QBoxLayout>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace UICommonMdl {

namespace {
// A checkable button that lets the user choose a date range in a pop-up calendar. A range comes
// from a pick in the calendar, from typed fields or from a preset; the last two meet in
// ApplyFromPopup. Check judges a range, and Accept selects it, stores it, sets the button's text
// and emits SgnDateTimeChanged. The stored range is what a refused calendar pick falls back to. A
// mouse press opens or closes the pop-up, and the pop-up's Hide event unchecks the button.
const QString DateFormat = QStringLiteral("yyyy/MM/dd");
const QString DateTimeFormat = QStringLiteral("yyyy/MM/dd HH:mm:ss");
// Ranges include both ends to the second, so a whole day runs from 00:00:00 to 23:59:59.
const QTime DayStart(0, 0, 0);
const QTime DayEnd(23, 59, 59);
} // namespace

// Holds the widgets and the range logic behind the button. The pointers of an optional row stay
// null until that row is first shown; UpdateEntryFormat and SyncEntry do nothing before then. The
// widgets belong to their Qt parents, not to this class.
class RvDateCalendarPrivate
{
public:
    explicit RvDateCalendarPrivate(RvDateCalendar *q);

    // The calendar's own column, into which the optional rows go; null for a calendar
    // built without one, which then gets no rows.
    QBoxLayout *CalendarLayout() const;
    void BuildEntryRow();
    void BuildPresetRow();
    // Shows or hides an optional row, building it on first use, and refits the pop-up.
    void ShowRow(QWidget *&pRow, void (RvDateCalendarPrivate::*build)(), bool bOn);
    void UpdateEntryFormat();
    // Fills the fields with the current range (or today) and clears the message.
    void SyncEntry();
    void ApplyTyped();
    void ApplyPreset(RvDateCalendar::Preset ePreset);
    // Takes a typed or preset range, or says in the pop-up why not.
    void ApplyFromPopup(const QDateTime &dtStart, QDateTime dtEnd);
    // Checks and cuts the range; an empty text when it may be taken.
    QString Check(const QDateTime &dtStart, QDateTime &dtEnd) const;
    // Selects, shows and reports a checked range.
    void Accept(const QDateTime &dtStart, const QDateTime &dtEnd);
    void ShowRefusal(const QString &strMessage);

    RvDateCalendar *const q;
    FyGUI::FyCalendarEx *m_pCalendar = nullptr;
    QWidget *m_pEntryRow = nullptr;
    QDateTimeEdit *m_pStartEdit = nullptr;
    QDateTimeEdit *m_pEndEdit = nullptr;
    QLabel *m_pEntryError = nullptr;
    QWidget *m_pPresetRow = nullptr;
    // The latest moment a range may reach; invalid means no limit.
    QDateTime m_dtLatest;
    // The last range the button took, to go back to when a pick is refused.
    QDateTime m_dtAcceptedStart;
    QDateTime m_dtAcceptedEnd;
};

RvDateCalendarPrivate::RvDateCalendarPrivate(RvDateCalendar *q)
    : q(q)
{ }

QBoxLayout *RvDateCalendarPrivate::CalendarLayout() const
{
    // Null too when the layout is of another kind than a box layout.
    return qobject_cast<QBoxLayout *>(m_pCalendar->layout());
}

void RvDateCalendarPrivate::BuildEntryRow()
{
    QBoxLayout *pColumn = CalendarLayout();
    // m_pEntryRow stays null here, which ShowRow takes as nothing to show.
    if (!pColumn)
        return;
    m_pEntryRow = new QWidget(m_pCalendar);
    m_pEntryRow->setObjectName(QStringLiteral("wgtRangeEntry"));
    auto *pRows = new QVBoxLayout(m_pEntryRow);
    pRows->setContentsMargins(0, 0, 0, 0);
    pRows->setSpacing(4);
    auto *pFields = new QHBoxLayout;
    pFields->setSpacing(6);
    auto addField = [&](const QString &strName, const QString &strLabel) {
        auto *pLabel = new QLabel(strLabel, m_pEntryRow);
        auto *pEdit = new QDateTimeEdit(m_pEntryRow);
        pEdit->setObjectName(strName);
        pEdit->setAccessibleName(strLabel);
        pLabel->setBuddy(pEdit);
        // The button sees the field's key presses first, so that eventFilter can apply the range
        // on Enter.
        pEdit->installEventFilter(q);
        pFields->addWidget(pLabel);
        pFields->addWidget(pEdit, 1);
        return pEdit;
    };
    m_pStartEdit = addField(QStringLiteral("dtStartEdit"), RvDateCalendar::tr("From"));
    m_pEndEdit = addField(QStringLiteral("dtEndEdit"), RvDateCalendar::tr("To"));
    auto *pApply = new QPushButton(RvDateCalendar::tr("Apply"), m_pEntryRow);
    pApply->setObjectName(QStringLiteral("btnApplyRange"));
    pFields->addWidget(pApply);
    pRows->addLayout(pFields);
    m_pEntryError = new QLabel(m_pEntryRow);
    m_pEntryError->setObjectName(QStringLiteral("lblRangeError"));
    m_pEntryError->setWordWrap(true);
    m_pEntryError->hide();
    pRows->addWidget(m_pEntryError);
    QObject::connect(pApply, &QPushButton::clicked, q, [this] { ApplyTyped(); });
    pColumn->addWidget(m_pEntryRow);
    // New fields start with Qt's own format and maximum, so the current ones are set at once.
    UpdateEntryFormat();
}

void RvDateCalendarPrivate::BuildPresetRow()
{
    QBoxLayout *pColumn = CalendarLayout();
    if (!pColumn)
        return;
    m_pPresetRow = new QWidget(m_pCalendar);
    m_pPresetRow->setObjectName(QStringLiteral("wgtPresets"));
    auto *pRow = new QHBoxLayout(m_pPresetRow);
    pRow->setContentsMargins(0, 0, 0, 0);
    pRow->setSpacing(4);
    const struct
    {
        RvDateCalendar::Preset ePreset;
        const char *pszName;
        QString strText;
    } presets[] = {
        { RvDateCalendar::PresetToday, "Today", RvDateCalendar::tr("Today") },
        { RvDateCalendar::PresetYesterday, "Yesterday", RvDateCalendar::tr("Yesterday") },
        { RvDateCalendar::PresetLast7Days, "Last7Days", RvDateCalendar::tr("Last 7 days") },
        { RvDateCalendar::PresetThisMonth, "ThisMonth", RvDateCalendar::tr("This month") },
        { RvDateCalendar::PresetLastMonth, "LastMonth", RvDateCalendar::tr("Last month") },
    };
    for (const auto &preset : presets) {
        auto *pButton = new QPushButton(preset.strText, m_pPresetRow);
        // Built from the untranslated name, so the object name is the same in every language.
        pButton->setObjectName(QStringLiteral("btnPreset") + QLatin1String(preset.pszName));
        pButton->setFlat(true);
        // A copy for the lambda, which outlives the local array.
        const RvDateCalendar::Preset ePreset = preset.ePreset;
        QObject::connect(pButton, &QPushButton::clicked, q,
                         [this, ePreset] { ApplyPreset(ePreset); });
        pRow->addWidget(pButton);
    }
    pRow->addStretch(1);
    // Put at the top of the column, while the entry row is added at its end.
    pColumn->insertWidget(0, m_pPresetRow);
}

void RvDateCalendarPrivate::ShowRow(QWidget *&pRow, void (RvDateCalendarPrivate::*build)(),
                                    bool bOn)
{
    // isHidden tells whether the row itself was switched off; isVisible would also be false for a
    // row switched on while the pop-up is closed. A row not yet built counts as off, so switching
    // it off builds nothing.
    if (bOn == (pRow && !pRow->isHidden()))
        return;
    // pRow refers to the member that the build method fills, so it is set afterwards unless the
    // calendar has no usable layout.
    if (!pRow)
        (this->*build)();
    if (pRow)
        pRow->setVisible(bOn);
    m_pCalendar->resize(m_pCalendar->sizeHint());
}

void RvDateCalendarPrivate::UpdateEntryFormat()
{
    if (!m_pEntryRow)
        return;
    // Depends on the calendar's time setting and on m_dtLatest, so this method must run again
    // after either changes.
    const QString strFormat = m_pCalendar->IsTimeEditVisible() ? DateTimeFormat : DateFormat;
    for (QDateTimeEdit *pEdit : { m_pStartEdit, m_pEndEdit }) {
        pEdit->setDisplayFormat(strFormat);
        // As the fields' maximum, the latest moment also limits what can be typed or set in them.
        if (m_dtLatest.isValid())
            pEdit->setMaximumDateTime(m_dtLatest);
        else
            pEdit->clearMaximumDateTime();
    }
}

void RvDateCalendarPrivate::SyncEntry()
{
    if (!m_pEntryRow)
        return;
    QDateTime dtStart;
    QDateTime dtEnd;
    m_pCalendar->DateTimeRange(dtStart, dtEnd);
    // Nothing is selected yet, so the fields offer the whole of today. If the latest moment lies
    // earlier, the fields' maximum cuts the value.
    if (!dtStart.isValid()) {
        const QDate dateToday = QDate::currentDate();
        dtStart = QDateTime(dateToday, DayStart);
        dtEnd = QDateTime(dateToday, DayEnd);
    }
    m_pStartEdit->setDateTime(dtStart);
    m_pEndEdit->setDateTime(dtEnd);
    m_pEntryError->hide();
}

void RvDateCalendarPrivate::ApplyTyped()
{
    // Enter reaches here before the field has taken what was typed last.
    m_pStartEdit->interpretText();
    // Both fields are interpreted before either value is read.
    m_pEndEdit->interpretText();
    QDateTime dtStart = m_pStartEdit->dateTime();
    QDateTime dtEnd = m_pEndEdit->dateTime();
    // Typed as dates only, a range runs from the start of its first day to the end of its last.
    if (!m_pCalendar->IsTimeEditVisible()) {
        // The fields keep a time of day even when their format hides it, so both times are set
        // here. The 1st to the 3rd becomes the 1st at 00:00:00 to the 3rd at 23:59:59.
        dtStart.setTime(DayStart);
        dtEnd.setTime(DayEnd);
    }
    ApplyFromPopup(dtStart, dtEnd);
}

void RvDateCalendarPrivate::ApplyPreset(RvDateCalendar::Preset ePreset)
{
    QDateTime dtStart;
    QDateTime dtEnd;
    // A preset gets no exemption: it goes through the same checks as a typed range.
    if (RvDateCalendar::PresetRange(ePreset, QDateTime::currentDateTime(), dtStart, dtEnd))
        ApplyFromPopup(dtStart, dtEnd);
}

void RvDateCalendarPrivate::ApplyFromPopup(const QDateTime &dtStart, QDateTime dtEnd)
{
    // dtEnd is a copy that Check may cut to the latest moment; Accept then gets the cut end.
    const QString strRefusal = Check(dtStart, dtEnd);
    if (!strRefusal.isEmpty()) {
        // The pop-up stays open after a refusal, so the range can be corrected there.
        ShowRefusal(strRefusal);
        return;
    }
    Accept(dtStart, dtEnd);
    // Hiding the pop-up also unchecks the button, through eventFilter.
    m_pCalendar->hide();
}

QString RvDateCalendarPrivate::Check(const QDateTime &dtStart, QDateTime &dtEnd) const
{
    // Comes first because the comparisons below need two valid times.
    if (!dtStart.isValid() || !dtEnd.isValid())
        return RvDateCalendar::tr("Enter a start and an end.");
    if (dtEnd < dtStart)
        return RvDateCalendar::tr("The end lies before the start.");
    if (m_dtLatest.isValid() && dtStart > m_dtLatest)
        return RvDateCalendar::tr("Pick a start no later than %1.")
            .arg(m_dtLatest.toString(DateTimeFormat));
    const int iLimit = m_pCalendar->GetRestrictDateRange();
    // Both end days count, hence the + 1: the 1st to the 7th is 6 + 1 = 7 days, which a limit of 7
    // takes and a limit of 6 refuses. Zero or less means no limit. The days are counted up to the
    // end as given, before the cut below.
    if (iLimit > 0 && dtStart.date().daysTo(dtEnd.date()) + 1 > iLimit)
        return RvDateCalendar::tr("Pick at most %1 days.").arg(iLimit);
    // A late end is cut, not refused. The start was found to be no later than m_dtLatest, so the
    // cut end cannot lie before it.
    if (m_dtLatest.isValid() && dtEnd > m_dtLatest)
        dtEnd = m_dtLatest;
    return QString();
}

void RvDateCalendarPrivate::Accept(const QDateTime &dtStart, const QDateTime &dtEnd)
{
    m_pCalendar->SetSelDate(dtStart, dtEnd);
    m_dtAcceptedStart = dtStart;
    m_dtAcceptedEnd = dtEnd;
    q->setText(RvDateCalendar::DtConvToString(dtStart, dtEnd));
    // Emitted last, when the calendar, the stored range and the button's text have all been set.
    Q_EMIT q->SgnDateTimeChanged(dtStart, dtEnd);
}

void RvDateCalendarPrivate::ShowRefusal(const QString &strMessage)
{
    // The label exists only once the entry row has been built. Without it, or with the pop-up
    // closed, the message goes to a tip at the button.
    if (m_pEntryError && m_pCalendar->isVisible()) {
        m_pEntryError->setText(strMessage);
        m_pEntryError->show();
        return;
    }
    CTipLabel::Instance()->showTips(q, strMessage, CTipLabel::Left);
}

RvDateCalendar::RvDateCalendar(QWidget *parent)
    : QPushButton(parent)
    , d(std::make_unique<RvDateCalendarPrivate>(this))
{
    setLocale(QLocale(QLocale::Chinese, QLocale::China));
    setCheckable(true);
    setChecked(false);

    // The button is the parent and so owns the pop-up. A Qt::Popup window closes by itself on a
    // click outside, so the checked state follows its Hide event and not just the calls to hide()
    // here.
    d->m_pCalendar = new FyGUI::FyCalendarEx(this, Qt::Popup | Qt::FramelessWindowHint);
    d->m_pCalendar->hide();
    d->m_pCalendar->installEventFilter(this);
    d->m_pCalendar->ClearRecord();
    d->m_pCalendar->SetTimeEditVisible(false);

    connect(d->m_pCalendar, &FyGUI::FyCalendarEx::SgnDateTimeChanged, this,
            &RvDateCalendar::OnDateTimeChanged);
    connect(d->m_pCalendar, &FyGUI::FyCalendarEx::SgnStartYearMonthChanged, this,
            &RvDateCalendar::OnStartYearMonthChanged);
    connect(d->m_pCalendar, &FyGUI::FyCalendarEx::SngEndYearMonthChanged, this,
            &RvDateCalendar::OnEndYearMonthChanged);
    connect(d->m_pCalendar, &FyGUI::FyCalendarEx::SgnCalendarHide, this,
            &RvDateCalendar::OnCalendarHide);

    CommonFun::SetStyleSheet(this, QStringLiteral("DateCalendar"), QString(), QString());
}

// Defined here, where the private class is complete and can be deleted.
RvDateCalendar::~RvDateCalendar() = default;

void RvDateCalendar::SetTimeEditVisible(bool bVisible)
{
    d->m_pCalendar->SetTimeEditVisible(bVisible);
    // Must follow the call above, since the format is read from the calendar's setting.
    d->UpdateEntryFormat();
}

void RvDateCalendar::SetRestrcitDateRange(int iRange)
{
    d->m_pCalendar->SetRestrcitDateRange(iRange);
}

void RvDateCalendar::DateTimeRange(QDateTime &dtStart, QDateTime &dtEnd) const
{
    d->m_pCalendar->DateTimeRange(dtStart, dtEnd);
}

void RvDateCalendar::SetSelDate(const QDateTime &dtStart, const QDateTime &dtEnd)
{
    // Unlike Accept, this takes the range without Check and emits no signal of its own. It still
    // becomes the range a refused pick returns to.
    setText(DtConvToString(dtStart, dtEnd));
    d->m_pCalendar->SetSelDate(dtStart, dtEnd);
    d->m_dtAcceptedStart = dtStart;
    d->m_dtAcceptedEnd = dtEnd;
}

QString RvDateCalendar::DtConvToString(const QDateTime &dtStart, const QDateTime &dtEnd)
{
    // Shows the dates alone even when times can be edited. Two invalid times give just "-".
    return dtStart.toString(DateFormat) + QLatin1Char('-') + dtEnd.toString(DateFormat);
}

QPoint RvDateCalendar::GetCalendarPos() const
{
    const QPoint ptCorner = mapToGlobal(QPoint(width(), height()));
    const int iCalendarHeight = d->m_pCalendar->height();
    // Starts from the button's lower right corner: the calendar stands to its right with the
    // bottoms level. With the corner at y 500 and a height of 320, the top is at 180.
    QPoint ptPos(ptCorner.x(), ptCorner.y() - iCalendarHeight);
    const QScreen *pScreen = QGuiApplication::screenAt(mapToGlobal(rect().center()));
    // The button's centre can lie on no screen, for example when its window is partly moved off;
    // the widget's own screen then serves.
    if (!pScreen)
        pScreen = screen();
    if (!pScreen)
        return ptPos;
    const QRect available = pScreen->availableGeometry();
    // Too little room above, so the calendar's top is set level with the button's. With the corner
    // at y 200, a height of 320 would give -120; a button 30 high moves it to 170.
    if (ptPos.y() < available.top())
        ptPos.setY(ptCorner.y() - height());
    if (ptPos.y() > available.bottom())
        ptPos.ry() -= iCalendarHeight;
    return ptPos;
}

void RvDateCalendar::SetRangeEditable(bool bOn)
{
    d->ShowRow(d->m_pEntryRow, &RvDateCalendarPrivate::BuildEntryRow, bOn);
}

bool RvDateCalendar::IsRangeEditable() const
{
    return d->m_pEntryRow && !d->m_pEntryRow->isHidden();
}

void RvDateCalendar::SetPresetsVisible(bool bOn)
{
    d->ShowRow(d->m_pPresetRow, &RvDateCalendarPrivate::BuildPresetRow, bOn);
}

bool RvDateCalendar::IsPresetsVisible() const
{
    return d->m_pPresetRow && !d->m_pPresetRow->isHidden();
}

void RvDateCalendar::SetLatestDateTime(const QDateTime &dtLatest)
{
    // Two invalid values both mean no limit, so they count as no change.
    if (dtLatest == d->m_dtLatest || (!dtLatest.isValid() && !d->m_dtLatest.isValid()))
        return;
    d->m_dtLatest = dtLatest.isValid() ? dtLatest : QDateTime();
    // Only the fields follow at once; the range already taken is not checked again.
    d->UpdateEntryFormat();
}

QDateTime RvDateCalendar::GetLatestDateTime() const
{
    return d->m_dtLatest;
}

bool RvDateCalendar::PresetRange(Preset ePreset, const QDateTime &dtNow, QDateTime &dtStart,
                                 QDateTime &dtEnd)
{
    // dtStart and dtEnd are left as they were whenever this gives false.
    if (!dtNow.isValid())
        return false;
    const QDate dateToday = dtNow.date();
    // Month steps start from the 1st, a day every month has; from the 31st, addMonths would have
    // to shorten the day.
    const QDate dateMonth(dateToday.year(), dateToday.month(), 1);
    QDate dateFirst;
    QDate dateLast;
    switch (ePreset) {
    case PresetToday:
        dateFirst = dateLast = dateToday;
        break;
    case PresetYesterday:
        dateFirst = dateLast = dateToday.addDays(-1);
        break;
    case PresetLast7Days:
        // Today is one of the seven days: on the 10th the range is the 4th to the 10th.
        dateFirst = dateToday.addDays(-6);
        dateLast = dateToday;
        break;
    case PresetThisMonth:
        dateFirst = dateMonth;
        // The day before the next month's 1st is this month's last, whatever its length. It can
        // lie in the future; Check cuts it when a latest moment is set.
        dateLast = dateMonth.addMonths(1).addDays(-1);
        break;
    case PresetLastMonth:
        // In January this gives December of the year before.
        dateFirst = dateMonth.addMonths(-1);
        dateLast = dateMonth.addDays(-1);
        break;
    default:
        return false;
    }
    dtStart = QDateTime(dateFirst, DayStart);
    dtEnd = QDateTime(dateLast, DayEnd);
    return true;
}

void RvDateCalendar::mousePressEvent(QMouseEvent *pEvent)
{
    // The base class is not called, so QPushButton's own press and toggle handling does not start;
    // the checked state is set below.
    Q_UNUSED(pEvent);
    if (!d->m_pCalendar->isVisible()) {
        // Done before each opening, so text typed earlier but never applied is replaced by the
        // current range and an old message is gone.
        d->SyncEntry();
        // Placed before it is shown, so that it does not appear elsewhere first and jump.
        d->m_pCalendar->move(GetCalendarPos());
        d->m_pCalendar->show();
    } else {
        d->m_pCalendar->hide();
    }
    setChecked(true);
}

bool RvDateCalendar::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched == d->m_pCalendar) {
        // Reached however the pop-up closes: by a click outside, an applied range or a second
        // press.
        if (pEvent->type() == QEvent::Hide)
            setChecked(false);
        // The event is only watched; false lets the calendar handle it as usual.
        return false;
    }
    if (d->m_pEntryRow && (pWatched == d->m_pStartEdit || pWatched == d->m_pEndEdit)
        && pEvent->type() == QEvent::KeyPress) {
        const int iKey = static_cast<QKeyEvent *>(pEvent)->key();
        if (iKey == Qt::Key_Return || iKey == Qt::Key_Enter) {
            d->ApplyTyped();
            // Enter is used up here and does not reach the field.
            return true;
        }
    }
    return QPushButton::eventFilter(pWatched, pEvent);
}

void RvDateCalendar::OnDateTimeChanged()
{
    QDateTime dtStart;
    QDateTime dtEnd;
    d->m_pCalendar->DateTimeRange(dtStart, dtEnd);
    // Check runs here only when a latest moment is set; without one the calendar's pick is taken
    // as it is.
    if (d->m_dtLatest.isValid() && dtStart.isValid()) {
        // Check works on a copy, so that comparing it with dtEnd shows whether the end was cut.
        // With a latest moment of 15:00 today, a pick ending today at 23:59:59 comes back as
        // 15:00.
        QDateTime dtCut = dtEnd;
        const QString strRefusal = d->Check(dtStart, dtCut);
        if (!strRefusal.isEmpty()) {
            // The calendar already holds the refused pick, so the last accepted range is selected
            // again. The button's text was not touched yet and still fits.
            d->m_pCalendar->SetSelDate(d->m_dtAcceptedStart, d->m_dtAcceptedEnd);
            CTipLabel::Instance()->showTips(this, strRefusal, CTipLabel::Left);
            return;
        }
        if (dtCut != dtEnd) {
            // Accept also puts the cut end into the calendar and emits the signal; the return
            // keeps it from being emitted a second time below.
            d->Accept(dtStart, dtCut);
            return;
        }
    }
    // The calendar made this selection itself, so unlike in Accept it is not set again.
    setText(DtConvToString(dtStart, dtEnd));
    d->m_dtAcceptedStart = dtStart;
    d->m_dtAcceptedEnd = dtEnd;
    Q_EMIT SgnDateTimeChanged(dtStart, dtEnd);
}

void RvDateCalendar::OnStartYearMonthChanged()
{
    QDateTime dtStart;
    QDateTime dtEnd;
    d->m_pCalendar->DateTimeRange(dtStart, dtEnd);
    // Without a valid start, year and month are both 0.
    Q_EMIT SgnStartYearMonthChanged(dtStart.date().year(), dtStart.date().month());
}

void RvDateCalendar::OnEndYearMonthChanged()
{
    QDateTime dtStart;
    QDateTime dtEnd;
    d->m_pCalendar->DateTimeRange(dtStart, dtEnd);
    // Takes the end of the range, where its counterpart above takes the start; an invalid end
    // gives 0 and 0.
    Q_EMIT SgnEndYearMonthChanged(dtEnd.date().year(), dtEnd.date().month());
}

void RvDateCalendar::OnCalendarHide()
{
    // Does nothing when the pop-up is already hidden; otherwise the Hide event unchecks the
    // button.
    d->m_pCalendar->hide();
}

} // namespace UICommonMdl
