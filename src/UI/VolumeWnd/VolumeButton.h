// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "uicommonmodule_export.h"

#include <QToolButton>

#include <memory>

namespace UICommonMdl {

class FyVolumeWidget;
class FyVolumeButtonPrivate;

/**
 * A tool button that pops up a volume slider with a mute toggle above itself. Its object
 * name ("btnVolumeOn" / "btnVolumeOff") follows the sound state, for the style sheet. The
 * wheel over the button changes the volume as it does over the pop-up's slider (not while
 * the sound is off, when the slider is disabled).
 */
class UICOMMONMODULE_EXPORT FyVolumeButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(
        int volumeValue READ GetVolumeValue WRITE SetVolumeValue NOTIFY SignalVolumeValueChanged)
public:
    /** Creates the button with its hidden pop-up: sound off, volume 50. */
    explicit FyVolumeButton(QWidget *parent = nullptr);
    ~FyVolumeButton() override;

    /** Turns the sound on (true) or off and restyles the button; emits nothing. */
    void SetVolumeState(bool bOpened);
    /**
     * Sets the volume, clamped to the slider's range (0..100 unless the pop-up's range was
     * changed); emits SignalVolumeValueChanged on a change.
     */
    void SetVolumeValue(int iValue);
    /** The volume, in the slider's range (0..100 by default); 50 at first. */
    int GetVolumeValue() const;
    /** Shows the pop-up centred above the button, kept on the screen. */
    void PopupVolumeWidget();
    /**
     * pt unchanged when a screen's available area holds it, else moved onto the available
     * area of the nearest screen.
     */
    QPoint GetAvailablePoint(QPoint pt);
    /**
     * rect moved, size kept, onto the available area of a screen and inside the screen of pWidget.
     */
    QRect GetAvailableGeometry(const QRect &rect, const QWidget *pWidget);
    /** The pop-up with the slider and the mute toggle; never null. */
    FyVolumeWidget *GetVolumeWidget() const;

Q_SIGNALS:
    /** The volume changed to iValue, by the user or SetVolumeValue. */
    void SignalVolumeValueChanged(int iValue);
    /** The user turned the sound on (bOpened true) or off in the pop-up. */
    void SignalSoundOpened(bool bOpened);

public Q_SLOTS:
    /** Restyles the button for the sound state ("btnVolumeOn" or "btnVolumeOff"). */
    void OnSoundOpenedChanged(bool bOpened);
    /** Releases the button's pressed look when the pop-up closes. */
    void OnResetButton();

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;
    void wheelEvent(QWheelEvent *pEvent) override;

private:
    const std::unique_ptr<FyVolumeButtonPrivate> d;

    Q_DISABLE_COPY(FyVolumeButton)
};

} // namespace UICommonMdl
