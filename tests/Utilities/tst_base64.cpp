// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "Util/Base64.h"

#include <QtTest>

#include <cstring>

namespace {

// Tests the Base64 functions in Common, both the overloads that return a std::string and the
// decoder that writes into a caller's buffer and returns the byte count. Expected values come from
// fixed vectors or from Qt's own toBase64(), and bytes() turns Qt's arrays into the strings the
// functions take, keeping zero bytes by passing the length. Buffers are filled with '#' beforehand
// where a test has to show which bytes were left untouched.
std::string bytes(const QByteArray &array)
{
    return std::string(array.constData(), static_cast<std::size_t>(array.size()));
}

} // namespace

class TestBase64 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rfc4648Vectors_data();
    void rfc4648Vectors();
    void binaryBytesRoundTrip();
    void invalidTextDecodesToNothing_data();
    void invalidTextDecodesToNothing();
    void decodeWritesExactlyTheDecodedBytes();
    void nullPointersAndZeroSizesGiveNothing();
    void megabyteRoundTrip();
};

void TestBase64::rfc4648Vectors_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("text");
    // The data grows one byte at a time, so the text ends with no, one and two padding characters
    // in turn.
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("f") << QByteArray("f") << QByteArray("Zg==");
    QTest::newRow("fo") << QByteArray("fo") << QByteArray("Zm8=");
    QTest::newRow("foo") << QByteArray("foo") << QByteArray("Zm9v");
    QTest::newRow("foob") << QByteArray("foob") << QByteArray("Zm9vYg==");
    QTest::newRow("fooba") << QByteArray("fooba") << QByteArray("Zm9vYmE=");
    QTest::newRow("foobar") << QByteArray("foobar") << QByteArray("Zm9vYmFy");
}

void TestBase64::rfc4648Vectors()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, text);
    QCOMPARE(Common::enBase64(data.constData(), static_cast<unsigned long>(data.size())),
             bytes(text));
    QCOMPARE(Common::enBase64(bytes(data)), bytes(text));
    QCOMPARE(Common::deBase64(bytes(text)), bytes(data));
    // Large enough for the longest vector, the six bytes of foobar.
    char out[8];
    QCOMPARE(Common::deBase64(bytes(text), out), int(data.size()));
    QCOMPARE(QByteArray(out, data.size()), data);
}

void TestBase64::binaryBytesRoundTrip()
{
    QByteArray data;
    // Gives each byte value once, from 255 down to 0. With the zero added below there are 257
    // bytes, two more than a multiple of three, so the text ends in one padding character.
    for (int i = 0; i < 256; ++i)
        data.append(char(255 - i));
    data.append('\0');
    const std::string text = Common::enBase64(bytes(data));
    QCOMPARE(text, bytes(data.toBase64()));
    QCOMPARE(Common::deBase64(text), bytes(data));
}

void TestBase64::invalidTextDecodesToNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("character outside the alphabet") << QByteArray("Zm9v!A==");
    QTest::newRow("missing padding") << QByteArray("Zm9");
    QTest::newRow("padding alone") << QByteArray("====");
    QTest::newRow("data after padding") << QByteArray("Zg=aZm9v");
    // The length is passed because the constructor would otherwise stop at the zero byte.
    QTest::newRow("zero byte inside") << QByteArray("Zm\0v", 4);
    QTest::newRow("url alphabet") << QByteArray("-_-_");
}

void TestBase64::invalidTextDecodesToNothing()
{
    QFETCH(QByteArray, text);
    char out[16];
    std::memset(out, '#', sizeof out);
    QCOMPARE(Common::deBase64(bytes(text), out), 0);
    // A rejected text must leave the buffer as it was.
    QCOMPARE(out[0], '#');
    QCOMPARE(Common::deBase64(bytes(text)), std::string());
}

void TestBase64::decodeWritesExactlyTheDecodedBytes()
{
    char out[8];
    std::memset(out, '#', sizeof out);
    QCOMPARE(Common::deBase64("Zm8=", out), 2);
    // The third byte is still '#', so the decoder adds no terminating zero.
    QCOMPARE(QByteArray(out, 3), QByteArray("fo#"));
}

void TestBase64::nullPointersAndZeroSizesGiveNothing()
{
    QCOMPARE(Common::enBase64(nullptr, 5), std::string());
    QCOMPARE(Common::enBase64("abc", 0), std::string());
    QCOMPARE(Common::deBase64("Zm9v", nullptr), 0);
    QCOMPARE(Common::deBase64(std::string()), std::string());
    char out[4] = { '#', '#', '#', '#' };
    QCOMPARE(Common::deBase64(std::string(), out), 0);
    QCOMPARE(out[0], '#');
}

void TestBase64::megabyteRoundTrip()
{
    QByteArray data(1 << 20, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char((i * 131) >> 3);
    const std::string text = Common::enBase64(bytes(data));
    // Each started group of three bytes gives four characters: 1048576 bytes make 349526 groups
    // and 1398104 characters.
    QCOMPARE(text.size(), std::size_t(4 * ((data.size() + 2) / 3)));
    QCOMPARE(text, bytes(data.toBase64()));
    QCOMPARE(Common::deBase64(text), bytes(data));
}

QTEST_APPLESS_MAIN(TestBase64)
#include "tst_base64.moc"
