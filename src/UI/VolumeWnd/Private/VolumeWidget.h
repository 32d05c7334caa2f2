// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QWidget>

#include <memory>

namespace UICommonMdl {

class FyVolumeWidgetPrivate;

// The pop-up of the volume button: a vertical volume slider above a mute toggle whose object
// name ("btnVolumeOn" / "btnVolumeOff") carries its look. The slider takes the wheel anywhere
// over the pop-up and, once shown, the arrow, page, Home and End keys; a press beside the
// slider's narrow groove grabs it as well (see SetSliderHitWidth).
class UICOMMONMODULE_EXPORT FyVolumeWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int sliderHitWidth READ GetSliderHitWidth WRITE SetSliderHitWidth)
public:
    explicit FyVolumeWidget(QWidget *parent = nullptr);
    ~FyVolumeWidget() override;

    void SetVolumeState(bool bOpened);
    bool IsSoundOpened() const;
    void SetVolumeValue(int iValue);
    int GetVolumeValue() const;
    void UpdateVolumeIcon();
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

    /**
     * Width in pixels of the band, centred on the slider's groove, in which a press and drag
     * move the slider as if made on the groove. 0 (the default) makes the band the pop-up's
     * width; wider bands reach past the pop-up's sides, where a press would otherwise close
     * it. Negative values are ignored. The drawn slider does not change.
     * \since 1.1
     */
    void SetSliderHitWidth(int iPixels);
    /** The slider's hit band width (SetSliderHitWidth); 0 for the pop-up's width. \since 1.1 */
    int GetSliderHitWidth() const;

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
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void wheelEvent(QWheelEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private:
    const std::unique_ptr<FyVolumeWidgetPrivate> d;

    Q_DISABLE_COPY(FyVolumeWidget)
};

} // namespace UICommonMdl
