// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QPlainTextEdit>

namespace Gallery {

// Shows every signal of the watched widgets with its arguments; with --log the same lines go
// to standard output, one per signal.
class EventLog : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit EventLog(QWidget *parent = nullptr);

    void SetEchoToStdout(bool bEcho);
    // Logs every signal that pObject's library classes declare, under strLabel.
    void Watch(QObject *pObject, const QString &strLabel);
    void Log(const QString &strLabel, const QString &strText);

private:
    bool m_bEcho = false;
};

} // namespace Gallery
