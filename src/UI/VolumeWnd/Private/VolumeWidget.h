// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QWidget>

class QSlider;
class QToolButton;

namespace UICommonMdl {

// The pop-up of the volume button: a vertical volume slider above a mute toggle whose object
// name ("btnVolumeOn" / "btnVolumeOff") carries its look.
class UICOMMONMODULE_EXPORT FyVolumeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FyVolumeWidget(QWidget *parent = nullptr);
    ~FyVolumeWidget() override;

    void SetVolumeState(bool bOpened);
    bool IsSoundOpened() const;
    void SetVolumeValue(int iValue);
    int GetVolumeValue() const;
    void UpdateVolumeIcon();

Q_SIGNALS:
    void SignalVolumeValueChanged(int iValue);
    void SignalSoundOpened(bool bOpened);
    void resetButton();

public Q_SLOTS:
    void OnVolumeBtnClicked();
    void OnSignalVolumeValueChanged(int iValue);
    void OnVolumeValueChanged(int iValue);
    void OnVolumeRangeChanged(int iMin, int iMax);

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private:
    bool m_bSoundOpened;
    QSlider *m_pSlider;
    QToolButton *m_pVolumeBtn;

    Q_DISABLE_COPY(FyVolumeWidget)
};

} // namespace UICommonMdl
