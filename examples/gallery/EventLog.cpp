// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "EventLog.h"

#include "SignalWatcher.h"

#include <QTime>

#include <cstdio>

namespace Gallery {

namespace {
// Keeps a bounded history of timed lines and shows those that pass the filter. Watch routes an
// object's reports into Log, which stores each line before testing it, and SetFilter rebuilds the
// view from that history. Lines hidden by one filter can therefore return under another.
constexpr int MaxLines = 2000;
}

EventLog::EventLog(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("galleryEventLog"));
    setReadOnly(true);
    setMaximumBlockCount(MaxLines);
    setPlaceholderText(tr("Signals of the shown widgets appear here."));
    setAccessibleName(tr("Event log"));
}

void EventLog::SetEchoToStdout(bool bEcho)
{
    m_bEcho = bEcho;
}

void EventLog::SetFilter(const QString &strPattern)
{
    if (strPattern == m_strFilter)
        return;
    m_strFilter = strPattern;
    m_filter = QRegularExpression(strPattern, QRegularExpression::CaseInsensitiveOption);
    // A pattern that is not a valid expression, such as "a(", is searched for as literal text.
    if (!m_filter.isValid())
        m_filter = QRegularExpression(QRegularExpression::escape(strPattern),
                                      QRegularExpression::CaseInsensitiveOption);
    QStringList shown;
    for (const QString &strLine : qAsConst(m_lines)) {
        if (Matches(strLine))
            shown << strLine;
    }
    setPlainText(shown.join(QLatin1Char('\n')));
    moveCursor(QTextCursor::End);
}

QString EventLog::Filter() const
{
    return m_strFilter;
}

void EventLog::Watch(QObject *pObject, const QString &strLabel)
{
    if (!pObject)
        return;
    // The callback holds a plain this pointer, so the log must outlive its reports.
    new SignalWatcher(pObject,
                      [this, strLabel](const QString &strText) { Log(strLabel, strText); });
}

void EventLog::Log(const QString &strLabel, const QString &strText)
{
    const QString strLine = strLabel + QLatin1Char(' ') + strText;
    const QString strTimed
        = QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz ")) + strLine;
    m_lines << strTimed;
    // One line is added per call, so removing one is enough: 2001 becomes 2000.
    if (m_lines.size() > MaxLines)
        m_lines.removeFirst();
    if (!Matches(strLine))
        return;
    appendPlainText(strTimed);
    if (m_bEcho) {
        std::fprintf(stdout, "%s\n", strLine.toUtf8().constData());
        // Flushing lets a program reading the pipe see each line at once.
        std::fflush(stdout);
    }
}

bool EventLog::Matches(const QString &strLine) const
{
    return m_strFilter.isEmpty() || m_filter.match(strLine).hasMatch();
}

} // namespace Gallery
