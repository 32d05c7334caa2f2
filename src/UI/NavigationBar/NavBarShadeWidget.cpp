// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/NavigationBar/NavBarShadeWidget.h"

#include "UI/Common/SkinSearchPath.h"
#include "UI/NavigationBar/NavBarButton.h"
#include "UI/NavigationBar/NavigationBarStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMap>
#include <QPointer>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace UICommonMdl {

// Builds the fixed part of the panel: a strip with the hide button above m_centerWgt. The centre
// gets no layout here, because CNavBarShadeWidgetPrivate::Relayout makes a new one whenever the
// entries change.
class Ui_CNavBarShadeWidget
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *wgtHideBtn = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QPushButton *btnHide = nullptr;
    QWidget *m_centerWgt = nullptr;

    void setupUi(QWidget *pPanel)
    {
        if (pPanel->objectName().isEmpty())
            pPanel->setObjectName(QStringLiteral("CNavBarShadeWidget"));
        pPanel->resize(156, 800);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(pPanel->sizePolicy().hasHeightForWidth());
        pPanel->setSizePolicy(policy);
        pPanel->setMinimumSize(QSize(0, 0));
        pPanel->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        pPanel->setWindowOpacity(1.0);

        verticalLayout = new QVBoxLayout(pPanel);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        wgtHideBtn = new QWidget(pPanel);
        wgtHideBtn->setObjectName(QStringLiteral("wgtHideBtn"));
        wgtHideBtn->setMinimumSize(QSize(0, NavBar::ButtonStripHeight));
        wgtHideBtn->setMaximumSize(QSize(QWIDGETSIZE_MAX, NavBar::ButtonStripHeight));
        horizontalLayout = new QHBoxLayout(wgtHideBtn);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 10, 0);
        // Takes all spare width, which pushes btnHide to the right, 10 pixels from the edge.
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer);
        btnHide = new QPushButton(wgtHideBtn);
        btnHide->setObjectName(QStringLiteral("btnHide"));
        btnHide->setFixedSize(NavBar::StripButtonSize);
        btnHide->setFocusPolicy(Qt::NoFocus);
        horizontalLayout->addWidget(btnHide);
        verticalLayout->addWidget(wgtHideBtn);

        m_centerWgt = new QWidget(pPanel);
        m_centerWgt->setObjectName(QStringLiteral("m_centerWgt"));
        verticalLayout->addWidget(m_centerWgt);

        pPanel->setWindowTitle(QStringLiteral("Form"));
    }
};

// Entries and state of the panel. m_mapItems is the one record of which button belongs to which
// index; the layout and the button images are derived from it in Relayout.
class CNavBarShadeWidgetPrivate
{
public:
    struct NavItemInfo
    {
        CNavBarButton *pButton = nullptr;
        // The full icon with all its modes. The button itself gets just one image of it at a time,
        // so this copy is needed to switch to another mode later.
        QIcon icon;
    };

    explicit CNavBarShadeWidgetPrivate(CNavBarShadeWidget *pPanel, QWidget *pWatchedParent)
        : q_ptr(pPanel)
        , ui(std::make_unique<Ui_CNavBarShadeWidget>())
        , m_pWatchedParent(pWatchedParent)
    { }

    void Relayout();
    NavItemInfo *GetNavItem(int nIndex);
    // The entry whose button sent the current signal, with its index; null when none.
    NavItemInfo *FindSender(int &nIndex);

    CNavBarShadeWidget *const q_ptr;
    // Sorted by index, which fixes the order on the panel: entries added as 2, 0, 1 are laid out
    // as 0, 1, 2.
    QMap<int, NavItemInfo> m_mapItems;
    const std::unique_ptr<Ui_CNavBarShadeWidget> ui;
    QVBoxLayout *m_pCenterLayout = nullptr;
    // Becomes null by itself when the parent is destroyed, so eventFilter does not compare with a
    // dangling pointer.
    const QPointer<QWidget> m_pWatchedParent;
    // Starts at 0 to agree with AddItem, which checks the button of index 0.
    int m_nCurrentIndex = 0;
    bool m_bAutoResize = true;
};

namespace {

// The result holds one image only. A push button does not ask its icon for the selected mode, so
// the panel picks the image and hands it over as the sole one.
QIcon SingleModeIcon(const QIcon &icon, QIcon::Mode mode)
{
    QIcon result;
    result.addPixmap(icon.pixmap(NavBar::PanelIconSize, mode, QIcon::Off), mode, QIcon::Off);
    return result;
}

void ShowIcon(CNavBarButton *pButton, const QIcon &icon, QIcon::Mode mode)
{
    pButton->setIcon(SingleModeIcon(icon, mode));
    pButton->setIconSize(NavBar::PanelIconSize);
}

} // namespace

// Rebuilds the centre from m_mapItems. Deleting a layout does not delete the buttons in it, so
// they carry over to the new one.
void CNavBarShadeWidgetPrivate::Relayout()
{
    // Has to go before setLayout below, since a widget that still has a layout does not accept
    // another. On the first call the pointer is null and the delete does nothing.
    delete m_pCenterLayout;
    m_pCenterLayout = new QVBoxLayout;
    m_pCenterLayout->setContentsMargins(0, 0, 0, 0);
    m_pCenterLayout->setSpacing(0);
    for (const NavItemInfo &item : qAsConst(m_mapItems)) {
        if (!item.pButton)
            continue;
        // Also replaces a hover image or a movie frame the button shows at this moment.
        ShowIcon(item.pButton, item.icon,
                 item.pButton->isChecked() ? QIcon::Selected : QIcon::Normal);
        m_pCenterLayout->addWidget(item.pButton);
    }
    // Takes the height left over, so the buttons stay together at the top.
    m_pCenterLayout->addStretch();
    // Makes the buttons children of m_centerWgt, which gives those created without a parent in
    // AddItem their owner.
    ui->m_centerWgt->setLayout(m_pCenterLayout);
}

// Returns a pointer into the map, so a change made through it changes the stored entry. An unknown
// index gives null, which the public setters ignore.
CNavBarShadeWidgetPrivate::NavItemInfo *CNavBarShadeWidgetPrivate::GetNavItem(int nIndex)
{
    const auto it = m_mapItems.find(nIndex);
    return it == m_mapItems.end() ? nullptr : &it.value();
}

// Works only in a slot while it handles a signal, as sender() is null otherwise. A replaced button
// is no longer in the map and gives null too; nIndex then keeps its value.
CNavBarShadeWidgetPrivate::NavItemInfo *CNavBarShadeWidgetPrivate::FindSender(int &nIndex)
{
    auto *pButton = dynamic_cast<CNavBarButton *>(q_ptr->sender());
    if (!pButton)
        return nullptr;
    for (auto it = m_mapItems.begin(); it != m_mapItems.end(); ++it) {
        if (it->pButton == pButton) {
            nIndex = it.key();
            return &it.value();
        }
    }
    return nullptr;
}

CNavBarShadeWidget::CNavBarShadeWidget(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<CNavBarShadeWidgetPrivate>(this, parent))
{
    d->ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    // The strip stays hidden until SetAutoType(true).
    d->ui->wgtHideBtn->hide();
    connect(d->ui->btnHide, &QPushButton::clicked, this, &CNavBarShadeWidget::OnHideClicked);
    d->ui->btnHide->setAccessibleName(tr("Hide navigation bar"));
    // Lets eventFilter see the parent's resizes and match the panel's height to them.
    if (parent)
        parent->installEventFilter(this);
    setObjectName(QStringLiteral("CNavBarShadeWidget"));
    SkinSearchPath::SetObjectStyleSheet(this, NavBar::SkinFolder);
}

CNavBarShadeWidget::~CNavBarShadeWidget() = default;

// Adds an entry or replaces the one with the same index. The old button has to be looked up before
// the insert, which overwrites the only pointer to it.
int CNavBarShadeWidget::AddItem(int nIndex, const QIcon &icon, const QString &strText)
{
    auto *pButton = new CNavBarButton;
    pButton->setObjectName(QStringLiteral("btn"));
    pButton->setCheckable(true);
    connect(pButton, &QPushButton::clicked, this, &CNavBarShadeWidget::OnBtnClicked);
    connect(pButton, &CNavBarButton::sgnHoverEvent, this, &CNavBarShadeWidget::OnBtnHover);
    // Done before Relayout, which picks the selected image from the checked state.
    if (nIndex == 0)
        pButton->setChecked(true);
    pButton->setText(strText);
    pButton->setToolTip(strText);
    // A button replaced under the same index would stay behind, unreachable.
    if (CNavBarShadeWidgetPrivate::NavItemInfo *pOld = d->GetNavItem(nIndex)) {
        if (pOld->pButton) {
            // deleteLater() waits for the event loop, so hiding takes the old button off the panel
            // at once.
            pOld->pButton->hide();
            pOld->pButton->deleteLater();
        }
    }
    d->m_mapItems.insert(nIndex, { pButton, icon });
    d->Relayout();
    return 0;
}

int CNavBarShadeWidget::SetItemText(int nIndex, const QString &strText)
{
    if (CNavBarShadeWidgetPrivate::NavItemInfo *pItem = d->GetNavItem(nIndex)) {
        pItem->pButton->setText(strText);
        pItem->pButton->setToolTip(strText);
    }
    return 0;
}

// Only stores the icon. The button shows it with the next Relayout or hover change.
int CNavBarShadeWidget::SetItemIcon(int nIndex, const QIcon &icon)
{
    if (CNavBarShadeWidgetPrivate::NavItemInfo *pItem = d->GetNavItem(nIndex))
        pItem->icon = icon;
    return 0;
}

void CNavBarShadeWidget::SetItemVisible(int nIndex, bool bVisible)
{
    if (CNavBarShadeWidgetPrivate::NavItemInfo *pItem = d->GetNavItem(nIndex))
        pItem->pButton->setVisible(bVisible);
}

// Emits no signal; OnBtnClicked does that itself. With entries 0, 1 and 2, a call with 1 checks
// button 1 and unchecks the others. An index without an entry is stored all the same and leaves
// every button unchecked.
void CNavBarShadeWidget::SetCurrentIndex(int nIndex)
{
    d->m_nCurrentIndex = nIndex;
    // Checked first, so the relayout gives the new current item its selected image.
    for (auto it = d->m_mapItems.cbegin(); it != d->m_mapItems.cend(); ++it)
        it->pButton->setChecked(it.key() == nIndex);
    d->Relayout();
}

int CNavBarShadeWidget::GetCurrentIndex() const
{
    return d->m_nCurrentIndex;
}

void CNavBarShadeWidget::SetAutoType(bool bAutoType)
{
    d->ui->wgtHideBtn->setVisible(bAutoType);
}

// Turning it on does not resize the panel by itself; the height follows at the parent's next
// resize.
void CNavBarShadeWidget::SetAutoResize(bool bAutoResize)
{
    d->m_bAutoResize = bAutoResize;
}

// Loads the movie without starting it, so EnableMovie has to be called afterwards.
void CNavBarShadeWidget::SetMoviePath(int nIndex, QString strPath)
{
    if (CNavBarShadeWidgetPrivate::NavItemInfo *pItem = d->GetNavItem(nIndex))
        pItem->pButton->SetMoviePath(strPath);
}

void CNavBarShadeWidget::EnableMovie(int nIndex, bool bEnable)
{
    if (CNavBarShadeWidgetPrivate::NavItemInfo *pItem = d->GetNavItem(nIndex))
        pItem->pButton->EnableMovie(bEnable);
}

CNavBarButton *CNavBarShadeWidget::GetItemButton(int nIndex) const
{
    const CNavBarShadeWidgetPrivate::NavItemInfo *pItem = d->GetNavItem(nIndex);
    return pItem ? pItem->pButton : nullptr;
}

void CNavBarShadeWidget::OnBtnClicked()
{
    int nIndex = 0;
    CNavBarShadeWidgetPrivate::NavItemInfo *pItem = d->FindSender(nIndex);
    if (!pItem)
        return;
    pItem->pButton->setChecked(false);
    // A click on the current entry toggles it off, but the check states are all set anew here, so
    // it ends up checked. The signal comes last, so a receiver that calls GetCurrentIndex already
    // gets the new index.
    SetCurrentIndex(nIndex);
    emit sgnMousePressOnItem(nIndex);
}

// Buttons report hover only while unchecked, so the normal image set on leaving does not overwrite
// the selected image of the current entry.
void CNavBarShadeWidget::OnBtnHover(bool bIsEnter)
{
    int nIndex = 0;
    if (CNavBarShadeWidgetPrivate::NavItemInfo *pItem = d->FindSender(nIndex))
        ShowIcon(pItem->pButton, pItem->icon, bIsEnter ? QIcon::Active : QIcon::Normal);
}

void CNavBarShadeWidget::OnHideClicked()
{
    emit sgnHideShadeWgt();
}

void CNavBarShadeWidget::leaveEvent(QEvent *)
{
    emit sgnLeaveEvent();
}

// Takes over the height alone: a parent resized to 1000 x 600 gives the panel a fixed height of
// 600. Resizes that happen while the panel is hidden are not followed. Returning false lets the
// parent still handle its own event.
bool CNavBarShadeWidget::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched && pEvent && pWatched == d->m_pWatchedParent && isVisible()
        && pEvent->type() == QEvent::Resize && d->m_bAutoResize)
        setFixedHeight(static_cast<QResizeEvent *>(pEvent)->size().height());
    return false;
}

} // namespace UICommonMdl
