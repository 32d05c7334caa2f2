// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/VolumeWnd/Private/VolumeWidget.h"

#include "UI/Common/CommonFun.h"
#include "UI/Common/SkinSearchPath.h"
#include "UI/VolumeWnd/VolumeStyle.h"

#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace UICommonMdl {

FyVolumeWidget::FyVolumeWidget(QWidget *parent)
    : QWidget(parent, Qt::Popup)
    , m_bSoundOpened(false)
    , m_pSlider(nullptr)
    , m_pVolumeBtn(nullptr)
{
    setAttribute(Qt::WA_WindowPropagation);
    // The skin draws the pop-up's frame through its style sheet.
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(Volume::PopupSize);

    auto *pLayout = new QVBoxLayout;
    m_pSlider = new QSlider(this);
    m_pSlider->setObjectName(QStringLiteral("sliderVolume"));
    m_pVolumeBtn = new QToolButton(this);
    m_pVolumeBtn->setAccessibleName(tr("Sound"));
    pLayout->addWidget(m_pSlider);
    pLayout->addWidget(m_pVolumeBtn);
    pLayout->setContentsMargins(0, Volume::PopupMargin, 0, Volume::PopupMargin);
    pLayout->setSpacing(Volume::PopupSpacing);
    setLayout(pLayout);

    m_pSlider->setRange(Volume::MinimumValue, Volume::MaximumValue);
    m_pSlider->setValue(Volume::InitialValue);
    m_pSlider->setToolTip(Volume::ToolTipText(Volume::InitialValue));

    UpdateVolumeIcon();

    connect(m_pSlider, &QSlider::valueChanged, this, &FyVolumeWidget::SignalVolumeValueChanged);
    connect(m_pSlider, &QSlider::valueChanged, this, &FyVolumeWidget::OnSignalVolumeValueChanged);
    connect(m_pVolumeBtn, &QToolButton::clicked, this, &FyVolumeWidget::OnVolumeBtnClicked);

    SkinSearchPath::Update();
    CommonFun::SetStyleSheet(this, Volume::SkinFolder, QString(), QString());
}

FyVolumeWidget::~FyVolumeWidget() = default;

void FyVolumeWidget::SetVolumeState(bool bOpened)
{
    m_bSoundOpened = bOpened;
    UpdateVolumeIcon();
}

bool FyVolumeWidget::IsSoundOpened() const
{
    return m_bSoundOpened;
}

void FyVolumeWidget::SetVolumeValue(int iValue)
{
    m_pSlider->setValue(iValue);
}

int FyVolumeWidget::GetVolumeValue() const
{
    return m_pSlider->value();
}

void FyVolumeWidget::UpdateVolumeIcon()
{
    Volume::Restyle(m_pVolumeBtn, m_bSoundOpened, style());
    m_pSlider->setEnabled(m_bSoundOpened);
}

void FyVolumeWidget::OnVolumeBtnClicked()
{
    m_bSoundOpened = !m_bSoundOpened;
    UpdateVolumeIcon();
    emit SignalSoundOpened(m_bSoundOpened);
}

void FyVolumeWidget::OnSignalVolumeValueChanged(int iValue)
{
    m_pSlider->setToolTip(Volume::ToolTipText(iValue));
}

void FyVolumeWidget::OnVolumeValueChanged(int iValue)
{
    const bool bBlocked = m_pSlider->blockSignals(true);
    m_pSlider->setValue(iValue);
    m_pSlider->blockSignals(bBlocked);
}

void FyVolumeWidget::OnVolumeRangeChanged(int iMin, int iMax)
{
    m_pSlider->setRange(iMin, iMax);
}

void FyVolumeWidget::mousePressEvent(QMouseEvent *pEvent)
{
    if (QWidget *pButton = parentWidget()) {
        const QRect buttonRect(pButton->mapToGlobal(QPoint(0, 0)), pButton->size());
        // A press over the button only closes the pop-up; replayed, it would reopen it. Any
        // other press outside is replayed to the widget under it.
        setAttribute(Qt::WA_NoMouseReplay, buttonRect.contains(Volume::GlobalPoint(pEvent)));
    }
    QWidget::mousePressEvent(pEvent);
}

void FyVolumeWidget::mouseReleaseEvent(QMouseEvent *)
{
    emit resetButton();
}

void FyVolumeWidget::hideEvent(QHideEvent *pEvent)
{
    emit resetButton();
    QWidget::hideEvent(pEvent);
}

} // namespace UICommonMdl
