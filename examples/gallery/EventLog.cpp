// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "EventLog.h"

#include "SignalWatcher.h"

#include <QTime>

#include <cstdio>

namespace Gallery {

EventLog::EventLog(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("galleryEventLog"));
    setReadOnly(true);
    setMaximumBlockCount(2000);
    setPlaceholderText(tr("Signals of the shown widgets appear here."));
}

void EventLog::SetEchoToStdout(bool bEcho)
{
    m_bEcho = bEcho;
}

void EventLog::Watch(QObject *pObject, const QString &strLabel)
{
    if (!pObject)
        return;
    new SignalWatcher(pObject, [this, strLabel](const QString &strText) {
        Log(strLabel, strText);
    });
}

void EventLog::Log(const QString &strLabel, const QString &strText)
{
    const QString strLine = strLabel + QLatin1Char(' ') + strText;
    appendPlainText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz ")) + strLine);
    if (m_bEcho) {
        std::fprintf(stdout, "%s\n", strLine.toUtf8().constData());
        std::fflush(stdout);
    }
}

} // namespace Gallery
