// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "FyGui/FyDir.h"
#include "UI/Common/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

// Tests the library's translations in two ways: as .ts sources on disk and as .qm files loaded at
// run time. The source checks run lupdate over the library, parse its output and the shipped files
// into the same Message records with readTs(), and compare them by context and source text. The
// run-time checks call InstallTranslator() and then look up known texts with
// QCoreApplication::translate(). They share two pieces of process-wide state: the installed
// translator, which carries over from test to test, and the base folder set through FyDir, which
// cleanup() resets after each test.
struct Message
{
    QString strContext;
    QString strSource;
    QString strTranslation;
    bool bFinished = false;
};

// Reads the XML as a stream and relies on the element order of a .ts file: the context's name
// first, then for each message its source before its translation. A file that cannot be opened
// gives an empty vector, and malformed XML ends the loop with the messages read so far, so callers
// have to check for emptiness.
QVector<Message> readTs(const QString &strPath)
{
    QVector<Message> messages;
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString strContext;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            strContext = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starts from a blank record so that nothing from the previous message is left in this
            // one. The context is copied in because one name element serves all the messages that
            // follow it.
            current = Message();
            current.strContext = strContext;
        } else if (xml.name() == QLatin1String("source")) {
            current.strSource = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            // A finished translation has no type attribute; lupdate writes one with the value
            // unfinished for new texts.
            current.bFinished = type.isEmpty();
            // Plural messages hold their forms as child elements.
            current.strTranslation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // The translation is the last part needed, so the record is stored here; a message
            // element without a translation is never added.
            messages.append(current);
        }
    }
    return messages;
}

// The messages lupdate finds now in the library and the stand-ins.
QVector<Message> freshMessages(const QString &strFolder)
{
    const QString strFresh = strFolder + QStringLiteral("/fresh.ts");
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(UICOMMON_LUPDATE),
                  { QStringLiteral("-locations"), QStringLiteral("none"),
                    QStringLiteral(UICOMMON_SOURCE_DIR "/src"),
                    QStringLiteral(UICOMMON_SOURCE_DIR "/platform"), QStringLiteral("-I"),
                    QStringLiteral(UICOMMON_SOURCE_DIR "/src"), QStringLiteral("-I"),
                    QStringLiteral(UICOMMON_SOURCE_DIR "/platform"), QStringLiteral("-ts"),
                    strFresh });
    // The wait also returns false when lupdate could not be started or runs longer than two
    // minutes. The empty result then fails the caller's check for a non-empty list.
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0)
        return {};
    return readTs(strFresh);
}

QString shippedTs(const QString &strLanguage)
{
    return QStringLiteral(UICOMMON_SOURCE_DIR "/translations/uicommonmodule_%1.ts")
        .arg(strLanguage);
}

// A source text written as an identifier ("SelfAdaption", "CDisplayQRcodeDlg") rather than as
// words.
bool isKeyLike(const QString &strSource)
{
    // Matches text made of letters alone in which a lower-case letter is directly followed by an
    // upper-case one. SelfAdaption matches at "fA"; Sound has no such place, and Fit to Window is
    // ruled out by its spaces.
    static const QRegularExpression keyLike(QStringLiteral("^[A-Za-z]*[a-z][A-Z][A-Za-z]*$"));
    return keyLike.match(strSource).hasMatch();
}

// translate() returns the source text itself when no installed translator knows it, so getting
// other words back proves that a translation was loaded.
QString translated(const char *pszContext, const char *pszSource)
{
    return QCoreApplication::translate(pszContext, pszSource);
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void translationCoversEverySourceText_data();
    void translationCoversEverySourceText();
    void englishGivesWordsForKeyLikeSources();
    void installTranslatorTranslatesLibraryTexts();
    void fileInTheBaseFolderComesBeforeTheCompiledIn();
    void newLanguageNeedsOnlyAFile();
    void unknownLocaleInstallsNothing();
};

void TestTranslations::cleanup()
{
    // The temporary folder of a test is already deleted when this runs, so its path must not stay
    // set for the next test. Qt Test calls cleanup() after failed and skipped tests too.
    FyGUI::FyDir::SetCurrentPath(QString());
}

void TestTranslations::translationCoversEverySourceText_data()
{
    QTest::addColumn<QString>("strLanguage");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN");
    QTest::newRow("English") << QStringLiteral("en");
}

// Every message lupdate finds must have a finished, non-empty translation in the shipped file.
// Extra entries in the shipped file are not reported. All gaps are collected first, so one failure
// lists them together.
void TestTranslations::translationCoversEverySourceText()
{
    QFETCH(QString, strLanguage);
    QTemporaryDir dir;
    const QVector<Message> fresh = freshMessages(dir.path());
    // Without this check a failed lupdate run would leave nothing to compare, and the test would
    // pass.
    QVERIFY(!fresh.isEmpty());
    // The stand-ins' texts are part of what a user sees.
    QVERIFY(std::any_of(fresh.begin(), fresh.end(), [](const Message &message) {
        return message.strContext == QLatin1String("FyGUI::FySearchEdit");
    }));

    const QVector<Message> shipped = readTs(shippedTs(strLanguage));
    QStringList missing;
    for (const Message &message : fresh) {
        const auto it = std::find_if(shipped.begin(), shipped.end(), [&](const Message &other) {
            return other.strContext == message.strContext && other.strSource == message.strSource;
        });
        if (it == shipped.end() || !it->bFinished || it->strTranslation.isEmpty())
            missing << message.strContext + QStringLiteral("::") + message.strSource;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("\n"))));
}

void TestTranslations::englishGivesWordsForKeyLikeSources()
{
    const QVector<Message> english = readTs(shippedTs(QStringLiteral("en")));
    QStringList keyLike;
    for (const Message &message : english) {
        if (!isKeyLike(message.strSource))
            continue;
        keyLike << message.strSource;
        // The translation must differ from the source and must not look like an identifier itself.
        QVERIFY2(message.strTranslation != message.strSource && !isKeyLike(message.strTranslation),
                 qPrintable(message.strSource + QStringLiteral(" -> ") + message.strTranslation));
    }
    // These two known keys show that the file was read and the pattern still matches; with an
    // empty list the loop above would check nothing.
    QVERIFY2(keyLike.contains(QStringLiteral("CameraCaptchPicture")),
             qPrintable(keyLike.join(',')));
    QVERIFY(keyLike.contains(QStringLiteral("SelfAdaption")));

    QVERIFY(UICommonMdl::InstallTranslator(QLocale(QStringLiteral("en_US"))));
    QCOMPARE(translated("UICommonMdl::RvPersonImage", "CameraCaptchPicture"),
             QStringLiteral("Camera Capture"));
    QCOMPARE(translated("UICommonMdl::FyTVWallDisplayWindow", "SelfAdaption"),
             QStringLiteral("Fit to Window"));
}

void TestTranslations::installTranslatorTranslatesLibraryTexts()
{
    const QVector<Message> shipped
        = readTs(QStringLiteral(UICOMMON_SOURCE_DIR "/translations/uicommonmodule_zh_CN.ts"));
    // first() below needs at least one message.
    if (shipped.isEmpty())
        QSKIP("the library has no translatable texts yet");
    QVERIFY(UICommonMdl::InstallTranslator(QLocale(QStringLiteral("zh_CN"))));
    const Message &first = shipped.first();
    QCOMPARE(QCoreApplication::translate(first.strContext.toUtf8().constData(),
                                         first.strSource.toUtf8().constData()),
             first.strTranslation);
    // A second call replaces the translator instead of stacking another.
    QVERIFY(UICommonMdl::InstallTranslator(QLocale(QStringLiteral("zh_CN"))));
    QCOMPARE(QCoreApplication::translate(first.strContext.toUtf8().constData(),
                                         first.strSource.toUtf8().constData()),
             first.strTranslation);
}

void TestTranslations::fileInTheBaseFolderComesBeforeTheCompiledIn()
{
    // An English file under the Chinese name shows which of the two was loaded.
    QTemporaryDir base;
    QVERIFY(QDir(base.path()).mkdir(QStringLiteral("translations")));
    const QString strFile = base.filePath(QStringLiteral("translations/uicommonmodule_zh_CN.qm"));
    // copy() does not create folders, which is why the translations folder is made first.
    QVERIFY(
        QFile::copy(QStringLiteral(":/uicommonmodule/translations/uicommonmodule_en.qm"), strFile));
    FyGUI::FyDir::SetCurrentPath(base.path());
    QCOMPARE(UICommonMdl::GetTranslationSearchPaths().first(),
             base.filePath(QStringLiteral("translations")));
    QVERIFY(UICommonMdl::InstallTranslator(QLocale(QStringLiteral("zh_CN"))));
    // The locale is Chinese, so English words can only come from the file copied into the base
    // folder.
    QCOMPARE(translated("UICommonMdl::RvPersonImage", "CameraCaptchPicture"),
             QStringLiteral("Camera Capture"));

    // With the file gone, the same locale has to fall back to the compiled-in translation and give
    // Chinese text.
    QVERIFY(QFile::remove(strFile));
    QVERIFY(UICommonMdl::InstallTranslator(QLocale(QStringLiteral("zh_CN"))));
    QCOMPARE(translated("UICommonMdl::RvPersonImage", "CameraCaptchPicture"),
             QString::fromUtf8("\u6444\u50cf\u673a\u6293\u62cd"));
}

void TestTranslations::newLanguageNeedsOnlyAFile()
{
    QTemporaryDir base;
    QVERIFY(QDir(base.path()).mkdir(QStringLiteral("translations")));
    FyGUI::FyDir::SetCurrentPath(base.path());
    // Shows that no French translation is found before the file exists, so the success below is
    // due to the copied file alone.
    QVERIFY(!UICommonMdl::InstallTranslator(QLocale(QStringLiteral("fr_FR"))));
    QVERIFY(QFile::copy(QStringLiteral(":/uicommonmodule/translations/uicommonmodule_en.qm"),
                        base.filePath(QStringLiteral("translations/uicommonmodule_fr.qm"))));
    QVERIFY(UICommonMdl::InstallTranslator(QLocale(QStringLiteral("fr_FR"))));
    QCOMPARE(translated("UICommonMdl::FyTVWallNormalWindow", "SelfAdaption"),
             QStringLiteral("Fit to Window"));
}

void TestTranslations::unknownLocaleInstallsNothing()
{
    // The translator installed before stays.
    QVERIFY(UICommonMdl::InstallTranslator(QLocale(QStringLiteral("zh_CN"))));
    // The French file of the previous test is out of reach, because cleanup() has reset the base
    // folder.
    QVERIFY(!UICommonMdl::InstallTranslator(QLocale(QStringLiteral("fr_FR"))));
    QCOMPARE(translated("UICommonMdl::FyVolumeWidget", "Sound"), QString::fromUtf8("\u58f0\u97f3"));
}

// Translators are installed on a QCoreApplication, which this macro creates without needing a
// display.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
