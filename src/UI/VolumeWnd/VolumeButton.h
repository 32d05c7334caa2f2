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
    explicit FyVolumeButton(QWidget *parent = nullptr);
    ~FyVolumeButton() override;

    void SetVolumeState(bool bOpened);
    void SetVolumeValue(int iValue);
    int GetVolumeValue() const;
    void PopupVolumeWidget();
    /**
     * pt unchanged when a screen's available area holds it, else moved onto the available
     * area of the nearest screen.
     */
    QPoint GetAvailablePoint(QPoint pt);
    QRect GetAvailableGeometry(const QRect &rect, const QWidget *pWidget);
    FyVolumeWidget *GetVolumeWidget() const;

Q_SIGNALS:
    void SignalVolumeValueChanged(int iValue);
    void SignalSoundOpened(bool bOpened);

public Q_SLOTS:
    void OnSoundOpenedChanged(bool bOpened);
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
