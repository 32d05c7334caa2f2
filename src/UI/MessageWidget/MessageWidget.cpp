// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/MessageWidget/MessageWidget.h"

#include "UI/Common/ReducedMotion.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QStyle>
#include <QToolButton>

namespace UICommonMdl {

namespace {

// The banner's look per type: the border, and the same colour faint as the fill.
QColor TypeColor(CMessageWidget::MessageType eType)
{
    switch (eType) {
    case CMessageWidget::Warning:
        return QColor(0xf0, 0xa0, 0x30);
    case CMessageWidget::Error:
        return QColor(0xe5, 0x39, 0x35);
    case CMessageWidget::Information:
        break;
    }
    return QColor(0x3d, 0x8e, 0xd8);
}
constexpr int FillAlpha = 48;
constexpr int CornerRadius = 4;
constexpr int IconSize = 16;
constexpr int Margin = 6;

} // namespace

class CMessageWidgetPrivate
{
public:
    explicit CMessageWidgetPrivate(CMessageWidget *q);

    void UpdateType();
    // The height the banner grows to: what its layout needs at its width.
    int FullHeight() const;
    // Whether a layout of the parent places the banner.
    bool IsLaidOut() const;
    void Finish();

    CMessageWidget *const q;
    QLabel *m_pIcon = nullptr;
    QLabel *m_pText = nullptr;
    QToolButton *m_pClose = nullptr;
    QPropertyAnimation *m_pAnimation = nullptr;
    CMessageWidget::MessageType m_eType = CMessageWidget::Information;
    bool m_bHiding = false;
};

CMessageWidgetPrivate::CMessageWidgetPrivate(CMessageWidget *q)
    : q(q)
{ }

void CMessageWidgetPrivate::UpdateType()
{
    QStyle::StandardPixmap ePixmap = QStyle::SP_MessageBoxInformation;
    QString strName = CMessageWidget::tr("Information");
    if (m_eType == CMessageWidget::Warning) {
        ePixmap = QStyle::SP_MessageBoxWarning;
        strName = CMessageWidget::tr("Warning");
    } else if (m_eType == CMessageWidget::Error) {
        ePixmap = QStyle::SP_MessageBoxCritical;
        strName = CMessageWidget::tr("Error");
    }
    m_pIcon->setPixmap(q->style()->standardIcon(ePixmap, nullptr, q).pixmap(IconSize, IconSize));
    q->setAccessibleName(strName);
    q->update();
}

int CMessageWidgetPrivate::FullHeight() const
{
    QLayout *pLayout = q->layout();
    if (pLayout->hasHeightForWidth() && q->width() > 0)
        return pLayout->totalHeightForWidth(q->width());
    return pLayout->totalSizeHint().height();
}

bool CMessageWidgetPrivate::IsLaidOut() const
{
    const QWidget *pParent = q->parentWidget();
    return pParent && pParent->layout() && pParent->layout()->indexOf(q) >= 0;
}

void CMessageWidgetPrivate::Finish()
{
    q->setMaximumHeight(QWIDGETSIZE_MAX);
    if (!m_bHiding && !IsLaidOut())
        q->resize(q->width(), FullHeight());
    if (m_bHiding) {
        m_bHiding = false;
        q->hide();
        Q_EMIT q->SignalHideAnimationFinished();
    } else {
        Q_EMIT q->SignalShowAnimationFinished();
    }
}

CMessageWidget::CMessageWidget(QWidget *parent)
    : CMessageWidget(Information, QString(), parent)
{ }

CMessageWidget::CMessageWidget(MessageType eType, const QString &strText, QWidget *parent)
    : QFrame(parent)
    , d(std::make_unique<CMessageWidgetPrivate>(this))
{
    setObjectName(QStringLiteral("CMessageWidget"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);

    d->m_pIcon = new QLabel(this);
    d->m_pIcon->setObjectName(QStringLiteral("labelIcon"));
    d->m_pIcon->setFixedSize(IconSize, IconSize);
    d->m_pText = new QLabel(strText, this);
    d->m_pText->setObjectName(QStringLiteral("labelText"));
    d->m_pText->setWordWrap(true);
    d->m_pText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    d->m_pClose = new QToolButton(this);
    d->m_pClose->setObjectName(QStringLiteral("btnClose"));
    d->m_pClose->setAutoRaise(true);
    d->m_pClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    d->m_pClose->setText(tr("Close"));
    d->m_pClose->setToolTip(tr("Close"));
    d->m_pClose->setAccessibleName(tr("Close message"));
    d->m_pClose->setFocusPolicy(Qt::TabFocus);

    auto *pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(Margin, Margin, Margin, Margin);
    pLayout->setSpacing(Margin);
    pLayout->addWidget(d->m_pIcon, 0, Qt::AlignTop);
    pLayout->addWidget(d->m_pText, 1);
    pLayout->addWidget(d->m_pClose, 0, Qt::AlignTop);

    d->m_pAnimation = new QPropertyAnimation(this, "maximumHeight", this);
    d->m_pAnimation->setObjectName(QStringLiteral("animationHeight"));
    d->m_pAnimation->setDuration(AnimationDuration);
    d->m_pAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(d->m_pAnimation, &QAbstractAnimation::finished, this, [this] { d->Finish(); });
    // Outside a layout nothing else grows the banner as its maximum height rises.
    connect(d->m_pAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (!d->IsLaidOut())
            resize(width(), value.toInt());
    });
    connect(d->m_pClose, &QToolButton::clicked, this, &CMessageWidget::AnimatedHide);

    if (eType >= Information && eType <= Error)
        d->m_eType = eType;
    d->UpdateType();
    setAccessibleDescription(strText);
    hide();
}

CMessageWidget::~CMessageWidget() = default;

void CMessageWidget::SetText(const QString &strText)
{
    if (strText == d->m_pText->text())
        return;
    d->m_pText->setText(strText);
    setAccessibleDescription(strText);
}

QString CMessageWidget::GetText() const
{
    return d->m_pText->text();
}

void CMessageWidget::SetMessageType(MessageType eType)
{
    if (eType == d->m_eType || eType < Information || eType > Error)
        return;
    d->m_eType = eType;
    d->UpdateType();
}

CMessageWidget::MessageType CMessageWidget::GetMessageType() const
{
    return d->m_eType;
}

void CMessageWidget::SetCloseButtonVisible(bool bVisible)
{
    d->m_pClose->setVisible(bVisible);
}

bool CMessageWidget::IsCloseButtonVisible() const
{
    return !d->m_pClose->isHidden();
}

void CMessageWidget::AnimatedShow()
{
    if (isVisible() && !d->m_bHiding)
        return;
    const bool bFromHiding = d->m_bHiding;
    d->m_bHiding = false;
    d->m_pAnimation->stop();
    if (d->m_eType != Information) {
        QAccessibleEvent event(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
    if (IsReducedMotion()) {
        // Shown at its full height at once, without a frame of no height in between.
        setMaximumHeight(QWIDGETSIZE_MAX);
        show();
        if (!d->IsLaidOut())
            resize(width(), d->FullHeight());
        Q_EMIT SignalShowAnimationFinished();
        return;
    }
    const int iStart = bFromHiding ? height() : 0;
    setMaximumHeight(iStart);
    show();
    d->m_pAnimation->setStartValue(iStart);
    d->m_pAnimation->setEndValue(d->FullHeight());
    StartAnimation(d->m_pAnimation);
}

void CMessageWidget::AnimatedHide()
{
    if (isHidden() || d->m_bHiding)
        return;
    d->m_pAnimation->stop();
    d->m_bHiding = true;
    d->m_pAnimation->setStartValue(height());
    d->m_pAnimation->setEndValue(0);
    StartAnimation(d->m_pAnimation);
}

bool CMessageWidget::IsShowAnimationRunning() const
{
    return d->m_pAnimation->state() == QAbstractAnimation::Running && !d->m_bHiding;
}

bool CMessageWidget::IsHideAnimationRunning() const
{
    return d->m_pAnimation->state() == QAbstractAnimation::Running && d->m_bHiding;
}

void CMessageWidget::paintEvent(QPaintEvent *pEvent)
{
    Q_UNUSED(pEvent);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = TypeColor(d->m_eType);
    QColor fill = colour;
    fill.setAlpha(FillAlpha);
    painter.setPen(colour);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), CornerRadius,
                            CornerRadius);
}

void CMessageWidget::keyPressEvent(QKeyEvent *pEvent)
{
    if (pEvent->key() == Qt::Key_Escape && IsCloseButtonVisible()) {
        AnimatedHide();
        return;
    }
    QFrame::keyPressEvent(pEvent);
}

} // namespace UICommonMdl
