// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "QrMatrixReader.h"

#include "UI/QREncode/DisplayQRcodeDlg.h"

#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using UICommonMdl::CDisplayQRcodeDlg;

// Checks the dialog from outside: pictures are decoded again with ReadQrSymbol, and the label and
// timer are found by object name, so renaming either in the dialog breaks these tests. Each case
// builds its own dialog or calls the static CreateQRcode, so no state passes between cases.
class TestDisplayQRcodeDlg : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newDialogHasItsFormTitleAndStoppedTimer();
    void oneCharacterGivesVersionTwoSymbolOf200Pixels();
    void symbolReadsBackAsTheText_data();
    void symbolReadsBackAsTheText();
    void emptyOverlongOrZeroHoldingTextGivesNullPixmap();
    void overlongTextKeepsTheOldPicture();
    void emptyValueStoresInitValueStopsTimerAndKeepsPicture();
    void everySetRestartsTheTwoMinutes();
    void refreshTimerAsksForANewTextUntilTheNextSet();
    void shownSymbolHasAWhiteQuietZoneAndReadsBack();

private:
    static QLabel *SymbolLabel(CDisplayQRcodeDlg &dialog)
    {
        return dialog.findChild<QLabel *>(QStringLiteral("m_labQRcode"));
    }
    static QTimer *RefreshTimer(CDisplayQRcodeDlg &dialog)
    {
        return dialog.findChild<QTimer *>(QStringLiteral("m_pRefreshTimer"));
    }
};

void TestDisplayQRcodeDlg::newDialogHasItsFormTitleAndStoppedTimer()
{
    CDisplayQRcodeDlg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("CDisplayQRcodeDlg"));
    QCOMPARE(dialog.GetTitle(), QStringLiteral("Display QRcode"));
    QCOMPARE(dialog.size(), QSize(400, 300));
    QCOMPARE(dialog.GetDialogFlags(), 1);
    QLabel *pLabel = SymbolLabel(dialog);
    QVERIFY(pLabel);
    // Equal minimum and maximum pin the label to the size of the pixmap that CreateQRcode returns,
    // so the symbol is shown unscaled.
    QCOMPARE(pLabel->minimumSize(), QSize(200, 200));
    QCOMPARE(pLabel->maximumSize(), QSize(200, 200));
    QVERIFY(pLabel->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(pLabel->text().isEmpty());
    QWidget *pBack = dialog.findChild<QWidget *>(QStringLiteral("wgtBk"));
    QVERIFY(pBack);
    QCOMPARE(pLabel->parentWidget(), pBack);
    QCOMPARE(pBack->parentWidget(), dialog.GetCentralWidget());
    QCOMPARE(dialog.GetCentralWidget()->layout()->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(dialog.GetCentralWidget()->layout()->spacing(), 0);
    QCOMPARE(dialog.GetCentralWidget()->layout()->contentsMargins(), QMargins(1, 1, 1, 1));
    QCOMPARE(pBack->layout()->objectName(), QStringLiteral("horizontalLayout"));
    QCOMPARE(pBack->layout()->contentsMargins(), QMargins(11, 11, 11, 11));
    QTimer *pTimer = RefreshTimer(dialog);
    QVERIFY(pTimer);
    // Two minutes in milliseconds. A new dialog has the interval set but does not count until a
    // text is given.
    QCOMPARE(pTimer->interval(), 120000);
    QVERIFY(!pTimer->isActive());
}

void TestDisplayQRcodeDlg::oneCharacterGivesVersionTwoSymbolOf200Pixels()
{
    const QPixmap pixmap = CDisplayQRcodeDlg::CreateQRcode(QStringLiteral("7"));
    QCOMPARE(pixmap.size(), QSize(200, 200));
    const QrReading reading = ReadQrSymbol(pixmap.toImage());
    QVERIFY2(reading.bOk, qPrintable(reading.strError));
    // 25 modules in 200 pixels make exactly 8 pixels per module, which the block check below
    // relies on.
    QCOMPARE(reading.iModules, 25);
    QCOMPARE(reading.iVersion, 2);
    QCOMPARE(reading.iLevelBits, 2);
    QCOMPARE(reading.data, QByteArray("7"));
    // Nearest-pixel scaling: every module is a solid 8 x 8 block.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const QRgb rgb = image.pixel(x, y);
            QVERIFY(rgb == qRgb(0, 0, 0) || rgb == qRgb(255, 255, 255));
            // Integer division finds the block's top left pixel: x = 13 gives 13 / 8 * 8 = 8.
            // Every pixel must match that corner.
            QCOMPARE(rgb, image.pixel(x / 8 * 8, y / 8 * 8));
        }
    }
}

// Rows must stay within what the reader supports. Version 6 at level H has 60 data codewords,
// which leaves 58 bytes of text in byte mode after the mode and count bits. Count UTF-8 bytes, not
// characters, when adding a row.
void TestDisplayQRcodeDlg::symbolReadsBackAsTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("one letter") << QStringLiteral("A");
    QTest::newRow("digits") << QStringLiteral("20240105");
    QTest::newRow("pairing code") << QStringLiteral("PAIR:7F3K-92QX-LM4D");
    QTest::newRow("mixed case") << QStringLiteral("Device=Lobby-Cam02;key=xY7q");
    QTest::newRow("multi-byte") << QStringLiteral("配对码：前门摄像机");
}

void TestDisplayQRcodeDlg::symbolReadsBackAsTheText()
{
    QFETCH(QString, text);
    const QPixmap pixmap = CDisplayQRcodeDlg::CreateQRcode(text);
    // The picture keeps its width whatever the version, so larger symbols get a fractional module
    // size, such as 200 / 29 for version 3.
    QCOMPARE(pixmap.width(), 200);
    const QrReading reading = ReadQrSymbol(pixmap.toImage());
    QVERIFY2(reading.bOk, qPrintable(reading.strError));
    QVERIFY(reading.iVersion >= 2);
    QCOMPARE(reading.iLevelBits, 2);
    QCOMPARE(QString::fromUtf8(reading.data), text);
}

void TestDisplayQRcodeDlg::emptyOverlongOrZeroHoldingTextGivesNullPixmap()
{
    QVERIFY(CDisplayQRcodeDlg::CreateQRcode(QString()).isNull());
    // Level H holds at most 1273 bytes in the largest symbol.
    QVERIFY(CDisplayQRcodeDlg::CreateQRcode(QString(1274, QLatin1Char('x'))).isNull());
    // Just checked for a picture, not read back, because a symbol this large is far beyond version
    // 6.
    QVERIFY(!CDisplayQRcodeDlg::CreateQRcode(QString(1273, QLatin1Char('x'))).isNull());
    // A zero character would cut the encoded text short.
    QVERIFY(CDisplayQRcodeDlg::CreateQRcode(QStringLiteral("PAIR") + QChar(0) + "1").isNull());
}

// A text that cannot be encoded must leave the last good picture on the label. The overlong text
// goes through SetQRCodeValue, the empty one straight to CreateShowRCodeImage, so both entry
// points are covered.
void TestDisplayQRcodeDlg::overlongTextKeepsTheOldPicture()
{
    CDisplayQRcodeDlg dialog;
    dialog.SetQRCodeValue(QStringLiteral("PAIR:1"), QStringLiteral("k1"));
    const QImage before = SymbolLabel(dialog)->pixmap(Qt::ReturnByValue).toImage();
    QVERIFY(!before.isNull());
    dialog.SetQRCodeValue(QString(5000, QLatin1Char('x')), QStringLiteral("k2"));
    QCOMPARE(SymbolLabel(dialog)->pixmap(Qt::ReturnByValue).toImage(), before);
    dialog.CreateShowRCodeImage(QString());
    QCOMPARE(SymbolLabel(dialog)->pixmap(Qt::ReturnByValue).toImage(), before);
}

void TestDisplayQRcodeDlg::emptyValueStoresInitValueStopsTimerAndKeepsPicture()
{
    CDisplayQRcodeDlg dialog;
    QSignalSpy spy(&dialog, &CDisplayQRcodeDlg::SignalRefreshTimeout);
    dialog.SetQRCodeValue(QStringLiteral("PAIR:1"), QStringLiteral("k1"));
    const QImage before = SymbolLabel(dialog)->pixmap(Qt::ReturnByValue).toImage();
    QVERIFY(RefreshTimer(dialog)->isActive());

    dialog.SetQRCodeValue(QString(), QStringLiteral("k2"));
    QVERIFY(!RefreshTimer(dialog)->isActive());
    QCOMPARE(SymbolLabel(dialog)->pixmap(Qt::ReturnByValue).toImage(), before);
    // The timer is stopped, so its signal is raised by hand. The value that comes back shows that
    // "k2" was stored although no new symbol was drawn.
    QVERIFY(QMetaObject::invokeMethod(RefreshTimer(dialog), "timeout"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("k2"));
}

void TestDisplayQRcodeDlg::everySetRestartsTheTwoMinutes()
{
    CDisplayQRcodeDlg dialog;
    QTimer *pTimer = RefreshTimer(dialog);
    dialog.SetQRCodeValue(QStringLiteral("first"), QStringLiteral("k"));
    QVERIFY(pTimer->isActive());
    // The margin of one second allows for slow machines.
    QVERIFY(pTimer->remainingTime() > 119000);
    // A short interval tells a restart apart from a reset: the next set must start the countdown
    // again but leave the interval at 300.
    pTimer->start(300);
    dialog.SetQRCodeValue(QStringLiteral("second"), QStringLiteral("k"));
    QCOMPARE(pTimer->interval(), 300);
    QVERIFY(pTimer->remainingTime() > 200);
    pTimer->setInterval(120000);
    dialog.SetQRCodeValue(QStringLiteral("third"), QStringLiteral("k"));
    QVERIFY(pTimer->remainingTime() > 119000);
}

void TestDisplayQRcodeDlg::refreshTimerAsksForANewTextUntilTheNextSet()
{
    CDisplayQRcodeDlg dialog;
    QSignalSpy spy(&dialog, &CDisplayQRcodeDlg::SignalRefreshTimeout);
    // Shortened so that repeated timeouts arrive quickly. Waiting for at least two shows that the
    // timer repeats instead of firing once.
    RefreshTimer(dialog)->setInterval(20);
    dialog.SetQRCodeValue(QStringLiteral("PAIR:1"), QStringLiteral("session-17"));
    QCOMPARE(spy.count(), 0);
    QTRY_VERIFY(spy.count() >= 2);
    for (const QList<QVariant> &arguments : qAsConst(spy))
        QCOMPARE(arguments.at(0).toString(), QStringLiteral("session-17"));

    dialog.SetQRCodeValue(QStringLiteral("PAIR:2"), QStringLiteral("session-18"));
    // Cleared after the new value is set, so signals recorded for session-17 are gone and whatever
    // follows must carry session-18.
    spy.clear();
    QTRY_VERIFY(spy.count() >= 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("session-18"));
}

void TestDisplayQRcodeDlg::shownSymbolHasAWhiteQuietZoneAndReadsBack()
{
    CDisplayQRcodeDlg dialog;
    const QString strText = QStringLiteral("PAIR:7F3K-92QX-LM4D");
    dialog.SetQRCodeValue(strText, QStringLiteral("k"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLabel *pLabel = SymbolLabel(dialog);
    QCOMPARE(pLabel->size(), QSize(200, 200));

    const QImage shot = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The label's position is mapped to dialog coordinates, which index the grabbed image directly
    // as long as one widget unit is one pixel.
    const QRect symbol(pLabel->mapTo(&dialog, QPoint(0, 0)), pLabel->size());
    const QRect zone = symbol.adjusted(-CDisplayQRcodeDlg::QuietZone, -CDisplayQRcodeDlg::QuietZone,
                                       CDisplayQRcodeDlg::QuietZone, CDisplayQRcodeDlg::QuietZone);
    // The whole quiet zone must lie inside the dialog, or the pixel loop would read outside the
    // image.
    QVERIFY(QRect(QPoint(0, 0), shot.size()).contains(zone));
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        for (int x = zone.left(); x <= zone.right(); ++x) {
            if (!symbol.contains(x, y))
                QCOMPARE(shot.pixel(x, y), qRgb(255, 255, 255));
        }
    }
    // The symbol is cut out without its margin because the reader measures the finder pattern from
    // the first pixel.
    const QrReading reading = ReadQrSymbol(shot.copy(symbol));
    QVERIFY2(reading.bOk, qPrintable(reading.strError));
    QCOMPARE(QString::fromUtf8(reading.data), strText);
    dialog.close();
}

QTEST_MAIN(TestDisplayQRcodeDlg)
#include "tst_displayqrcodedlg.moc"
