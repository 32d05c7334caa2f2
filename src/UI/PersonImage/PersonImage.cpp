// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/PersonImage/PersonImage.h"

#include "UI/Common/CommonFun.h"

#include <QImageReader>
#include <QPushButton>
#include <QResizeEvent>

namespace UICommonMdl {

namespace {
constexpr int RowHeight = 20;
// The buttons and the caption keep one pixel free on either side of the panel.
constexpr int SideMargin = 1;
} // namespace

class RvPersonImagePrivate
{
public:
    explicit RvPersonImagePrivate(RvPersonImage *q);
    ~RvPersonImagePrivate();

    QPushButton *MakeButton(const QString &strName, const QString &strText,
                            void (RvPersonImage::*signal)());
    // The seven children in their declaration order.
    QList<QWidget *> Children() const;
    bool IsOffered(const QWidget *pChild) const;
    void Offer(QWidget *pChild, bool bOffer);

    RvPersonImage *const q_ptr;
    QPushButton *m_btnUpLoad = nullptr;
    QPushButton *m_btnCapture = nullptr;
    QPushButton *m_btnVistorCapture = nullptr;
    QPushButton *m_btnIDCard = nullptr;
    QPushButton *m_btnPhotoDelete = nullptr;
    QPushButton *m_btnTurnPage = nullptr;
    QLabel *m_lbAvatarOrFace = nullptr;
    int m_iPictureKind = 0;
    // True while the page button reads "Previous Picture".
    bool m_bPreviousPage = false;
    // While set, enter and leave events leave the children's visibility alone.
    bool m_bAlwaysShow = false;
};

RvPersonImagePrivate::RvPersonImagePrivate(RvPersonImage *q)
    : q_ptr(q)
{ }

// Runs while the panel is still a live QLabel, because its member d is destroyed before the base
// class. Deleting a child also removes it from its parent, so QWidget does not delete it a second
// time.
RvPersonImagePrivate::~RvPersonImagePrivate()
{
    for (QWidget *pChild : Children())
        delete pChild;
    m_btnUpLoad = nullptr;
    m_btnCapture = nullptr;
    m_btnVistorCapture = nullptr;
    m_btnIDCard = nullptr;
    m_btnPhotoDelete = nullptr;
    m_btnTurnPage = nullptr;
    m_lbAvatarOrFace = nullptr;
}

QPushButton *RvPersonImagePrivate::MakeButton(const QString &strName, const QString &strText,
                                              void (RvPersonImage::*signal)())
{
    auto *pButton = new QPushButton(strText, q_ptr);
    pButton->setObjectName(strName);
    // Only a starting size; SetButtonSize fits the button to the panel's real width later.
    pButton->setFixedSize(q_ptr->width() - 2 * SideMargin, RowHeight);
    pButton->setCursor(Qt::PointingHandCursor);
    // A click must not take the keyboard focus from the field being edited.
    pButton->setFocusPolicy(Qt::NoFocus);
    // The click is connected straight to a signal of the panel, so no slot lies between.
    QObject::connect(pButton, &QPushButton::clicked, q_ptr, signal);
    return pButton;
}

QList<QWidget *> RvPersonImagePrivate::Children() const
{
    QList<QWidget *> children;
    // The casts give the braced list a single element type, as it mixes buttons and a label.
    for (QWidget *pChild :
         { static_cast<QWidget *>(m_btnUpLoad), static_cast<QWidget *>(m_btnCapture),
           static_cast<QWidget *>(m_btnVistorCapture), static_cast<QWidget *>(m_btnIDCard),
           static_cast<QWidget *>(m_btnPhotoDelete), static_cast<QWidget *>(m_btnTurnPage),
           static_cast<QWidget *>(m_lbAvatarOrFace) }) {
        if (pChild)
            children.append(pChild);
    }
    return children;
}

bool RvPersonImagePrivate::IsOffered(const QWidget *pChild) const
{
    // Offered is the child's own switch, whatever the panel's own enabled state.
    return pChild && pChild->isEnabledTo(q_ptr);
}

// Offering a child does not show it; that waits for the next SetPhotoBtnVisible(true). Withdrawing
// hides it at once, but the remaining buttons close the gap only at the next SetButtonSize.
void RvPersonImagePrivate::Offer(QWidget *pChild, bool bOffer)
{
    pChild->setEnabled(bOffer);
    if (!bOffer)
        pChild->hide();
}

RvPersonImage::RvPersonImage(QWidget *parent)
    : QLabel(parent)
    , d(std::make_unique<RvPersonImagePrivate>(this))
{
    d->m_btnUpLoad = d->MakeButton(QStringLiteral("m_btnUpLoad"), tr("Upload Pic"),
                                   &RvPersonImage::SignalClickUploadPicBtn);
    d->m_btnCapture = d->MakeButton(QStringLiteral("m_btnCapture"), tr("CameraCaptchPicture"),
                                    &RvPersonImage::SignalCameraBtnClick);
    d->m_btnVistorCapture
        = d->MakeButton(QStringLiteral("m_btnVistorCapture"), tr("ACHCaptchPicture"),
                        &RvPersonImage::SignalVistorSnapBtnClick);
    d->m_btnIDCard = d->MakeButton(QStringLiteral("m_btnIDCard"), tr("ID card reading"),
                                   &RvPersonImage::SignalIDCardBtnClick);
    d->m_btnPhotoDelete = d->MakeButton(QStringLiteral("m_btnPhotoDelete"), tr("Delete"),
                                        &RvPersonImage::SignalDeleteBtnClick);
    d->m_btnTurnPage = d->MakeButton(QStringLiteral("m_btnTurnPage"), tr("Next Picture"),
                                     &RvPersonImage::SignalTurnPageBtnClick);
    d->m_lbAvatarOrFace = new QLabel(this);
    d->m_lbAvatarOrFace->setObjectName(QStringLiteral("m_lbAvatarOrFace"));
    d->m_lbAvatarOrFace->setFixedSize(width() - 2 * SideMargin, RowHeight);
    d->m_lbAvatarOrFace->setFocusPolicy(Qt::NoFocus);
    // The caption runs along the top edge under the page button.
    d->m_lbAvatarOrFace->stackUnder(d->m_btnTurnPage);

    // Children that were never explicitly hidden would appear together with the panel. Widgets
    // start enabled, so all of them count as offered here, and the next line withdraws the delete
    // button.
    SetPhotoBtnVisible(false);
    d->Offer(d->m_btnPhotoDelete, false);
    CommonFun::SetStyleSheet(this, QStringLiteral("RvPersonImage"), QString(), QString());
}

// Defined here because the unique_ptr needs the complete private class, which the header only
// declares.
RvPersonImage::~RvPersonImage() = default;

void RvPersonImage::SetShowUpLoadButton(bool bShow)
{
    d->Offer(d->m_btnUpLoad, bShow);
}

void RvPersonImage::SetShowCaptureButton(bool bShow)
{
    d->Offer(d->m_btnCapture, bShow);
}

void RvPersonImage::SetShowVistorCaptureButton(bool bShow)
{
    d->Offer(d->m_btnVistorCapture, bShow);
}

void RvPersonImage::SetShowIDCardButton(bool bShow)
{
    d->Offer(d->m_btnIDCard, bShow);
}

void RvPersonImage::SetShowDeleteButton(bool bShow)
{
    d->Offer(d->m_btnPhotoDelete, bShow);
}

void RvPersonImage::SetShowTurnPageButton(bool bShow)
{
    d->Offer(d->m_btnTurnPage, bShow);
}

void RvPersonImage::SetShowAvatarOrFaceLabel(bool bShow, int nType)
{
    d->m_iPictureKind = nType;
    // The caption number is not nType: 2 gives "Face" with 1, while 0 or 3 gives "Face" with 2.
    if (nType == 2)
        d->m_lbAvatarOrFace->setText(tr("Face") + QLatin1Char('1'));
    else if (nType == 1)
        d->m_lbAvatarOrFace->setText(tr("Avatar"));
    else
        d->m_lbAvatarOrFace->setText(tr("Face") + QLatin1Char('2'));
    d->Offer(d->m_lbAvatarOrFace, bShow);
}

void RvPersonImage::SetPhotoBtnVisible(bool bVisible)
{
    // Hiding keeps the enabled flags, so a later call with true brings back the same set.
    for (QWidget *pChild : d->Children())
        pChild->setVisible(bVisible && d->IsOffered(pChild));
    SetButtonSize();
}

void RvPersonImage::SetPhotoBtnAlwaysShow(bool bAlwaysShow)
{
    if (d->m_bAlwaysShow == bAlwaysShow)
        return;
    d->m_bAlwaysShow = bAlwaysShow;
    // Pinning shows the buttons at once; unpinning hides them even if the mouse is over the panel,
    // until it enters again.
    SetPhotoBtnVisible(bAlwaysShow);
}

void RvPersonImage::RefreshUIButton()
{
    // The label toggles on each call: after ResetUI the first call gives "Previous Picture" and
    // the second "Next Picture".
    if (d->m_bPreviousPage) {
        d->m_btnTurnPage->setText(tr("Next Picture"));
        d->m_bPreviousPage = false;
    } else {
        d->m_btnTurnPage->setText(tr("Previous Picture"));
        d->m_bPreviousPage = true;
    }
    SetPhotoBtnVisible(true);
    repaint();
}

void RvPersonImage::ResetUI()
{
    d->m_bPreviousPage = false;
    d->m_btnTurnPage->setText(tr("Next Picture"));
}

// Stacks the offered action buttons upwards from the bottom edge, delete lowest, and skips
// withdrawn ones without a gap. In a panel 150 wide and 200 high with delete and upload offered,
// both are 148 wide, at y 180 and y 160. All five together need a height of 100.
void RvPersonImage::SetButtonSize()
{
    const int iWidth = width();
    const int iHeight = height();
    int iOffset = 0;
    for (QWidget *pButton : { d->m_btnPhotoDelete, d->m_btnUpLoad, d->m_btnCapture,
                              d->m_btnVistorCapture, d->m_btnIDCard }) {
        if (!d->IsOffered(pButton))
            continue;
        pButton->setFixedSize(iWidth - 2 * SideMargin, RowHeight);
        pButton->move(SideMargin, iHeight - iOffset - pButton->height());
        iOffset += pButton->height();
    }
    // The page button takes the right third of the top edge: at width 150 it is 50 wide and starts
    // at x 100.
    if (d->IsOffered(d->m_btnTurnPage)) {
        d->m_btnTurnPage->setFixedSize(iWidth / 3, RowHeight);
        d->m_btnTurnPage->move(2 * iWidth / 3, 0);
    }
    if (d->IsOffered(d->m_lbAvatarOrFace)) {
        d->m_lbAvatarOrFace->setFixedSize(iWidth - 2 * SideMargin, RowHeight);
        d->m_lbAvatarOrFace->move(SideMargin, 0);
        d->m_lbAvatarOrFace->setAlignment(Qt::AlignHCenter);
    }
}

bool RvPersonImage::SetPhotoFile(const QString &strPath)
{
    if (strPath.isEmpty()) {
        // A null pixmap removes the previous photo, so a failed load never leaves another person's
        // picture showing.
        setPixmap(QPixmap());
        return false;
    }
    QImageReader reader(strPath);
    // Applies the orientation stored in the file, so photos taken with a turned camera appear
    // upright.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        setPixmap(QPixmap());
        return false;
    }
    setAlignment(Qt::AlignCenter);
    // Scaling to an empty size would give a null image, so the photo is set unscaled.
    if (size().isEmpty()) {
        setPixmap(QPixmap::fromImage(image));
        return true;
    }
    // The photo is fitted whole, and small ones are enlarged: 4000 x 3000 in a 200 x 200 panel
    // becomes 200 x 150. A later resize does not rescale it, as resizeEvent only moves the
    // children.
    setPixmap(
        QPixmap::fromImage(image.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return true;
}

void RvPersonImage::resizeEvent(QResizeEvent *pEvent)
{
    // The column hangs from the bottom edge, so each change of size needs a new layout.
    QLabel::resizeEvent(pEvent);
    SetButtonSize();
}

void RvPersonImage::enterEvent(EnterEvent *pEvent)
{
    if (!d->m_bAlwaysShow)
        SetPhotoBtnVisible(true);
    QLabel::enterEvent(pEvent);
}

// Moving onto one of the buttons sends no leave event to the panel, since they are its children,
// so the buttons do not vanish under the mouse.
void RvPersonImage::leaveEvent(QEvent *pEvent)
{
    if (!d->m_bAlwaysShow)
        SetPhotoBtnVisible(false);
    QLabel::leaveEvent(pEvent);
}

} // namespace UICommonMdl
