// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "EventLog.h"
#include "GalleryRegistry.h"

#include "UI/Common/CommonFun.h"
#include "UI/NavigationBar/NavBarShadeWidget.h"
#include "UI/NavigationBar/NavigationBarCtrl.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

using UICommonMdl::CNavigationBarCtrl;
using UICommonMdl::CommonFun;

namespace {

// Builds two gallery sections that show the same navigation bar in its automatic and button modes.
// One table drives both: an entry supplies the icon files, the label and the text of the page, and
// its position in the table is the item index in the bar and the page index in the stack. A click
// on the bar therefore selects its page directly through a signal. The two sections differ only in
// a flag and in the label used for the log.
struct NavEntry
{
    const char *pszIcon;
    const char *pszText;
    const char *pszDescription;
};

// Order matters: positions 0 and 3, live view and alarms, are the ones animated by number below.
// The macro only marks the texts for translation; tr() translates them when the demo is built.
const NavEntry NavEntries[] = {
    { "Live", QT_TRANSLATE_NOOP("Gallery", "Live view"),
      QT_TRANSLATE_NOOP("Gallery", "Camera streams of the selected site in a 2 x 2 layout.") },
    { "Playback", QT_TRANSLATE_NOOP("Gallery", "Playback"),
      QT_TRANSLATE_NOOP("Gallery", "Recorded video by camera and time range.") },
    { "TVWall", QT_TRANSLATE_NOOP("Gallery", "TV wall"),
      QT_TRANSLATE_NOOP("Gallery", "Monitors of the control-room wall and their windows.") },
    { "Alarm", QT_TRANSLATE_NOOP("Gallery", "Alarms"),
      QT_TRANSLATE_NOOP("Gallery", "3 unacknowledged alarms: motion at Gate 2, tamper at Lobby.") },
    { "Map", QT_TRANSLATE_NOOP("Gallery", "E-map"),
      QT_TRANSLATE_NOOP("Gallery", "Site plan with camera and door positions.") },
    { "Settings", QT_TRANSLATE_NOOP("Gallery", "Settings"),
      QT_TRANSLATE_NOOP("Gallery", "Devices, users and recording schedules.") },
};

// Builds the file name from stem and suffix: "Live" with "Hover.png" gives "NavLiveHover.png".
// Passing both to one arg() call replaces them in a single pass.
QString NavImage(const char *pszIcon, const char *pszSuffix)
{
    return CommonFun::GetSkinPath(
        QStringLiteral("UICommonModule/NavigationBar"),
        QStringLiteral("Nav%1%2").arg(QLatin1String(pszIcon), QLatin1String(pszSuffix)));
}

// Puts three images into one icon, so the state is chosen by icon mode when painting. An empty
// QSize leaves the size to the image file.
QIcon NavIcon(const char *pszIcon)
{
    QIcon icon;
    icon.addFile(NavImage(pszIcon, ".png"), QSize(), QIcon::Normal);
    icon.addFile(NavImage(pszIcon, "Hover.png"), QSize(), QIcon::Active);
    icon.addFile(NavImage(pszIcon, "Selected.png"), QSize(), QIcon::Selected);
    return icon;
}

// A client window: the bar on the left, the page of the chosen item beside it, and the
// bar's panel sliding over both.
QWidget *MakeNavigationDemo(Gallery::Context &context, bool bButtonMode, const QString &strLabel)
{
    auto *pDemo = new QWidget;
    auto *pDemoLayout = new QVBoxLayout(pDemo);
    pDemoLayout->setContentsMargins(0, 0, 0, 0);

    auto *pWindow = new QFrame;
    pWindow->setObjectName(QStringLiteral("navigationClientWindow"));
    pWindow->setMinimumSize(760, 420);
    // The background rule names the object because QLabel is a QFrame too; a bare QFrame selector
    // would also colour the page labels.
    pWindow->setStyleSheet(QStringLiteral("QFrame#navigationClientWindow { background: #1e242c; }"
                                          "QLabel { color: #c9d4e0; font-size: 15px; }"));
    auto *pWindowLayout = new QHBoxLayout(pWindow);
    pWindowLayout->setContentsMargins(0, 0, 0, 0);
    pWindowLayout->setSpacing(0);

    auto *pBar = new CNavigationBarCtrl;
    auto *pPages = new QStackedWidget;
    pWindowLayout->addWidget(pBar);
    pWindowLayout->addWidget(pPages, 1);
    // The panel gets the whole window as parent, since a child widget is clipped to its parent and
    // could not cover the pages from inside the bar.
    pBar->SetShadeWidgetParent(pWindow);
    // Here true means button mode and false means automatic, as the two callers below show,
    // although the name suggests the reverse.
    pBar->SetAutoType(bButtonMode);

    // The same number goes to the bar as item index and, through the order of addWidget, to the
    // stack as page index. Skipping an entry in only one of them would make clicks open the wrong
    // page.
    int nIndex = 0;
    for (const NavEntry &entry : NavEntries) {
        const QString strText = QObject::tr(entry.pszText);
        pBar->AddItem(nIndex, NavIcon(entry.pszIcon), strText);
        pBar->SetMoviePath(nIndex, NavImage(entry.pszIcon, ".gif"));
        auto *pPage = new QLabel(
            QStringLiteral("<h2>%1</h2><p>%2</p>").arg(strText, QObject::tr(entry.pszDescription)));
        pPage->setAlignment(Qt::AlignCenter);
        pPage->setWordWrap(true);
        pPages->addWidget(pPage);
        ++nIndex;
    }
    // The stack already shows its first page, so selecting item 0 brings the bar in line with it.
    pBar->SetCurrentIndex(0);
    // Live recording and pending alarms keep their icons moving.
    pBar->EnableMovie(0, true);
    pBar->EnableMovie(3, true);
    QObject::connect(pBar, &CNavigationBarCtrl::SignalClickedItem, pPages,
                     &QStackedWidget::setCurrentIndex);
    context.pLog->Watch(pBar, strLabel);
    // The panel is a separate object from the bar, so it is watched under its own label, for
    // example "navBarAuto.panel".
    context.pLog->Watch(pBar->GetShadeWidget(), strLabel + QStringLiteral(".panel"));

    auto *pAnimateAll = new QCheckBox(QObject::tr("Animate every icon"));
    // Unchecking restores the starting state instead of stopping everything: items 0 and 3 stay
    // animated, so this condition has to agree with the two EnableMovie calls above.
    QObject::connect(pAnimateAll, &QCheckBox::toggled, pBar, [pBar](bool bAll) {
        for (int i = 0; i < int(std::size(NavEntries)); ++i)
            pBar->EnableMovie(i, bAll || i == 0 || i == 3);
    });
    pDemoLayout->addWidget(pAnimateAll);
    pDemoLayout->addWidget(pWindow, 1);
    return pDemo;
}

} // namespace

// Passes false for the mode flag, which leaves the bar in automatic mode.
GALLERY_SECTION(makeNavigationAuto, "navigation", 10,
                "Navigation bar, automatic mode (opens on entry, closes on leaving the panel)")
{
    return MakeNavigationDemo(context, false, QStringLiteral("navBarAuto"));
}

// Builds its own bar and pages, so using one section does not affect the other.
GALLERY_SECTION(makeNavigationButtons, "navigation", 20,
                "Navigation bar, button mode (show and hide buttons)")
{
    return MakeNavigationDemo(context, true, QStringLiteral("navBarButtons"));
}
