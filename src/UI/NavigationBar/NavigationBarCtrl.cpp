// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/NavigationBar/NavigationBarCtrl.h"

#include "UI/Common/ReducedMotion.h"
#include "UI/Common/SkinSearchPath.h"
#include "UI/NavigationBar/NavBarShadeWidget.h"
#include "UI/NavigationBar/NavigationBarStyle.h"

#include "FyGui/FyToolListView.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace UICommonMdl {

// Keeps a narrow icon list and a wider panel in step and slides the panel over the bar by
// animating its geometry. Calls that change items go to the list and, once SetShadeWidgetParent
// has created it, to the panel; a click in one is relayed as SignalClickedItem and then selected
// in the other. OpenShade and CloseShade do the sliding and also widen and narrow the bar. Pointer
// entry and leave call them directly, while the buttons go through flodItems, which alone changes
// m_bFold. The panel does not receive items or settings passed in before it existed, so create it
// first.
class Ui_CNavigationBarCtrl
{
public:
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QWidget *ctnNavigationBar = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *wgtShowBtn = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *btnShow = nullptr;
    FyGUI::FyToolListView *m_pNavToolList = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;

    void setupUi(QWidget *pBar)
    {
        if (pBar->objectName().isEmpty())
            pBar->setObjectName(QStringLiteral("CNavigationBarCtrl"));
        pBar->resize(92, 649);
        pBar->setMinimumSize(QSize(47, 0));

        horizontalLayout_2 = new QHBoxLayout(pBar);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setContentsMargins(0, 0, 0, 0);

        ctnNavigationBar = new QWidget(pBar);
        ctnNavigationBar->setObjectName(QStringLiteral("ctnNavigationBar"));
        verticalLayout = new QVBoxLayout(ctnNavigationBar);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        // The 1 px right margin plus the list's fixed 59 px gives 60 px, which is ClosedBarWidth.
        // Change the three together.
        verticalLayout->setContentsMargins(0, 0, 1, 0);

        wgtShowBtn = new QWidget(ctnNavigationBar);
        wgtShowBtn->setObjectName(QStringLiteral("wgtShowBtn"));
        wgtShowBtn->setMinimumSize(QSize(0, NavBar::ButtonStripHeight));
        wgtShowBtn->setMaximumSize(QSize(QWIDGETSIZE_MAX, NavBar::ButtonStripHeight));
        horizontalLayout = new QHBoxLayout(wgtShowBtn);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        btnShow = new QPushButton(wgtShowBtn);
        btnShow->setObjectName(QStringLiteral("btnShow"));
        btnShow->setFixedSize(NavBar::StripButtonSize);
        btnShow->setFocusPolicy(Qt::NoFocus);
        horizontalLayout->addWidget(btnShow);
        verticalLayout->addWidget(wgtShowBtn);

        m_pNavToolList = new FyGUI::FyToolListView(ctnNavigationBar);
        m_pNavToolList->setObjectName(QStringLiteral("m_pNavToolList"));
        m_pNavToolList->setMinimumSize(QSize(NavBar::ListWidth, 0));
        m_pNavToolList->setMaximumSize(QSize(NavBar::ListWidth, QWIDGETSIZE_MAX));
        verticalLayout->addWidget(m_pNavToolList);

        horizontalLayout_2->addWidget(ctnNavigationBar);
        // The expanding spacer takes the extra width when OpenShade widens the bar, so the list
        // keeps its width at the left edge.
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_2->addItem(horizontalSpacer);

        pBar->setWindowTitle(QStringLiteral("Form"));
    }
};

// State behind the bar. The list lives in ui for as long as the bar does, while the panel can
// disappear at any moment, so code reads m_pShadeWidget again and tests it before use.
class CNavigationBarCtrlPrivate
{
public:
    explicit CNavigationBarCtrlPrivate(CNavigationBarCtrl *pBar)
        : q_ptr(pBar)
        , ui(std::make_unique<Ui_CNavigationBarCtrl>())
    { }

    CNavigationBarCtrl *const q_ptr;
    const std::unique_ptr<Ui_CNavigationBarCtrl> ui;
    // Owned by the shade parent, which may delete it before the bar.
    QPointer<CNavBarShadeWidget> m_pShadeWidget;
    // False means the pointer opens and closes the panel, true means the buttons do.
    bool m_bAutoType = false;
    // True after flodItems has opened the panel, false after it has closed it. It decides which
    // way the next flodItems call goes and whether SizeChange acts.
    bool m_bFold = false;
    // Both animations are created on first use, stay null until then and are children of the bar,
    // so they can outlive the panel they move.
    QPropertyAnimation *m_pShowAnimation = nullptr;
    QPropertyAnimation *m_pHideAnimation = nullptr;
};

CNavigationBarCtrl::CNavigationBarCtrl(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<CNavigationBarCtrlPrivate>(this))
{
    d->ui->setupUi(this);
    // The button strip belongs to button mode only; SetAutoType(true) shows it.
    d->ui->wgtShowBtn->hide();
    connect(d->ui->btnShow, &QPushButton::clicked, this, &CNavigationBarCtrl::OnShowBarShadeClick);
    d->ui->btnShow->setAccessibleName(tr("Show navigation bar"));
    setObjectName(QStringLiteral("CNavigationBarCtrl"));
    SkinSearchPath::SetObjectStyleSheet(this, NavBar::SkinFolder);
}

CNavigationBarCtrl::~CNavigationBarCtrl() = default;

void CNavigationBarCtrl::SetShadeWidgetParent(QWidget *pParent)
{
    CNavBarShadeWidget *pShade = new CNavBarShadeWidget(pParent);
    d->m_pShadeWidget = pShade;
    pShade->setObjectName(QStringLiteral("m_pNavShadeTooList"));
    // An explicit hide keeps Qt from showing the child together with its parent, so the panel
    // appears only when OpenShade calls show().
    pShade->hide();
    connect(pShade, &CNavBarShadeWidget::sgnMousePressOnItem, this,
            &CNavigationBarCtrl::OnNavBarShadelClick);
    connect(pShade, &CNavBarShadeWidget::sgnLeaveEvent, this,
            &CNavigationBarCtrl::OnNavBarShadeLeaveEvent);
    connect(pShade, &CNavBarShadeWidget::sgnHideShadeWgt, this,
            &CNavigationBarCtrl::OnHideBarShadeClick);
    // The list is the same object on each call, unlike the panel, so the unique connection
    // prevents a second one that would report each click twice.
    connect(d->ui->m_pNavToolList, &FyGUI::FyToolListView::SignalClickedItem, this,
            &CNavigationBarCtrl::OnSignalClickedItem, Qt::UniqueConnection);
    // Animations made for an earlier panel are pointed at the new one, because OpenShade and
    // CloseShade set the target only when they create an animation.
    for (QPropertyAnimation *pAnimation : { d->m_pShowAnimation, d->m_pHideAnimation }) {
        if (pAnimation)
            pAnimation->setTargetObject(pShade);
    }
    // With m_bFold still false this opens the new panel and emits Sigalflod(true).
    flodItems();
}

int CNavigationBarCtrl::AddItem(int nIndex, const QIcon &icon, const QString &strText)
{
    // The list takes no index and appends. Clicks and selections pass the same number between list
    // and panel, so nIndex must match the position the item gets in the list.
    d->ui->m_pNavToolList->AddItem(icon, strText);
    if (d->m_pShadeWidget)
        d->m_pShadeWidget->AddItem(nIndex, icon, strText);
    return 0;
}

int CNavigationBarCtrl::ModifyItem(int nIndex, const QIcon &icon, const QString &strText)
{
    d->ui->m_pNavToolList->SetItemIcon(nIndex, icon);
    d->ui->m_pNavToolList->SetItemText(nIndex, strText);
    if (d->m_pShadeWidget) {
        d->m_pShadeWidget->SetItemIcon(nIndex, icon);
        d->m_pShadeWidget->SetItemText(nIndex, strText);
    }
    return 0;
}

void CNavigationBarCtrl::SetItemVisible(int nIndex, bool bVisible)
{
    d->ui->m_pNavToolList->SetItemVisible(nIndex, bVisible);
    if (d->m_pShadeWidget)
        d->m_pShadeWidget->SetItemVisible(nIndex, bVisible);
}

void CNavigationBarCtrl::SetCurrentIndex(int nIndex)
{
    d->ui->m_pNavToolList->SetCurrentIndex(nIndex);
    if (d->m_pShadeWidget)
        d->m_pShadeWidget->SetCurrentIndex(nIndex);
}

void CNavigationBarCtrl::SetMoviePath(int nIndex, QString strPath)
{
    d->ui->m_pNavToolList->SetMoviePath(nIndex, strPath);
    if (d->m_pShadeWidget)
        d->m_pShadeWidget->SetMoviePath(nIndex, strPath);
}

void CNavigationBarCtrl::EnableMovie(int nIndex, bool bEnable)
{
    d->ui->m_pNavToolList->EnableMovie(nIndex, bEnable);
    if (d->m_pShadeWidget)
        d->m_pShadeWidget->EnableMovie(nIndex, bEnable);
}

// Changes the list only; the panel's button keeps the item text as its tool tip.
void CNavigationBarCtrl::SetItemToolTip(int nIndex, const QString &strToolTip)
{
    d->ui->m_pNavToolList->SetItemToolTip(nIndex, strToolTip);
}

// The bar remembers the mode, but a panel created later is not told of it, so call this after
// SetShadeWidgetParent.
void CNavigationBarCtrl::SetAutoType(bool bAutoType)
{
    d->m_bAutoType = bAutoType;
    if (d->m_pShadeWidget)
        d->m_pShadeWidget->SetAutoType(bAutoType);
    d->ui->wgtShowBtn->setVisible(bAutoType);
}

// The bar keeps no copy of this setting: without a panel the call has no effect.
void CNavigationBarCtrl::SetAutoResize(bool bAutoResize)
{
    if (d->m_pShadeWidget)
        d->m_pShadeWidget->SetAutoResize(bAutoResize);
}

void CNavigationBarCtrl::SizeChange()
{
    if (!d->m_bFold || !d->m_pShadeWidget)
        return;
    if (!d->m_pShowAnimation) {
        d->m_pShowAnimation = new QPropertyAnimation(d->m_pShadeWidget, "geometry", this);
        d->m_pShowAnimation->setObjectName(QStringLiteral("m_pShowAnimation"));
    }
    // The short duration stays for later open movements as well.
    d->m_pShowAnimation->setDuration(NavBar::SizeChangeDurationMs);
    // The open bar has already been widened, so the end width is a fixed value instead of another
    // addition. A bar opened from 60 px is now 60 + 120 = 180 px wide, equal to ResizedPanelWidth;
    // adding OpenExtraWidth again would give 300.
    const QRect rect = geometry();
    d->m_pShowAnimation->setStartValue(rect);
    d->m_pShowAnimation->setEndValue(
        QRect(rect.left(), rect.top(), NavBar::ResizedPanelWidth, rect.height()));
    StartAnimation(d->m_pShowAnimation);
}

void CNavigationBarCtrl::flodItems()
{
    if (!d->m_bFold) {
        // Without a panel m_bFold stays false and no signal is sent, so an open state is not
        // reported for a panel that does not exist.
        if (!d->m_pShadeWidget)
            return;
        OpenShade();
        d->m_bFold = true;
        emit Sigalflod(true);
        return;
    }
    // If the panel has been deleted meanwhile, CloseShade returns at once, but the state is still
    // reset and reported, so a new panel can be opened afterwards.
    CloseShade();
    d->m_bFold = false;
    emit Sigalflod(false);
}

CNavBarShadeWidget *CNavigationBarCtrl::GetShadeWidget() const
{
    return d->m_pShadeWidget;
}

void CNavigationBarCtrl::OnNavBarShadeLeaveEvent()
{
    if (!d->m_bAutoType)
        CloseShade();
}

void CNavigationBarCtrl::OnNavBarShadelClick(int nIndex)
{
    // Receivers are told before the list's selection has moved to nIndex.
    emit SignalClickedItem(nIndex);
    FyGUI::FyToolListView *pList = d->ui->m_pNavToolList;
    // The list's handler is detached while the selection is copied, so a click signal from the
    // list during that call would not be reported as a second click. The result tells whether a
    // connection existed; only then is it restored, which avoids adding a duplicate.
    const bool bConnected = disconnect(pList, &FyGUI::FyToolListView::SignalClickedItem, this,
                                       &CNavigationBarCtrl::OnSignalClickedItem);
    pList->SetCurrentIndex(nIndex);
    if (bConnected)
        connect(pList, &FyGUI::FyToolListView::SignalClickedItem, this,
                &CNavigationBarCtrl::OnSignalClickedItem);
}

void CNavigationBarCtrl::OnSignalClickedItem(int nIndex)
{
    emit SignalClickedItem(nIndex);
    // Read after the signal, so if a receiver has deleted the panel this is null and the method
    // ends.
    CNavBarShadeWidget *pShade = d->m_pShadeWidget;
    if (!pShade)
        return;
    const bool bConnected = disconnect(pShade, &CNavBarShadeWidget::sgnMousePressOnItem, this,
                                       &CNavigationBarCtrl::OnNavBarShadelClick);
    pShade->SetCurrentIndex(nIndex);
    if (bConnected)
        connect(pShade, &CNavBarShadeWidget::sgnMousePressOnItem, this,
                &CNavigationBarCtrl::OnNavBarShadelClick);
}

void CNavigationBarCtrl::OnShowBarShadeClick()
{
    flodItems();
}

void CNavigationBarCtrl::OnHideBarShadeClick()
{
    flodItems();
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
void CNavigationBarCtrl::enterEvent(QEnterEvent *)
#else
void CNavigationBarCtrl::enterEvent(EnterEvent *)
#endif
{
    // In button mode, entering the bar does nothing. Entering again while the panel is open
    // changes nothing either, as OpenShade returns early.
    if (!d->m_bAutoType && d->m_pShadeWidget)
        OpenShade();
}

void CNavigationBarCtrl::OpenShade()
{
    CNavBarShadeWidget *pShade = d->m_pShadeWidget;
    if (!pShade)
        return;
    if (!d->m_pShowAnimation) {
        d->m_pShowAnimation = new QPropertyAnimation(pShade, "geometry", this);
        d->m_pShowAnimation->setObjectName(QStringLiteral("m_pShowAnimation"));
        d->m_pShowAnimation->setDuration(NavBar::SlideDurationMs);
    }
    // A panel still sliding back counts as closed and turns round where it is.
    const bool bClosing
        = d->m_pHideAnimation && d->m_pHideAnimation->state() == QAbstractAnimation::Running;
    // The bar is already widened at this point; going on would add another 120 px to it.
    if (pShade->isVisible() && !bClosing)
        return;
    // Taken before setFixedWidth below, because the end value needs the closed width. A 60 px bar
    // gives a panel growing from 60 to 180 px. During closing the bar is already back at its
    // closed width, so the same sum holds.
    const QRect rect = geometry();
    // Both animations write the panel's geometry, so one must stop before the other starts.
    // Stopping short of the end does not emit finished, so the handler that hides the panel does
    // not run.
    if (bClosing)
        d->m_pHideAnimation->stop();
    d->m_pShowAnimation->setStartValue(bClosing ? pShade->geometry() : rect);
    d->m_pShowAnimation->setEndValue(rect.adjusted(0, 0, NavBar::OpenExtraWidth, 0));
    setFixedWidth(rect.width() + NavBar::OpenExtraWidth);
    pShade->show();
    StartAnimation(d->m_pShowAnimation);
}

void CNavigationBarCtrl::CloseShade()
{
    CNavBarShadeWidget *pShade = d->m_pShadeWidget;
    if (!pShade)
        return;
    if (!d->m_pHideAnimation) {
        d->m_pHideAnimation = new QPropertyAnimation(pShade, "geometry", this);
        d->m_pHideAnimation->setObjectName(QStringLiteral("m_pHideAnimation"));
        d->m_pHideAnimation->setDuration(NavBar::SlideDurationMs);
        // Connected once, when the animation is created. The panel is hidden only after it has
        // slid back, and the member is read at that moment because the panel may have been
        // replaced or deleted since.
        connect(d->m_pHideAnimation, &QAbstractAnimation::finished, this, [this] {
            if (d->m_pShadeWidget)
                d->m_pShadeWidget->hide();
        });
    }
    const bool bOpening
        = d->m_pShowAnimation && d->m_pShowAnimation->state() == QAbstractAnimation::Running;
    if (bOpening)
        d->m_pShowAnimation->stop();
    // Must come before geometry() is read below: the closed rectangle is the end value, and the
    // start is derived from it, 60 + 120 = 180 px.
    setFixedWidth(NavBar::ClosedBarWidth);
    // A close already under way continues undisturbed instead of jumping back to its start.
    if (d->m_pHideAnimation->state() != QAbstractAnimation::Running) {
        const QRect rect = geometry();
        // A panel caught while opening, say at 100 px, slides back from there; a fully open one
        // starts from the full width.
        d->m_pHideAnimation->setStartValue(bOpening ? pShade->geometry()
                                                 : rect.adjusted(0, 0, NavBar::OpenExtraWidth, 0));
        d->m_pHideAnimation->setEndValue(rect);
        StartAnimation(d->m_pHideAnimation);
    }
    setCursor(Qt::ArrowCursor);
    d->ui->m_pNavToolList->show();
}

} // namespace UICommonMdl
