// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/VolumeWnd/Private/VolumeWidget.h"

#include "UI/Common/CommonFun.h"
#include "UI/Common/SkinSearchPath.h"
#include "UI/VolumeWnd/VolumeStyle.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace UICommonMdl {

class FyVolumeWidgetPrivate
{
public:
    explicit FyVolumeWidgetPrivate(FyVolumeWidget *q);

    // The band of presses that reach the slider, in pop-up coordinates: the slider's rows,
    // centred on its groove.
    QRect SliderHitRect() const;
    // A mouse event at the pop-up point pt, passed to the slider on its groove's centre line.
    void ForwardToSlider(const QMouseEvent *pEvent, QEvent::Type eType);

    FyVolumeWidget *const q;
    bool m_bSoundOpened = false;
    QSlider *m_pSlider = nullptr;
    QToolButton *m_pVolumeBtn = nullptr;
    int m_iSliderHitWidth = 0;
    // A press beside the groove went to the slider; its moves and release follow it there.
    bool m_bForwarding = false;
    // A wheel or key event relayed to the slider and ignored there comes back to the pop-up.
    bool m_bRelaying = false;
};

FyVolumeWidgetPrivate::FyVolumeWidgetPrivate(FyVolumeWidget *q)
    : q(q)
{ }

QRect FyVolumeWidgetPrivate::SliderHitRect() const
{
    const QRect rcSlider = m_pSlider->geometry();
    if (m_iSliderHitWidth <= 0)
        return QRect(0, rcSlider.top(), q->width(), rcSlider.height());
    const int iCentre = rcSlider.center().x();
    return QRect(iCentre - m_iSliderHitWidth / 2, rcSlider.top(), m_iSliderHitWidth,
                 rcSlider.height());
}

void FyVolumeWidgetPrivate::ForwardToSlider(const QMouseEvent *pEvent, QEvent::Type eType)
{
    const QPoint ptPopup = pEvent->pos();
    const QPoint ptSlider(m_pSlider->width() / 2, ptPopup.y() - m_pSlider->y());
    QMouseEvent forwarded(eType, ptSlider, m_pSlider->mapToGlobal(ptSlider), pEvent->button(),
                          pEvent->buttons(), pEvent->modifiers());
    QCoreApplication::sendEvent(m_pSlider, &forwarded);
}

FyVolumeWidget::FyVolumeWidget(QWidget *parent)
    : QWidget(parent, Qt::Popup)
    , d(std::make_unique<FyVolumeWidgetPrivate>(this))
{
    setAttribute(Qt::WA_WindowPropagation);
    // The skin draws the pop-up's frame through its style sheet.
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(Volume::PopupSize);

    auto *pLayout = new QVBoxLayout;
    d->m_pSlider = new QSlider(this);
    d->m_pSlider->setObjectName(QStringLiteral("sliderVolume"));
    d->m_pVolumeBtn = new QToolButton(this);
    d->m_pVolumeBtn->setAccessibleName(tr("Sound"));
    d->m_pVolumeBtn->installEventFilter(this);
    pLayout->addWidget(d->m_pSlider);
    pLayout->addWidget(d->m_pVolumeBtn);
    pLayout->setContentsMargins(0, Volume::PopupMargin, 0, Volume::PopupMargin);
    pLayout->setSpacing(Volume::PopupSpacing);
    setLayout(pLayout);

    d->m_pSlider->setRange(Volume::MinimumValue, Volume::MaximumValue);
    d->m_pSlider->setValue(Volume::InitialValue);
    d->m_pSlider->setToolTip(Volume::ToolTipText(Volume::InitialValue));

    UpdateVolumeIcon();

    connect(d->m_pSlider, &QSlider::valueChanged, this, &FyVolumeWidget::SignalVolumeValueChanged);
    connect(d->m_pSlider, &QSlider::valueChanged, this,
            &FyVolumeWidget::OnSignalVolumeValueChanged);
    connect(d->m_pVolumeBtn, &QToolButton::clicked, this, &FyVolumeWidget::OnVolumeBtnClicked);

    SkinSearchPath::Update();
    CommonFun::SetStyleSheet(this, Volume::SkinFolder, QString(), QString());
}

FyVolumeWidget::~FyVolumeWidget() = default;

void FyVolumeWidget::SetVolumeState(bool bOpened)
{
    d->m_bSoundOpened = bOpened;
    UpdateVolumeIcon();
}

bool FyVolumeWidget::IsSoundOpened() const
{
    return d->m_bSoundOpened;
}

void FyVolumeWidget::SetVolumeValue(int iValue)
{
    d->m_pSlider->setValue(iValue);
}

int FyVolumeWidget::GetVolumeValue() const
{
    return d->m_pSlider->value();
}

void FyVolumeWidget::UpdateVolumeIcon()
{
    Volume::Restyle(d->m_pVolumeBtn, d->m_bSoundOpened, style());
    d->m_pSlider->setEnabled(d->m_bSoundOpened);
}

void FyVolumeWidget::OnVolumeBtnClicked()
{
    d->m_bSoundOpened = !d->m_bSoundOpened;
    UpdateVolumeIcon();
    emit SignalSoundOpened(d->m_bSoundOpened);
}

void FyVolumeWidget::OnSignalVolumeValueChanged(int iValue)
{
    d->m_pSlider->setToolTip(Volume::ToolTipText(iValue));
}

void FyVolumeWidget::OnVolumeValueChanged(int iValue)
{
    const bool bBlocked = d->m_pSlider->blockSignals(true);
    d->m_pSlider->setValue(iValue);
    d->m_pSlider->blockSignals(bBlocked);
}

void FyVolumeWidget::OnVolumeRangeChanged(int iMin, int iMax)
{
    d->m_pSlider->setRange(iMin, iMax);
}

void FyVolumeWidget::SetSliderHitWidth(int iPixels)
{
    if (iPixels >= 0)
        d->m_iSliderHitWidth = iPixels;
}

int FyVolumeWidget::GetSliderHitWidth() const
{
    return d->m_iSliderHitWidth;
}

void FyVolumeWidget::mousePressEvent(QMouseEvent *pEvent)
{
    if (pEvent->button() == Qt::LeftButton && d->m_pSlider->isEnabled()
        && d->SliderHitRect().contains(pEvent->pos())) {
        d->m_bForwarding = true;
        d->ForwardToSlider(pEvent, QEvent::MouseButtonPress);
        return;
    }
    if (QWidget *pButton = parentWidget()) {
        const QRect buttonRect(pButton->mapToGlobal(QPoint(0, 0)), pButton->size());
        // A press over the button only closes the pop-up; replayed, it would reopen it. Any
        // other press outside is replayed to the widget under it.
        setAttribute(Qt::WA_NoMouseReplay, buttonRect.contains(Volume::GlobalPoint(pEvent)));
    }
    QWidget::mousePressEvent(pEvent);
}

void FyVolumeWidget::mouseMoveEvent(QMouseEvent *pEvent)
{
    if (d->m_bForwarding)
        d->ForwardToSlider(pEvent, QEvent::MouseMove);
}

void FyVolumeWidget::mouseReleaseEvent(QMouseEvent *pEvent)
{
    if (d->m_bForwarding && pEvent->button() == Qt::LeftButton) {
        d->m_bForwarding = false;
        d->ForwardToSlider(pEvent, QEvent::MouseButtonRelease);
    }
    emit resetButton();
}

void FyVolumeWidget::wheelEvent(QWheelEvent *pEvent)
{
    // Over the margins the wheel still means the volume.
    if (d->m_bRelaying) {
        pEvent->ignore();
        return;
    }
    d->m_bRelaying = true;
    QCoreApplication::sendEvent(d->m_pSlider, pEvent);
    d->m_bRelaying = false;
}

bool FyVolumeWidget::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    // The toggle has no use for the wheel; over it the wheel still means the volume.
    if (pWatched == d->m_pVolumeBtn && pEvent->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent *>(pEvent));
        return true;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void FyVolumeWidget::keyPressEvent(QKeyEvent *pEvent)
{
    switch (pEvent->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!d->m_bRelaying) {
            d->m_bRelaying = true;
            QCoreApplication::sendEvent(d->m_pSlider, pEvent);
            d->m_bRelaying = false;
        }
        return;
    default:
        QWidget::keyPressEvent(pEvent);
    }
}

void FyVolumeWidget::showEvent(QShowEvent *pEvent)
{
    QWidget::showEvent(pEvent);
    d->m_bForwarding = false;
    d->m_pSlider->setFocus(Qt::PopupFocusReason);
}

void FyVolumeWidget::hideEvent(QHideEvent *pEvent)
{
    d->m_bForwarding = false;
    emit resetButton();
    QWidget::hideEvent(pEvent);
}

} // namespace UICommonMdl
