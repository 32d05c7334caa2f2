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
    /**
     * Creates the field without a picture; every button but Delete is offered, and they show while
     * the mouse is on the field.
     */
    explicit RvPersonImage(QWidget *parent = nullptr);
    ~RvPersonImage() override;

    /**
     * Offers the "Upload Pic" button or withdraws it. Like the other SetShow...Button switches,
     * withdrawing also hides it.
     */
    void SetShowUpLoadButton(bool bShow);
    /** Offers the camera capture button ("CameraCaptchPicture") or withdraws it. */
    void SetShowCaptureButton(bool bShow);
    /** Offers the visitor capture button ("ACHCaptchPicture") or withdraws it. */
    void SetShowVistorCaptureButton(bool bShow);
    /** Offers the "ID card reading" button or withdraws it. */
    void SetShowIDCardButton(bool bShow);
    /** Offers the "Delete" button or withdraws it. */
    void SetShowDeleteButton(bool bShow);
    /** Offers the page button ("Next Picture") or withdraws it. */
    void SetShowTurnPageButton(bool bShow);
    /** nType 1: avatar, 2: first face picture, other values: second face picture. */
    void SetShowAvatarOrFaceLabel(bool bShow, int nType);
    /** Shows the offered children (true) or hides all of them, then lays them out. */
    void SetPhotoBtnVisible(bool bVisible);
    /**
     * Pins the buttons visible (true) or lets them show only while the mouse is on the field;
     * shows or hides them at once.
     */
    void SetPhotoBtnAlwaysShow(bool bAlwaysShow);
    /** Offers the other picture on the page button and shows the buttons. */
    void RefreshUIButton();
    /** Puts the page button back to "Next Picture". */
    void ResetUI();
    /** Lays the offered buttons out as full-width rows stacked from the bottom edge. */
    void SetButtonSize();
    /**
     * Shows the photo in strPath scaled into the panel; a missing or unreadable file leaves
     * the panel without a picture and gives false.
     */
    bool SetPhotoFile(const QString &strPath);

Q_SIGNALS:
    /** The upload button was clicked. */
    void SignalClickUploadPicBtn();
    /** The camera capture button was clicked. */
    void SignalCameraBtnClick();
    /** The visitor capture button was clicked. */
    void SignalVistorSnapBtnClick();
    /** The ID card button was clicked. */
    void SignalIDCardBtnClick();
    /** The delete button was clicked. */
    void SignalDeleteBtnClick();
    /** The page button was clicked. */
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
