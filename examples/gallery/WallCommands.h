// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace Gallery {

// Drives the TV-wall page from standard input, one command a line, so a script (the
// accessibility test) can play a session and watch what assistive tools are told:
//   page ROW | mode editing|live | open SCREEN L T R B | select SCREEN WINDOW |
//   move SCREEN WINDOW L T R B | content SCREEN WINDOW TEXT | delete SCREEN WINDOW | quit
// Rectangles are fractions of the screen. Each command answers "ok COMMAND" or "error COMMAND"
// on standard output once it is done.
class WallCommands : public QObject
{
    Q_OBJECT
public:
    explicit WallCommands(QWidget *pWindow);

private:
    void ReadLine();
    bool Run(const QStringList &lstWords);

    QWidget *m_pWindow;
    QSocketNotifier *m_pNotifier;
};

} // namespace Gallery
