// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "EventLog.h"
#include "GalleryRegistry.h"

#include "UI/FloatDialog/FloatDialog.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using UICommonMdl::CFloatDialog;

namespace {

// The client's window: it hides its side panel while it is hidden itself (the panel's
// position is restored by the dialog when the window shows again).
class DeviceWindow : public QFrame
{
public:
    explicit DeviceWindow(QWidget *parent = nullptr)
        : QFrame(parent)
    { }

    // Can be called after construction because both event handlers accept a null panel. The panel
    // is not owned through this pointer; the demo below makes it a child of this window.
    void SetPanel(CFloatDialog *pPanel) { m_pPanel = pPanel; }

protected:
    void showEvent(QShowEvent *pEvent) override
    {
        // The window's own handling runs first, then the panel is brought back, but only if it was
        // visible at the last hide. On the very first show the flag is still false and the panel
        // stays away.
        QFrame::showEvent(pEvent);
        if (m_pPanel && m_bPanelWasVisible)
            m_pPanel->show();
    }

    void hideEvent(QHideEvent *pEvent) override
    {
        // Noted before the panel is hidden, since isVisible() would be false afterwards. Each hide
        // overwrites the flag, so a panel that was already closed by then is not reopened by the
        // next show.
        m_bPanelWasVisible = m_pPanel && m_pPanel->isVisible();
        if (m_bPanelWasVisible)
            m_pPanel->hide();
        QFrame::hideEvent(pEvent);
    }

private:
    CFloatDialog *m_pPanel = nullptr;
    bool m_bPanelWasVisible = false;
};

// Returned without a parent; the demo passes it straight on to the panel as its central widget.
// The values are fixed sample data.
QWidget *MakeDetails()
{
    auto *pDetails = new QWidget;
    auto *pForm = new QFormLayout(pDetails);
    pForm->setContentsMargins(16, 12, 16, 12);
    pForm->addRow(QObject::tr("Name:"), new QLabel(QStringLiteral("Gate 2 entrance")));
    pForm->addRow(QObject::tr("Address:"), new QLabel(QStringLiteral("192.168.10.42")));
    pForm->addRow(QObject::tr("Channel:"), new QLabel(QStringLiteral("3 of 8")));
    pForm->addRow(QObject::tr("Recording:"), new QLabel(QObject::tr("Continuous, 25 fps")));
    pForm->addRow(QObject::tr("Status:"), new QLabel(QObject::tr("Online since 06:12")));
    return pDetails;
}

} // namespace

// On a page of its own, which the client's window fills: the panel is a window of its own
// beside the client's window, so it stays within the gallery only while that window does.
GALLERY_SECTION(makeFloatDialog, "sidepanel", 10,
                "Float dialog (side panel over the window's right edge)")
{
    auto *pDemo = new QWidget;
    auto *pLayout = new QVBoxLayout(pDemo);
    auto *pButtons = new QHBoxLayout;
    auto *pSlideIn = new QPushButton(QObject::tr("Slide in"));
    auto *pSlideOut = new QPushButton(QObject::tr("Slide out"));
    auto *pShowNow = new QPushButton(QObject::tr("Show at once"));
    auto *pHideNow = new QPushButton(QObject::tr("Hide at once"));
    for (QPushButton *pButton : { pSlideIn, pSlideOut, pShowNow, pHideNow })
        pButtons->addWidget(pButton);
    pButtons->addStretch();
    pLayout->addLayout(pButtons);

    auto *pWindow = new DeviceWindow;
    pWindow->setFrameShape(QFrame::StyledPanel);
    pWindow->setObjectName(QStringLiteral("galleryFloatDialogWindow"));
    pWindow->setMinimumSize(640, 340);
    auto *pWindowLayout = new QVBoxLayout(pWindow);
    auto *pDevices = new QListWidget;
    pDevices->addItems({ QStringLiteral("Gate 1 entrance"), QStringLiteral("Gate 2 entrance"),
                         QStringLiteral("Lobby"), QStringLiteral("Car park north"),
                         QStringLiteral("Server room") });
    pWindowLayout->addWidget(pDevices);
    // The stretch gives the window the height that the button row leaves over.
    pLayout->addWidget(pWindow, 1);

    // The panel is built on the window it sits beside, and SetPanel then lets that window hide and
    // restore it.
    auto *pPanel = new CFloatDialog(pWindow);
    pWindow->SetPanel(pPanel);
    pPanel->SetFixWidth(300);
    pPanel->SetTitle(QObject::tr("Camera details"));
    pPanel->AddCentralWidget(MakeDetails());
    context.pLog->Watch(pPanel, QStringLiteral("floatDialog"));

    QObject::connect(pSlideIn, &QPushButton::clicked, pPanel,
                     [pPanel] { pPanel->AnimaShow(true); });
    QObject::connect(pSlideOut, &QPushButton::clicked, pPanel,
                     [pPanel] { pPanel->AnimaShow(false); });
    QObject::connect(pShowNow, &QPushButton::clicked, pPanel, [pPanel] {
        // DirectShow sets the dialog's own shown state, while show() makes the widget visible; the
        // two are separate, so the buttons for showing and hiding at once change both.
        pPanel->DirectShow(true);
        pPanel->show();
    });
    QObject::connect(pHideNow, &QPushButton::clicked, pPanel, [pPanel] {
        pPanel->DirectShow(false);
        pPanel->hide();
    });
    // The close button goes the same way as "Slide out": the panel slides away first and is hidden
    // by the handler below.
    QObject::connect(pPanel, &CFloatDialog::SignalBtnCloseClicked, pPanel,
                     [pPanel] { pPanel->AnimaShow(false); });
    // The dialog stays visible after sliding out; the client hides it then.
    QObject::connect(pPanel, &CFloatDialog::SignalAnimationFinished, pPanel, [pPanel] {
        // Tells the two directions apart: after a slide in IsShown() holds and the panel must stay
        // visible.
        if (!pPanel->IsShown())
            pPanel->hide();
    });
    // Whichever device is activated, the panel slides in with the same sample details.
    QObject::connect(pDevices, &QListWidget::itemActivated, pPanel,
                     [pPanel] { pPanel->AnimaShow(true); });
    return pDemo;
}
