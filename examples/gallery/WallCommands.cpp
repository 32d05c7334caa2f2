// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "WallCommands.h"

#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QSocketNotifier>
#include <QToolBar>
#include <QWidget>

#include <cstdio>
#include <iostream>
#include <string>

namespace Gallery {

// Drives the gallery window by text commands from standard input. A notifier on descriptor 0 calls
// ReadLine, which splits each line into words, passes them to Run and answers with "ok" or "error"
// and the command. Run finds the page list, toolbar and TV wall by object name, so those names
// must match the ones the window and its pages set.
WallCommands::WallCommands(QWidget *pWindow)
    : QObject(pWindow)
    , m_pWindow(pWindow)
    , m_pNotifier(new QSocketNotifier(0, QSocketNotifier::Read, this))
{
    connect(m_pNotifier, &QSocketNotifier::activated, this, &WallCommands::ReadLine);
}

void WallCommands::ReadLine()
{
    // Lines that arrived together wait in the stream's buffer, where the notifier cannot see.
    do {
        std::string strLine;
        // At end of input the descriptor stays readable, so the notifier is switched off before
        // quitting or it would keep firing.
        if (!std::getline(std::cin, strLine)) {
            m_pNotifier->setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        const QString strCommand = QString::fromStdString(strLine).trimmed();
        const bool bDone = Run(strCommand.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        std::printf("%s %s\n", bDone ? "ok" : "error", qPrintable(strCommand));
        // Standard output is usually buffered in blocks when it goes to a pipe; without the flush
        // a waiting program might not see the answer.
        std::fflush(stdout);
    } while (std::cin.rdbuf()->in_avail() > 0);
}

bool WallCommands::Run(const QStringList &lstWords)
{
    if (lstWords.isEmpty())
        return false;
    const QString &strVerb = lstWords.first();
    if (strVerb == QLatin1String("quit")) {
        // quit() only asks the event loop to end, so ReadLine still prints its "ok". This verb and
        // "page" come before the wall lookup and work without a wall.
        QCoreApplication::quit();
        return true;
    }
    if (strVerb == QLatin1String("page") && lstWords.size() == 2) {
        auto *pList = m_pWindow->findChild<QListWidget *>(QStringLiteral("galleryPageList"));
        const int iRow = lstWords.at(1).toInt();
        if (!pList || iRow < 0 || iRow >= pList->count())
            return false;
        pList->setCurrentRow(iRow);
        return true;
    }
    auto *pWall
        = m_pWindow->findChild<UICommonMdl::FyTVWallOperateWnd *>(QStringLiteral("galleryTVWall"));
    if (!pWall)
        return false;
    // Takes at most the six words after the verb; a word that is no number becomes 0, and value()
    // gives 0 for a missing one. "move 0 2 0.1 0.1 0.5 0.5" yields screen 0, window 2 and a
    // rectangle starting at index 2.
    QVector<double> vecNumbers;
    for (int i = 1; i < lstWords.size() && i < 7; ++i)
        vecNumbers.append(lstWords.at(i).toDouble());
    auto rectFrom = [&vecNumbers](int iFirst) {
        FyGUI::StructScaleRect struScale;
        struScale.dLeft = vecNumbers.value(iFirst);
        struScale.dTop = vecNumbers.value(iFirst + 1);
        struScale.dRight = vecNumbers.value(iFirst + 2);
        struScale.dBottom = vecNumbers.value(iFirst + 3);
        struScale.bFreeMode = true;
        return struScale;
    };
    const int iScreen = static_cast<int>(vecNumbers.value(0));
    const int iWindow = static_cast<int>(vecNumbers.value(1));
    if (strVerb == QLatin1String("mode") && lstWords.size() == 2) {
        auto *pBar = m_pWindow->findChild<QToolBar *>(QStringLiteral("galleryTVWallToolBar"));
        const QList<QAction *> lstActions = pBar ? pBar->actions() : QList<QAction *>();
        const int iAction = lstWords.at(1) == QLatin1String("editing") ? 0 : 1;
        if (lstActions.size() < 2)
            return false;
        lstActions.at(iAction)->trigger();
        return true;
    }
    // "open" has no window number, so its rectangle starts at index 1; a negative result from the
    // wall is reported as an error.
    if (strVerb == QLatin1String("open") && lstWords.size() == 6)
        return pWall->OpenWindow(iScreen, rectFrom(1), QVariant()) >= 0;
    if (strVerb == QLatin1String("select") && lstWords.size() == 3) {
        pWall->SetSelectedWindowIndexs(iScreen, iWindow, true);
        return true;
    }
    if (strVerb == QLatin1String("move") && lstWords.size() == 7)
        return pWall->SetWindowScale(iScreen, iWindow, rectFrom(2));
    // The text starts at the fourth word and is joined with single spaces, so runs of spaces in
    // the command shrink to one.
    if (strVerb == QLatin1String("content") && lstWords.size() >= 4) {
        pWall->SetWindowContentText(iScreen, iWindow, lstWords.mid(3).join(QLatin1Char(' ')));
        return true;
    }
    if (strVerb == QLatin1String("delete") && lstWords.size() == 3)
        return pWall->DeleteWindow(iScreen, iWindow);
    return false;
}

} // namespace Gallery
