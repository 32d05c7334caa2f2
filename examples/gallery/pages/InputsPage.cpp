// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "EventLog.h"
#include "GalleryRegistry.h"

#include "UI/LineEdit/LineEditEx.h"
#include "UI/LineEdit/LineEditWithDirButton.h"
#include "UI/PageFlipCtrl/IpAddrEdit.h"
#include "UI/PageFlipCtrl/TipLabel.h"
#include "UI/PasswordEdit/PasswordEdit.h"
#include "UI/PasswordStrength/PasswordStrength.h"
#include "UI/PushButton/ImpPushButton.h"
#include "UI/PushButton/NoImpPushButton.h"
#include "UI/RequiredEdit/RequiredEdit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

using UICommonMdl::CPasswordEdit;
using UICommonMdl::CPasswordStrength;
using UICommonMdl::CRequiredEdit;
using UICommonMdl::CTipLabel;
using UICommonMdl::FyImpPushButton;
using UICommonMdl::FyLineEditEx;
using UICommonMdl::FyLineEditWithDirButton;
using UICommonMdl::QIpAddrEdit;
using UICommonMdl::RvNoImpPushButton;

namespace {

// The client's own look for the address editor: the library leaves it to the skin.
const char *const IpEditStyle = R"(
#QIpAddrEdit { background-color: #1e242c; border: 1px solid #3c4857; border-radius: 2px; }
#QIpAddrEdit[notice="true"] { border-color: #3d8ed8; }
#QIpAddrEdit QLineEdit { background: transparent; border: none; color: #c9d4e0; }
QLabel[objectName^="QIpAddrEdit--labeldot"] { background-color: #c9d4e0; border-radius: 3px;
    margin: 2px; }
#QIpAddrEdit--m_pIpPart1 { padding-left: 10px; }
#QIpAddrEdit--m_pSymbolRequired { color: #d94c4c; }
)";

// A complete address: four numbers from 0 to 255.
bool isValidAddress(const QString &strAddress)
{
    // Empty parts are kept by split, so "10..0.1" still has four parts and is refused below for
    // the empty one, while "10.0.1" already fails on the count.
    const QStringList parts = strAddress.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &strPart : parts) {
        bool bNumber = false;
        const int iValue = strPart.toInt(&bNumber);
        if (strPart.isEmpty() || !bNumber || iValue < 0 || iValue > 255)
            return false;
    }
    return true;
}

// The page's own rating: length and variety of characters, 0 (empty) to 3 (strong).
int estimateStrength(const QString &strPassword)
{
    if (strPassword.isEmpty())
        return 0;
    // Four kinds of character are noted, each counted once however often it occurs.
    bool bLower = false, bUpper = false, bDigit = false, bOther = false;
    for (const QChar &ch : strPassword) {
        bLower = bLower || ch.isLower();
        bUpper = bUpper || ch.isUpper();
        bDigit = bDigit || ch.isDigit();
        // Punctuation, symbols and spaces fall here. A letter without case counts as none of the
        // four kinds.
        bOther = bOther || !ch.isLetterOrNumber();
    }
    const int iKinds = int(bLower) + int(bUpper) + int(bDigit) + int(bOther);
    // One point for each kind, one more from 8 characters and another from 12, so the score runs
    // up to 6.
    const int iScore
        = iKinds + (strPassword.size() >= 8 ? 1 : 0) + (strPassword.size() >= 12 ? 1 : 0);
    // Up to 2 points is weak, 3 or 4 medium, more is strong. "nvr2024" has two kinds in 7
    // characters and scores 2, level 1; "Nvr#2024" has four kinds in 8 characters and scores 5,
    // level 3.
    return iScore <= 2 ? 1 : (iScore <= 4 ? 2 : 3);
}

// Turns a level from estimateStrength into its label; level 0, the empty password, gets an empty
// string and so clears the label.
QString strengthName(int iLevel)
{
    switch (iLevel) {
    case 1:
        return QObject::tr("Weak");
    case 2:
        return QObject::tr("Medium");
    case 3:
        return QObject::tr("Strong");
    default:
        return QString();
    }
}

} // namespace

GALLERY_SECTION(makeIpAddressDemo, "inputs", 10, "IPv4 address")
{
    auto *pWidget = new QWidget;
    auto *pForm = new QFormLayout(pWidget);

    auto *pIpEdit = new QIpAddrEdit(pWidget);
    // Set on this one editor, so the look does not spread to other widgets of the gallery.
    pIpEdit->setStyleSheet(QString::fromLatin1(IpEditStyle));
    pIpEdit->setFixedSize(214, 26);
    pIpEdit->setRequired(true);
    pIpEdit->settext(QStringLiteral("192.168.1.20"));
    context.pLog->Watch(pIpEdit, QStringLiteral("ipEdit"));

    auto *pCheck = new FyImpPushButton(QObject::tr("Check"), pWidget);
    auto *pSetBad = new RvNoImpPushButton(QObject::tr("Set 10.0.0.999"), pWidget);
    auto *pClear = new RvNoImpPushButton(QObject::tr("Clear"), pWidget);
    auto *pRow = new QHBoxLayout;
    pRow->addWidget(pIpEdit);
    pRow->addWidget(pCheck);
    pRow->addWidget(pSetBad);
    pRow->addWidget(pClear);
    pRow->addStretch();
    pForm->addRow(QObject::tr("Camera address"), pRow);
    pForm->addRow(new QLabel(QObject::tr("Type digits; \".\" and Backspace move between the "
                                         "numbers; keypad Enter or Check validates.")));

    Gallery::EventLog *pLog = context.pLog;
    // Serves the Check button and the editor's Enter signal alike, so both give the same verdict
    // and the same log entry.
    auto check = [pIpEdit, pLog]() {
        const QString strAddress = pIpEdit->text();
        const bool bValid = isValidAddress(strAddress);
        pLog->Log(
            QStringLiteral("ipEdit"),
            QStringLiteral("check \"%1\": %2")
                .arg(strAddress, bValid ? QStringLiteral("valid") : QStringLiteral("invalid")));
        // Called for a good address as well, with false, so the editor hears of every outcome and
        // not just of errors.
        pIpEdit->showErrorHint(!bValid,
                               QObject::tr("Enter four numbers from 0 to 255, for example "
                                           "192.168.1.20."),
                               CTipLabel::Bottom);
    };
    QObject::connect(pCheck, &QPushButton::clicked, pIpEdit, check);
    QObject::connect(pIpEdit, &QIpAddrEdit::sgnEnterPress, pIpEdit, check);
    // Puts in a last number above 255, the case isValidAddress refuses, so that Check has
    // something to complain about.
    QObject::connect(pSetBad, &QPushButton::clicked, pIpEdit,
                     [pIpEdit]() { pIpEdit->settext(QStringLiteral("10.0.0.999")); });
    QObject::connect(pClear, &QPushButton::clicked, pIpEdit, [pIpEdit]() { pIpEdit->clear(); });
    return pWidget;
}

GALLERY_SECTION(makePasswordDemo, "inputs", 20, "Password and strength")
{
    auto *pWidget = new QWidget;
    auto *pGrid = new QGridLayout(pWidget);

    auto *pPassword = new CPasswordEdit(pWidget);
    pPassword->setFixedWidth(220);
    pPassword->setPlaceholderText(QObject::tr("At least 8 characters"));
    // Set before textChanged is connected, which is why rate is called by hand at the end.
    pPassword->setText(QStringLiteral("Nvr#2024"));
    auto *pMeter = new CPasswordStrength(pWidget);
    pMeter->setFixedSize(150, 16);
    auto *pLevel = new QLabel(pWidget);

    pGrid->addWidget(new QLabel(QObject::tr("Device password")), 0, 0);
    pGrid->addWidget(pPassword, 0, 1);
    pGrid->addWidget(pMeter, 1, 1);
    pGrid->addWidget(pLevel, 1, 2);
    pGrid->addWidget(new QLabel(QObject::tr("Ctrl+V and the context menu's Paste are refused.")), 2,
                     0, 1, 3);
    // The empty fourth column takes the spare width and keeps the fields together on the left.
    pGrid->setColumnStretch(3, 1);

    Gallery::EventLog *pLog = context.pLog;
    // Works the level out once and hands it to the meter, the label and the log, so the three
    // cannot disagree.
    auto rate = [pMeter, pLevel, pLog](const QString &strPassword) {
        const int iLevel = estimateStrength(strPassword);
        pMeter->SetStrength(iLevel);
        pLevel->setText(strengthName(iLevel));
        pLog->Log(QStringLiteral("strength"), QString::number(iLevel));
    };
    QObject::connect(pPassword, &QLineEdit::textChanged, pMeter, rate);
    // Rates the starting text: "Nvr#2024" comes out as level 3, so the page opens with "Strong"
    // and one log entry.
    rate(pPassword->text());
    return pWidget;
}

GALLERY_SECTION(makeRequiredDemo, "inputs", 30, "Required fields")
{
    auto *pWidget = new QWidget;
    auto *pForm = new QFormLayout(pWidget);

    // The two fields stand one above the other for comparison; their signals go to the log and
    // nothing is checked here.
    auto *pDeviceName = new CRequiredEdit(pWidget);
    pDeviceName->setFixedWidth(220);
    pDeviceName->setText(QStringLiteral("Lobby NVR"));
    pForm->addRow(QObject::tr("Device name (CRequiredEdit)"), pDeviceName);

    auto *pChannel = new FyLineEditEx(pWidget);
    pChannel->setFixedWidth(220);
    pChannel->setPlaceholderText(QObject::tr("Channel name"));
    pForm->addRow(QObject::tr("Channel (FyLineEditEx)"), pChannel);

    Gallery::EventLog *pLog = context.pLog;
    // QLineEdit emits textEdited for edits by the user and not for setText, so the log shows
    // typing alone.
    QObject::connect(pDeviceName, &QLineEdit::textEdited, pLog, [pLog](const QString &strText) {
        pLog->Log(QStringLiteral("deviceName"), strText);
    });
    QObject::connect(pChannel, &QLineEdit::textEdited, pLog, [pLog](const QString &strText) {
        pLog->Log(QStringLiteral("channel"), strText);
    });
    return pWidget;
}

GALLERY_SECTION(makePathDemo, "inputs", 40, "Path fields")
{
    auto *pWidget = new QWidget;
    auto *pForm = new QFormLayout(pWidget);
    Gallery::EventLog *pLog = context.pLog;
    // Builds one labelled row and returns its edit, so that the caller can add the dialog settings
    // which differ from row to row.
    auto addPath = [pWidget, pForm, pLog](const QString &strLabel, const QString &strName,
                                          const QString &strText) {
        auto *pEdit = new FyLineEditWithDirButton(pWidget);
        pEdit->setFixedSize(320, 30);
        // Comes before the connection below, so the sample path is not logged as a change.
        pEdit->setText(strText);
        pForm->addRow(strLabel, pEdit);
        // Unlike textEdited, textChanged also reports text set by code, so a path need not be
        // typed to reach the log.
        QObject::connect(pEdit, &QLineEdit::textChanged, pLog,
                         [pLog, strName](const QString &strPath) { pLog->Log(strName, strPath); });
        return pEdit;
    };

    FyLineEditWithDirButton *pOpen
        = addPath(QObject::tr("Recording to play"), QStringLiteral("openFile"),
                  QStringLiteral("/srv/video/entrance-0800.mp4"));
    // No dialog type is set for this field, so it keeps the one the edit starts with; the two
    // fields below choose theirs.
    pOpen->SetOpenFile(QObject::tr("Open recording"), QStringLiteral("/srv/video"),
                       QObject::tr("Video files (*.mp4 *.avi *.mkv)"));

    FyLineEditWithDirButton *pSave
        = addPath(QObject::tr("Export snapshot as"), QStringLiteral("saveFile"),
                  QStringLiteral("/home/operator/snapshot.png"));
    pSave->SetSaveFile(QObject::tr("Export snapshot"), QStringLiteral("/home/operator"),
                       QObject::tr("Images (*.png *.jpg)"));
    // SetSaveFile supplies title, folder and filter, while the kind of dialog is chosen separately
    // here.
    pSave->SetDialogType(FyLineEditWithDirButton::SaveFileDialog);

    FyLineEditWithDirButton *pFolder
        = addPath(QObject::tr("Download folder"), QStringLiteral("directory"),
                  QStringLiteral("/data/downloads"));
    pFolder->SetSelectDirectory(QObject::tr("Choose the download folder"), QStringLiteral("/data"),
                                QFileDialog::ShowDirsOnly);
    // Needed beside SetSelectDirectory for the same reason as in the row above: the settings and
    // the dialog type are separate calls.
    pFolder->SetDialogType(FyLineEditWithDirButton::DirectoryDialog);
    return pWidget;
}

GALLERY_SECTION(makeButtonDemo, "inputs", 50, "Push buttons")
{
    auto *pWidget = new QWidget;
    auto *pRow = new QHBoxLayout(pWidget);
    Gallery::EventLog *pLog = context.pLog;
    // Takes the common base class, so it serves both of the library's button classes. The name is
    // copied into the handler and becomes the log label.
    auto watchClicks = [pLog](QPushButton *pButton, const QString &strName) {
        QObject::connect(pButton, &QPushButton::clicked, pLog,
                         [pLog, strName]() { pLog->Log(strName, QStringLiteral("clicked")); });
    };

    auto *pSave = new FyImpPushButton(QObject::tr("Save"), pWidget);
    // The icon comes from the current style, so it follows the platform's look and needs no image
    // file.
    auto *pApply = new FyImpPushButton(pWidget->style()->standardIcon(QStyle::SP_DialogApplyButton),
                                       QObject::tr("Apply to all cameras"), pWidget);
    auto *pCancel = new RvNoImpPushButton(QObject::tr("Cancel"), pWidget);
    auto *pDisabled = new RvNoImpPushButton(QObject::tr("Reset"), pWidget);
    // Shown for its disabled look; it is not passed to watchClicks, as a disabled button does not
    // emit clicked.
    pDisabled->setEnabled(false);
    watchClicks(pSave, QStringLiteral("save"));
    watchClicks(pApply, QStringLiteral("apply"));
    watchClicks(pCancel, QStringLiteral("cancel"));
    // The buttons are of two classes, and a braced list in a range loop needs one element type,
    // hence the casts to QPushButton.
    for (QPushButton *pButton :
         { static_cast<QPushButton *>(pSave), static_cast<QPushButton *>(pApply),
           static_cast<QPushButton *>(pCancel), static_cast<QPushButton *>(pDisabled) })
        pRow->addWidget(pButton);
    pRow->addStretch();
    return pWidget;
}

GALLERY_SECTION(makeTipDemo, "inputs", 60, "Tip bubble")
{
    auto *pWidget = new QWidget;
    auto *pGrid = new QGridLayout(pWidget);
    auto *pTarget = new QLabel(QObject::tr("Target"), pWidget);
    pTarget->setAlignment(Qt::AlignCenter);
    pTarget->setFrameShape(QFrame::StyledPanel);
    pTarget->setFixedSize(120, 30);
    // The middle cell of a three by three grid; the table below places the buttons in the cells
    // around it.
    pGrid->addWidget(pTarget, 1, 1, Qt::AlignCenter);

    Gallery::EventLog *pLog = context.pLog;
    // Ties a tip position to its button's caption and grid cell.
    struct Side
    {
        CTipLabel::DisplayPosition ePosition;
        const char *pszName;
        int iRow;
        int iColumn;
    };
    // Row and column follow the caption: "Above the target" goes to cell (0, 1), "Below the
    // target" to (2, 1), and the two side buttons share row 1 with the target.
    const Side sides[] = { { CTipLabel::Right, "Left of the target", 1, 0 },
                           { CTipLabel::Left, "Right of the target", 1, 2 },
                           { CTipLabel::Top, "Above the target", 0, 1 },
                           { CTipLabel::Bottom, "Below the target", 2, 1 } };
    for (const Side &side : sides) {
        auto *pButton = new RvNoImpPushButton(QObject::tr(side.pszName), pWidget);
        pGrid->addWidget(pButton, side.iRow, side.iColumn, Qt::AlignCenter);
        // Copied because the sides array ends with this function, while the click handler runs
        // later.
        const CTipLabel::DisplayPosition ePosition = side.ePosition;
        QObject::connect(pButton, &QPushButton::clicked, pTarget, [pTarget, ePosition, pLog]() {
            // The bubble is attached to the target label and not to the clicked button, so the
            // four buttons can be compared on the same widget.
            CTipLabel::Instance()->showTips(pTarget,
                                            QObject::tr("The recording plan overlaps another plan "
                                                        "on this channel."),
                                            ePosition);
            // Logs the number of the enumerator, not its name.
            pLog->Log(QStringLiteral("tip"), QStringLiteral("position %1").arg(int(ePosition)));
        });
    }
    // Spare width goes to the empty column 3, so the buttons stay close around the target when the
    // page is wide.
    pGrid->setColumnStretch(3, 1);
    return pWidget;
}
