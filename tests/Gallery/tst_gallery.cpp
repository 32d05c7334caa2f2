// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "EventLog.h"
#include "GalleryWindow.h"

#include "../Dialogs/QrMatrixReader.h"
#include "MessageCatcher.h"

#include "UI/AddGroup/AddGroup.h"
#include "UI/EditCombox/EditComboxDelegate.h"
#include "UI/EditCombox/EditComboxView.h"
#include "UI/FloatDialog/FloatDialog.h"
#include "UI/QREncode/DisplayQRcodeDlg.h"
#include "UI/StandardItemModel/ItemDataRoles.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"
#include "UI/TVWallOperateWnd/TVWallScaleRule.h"

#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QAbstractButton>
#include <QtTest>

#include <deque>
#include <functional>

using namespace UICommonMdl;

// The gallery driven as its user drives it: pages chosen in the list, buttons clicked, files
// picked in the file dialog and questions answered in the message boxes.
namespace {

using Answer = std::function<void(QWidget *)>;

// Answers the modal dialogs that open while it lives, one answer each, in order.
class ModalAnswers : public QObject
{
public:
    // Drives the whole gallery window through its widgets and checks what the user would see: the
    // pages, the event log, the video wall and the dialogs. GalleryDriver owns a fresh gallery for
    // each test and finds widgets by object name, type or text. Modal dialogs are answered by
    // ModalAnswers, whose timer hands each newly opened dialog to the next prepared answer. Layout
    // tests write a JSON file, open it through the tool bar and compare the wall's windows as one
    // line of text before and after.
    explicit ModalAnswers(std::deque<Answer> answers)
        : m_answers(std::move(answers))
    {
        // A modal dialog can keep its caller waiting in an event loop of its own, so the test
        // cannot answer it in its next statement. The timer still fires inside that loop and does
        // it from there.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *pModal = QApplication::activeModalWidget();
            // A dialog that was already answered may stay open for some ticks while it closes.
            // Comparing with the last one keeps it from using up the answer meant for its
            // successor.
            if (!pModal || pModal == m_pLast.data() || m_answers.empty() || !pModal->isVisible())
                return;
            // The dialog is noted and its answer taken off the queue before the answer runs.
            // Answering can open the next dialog and let this timer fire again before answer()
            // returns, and that call must find the queue already moved on.
            m_pLast = pModal;
            const Answer answer = m_answers.front();
            m_answers.pop_front();
            answer(pModal);
        });
        m_timer.start(20);
    }
    // Anything above zero means that an expected dialog has not opened yet.
    size_t Unanswered() const { return m_answers.size(); }

private:
    std::deque<Answer> m_answers;
    // Turns null when the dialog is deleted, so a later dialog that happens to get the same
    // address still counts as new.
    QPointer<QWidget> m_pLast;
    QTimer m_timer;
};

// The answer runs long after this call returns, so it keeps its own copy of the path. If some
// other dialog is open, the failure names its class.
Answer PickFile(const QString &strFile)
{
    return [strFile](QWidget *pModal) {
        auto *pDialog = qobject_cast<QFileDialog *>(pModal);
        QVERIFY2(pDialog, pModal->metaObject()->className());
        // The name of the input field inside Qt's own file dialog. A native dialog would have no
        // such child, so this depends on the attribute set in initTestCase().
        auto *pName = pDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(pName);
        pName->setText(strFile);
        QTest::keyClick(pName, Qt::Key_Return);
    };
}

// pText receives the text of the box when the answer runs, so the string must live until then. It
// is read before the click, as the click closes the box.
Answer PressInMessageBox(QMessageBox::StandardButton button, QString *pText)
{
    return [button, pText](QWidget *pModal) {
        auto *pBox = qobject_cast<QMessageBox *>(pModal);
        QVERIFY2(pBox, pModal->metaObject()->className());
        *pText = pBox->text();
        // Null when the box does not offer this button.
        QVERIFY(pBox->button(button));
        QTest::mouseClick(pBox->button(button), Qt::LeftButton);
    };
}

// The window is a member, so it is built with the driver and taken down at the end of the driver's
// scope.
struct GalleryDriver
{
    GalleryDriver()
        : window(false)
    {
        window.show();
    }
    // Looks for the page in the stack and clicks the list row of the same number. This needs the
    // list and the stack to hold the pages in the same order, which the comparison after the click
    // confirms.
    void ShowPage(const QString &strId)
    {
        auto *pPages = window.findChild<QStackedWidget *>();
        auto *pList = window.findChild<QListWidget *>(QStringLiteral("galleryPageList"));
        for (int i = 0; i < pPages->count(); ++i) {
            if (pPages->widget(i)->findChild<QWidget *>(QStringLiteral("galleryPage_") + strId)) {
                QTest::mouseClick(pList->viewport(), Qt::LeftButton, {},
                                  pList->visualItemRect(pList->item(i)).center());
                QCOMPARE(pPages->currentIndex(), i);
                return;
            }
        }
        // Ends this helper only: the calling test is marked as failed but goes on.
        QFAIL(qPrintable(QStringLiteral("no page ") + strId));
    }
    // Returns the lines on display, so a line held back by the log's filter is missing here.
    QString LogText() const
    {
        return window.findChild<QPlainTextEdit *>(QStringLiteral("galleryEventLog"))->toPlainText();
    }
    // Only buttons on display count, so the page has to be shown first. Returns null when none
    // fits, which callers check before clicking.
    QPushButton *Button(const QString &strText) const
    {
        for (QPushButton *pButton : window.findChildren<QPushButton *>()) {
            if (pButton->text() == strText && pButton->isVisible())
                return pButton;
        }
        return nullptr;
    }
    FyTVWallOperateWnd *Wall() const
    {
        return window.findChild<FyTVWallOperateWnd *>(QStringLiteral("galleryTVWall"));
    }
    // A snapshot with one entry per screen, in screen order. Later changes on the wall do not
    // reach it, so take a new one after each step.
    std::vector<MorrowLogic::tagVideoWallScene> Scenes() const
    {
        std::vector<MorrowLogic::tagVideoWallScene> scenes;
        Wall()->GetLocalSceneInfo(scenes);
        return scenes;
    }
    // Opens a layout from the tool bar; the answers are for the file dialog and for the boxes that
    // follow it, in the order in which they appear.
    void OpenLayout(std::deque<Answer> answers)
    {
        auto *pBar = window.findChild<QToolBar *>(QStringLiteral("galleryTVWallToolBar"));
        QAction *pOpen = nullptr;
        for (QAction *pAction : pBar->actions()) {
            if (pAction->text() == QStringLiteral("Open layout..."))
                pOpen = pAction;
        }
        QVERIFY(pOpen);
        // Has to exist before the click, since the click may not return until the dialogs are
        // done.
        ModalAnswers modals(std::move(answers));
        QTest::mouseClick(pBar->widgetForAction(pOpen), Qt::LeftButton);
        // An expected dialog that never came leaves an answer over and fails here; the next line
        // makes sure that no dialog is still open.
        QTRY_COMPARE(modals.Unanswered(), size_t(0));
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    ::Gallery::GalleryWindow window;
};

// Returns the full path, or an empty string when the file could not be opened or written
// completely. The file is closed on return, so the gallery reads the whole content.
QString WriteFile(const QTemporaryDir &dir, const QString &strName, const QByteArray &content)
{
    const QString strFile = dir.filePath(strName);
    QFile file(strFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return strFile;
}

int WindowCount(const std::vector<MorrowLogic::tagVideoWallScene> &scenes)
{
    int iCount = 0;
    for (const auto &scene : scenes)
        iCount += int(scene.vecWindows.size());
    return iCount;
}

// Writes each window as screen:left,top,right,bottom, separated by blanks, so that one comparison
// covers the wall. A window on screen 0 and one on screen 2 give "0:0,0,2048,8192
// 2:100,200,300,400"; a screen without windows leaves no entry. The sources of the windows are not
// included and need their own check.
QString EdgesOf(const std::vector<MorrowLogic::tagVideoWallScene> &scenes)
{
    QStringList edges;
    for (size_t i = 0; i < scenes.size(); ++i) {
        for (const auto &window : scenes[i].vecWindows)
            edges << QStringLiteral("%1:%2,%3,%4,%5")
                         .arg(i)
                         .arg(window.iLeft)
                         .arg(window.iTop)
                         .arg(window.iRight)
                         .arg(window.iBottom);
    }
    return edges.join(QLatin1Char(' '));
}

} // namespace

class TestGallery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyPageStartsWithoutMessages();
    void logFilterNarrowsTheLogWithoutLosingLines();
    void logFilterGivenAtStartAppliesFromTheFirstLine();
    void areaDrawnPastAScreensEdgeOpensAWindow();
    void openingALayoutAsksBeforeReplacingTheWindows();
    void refusedLayoutNamesItsFirstBadRecord_data();
    void refusedLayoutNamesItsFirstBadRecord();
    void pairingPreviewShowsTheSessionOfItsText();
    void editListDeleteLogsTheRowsData();
    void sidePanelStaysWithinTheGallery();
    void addGroupDialogTakesTypingAtOnce();
};

void TestGallery::initTestCase()
{
    // The file dialog is answered as a widget on every platform.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    RegisterTVWallMetaTypes();
}

void TestGallery::everyPageStartsWithoutMessages()
{
    // Created before the gallery, so messages from building it and from taking it down are caught
    // as well.
    const MessageCatcher messages;
    {
        GalleryDriver gallery;
        QVERIFY(QTest::qWaitForWindowExposed(&gallery.window));
        auto *pList = gallery.window.findChild<QListWidget *>(QStringLiteral("galleryPageList"));
        for (int i = 0; i < pList->count(); ++i) {
            pList->setCurrentRow(i);
            // Grabbing the window paints the page, so messages from painting are included.
            gallery.window.grab();
            QCoreApplication::processEvents();
        }
    }
    // Objects marked for later deletion are destroyed now. Their messages would otherwise come
    // after the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(messages.Messages().isEmpty(),
             qPrintable(messages.Messages().join(QLatin1Char('\n'))));
}

void TestGallery::logFilterNarrowsTheLogWithoutLosingLines()
{
    GalleryDriver gallery;
    auto *pLog = gallery.window.findChild<::Gallery::EventLog *>();
    auto *pFilter = gallery.window.findChild<QLineEdit *>(QStringLiteral("galleryEventLogFilter"));
    QVERIFY(pLog && pFilter);
    pLog->clear();
    pLog->Log(QStringLiteral("tvWall"),
              QStringLiteral("SignalScreenEvent(0, QEvent(WindowActivate))"));
    pLog->Log(QStringLiteral("tvWall"), QStringLiteral("SignalWindowCloseBtnClicked(0, 1)"));
    pLog->Log(QStringLiteral("tvWall"),
              QStringLiteral("SignalScreenEvent(1, QEvent(WindowDeactivate))"));
    // Drops everything up to the first blank of each line, leaving the source and the message,
    // which are the parts the test can predict.
    const auto shownLines = [pLog] {
        QStringList lines;
        for (const QString &strLine : pLog->toPlainText().split(QLatin1Char('\n')))
            lines << strLine.section(QLatin1Char(' '), 1);
        return lines;
    };

    // Typed in lower case, it still finds "CloseBtn", so the filter ignores case.
    QTest::keyClicks(pFilter, QStringLiteral("closebtn"));
    QCOMPARE(shownLines(), QStringList { "tvWall SignalWindowCloseBtnClicked(0, 1)" });
    // A line logged while the filter is on is kept, and shown only when it matches.
    pLog->Log(QStringLiteral("tvWall"),
              QStringLiteral("SignalScreenEvent(2, QEvent(WindowActivate))"));
    QCOMPARE(shownLines().size(), 1);

    pFilter->selectAll();
    // Matches the lines that do not contain WindowActivate or WindowDeactivate. Selecting the old
    // text first makes the typing replace it.
    QTest::keyClicks(pFilter, QStringLiteral("^(?!.*Window(Activate|Deactivate))"));
    // Only the last line is compared, because lines from the gallery's start may pass this filter
    // too.
    QCOMPARE(shownLines().last(), QStringLiteral("tvWall SignalWindowCloseBtnClicked(0, 1)"));
    QVERIFY2(!pLog->toPlainText().contains(QStringLiteral("Activate")),
             qPrintable(pLog->toPlainText()));

    // An unfinished expression is looked for as text.
    pFilter->selectAll();
    // The open bracket has no partner, so this is not a valid expression. Taken as plain text it
    // occurs only in the line logged for screen 1.
    QTest::keyClicks(pFilter, QStringLiteral("(1, QEvent"));
    QCOMPARE(shownLines(), QStringList { "tvWall SignalScreenEvent(1, QEvent(WindowDeactivate))" });

    pFilter->clear();
    const QStringList all = shownLines();
    // Lines logged before this test began may come back with the filter gone, so only the last
    // four are compared. They must stand in the order of logging, including the one that arrived
    // while hidden.
    QVERIFY2(all.size() >= 4, qPrintable(all.join(QLatin1Char('\n'))));
    QCOMPARE(all.mid(all.size() - 4),
             (QStringList { "tvWall SignalScreenEvent(0, QEvent(WindowActivate))",
                            "tvWall SignalWindowCloseBtnClicked(0, 1)",
                            "tvWall SignalScreenEvent(1, QEvent(WindowDeactivate))",
                            "tvWall SignalScreenEvent(2, QEvent(WindowActivate))" }));
}

void TestGallery::logFilterGivenAtStartAppliesFromTheFirstLine()
{
    ::Gallery::GalleryWindow window(false, QStringLiteral("^tvWallPage "));
    auto *pFilter = window.findChild<QLineEdit *>(QStringLiteral("galleryEventLogFilter"));
    QCOMPARE(pFilter->text(), QStringLiteral("^tvWallPage "));
    auto *pLog = window.findChild<::Gallery::EventLog *>();
    // The source "tvWall" is only the beginning of "tvWallPage", so this line does not match and
    // stays hidden.
    pLog->Log(QStringLiteral("tvWall"), QStringLiteral("SignalWindowGeoChanged(0, 0)"));
    pLog->Log(QStringLiteral("tvWallPage"), QStringLiteral("layout saved"));
    // The wall's start-up signals and the later one are hidden; they come back unfiltered.
    QCOMPARE(pLog->toPlainText().section(QLatin1Char(' '), 1),
             QStringLiteral("tvWallPage layout saved"));
    pFilter->clear();
    QVERIFY(pLog->toPlainText().contains(QStringLiteral("tvWall SignalWindowGeoChanged(0, 0)")));
}

void TestGallery::areaDrawnPastAScreensEdgeOpensAWindow()
{
    GalleryDriver gallery;
    QVERIFY(QTest::qWaitForWindowExposed(&gallery.window));
    // Screen 2 ("Car park A") starts without windows.
    QCOMPARE(gallery.Wall()->GetWindowCount(2), 0);
    const auto screens = gallery.Wall()->findChildren<FyTVWallDisplayScreen *>();
    // Checked before the third display is taken from the list below.
    QVERIFY(screens.size() > 2);
    QWidget *pArea = screens.at(2)->viewport();
    // The drag starts at the centre and ends half a width beyond the right edge. On an area of 200
    // by 100 it runs from (100, 50) to (300, 96).
    const QPoint ptFrom(pArea->width() / 2, pArea->height() / 2);
    const QPoint ptTo(pArea->width() * 3 / 2, pArea->height() - 4);
    // All events go to the area where the press happened, even those outside it, just as Qt keeps
    // sending a drag to the widget that was pressed.
    const auto send = [pArea](QEvent::Type eType, const QPoint &pt, Qt::MouseButton button,
                              Qt::MouseButtons buttons) {
        QMouseEvent event(eType, pt, pArea->mapToGlobal(pt), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(pArea, &event);
    };
    send(QEvent::MouseButtonPress, ptFrom, Qt::LeftButton, Qt::LeftButton);
    // Four equal steps: with the 200 wide area, x is 150, 200, 250 and 300, so the drag crosses
    // the edge on its way and does not jump over it.
    for (int i = 1; i <= 4; ++i)
        send(QEvent::MouseMove, ptFrom + (ptTo - ptFrom) * i / 4, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, ptTo, Qt::LeftButton, Qt::NoButton);

    QCOMPARE(gallery.Wall()->GetWindowCount(2), 1);
    const auto window = gallery.Scenes().at(2).vecWindows.at(0);
    // A right edge beyond the export grid size shows that the window was kept as drawn and not cut
    // off at the edge of the screen.
    QVERIFY2(window.iRight > TVWallScaleRule::ExportGridSize,
             qPrintable(EdgesOf(gallery.Scenes())));
    // The new window must also have been given a source.
    QVERIFY(gallery.Wall()->GetWindowSourceInfo(2, 0).bValid);
}

void TestGallery::openingALayoutAsksBeforeReplacingTheWindows()
{
    QTemporaryDir dir;
    // The second screen has an empty list of windows, so the layout fills screens 0 and 2 only.
    const QString strFile = WriteFile(
        dir, QStringLiteral("two.json"),
        R"({"screens": [{"windows": [{"left": 0, "top": 0, "right": 2048, "bottom": 8192}]},
                        {"windows": []},
                        {"windows": [{"left": 100, "top": 200, "right": 300, "bottom": 400,
                                      "source": {"valid": true, "text1": "Camera 7"}}]}]})");
    QVERIFY(!strFile.isEmpty());
    GalleryDriver gallery;
    const QString strBefore = EdgesOf(gallery.Scenes());
    // The question is asked only when there are windows to lose, so the gallery has to start with
    // some.
    QVERIFY(WindowCount(gallery.Scenes()) > 0);

    QString strQuestion;
    // With No the wall stays as it was, which is why the count taken afterwards still equals the
    // number in the question.
    gallery.OpenLayout({ PickFile(strFile), PressInMessageBox(QMessageBox::No, &strQuestion) });
    QCOMPARE(strQuestion,
             QStringLiteral("Replace the %1 window(s) on the wall with the layout of two.json?")
                 .arg(WindowCount(gallery.Scenes())));
    QCOMPARE(EdgesOf(gallery.Scenes()), strBefore);

    // With Yes the file's two windows replace everything, so no window from before may show up in
    // the edges.
    gallery.OpenLayout({ PickFile(strFile), PressInMessageBox(QMessageBox::Yes, &strQuestion) });
    QCOMPARE(EdgesOf(gallery.Scenes()), QStringLiteral("0:0,0,2048,8192 2:100,200,300,400"));
    // The edges say nothing about sources, so the camera name is checked on its own.
    QCOMPARE(gallery.Wall()->GetWindowSourceInfo(2, 0).strText1, std::string("Camera 7"));
    QVERIFY(gallery.LogText().contains(QStringLiteral("tvWallPage layout read from ") + strFile));

    // An empty wall is replaced without a question.
    gallery.Wall()->DeleteAllWindows(0);
    gallery.Wall()->DeleteAllWindows(2);
    QCOMPARE(WindowCount(gallery.Scenes()), 0);
    // Only the file dialog has an answer here. A question box would find none left.
    gallery.OpenLayout({ PickFile(strFile) });
    QCOMPARE(EdgesOf(gallery.Scenes()), QStringLiteral("0:0,0,2048,8192 2:100,200,300,400"));
}

void TestGallery::refusedLayoutNamesItsFirstBadRecord_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    // An object without a list of screens and one with an empty list are refused with the same
    // words.
    QTest::newRow("empty object") << QByteArray("{}") << "bad.json: screens: no screens";
    QTest::newRow("no screens") << QByteArray(R"({"screens": []})")
                                << "bad.json: screens: no screens";
    QTest::newRow("no layout") << QByteArray("[1, 2]") << "bad.json: holds no layout object";
    // Thirteen empty screens have the numbers 0 to 12. The wall takes twelve, so number 12 is the
    // first one too many; the empty records before it are accepted.
    QTest::newRow("more screens than the wall")
        << QByteArray(R"({"screens": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}]})")
        << "bad.json: screens[12]: the wall has only 12 screens";
    // The first screen and the first window of the second are good, so the message has to point at
    // screens[1].windows[1]. Equal edges, here 4096 and 4096, would make a window without width.
    QTest::newRow("zero width")
        << QByteArray(
               R"({"screens": [{"windows": [{"left": 0, "top": 0, "right": 10, "bottom": 10}]},
                                      {"windows": [{"left": 0, "top": 0, "right": 10, "bottom": 10},
                                                   {"left": 4096, "top": 0, "right": 4096, "bottom": 10}]}]})")
        << "bad.json: screens[1].windows[1].right: 4096 is not beyond left (4096)";
    QTest::newRow("upside down")
        << QByteArray(
               R"({"screens": [{"windows": [{"left": 0, "top": 50, "right": 10, "bottom": 20}]}]})")
        << "bad.json: screens[0].windows[0].bottom: 20 is not below top (50)";
    QTest::newRow("missing edge") << QByteArray(
        R"({"screens": [{"windows": [{"left": 0, "top": 0, "bottom": 20}]}]})")
                                  << "bad.json: screens[0].windows[0].right: missing";
    // A number with a fraction is refused and not rounded.
    QTest::newRow("fractional edge") << QByteArray(
        R"({"screens": [{"windows": [{"left": 0.5, "top": 0, "right": 9, "bottom": 20}]}]})")
                                     << "bad.json: screens[0].windows[0].left: not a whole number";
    // A digit in quotes is text and is not converted.
    QTest::newRow("text edge") << QByteArray(
        R"({"screens": [{"windows": [{"left": 0, "top": "0", "right": 9, "bottom": 20}]}]})")
                               << "bad.json: screens[0].windows[0].top: not a whole number";
    QTest::newRow("window not a record") << QByteArray(R"({"screens": [{"windows": [7]}]})")
                                         << "bad.json: screens[0].windows[0]: not a window record";
    QTest::newRow("screen not a record") << QByteArray(R"({"screens": [{"windows": []}, "x"]})")
                                         << "bad.json: screens[1]: not a screen record";
}

void TestGallery::refusedLayoutNamesItsFirstBadRecord()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    QTemporaryDir dir;
    // The name matters: each expected message begins with "bad.json".
    const QString strFile = WriteFile(dir, QStringLiteral("bad.json"), content);
    QVERIFY(!strFile.isEmpty());
    GalleryDriver gallery;
    const QString strBefore = EdgesOf(gallery.Scenes());

    QString strWarning;
    gallery.OpenLayout({ PickFile(strFile), PressInMessageBox(QMessageBox::Ok, &strWarning) });
    QCOMPARE(strWarning, QStringLiteral("The layout was not opened.\n") + error);
    // A refused layout must leave the wall untouched, even when records before the bad one were
    // good, as in the "zero width" row. Nothing may be applied before the whole file is checked.
    QCOMPARE(EdgesOf(gallery.Scenes()), strBefore);
    QVERIFY2(gallery.LogText().contains(QStringLiteral("tvWallPage layout refused: ") + error),
             qPrintable(gallery.LogText()));
    QVERIFY(!gallery.LogText().contains(QStringLiteral("layout read from")));
}

void TestGallery::pairingPreviewShowsTheSessionOfItsText()
{
    GalleryDriver gallery;
    gallery.ShowPage(QStringLiteral("dialogs"));
    auto *pDialog = gallery.window.findChild<CDisplayQRcodeDlg *>();
    auto *pText = gallery.window.findChild<QLabel *>(QStringLiteral("galleryPairingText"));
    auto *pPreview = gallery.window.findChild<QLabel *>(QStringLiteral("galleryPairingPreview"));
    QVERIFY(pDialog && pText && pPreview);
    auto *pTimer = pDialog->findChild<QTimer *>(QStringLiteral("m_pRefreshTimer"));
    auto *pSymbol = pDialog->findChild<QLabel *>(QStringLiteral("m_labQRcode"));
    QVERIFY(pTimer && pSymbol);

    // The text on the page, the code in the dialog and the small preview must all carry the same
    // session, in the first round and after each refresh.
    for (int iSession = 1; iSession <= 3; ++iSession) {
        // Session 1 is there from the start. The later ones come from sending the refresh timer's
        // signal by hand, so the test need not wait for its interval.
        if (iSession > 1)
            QVERIFY(QMetaObject::invokeMethod(pTimer, "timeout"));
        QVERIFY2(pText->text().contains(QStringLiteral("SESSION=%1;").arg(iSession)),
                 qPrintable(pText->text()));
        // The symbol is decoded from the picture itself, so this checks what a phone would read
        // and not just what was set.
        const QrReading dialogReading = ReadQrSymbol(pSymbol->pixmap(Qt::ReturnByValue).toImage());
        QVERIFY2(dialogReading.bOk, qPrintable(dialogReading.strError));
        QCOMPARE(QString::fromUtf8(dialogReading.data), pText->text());

        // The still is the dialog scaled down: read the symbol where the dialog has it.
        const QImage still = pPreview->pixmap(Qt::ReturnByValue).toImage();
        // If the dialog is 400 wide and the still 200, the scale is 0.5: a symbol 200 wide at
        // (100, 60) is then found 100 wide at (50, 30).
        const double dScale = double(still.width()) / pDialog->width();
        const QRectF symbol(QPointF(pSymbol->mapTo(pDialog, QPoint(0, 0))) * dScale,
                            QSizeF(pSymbol->size()) * dScale);
        // The cut-out is rounded outwards to whole pixels and enlarged to the label's size. Fast
        // scaling repeats pixels and does not blend them, so no new grey tones appear at the edges
        // of the modules.
        const QrReading stillReading = ReadQrSymbol(
            still.copy(symbol.toAlignedRect())
                .scaled(pSymbol->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        QVERIFY2(stillReading.bOk, qPrintable(stillReading.strError));
        QCOMPARE(QString::fromUtf8(stillReading.data), pText->text());
    }
}

void TestGallery::editListDeleteLogsTheRowsData()
{
    GalleryDriver gallery;
    gallery.ShowPage(QStringLiteral("lists"));
    auto *pView = gallery.window.findChild<CEditComboxView *>(QStringLiteral("galleryEditList"));
    QVERIFY(pView);
    QVERIFY(QTest::qWaitForWindowExposed(&gallery.window));
    // Row 2 holds the record with id 3. The two numbers differ, which shows below that the log
    // names the id and not the row.
    const QModelIndex nights = pView->model()->index(2, 0);
    QCOMPARE(nights.data(ItemIdRole).toInt(), 3);
    const QRect row = pView->visualRect(nights);
    // Makes the row current first, with a click near its left end.
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, {}, QPoint(20, row.center().y()));
    QCOMPARE(pView->currentIndex(), nights);

    // The delete button is where the row says "Delete".
    QPoint deleteAt;
    // Walks from the right end of the row to the left and asks for the tool tip at each pixel,
    // stopping at the first one that says "Delete". The position of the button is thus found
    // without knowing the delegate's layout.
    for (int x = row.right(); x > row.left() && deleteAt.isNull(); --x) {
        const QPoint pos(x, row.center().y());
        // Removes the previous pixel's tip, so its text is not taken for an answer at this one.
        QToolTip::hideText();
        QHelpEvent event(QEvent::ToolTip, pos, pView->viewport()->mapToGlobal(pos));
        QCoreApplication::sendEvent(pView->viewport(), &event);
        if (QToolTip::isVisible() && QToolTip::text() == QStringLiteral("Delete"))
            deleteAt = pos;
    }
    QToolTip::hideText();
    QVERIFY(!deleteAt.isNull());
    // The page asks before it deletes; the operator says yes.
    QTimer::singleShot(0, [] {
        if (auto *pBox = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            pBox->button(QMessageBox::Yes)->click();
    });
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, {}, deleteAt);
    const QString strLogged = QStringLiteral("editDelegate SignalBtnClicked(3, %1)")
                                  .arg(int(CEditComboxDelegate::BtnType_Delete));
    QVERIFY2(gallery.LogText().contains(strLogged), qPrintable(gallery.LogText()));
    // The record with id 4 has moved up into row 2, so exactly the chosen row was removed.
    QCOMPARE(pView->model()->index(2, 0).data(ItemIdRole).toInt(), 4);
}

void TestGallery::sidePanelStaysWithinTheGallery()
{
    GalleryDriver gallery;
    QVERIFY(QTest::qWaitForWindowExposed(&gallery.window));
    gallery.ShowPage(QStringLiteral("sidepanel"));
    auto *pPanel = gallery.window.findChild<CFloatDialog *>();
    QVERIFY(pPanel);
    auto *pDock = gallery.window.findChild<QDockWidget *>(QStringLiteral("galleryEventLogDock"));
    // The dock, the window and the panel have different parents, so their rectangles are compared
    // in screen coordinates.
    const QRect dock(pDock->mapToGlobal(QPoint(0, 0)), pDock->size());
    const QRect window(gallery.window.mapToGlobal(QPoint(0, 0)), gallery.window.size());
    for (const QString &strButton :
         { QStringLiteral("Show at once"), QStringLiteral("Slide in") }) {
        QPushButton *pButton = gallery.Button(strButton);
        QVERIFY(pButton);
        QTest::mouseClick(pButton, Qt::LeftButton);
        QTRY_VERIFY(pPanel->isVisible());
        // Taken as soon as the panel is visible, so a panel that slides in must keep within the
        // bounds from then on and not just at its end.
        const QRect panel(pPanel->mapToGlobal(QPoint(0, 0)), pPanel->size());
        QVERIFY2(window.contains(panel) && !panel.intersects(dock),
                 qPrintable(QStringLiteral("panel %1,%2 %3x%4 window %5,%6 %7x%8 log at %9")
                                .arg(panel.x())
                                .arg(panel.y())
                                .arg(panel.width())
                                .arg(panel.height())
                                .arg(window.x())
                                .arg(window.y())
                                .arg(window.width())
                                .arg(window.height())
                                .arg(dock.y())));
        // Hidden again so that the second way of showing also starts from a hidden panel.
        QTest::mouseClick(gallery.Button(QStringLiteral("Hide at once")), Qt::LeftButton);
        QTRY_VERIFY(!pPanel->isVisible());
    }
}

void TestGallery::addGroupDialogTakesTypingAtOnce()
{
    GalleryDriver gallery;
    QVERIFY(QTest::qWaitForWindowExposed(&gallery.window));
    gallery.ShowPage(QStringLiteral("dialogs"));
    QPushButton *pOpen = gallery.Button(QStringLiteral("Add group under the selection..."));
    QVERIFY(pOpen);
    QTest::mouseClick(pOpen, Qt::LeftButton);
    auto *pDialog = gallery.window.findChild<RvAddGroup *>();
    // A widget gets the keyboard only in an active window, so the focus is checked after this.
    QVERIFY(QTest::qWaitForWindowActive(pDialog));
    QTRY_COMPARE(QApplication::focusWidget(),
                 pDialog->findChild<QWidget *>(QStringLiteral("edtName")));
    // The keys go to whatever has the focus, as when a user types without clicking first. Return
    // then has to accept the dialog.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Control room"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!pDialog->isVisible());
    // Searched from the button's own parent, so the tree is the one beside it and not one on
    // another page.
    auto *pTree = pOpen->parentWidget()->findChild<QTreeWidget *>();
    QVERIFY(pTree);
    const QList<QTreeWidgetItem *> added
        = pTree->findItems(QStringLiteral("Control room"), Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(added.size(), 1);
    // The test selects nothing itself, so the new group must go under the entry that is selected
    // when the page starts.
    QCOMPARE(added.first()->parent()->text(0), QStringLiteral("Building A"));
}

QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
