// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/Common/QtCompat.h"
#include "uicommonmodule_export.h"

#include <QLabel>

#include <memory>

namespace UICommonMdl {

class RvPersonImagePrivate;

/**
 * The photo field of a person record: the label shows the picture its owner sets, and a
 * column of thin action buttons appears over it while the mouse is on it (or always, when
 * pinned). Each button only reports its click.
 */
class UICOMMONMODULE_EXPORT RvPersonImage : public QLabel
{
    Q_OBJECT
public:
    explicit RvPersonImage(QWidget *parent = nullptr);
    ~RvPersonImage() override;

    /** The button switches offer a button or withdraw it (withdrawing also hides it). */
    void SetShowUpLoadButton(bool bShow);
    void SetShowCaptureButton(bool bShow);
    void SetShowVistorCaptureButton(bool bShow);
    void SetShowIDCardButton(bool bShow);
    void SetShowDeleteButton(bool bShow);
    void SetShowTurnPageButton(bool bShow);
    /** nType 1: avatar, 2: first face picture, other values: second face picture. */
    void SetShowAvatarOrFaceLabel(bool bShow, int nType);
    /** Shows the offered children (true) or hides all of them, then lays them out. */
    void SetPhotoBtnVisible(bool bVisible);
    void SetPhotoBtnAlwaysShow(bool bAlwaysShow);
    /** Offers the other picture on the page button and shows the buttons. */
    void RefreshUIButton();
    void ResetUI();
    void SetButtonSize();
    /**
     * Shows the photo in strPath scaled into the panel; a missing or unreadable file leaves
     * the panel without a picture and gives false.
     */
    bool SetPhotoFile(const QString &strPath);

Q_SIGNALS:
    void SignalClickUploadPicBtn();
    void SignalCameraBtnClick();
    void SignalVistorSnapBtnClick();
    void SignalIDCardBtnClick();
    void SignalDeleteBtnClick();
    void SignalTurnPageBtnClick();

protected:
    void resizeEvent(QResizeEvent *pEvent) override;
    void enterEvent(EnterEvent *pEvent) override;
    void leaveEvent(QEvent *pEvent) override;

private:
    const std::unique_ptr<RvPersonImagePrivate> d;

    Q_DISABLE_COPY(RvPersonImage)
};

} // namespace UICommonMdl
