// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/AddGroup/AddGroup.h"
#include "UI/DateCalendar/DateCalendar.h"
#include "UI/EditCombox/EditComboxDelegate.h"
#include "UI/EditCombox/EditComboxView.h"
#include "UI/FloatDialog/FloatDialog.h"
#include "UI/LineEdit/LineEditEx.h"
#include "UI/LineEdit/LineEditWithDirButton.h"
#include "UI/MultipleComboBox/CheckComboBox.h"
#include "UI/MultipleComboBox/ColorComboBox.h"
#include "UI/MultipleComboBox/MultipleComboBox.h"
#include "UI/MultipleComboBox/SearchComboBox.h"
#include "UI/NavigationBar/NavigationBarCtrl.h"
#include "UI/PageFlipCtrl/IpAddrEdit.h"
#include "UI/PasswordEdit/PasswordEdit.h"
#include "UI/PasswordStrength/PasswordStrength.h"
#include "UI/PersonImage/PersonImage.h"
#include "UI/PushButton/ImpPushButton.h"
#include "UI/PushButton/NoImpPushButton.h"
#include "UI/QREncode/DisplayQRcodeDlg.h"
#include "UI/RequiredEdit/RequiredEdit.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"
#include "UI/VolumeWnd/VolumeButton.h"
#include "ui/combobox/RvComboBox.h"

#include "MessageCatcher.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QStandardItemModel>
#include <QtTest>

#include <functional>
#include <memory>

using namespace UICommonMdl;

// Every public widget is created, shown, given content, hidden and destroyed many times;
// afterwards no widget of it is left alive (the sanitized build adds the leak check at exit).
// UICOMMON_CREATE_DESTROY_ROUNDS sets the number of rounds (100; the sanitized build runs 1000).
namespace {

using Maker = std::function<QWidget *()>;

// Edges, not sizes, given as fractions of the surrounding area: scale(0, 0.5, 0.5, 1) is its lower
// left quarter.
FyGUI::StructScaleRect scale(double l, double t, double r, double b)
{
    FyGUI::StructScaleRect rect;
    rect.dLeft = l;
    rect.dTop = t;
    rect.dRight = r;
    rect.dBottom = b;
    return rect;
}

// Builds a wall with two screens and two windows side by side on the first; the caller owns it.
// Mode 0 is the editing row and mode 1 the live row of the table below.
QWidget *makeTVWall(int iMode)
{
    auto *pWall = new FyTVWallOperateWnd;
    pWall->resize(640, 360);
    pWall->SetShowMode(iMode);
    pWall->SetTVWallGridCount(2, 2);
    // The returned id addresses this screen in the calls that follow, so the screen has to be
    // added before its windows, source and captions.
    const int iScreen = pWall->AddScreen(scale(0, 0, 1, 0.5), QVariant(QStringLiteral("top")));
    pWall->AddScreen(scale(0, 0.5, 0.5, 1), QVariant(2));
    pWall->OpenWindow(iScreen, scale(0, 0, 0.5, 1), QVariant(QStringLiteral("window")));
    // The windows and screens carry a string, a number and an empty QVariant in turn, so that
    // different kinds of user data are built up and destroyed.
    pWall->OpenWindow(iScreen, scale(0.5, 0, 1, 1), QVariant());
    MorrowLogic::tagVideoWallSource source;
    source.strText1 = "camera";
    pWall->SetWindowSourceInfo(iScreen, 0, source, true);
    std::vector<FyGUI::StructOSDInfo> infos(2);
    infos[0].nRight = 4096;
    infos[0].nBottom = 1024;
    infos[0].strText = "caption";
    // The copy comes after the first caption is filled in; the second then differs by its scroll
    // speed alone.
    infos[1] = infos[0];
    infos[1].cScrollSpeed = 2;
    pWall->SetScreenOSDInfo(iScreen, infos);
    // The returned widget is not used: asking for it is part of what the live wall goes through
    // before it is destroyed.
    if (iMode == 1)
        pWall->GetWindowWidget(iScreen, 0);
    return pWall;
}

} // namespace

// Lets a Maker travel through the test table, since addColumn and QFETCH store values by meta
// type. It has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(Maker)

class TestCreateDestroy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest pairs a slot with the one of the same name ending in _data and runs the test once for
    // each row that one adds.
    void widgetsLeaveNothingBehind_data();
    void widgetsLeaveNothingBehind();
    void widgetsStartWithoutWarnings_data();
    void widgetsStartWithoutWarnings();
};

// Fills the table with makers. Each returns a new widget without a parent that the caller has to
// delete; where a widget needs a surrounding window, the maker returns that window instead.
void TestCreateDestroy::widgetsLeaveNothingBehind_data()
{
    QTest::addColumn<Maker>("make");
    // The lambda is wrapped in Maker explicitly because operator<< takes the type of its argument,
    // which must be the column's type and not the lambda's own.
    QTest::newRow("FyTVWallOperateWnd, editing") << Maker([] { return makeTVWall(0); });
    QTest::newRow("FyTVWallOperateWnd, live") << Maker([] { return makeTVWall(1); });
    QTest::newRow("CCheckComboBox") << Maker([]() -> QWidget * {
        auto *pCombo = new CCheckComboBox;
        pCombo->AppendItem(QStringLiteral("All"), QVariant(0),
                           CCheckBoxListView::ItemType_SelectAll);
        pCombo->AppendItem(QStringLiteral("Channel 1"), QVariant(1));
        pCombo->AppendItem(QStringLiteral("Channel 2"), QVariant(2),
                           CCheckBoxListView::ItemType_Normal, Qt::Checked);
        pCombo->SetAllCheckState(true);
        return pCombo;
    });
    QTest::newRow("CMultipleComboBox") << Maker([]() -> QWidget * {
        auto *pCombo = new CMultipleComboBox;
        pCombo->AppendItem(QStringLiteral("Entrance"), QVariant(1));
        pCombo->AppendItem(QStringLiteral("Parking"), QVariant(2));
        pCombo->SetSelectIndex({ QVariant(2) });
        return pCombo;
    });
    QTest::newRow("CSearchComboBox") << Maker([]() -> QWidget * {
        auto *pCombo = new CSearchComboBox;
        pCombo->AppendItem(QStringLiteral("Camera 01"), QVariant(1));
        pCombo->AppendItem(QStringLiteral("Camera 02"), QVariant(2));
        return pCombo;
    });
    QTest::newRow("CColorComboBox") << Maker([]() -> QWidget * {
        auto *pCombo = new CColorComboBox;
        ColorInfo red;
        red.nID = 1;
        red.strText = QStringLiteral("Red");
        red.strColor = QStringLiteral("#d94c4c");
        pCombo->SetColor({ red });
        return pCombo;
    });
    QTest::newRow("RvComboBox") << Maker([]() -> QWidget * {
        auto *pCombo = new RvComboBox;
        pCombo->addItems({ QStringLiteral("Main stream"), QStringLiteral("Sub stream") });
        return pCombo;
    });
    QTest::newRow("CEditComboxView") << Maker([]() -> QWidget * {
        auto *pView = new CEditComboxView;
        // A view does not take ownership of its model or its delegate; both are made children of
        // the view so that they die with it.
        auto *pModel = new QStandardItemModel(pView);
        pModel->appendRow(new QStandardItem(QStringLiteral("Plan")));
        pView->setModel(pModel);
        pView->setItemDelegate(new CEditComboxDelegate(pView, 0x1f));
        return pView;
    });
    QTest::newRow("QIpAddrEdit") << Maker([]() -> QWidget * {
        auto *pEdit = new QIpAddrEdit;
        pEdit->settext(QStringLiteral("192.168.1.20"));
        pEdit->setRequired(true);
        return pEdit;
    });
    QTest::newRow("CPasswordEdit") << Maker([]() -> QWidget * {
        auto *pEdit = new CPasswordEdit;
        pEdit->setText(QStringLiteral("secret"));
        return pEdit;
    });
    QTest::newRow("CPasswordStrength") << Maker([]() -> QWidget * {
        auto *pStrength = new CPasswordStrength;
        pStrength->SetStrength(2);
        return pStrength;
    });
    QTest::newRow("FyLineEditEx") << Maker([] { return new FyLineEditEx; });
    QTest::newRow("CRequiredEdit") << Maker([] { return new CRequiredEdit; });
    QTest::newRow("FyLineEditWithDirButton") << Maker([]() -> QWidget * {
        auto *pEdit = new FyLineEditWithDirButton;
        pEdit->SetSelectDirectory(QStringLiteral("Folder"), QStringLiteral("/tmp"),
                                  QFileDialog::ShowDirsOnly);
        return pEdit;
    });
    QTest::newRow("FyImpPushButton")
        << Maker([] { return new FyImpPushButton(QStringLiteral("OK")); });
    QTest::newRow("RvNoImpPushButton")
        << Maker([] { return new RvNoImpPushButton(QStringLiteral("Cancel")); });
    QTest::newRow("RvAddGroup") << Maker([]() -> QWidget * {
        auto *pDialog = new RvAddGroup;
        pDialog->SetParentGroupID(7);
        return pDialog;
    });
    QTest::newRow("RvDateCalendar") << Maker([]() -> QWidget * {
        auto *pButton = new RvDateCalendar;
        const QDateTime start(QDate(2026, 12, 21), QTime(0, 0));
        // start.addDays(6) turns 21 December into 27 December 2026, seven days counting both ends.
        pButton->SetSelDate(start, start.addDays(6));
        return pButton;
    });
    QTest::newRow("CDisplayQRcodeDlg") << Maker([]() -> QWidget * {
        auto *pDialog = new CDisplayQRcodeDlg;
        pDialog->SetQRCodeValue(QStringLiteral("pair:0042"), QStringLiteral("0042"));
        return pDialog;
    });
    // Returns the window and not the bar: the panel is created as a child of the window, so
    // deleting the window removes both bar and panel.
    QTest::newRow("CNavigationBarCtrl") << Maker([]() -> QWidget * {
        auto *pWindow = new QWidget;
        auto *pLayout = new QHBoxLayout(pWindow);
        auto *pBar = new CNavigationBarCtrl;
        pLayout->addWidget(pBar);
        // The panel must exist before the items, movie and selection are set, so that they are
        // built up in list and panel alike.
        pBar->SetShadeWidgetParent(pWindow);
        for (int i = 0; i < 3; ++i)
            pBar->AddItem(i, QIcon(), QStringLiteral("Item %1").arg(i));
        pBar->SetMoviePath(0,
                           QStringLiteral(UICOMMON_SKIN_DIR
                                          "/DustyBlue/UICommonModule/NavigationBar/NavLive.gif"));
        pBar->EnableMovie(0, true);
        pBar->SetCurrentIndex(2);
        return pWindow;
    });
    // The dialog belongs to the parent that is returned, so this row checks that deleting a parent
    // takes a dialog along whose animated showing has been started.
    QTest::newRow("CFloatDialog") << Maker([]() -> QWidget * {
        auto *pParent = new QWidget;
        auto *pDialog = new CFloatDialog(pParent);
        pDialog->SetFixWidth(200);
        pDialog->AddCentralWidget(new QWidget);
        pDialog->AnimaShow(true);
        return pParent;
    });
    QTest::newRow("FyVolumeButton") << Maker([]() -> QWidget * {
        auto *pButton = new FyVolumeButton;
        pButton->SetVolumeState(true);
        pButton->SetVolumeValue(30);
        // Opens the popup before the button is handed over, so that the popup is among the widgets
        // that must be gone afterwards.
        pButton->PopupVolumeWidget();
        return pButton;
    });
    QTest::newRow("RvPersonImage") << Maker([]() -> QWidget * {
        auto *pImage = new RvPersonImage;
        pImage->SetPhotoBtnAlwaysShow(true);
        return pImage;
    });
}

// Compares the application's object counts before and after many rounds. A single widget left
// behind per round shows up as 100 extra ones with the default setting.
void TestCreateDestroy::widgetsLeaveNothingBehind()
{
    QFETCH(Maker, make);
    // A value that is not a number reads as 0, in which case the warm-up round is the only one to
    // run.
    const int iRounds = qEnvironmentVariableIsSet("UICOMMON_CREATE_DESTROY_ROUNDS")
        ? qEnvironmentVariableIntValue("UICOMMON_CREATE_DESTROY_ROUNDS")
        : 100;
    // One full life of a widget. Events are processed between show() and hide() so that work
    // posted by the widget's first showing runs while it still exists.
    const auto round = [&make] {
        QWidget *pWidget = make();
        pWidget->show();
        QCoreApplication::processEvents();
        pWidget->hide();
        delete pWidget;
        // processEvents() does not by itself carry out a deleteLater() issued outside an event
        // loop, so the deferred deletions are sent explicitly; otherwise objects already given up
        // would be counted as left behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Singletons and caches made on first use are not leaks: make them before counting.
    round();
    const int iWidgetsBefore = QApplication::allWidgets().size();
    const int iTopLevelsBefore = QApplication::topLevelWidgets().size();
    const int iAppChildrenBefore = qApp->children().size();
    for (int i = 0; i < iRounds; ++i)
        round();
    // The three counts catch different leftovers: any widget at all, windows without a parent, and
    // objects, widgets or not, parented to the application.
    QCOMPARE(QApplication::allWidgets().size(), iWidgetsBefore);
    QCOMPARE(QApplication::topLevelWidgets().size(), iTopLevelsBefore);
    QCOMPARE(qApp->children().size(), iAppChildrenBefore);
}

void TestCreateDestroy::widgetsStartWithoutWarnings_data()
{
    // The same rows serve both tests, so a widget added to the table is checked for leftovers and
    // for messages.
    widgetsLeaveNothingBehind_data();
}

// Qt reports what it cannot make of a style sheet, a layout or a connection only as a message;
// a widget that is made, styled, shown and painted must leave none.
void TestCreateDestroy::widgetsStartWithoutWarnings()
{
    QFETCH(Maker, make);
    // Made before the widget and outliving it, so that messages from construction through
    // destruction are collected.
    const MessageCatcher messages;
    {
        // The smart pointer deletes the widget even when the QVERIFY below returns early; no event
        // round is needed for that.
        const std::unique_ptr<QWidget> pWidget(make());
        pWidget->show();
        QVERIFY(QTest::qWaitForWindowExposed(pWidget.get()));
        // grab() renders the widget into a pixmap at once, so its paint code has run whether or
        // not the window system asked for a repaint.
        pWidget->grab();
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The collected messages become the failure text, one per line, so a failing row names its
    // cause.
    QVERIFY2(messages.Messages().isEmpty(),
             qPrintable(messages.Messages().join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestCreateDestroy)
#include "tst_createdestroy.moc"
