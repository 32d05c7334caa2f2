// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyDialog.h"

#include "FyGui/FySkinStyle.h"
#include "FyGui/FyWindowTitleLabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace FyGUI {

namespace {
constexpr int TitleBarHeight = 30;
constexpr int CloseButtonSide = 20;
constexpr int CloseIconSide = 16;
constexpr int FrameBorder = 1;
} // namespace

// Widgets and drag state behind FyDialog. The widgets are owned by their Qt parents, not by this
// class.
class FyDialogPrivate
{
public:
    explicit FyDialogPrivate(FyDialog *q, int iFlags);

    FyDialog *const q_ptr;
    const int m_iFlags;
    QFrame *m_pFrame = nullptr;
    QVBoxLayout *m_pFrameLayout = nullptr;
    QWidget *m_pTitleBar = nullptr;
    FyWindowTitleLabel *m_pTitle = nullptr;
    QPushButton *m_pCloseButton = nullptr;
    QWidget *m_pCentral = nullptr;
    QWidget *m_pBottom = nullptr;
    // Offset of the press inside the dialog while the title bar is dragged.
    QPoint m_ptDragOffset;
    bool m_bDragging = false;
};

FyDialogPrivate::FyDialogPrivate(FyDialog *q, int iFlags)
    : q_ptr(q)
    , m_iFlags(iFlags)
{ }

FyDialog::FyDialog(QWidget *parent, int iDialogFlags)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , d(std::make_unique<FyDialogPrivate>(this, iDialogFlags))
{
    auto *pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    pOuter->setSpacing(0);

    // The frame carries the library's look, so a subclass's own style sheet on the dialog
    // adds to it instead of replacing it.
    d->m_pFrame = new QFrame(this);
    d->m_pFrame->setObjectName(QStringLiteral("FyDialogFrame"));
    pOuter->addWidget(d->m_pFrame);
    d->m_pFrameLayout = new QVBoxLayout(d->m_pFrame);
    // The margin keeps the children off the outermost pixel, where they would otherwise cover a
    // border drawn by the frame.
    d->m_pFrameLayout->setContentsMargins(FrameBorder, FrameBorder, FrameBorder, FrameBorder);
    d->m_pFrameLayout->setSpacing(0);

    d->m_pTitleBar = new QWidget(d->m_pFrame);
    d->m_pTitleBar->setObjectName(QStringLiteral("FyDialogTitleBar"));
    d->m_pTitleBar->setAttribute(Qt::WA_StyledBackground);
    d->m_pTitleBar->setFixedHeight(TitleBarHeight);
    // The title bar is a plain QWidget, so this filter handles its mouse events without a
    // subclass.
    d->m_pTitleBar->installEventFilter(this);
    auto *pTitleLayout = new QHBoxLayout(d->m_pTitleBar);
    pTitleLayout->setContentsMargins(10, 0, 6, 0);
    pTitleLayout->setSpacing(6);
    d->m_pTitle = new FyWindowTitleLabel(d->m_pTitleBar);
    d->m_pTitle->setObjectName(QStringLiteral("FyDialogTitle"));
    // An ignored width lets the dialog become narrower than a long title needs.
    d->m_pTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Presses on the title fall through to the title bar, where they start a drag.
    d->m_pTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    pTitleLayout->addWidget(d->m_pTitle, 1);
    d->m_pCloseButton = new QPushButton(d->m_pTitleBar);
    d->m_pCloseButton->setObjectName(QStringLiteral("FyDialogCloseBtn"));
    d->m_pCloseButton->setFixedSize(CloseButtonSide, CloseButtonSide);
    d->m_pCloseButton->setFocusPolicy(Qt::NoFocus);
    d->m_pCloseButton->setCursor(Qt::PointingHandCursor);
    d->m_pCloseButton->setToolTip(tr("Close"));
    // Push buttons in a dialog are auto-default unless told otherwise; turned off so that Return
    // does not close the dialog through this one.
    d->m_pCloseButton->setAutoDefault(false);
    d->m_pCloseButton->setIcon(QIcon(SkinFilePath(QStringLiteral("DialogClose.png"))));
    d->m_pCloseButton->setIconSize(QSize(CloseIconSide, CloseIconSide));
    d->m_pCloseButton->setVisible(iDialogFlags & DialogCloseButton);
    pTitleLayout->addWidget(d->m_pCloseButton);
    connect(d->m_pCloseButton, &QPushButton::clicked, this, &FyDialog::OnCloseBtmClicked);
    d->m_pFrameLayout->addWidget(d->m_pTitleBar);

    d->m_pCentral = new QWidget(d->m_pFrame);
    d->m_pCentral->setObjectName(QStringLiteral("FyDialogCentral"));
    d->m_pCentral->setAttribute(Qt::WA_StyledBackground);
    // Stretch 1 directs spare height here rather than to a bottom widget added later.
    d->m_pFrameLayout->addWidget(d->m_pCentral, 1);

    LoadSkinStyle(d->m_pFrame, QStringLiteral("FyDialog.css"));
}

FyDialog::~FyDialog() = default;

void FyDialog::SetTitle(const QString &strTitle)
{
    d->m_pTitle->SetTitleText(strTitle);
    // The window system uses this title, in a task bar for example; the label above is what the
    // dialog itself shows.
    setWindowTitle(strTitle);
}

QString FyDialog::GetTitle() const
{
    return d->m_pTitle->GetTitleText();
}

QWidget *FyDialog::GetCentralWidget() const
{
    return d->m_pCentral;
}

int FyDialog::GetDialogFlags() const
{
    return d->m_iFlags;
}

void FyDialog::OnCloseBtmClicked()
{
    reject();
}

void FyDialog::SetBottomWidget(QWidget *pWidget)
{
    if (d->m_pBottom == pWidget)
        return;
    // Only taken out of the layout: the old widget stays a child of the frame, and hiding or
    // deleting it is left to the caller.
    if (d->m_pBottom)
        d->m_pFrameLayout->removeWidget(d->m_pBottom);
    d->m_pBottom = pWidget;
    if (pWidget)
        d->m_pFrameLayout->addWidget(pWidget);
}

void FyDialog::keyPressEvent(QKeyEvent *pEvent)
{
    // QDialog would reject on Escape whatever the flags, so plain Escape is kept from it.
    if (pEvent->key() == Qt::Key_Escape && pEvent->modifiers() == Qt::NoModifier) {
        // Escape closes the way the close button does, or not at all without one.
        if (d->m_iFlags & DialogCloseButton)
            OnCloseBtmClicked();
        pEvent->accept();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

bool FyDialog::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched != d->m_pTitleBar)
        return QDialog::eventFilter(pWatched, pEvent);
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress: {
        auto *pMouse = static_cast<QMouseEvent *>(pEvent);
        if (pMouse->button() == Qt::LeftButton) {
            d->m_bDragging = true;
            // With the window at (100, 100) and the press at (140, 110) the offset is (40, 10);
            // moving the mouse to (200, 150) then puts the window at (160, 140).
            d->m_ptDragOffset = pMouse->globalPos() - frameGeometry().topLeft();
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto *pMouse = static_cast<QMouseEvent *>(pEvent);
        if (d->m_bDragging && (pMouse->buttons() & Qt::LeftButton)) {
            move(pMouse->globalPos() - d->m_ptDragOffset);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (d->m_bDragging && static_cast<QMouseEvent *>(pEvent)->button() == Qt::LeftButton) {
            d->m_bDragging = false;
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

} // namespace FyGUI
