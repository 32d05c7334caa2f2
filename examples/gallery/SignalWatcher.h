// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QVector>

#include <functional>

namespace Gallery {

// Receives every signal that the library's classes declare on one object and reports it as
// "Name(arg, ...)". Like QSignalSpy it takes the calls through qt_metacall, so no slot has
// to be written per signal. Deletes itself with the watched object.
class SignalWatcher : public QObject
{
public:
    SignalWatcher(QObject *pWatched, std::function<void(const QString &)> report);

    int qt_metacall(QMetaObject::Call call, int iMethod, void **ppArgs) override;

private:
    QString Describe(const QMetaMethod &method, void **ppArgs) const;

    QVector<QMetaMethod> m_signals;
    std::function<void(const QString &)> m_report;
};

} // namespace Gallery
