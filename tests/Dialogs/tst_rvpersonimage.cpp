// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "LookComparison.h"
#include "UI/PersonImage/PersonImage.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using UICommonMdl::RvPersonImage;

namespace {

// The order matters: the texts in newPanelOffersAllButDeleteAndShowsNothing and the signal spies
// in eachButtonEmitsItsOwnSignal are matched to these names by index.
const QStringList ButtonNames { "m_btnUpLoad", "m_btnCapture",     "m_btnVistorCapture",
                                "m_btnIDCard", "m_btnPhotoDelete", "m_btnTurnPage" };
const QString CaptionName = QStringLiteral("m_lbAvatarOrFace");

QWidget *Child(RvPersonImage &panel, const QString &strName)
{
    return panel.findChild<QWidget *>(strName);
}

// The names come in the order of ButtonNames with the caption last, and the tests compare whole
// lists in that order. A child counts as visible only if the panel is on the screen too, so a
// panel that was never shown gives an empty list.
QStringList VisibleChildren(RvPersonImage &panel)
{
    QStringList names;
    for (const QString &strName : ButtonNames + QStringList { CaptionName }) {
        if (Child(panel, strName)->isVisible())
            names << strName;
    }
    return names;
}

// The panel in a window of its own, so that the mouse can enter and leave it.
struct HoverBench
{
    HoverBench()
    {
        window.resize(300, 300);
        // The window is the parent and deletes the panel, so the bench does not delete it itself.
        panel = new RvPersonImage(&window);
        // The panel covers x from 20 to 119 and y from 20 to 159. The points used by Enter and
        // Leave depend on this: (5, 5) and (250, 250) lie outside it, (70, 90) inside.
        panel->setGeometry(20, 20, 100, 140);
        window.show();
    }
    void Enter()
    {
        // Widgets learn of an entry from a move that starts outside them.
        QTest::mouseMove(window.windowHandle(), QPoint(5, 5));
        QTest::mouseMove(window.windowHandle(), QPoint(70, 90));
    }
    // The target is still inside the 300 x 300 window, so the mouse leaves the panel but not the
    // window.
    void Leave() { QTest::mouseMove(window.windowHandle(), QPoint(250, 250)); }

    QWidget window;
    RvPersonImage *panel = nullptr;
};

} // namespace

// The tests keep two states of a child apart. Being offered shows in its enabled state and is set
// by the SetShow functions; being visible depends on hovering, pinning, SetPhotoBtnVisible or a
// refresh. Withdrawing a child hides it at once, but offering one does not show it.
class TestRvPersonImage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newPanelOffersAllButDeleteAndShowsNothing();
    void hoverShowsOfferedChildrenAndLeavingHidesThem();
    void deleteOfferedDuringHoverShowsOnNextEntry();
    void withdrawingHidesAtOnce();
    void pinningShowsAtOnceAndUnpinningHides();
    void pinningTwiceChangesVisibilityOnce();
    void bottomStack_data();
    void bottomStack();
    void topRow_data();
    void topRow();
    void captionNamesThePicture_data();
    void captionNamesThePicture();
    void eachButtonEmitsItsOwnSignal_data();
    void eachButtonEmitsItsOwnSignal();
    void refreshOffersTheOtherPictureAndShows();
    void resetLeavesVisibilityAlone();
    void photoFiles();
    void lookDoesNotDependOnWhenStyleSheetsAreApplied();
};

void TestRvPersonImage::newPanelOffersAllButDeleteAndShowsNothing()
{
    HoverBench bench;
    QVERIFY(QTest::qWaitForWindowExposed(&bench.window));
    RvPersonImage &panel = *bench.panel;
    QVERIFY(VisibleChildren(panel).isEmpty());
    const QStringList texts { "Upload Pic",       "CameraCaptchPicture",
                              "ACHCaptchPicture", "ID card reading",
                              "Delete",           "Next Picture" };
    for (int i = 0; i < ButtonNames.size(); ++i) {
        auto *pButton = panel.findChild<QPushButton *>(ButtonNames.at(i));
        QVERIFY2(pButton, qPrintable(ButtonNames.at(i)));
        QCOMPARE(pButton->parentWidget(), &panel);
        QCOMPARE(pButton->text(), texts.at(i));
        QCOMPARE(pButton->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(pButton->focusPolicy(), Qt::NoFocus);
        // Delete is the one button that starts out not offered, so a panel shows it only after
        // SetShowDeleteButton(true).
        QCOMPARE(pButton->isEnabled(), ButtonNames.at(i) != QLatin1String("m_btnPhotoDelete"));
    }
    auto *pCaption = panel.findChild<QLabel *>(CaptionName);
    QVERIFY(pCaption);
    QVERIFY(pCaption->isEnabled());
    QVERIFY(pCaption->text().isEmpty());
    QCOMPARE(pCaption->focusPolicy(), Qt::NoFocus);
}

void TestRvPersonImage::hoverShowsOfferedChildrenAndLeavingHidesThem()
{
    HoverBench bench;
    QVERIFY(QTest::qWaitForWindowExposed(&bench.window));
    bench.Enter();
    // Mouse moves take effect through the event loop, so the state is polled. Delete is missing
    // from the list because it is not offered by default.
    QTRY_COMPARE(VisibleChildren(*bench.panel),
                 (QStringList { "m_btnUpLoad", "m_btnCapture", "m_btnVistorCapture", "m_btnIDCard",
                                "m_btnTurnPage", CaptionName }));
    bench.Leave();
    QTRY_VERIFY(VisibleChildren(*bench.panel).isEmpty());
}

void TestRvPersonImage::deleteOfferedDuringHoverShowsOnNextEntry()
{
    HoverBench bench;
    QVERIFY(QTest::qWaitForWindowExposed(&bench.window));
    bench.Enter();
    QTRY_VERIFY(Child(*bench.panel, "m_btnUpLoad")->isVisible());
    bench.panel->SetShowDeleteButton(true);
    // The mouse is already over the panel, and offering the button does not show it. It appears
    // when the mouse enters the next time, because entering shows whatever is offered then.
    QVERIFY(!Child(*bench.panel, "m_btnPhotoDelete")->isVisible());
    bench.Leave();
    QTRY_VERIFY(VisibleChildren(*bench.panel).isEmpty());
    bench.Enter();
    QTRY_VERIFY(Child(*bench.panel, "m_btnPhotoDelete")->isVisible());
}

void TestRvPersonImage::withdrawingHidesAtOnce()
{
    HoverBench bench;
    QVERIFY(QTest::qWaitForWindowExposed(&bench.window));
    // Pinning makes the children visible without a mouse, so their hiding below can only come from
    // being withdrawn.
    bench.panel->SetPhotoBtnAlwaysShow(true);
    bench.panel->SetShowCaptureButton(false);
    bench.panel->SetShowAvatarOrFaceLabel(false, 1);
    QVERIFY(!Child(*bench.panel, "m_btnCapture")->isVisible());
    QVERIFY(!Child(*bench.panel, "m_btnCapture")->isEnabled());
    QVERIFY(!Child(*bench.panel, CaptionName)->isVisible());
    QVERIFY(Child(*bench.panel, "m_btnUpLoad")->isVisible());
    bench.panel->SetShowCaptureButton(true);
    // Offered again, the button is still hidden although the panel is pinned: pinning shows the
    // children once, when it is switched on.
    QVERIFY(!Child(*bench.panel, "m_btnCapture")->isVisible());
}

void TestRvPersonImage::pinningShowsAtOnceAndUnpinningHides()
{
    HoverBench bench;
    QVERIFY(QTest::qWaitForWindowExposed(&bench.window));
    bench.panel->SetPhotoBtnAlwaysShow(true);
    // Six are the five buttons offered by default plus the caption.
    QCOMPARE(VisibleChildren(*bench.panel).size(), 6);
    bench.Enter();
    bench.Leave();
    // Lets the pending mouse events be handled, so that the count below is taken after the mouse
    // has left and not before.
    QTest::qWait(0);
    QCOMPARE(VisibleChildren(*bench.panel).size(), 6);
    bench.Enter();
    // Waits until the mouse is known to be over the panel. The check below then shows that
    // unpinning hides the children even while hovering.
    QTRY_VERIFY(bench.panel->underMouse());
    bench.panel->SetPhotoBtnAlwaysShow(false);
    QVERIFY(VisibleChildren(*bench.panel).isEmpty());
}

void TestRvPersonImage::pinningTwiceChangesVisibilityOnce()
{
    RvPersonImage panel;
    panel.resize(100, 140);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.SetPhotoBtnAlwaysShow(true);
    panel.SetShowDeleteButton(true);
    panel.SetPhotoBtnAlwaysShow(true);
    // The second call finds the panel already pinned and does nothing, so the Delete button
    // offered in between stays hidden. RefreshUIButton has no such test and shows it.
    QVERIFY(!Child(panel, "m_btnPhotoDelete")->isVisible());
    panel.RefreshUIButton();
    QVERIFY(Child(panel, "m_btnPhotoDelete")->isVisible());
}

void TestRvPersonImage::bottomStack_data()
{
    QTest::addColumn<QStringList>("withdrawn");
    QTest::addColumn<bool>("deleteOffered");
    QTest::addColumn<QStringList>("stack");
    QTest::addColumn<QList<int>>("tops");
    // Panel 100 x 140: rows of 20 from the bottom edge up, no gaps.
    QTest::newRow("defaults") << QStringList() << false
                              << QStringList { "m_btnUpLoad", "m_btnCapture", "m_btnVistorCapture",
                                               "m_btnIDCard" }
                              << QList<int> { 120, 100, 80, 60 };
    // The Delete button takes the lowest row at 140 - 20 = 120 and moves every other button up by
    // one row of 20.
    QTest::newRow("delete lowest")
        << QStringList() << true
        << QStringList { "m_btnPhotoDelete", "m_btnUpLoad", "m_btnCapture", "m_btnVistorCapture",
                         "m_btnIDCard" }
        << QList<int> { 120, 100, 80, 60, 40 };
    // Withdrawn buttons leave no gap: the ID card button drops from its usual 60 to 100, right
    // above Delete at 120.
    QTest::newRow("delete and ID card only")
        << QStringList { "m_btnUpLoad", "m_btnCapture", "m_btnVistorCapture" } << true
        << QStringList { "m_btnPhotoDelete", "m_btnIDCard" } << QList<int> { 120, 100 };
}

void TestRvPersonImage::bottomStack()
{
    QFETCH(QStringList, withdrawn);
    QFETCH(bool, deleteOffered);
    QFETCH(QStringList, stack);
    QFETCH(QList<int>, tops);
    RvPersonImage panel;
    panel.resize(100, 140);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Only these three names are turned into calls. A row that lists another button as withdrawn
    // needs its own line here to have an effect.
    if (withdrawn.contains("m_btnUpLoad"))
        panel.SetShowUpLoadButton(false);
    if (withdrawn.contains("m_btnCapture"))
        panel.SetShowCaptureButton(false);
    if (withdrawn.contains("m_btnVistorCapture"))
        panel.SetShowVistorCaptureButton(false);
    panel.SetShowDeleteButton(deleteOffered);
    // Comes after the offers are set, since only offered children are shown.
    panel.SetPhotoBtnVisible(true);
    for (int i = 0; i < stack.size(); ++i) {
        QWidget *pButton = Child(panel, stack.at(i));
        QVERIFY(pButton->isVisible());
        // One pixel stays free on each side: x is 1 and the width is 100 - 2 = 98.
        QCOMPARE(pButton->geometry(), QRect(1, tops.at(i), 98, 20));
    }
}

void TestRvPersonImage::topRow_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("pageButton");
    QTest::newRow("100 wide") << 100 << QRect(66, 0, 33, 20);
    QTest::newRow("200 wide") << 200 << QRect(133, 0, 66, 20);
    // The button starts at two thirds of the width and is one third wide, both cut to whole
    // pixels: 151 * 2 / 3 gives 100 and 151 / 3 gives 50.
    QTest::newRow("151 wide truncates") << 151 << QRect(100, 0, 50, 20);
}

void TestRvPersonImage::topRow()
{
    QFETCH(int, width);
    QFETCH(QRect, pageButton);
    RvPersonImage panel;
    panel.resize(width, 140);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.SetPhotoBtnVisible(true);
    QCOMPARE(Child(panel, "m_btnTurnPage")->geometry(), pageButton);
    auto *pCaption = panel.findChild<QLabel *>(CaptionName);
    QCOMPARE(pCaption->geometry(), QRect(1, 0, width - 2, 20));
    QCOMPARE(pCaption->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(Child(panel, "m_btnUpLoad")->width(), width - 2);
    // The caption spans the whole row and so lies under the page button too. childAt returns the
    // topmost child, which has to be the button, or the caption would take its clicks.
    QCOMPARE(panel.childAt(pageButton.center()), Child(panel, "m_btnTurnPage"));
}

void TestRvPersonImage::captionNamesThePicture_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::newRow("avatar") << 1 << "Avatar";
    QTest::newRow("first face") << 2 << "Face1";
    // Any kind other than 1 and 2 falls back to the second face, and that includes 0 in the next
    // row.
    QTest::newRow("other kind") << 5 << "Face2";
    QTest::newRow("no kind") << 0 << "Face2";
}

void TestRvPersonImage::captionNamesThePicture()
{
    QFETCH(int, kind);
    QFETCH(QString, caption);
    RvPersonImage panel;
    panel.SetShowAvatarOrFaceLabel(true, kind);
    auto *pCaption = panel.findChild<QLabel *>(CaptionName);
    QCOMPARE(pCaption->text(), caption);
    QVERIFY(pCaption->isEnabled());
    panel.SetShowAvatarOrFaceLabel(false, kind);
    QVERIFY(!pCaption->isEnabled());
    // The panel is never shown in this test, so isVisible would be false in any case. isHidden
    // tells whether the caption itself was hidden.
    QVERIFY(pCaption->isHidden());
}

void TestRvPersonImage::eachButtonEmitsItsOwnSignal_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("signal");
    // The index serves as the number of the expected signal, so the spies below have to be listed
    // in the order of ButtonNames.
    for (int i = 0; i < ButtonNames.size(); ++i)
        QTest::newRow(qPrintable(ButtonNames.at(i))) << ButtonNames.at(i) << i;
}

void TestRvPersonImage::eachButtonEmitsItsOwnSignal()
{
    QFETCH(QString, button);
    QFETCH(int, signal);
    RvPersonImage panel;
    panel.resize(120, 160);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // A disabled button does not react to clicks, so Delete has to be offered first. Pinning comes
    // after it, because pinning shows only what is offered at that moment.
    panel.SetShowDeleteButton(true);
    panel.SetPhotoBtnAlwaysShow(true);
    QList<QSignalSpy *> spies {
        new QSignalSpy(&panel, &RvPersonImage::SignalClickUploadPicBtn),
        new QSignalSpy(&panel, &RvPersonImage::SignalCameraBtnClick),
        new QSignalSpy(&panel, &RvPersonImage::SignalVistorSnapBtnClick),
        new QSignalSpy(&panel, &RvPersonImage::SignalIDCardBtnClick),
        new QSignalSpy(&panel, &RvPersonImage::SignalDeleteBtnClick),
        new QSignalSpy(&panel, &RvPersonImage::SignalTurnPageBtnClick),
    };
    QTest::mouseClick(Child(panel, button), Qt::LeftButton);
    // Every spy is checked, not just the expected one, so a button wired to a second signal fails
    // as well.
    for (int i = 0; i < spies.size(); ++i)
        QCOMPARE(spies.at(i)->count(), i == signal ? 1 : 0);
    qDeleteAll(spies);
}

void TestRvPersonImage::refreshOffersTheOtherPictureAndShows()
{
    RvPersonImage panel;
    panel.resize(100, 140);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *pPage = panel.findChild<QPushButton *>("m_btnTurnPage");
    // Each refresh switches the page button to the other text and shows all offered children, with
    // no mouse over the panel and without pinning.
    panel.RefreshUIButton();
    QCOMPARE(pPage->text(), QStringLiteral("Previous Picture"));
    QVERIFY(pPage->isVisible());
    QCOMPARE(VisibleChildren(panel).size(), 6);
    panel.RefreshUIButton();
    QCOMPARE(pPage->text(), QStringLiteral("Next Picture"));
}

void TestRvPersonImage::resetLeavesVisibilityAlone()
{
    RvPersonImage panel;
    panel.resize(100, 140);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *pPage = panel.findChild<QPushButton *>("m_btnTurnPage");
    panel.RefreshUIButton();
    panel.ResetUI();
    QCOMPARE(pPage->text(), QStringLiteral("Next Picture"));
    // Reset puts the text back but neither hides nor shows anything, so the six children from the
    // refresh remain.
    QCOMPARE(VisibleChildren(panel).size(), 6);
    // Shows that reset also put back the state behind the text. Had it changed the text alone,
    // this refresh would lead to "Next Picture" again.
    panel.RefreshUIButton();
    QCOMPARE(pPage->text(), QStringLiteral("Previous Picture"));
}

void TestRvPersonImage::photoFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    RvPersonImage panel;
    panel.resize(100, 140);

    QImage portrait(60, 80, QImage::Format_RGB32);
    portrait.fill(QColor(0x80, 0x60, 0x40));
    const QString strGood = dir.filePath("portrait.png");
    QVERIFY(portrait.save(strGood));
    QVERIFY(panel.SetPhotoFile(strGood));
    // The picture is scaled to fit and keeps its proportions. The width sets the limit: 80 * 100 /
    // 60 gives 133, which fits into 140, while filling the height would need a width of 105.
    QCOMPARE(panel.pixmap(Qt::ReturnByValue).size(), QSize(100, 133));

    QVERIFY(!panel.SetPhotoFile(dir.filePath("missing.jpg")));
    // A failed load also removes the picture shown before, so the panel does not go on showing a
    // photo that no longer matches the last call.
    QVERIFY(panel.pixmap(Qt::ReturnByValue).isNull());

    const QString strCorrupt = dir.filePath("corrupt.jpg");
    QFile file(strCorrupt);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\xff\xd8\xff\xe0 not really a picture", 26));
    // Closing writes out the buffered bytes, so the panel reads the complete file.
    file.close();
    // Loads a good picture again, as the missing file has cleared the panel. Without it the null
    // check after the corrupt file would prove nothing.
    QVERIFY(panel.SetPhotoFile(strGood));
    // Has to stand before the call that causes the warning. It also demands the warning: Qt Test
    // fails the test if no matching message arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("JPEG|jpeg")));
    QVERIFY(!panel.SetPhotoFile(strCorrupt));
    QVERIFY(panel.pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!panel.SetPhotoFile(QString()));
}

// Only the reference has its style sheets applied again after construction; both panels are then
// compared at the same size.
void TestRvPersonImage::lookDoesNotDependOnWhenStyleSheetsAreApplied()
{
    RvPersonImage made;
    RvPersonImage reference;
    ReapplyStyleSheets(reference);
    QCOMPARE(LookDifference(made, reference, QSize(100, 140)), QString());
}

QTEST_MAIN(TestRvPersonImage)
#include "tst_rvpersonimage.moc"
