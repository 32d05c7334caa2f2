// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "TestSkin.h"

#include "UI/FloatDialog/FloatDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using UICommonMdl::CFloatDialog;

namespace {

// A client window holding, 50 pixels in and 40 down, the widget the dialog is glued to.
struct Client
{
    // Has to stay ahead of pParent: members are initialised in declaration order, and pParent is
    // built as a child of this window. Through Qt's parent ownership the window also deletes
    // whatever is still below it when the fixture ends.
    QWidget window;
    QWidget *pParent;
    CFloatDialog *pDialog;

    Client()
        : pParent(new QWidget(&window))
    {
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setGeometry(60, 50, 1100, 700);
        pParent->setGeometry(50, 40, 1000, 600);
        pDialog = new CFloatDialog(pParent);
        // This width sets the numbers used below: the panel's outside position is x 300, and
        // beside a parent 1000 wide the dialog starts at x 700.
        pDialog->SetFixWidth(300);
    }
    // Returns false when the window is not exposed before the time-out, so callers wrap it in
    // QVERIFY.
    bool Show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    QWidget *Panel() const { return pDialog->findChild<QWidget *>(QStringLiteral("m_floatWgt")); }
    // Searches by type alone, so a second QPropertyAnimation anywhere under the dialog could be
    // returned instead of the slide.
    QPropertyAnimation *Animation() const { return pDialog->findChild<QPropertyAnimation *>(); }
    // Right-aligns the dialog with its parent. With the starting geometry, x 1000 - 300 = 700 in
    // the parent becomes global (60 + 50 + 700, 50 + 40) = (810, 90), if the window lies where it
    // was put.
    QPoint ExpectedPos() const
    {
        return pParent->mapToGlobal(QPoint(pParent->width() - pDialog->width(), 0));
    }
};

} // namespace

class TestFloatDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newDialogHasItsFormAndStyle();
    void slideInStartsOnce();
    void reversalTakesAsLongAsTheSlideHadRun();
    void slideOutLeavesTheDialogVisible();
    void dialogSitsOnTheParentsTopRightCorner();
    void dialogFollowsTheParentsResizesAndMoves();
    void grandparentResizeKeepsTheParentsHeight();
    void hiddenParentTakesThePanelOutUntilItShows();
    void directShowMovesAtOnce();
    void keysNeverReachTheDialog();
    void closeButtonOnlyReports();
    void reparentedAncestorsAreFollowed();
    void centralWidgetTitleAndStyle();
};

void TestFloatDialog::newDialogHasItsFormAndStyle()
{
    TestSkin skin;
    const QByteArray style("QWidget#wgtBackground { background: #3c4857; }");
    // Written before the dialog is built, because the style sheet is expected to be in place once
    // the constructor returns.
    skin.WriteFile(QStringLiteral("UICommonModule/FloatDialog/CFloatDialog.qss"), style);
    QWidget parent;
    CFloatDialog dialog(&parent);
    QCOMPARE(dialog.objectName(), QStringLiteral("CFloatDialog"));
    QCOMPARE(dialog.styleSheet(), QString::fromLatin1(style));
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(dialog.windowType(), Qt::Dialog);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(!dialog.IsShown());

    QWidget *pPanel = dialog.findChild<QWidget *>(QStringLiteral("m_floatWgt"));
    QVERIFY(pPanel);
    QCOMPARE(pPanel->parentWidget(), &dialog);
    QCOMPARE(pPanel->width(), dialog.width());
    // One panel width to the right puts the panel wholly outside the dialog's rectangle, where Qt
    // clips child widgets.
    QCOMPARE(dialog.HiddenPos(), QPoint(pPanel->width(), 0));
    QCOMPARE(pPanel->pos(), dialog.HiddenPos());

    auto *pTitleRow = pPanel->findChild<QWidget *>(QStringLiteral("wgtBtnTitle"));
    auto *pTitle = pPanel->findChild<QLabel *>(QStringLiteral("titleText"));
    auto *pInfo = pPanel->findChild<QLabel *>(QStringLiteral("label_info"));
    auto *pClose = pPanel->findChild<QPushButton *>(QStringLiteral("closeBtn"));
    // QVERIFY leaves the function on failure, so a missing child ends the test here and not at a
    // null pointer further down.
    QVERIFY(pTitleRow && pTitle && pInfo && pClose);
    QVERIFY(pPanel->findChild<QWidget *>(QStringLiteral("wgtBackground")));
    QCOMPARE(dialog.GetCentralWidget(), pPanel->findChild<QWidget *>(QStringLiteral("wgtCenter")));
    QCOMPARE(pTitleRow->minimumHeight(), 40);
    QCOMPARE(pTitleRow->maximumHeight(), 40);
    // The dialog was never shown, so isVisible() would be false for every child; isHidden() tells
    // that this label was hidden explicitly.
    QVERIFY(pInfo->isHidden());
    QCOMPARE(pInfo->size(), QSize(22, 22));
    QCOMPARE(pClose->size(), QSize(20, 20));
    QCOMPARE(pClose->focusPolicy(), Qt::NoFocus);
    QVERIFY(pTitle->text().isEmpty() && pClose->text().isEmpty());

    QPropertyAnimation *pAnimation = dialog.findChild<QPropertyAnimation *>();
    QVERIFY(pAnimation);
    // The slide moves the child panel, not the top-level window.
    QCOMPARE(pAnimation->targetObject(), pPanel);
    QCOMPARE(pAnimation->propertyName(), QByteArray("pos"));
    QCOMPARE(pAnimation->easingCurve().type(), QEasingCurve::InOutCirc);
}

void TestFloatDialog::slideInStartsOnce()
{
    Client c;
    QVERIFY(c.Show());
    QSignalSpy finished(c.pDialog, &CFloatDialog::SignalAnimationFinished);
    c.pDialog->AnimaShow(true);
    QVERIFY(c.pDialog->isVisible());
    // True from the start of the slide in, not from its end; a slide out likewise leaves it true
    // until the panel has arrived outside.
    QVERIFY(c.pDialog->IsShown());
    QPropertyAnimation *pAnimation = c.Animation();
    QCOMPARE(pAnimation->state(), QAbstractAnimation::Running);
    QCOMPARE(pAnimation->duration(), 500);
    QCOMPARE(pAnimation->startValue().toPoint(), QPoint(300, 0));
    QCOMPARE(pAnimation->endValue().toPoint(), QPoint(0, 0));

    // No event loop runs between these lines, so the time stays at exactly 100 unless the second
    // call restarts the slide.
    pAnimation->setCurrentTime(100);
    c.pDialog->AnimaShow(true);
    QCOMPARE(pAnimation->currentTime(), 100);
    QCOMPARE(pAnimation->duration(), 500);

    // Reaching the full duration stops the animation and emits finished within this call, so the
    // spy can be read without waiting.
    pAnimation->setCurrentTime(500);
    QCOMPARE(c.Panel()->pos(), QPoint(0, 0));
    QCOMPARE(finished.count(), 1);
    QVERIFY(c.pDialog->IsShown());
}

void TestFloatDialog::reversalTakesAsLongAsTheSlideHadRun()
{
    Client c;
    QVERIFY(c.Show());
    c.pDialog->AnimaShow(true);
    QPropertyAnimation *pAnimation = c.Animation();
    // At 200 of 500 ms the progress is 0.4, which InOutCirc maps to 0.2, so the panel stands near
    // x = 300 - 60 = 240.
    pAnimation->setCurrentTime(200);
    const int iX = c.Panel()->x();
    QVERIFY(iX > 0 && iX < 300);

    c.pDialog->AnimaShow(false);
    QCOMPARE(pAnimation->state(), QAbstractAnimation::Running);
    // The way back lasts the 200 ms already run, not the full 500, and starts from where the panel
    // stands, so it doesn't jump.
    QCOMPARE(pAnimation->duration(), 200);
    QCOMPARE(pAnimation->startValue().toPoint(), QPoint(iX, 0));
    QCOMPARE(pAnimation->endValue().toPoint(), QPoint(300, 0));
    QVERIFY(c.pDialog->IsShown());
    pAnimation->setCurrentTime(200);
    QCOMPARE(c.Panel()->pos(), QPoint(300, 0));
    QVERIFY(!c.pDialog->IsShown());
}

void TestFloatDialog::slideOutLeavesTheDialogVisible()
{
    Client c;
    QVERIFY(c.Show());
    c.pDialog->AnimaShow(true);
    c.Animation()->setCurrentTime(500);
    c.pDialog->AnimaShow(false);
    QPropertyAnimation *pAnimation = c.Animation();
    QCOMPARE(pAnimation->duration(), 500);
    QCOMPARE(pAnimation->startValue().toPoint(), QPoint(0, 0));
    QCOMPARE(pAnimation->endValue().toPoint(), QPoint(300, 0));
    // Created after the slide in has ended, so it counts the slide out alone.
    QSignalSpy finished(c.pDialog, &CFloatDialog::SignalAnimationFinished);
    // Here the slide runs in real time, with the macro turning the event loop until the signal
    // arrives.
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(c.Panel()->pos(), QPoint(300, 0));
    // Sliding out leaves an open window with its panel beyond the edge, so isVisible() and
    // IsShown() answer different questions.
    QVERIFY(c.pDialog->isVisible());
    QVERIFY(!c.pDialog->IsShown());
}

void TestFloatDialog::dialogSitsOnTheParentsTopRightCorner()
{
    Client c;
    QVERIFY(c.Show());
    c.pDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(c.pDialog));
    QCOMPARE(c.pDialog->height(), 600);
    QCOMPARE(c.pDialog->width(), 300);
    QCOMPARE(c.Panel()->size(), QSize(300, 600));
    const QPoint expected = c.pParent->mapToGlobal(QPoint(700, 0));
    QTRY_COMPARE(c.pDialog->geometry().topLeft(), expected);
    QCOMPARE(c.pDialog->mapToGlobal(QPoint(300, 0)), c.pParent->mapToGlobal(QPoint(1000, 0)));
}

void TestFloatDialog::dialogFollowsTheParentsResizesAndMoves()
{
    Client c;
    QVERIFY(c.Show());
    c.pDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(c.pDialog));
    c.pParent->resize(800, 450);
    // The height follows within the parent's resize event, so it is compared directly; only the
    // window's position needs a retry.
    QCOMPARE(c.pDialog->height(), 450);
    QCOMPARE(c.Panel()->height(), 450);
    QTRY_COMPARE(c.pDialog->geometry().topLeft(), c.ExpectedPos());
    QCOMPARE(c.pDialog->geometry().topLeft(), c.pParent->mapToGlobal(QPoint(500, 0)));

    c.pParent->move(20, 10);
    QTRY_COMPARE(c.pDialog->geometry().topLeft(), c.ExpectedPos());

    const QPoint before = c.ExpectedPos();
    // The parent keeps its place inside the window and gets no move event of its own, so the
    // dialog has to react to its ancestors too.
    c.window.move(c.window.pos() + QPoint(40, 30));
    // Waits until the expected position has really changed; otherwise the next comparison could
    // pass with both still at the old place.
    QTRY_VERIFY(c.ExpectedPos() != before);
    QTRY_COMPARE(c.pDialog->geometry().topLeft(), c.ExpectedPos());

    // A height of 0 is ignored and the last one, 450, is kept.
    c.pParent->resize(800, 0);
    QCOMPARE(c.pDialog->height(), 450);
}

void TestFloatDialog::grandparentResizeKeepsTheParentsHeight()
{
    Client c;
    // The fixed size keeps the parent at 600 while the window grows to 900, so a dialog that took
    // its height from the resized ancestor would fail.
    c.pParent->setFixedSize(1000, 600);
    QVERIFY(c.Show());
    c.pDialog->show();
    c.window.resize(1100, 900);
    QTRY_COMPARE(c.window.height(), 900);
    QCOMPARE(c.pDialog->height(), 600);
}

void TestFloatDialog::hiddenParentTakesThePanelOutUntilItShows()
{
    Client c;
    QVERIFY(c.Show());
    c.pDialog->AnimaShow(true);
    c.Animation()->setCurrentTime(500);
    c.pParent->hide();
    // Read with no wait or stepping: hiding the parent moves the panel out at once instead of
    // sliding it.
    QCOMPARE(c.Panel()->pos(), QPoint(300, 0));
    QVERIFY(!c.pDialog->IsShown());
    c.pParent->show();
    QCOMPARE(c.Panel()->pos(), QPoint(0, 0));
    QVERIFY(c.pDialog->IsShown());
    QCOMPARE(c.Animation()->state(), QAbstractAnimation::Stopped);

    // Hiding the whole window hides the parent with it.
    c.window.hide();
    QVERIFY(!c.pDialog->IsShown());
    QVERIFY(c.Show());
    QVERIFY(c.pDialog->IsShown());
    QCOMPARE(c.Panel()->pos(), QPoint(0, 0));

    // A hide in the middle of a slide in stops it outside.
    c.pDialog->AnimaShow(false);
    // Completes the slide out, so that the next one starts from outside.
    c.Animation()->setCurrentTime(500);
    c.pDialog->AnimaShow(true);
    c.Animation()->setCurrentTime(100);
    c.pParent->hide();
    QCOMPARE(c.Animation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(c.Panel()->pos(), QPoint(300, 0));
    c.pParent->show();
    // The panel comes fully in, although the slide that was cut short had never reached this
    // position.
    QCOMPARE(c.Panel()->pos(), QPoint(0, 0));
}

void TestFloatDialog::directShowMovesAtOnce()
{
    Client c;
    QVERIFY(c.Show());
    c.pDialog->DirectShow(true);
    QCOMPARE(c.Panel()->pos(), QPoint(0, 0));
    QVERIFY(c.pDialog->IsShown());
    // DirectShow places the panel but doesn't open the dialog's window; that takes a separate
    // show().
    QVERIFY(c.pDialog->isHidden());

    c.pDialog->AnimaShow(false);
    c.Animation()->setCurrentTime(100);
    c.pDialog->DirectShow(true);
    // Had the slide out kept running, its next step would pull the panel away again.
    QCOMPARE(c.Animation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(c.Panel()->pos(), QPoint(0, 0));

    c.pDialog->DirectShow(false);
    QCOMPARE(c.Panel()->pos(), QPoint(300, 0));
    QVERIFY(!c.pDialog->IsShown());
    // Taken out at once, the panel comes back with the parent's next show.
    c.pParent->hide();
    c.pParent->show();
    QVERIFY(c.pDialog->IsShown());
    QCOMPARE(c.Panel()->pos(), QPoint(0, 0));
}

void TestFloatDialog::keysNeverReachTheDialog()
{
    Client c;
    QVERIFY(c.Show());
    c.pDialog->DirectShow(true);
    c.pDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(c.pDialog));
    // QDialog answers Escape with reject(), which hides it and emits this signal. Return can press
    // a default button.
    QSignalSpy rejected(c.pDialog, &QDialog::rejected);
    QTest::keyClick(c.pDialog, Qt::Key_Escape);
    QTest::keyClick(c.pDialog, Qt::Key_Return);
    QTest::keyClick(c.pDialog, Qt::Key_F4, Qt::AltModifier);
    QVERIFY(c.pDialog->isVisible());
    QCOMPARE(rejected.count(), 0);
    // 0 is also the value of QDialog::Rejected, so this line only rules out acceptance; the spy
    // above covers rejection.
    QCOMPARE(c.pDialog->result(), 0);
}

void TestFloatDialog::closeButtonOnlyReports()
{
    Client c;
    QVERIFY(c.Show());
    // Brings the panel in first, so that the button lies within the window when it is clicked.
    c.pDialog->DirectShow(true);
    c.pDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(c.pDialog));
    QSignalSpy closed(c.pDialog, &CFloatDialog::SignalBtnCloseClicked);
    QTest::mouseClick(c.pDialog->findChild<QPushButton *>(QStringLiteral("closeBtn")),
                      Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QVERIFY(c.pDialog->isVisible());
    // The click neither closes the window nor moves the panel; acting on the signal is left to its
    // receiver.
    QVERIFY(c.pDialog->IsShown());
}

void TestFloatDialog::reparentedAncestorsAreFollowed()
{
    Client c;
    auto *pHolder = new QWidget(&c.window);
    pHolder->setGeometry(10, 10, 1050, 650);
    c.pDialog->setParent(nullptr);
    // The fixture's dialog is replaced so that the new one is built with the holder already among
    // its ancestors.
    delete c.pDialog;
    c.pParent->setParent(pHolder);
    c.pParent->setGeometry(0, 0, 1000, 600);
    c.pDialog = new CFloatDialog(c.pParent);
    c.pDialog->SetFixWidth(300);
    QVERIFY(c.Show());
    c.pDialog->show();

    // Destroyed before c, taking along the widgets moved into it below. The fixture's pointers
    // dangle from then on, but its destructor doesn't use them.
    QWidget other;
    other.setWindowFlags(Qt::FramelessWindowHint);
    other.setGeometry(200, 150, 1100, 700);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    // Changes the window two levels above the dialog while its direct parent stays the same.
    // setParent() also hides the holder, hence the show() that follows.
    pHolder->setParent(&other);
    pHolder->move(30, 20);
    pHolder->show();
    QTRY_COMPARE(c.pDialog->geometry().topLeft(), c.ExpectedPos());

    // Moving the new window moves the dialog with it.
    const QPoint before = c.ExpectedPos();
    other.move(other.pos() + QPoint(25, 15));
    QTRY_VERIFY(c.ExpectedPos() != before);
    QTRY_COMPARE(c.pDialog->geometry().topLeft(), c.ExpectedPos());

    // The dialog itself moved to another parent follows that one.
    auto *pNewParent = new QWidget(&other);
    pNewParent->setGeometry(100, 100, 500, 400);
    pNewParent->show();
    // The flags are passed on because setParent() with a parent alone would turn the dialog into a
    // plain child widget.
    c.pDialog->setParent(pNewParent, c.pDialog->windowFlags());
    c.pDialog->show();
    QTRY_COMPARE(c.pDialog->geometry().topLeft(), pNewParent->mapToGlobal(QPoint(200, 0)));
    QCOMPARE(c.pDialog->height(), 400);
    pNewParent->move(150, 120);
    QTRY_COMPARE(c.pDialog->geometry().topLeft(), pNewParent->mapToGlobal(QPoint(200, 0)));
}

void TestFloatDialog::centralWidgetTitleAndStyle()
{
    CFloatDialog orphan;
    // Without a parent there is nothing to align with, so the position stays as it was.
    orphan.UpdatePos();
    QCOMPARE(orphan.pos(), QPoint(0, 0));
    orphan.AddCentralWidget(nullptr);
    // A null widget is ignored before any layout is made; the grid appears with the first real
    // widget.
    QVERIFY(!orphan.GetCentralWidget()->layout());

    auto *pFirst = new QLabel(QStringLiteral("Gate 2 entrance"));
    orphan.AddCentralWidget(pFirst);
    // Adding a widget reparents it, so the dialog owns the label and the test doesn't delete it.
    QCOMPARE(pFirst->parentWidget(), orphan.GetCentralWidget());
    auto *pGrid = qobject_cast<QGridLayout *>(orphan.GetCentralWidget()->layout());
    QVERIFY(pGrid);
    QCOMPARE(pGrid->contentsMargins(), QMargins(0, 0, 0, 0));
    auto *pSecond = new QLabel(QStringLiteral("192.168.10.42"));
    orphan.AddCentralWidget(pSecond);
    QCOMPARE(pSecond->parentWidget(), orphan.GetCentralWidget());
    QCOMPARE(pGrid->count(), 2);

    orphan.SetTitle(QStringLiteral("Camera details"));
    QCOMPARE(orphan.findChild<QLabel *>(QStringLiteral("titleText"))->text(),
             QStringLiteral("Camera details"));

    orphan.setStyleSheet(QStringLiteral("QLabel { color: white; }"));
    orphan.SetCentralWidgetStyle(QStringLiteral(" QWidget#wgtCenter { background: black; }"));
    // The new rules are appended as they are: the blank between the two parts comes from the
    // argument.
    QCOMPARE(orphan.styleSheet(),
             QStringLiteral("QLabel { color: white; } QWidget#wgtCenter { background: black; }"));

    orphan.UpdateHeight(320);
    QCOMPARE(orphan.height(), 320);
    orphan.UpdateHeight(0);
    QCOMPARE(orphan.height(), 320);
}

// Supplies main() and runs the private slots. The moc include below is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestFloatDialog)
#include "tst_floatdialog.moc"
