// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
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
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer);
        closeBtn = new QPushButton(wgtBtnTitle);
        closeBtn->setObjectName(QStringLiteral("closeBtn"));
        closeBtn->setFixedSize(CloseButtonExtent, CloseButtonExtent);
        closeBtn->setFocusPolicy(Qt::NoFocus);
        horizontalLayout->addWidget(closeBtn);
        verticalLayout_3->addWidget(wgtBtnTitle);

        wgtCenter = new QWidget(wgtBackground);
        wgtCenter->setObjectName(QStringLiteral("wgtCenter"));
        verticalLayout_3->addWidget(wgtCenter);

        verticalLayout_2->addWidget(wgtBackground);
    }
};

CFloatDialog::CFloatDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_pUi(new Ui_CFloatDialog)
    , m_pFloatWgt(nullptr)
    , m_pAnimation(nullptr)
    , m_bShown(false)
    , m_bRestoreOnShow(false)
{
    setObjectName(QStringLiteral("CFloatDialog"));
    setAttribute(Qt::WA_TranslucentBackground);

    m_pFloatWgt = new QWidget(this);
    m_pUi->setupUi(m_pFloatWgt);
    m_pFloatWgt->setObjectName(QStringLiteral("m_floatWgt"));
    m_pUi->label_info->hide();

    WatchAncestors();

    m_pAnimation = new QPropertyAnimation(m_pFloatWgt, "pos", this);
    m_pAnimation->setObjectName(QStringLiteral("m_floatAnimation"));
    m_pAnimation->setEasingCurve(QEasingCurve::InOutCirc);
    connect(m_pAnimation, &QAbstractAnimation::finished, this,
            &CFloatDialog::SignalAnimationFinished);
    connect(m_pUi->closeBtn, &QPushButton::clicked, this, &CFloatDialog::OnBtnCloseClicked);

    SkinSearchPath::SetObjectStyleSheet(this, QStringLiteral("UICommonModule/FloatDialog"));

    ensurePolished();
    m_pFloatWgt->move(HiddenPos());
}

CFloatDialog::~CFloatDialog() = default;

void CFloatDialog::AnimaShow(bool bShow)
{
    if (bShow == m_bShown)
        return;
    const QPoint target = bShow ? QPoint(0, 0) : HiddenPos();
    if (m_pAnimation->state() == QAbstractAnimation::Running) {
        // A reversal takes as long as the interrupted slide had run.
        const int iElapsed = m_pAnimation->currentTime();
        m_pAnimation->stop();
        m_pAnimation->setStartValue(QPoint(m_pFloatWgt->x(), 0));
        m_pAnimation->setEndValue(target);
        m_pAnimation->setDuration(iElapsed);
    } else {
        m_pAnimation->setStartValue(bShow ? HiddenPos() : QPoint(0, 0));
        m_pAnimation->setEndValue(target);
        m_pAnimation->setDuration(SlideDurationMs);
    }
    m_bShown = bShow;
    show();
    m_pFloatWgt->show();
    m_pAnimation->start();
}

void CFloatDialog::DirectShow(bool bShow)
{
    if (bShow == m_bShown)
        return;
    StopAnimation();
    m_pFloatWgt->move(m_bShown ? HiddenPos() : QPoint(0, 0));
    m_bShown = bShow;
    m_bRestoreOnShow = !bShow;
}

bool CFloatDialog::IsShown() const
{
    return m_bShown || m_pAnimation->state() == QAbstractAnimation::Running;
}

QPoint CFloatDialog::HiddenPos() const
{
    return QPoint(m_pFloatWgt->width(), 0);
}

QWidget *CFloatDialog::GetCentralWidget() const
{
    return m_pUi->wgtCenter;
}

void CFloatDialog::AddCentralWidget(QWidget *pWidget)
{
    if (!pWidget)
        return;
    // A second widget joins the layout made for the first one.
    if (QLayout *pLayout = m_pUi->wgtCenter->layout()) {
        pLayout->addWidget(pWidget);
        return;
    }
    auto *pGrid = new QGridLayout(m_pUi->wgtCenter);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->addWidget(pWidget);
}

void CFloatDialog::SetTitle(const QString &strTitle)
{
    m_pUi->titleText->setText(strTitle);
}

void CFloatDialog::SetFixWidth(int iWidth)
{
    setFixedWidth(iWidth);
    m_pFloatWgt->setFixedWidth(iWidth);
}

void CFloatDialog::UpdateHeight(int iHeight)
{
    if (iHeight >= 1)
        setFixedHeight(iHeight);
}

void CFloatDialog::UpdatePos()
{
    if (QWidget *pParent = parentWidget())
        move(pParent->mapToGlobal(QPoint(pParent->width() - width(), 0)));
}

void CFloatDialog::SetCentralWidgetStyle(QString strStyle)
{
    setStyleSheet(styleSheet() + strStyle);
}

void CFloatDialog::OnBtnCloseClicked()
{
    emit SignalBtnCloseClicked();
}

void CFloatDialog::resizeEvent(QResizeEvent *pEvent)
{
    QDialog::resizeEvent(pEvent);
    m_pFloatWgt->setFixedHeight(pEvent->size().height());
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
        return true;
    case QEvent::Polish:
        if (m_pFloatWgt)
            m_pFloatWgt->setFixedWidth(width());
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
            if (!m_bRestoreOnShow)
                break;
            if (!m_bShown) {
                StopAnimation();
                m_pFloatWgt->move(0, 0);
                m_bShown = true;
                m_bRestoreOnShow = false;
            }
            update();
            break;
        case QEvent::Hide:
        case QEvent::HideToParent:
            if (!m_bShown) {
                if (m_pAnimation->state() == QAbstractAnimation::Running)
                    update();
                break;
            }
            StopAnimation();
            m_pFloatWgt->move(HiddenPos());
            m_bShown = false;
            m_bRestoreOnShow = true;
            update();
            break;
        default:
            break;
        }
    }
    if (pEvent->type() == QEvent::Move)
        UpdatePos();
    else if (pEvent->type() == QEvent::ParentChange)
        WatchAncestors();
    return false;
}

void CFloatDialog::WatchAncestors()
{
    for (const QPointer<QWidget> &pWatched : qAsConst(m_watched)) {
        if (pWatched)
            pWatched->removeEventFilter(this);
    }
    m_watched.clear();
    for (QWidget *pAncestor = parentWidget(); pAncestor; pAncestor = pAncestor->parentWidget()) {
        pAncestor->installEventFilter(this);
        m_watched.append(pAncestor);
    }
}

void CFloatDialog::StopAnimation()
{
    if (m_pAnimation->state() == QAbstractAnimation::Running)
        m_pAnimation->stop();
}

} // namespace UICommonMdl
