// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/CommonFun.h"
#include "Util/QCommon.h"

#include <QRandomGenerator>
#include <QtTest>
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <QTextCodec>
#endif

#include <functional>
#include <limits>

using UICommonMdl::CommonFun;
using Encoder = std::function<QByteArray(const QString &)>;
using Cut = std::function<QString(const QString &, int)>;

namespace {

// The plain rule: keep at most maxBytes code units, drop one unit at a time until the encoded
// form fits, and never end a cut text on a high surrogate.
QString referenceCut(const QString &text, int maxBytes, const Encoder &encode)
{
    // This must come first: the encoded size of an empty text is 0, which is still above a
    // negative budget, so the loop below would never end.
    if (maxBytes < 0)
        return QString();
    QString result = text;
    if (result.size() > maxBytes)
        result = result.left(maxBytes);
    while (encode(result).size() > maxBytes)
        result.chop(1);
    // Applies only to a text that was shortened; a whole text keeps a high surrogate at its end.
    // It is a loop because several stray high surrogates may stand in a row.
    while (result.size() < text.size() && !result.isEmpty()
           && result.at(result.size() - 1).isHighSurrogate())
        result.chop(1);
    return result;
}

// Lists the UTF-16 code units in hexadecimal for failure messages, since a stray surrogate cannot
// be printed as text. An "a" followed by U+4E2D gives "61 4e2d".
QString hexUnits(const QString &text)
{
    QStringList units;
    for (const QChar c : text)
        units << QString::number(c.unicode(), 16);
    return units.join(QLatin1Char(' '));
}

// A free function, so that it can be passed as an Encoder.
QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

// Encodes with the locale's codec at the time of the call, so in Qt 5 it follows the codec a
// LocaleCodec object has set.
QByteArray local8Bit(const QString &text)
{
    return text.toLocal8Bit();
}

// Letters from every UTF-8 length class, characters outside the BMP and, rarely, a stray
// surrogate half.
QString randomText(QRandomGenerator &random, int length)
{
    // Five characters take one byte in UTF-8, four take two, five take three, and the last four
    // lie outside the BMP and take four bytes and two code units.
    static const QVector<char32_t> pool
        = { 'a',    'Z',    '7',    ' ',    ',',    0xE9,    0xDF,    0x416,   0x3B1,
            0x4E2D, 0x6587, 0x3042, 0xAC00, 0x20AC, 0x1F600, 0x20BB7, 0x1F30D, 0x10348 };
    QString text;
    // A pair added when one unit is lacking makes the text one unit longer than asked.
    text.reserve(length + 1);
    while (text.size() < length) {
        // About two draws in a hundred add a single half. A high one followed by a low one happens
        // to form a valid pair.
        if (random.bounded(100) < 2) {
            text += QChar(random.bounded(2) ? 0xD83D : 0xDE00);
            continue;
        }
        const char32_t ucs4 = pool[random.bounded(int(pool.size()))];
        if (QChar::requiresSurrogates(ucs4)) {
            text += QChar(QChar::highSurrogate(ucs4));
            text += QChar(QChar::lowSurrogate(ucs4));
        } else {
            text += QChar(static_cast<char16_t>(ucs4));
        }
    }
    return text;
}

// Long runs of one character (from both ends of every UTF-8 length class and next to the
// surrogates), with now and then a character outside the BMP or a stray surrogate half.
QString textOfRuns(QRandomGenerator &random, int length)
{
    // 0x7F and 0x80, and 0x7FF and 0x800, stand on both sides of a change in UTF-8 length; 0xD7FF
    // and 0xE000 are the neighbours of the surrogate range, and 0xFFFF is the last unit of the
    // BMP.
    static const QVector<char16_t> runUnits
        = { 'q', 0x7F, 0x80, 0xE9, 0x7FF, 0x800, 0x6587, 0xD7FF, 0xE000, 0xFFFF };
    QString text;
    while (text.size() < length) {
        // The upper bound is exclusive, so a run has 1 to 99 characters.
        text += QString(int(random.bounded(1, 100)),
                        QChar(runUnits[random.bounded(int(runUnits.size()))]));
        // One draw in six adds an emoji and one in six a stray half; the others let two runs meet
        // directly.
        const int odd = int(random.bounded(6));
        if (odd == 0)
            text += QString::fromUcs4(U"\U0001F600");
        else if (odd == 1)
            text += QChar(random.bounded(2) ? 0xD83D : 0xDE00);
    }
    // This cut may split an emoji and leave its high half at the end, which is one more case for
    // the tests.
    return text.left(length);
}

// A text that fits when its next whole character would not: checks a cut without the rule.
bool isLongestFittingPrefix(const QString &text, const QString &cut, int maxBytes,
                            const Encoder &encode)
{
    // The cut has to be a prefix within the budget; the rest of the function checks that it could
    // not have been longer.
    if (!text.startsWith(cut) || encode(cut).size() > maxBytes)
        return false;
    if (cut.size() == text.size())
        return true;
    // A high surrogate is taken together with the unit after it, because a cut may not end between
    // the two.
    const int next = text.at(cut.size()).isHighSurrogate() ? 2 : 1;
    // Stopping here is right if the next character breaks the byte budget or the limit on code
    // units, which the rule sets to the same number.
    return encode(text.left(cut.size() + next)).size() > maxBytes || cut.size() + next > maxBytes;
}

// Makes the named codec the locale's for the object's lifetime (Qt 5; Qt 6 encodes 8-bit text
// in the system's encoding only). False when the codec cannot be used.
class LocaleCodec
{
public:
    // An empty name keeps the current codec and counts as usable. An unknown name leaves the
    // locale as it was and makes IsActive() false. In Qt 6 only the empty name is usable, so tests
    // skip their rows with named codecs.
    explicit LocaleCodec(const QByteArray &name)
    {
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        // Saved before anything is changed, since the destructor restores it in every case.
        m_previous = QTextCodec::codecForLocale();
        QTextCodec *codec = name.isEmpty() ? m_previous : QTextCodec::codecForName(name);
        m_bActive = codec != nullptr;
        if (codec)
            QTextCodec::setCodecForLocale(codec);
#else
        m_bActive = name.isEmpty();
#endif
    }
    // The codec setting is process-wide, so it is put back even when a test returns early through
    // a failed check or QSKIP.
    ~LocaleCodec()
    {
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        QTextCodec::setCodecForLocale(m_previous);
#endif
    }
    bool IsActive() const
    {
        return m_bActive;
    }

private:
    bool m_bActive = false;
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Borrowed: Qt owns its codecs, so this is not deleted.
    QTextCodec *m_previous = nullptr;
#endif
};

} // namespace

// Lets a Cut be a column of test data. The macro has to stand outside any namespace and before the
// first use of the type with addColumn or QFETCH.
Q_DECLARE_METATYPE(Cut)

class TestByteBudgetCut : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cutKeepsWholeCharacters_data();
    void cutKeepsWholeCharacters();
    void utf8CutCountsALoneSurrogateAsOneByte_data();
    void utf8CutCountsALoneSurrogateAsOneByte();
    void zeroOrNegativeBudgetGivesEmptyText_data();
    void zeroOrNegativeBudgetGivesEmptyText();
    void utf8CutMatchesTheRuleOnRandomText();
    void utf8CutMatchesTheRuleOnLongRuns();
    void local8BitCutMatchesTheRuleInEveryLocaleCodec_data();
    void local8BitCutMatchesTheRuleInEveryLocaleCodec();
    void bothFamiliesGiveTheSameCuts();
    void megabyteTextIsCutInOnePass_data();
    void megabyteTextIsCutInOnePass();
};

// When this check fails, Qt Test runs none of the test functions. The text takes three bytes plus
// two in UTF-8, so a locale with another encoding shows up here.
void TestByteBudgetCut::initTestCase()
{
    // The tests run in a UTF-8 locale: both encodings then agree.
    const QString text = QStringLiteral("\u4E2D\u00E9");
    QCOMPARE(text.toLocal8Bit(), text.toUtf8());
}

void TestByteBudgetCut::cutKeepsWholeCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("expected");
    // Eight bytes in UTF-8: two letters of one byte and two ideographs of three.
    const QString chinese = QStringLiteral("ab\u4E2D\u6587");
    // Six bytes but four code units: the letter a, the two halves of the emoji and the letter b.
    const QString emoji = QStringLiteral("a") + QString::fromUcs4(U"\U0001F600b");
    QTest::newRow("two letters of two letters and two ideographs")
        << chinese << 4 << QStringLiteral("ab");
    QTest::newRow("one ideograph fits in five bytes") << chinese << 5 << QStringLiteral("ab\u4E2D");
    QTest::newRow("whole text at its size") << chinese << 8 << chinese;
    QTest::newRow("whole text with room to spare") << chinese << 100 << chinese;
    // The first two units are the letter and the high half of the emoji, and that half may not end
    // the cut.
    QTest::newRow("half an emoji is dropped") << emoji << 2 << QStringLiteral("a");
    QTest::newRow("emoji without room for its four bytes") << emoji << 4 << QStringLiteral("a");
    // The first three units are the letter and the whole emoji, one byte plus four.
    QTest::newRow("emoji in five bytes") << emoji << 5 << emoji.left(3);
    QTest::newRow("emoji alone in three bytes")
        << QString::fromUcs4(U"\U0001F600") << 3 << QString();
    QTest::newRow("empty text") << QString() << 10 << QString();
    QTest::newRow("lone high surrogate kept when nothing is cut")
        << QStringLiteral("a\xD83D") << 10 << QStringLiteral("a\xD83D");

    // Long texts, where runs of plain characters are measured together.
    const QString letters = QString(64, QLatin1Char('a'));
    const QChar ideograph(0x4E2D);
    const QString grin = QString::fromUcs4(U"\U0001F600");
    const QString tail = QString(100, QLatin1Char('z'));
    QTest::newRow("ASCII run to exactly its size") << letters + tail << 64 << letters;
    QTest::newRow("ideograph after an ASCII run with two bytes left")
        << letters + ideograph + tail << 66 << letters;
    QTest::newRow("ideograph after an ASCII run with three bytes left")
        << letters + ideograph + tail << 67 << letters + ideograph;
    // The letters and the first ideograph take 67 bytes; the two bytes left are too few for the
    // second.
    QTest::newRow("budget inside the second of two ideographs")
        << letters + ideograph + ideograph + tail << 69 << letters + ideograph;
    // 64 letters take 128 of the 129 bytes, and the odd byte stays unused.
    QTest::newRow("two-byte letters cut inside a letter")
        << QString(100, QChar(0xE9)) << 129 << QString(64, QChar(0xE9));
    // 128 ideographs take 384 bytes, and the two left over do not hold another.
    QTest::newRow("ideographs cut inside an ideograph")
        << QString(200, ideograph) << 386 << QString(128, ideograph);
    // The letters and the emoji need 63 + 4 = 67 bytes, one more than the budget here and exactly
    // the budget in the next row.
    QTest::newRow("emoji across a run's edge without its four bytes")
        << letters.left(63) + grin + tail << 66 << letters.left(63);
    QTest::newRow("emoji across a run's edge in its four bytes")
        << letters.left(63) + grin + tail << 67 << letters.left(63) + grin;
    // The first 64 units end with the high half of the emoji, which has to go.
    QTest::newRow("unit budget ending between the halves of an emoji")
        << letters.left(63) + grin + tail << 64 << letters.left(63);
    // After 69 letters there is one byte left for the surrogate. Whether it counts as one byte or
    // three, the cut ends before it.
    QTest::newRow("lone high surrogate at the cut is dropped")
        << letters + QString(5, QLatin1Char('a')) + QChar(0xD83D) + tail << 70
        << letters + QString(5, QLatin1Char('a'));
}

// The local 8-bit cut measures with the locale's encoder, which gives a lone surrogate one byte
// in Qt 5 and three (the replacement character) in Qt 6; the UTF-8 cut gives it one byte.
void TestByteBudgetCut::utf8CutCountsALoneSurrogateAsOneByte_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("expected");
    const QString letters = QString(64, QLatin1Char('a'));
    const QString tail = QString(100, QLatin1Char('z'));
    // With the surrogate counted as one byte, each of the first 80 units takes one byte, so the
    // cut is 80 units long.
    QTest::newRow("lone high surrogate inside a run") << letters.left(10) + QChar(0xD83D) + letters
            + tail << 80 << (letters.left(10) + QChar(0xD83D) + letters + tail).left(80);
    // 30 letters, one byte for the surrogate and 33 ideographs of three bytes make exactly 130.
    QTest::newRow("lone low surrogate before ideographs")
        << letters.left(30) + QChar(0xDE00) + QString(40, QChar(0x4E2D)) << 130
        << letters.left(30) + QChar(0xDE00) + QString(33, QChar(0x4E2D));
}

void TestByteBudgetCut::utf8CutCountsALoneSurrogateAsOneByte()
{
    QFETCH(QString, text);
    QFETCH(int, maxBytes);
    QFETCH(QString, expected);
    QCOMPARE(CommonFun::GetUtf8ValidByteLenString(text, maxBytes), expected);
    QCOMPARE(Tarn::QCommon::GetValidByteLenString(text, maxBytes), expected);
}

// All four functions must agree here, which holds because initTestCase() has made sure that the
// local encoding is UTF-8. Rows in which the size of a lone surrogate decides the result belong to
// the UTF-8 test above instead.
void TestByteBudgetCut::cutKeepsWholeCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, maxBytes);
    QFETCH(QString, expected);
    QCOMPARE(CommonFun::GetUtf8ValidByteLenString(text, maxBytes), expected);
    QCOMPARE(Tarn::QCommon::GetValidByteLenString(text, maxBytes), expected);
    QCOMPARE(CommonFun::GetLocal8BitValidByteLenString(text, maxBytes), expected);
    QCOMPARE(Tarn::QCommon::GetValidByteLenStringEx(text, maxBytes), expected);
}

// The four functions have the same signature, so each row carries one of them as a Cut.
void TestByteBudgetCut::zeroOrNegativeBudgetGivesEmptyText_data()
{
    QTest::addColumn<Cut>("cut");
    QTest::newRow("CommonFun UTF-8") << Cut(&CommonFun::GetUtf8ValidByteLenString);
    QTest::newRow("CommonFun local") << Cut(&CommonFun::GetLocal8BitValidByteLenString);
    QTest::newRow("QCommon UTF-8") << Cut(&Tarn::QCommon::GetValidByteLenString);
    QTest::newRow("QCommon local") << Cut(&Tarn::QCommon::GetValidByteLenStringEx);
}

void TestByteBudgetCut::zeroOrNegativeBudgetGivesEmptyText()
{
    QFETCH(Cut, cut);
    const QString text = QStringLiteral("camera 01");
    QCOMPARE(cut(text, 0), QString());
    QCOMPARE(cut(text, -1), QString());
    // The extreme values catch arithmetic on the budget that would overflow, such as negating the
    // smallest int or adding to the largest.
    QCOMPARE(cut(text, std::numeric_limits<int>::min()), QString());
    QCOMPARE(cut(text, std::numeric_limits<int>::max()), text);
}

void TestByteBudgetCut::utf8CutMatchesTheRuleOnRandomText()
{
    // A fixed seed makes each run draw the same texts, so the round number in a failure message
    // leads back to the text.
    QRandomGenerator random(20261222);
    for (int round = 0; round < 300; ++round) {
        const QString text = randomText(random, int(random.bounded(1, 24)));
        const int bytes = int(text.toUtf8().size());
        // Tries every budget from a negative one to one byte more than the whole text needs.
        for (int maxBytes = -1; maxBytes <= bytes + 1; ++maxBytes) {
            const QString cut = CommonFun::GetUtf8ValidByteLenString(text, maxBytes);
            // Compared by hand instead of with QCOMPARE, so that the message can name the round
            // and budget and show the code units.
            if (cut != referenceCut(text, maxBytes, utf8))
                QFAIL(qPrintable(QStringLiteral("round %1, budget %2: %3 from %4")
                                     .arg(round)
                                     .arg(maxBytes)
                                     .arg(hexUnits(cut), hexUnits(text))));
        }
    }
}

void TestByteBudgetCut::utf8CutMatchesTheRuleOnLongRuns()
{
    QRandomGenerator random(64);
    for (int round = 0; round < 80; ++round) {
        const QString text = textOfRuns(random, int(random.bounded(60, 400)));
        const int bytes = int(text.toUtf8().size());
        // referenceCut() encodes the remaining text again for each unit it drops, so these longer
        // texts get twelve random budgets instead of all of them.
        for (int budget = 0; budget < 12; ++budget) {
            // The bound is exclusive, so budgets run from 0 to one byte more than the text needs.
            const int maxBytes = int(random.bounded(bytes + 2));
            const QString cut = CommonFun::GetUtf8ValidByteLenString(text, maxBytes);
            if (cut != referenceCut(text, maxBytes, utf8))
                QFAIL(qPrintable(QStringLiteral("round %1, budget %2: %3 from %4")
                                     .arg(round)
                                     .arg(maxBytes)
                                     .arg(hexUnits(cut), hexUnits(text))));
        }
    }
}

void TestByteBudgetCut::local8BitCutMatchesTheRuleInEveryLocaleCodec_data()
{
    QTest::addColumn<QByteArray>("codecName");
    // The empty name keeps the codec already set; it is the one row that also runs with Qt 6.
    QTest::newRow("locale") << QByteArray();
    QTest::newRow("UTF-8") << QByteArray("UTF-8");
    QTest::newRow("Latin-1") << QByteArray("ISO-8859-1");
    QTest::newRow("Cyrillic") << QByteArray("KOI8-R");
    QTest::newRow("GB18030") << QByteArray("GB18030");
    QTest::newRow("Shift_JIS") << QByteArray("Shift_JIS");
    // This encoding switches character sets with escape sequences, so the size of a prefix is not
    // simply the sum of the sizes of its characters.
    QTest::newRow("stateful ISO-2022-JP") << QByteArray("ISO-2022-JP");
}

void TestByteBudgetCut::local8BitCutMatchesTheRuleInEveryLocaleCodec()
{
    QFETCH(QByteArray, codecName);
    // Has to live until the end of the test: the function under test, the reference and the size
    // below all encode with the locale's codec.
    const LocaleCodec locale(codecName);
    if (!locale.IsActive())
        QSKIP("this Qt has no such codec for the locale");
    // Seeding from the codec's name gives the rows different texts.
    QRandomGenerator random(static_cast<quint32>(qHash(codecName)));
    for (int round = 0; round < 60; ++round) {
        const QString text = randomText(random, int(random.bounded(1, 20)));
        const int bytes = int(text.toLocal8Bit().size());
        for (int maxBytes = -1; maxBytes <= bytes + 1; ++maxBytes) {
            const QString cut = Tarn::QCommon::GetValidByteLenStringEx(text, maxBytes);
            if (cut != referenceCut(text, maxBytes, local8Bit))
                QFAIL(qPrintable(QStringLiteral("round %1, budget %2: %3 from %4")
                                     .arg(round)
                                     .arg(maxBytes)
                                     .arg(hexUnits(cut), hexUnits(text))));
        }
    }
}

void TestByteBudgetCut::bothFamiliesGiveTheSameCuts()
{
    QRandomGenerator random(7);
    // IsActive() is not asked here: if the codec cannot be set, the locale's own stays, and both
    // families must still give equal cuts with it.
    const LocaleCodec locale(QByteArrayLiteral("GB18030"));
    for (int round = 0; round < 50; ++round) {
        const QString text = randomText(random, 16);
        const int maxBytes = int(random.bounded(0, 40));
        QCOMPARE(Tarn::QCommon::GetValidByteLenString(text, maxBytes),
                 CommonFun::GetUtf8ValidByteLenString(text, maxBytes));
        QCOMPARE(Tarn::QCommon::GetValidByteLenStringEx(text, maxBytes),
                 CommonFun::GetLocal8BitValidByteLenString(text, maxBytes));
    }
}

void TestByteBudgetCut::megabyteTextIsCutInOnePass_data()
{
    QTest::addColumn<QByteArray>("codecName");
    QTest::newRow("locale") << QByteArray();
    QTest::newRow("GB18030") << QByteArray("GB18030");
}

void TestByteBudgetCut::megabyteTextIsCutInOnePass()
{
    QFETCH(QByteArray, codecName);
    const LocaleCodec locale(codecName);
    if (!locale.IsActive())
        QSKIP("this Qt has no such codec for the locale");
    QRandomGenerator random(99);
    // At least 1048576 code units, many of them taking several bytes, so the text is well over the
    // budget of the same number of bytes.
    const QString text = randomText(random, 1 << 20);
    const int megabyte = 1 << 20;
    // Re-encoding the prefix once per dropped unit would take hours here.
    const QString utf8Cut = CommonFun::GetUtf8ValidByteLenString(text, megabyte);
    // Checked by property, which takes two encodings, because referenceCut() would be the slow
    // method itself.
    QVERIFY(isLongestFittingPrefix(text, utf8Cut, megabyte, utf8));
    // isLongestFittingPrefix() also accepts an uncut text, so this shows that something was really
    // cut.
    QVERIFY(utf8Cut.size() < text.size());
    const QString localCut = CommonFun::GetLocal8BitValidByteLenString(text, megabyte);
    QVERIFY(isLongestFittingPrefix(text, localCut, megabyte, local8Bit));
    const int localBytes = int(text.toLocal8Bit().size());
    // A budget of exactly the encoded size must return the whole text; the check below takes one
    // byte away, which forces a cut at the very end, after nearly all the text has been measured.
    QCOMPARE(CommonFun::GetLocal8BitValidByteLenString(text, localBytes), text);
    QVERIFY(isLongestFittingPrefix(text,
                                   CommonFun::GetLocal8BitValidByteLenString(text, localBytes - 1),
                                   localBytes - 1, local8Bit));
}

// No application object is created, as these tests use neither an event loop nor a window.
QTEST_APPLESS_MAIN(TestByteBudgetCut)
#include "tst_bytebudgetcut.moc"
