// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
// The options of the input widgets, the date range, the message banner and reduced motion,
// each beside the widget's own section.
#include "EventLog.h"
#include "GalleryRegistry.h"

#include "UI/AddGroup/AddGroup.h"
#include "UI/Common/ReducedMotion.h"
#include "UI/DateCalendar/DateCalendar.h"
#include "UI/MessageWidget/MessageWidget.h"
#include "UI/PageFlipCtrl/TipLabel.h"
#include "UI/PasswordEdit/PasswordEdit.h"
#include "UI/PasswordStrength/PasswordStrength.h"
#include "UI/VolumeWnd/Private/VolumeWidget.h"
#include "UI/VolumeWnd/VolumeButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using UICommonMdl::CMessageWidget;
using UICommonMdl::CPasswordEdit;
using UICommonMdl::CPasswordStrength;
using UICommonMdl::CTipLabel;
using UICommonMdl::FyVolumeButton;
using UICommonMdl::RvAddGroup;
using UICommonMdl::RvDateCalendar;

// Builds demo sections that switch on optional behaviour of the library's widgets and pass what
// happens to the gallery's event log. Each function creates a page widget, sets the options,
// connects the controls and returns the page. Reduced motion and the tip's mask are changed
// through shared library state, so they act beyond their own section, while the other options
// belong to the widget shown. Handlers run long after the section function has returned, so they
// capture pointers and copies by value.
GALLERY_SECTION(makeReducedMotionSwitch, "inputs", 1, "Reduced motion (whole library)")
{
    auto *pWidget = new QWidget;
    auto *pLayout = new QHBoxLayout(pWidget);
    auto *pSwitch = new QCheckBox(
        QObject::tr("Reduce motion: no tip fade, no navigation slide, no banner animation"));
    // Set before the connection below, so the starting state is neither written back to the
    // library nor logged as a change.
    pSwitch->setChecked(UICommonMdl::IsReducedMotion());
    // Takes the log pointer out of context, so the handler does not need context itself later on.
    QObject::connect(pSwitch, &QCheckBox::toggled, pSwitch, [pLog = context.pLog](bool bOn) {
        UICommonMdl::SetReducedMotion(bOn);
        pLog->Log(QStringLiteral("reducedMotion"),
                  bOn ? QStringLiteral("on") : QStringLiteral("off"));
    });
    pLayout->addWidget(pSwitch);
    pLayout->addStretch(1);
    return pWidget;
}

GALLERY_SECTION(makePasswordOptions, "inputs", 25, "Password: reveal action and strength hints")
{
    auto *pWidget = new QWidget;
    auto *pGrid = new QGridLayout(pWidget);
    auto *pPassword = new CPasswordEdit(pWidget);
    pPassword->setFixedWidth(220);
    pPassword->SetRevealAvailable(true);
    context.pLog->Watch(pPassword, QStringLiteral("passwordReveal"));
    pPassword->setPlaceholderText(QObject::tr("Type, then press the eye"));
    auto *pMeter = new CPasswordStrength(pWidget);
    pMeter->setMinimumSize(420, 20);
    pMeter->SetHintsVisible(true);
    auto *pReadOnly = new QCheckBox(QObject::tr("Read-only (no reveal)"), pWidget);
    pGrid->addWidget(new QLabel(QObject::tr("Password:"), pWidget), 0, 0);
    pGrid->addWidget(pPassword, 0, 1);
    pGrid->addWidget(pReadOnly, 0, 2);
    // Spans two columns, so the wide meter with its hints does not stretch the password column
    // alone.
    pGrid->addWidget(pMeter, 1, 1, 1, 2);
    pGrid->setColumnStretch(3, 1);
    // Feeds the meter twice: SetStrength gets the level worked out here, SetPassword gets the text
    // itself.
    const auto rate = [pMeter](const QString &strText) {
        // A rough level for the demo; the hints come from the meter itself.
        const int iHints = CPasswordStrength::PasswordHints(strText).size();
        // Maps the number of hints to a level: no hints give 3, one gives 2, two or more give 1.
        // Empty text is 0 whatever its hints, so the lowest level of a typed password is 1.
        pMeter->SetStrength(strText.isEmpty() ? 0 : 3 - qMin(2, iHints));
        pMeter->SetPassword(strText);
    };
    // Connected before the sample text is set, so that text already passes through rate.
    QObject::connect(pPassword, &QLineEdit::textChanged, pMeter, rate);
    pPassword->setText(QStringLiteral("nvr2024"));
    rate(pPassword->text());
    QObject::connect(pReadOnly, &QCheckBox::toggled, pPassword, &QLineEdit::setReadOnly);
    return pWidget;
}

GALLERY_SECTION(makeTipOptions, "inputs", 65, "Tip bubble: wrapping and window mask")
{
    auto *pWidget = new QWidget;
    auto *pLayout = new QHBoxLayout(pWidget);
    auto *pTarget = new QPushButton(QObject::tr("Show a long hint"), pWidget);
    auto *pMask = new QComboBox(pWidget);
    pMask->addItem(QObject::tr("Mask where no compositor runs"), CTipLabel::ShapeMaskAuto);
    pMask->addItem(QObject::tr("Always mask"), CTipLabel::ShapeMaskAlways);
    pMask->addItem(QObject::tr("Never mask"), CTipLabel::ShapeMaskNever);
    // Uses the current mask value as an item index, so the items must stand in the order of the
    // enumerators' values. The handler below reads the item data and does not depend on the order.
    pMask->setCurrentIndex(CTipLabel::Instance()->GetShapeMask());
    // QComboBox emits activated for a choice by the user and not for setCurrentIndex, so setting
    // up the box does not write the mask back.
    QObject::connect(pMask, qOverload<int>(&QComboBox::activated), pMask, [pMask](int iIndex) {
        CTipLabel::Instance()->SetShapeMask(
            static_cast<CTipLabel::ShapeMask>(pMask->itemData(iIndex).toInt()));
    });
    QObject::connect(pTarget, &QPushButton::clicked, pTarget, [pTarget, pLog = context.pLog] {
        pLog->Log(QStringLiteral("tip"), QStringLiteral("long hint"));
        // The bubble is one shared instance, the same one whose mask the combo box changes, so a
        // new mask setting applies to this hint too.
        CTipLabel::Instance()->showTips(
            pTarget,
            QObject::tr("Recording could not start because no storage is assigned on this "
                        "channel. Assign a disk group to the channel and try again."),
            CTipLabel::Left);
    });
    pLayout->addWidget(pTarget);
    pLayout->addWidget(pMask);
    pLayout->addStretch(1);
    return pWidget;
}

GALLERY_SECTION(makeMessageBanner, "inputs", 70, "Message banner")
{
    auto *pWidget = new QWidget;
    auto *pLayout = new QVBoxLayout(pWidget);
    auto *pMessage = new CMessageWidget(pWidget);
    context.pLog->Watch(pMessage, QStringLiteral("messageWidget"));
    auto *pButtons = new QHBoxLayout;
    // One row per kind of message; the loop below makes a button from each, so another kind needs
    // just another row here.
    const struct
    {
        CMessageWidget::MessageType eType;
        QString strButton;
        QString strText;
    } kinds[] = {
        { CMessageWidget::Information, QObject::tr("Information"),
          QObject::tr("The export finished: 12 recordings were written to the backup disk.") },
        { CMessageWidget::Warning, QObject::tr("Warning"),
          QObject::tr("The backup disk is almost full; older recordings will be overwritten.") },
        { CMessageWidget::Error, QObject::tr("Error"),
          QObject::tr("Camera 03 cannot be reached. Check its network cable and address.") },
    };
    for (const auto &kind : kinds) {
        auto *pButton = new QPushButton(kind.strButton, pWidget);
        // Copied for the lambda, because the kinds array is local and gone by the time a button is
        // clicked.
        const CMessageWidget::MessageType eType = kind.eType;
        const QString strText = kind.strText;
        QObject::connect(pButton, &QPushButton::clicked, pMessage, [pMessage, eType, strText] {
            // Type and text are in place before the banner starts to show, so it does not appear
            // with the previous message.
            pMessage->SetMessageType(eType);
            pMessage->SetText(strText);
            pMessage->AnimatedShow();
        });
        pButtons->addWidget(pButton);
    }
    auto *pClosable = new QCheckBox(QObject::tr("Close button"), pWidget);
    // Ticked before the connection is made, so SetCloseButtonVisible is not called at the start;
    // the tick has to agree with the banner's own default.
    pClosable->setChecked(true);
    QObject::connect(pClosable, &QCheckBox::toggled, pMessage,
                     &CMessageWidget::SetCloseButtonVisible);
    auto *pHide = new QPushButton(QObject::tr("Hide"), pWidget);
    QObject::connect(pHide, &QPushButton::clicked, pMessage, &CMessageWidget::AnimatedHide);
    pButtons->addWidget(pClosable);
    pButtons->addWidget(pHide);
    pButtons->addStretch(1);
    pLayout->addWidget(pMessage);
    pLayout->addLayout(pButtons);
    return pWidget;
}

// Shows the dialog's messages and adds no group: there is no tree here, and the dialog's signals
// are connected to nothing but the watching log.
GALLERY_SECTION(makeAddGroupInline, "dialogs", 15, "Add group with inline messages")
{
    auto *pWidget = new QWidget;
    auto *pLayout = new QHBoxLayout(pWidget);
    auto *pDialog = new RvAddGroup(pWidget);
    pDialog->SetTitle(QObject::tr("Add group"));
    pDialog->SetInlineMessages(true);
    context.pLog->Watch(pDialog, QStringLiteral("addGroupInline"));
    auto *pOpen = new QPushButton(QObject::tr("Add group (press Save with no name)..."));
    // The dialog is created once and reused, so show() opens it and raise() brings it forward if
    // it is already open behind another window.
    QObject::connect(pOpen, &QPushButton::clicked, pDialog, [pDialog] {
        pDialog->show();
        pDialog->raise();
    });
    pLayout->addWidget(pOpen);
    pLayout->addStretch(1);
    return pWidget;
}

GALLERY_SECTION(makeDateRangeOptions, "dialogs", 25,
                "Date range for recordings: typing, ready ranges, nothing after now")
{
    auto *pWidget = new QWidget;
    auto *pLayout = new QHBoxLayout(pWidget);
    pLayout->addWidget(new QLabel(QObject::tr("Recordings from")));
    auto *pCalendar = new RvDateCalendar;
    pCalendar->setMinimumWidth(220);
    pCalendar->SetTimeEditVisible(true);
    pCalendar->SetRangeEditable(true);
    pCalendar->SetPresetsVisible(true);
    // A first limit for the time until the pop-up is opened; the pressed handler below renews it.
    pCalendar->SetLatestDateTime(QDateTime::currentDateTime());
    QDateTime dtStart;
    QDateTime dtEnd;
    // Fills both dates through its reference parameters. Just the start is taken from the preset;
    // the selection's end is the present moment.
    RvDateCalendar::PresetRange(RvDateCalendar::PresetLast7Days, QDateTime::currentDateTime(),
                                dtStart, dtEnd);
    pCalendar->SetSelDate(dtStart, QDateTime::currentDateTime());
    context.pLog->Watch(pCalendar, QStringLiteral("dateRangeOptions"));
    // Recordings end now: the limit moves on each time the pop-up is opened.
    QObject::connect(pCalendar, &QPushButton::pressed, pCalendar,
                     [pCalendar] { pCalendar->SetLatestDateTime(QDateTime::currentDateTime()); });
    pLayout->addWidget(pCalendar);
    pLayout->addStretch(1);
    return pWidget;
}

GALLERY_SECTION(makeVolumeOptions, "volume", 20,
                "Volume: wheel and keys, a 24 px hit band around the slider's groove")
{
    auto *pWidget = new QWidget;
    auto *pLayout = new QHBoxLayout(pWidget);
    auto *pVolume = new FyVolumeButton(pWidget);
    pVolume->SetVolumeState(true);
    // Matches the 24 px named in the section's title, so change both together.
    pVolume->GetVolumeWidget()->SetSliderHitWidth(24);
    context.pLog->Watch(pVolume, QStringLiteral("volumeOptions"));
    // The signal below reports changes, so the label takes its first value from the button
    // directly.
    auto *pValue = new QLabel(QObject::tr("Volume %1%").arg(pVolume->GetVolumeValue()), pWidget);
    // With the label as context object the connection ends when the label is destroyed, and the
    // lambda cannot reach a dead pointer.
    QObject::connect(
        pVolume, &FyVolumeButton::SignalVolumeValueChanged, pValue,
        [pValue](int iValue) { pValue->setText(QObject::tr("Volume %1%").arg(iValue)); });
    pLayout->addWidget(pVolume);
    pLayout->addWidget(pValue);
    pLayout->addWidget(new QLabel(QObject::tr("(wheel over the button; arrows, Page Up/Down, Home "
                                              "and End in the pop-up)")));
    pLayout->addStretch(1);
    return pWidget;
}
