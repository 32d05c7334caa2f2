// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "EventLog.h"
#include "GalleryRegistry.h"

#include "UI/VolumeWnd/VolumeButton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using UICommonMdl::FyVolumeButton;

// Builds a mock video player with a volume button under the picture, and two buttons that drive
// the same control from code. A label next to the control reports whether sound is on and at what
// volume. The control's signals and the unmute button all go through one lambda, which keeps the
// last sound state as a property on the label. A change of volume can therefore redraw the text
// without knowing that state itself.
GALLERY_SECTION(makeVolumeButton, "volume", 10,
                "Volume button (press it for the slider and mute toggle)")
{
    auto *pDemo = new QWidget;
    auto *pLayout = new QVBoxLayout(pDemo);

    auto *pPlayer = new QFrame;
    pPlayer->setObjectName(QStringLiteral("volumeDemoPlayer"));
    // QLabel derives from QFrame, so the object name in the first selector keeps the player's
    // background off the labels inside it.
    pPlayer->setStyleSheet(QStringLiteral(
        "QFrame#volumeDemoPlayer { background: #1e242c; }"
        "QLabel { color: #c9d4e0; }"
        "QLabel#videoArea { background: #000000; color: #6a7582; font-size: 16px; }"));
    auto *pPlayerLayout = new QVBoxLayout(pPlayer);
    auto *pVideo = new QLabel(QObject::tr("Camera 03 - Lobby (audio channel 1)"));
    pVideo->setObjectName(QStringLiteral("videoArea"));
    pVideo->setAlignment(Qt::AlignCenter);
    pVideo->setMinimumSize(480, 240);
    pPlayerLayout->addWidget(pVideo, 1);

    auto *pControls = new QHBoxLayout;
    auto *pVolume = new FyVolumeButton;
    auto *pState = new QLabel;
    pControls->addWidget(pVolume);
    pControls->addWidget(pState);
    pControls->addStretch();
    pPlayerLayout->addLayout(pControls);
    pLayout->addWidget(pPlayer);

    auto showState = [pVolume, pState](bool bOpened) {
        pState->setText(bOpened ? QObject::tr("Sound on, volume %1%").arg(pVolume->GetVolumeValue())
                                : QObject::tr("Muted (volume %1%)").arg(pVolume->GetVolumeValue()));
        // Remembered for the volume handler below, which reads it back.
        pState->setProperty("soundOn", bOpened);
    };
    // Sets the text and the property before a signal can ask for them.
    showState(false);
    QObject::connect(pVolume, &FyVolumeButton::SignalSoundOpened, pState, showState);
    QObject::connect(pVolume, &FyVolumeButton::SignalVolumeValueChanged, pState,
                     [pState, showState] { showState(pState->property("soundOn").toBool()); });
    context.pLog->Watch(pVolume, QStringLiteral("volumeButton"));

    auto *pButtons = new QHBoxLayout;
    auto *pUnmute = new QPushButton(QObject::tr("SetVolumeState(true)"));
    auto *pThirty = new QPushButton(QObject::tr("SetVolumeValue(30)"));
    pButtons->addWidget(pUnmute);
    pButtons->addWidget(pThirty);
    pButtons->addStretch();
    pLayout->addLayout(pButtons);
    // The label is refreshed directly here, so it does not depend on SetVolumeState emitting a
    // signal.
    QObject::connect(pUnmute, &QPushButton::clicked, pVolume, [pVolume, showState] {
        pVolume->SetVolumeState(true);
        showState(true);
    });
    // Nothing refreshes the label here; it follows through SignalVolumeValueChanged.
    QObject::connect(pThirty, &QPushButton::clicked, pVolume,
                     [pVolume] { pVolume->SetVolumeValue(30); });
    return pDemo;
}
