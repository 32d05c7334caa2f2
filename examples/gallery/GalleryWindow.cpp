// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "GalleryWindow.h"

#include "EventLog.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QUndoGroup>
#include <QVBoxLayout>

#include <algorithm>

namespace Gallery {

namespace {

// Builds the gallery's main window from a fixed table of pages and the sections registered under
// each page id. The constructor prepares the event log and undo group first, because buildPage
// hands them to the section factories through the shared Context. The page list drives the page
// stack by row number, so table order, list rows, stack indexes and m_pageIds must stay in step.
// SaveScreenshots walks the same rows and grabs the whole window for each.
struct PageInfo
{
    const char *pszId;
    const char *pszTitle;
};

// Table order is the order of the list rows. The id must equal the page text given to
// GALLERY_SECTION, since buildPage compares them exactly; a section with an unlisted id is shown
// on no page.
const PageInfo Pages[] = {
    { "tvwall", QT_TRANSLATE_NOOP("Gallery", "TV wall") },
    { "lists", QT_TRANSLATE_NOOP("Gallery", "Lists and combo boxes") },
    { "navigation", QT_TRANSLATE_NOOP("Gallery", "Navigation") },
    { "inputs", QT_TRANSLATE_NOOP("Gallery", "Inputs") },
    { "dialogs", QT_TRANSLATE_NOOP("Gallery", "Dialogs and panels") },
    { "sidepanel", QT_TRANSLATE_NOOP("Gallery", "Side panel") },
    { "volume", QT_TRANSLATE_NOOP("Gallery", "Volume") },
    { "skin", QT_TRANSLATE_NOOP("Gallery", "Skin") },
};

QWidget *buildPage(const QString &strId, Context &context)
{
    std::vector<Section> sections;
    for (const Section &section : Sections()) {
        if (section.strPage == strId)
            sections.push_back(section);
    }
    // The sort is stable, so sections with equal iOrder keep their order of registration.
    std::stable_sort(sections.begin(), sections.end(),
                     [](const Section &a, const Section &b) { return a.iOrder < b.iOrder; });

    auto *pContent = new QWidget;
    pContent->setObjectName(QStringLiteral("galleryPage_") + strId);
    auto *pLayout = new QVBoxLayout(pContent);
    if (sections.empty())
        pLayout->addWidget(new QLabel(QObject::tr("Nothing on this page yet.")));
    for (const Section &section : sections) {
        auto *pBox = new QGroupBox(section.strTitle);
        auto *pBoxLayout = new QVBoxLayout(pBox);
        // A factory may return null; its titled box then stays on the page, empty.
        if (QWidget *pDemo = section.factory(context))
            pBoxLayout->addWidget(pDemo);
        // A single demo fills its page (the TV wall); several stack at their natural size.
        pLayout->addWidget(pBox, sections.size() == 1 ? 1 : 0);
    }
    // With no section or several, the stretch takes the spare height, so the contents stay at the
    // top.
    if (sections.size() != 1)
        pLayout->addStretch(1);

    auto *pScroll = new QScrollArea;
    pScroll->setWidgetResizable(true);
    pScroll->setWidget(pContent);
    return pScroll;
}

} // namespace

GalleryWindow::GalleryWindow(bool bLogToStdout, const QString &strLogFilter, QWidget *parent)
    : QMainWindow(parent)
    , m_pPageList(new QListWidget)
    , m_pPages(new QStackedWidget)
    , m_pLog(new EventLog)
    , m_pLogFilter(new QLineEdit)
{
    setObjectName(QStringLiteral("galleryWindow"));
    setWindowTitle(tr("UICommonModule gallery"));
    m_pLog->SetEchoToStdout(bLogToStdout);
    // Set before the pages are built, so that what they log while starting is filtered too.
    m_pLog->SetFilter(strLogFilter);
    // Both context members must be set before buildPage runs below, because it calls the factories
    // at once.
    m_context.pLog = m_pLog;
    m_context.pUndoGroup = new QUndoGroup(this);

    // The stack of whatever a page edits; a TV wall with the focus takes the keys first.
    QMenu *pEditMenu = menuBar()->addMenu(tr("&Edit"));
    pEditMenu->setObjectName(QStringLiteral("galleryEditMenu"));
    QAction *pUndo = m_context.pUndoGroup->createUndoAction(this, tr("&Undo"));
    pUndo->setObjectName(QStringLiteral("galleryUndoAction"));
    pUndo->setShortcuts(QKeySequence::Undo);
    QAction *pRedo = m_context.pUndoGroup->createRedoAction(this, tr("&Redo"));
    pRedo->setObjectName(QStringLiteral("galleryRedoAction"));
    pRedo->setShortcuts(QKeySequence::Redo);
    pEditMenu->addAction(pUndo);
    pEditMenu->addAction(pRedo);

    m_pPageList->setObjectName(QStringLiteral("galleryPageList"));
    m_pPageList->setFixedWidth(180);
    for (const PageInfo &page : Pages) {
        m_pageIds << QString::fromLatin1(page.pszId);
        m_pPageList->addItem(tr(page.pszTitle));
        // The id is appended just before the page is built, so last() is this page's id and its
        // position is the page's stack index.
        m_pPages->addWidget(buildPage(m_pageIds.last(), m_context));
    }
    // Connected before the first row is chosen, so that this choice also reaches the stack.
    connect(m_pPageList, &QListWidget::currentRowChanged, m_pPages,
            &QStackedWidget::setCurrentIndex);
    m_pPageList->setCurrentRow(0);

    auto *pCentral = new QWidget;
    auto *pLayout = new QHBoxLayout(pCentral);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pPageList);
    pLayout->addWidget(m_pPages, 1);
    setCentralWidget(pCentral);

    auto *pDock = new QDockWidget(tr("Event log"), this);
    pDock->setObjectName(QStringLiteral("galleryEventLogDock"));
    m_pLogFilter->setObjectName(QStringLiteral("galleryEventLogFilter"));
    m_pLogFilter->setPlaceholderText(tr("Filter the log (regular expression)"));
    m_pLogFilter->setAccessibleName(tr("Event log filter"));
    m_pLogFilter->setClearButtonEnabled(true);
    // The text is set before the connection is made, so it does not apply the filter that the log
    // already has a second time.
    m_pLogFilter->setText(strLogFilter);
    connect(m_pLogFilter, &QLineEdit::textChanged, m_pLog, &EventLog::SetFilter);
    auto *pLogPanel = new QWidget;
    auto *pLogLayout = new QVBoxLayout(pLogPanel);
    pLogLayout->setContentsMargins(0, 0, 0, 0);
    pLogLayout->addWidget(m_pLogFilter);
    pLogLayout->addWidget(m_pLog);
    pDock->setWidget(pLogPanel);
    addDockWidget(Qt::BottomDockWidgetArea, pDock);
    resize(1280, 900);
}

bool GalleryWindow::SaveScreenshots(const QString &strFolder)
{
    if (!QDir().mkpath(strFolder))
        return false;
    bool bAllSaved = true;
    for (int i = 0; i < m_pageIds.size(); ++i) {
        m_pPageList->setCurrentRow(i);
        // Lets pending layout and paint events for the newly shown page run before the window is
        // grabbed.
        QApplication::processEvents();
        const QString strFile
            = strFolder + QLatin1Char('/') + m_pageIds.at(i) + QStringLiteral(".png");
        // save() stands left of &&, so it runs even after a failure: if the second page cannot be
        // written, the third is still tried and the result stays false.
        bAllSaved = grab().save(strFile, "PNG") && bAllSaved;
    }
    return bAllSaved;
}

} // namespace Gallery
