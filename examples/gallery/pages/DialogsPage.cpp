// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "EventLog.h"
#include "GalleryRegistry.h"

#include "UI/AddGroup/AddGroup.h"
#include "UI/DateCalendar/DateCalendar.h"
#include "UI/PersonImage/PersonImage.h"
#include "UI/QREncode/DisplayQRcodeDlg.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace UICommonMdl;

namespace {

// Builds the demo sections for the add-group dialog, the date range, the pairing code and the
// person photo. Each section function creates a page widget, hangs its controls under it,
// registers the shown library widget with the event log and returns the page. The library widgets
// report through signals, and lambdas here turn those into changes of the demo's data, such as a
// new tree item or the next session's code. Dialogs are created once with the page and merely
// shown by their button, so a still can be grabbed before the first opening.
constexpr int GroupIdRole = Qt::UserRole + 1;
// Upper limit for a still's width; a narrower picture keeps its own size.
constexpr int PreviewWidth = 260;

// A still of a dialog as it opens, so the page shows its look next to its launcher; taken
// again whenever what the dialog shows changes.
void ShowPreview(QLabel *pPreview, QWidget *pDialog)
{
    // The dialog may never have been shown, so the polishing and layout that a show would bring
    // are forced here before the picture is taken.
    pDialog->ensurePolished();
    if (pDialog->layout())
        pDialog->layout()->activate();
    const QPixmap shot = pDialog->grab();
    // Scaling keeps the proportions: a 400 x 300 picture becomes 260 x 195, while one 240 wide is
    // used as it is.
    pPreview->setPixmap(shot.width() > PreviewWidth
                            ? shot.scaledToWidth(PreviewWidth, Qt::SmoothTransformation)
                            : shot);
}

// The label has no parent yet; the caller puts it into a layout, which gives it one.
QLabel *MakePreview(QWidget *pDialog)
{
    auto *pPreview = new QLabel;
    pPreview->setToolTip(QObject::tr("How the dialog opens"));
    ShowPreview(pPreview, pDialog);
    return pPreview;
}

// Constructing the item with a parent appends it there and hands it to that parent. The id sits in
// column 0 under GroupIdRole, the place FindGroup and the open button read it from.
QTreeWidgetItem *AddGroupItem(QTreeWidgetItem *pParent, long long llId, const QString &strName)
{
    auto *pItem = new QTreeWidgetItem(pParent, { strName });
    pItem->setData(0, GroupIdRole, llId);
    return pItem;
}

// Walks the whole tree and returns the first item with this id, or nullptr when there is none. An
// item without a stored id reads as 0, so 0 is no use as a group id.
QTreeWidgetItem *FindGroup(QTreeWidget *pTree, long long llId)
{
    for (QTreeWidgetItemIterator it(pTree); *it; ++it) {
        if ((*it)->data(0, GroupIdRole).toLongLong() == llId)
            return *it;
    }
    return nullptr;
}

// A generated portrait: head and shoulders on a soft backdrop.
QPixmap MakePortrait(const QSize &size, const QColor &backdrop, const QColor &clothes)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, backdrop.lighter(130));
    gradient.setColorAt(1, backdrop);
    painter.fillRect(image.rect(), gradient);
    // Shapes are placed in fractions of the size, so the portrait scales with it. At 160 x 200 the
    // shoulders start at (12.8, 200) and reach their top at (80, 132).
    const qreal w = size.width();
    const qreal h = size.height();
    QPainterPath shoulders;
    shoulders.moveTo(0.08 * w, h);
    shoulders.cubicTo(0.1 * w, 0.72 * h, 0.3 * w, 0.66 * h, 0.5 * w, 0.66 * h);
    shoulders.cubicTo(0.7 * w, 0.66 * h, 0.9 * w, 0.72 * h, 0.92 * w, h);
    shoulders.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(clothes);
    painter.drawPath(shoulders);
    // Painting order matters: the neck covers the gap between shoulders and head and overlaps
    // both, and the hair comes last so that it lies over the head.
    painter.setBrush(QColor(0xd9, 0xb0, 0x8c));
    painter.drawRect(QRectF(0.43 * w, 0.52 * h, 0.14 * w, 0.16 * h));
    painter.drawEllipse(QRectF(0.3 * w, 0.2 * h, 0.4 * w, 0.38 * h));
    painter.setBrush(QColor(0x3b, 0x2a, 0x20));
    QPainterPath hair;
    hair.moveTo(0.3 * w, 0.36 * h);
    // The first curve passes over the crown from left to right, the second returns lower down and
    // closes the shape, leaving the face free.
    hair.cubicTo(0.28 * w, 0.14 * h, 0.72 * w, 0.14 * h, 0.7 * w, 0.36 * h);
    hair.cubicTo(0.62 * w, 0.26 * h, 0.4 * w, 0.26 * h, 0.3 * w, 0.36 * h);
    painter.drawPath(hair);
    return QPixmap::fromImage(image);
}

// The code is padded to eight hex digits and the whole text is put in capitals: session 3 with
// code 0x1a2b gives "UICM-PAIR:V1;DEV=NVR-0042;SESSION=3;CODE=00001A2B".
QString PairingText(int iSession)
{
    const quint32 uCode = QRandomGenerator::global()->generate();
    return QStringLiteral("UICM-PAIR:v1;dev=NVR-0042;session=%1;code=%2")
        .arg(iSession)
        .arg(uCode, 8, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace

GALLERY_SECTION(makeAddGroupDemo, "dialogs", 10, "Add group")
{
    auto *pWidget = new QWidget;
    auto *pLayout = new QHBoxLayout(pWidget);

    auto *pTree = new QTreeWidget;
    pTree->setHeaderLabel(QObject::tr("Device groups"));
    pTree->setMinimumSize(260, 200);
    auto *pRoot = new QTreeWidgetItem(pTree, { QObject::tr("Headquarters") });
    pRoot->setData(0, GroupIdRole, 1LL);
    QTreeWidgetItem *pBuilding = AddGroupItem(pRoot, 11, QObject::tr("Building A"));
    AddGroupItem(pBuilding, 111, QObject::tr("Lobby"));
    AddGroupItem(pBuilding, 112, QObject::tr("Server room"));
    AddGroupItem(pRoot, 12, QObject::tr("Parking"));
    pTree->expandAll();
    // Gives the open button a parent group from the start.
    pTree->setCurrentItem(pBuilding);
    pLayout->addWidget(pTree);

    // A child of the page, so it is deleted with it and the lambdas below can hold plain pointers.
    auto *pDialog = new RvAddGroup(pWidget);
    pDialog->SetTitle(QObject::tr("Add group"));
    pDialog->SetToolTip(QObject::tr("Please enter a group name."));
    pDialog->SetLenCheckType(RvAddGroup::NameLenCheckUtf8);
    context.pLog->Watch(pDialog, QStringLiteral("addGroup"));
    // Shared by both of the dialog's signals. The parent is looked up by id when the signal
    // arrives, and a name for an unknown group is dropped.
    auto addChild = [pTree](long long llParent, const QString &strName) {
        QTreeWidgetItem *pParent = FindGroup(pTree, llParent);
        if (!pParent)
            return;
        // Counts on across calls; the first new group gets 1001, well above the ids used in the
        // starting tree, so FindGroup stays unambiguous.
        static long long s_llNextId = 1000;
        AddGroupItem(pParent, ++s_llNextId, strName);
        pParent->setExpanded(true);
    };
    QObject::connect(pDialog, qOverload<long long, const QString &>(&RvAddGroup::SignalNewName),
                     pTree, addChild);
    QObject::connect(pDialog, &RvAddGroup::SignalSaveAndNew, pTree, addChild);

    auto *pSide = new QVBoxLayout;
    auto *pOpen = new QPushButton(QObject::tr("Add group under the selection..."));
    QObject::connect(pOpen, &QPushButton::clicked, pDialog, [pDialog, pTree] {
        QTreeWidgetItem *pItem = pTree->currentItem();
        // With no current item the parent id is -1, which no group here carries, so addChild would
        // find no parent for it.
        pDialog->SetParentGroupID(pItem ? pItem->data(0, GroupIdRole).toLongLong() : -1);
        pDialog->show();
        pDialog->raise();
    });
    pSide->addWidget(pOpen);
    // Taken after the title and the other settings above, so that the still shows them.
    pSide->addWidget(MakePreview(pDialog));
    pSide->addStretch(1);
    pLayout->addLayout(pSide);
    pLayout->addStretch(1);
    return pWidget;
}

GALLERY_SECTION(makeDateCalendarDemo, "dialogs", 20, "Date range")
{
    auto *pWidget = new QWidget;
    auto *pLayout = new QHBoxLayout(pWidget);
    pLayout->addWidget(new QLabel(QObject::tr("Recordings from")));
    auto *pCalendar = new RvDateCalendar;
    pCalendar->setMinimumWidth(220);
    const QDate dateToday = QDate::currentDate();
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so Wednesday goes back two days (1 - 3),
    // Sunday six, and Monday stays.
    const QDate dateMonday = dateToday.addDays(1 - dateToday.dayOfWeek());
    // The range covers the whole week up to Sunday's last second, so it can reach past today.
    pCalendar->SetSelDate(QDateTime(dateMonday, QTime(0, 0)),
                          QDateTime(dateMonday.addDays(6), QTime(23, 59, 59)));
    // Keep this number in step with the "at most 31 days" label below.
    pCalendar->SetRestrcitDateRange(31);
    context.pLog->Watch(pCalendar, QStringLiteral("dateCalendar"));
    pLayout->addWidget(pCalendar);
    auto *pTimes = new QCheckBox(QObject::tr("With times"));
    QObject::connect(pTimes, &QCheckBox::toggled, pCalendar, &RvDateCalendar::SetTimeEditVisible);
    pLayout->addWidget(pTimes);
    pLayout->addWidget(new QLabel(QObject::tr("(at most 31 days)")));
    pLayout->addStretch(1);
    return pWidget;
}

GALLERY_SECTION(makeQRcodeDemo, "dialogs", 30, "Pairing QR code")
{
    auto *pWidget = new QWidget;
    auto *pLayout = new QGridLayout(pWidget);
    auto *pDialog = new CDisplayQRcodeDlg(pWidget);
    context.pLog->Watch(pDialog, QStringLiteral("qrCode"));
    auto *pText = new QLabel;
    pText->setObjectName(QStringLiteral("galleryPairingText"));
    pText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *pPreview = new QLabel;
    pPreview->setObjectName(QStringLiteral("galleryPairingPreview"));
    pPreview->setToolTip(QObject::tr("How the dialog opens"));
    // The counter outlives this function: the lambdas copy the shared pointer, so showCode and the
    // refresh handler see the same number. A captured reference to a local would dangle.
    auto session = std::make_shared<int>(1);
    // The still beside the text shows the code of the same session.
    auto showCode = [pDialog, pText, pPreview, session] {
        // Generated once per call, so the label and the dialog get the same random code. The still
        // is taken last, after the dialog has the new value.
        const QString strText = PairingText(*session);
        pText->setText(strText);
        pDialog->SetQRCodeValue(strText, QStringLiteral("session-%1").arg(*session));
        ShowPreview(pPreview, pDialog);
    };
    showCode();
    // The dialog asks for a fresh code every two minutes; the page hands out the next session.
    QObject::connect(pDialog, &CDisplayQRcodeDlg::SignalRefreshTimeout, pText,
                     [showCode, session](const QString &) {
                         // Counted up before the text is made, so the first refresh shows session
                         // 2.
                         ++*session;
                         showCode();
                     });
    auto *pOpen = new QPushButton(QObject::tr("Show pairing code..."));
    QObject::connect(pOpen, &QPushButton::clicked, pDialog, [pDialog] {
        pDialog->show();
        pDialog->raise();
    });
    pLayout->addWidget(new QLabel(QObject::tr("Text:")), 0, 0);
    pLayout->addWidget(pText, 0, 1);
    pLayout->addWidget(pOpen, 1, 0);
    pLayout->addWidget(pPreview, 1, 1, Qt::AlignLeft);
    pLayout->setColumnStretch(2, 1);
    return pWidget;
}

GALLERY_SECTION(makePersonImageDemo, "dialogs", 40, "Person photo")
{
    auto *pWidget = new QWidget;
    auto *pLayout = new QHBoxLayout(pWidget);
    const QPixmap avatar
        = MakePortrait(QSize(160, 200), QColor(0x3d, 0x5a, 0x80), QColor(0x2b, 0x3a, 0x4f));
    const QPixmap face
        = MakePortrait(QSize(160, 200), QColor(0x6b, 0x6f, 0x76), QColor(0x7a, 0x2e, 0x2e));
    // The two panels differ in their log label and in whether the photo buttons stay visible.
    const struct
    {
        const char *pszLabel;
        bool bPinned;
    } panels[] = { { "personImage", false }, { "personImagePinned", true } };
    for (const auto &panelInfo : panels) {
        auto *pColumn = new QVBoxLayout;
        auto *pPanel = new RvPersonImage;
        pPanel->setFixedSize(160, 200);
        pPanel->setAlignment(Qt::AlignCenter);
        pPanel->setPixmap(avatar);
        pPanel->SetShowDeleteButton(true);
        // The number goes with the picture: 1 for the avatar, 2 for the face, as the page-turn
        // handler below uses them.
        pPanel->SetShowAvatarOrFaceLabel(true, 1);
        pPanel->SetPhotoBtnAlwaysShow(panelInfo.bPinned);
        context.pLog->Watch(pPanel, QString::fromLatin1(panelInfo.pszLabel));
        QObject::connect(pPanel, &RvPersonImage::SignalTurnPageBtnClick, pPanel,
                         [pPanel, avatar, face] {
                             // Compares identity, not pixels: copies of a QPixmap share their
                             // cache key. After a deletion or an upload the key matches neither
                             // portrait, so the next turn brings back the avatar.
                             const bool bShowFace = pPanel->pixmap(Qt::ReturnByValue).cacheKey()
                                 == avatar.cacheKey();
                             pPanel->setPixmap(bShowFace ? face : avatar);
                             pPanel->SetShowAvatarOrFaceLabel(true, bShowFace ? 2 : 1);
                             pPanel->RefreshUIButton();
                         });
        QObject::connect(pPanel, &RvPersonImage::SignalDeleteBtnClick, pPanel,
                         [pPanel] { pPanel->setPixmap(QPixmap()); });
        QObject::connect(pPanel, &RvPersonImage::SignalClickUploadPicBtn, pPanel, [pPanel] {
            const QString strFile
                = QFileDialog::getOpenFileName(pPanel, QObject::tr("Choose a photo"), QString(),
                                               QObject::tr("Images (*.png *.jpg *.jpeg *.bmp)"));
            // Cancelling the file dialog returns an empty name, and the present photo stays.
            if (!strFile.isEmpty())
                pPanel->SetPhotoFile(strFile);
        });
        pColumn->addWidget(pPanel);
        pColumn->addWidget(new QLabel(panelInfo.bPinned ? QObject::tr("Buttons pinned")
                                                        : QObject::tr("Buttons on hover")));
        pLayout->addLayout(pColumn);
    }
    pLayout->addStretch(1);
    return pWidget;
}
