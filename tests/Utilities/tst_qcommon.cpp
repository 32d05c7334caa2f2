// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "Util/DollarFields.h"
#include "Util/QCommon.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFontDatabase>
#include <QToolTip>
#include <QtTest>

#include <climits>
#include <cstring>

using Tarn::QCommon;

namespace {

// With a font of fixed width, the 26 letters let the tables give widths in characters instead of
// pixels.
const QString Alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");

// The elision tests need the same whole-pixel advance for each character. The size is set in
// pixels so that it does not depend on the screen's resolution, and the style hint asks for
// another fixed-width font if the named one is not installed.
QFont monospaceFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(14);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

class TestQCommon : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void middleElisionKeepsBothEnds_data();
    void middleElisionKeepsBothEnds();
    void endElisionKeepsTheBeginning_data();
    void endElisionKeepsTheBeginning();
    void elisionTakesAnyWidth_data();
    void elisionTakesAnyWidth();
    void elisionStaysWithinTheBudget_data();
    void elisionStaysWithinTheBudget();
    void asciiCharNumCountsBytesBeforeTheZero();
    void isDigitStr_data();
    void isDigitStr();
    void ipTextStartsWithTheLowestByte();
    void ipTextNeverLeavesItsBuffer();
    void stringToRect_data();
    void stringToRect();
    void stringToSizeAndColor();
    void patchPath_data();
    void patchPath();
    void dollarFieldsAreRemovedFromTheEnd_data();
    void dollarFieldsAreRemovedFromTheEnd();
    void dollarFieldsReportTheSizeNeeded();
    void dollarFieldsIgnoreNullAndZeroSizes();
    void deviceIdOfAnyLengthComesWhole_data();
    void deviceIdOfAnyLengthComesWhole();
    void recordMapKeysCountFromOne();
    void getExtract_data();
    void getExtract();
    void toolTipShowsTheTextInItsColour();
    void ha1MatchesTheDigestAuthenticationExample();
    void ha1WritesExactlyThirtyTwoDigits();
    void ha1OfHugeAndNullTexts();
};

void TestQCommon::middleElisionKeepsBothEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxChars");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fits exactly") << Alphabet << 26 << Alphabet;
    QTest::newRow("fits with room") << Alphabet << 40 << Alphabet;
    // The result has 4 + 3 + 5 = 12 characters, one less than the room. In the next row it is 8 +
    // 3 + 8 = 19 of 20. The cut text may stay narrower than the limit, but a text that fits
    // exactly is not cut.
    QTest::newRow("thirteen characters wide") << Alphabet << 13 << QStringLiteral("abcd...vwxyz");
    QTest::newRow("twenty characters wide")
        << Alphabet << 20 << QStringLiteral("abcdefgh...stuvwxyz");
    QTest::newRow("room for the dots and little more") << Alphabet << 5 << QStringLiteral("...");
    // The dots are the shortest result for a text that does not fit, even when they are wider than
    // the room themselves.
    QTest::newRow("no room for the dots") << Alphabet << 2 << QStringLiteral("...");
    QTest::newRow("zero width") << Alphabet << 0 << QStringLiteral("...");
    QTest::newRow("negative width") << Alphabet << -10 << QStringLiteral("...");
    // An empty text fits into zero width, so it gets no dots.
    QTest::newRow("empty text") << QString() << 0 << QString();
}

void TestQCommon::middleElisionKeepsBothEnds()
{
    QFETCH(QString, text);
    QFETCH(int, maxChars);
    QFETCH(QString, expected);
    const QFontMetrics fm(monospaceFont());
    const int c = fm.horizontalAdvance(QLatin1Char('a'));
    // These three checks guard the premise of the table. If the font were not evenly spaced, the
    // expected strings would be wrong, and the failure should point here.
    QVERIFY(c > 2);
    QCOMPARE(fm.horizontalAdvance(Alphabet), 26 * c);
    QCOMPARE(fm.horizontalAdvance(QStringLiteral("...")), 3 * c);
    // The old content must be replaced, not extended, and this holds for the empty text too.
    QString out = QStringLiteral("previous");
    QCommon::GetSuitableText(fm, maxChars * c, text, out);
    QCOMPARE(out, expected);
}

void TestQCommon::endElisionKeepsTheBeginning_data()
{
    QTest::addColumn<int>("maxChars");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fits exactly") << 26 << Alphabet;
    // Nine letters and the dots make 12 characters in a room of 13. Likewise, room for five gives
    // "a..." and room for four gives only the dots, so one character's width stays free whenever
    // the text is cut.
    QTest::newRow("thirteen characters wide") << 13 << QStringLiteral("abcdefghi...");
    QTest::newRow("five characters wide") << 5 << QStringLiteral("a...");
    QTest::newRow("four characters wide") << 4 << QStringLiteral("...");
    QTest::newRow("no room for the dots") << 2 << QStringLiteral("...");
    QTest::newRow("negative width") << -1 << QStringLiteral("...");
}

void TestQCommon::endElisionKeepsTheBeginning()
{
    QFETCH(int, maxChars);
    QFETCH(QString, expected);
    const QFontMetrics fm(monospaceFont());
    const int c = fm.horizontalAdvance(QLatin1Char('a'));
    QString out;
    QCommon::GetSuitableTextEx(fm, maxChars * c, Alphabet, out);
    QCOMPARE(out, expected);
}

void TestQCommon::elisionTakesAnyWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("end");
    QTest::newRow("INT_MIN") << INT_MIN << QStringLiteral("...") << QStringLiteral("...");
    QTest::newRow("INT_MIN + 1") << INT_MIN + 1 << QStringLiteral("...") << QStringLiteral("...");
    QTest::newRow("-1") << -1 << QStringLiteral("...") << QStringLiteral("...");
    QTest::newRow("INT_MAX") << INT_MAX << Alphabet << Alphabet;
}

void TestQCommon::elisionTakesAnyWidth()
{
    QFETCH(int, width);
    QFETCH(QString, middle);
    QFETCH(QString, end);
    const QFontMetrics fm(monospaceFont());
    QString out;
    QCommon::GetSuitableText(fm, width, Alphabet, out);
    QCOMPARE(out, middle);
    QCommon::GetSuitableTextEx(fm, width, Alphabet, out);
    QCOMPARE(out, end);
}

void TestQCommon::elisionStaysWithinTheBudget_data()
{
    QTest::addColumn<QString>("text");
    const QString strFace = QString::fromUtf8("\xF0\x9F\x98\x80"); // one pair
    QTest::newRow("surrogate pairs") << strFace.repeated(20);
    QTest::newRow("pairs between letters") << (QStringLiteral("ab") + strFace).repeated(10);
    QTest::newRow("lone high surrogates") << (QStringLiteral("ab") + QChar(0xD83D)).repeated(12);
    QTest::newRow("lone low surrogates") << (QChar(0xDE00) + QStringLiteral("xy")).repeated(12);
    QTest::newRow("pairs cut at both ends") << QChar(0xDE00) + strFace.repeated(10) + QChar(0xD83D);
    QTest::newRow("kerned letters") << QStringLiteral("AVAVAVAVWAWAWAToToToTaTaTa").repeated(2);
    QTest::newRow("combining marks") << QString::fromUtf8("e\xCC\x81"
                                                          "a\xCC\x80")
                                            .repeated(10);
}

void TestQCommon::elisionStaysWithinTheBudget()
{
    QFETCH(QString, text);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    const QFontMetrics fm(font);
    const int iDots = fm.horizontalAdvance(QStringLiteral("..."));
    for (int iWidth = iDots; iWidth < fm.horizontalAdvance(text); ++iWidth) {
        QString middle;
        QString end;
        QCommon::GetSuitableText(fm, iWidth, text, middle);
        QCommon::GetSuitableTextEx(fm, iWidth, text, end);
        for (const QString &strOut : { middle, end }) {
            QVERIFY2(fm.horizontalAdvance(strOut) <= iWidth,
                     qPrintable(QStringLiteral("%1 px for a budget of %2")
                                    .arg(fm.horizontalAdvance(strOut))
                                    .arg(iWidth)));
            // No pair is split: every high surrogate kept from a pair keeps its partner.
            for (int i = 0; i + 1 < strOut.size(); ++i) {
                if (strOut.at(i).isHighSurrogate() && strOut.at(i + 1) == QLatin1Char('.'))
                    QVERIFY2(!text.contains(strOut.left(i + 1) + QChar(0xDE00)),
                             qPrintable(QStringLiteral("pair split at %1").arg(i)));
            }
        }
        QVERIFY(middle.contains(QStringLiteral("...")));
        QVERIFY(end.endsWith(QStringLiteral("...")));
    }
}

void TestQCommon::asciiCharNumCountsBytesBeforeTheZero()
{
    QCOMPARE(QCommon::GetAsciiCharNum(std::string()), 0);
    // Four bytes before the Chinese character and three after it make 7. Its own three bytes are
    // not ASCII and do not count.
    QCOMPARE(QCommon::GetAsciiCharNum("cam \xE5\x8C\x97 01"), 7);
    // The length 5 is passed so that the string really holds the zero byte. Counting stops there,
    // after two characters.
    QCOMPARE(QCommon::GetAsciiCharNum(std::string("ab\0cd", 5)), 2);
    // 0x7F is the highest ASCII value and counts, while 0x80 and 0xFF do not.
    QCOMPARE(QCommon::GetAsciiCharNum(std::string("\x80\xFF\x7F", 3)), 1);
}

void TestQCommon::isDigitStr_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    // 0 means yes and -1 means no, so the result must not be used as a bool. An empty text passes
    // as digits.
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("all ten digits") << QStringLiteral("0123456789") << 0;
    QTest::newRow("with a letter") << QStringLiteral("12a4") << -1;
    QTest::newRow("with a space") << QStringLiteral(" 12") << -1;
    QTest::newRow("negative number") << QStringLiteral("-1") << -1;
    // QChar::isDigit() accepts these characters, but here only 0 to 9 may pass.
    QTest::newRow("full-width digits") << QStringLiteral("\uFF11\uFF12") << -1;
    QTest::newRow("Arabic-Indic digit") << QStringLiteral("\u0663") << -1;
}

void TestQCommon::isDigitStr()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    QCOMPARE(QCommon::isDigitStr(text), result);
}

void TestQCommon::ipTextStartsWithTheLowestByte()
{
    char buffer[16];
    // The first number of the text sits in the lowest byte: 192 in bits 0 to 7, 168 in bits 8 to
    // 15, and 1 in the top byte.
    const unsigned int ip = 192u | 168u << 8 | 0u << 16 | 1u << 24;
    QCommon::ConvertToIPStr(ip, buffer, sizeof buffer);
    QCOMPARE(QByteArray(buffer), QByteArray("192.168.0.1"));
    QCommon::ConvertToIPStr(0xFFFFFFFFu, buffer, sizeof buffer);
    QCOMPARE(QByteArray(buffer), QByteArray("255.255.255.255"));
    QCommon::ConvertToIPStr(0u, buffer, sizeof buffer);
    QCOMPARE(QByteArray(buffer), QByteArray("0.0.0.0"));
}

void TestQCommon::ipTextNeverLeavesItsBuffer()
{
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    // A size of 6 leaves room for five characters and the closing zero, so the text is cut to
    // "255.2" and the byte after it stays as it was.
    QCommon::ConvertToIPStr(0xFFFFFFFFu, buffer, 6);
    QCOMPARE(QByteArray(buffer), QByteArray("255.2"));
    QCOMPARE(buffer[6], '#');

    std::memset(buffer, '#', sizeof buffer);
    // A zero or negative size and a null buffer must return without writing anything.
    QCommon::ConvertToIPStr(1u, buffer, 0);
    QCommon::ConvertToIPStr(1u, buffer, -5);
    QCommon::ConvertToIPStr(1u, nullptr, 16);
    QCOMPARE(buffer[0], '#');
}

void TestQCommon::stringToRect_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("rect");
    // The text holds left, top, right and bottom, with the end coordinates outside the rectangle:
    // 110 - 10 gives width 100 and 70 - 20 gives height 50.
    QTest::newRow("four numbers") << QStringLiteral("10,20,110,70") << QRect(10, 20, 100, 50);
    QTest::newRow("blanks around") << QStringLiteral("  10,20,110,70\n") << QRect(10, 20, 100, 50);
    QTest::newRow("empty") << QString() << QRect();
    QTest::newRow("three numbers") << QStringLiteral("1,2,3") << QRect();
    QTest::newRow("five numbers") << QStringLiteral("1,2,3,4,5") << QRect();
    // "a" and the empty part are read as 0, so four parts are enough even when some are not
    // numbers. The end 10 gives the last column 9.
    QTest::newRow("unreadable parts count as 0")
        << QStringLiteral("a,,10,10") << QRect(QPoint(0, 0), QPoint(9, 9));
    QTest::newRow("negative coordinates")
        << QStringLiteral("-10,-20,0,0") << QRect(QPoint(-10, -20), QPoint(-1, -1));
    // Taking 1 from INT_MIN would overflow, so the right edge stays at INT_MIN, while the bottom
    // edge is 5 - 1 = 4 as usual.
    QTest::newRow("smallest end coordinate")
        << QStringLiteral("0,0,-2147483648,5") << QRect(QPoint(0, 0), QPoint(INT_MIN, 4));
}

void TestQCommon::stringToRect()
{
    QFETCH(QString, text);
    QFETCH(QRect, rect);
    const QRect result = QCommon::StringToRect(text);
    QCOMPARE(result.left(), rect.left());
    QCOMPARE(result.top(), rect.top());
    QCOMPARE(result.right(), rect.right());
    QCOMPARE(result.bottom(), rect.bottom());
}

void TestQCommon::stringToSizeAndColor()
{
    QCOMPARE(QCommon::StringToSize(QStringLiteral("640,480")), QSize(640, 480));
    QCOMPARE(QCommon::StringToSize(QStringLiteral(" 1920,1080 ")), QSize(1920, 1080));
    // A wrong number of parts gives 0 by 0, which is not the same as a default QSize, whose sides
    // are -1.
    QCOMPARE(QCommon::StringToSize(QString()), QSize(0, 0));
    QCOMPARE(QCommon::StringToSize(QStringLiteral("640")), QSize(0, 0));
    QCOMPARE(QCommon::StringToSize(QStringLiteral("1,2,3")), QSize(0, 0));

    const QColor orange = QCommon::StringToColor(QStringLiteral("255,128,0"));
    QVERIFY(orange.isValid());
    QCOMPARE(orange, QColor(255, 128, 0));
    QCOMPARE(orange.alpha(), 255);
    // A fourth number is not taken as alpha: anything but three parts gives an invalid colour, and
    // so does a part above 255.
    QVERIFY(!QCommon::StringToColor(QStringLiteral("1,2,3,4")).isValid());
    QVERIFY(!QCommon::StringToColor(QString()).isValid());
    QVERIFY(!QCommon::StringToColor(QStringLiteral("1,2")).isValid());
    QVERIFY(!QCommon::StringToColor(QStringLiteral("300,0,0")).isValid());
}

void TestQCommon::patchPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("folder without slash")
        << QStringLiteral("/opt/client") << QStringLiteral("a.ini")
        << QStringLiteral("/opt/client/a.ini");
    QTest::newRow("folder with slash") << QStringLiteral("/opt/client/") << QStringLiteral("a.ini")
                                       << QStringLiteral("/opt/client/a.ini");
    // No slash is put in front here, since "/a.ini" would point to the root folder.
    QTest::newRow("empty folder") << QString() << QStringLiteral("a.ini")
                                  << QStringLiteral("a.ini");
    QTest::newRow("empty name") << QStringLiteral("/opt") << QString() << QStringLiteral("/opt/");
}

void TestQCommon::patchPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(QCommon::PatchPath(folder, name), path);
}

void TestQCommon::dollarFieldsAreRemovedFromTheEnd_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("result");
    // The count tells how many fields to drop from the end. Dropping 2, 1 and c cuts at the third
    // dollar from the right and leaves "d1".
    QTest::newRow("three of four fields")
        << QByteArray("d1$c$1$2") << 3 << true << QByteArray("d1");
    QTest::newRow("last field") << QByteArray("d1$c$1$2") << 1 << true << QByteArray("d1$c$1");
    // One dollar fewer than the count is still accepted and gives the text before the first
    // dollar. Two fewer, as in the next row, is a failure.
    QTest::newRow("count one more than the dollars")
        << QByteArray("d1$2") << 2 << true << QByteArray("d1");
    QTest::newRow("too few dollars") << QByteArray("d1$2") << 3 << false << QByteArray();
    QTest::newRow("no dollar, one field")
        << QByteArray("device") << 1 << true << QByteArray("device");
    // An empty result with true is a success and differs from a failure, which leaves the buffer
    // alone.
    QTest::newRow("empty fields") << QByteArray("$$$") << 3 << true << QByteArray();
    QTest::newRow("count zero") << QByteArray("a$b") << 0 << false << QByteArray();
    QTest::newRow("negative count") << QByteArray("a$b") << INT_MIN << false << QByteArray();
}

void TestQCommon::dollarFieldsAreRemovedFromTheEnd()
{
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    QFETCH(bool, found);
    QFETCH(QByteArray, result);
    char out[32];
    std::memset(out, '#', sizeof out);
    int outLen = sizeof out;
    QCOMPARE(GetStrByDollarStrFromEnd(text.constData(), count, out, outLen), found);
    // On success the buffer has room to spare, so a closing zero must follow the text. On failure
    // not even the first byte may change.
    if (found)
        QCOMPARE(QByteArray(out), result);
    else
        QCOMPARE(out[0], '#');
}

void TestQCommon::dollarFieldsReportTheSizeNeeded()
{
    char out[8];
    std::memset(out, '#', sizeof out);
    // The size goes in and the needed length comes out: "camera01" has 8 characters, so the call
    // fails with 3, writes nothing and sets outLen to 8.
    int outLen = 3;
    QVERIFY(!GetStrByDollarStrFromEnd("camera01$1$0$5", 3, out, outLen));
    QCOMPARE(outLen, 8);
    QCOMPARE(out[0], '#');

    // Exactly the length: the text is copied whole, and nothing beyond it is written.
    char exact[9];
    std::memset(exact, '#', sizeof exact);
    // The reported 8 does not count a closing zero. Passed back as it is, it gives the text
    // without one, and a caller who needs a C string must offer 9.
    QVERIFY(GetStrByDollarStrFromEnd("camera01$1$0$5", 3, exact, outLen));
    QCOMPARE(QByteArray(exact, 8), QByteArray("camera01"));
    QCOMPARE(exact[8], '#');

    outLen = 9;
    QVERIFY(GetStrByDollarStrFromEnd("camera01$1$0$5", 3, exact, outLen));
    QCOMPARE(QByteArray(exact), QByteArray("camera01"));
}

void TestQCommon::dollarFieldsIgnoreNullAndZeroSizes()
{
    char out[4] = { '#', '#', '#', '#' };
    int outLen = 4;
    QVERIFY(!GetStrByDollarStrFromEnd(nullptr, 1, out, outLen));
    // Without a text there is no length to report, so the size stays as it was.
    QCOMPARE(outLen, 4);
    QVERIFY(!GetStrByDollarStrFromEnd("ab$c", 1, nullptr, outLen));
    // A size of zero or below works as a question for the length: the call fails, but outLen
    // becomes 2, the length of "ab".
    outLen = 0;
    QVERIFY(!GetStrByDollarStrFromEnd("ab$c", 1, out, outLen));
    QCOMPARE(outLen, 2);
    outLen = -7;
    QVERIFY(!GetStrByDollarStrFromEnd("ab$c", 1, out, outLen));
    QCOMPARE(outLen, 2);
    QCOMPARE(out[0], '#');
}

void TestQCommon::deviceIdOfAnyLengthComesWhole_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("short") << 8;
    // These lengths lie just below, at and just above 48, and the last row is far longer. None of
    // them may shorten the id.
    QTest::newRow("47 characters") << 47;
    QTest::newRow("48 characters") << 48;
    QTest::newRow("49 characters") << 49;
    QTest::newRow("64 KiB") << 65536;
}

void TestQCommon::deviceIdOfAnyLengthComesWhole()
{
    QFETCH(int, length);
    const std::string device(static_cast<std::size_t>(length), 'd');
    std::string deviceId = "previous";
    // The three fields at the end are cut off. 0 means success, and the old content of deviceId
    // must be gone.
    QCOMPARE(QCommon::GetDevIdByChnlId(device + "$1$0$12", deviceId), 0);
    QCOMPARE(deviceId, device);
}

void TestQCommon::recordMapKeysCountFromOne()
{
    const std::string channel = "nvr-7";
    std::string deviceId;
    // Too few fields give -1, yet deviceId is still set: it receives the whole channel id, as it
    // also does for "nvr$2".
    QCOMPARE(QCommon::GetDevIdByChnlId(channel, deviceId), -1);
    QCOMPARE(deviceId, channel);
    QCOMPARE(QCommon::GetDevIdByChnlId("nvr$2", deviceId), -1);
    QCOMPARE(deviceId, std::string("nvr$2"));

    // The last part is a counter that rises with each call, whatever the other two parts are. The
    // exact values hold only while no earlier code in this program asks for a key.
    QCOMPARE(QCommon::CreateRecordMapKey(5, 6), QStringLiteral("5_6_1"));
    QCOMPARE(QCommon::CreateRecordMapKey(5, 6), QStringLiteral("5_6_2"));
    // 9000000000 does not fit into 32 bits, so the second part must be passed on in 64.
    QCOMPARE(QCommon::CreateRecordMapKey(-1, 9000000000LL), QStringLiteral("-1_9000000000_3"));
}

void TestQCommon::getExtract_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("result");
    // The result is how often the value can be divided by the base before it falls below it: 999,
    // 99, 9 makes 2.
    QTest::newRow("999 in base 10") << 10 << 999 << 2;
    // Dividing floating-point logarithms can end just under 3 here, and cutting that to an int
    // would give 2.
    QTest::newRow("1000 in base 10") << 10 << 1000 << 3;
    QTest::newRow("value below the base") << 2 << 1 << 0;
    QTest::newRow("value equal to the base") << 7 << 7 << 1;
    // INT_MAX is one less than 2 to the power of 31, so the answer is 30. Multiplying up to the
    // next power in an int would overflow.
    QTest::newRow("largest int in base 2") << 2 << INT_MAX << 30;
    QTest::newRow("largest base") << INT_MAX << INT_MAX << 1;
    // Dividing by 1 never makes the value smaller, so this base must be answered without such a
    // loop.
    QTest::newRow("base 1 ends") << 1 << 100 << 0;
    QTest::newRow("base 0") << 0 << 5 << 0;
    QTest::newRow("negative base") << -3 << 5 << 0;
    QTest::newRow("negative value") << 10 << -500 << 0;
}

void TestQCommon::getExtract()
{
    QFETCH(int, base);
    QFETCH(int, value);
    QFETCH(int, result);
    QCOMPARE(QCommon::GetExtract(base, value), result);
}

void TestQCommon::toolTipShowsTheTextInItsColour()
{
    QString text = QStringLiteral("Camera 12 is offline");
    QColor color(0xE0, 0x40, 0x40);
    // The message is expected only on this platform, since an expected message that never arrives
    // fails the test elsewhere.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    QCommon::ShowToolTip(QPoint(40, 40), text, color);
    // Keeps events running while it waits, as the tip need not be visible at once.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), text);
    // Qt picks the colour group by the state of the widget, so the colour has to be set in all
    // three.
    for (const QPalette::ColorGroup group :
         { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        QCOMPARE(QToolTip::palette().color(group, QPalette::ToolTipText), color);
    // A brush can hold the right colour and still have a style that paints nothing.
    QCOMPARE(QToolTip::palette().brush(QPalette::ToolTipText).style(), Qt::SolidPattern);
    QCOMPARE(QToolTip::font().pointSize(), 11);
    // The tooltip belongs to the whole application and would stay visible for later tests.
    QToolTip::hideText();
}

void TestQCommon::ha1MatchesTheDigestAuthenticationExample()
{
    char out[33] = {};
    // The arguments after the size are user, realm and password. They are joined with colons in
    // that order before hashing.
    QCommon::GenerateHA1(out, sizeof out, "Mufasa", "testrealm@host.com", "Circle Of Life");
    QCOMPARE(QByteArray(out), QByteArray("939e7578ed9e3c518a452acee763bce9"));
}

void TestQCommon::ha1WritesExactlyThirtyTwoDigits()
{
    char out[40];
    std::memset(out, '#', sizeof out);
    // 32 bytes are enough because no closing zero is written at this size, so a caller who needs a
    // C string must supply it.
    QCommon::GenerateHA1(out, 32, "admin", "camera", "secret");
    const QByteArray expected
        = QCryptographicHash::hash("admin:camera:secret", QCryptographicHash::Md5).toHex();
    QCOMPARE(QByteArray(out, 32), expected);
    QCOMPARE(out[32], '#');

    std::memset(out, '#', sizeof out);
    // With one byte too few nothing is written at all, as a shortened digest would be useless. A
    // negative size and a null buffer are ignored in the same way.
    QCommon::GenerateHA1(out, 31, "admin", "camera", "secret");
    QCommon::GenerateHA1(out, -1, "admin", "camera", "secret");
    QCommon::GenerateHA1(nullptr, 33, "admin", "camera", "secret");
    QCOMPARE(out[0], '#');
}

void TestQCommon::ha1OfHugeAndNullTexts()
{
    // The zeros matter: with a size of 32, the last byte is what ends the text for QByteArray.
    char out[33] = {};
    // The password is 1048576 bytes long. Joining the parts in a small fixed buffer would cut it
    // and change the digest.
    const QByteArray password(1 << 20, 'p');
    QCommon::GenerateHA1(out, 32, "u", "r", password.constData());
    QCOMPARE(QByteArray(out),
             QCryptographicHash::hash("u:r:" + password, QCryptographicHash::Md5).toHex());
    // Null texts count as empty, so only the two colons are hashed.
    QCommon::GenerateHA1(out, 32, nullptr, nullptr, nullptr);
    QCOMPARE(QByteArray(out), QCryptographicHash::hash("::", QCryptographicHash::Md5).toHex());
}

// QFontMetrics and QToolTip need an application object with widget support, which this main
// creates because QApplication is included.
QTEST_MAIN(TestQCommon)
#include "tst_qcommon.moc"
