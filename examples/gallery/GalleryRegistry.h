// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QString>

#include <vector>

class QUndoGroup;
class QWidget;

namespace Gallery {

class EventLog;

struct Context
{
    EventLog *pLog = nullptr;
    // Behind the window's Edit menu: a page adds its undo stacks and makes the one in use active.
    QUndoGroup *pUndoGroup = nullptr;
};

using SectionFactory = QWidget *(*)(Context &);

// One demo on a gallery page. Pages: "tvwall", "lists", "navigation", "inputs", "dialogs",
// "sidepanel", "volume", "skin".
struct Section
{
    QString strPage;
    int iOrder = 0;
    QString strTitle;
    SectionFactory factory = nullptr;
};

struct SectionRegistration
{
    SectionRegistration(const char *pszPage, int iOrder, const char *pszTitle,
                        SectionFactory factory);
};

const std::vector<Section> &Sections();

} // namespace Gallery

// GALLERY_SECTION(makeDemo, "inputs", 10, "IPv4 address") { ... return widget; }
#define GALLERY_SECTION(name, page, order, title)                                                  \
    static QWidget *name(Gallery::Context &);                                                      \
    static const Gallery::SectionRegistration name##Registration(page, order, title, name);        \
    static QWidget *name(Gallery::Context &context)
