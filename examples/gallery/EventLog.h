// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringList>

namespace Gallery {

// Shows every signal of the watched widgets with its arguments; with --log the same lines go
// to standard output, one per signal. A filter narrows what is shown and printed without
// losing anything: clearing it shows every kept line again.
class EventLog : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit EventLog(QWidget *parent = nullptr);

    void SetEchoToStdout(bool bEcho);
    // Shows only the lines that strPattern (a regular expression, case insensitive) finds;
    // a pattern that is no valid expression is looked for as plain text; empty shows all.
    void SetFilter(const QString &strPattern);
    QString Filter() const;
    // Logs every signal that pObject's library classes declare, under strLabel.
    void Watch(QObject *pObject, const QString &strLabel);
    void Log(const QString &strLabel, const QString &strText);

private:
    bool Matches(const QString &strLine) const;

    bool m_bEcho = false;
    QString m_strFilter;
    QRegularExpression m_filter;
    // Every line with its time, shown or not, the oldest dropped beyond the view's limit.
    QStringList m_lines;
};

} // namespace Gallery
