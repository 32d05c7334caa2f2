// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "fyl/DBase64.h"
#include "fyl/DMD5.h"
#include "fyl/DMutex.h"
#include "fyl/DStr.h"

#include <QtTest>

#include <cstring>
#include <thread>
#include <vector>

// Checks the fyl helpers for MD5, Base64, bounded strings and locking against known results and at
// their limits. The _data slots fill tables whose rows Qt Test feeds one by one to the slot of the
// same name. The buffer tests put a marker byte just past the size they pass in, so an overrun
// shows as a changed marker. The mutex test runs real threads.
class TestFyl : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void md5MatchesRfc1321Suite_data();
    void md5MatchesRfc1321Suite();
    void md5UpdatesInPiecesLikeAtOnce();
    void base64MatchesRfc4648Vectors_data();
    void base64MatchesRfc4648Vectors();
    void base64RejectsTextThatIsNotBase64_data();
    void base64RejectsTextThatIsNotBase64();
    void base64NeverWritesPastTheBuffer();
    void strncpyStaysInsideTheBuffer();
    void sprintfStaysInsideTheBuffer();
    void mutexGuardSerialisesThreads();
};

void TestFyl::md5MatchesRfc1321Suite_data()
{
    // Column names must match the QFETCH names in the test slot.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("empty") << QByteArray("") << QByteArray("d41d8cd98f00b204e9800998ecf8427e");
    QTest::newRow("a") << QByteArray("a") << QByteArray("0cc175b9c0f1b6a831c399e269772661");
    QTest::newRow("abc") << QByteArray("abc") << QByteArray("900150983cd24fb0d6963f7d28e17f72");
    QTest::newRow("message digest")
        << QByteArray("message digest") << QByteArray("f96b697d7cb7938d525a2f31aaf161d0");
    QTest::newRow("alphabet") << QByteArray("abcdefghijklmnopqrstuvwxyz")
                              << QByteArray("c3fcd3d76192e4007dfb496cca67e13b");
    // MD5 works on 64-byte blocks: 62 characters plus the padding byte and 8-byte length make 71,
    // so the padding spills into a second block.
    QTest::newRow("alphanumeric")
        << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")
        << QByteArray("d174ab98d277d9f5a5611c2c9f419d9f");
    // 80 characters, so the message itself crosses a block boundary.
    QTest::newRow("digits") << QByteArray("1234567890123456789012345678901234567890"
                                          "1234567890123456789012345678901234567890")
                            << QByteArray("57edf4a22be3c955ac49da2e2107b67a");
}

// Runs Init, Update and Final in that order and turns the 16 raw bytes into 32 lower-case hex
// digits, which is why the table's digests are in lower case.
static QByteArray md5Hex(const QByteArray &input)
{
    fyl::DMD5 md5;
    md5.Init();
    md5.Update(input.constData(), static_cast<std::size_t>(input.size()));
    unsigned char digest[16];
    md5.Final(digest);
    return QByteArray(reinterpret_cast<const char *>(digest), 16).toHex();
}

void TestFyl::md5MatchesRfc1321Suite()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, digest);
    QCOMPARE(md5Hex(input), digest);
}

void TestFyl::md5UpdatesInPiecesLikeAtOnce()
{
    fyl::DMD5 md5;
    md5.Init();
    md5.Update("message ", 8);
    // A null pointer must add nothing even with a non-zero length: the digest below is still that
    // of "message digest".
    md5.Update(nullptr, 5);
    md5.Update("digest", 6);
    unsigned char digest[16];
    md5.Final(digest);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(digest), 16).toHex(),
             QByteArray("f96b697d7cb7938d525a2f31aaf161d0"));
    // Final starts a new computation.
    md5.Final(digest);
    // This is the digest of empty input, so nothing of the first message is left over.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(digest), 16).toHex(),
             QByteArray("d41d8cd98f00b204e9800998ecf8427e"));
}

void TestFyl::base64MatchesRfc4648Vectors_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("f") << QByteArray("f") << QByteArray("Zg==");
    QTest::newRow("fo") << QByteArray("fo") << QByteArray("Zm8=");
    QTest::newRow("foo") << QByteArray("foo") << QByteArray("Zm9v");
    QTest::newRow("foob") << QByteArray("foob") << QByteArray("Zm9vYg==");
    QTest::newRow("fooba") << QByteArray("fooba") << QByteArray("Zm9vYmE=");
    QTest::newRow("foobar") << QByteArray("foobar") << QByteArray("Zm9vYmFy");
    // The explicit 3 keeps the leading zero byte from ending the array. The 24 bits split into 0,
    // 15, 63 and 62, which are A, P, / and +, covering the last two characters of the alphabet.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe", 3) << QByteArray("AP/+");
}

void TestFyl::base64MatchesRfc4648Vectors()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, encoded);
    char text[64];
    const int iLen = fyl::DBase64::Encode(reinterpret_cast<const unsigned char *>(plain.constData()),
                                          plain.size(), text, sizeof text);
    QCOMPARE(iLen, encoded.size());
    // Reading text up to its first zero also proves that Encode terminated it; the returned length
    // leaves that zero out.
    QCOMPARE(QByteArray(text), encoded);
    QCOMPARE(fyl::DBase64::EncodeLength(plain.size()), encoded.size());

    unsigned char bytes[64];
    const int iBytes = fyl::DBase64::Decode(encoded.constData(), encoded.size(), bytes, sizeof bytes);
    QCOMPARE(iBytes, plain.size());
    // The length is passed because decoded data may contain zero bytes, as the "binary" row does.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes), iBytes), plain);
}

void TestFyl::base64RejectsTextThatIsNotBase64_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("bad character") << QByteArray("Zm9v!A==");
    // Three characters do not fill a group of four.
    QTest::newRow("missing padding") << QByteArray("Zm8");
    QTest::newRow("padding inside") << QByteArray("Zg==Zm9v");
    // The URL variant writes _ and - where the standard alphabet has / and +.
    QTest::newRow("url alphabet") << QByteArray("AP_-");
    QTest::newRow("spaces") << QByteArray("Zm9v YmFy");
}

void TestFyl::base64RejectsTextThatIsNotBase64()
{
    QFETCH(QByteArray, text);
    unsigned char bytes[64];
    // Zero and negative results both count as a refusal.
    QVERIFY(fyl::DBase64::Decode(text.constData(), text.size(), bytes, sizeof bytes) < 1);
}

void TestFyl::base64NeverWritesPastTheBuffer()
{
    char text[9];
    std::memset(text, 'x', sizeof text);
    // "foobar" needs 8 characters and a zero: a buffer of 8 is too small.
    QCOMPARE(fyl::DBase64::Encode(reinterpret_cast<const unsigned char *>("foobar"), 6, text, 8), -1);
    QCOMPARE(text[8], 'x');
    // With 9 bytes the text fits, and its closing zero takes the place of the marker.
    QCOMPARE(fyl::DBase64::Encode(reinterpret_cast<const unsigned char *>("foobar"), 6, text, 9), 8);

    unsigned char bytes[8];
    std::memset(bytes, 0xaa, sizeof bytes);
    // The text decodes to 6 bytes, one more than the 5 allowed, so bytes[5] must keep its marker.
    QVERIFY(fyl::DBase64::Decode("Zm9vYmFy", 8, bytes, 5) < 1);
    QCOMPARE(bytes[5], static_cast<unsigned char>(0xaa));
    QVERIFY(fyl::DBase64::Decode(nullptr, 4, bytes, 8) < 1);
    QVERIFY(fyl::DBase64::Encode(nullptr, 3, text, 9) < 0);
}

void TestFyl::strncpyStaysInsideTheBuffer()
{
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    QCOMPARE(fyl::DStr::strncpy(buffer, "abcdefghij", 5), buffer);
    // A size of 5 leaves room for four characters and the zero; the C library's strncpy would copy
    // five and not terminate.
    QCOMPARE(QByteArray(buffer), QByteArray("abcd"));
    QCOMPARE(buffer[5], 'x');
    fyl::DStr::strncpy(buffer, "ab", sizeof buffer);
    QCOMPARE(QByteArray(buffer), QByteArray("ab"));
    // A null source yields an empty string, whereas a zero size or null destination below returns
    // null.
    fyl::DStr::strncpy(buffer, nullptr, sizeof buffer);
    QCOMPARE(buffer[0], '\0');
    QVERIFY(!fyl::DStr::strncpy(buffer, "abc", 0));
    QVERIFY(!fyl::DStr::strncpy(nullptr, "abc", 4));
}

void TestFyl::sprintfStaysInsideTheBuffer()
{
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    // The full text "12345-abc" has 9 characters. The result is the 5 that were stored, not the 9
    // that C's snprintf would report.
    QCOMPARE(fyl::DStr::sprintf_x(buffer, 6, "%d-%s", 12345, "abc"), 5);
    QCOMPARE(QByteArray(buffer), QByteArray("12345"));
    QCOMPARE(buffer[6], 'x');
    QCOMPARE(fyl::DStr::sprintf_x(buffer, sizeof buffer, "%s", "ok"), 2);
    QCOMPARE(QByteArray(buffer), QByteArray("ok"));
    QCOMPARE(fyl::DStr::sprintf_x(buffer, 0, "%s", "ok"), -1);
    QCOMPARE(fyl::DStr::sprintf_x(nullptr, 8, "%s", "ok"), -1);
}

void TestFyl::mutexGuardSerialisesThreads()
{
    fyl::DMutex mutex;
    long lCounter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                // Held until the end of each pass, so the increment of the plain long is never
                // interleaved with another thread's.
                fyl::DMutexGuard guard(mutex);
                ++lCounter;
            }
        });
    }
    // Joining first makes the counter complete and free to read without the lock: 4 threads times
    // 20000 is 80000.
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(lCounter, 80000L);
    // Succeeds only if the guards have released the mutex.
    QVERIFY(mutex.TryLock());
    bool bOtherGotIt = true;
    // The attempt comes from another thread because a recursive mutex would let its owner in
    // again. The flag starts as true, so false can come only from TryLock.
    std::thread([&] { bOtherGotIt = mutex.TryLock(); }).join();
    QVERIFY(!bOtherGotIt);
    mutex.Unlock();
}

// Runs without an application object, as no test here needs an event loop.
QTEST_APPLESS_MAIN(TestFyl)
#include "tst_fyl.moc"
