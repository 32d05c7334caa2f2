// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QWidget>

// Values and the state restyling shared by the volume button and its pop-up.
namespace UICommonMdl {
namespace Volume {

inline const QString SkinFolder = QStringLiteral("VolumeWnd");
inline const QString OnName = QStringLiteral("btnVolumeOn");
inline const QString OffName = QStringLiteral("btnVolumeOff");
inline constexpr QSize PopupSize { 18, 100 };
inline constexpr int PopupMargin = 5;
inline constexpr int PopupSpacing = 5;
inline constexpr int MinimumValue = 0;
inline constexpr int MaximumValue = 100;
inline constexpr int InitialValue = 50;

inline QString ToolTipText(int iValue)
{
    return QStringLiteral("%1%").arg(iValue);
}

// The style sheet selects on the object name, so a new name needs a new polish.
inline void Restyle(QWidget *pWidget, bool bSoundOpened, QStyle *pStyle)
{
    pWidget->setObjectName(bSoundOpened ? OnName : OffName);
    pWidget->setAccessibleDescription(
        bSoundOpened ? QCoreApplication::translate("UICommonMdl::FyVolumeButton", "Sound is on")
                     : QCoreApplication::translate("UICommonMdl::FyVolumeButton", "Sound is off"));
    pStyle->polish(pWidget);
    pWidget->update();
}

inline QPoint GlobalPoint(const QMouseEvent *pEvent)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return pEvent->globalPosition().toPoint();
#else
    return pEvent->globalPos();
#endif
}

} // namespace Volume
} // namespace UICommonMdl
