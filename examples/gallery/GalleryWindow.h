// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "GalleryRegistry.h"

#include <QMainWindow>

class QLineEdit;
class QListWidget;
class QStackedWidget;

namespace Gallery {

class EventLog;

// One page per subsystem, each built from the sections registered for it, and the event log.
class GalleryWindow : public QMainWindow
{
    Q_OBJECT
public:
    // strLogFilter: the event log's filter from the start (see EventLog::SetFilter).
    explicit GalleryWindow(bool bLogToStdout, const QString &strLogFilter = QString(),
                           QWidget *parent = nullptr);

    // Renders every page into strFolder/<page>.png; false when a file cannot be written.
    bool SaveScreenshots(const QString &strFolder);

private:
    QListWidget *m_pPageList;
    QStackedWidget *m_pPages;
    EventLog *m_pLog;
    QLineEdit *m_pLogFilter;
    Context m_context;
    QStringList m_pageIds;
};

} // namespace Gallery
