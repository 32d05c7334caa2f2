/*
 * Slides a panel in and out of a frameless, translucent dialog laid over its parent's right edge.
 * The dialog's window stays put while the animation moves the panel inside it, between x = 0 and
 * one panel width to the right, where the window clips it away. An event filter on the ancestors
 * keeps height and place in step with the parent, and takes the panel out and back in as the
 * parent hides and shows. Sliding, direct placing and the filter share m_bShown, which has to
 * change together with the panel's position or target.
 */
#include "UI/FloatDialog/FloatDialog.h"

#include "UI/Common/SkinSearchPath.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace UICommonMdl {

namespace {
constexpr int SlideDurationMs = 500;
constexpr int TitleRowHeight = 40;
constexpr int InfoIconExtent = 22;
constexpr int CloseButtonExtent = 20;
} // namespace

// Builds the panel's widgets: a background holding a title row of fixed height above the central
// area. Qt parents own the widgets and layouts, so the pointers here own nothing.
class Ui_CFloatDialog
{
public:
    QVBoxLayout *verticalLayout_2 = nullptr;
    QWidget *wgtBackground = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QWidget *wgtBtnTitle = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *titleText = nullptr;
    QLabel *label_info = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QPushButton *closeBtn = nullptr;
    QWidget *wgtCenter = nullptr;

    void setupUi(QWidget *pContainer)
    {
        if (pContainer->objectName().isEmpty())
            pContainer->setObjectName(QStringLiteral("CFloatDialog"));
        pContainer->resize(642, 573);

        verticalLayout_2 = new QVBoxLayout(pContainer);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);

        wgtBackground = new QWidget(pContainer);
        wgtBackground->setObjectName(QStringLiteral("wgtBackground"));
        verticalLayout_3 = new QVBoxLayout(wgtBackground);
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
        verticalLayout_3->setSpacing(0);
        // One pixel of wgtBackground stays uncovered around its children.
        verticalLayout_3->setContentsMargins(1, 1, 1, 1);

        wgtBtnTitle = new QWidget(wgtBackground);
        wgtBtnTitle->setObjectName(QStringLiteral("wgtBtnTitle"));
        wgtBtnTitle->setMinimumSize(QSize(0, TitleRowHeight));
        wgtBtnTitle->setMaximumSize(QSize(QWIDGETSIZE_MAX, TitleRowHeight));
        horizontalLayout = new QHBoxLayout(wgtBtnTitle);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(8);
        horizontalLayout->setContentsMargins(10, 0, 15, 0);
        titleText = new QLabel(wgtBtnTitle);
        titleText->setObjectName(QStringLiteral("titleText"));
        horizontalLayout->addWidget(titleText);
        label_info = new QLabel(wgtBtnTitle);
        label_info->setObjectName(QStringLiteral("label_info"));
        label_info->setFixedSize(InfoIconExtent, InfoIconExtent);
        horizontalLayout->addWidget(label_info);
        // The expanding spacer takes the spare width, which keeps the title at the left and the
        // close button at the right end.
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer);
        closeBtn = new QPushButton(wgtBtnTitle);
        closeBtn->setObjectName(QStringLiteral("closeBtn"));
        closeBtn->setFixedSize(CloseButtonExtent, CloseButtonExtent);
        // A click on the button leaves the keyboard focus where it was.
        closeBtn->setFocusPolicy(Qt::NoFocus);
        horizontalLayout->addWidget(closeBtn);
        verticalLayout_3->addWidget(wgtBtnTitle);

        wgtCenter = new QWidget(wgtBackground);
        wgtCenter->setObjectName(QStringLiteral("wgtCenter"));
        verticalLayout_3->addWidget(wgtCenter);

        verticalLayout_2->addWidget(wgtBackground);
    }
};

class CFloatDialogPrivate
{
public:
    const std::unique_ptr<Ui_CFloatDialog> m_pUi = std::make_unique<Ui_CFloatDialog>();
    QWidget *m_pFloatWgt = nullptr;
    QPropertyAnimation *m_pAnimation = nullptr;
    // The state the panel is in or sliding towards: it flips when a slide starts, not when it
    // ends.
    bool m_bShown = false;
    // Tells the filter to put the panel back in when the parent is next shown.
    bool m_bRestoreOnShow = false;
    // The ancestors that carry this dialog's event filter. QPointer turns null when one is
    // destroyed, so WatchAncestors can skip it.
    QVector<QPointer<QWidget>> m_watched;
};

CFloatDialog::CFloatDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , d(std::make_unique<CFloatDialogPrivate>())
{
    setObjectName(QStringLiteral("CFloatDialog"));
    setAttribute(Qt::WA_TranslucentBackground);

    d->m_pFloatWgt = new QWidget(this);
    d->m_pUi->setupUi(d->m_pFloatWgt);
    // Replaces the name setupUi gave the container, so that it does not share the dialog's own.
    d->m_pFloatWgt->setObjectName(QStringLiteral("m_floatWgt"));
    d->m_pUi->label_info->hide();

    WatchAncestors();

    d->m_pAnimation = new QPropertyAnimation(d->m_pFloatWgt, "pos", this);
    d->m_pAnimation->setObjectName(QStringLiteral("m_floatAnimation"));
    d->m_pAnimation->setEasingCurve(QEasingCurve::InOutCirc);
    connect(d->m_pAnimation, &QAbstractAnimation::finished, this,
            &CFloatDialog::SignalAnimationFinished);
    connect(d->m_pUi->closeBtn, &QPushButton::clicked, this, &CFloatDialog::OnBtnCloseClicked);

    SkinSearchPath::SetObjectStyleSheet(this, QStringLiteral("UICommonModule/FloatDialog"));

    // Polishing runs the Polish case of event(), which gives the panel the dialog's width.
    // HiddenPos depends on that width, so the move has to come after.
    ensurePolished();
    d->m_pFloatWgt->move(HiddenPos());
}

CFloatDialog::~CFloatDialog() = default;

void CFloatDialog::AnimaShow(bool bShow)
{
    if (bShow == d->m_bShown)
        return;
    const QPoint target = bShow ? QPoint(0, 0) : HiddenPos();
    if (d->m_pAnimation->state() == QAbstractAnimation::Running) {
        // A reversal takes as long as the interrupted slide had run.
        const int iElapsed = d->m_pAnimation->currentTime();
        d->m_pAnimation->stop();
        // Starting from the panel's present x avoids a jump. A slide in that is reversed after 200
        // ms goes back from there in 200 ms; the stopped slide emits no finished signal.
        d->m_pAnimation->setStartValue(QPoint(d->m_pFloatWgt->x(), 0));
        d->m_pAnimation->setEndValue(target);
        d->m_pAnimation->setDuration(iElapsed);
    } else {
        d->m_pAnimation->setStartValue(bShow ? HiddenPos() : QPoint(0, 0));
        d->m_pAnimation->setEndValue(target);
        d->m_pAnimation->setDuration(SlideDurationMs);
    }
    d->m_bShown = bShow;
    // Needed for a slide out as well, since the panel is visible only inside a shown dialog.
    // Showing also runs showEvent, which fits the dialog to its parent before the slide starts.
    show();
    d->m_pFloatWgt->show();
    d->m_pAnimation->start();
}

void CFloatDialog::DirectShow(bool bShow)
{
    if (bShow == d->m_bShown)
        return;
    StopAnimation();
    // Reads the old state, so it has to precede the assignment below: a panel that was in goes
    // out, and the reverse.
    d->m_pFloatWgt->move(d->m_bShown ? HiddenPos() : QPoint(0, 0));
    d->m_bShown = bShow;
    d->m_bRestoreOnShow = !bShow;
}

bool CFloatDialog::IsShown() const
{
    // The second test covers a slide out, during which m_bShown is already false.
    return d->m_bShown || d->m_pAnimation->state() == QAbstractAnimation::Running;
}

QPoint CFloatDialog::HiddenPos() const
{
    return QPoint(d->m_pFloatWgt->width(), 0);
}

QWidget *CFloatDialog::GetCentralWidget() const
{
    return d->m_pUi->wgtCenter;
}

void CFloatDialog::AddCentralWidget(QWidget *pWidget)
{
    if (!pWidget)
        return;
    // A second widget joins the layout made for the first one.
    if (QLayout *pLayout = d->m_pUi->wgtCenter->layout()) {
        pLayout->addWidget(pWidget);
        return;
    }
    auto *pGrid = new QGridLayout(d->m_pUi->wgtCenter);
    pGrid->setContentsMargins(0, 0, 0, 0);
    // The layout makes the widget a child of wgtCenter, which then owns it.
    pGrid->addWidget(pWidget);
}

void CFloatDialog::SetTitle(const QString &strTitle)
{
    d->m_pUi->titleText->setText(strTitle);
}

void CFloatDialog::SetFixWidth(int iWidth)
{
    setFixedWidth(iWidth);
    // Both widths have to agree: HiddenPos shifts the panel by its own width, and a narrower panel
    // would still show in the dialog when out.
    d->m_pFloatWgt->setFixedWidth(iWidth);
}

void CFloatDialog::UpdateHeight(int iHeight)
{
    if (iHeight >= 1)
        setFixedHeight(iHeight);
}

void CFloatDialog::UpdatePos()
{
    // The dialog is a window of its own, so it moves in global coordinates. With a parent 1000
    // wide and a dialog 300 wide, its left edge lies at the parent's x = 700.
    if (QWidget *pParent = parentWidget())
        move(pParent->mapToGlobal(QPoint(pParent->width() - width(), 0)));
}

void CFloatDialog::SetCentralWidgetStyle(QString strStyle)
{
    // setStyleSheet replaces the whole sheet, hence the old text in front. Repeated calls
    // accumulate, and the rules reach the whole dialog, not just the central area.
    setStyleSheet(styleSheet() + strStyle);
}

void CFloatDialog::OnBtnCloseClicked()
{
    emit SignalBtnCloseClicked();
}

void CFloatDialog::resizeEvent(QResizeEvent *pEvent)
{
    QDialog::resizeEvent(pEvent);
    d->m_pFloatWgt->setFixedHeight(pEvent->size().height());
}

void CFloatDialog::showEvent(QShowEvent *)
{
    if (QWidget *pParent = parentWidget()) {
        UpdateHeight(pParent->height());
        UpdatePos();
    }
}

bool CFloatDialog::event(QEvent *pEvent)
{
    switch (pEvent->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Keys that reach the dialog end here, so Escape does not close it as it would a plain
        // QDialog.
        return true;
    case QEvent::Polish:
        // The panel does not exist yet if polishing comes before the constructor has made it.
        if (d->m_pFloatWgt)
            d->m_pFloatWgt->setFixedWidth(width());
        break;
    case QEvent::ParentChange:
        // The dialog itself moved to another parent: follow the new ancestor chain.
        WatchAncestors();
        break;
    default:
        break;
    }
    return QDialog::event(pEvent);
}

bool CFloatDialog::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    QWidget *pParent = parentWidget();
    if (!pParent || !pEvent)
        return false;
    // Size and visibility matter only for the parent and grandparent; moves and parent changes,
    // handled below, count for every watched ancestor.
    if (pWatched == pParent || pWatched == pParent->parentWidget()) {
        switch (pEvent->type()) {
        case QEvent::Resize:
            // The parent's own resize follows a grandparent's, so the parent's height is the
            // one to take in both cases.
            UpdateHeight(pWatched == pParent ? static_cast<QResizeEvent *>(pEvent)->size().height()
                                             : pParent->height());
            UpdatePos();
            break;
        case QEvent::Show:
        case QEvent::ShowToParent:
            if (!d->m_bRestoreOnShow)
                break;
            if (!d->m_bShown) {
                StopAnimation();
                d->m_pFloatWgt->move(0, 0);
                d->m_bShown = true;
                d->m_bRestoreOnShow = false;
            }
            update();
            break;
        case QEvent::Hide:
        case QEvent::HideToParent:
            // One hide can bring both Hide and HideToParent. The second finds m_bShown false and
            // leaves here, so the restore flag set by the first survives.
            if (!d->m_bShown) {
                if (d->m_pAnimation->state() == QAbstractAnimation::Running)
                    update();
                break;
            }
            StopAnimation();
            d->m_pFloatWgt->move(HiddenPos());
            d->m_bShown = false;
            d->m_bRestoreOnShow = true;
            update();
            break;
        default:
            break;
        }
    }
    // A move of any ancestor can shift the parent on the screen, and the dialog, being a window,
    // does not follow by itself.
    if (pEvent->type() == QEvent::Move)
        UpdatePos();
    else if (pEvent->type() == QEvent::ParentChange)
        WatchAncestors();
    // The events are only observed; the ancestors still handle them.
    return false;
}

void CFloatDialog::WatchAncestors()
{
    // After a change of parent the old chain can no longer be walked, so the filters come off by
    // the stored list.
    for (const QPointer<QWidget> &pWatched : qAsConst(d->m_watched)) {
        if (pWatched)
            pWatched->removeEventFilter(this);
    }
    d->m_watched.clear();
    for (QWidget *pAncestor = parentWidget(); pAncestor; pAncestor = pAncestor->parentWidget()) {
        pAncestor->installEventFilter(this);
        d->m_watched.append(pAncestor);
    }
}

void CFloatDialog::StopAnimation()
{
    if (d->m_pAnimation->state() == QAbstractAnimation::Running)
        d->m_pAnimation->stop();
}

} // namespace UICommonMdl
