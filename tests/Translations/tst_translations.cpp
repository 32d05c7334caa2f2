// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/Translation.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message
{
    QString strContext;
    QString strSource;
    QString strTranslation;
    bool bFinished = false;
};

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
            current = Message();
            current.strContext = strContext;
        } else if (xml.name() == QLatin1String("source")) {
            current.strSource = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            current.bFinished = type.isEmpty();
            current.strTranslation = xml.readElementText();
            messages.append(current);
        }
    }
    return messages;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void chineseTranslationCoversEverySourceText();
    void installTranslatorTranslatesLibraryTexts();
    void unknownLocaleInstallsNothing();
};

void TestTranslations::chineseTranslationCoversEverySourceText()
{
    QTemporaryDir dir;
    const QString strFresh = dir.filePath(QStringLiteral("fresh.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(UICOMMON_LUPDATE),
                  { QStringLiteral("-locations"), QStringLiteral("none"),
                    QStringLiteral(UICOMMON_SOURCE_DIR "/src"), QStringLiteral("-I"),
                    QStringLiteral(UICOMMON_SOURCE_DIR "/src"), QStringLiteral("-ts"), strFresh });
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);

    const QVector<Message> shipped
        = readTs(QStringLiteral(UICOMMON_SOURCE_DIR "/translations/uicommonmodule_zh_CN.ts"));
    QStringList missing;
    for (const Message &message : readTs(strFresh)) {
        const auto it = std::find_if(shipped.begin(), shipped.end(), [&](const Message &other) {
            return other.strContext == message.strContext && other.strSource == message.strSource;
        });
        if (it == shipped.end() || !it->bFinished || it->strTranslation.isEmpty())
            missing << message.strContext + QStringLiteral("::") + message.strSource;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("\n"))));
}

void TestTranslations::installTranslatorTranslatesLibraryTexts()
{
    const QVector<Message> shipped
        = readTs(QStringLiteral(UICOMMON_SOURCE_DIR "/translations/uicommonmodule_zh_CN.ts"));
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

void TestTranslations::unknownLocaleInstallsNothing()
{
    QVERIFY(!UICommonMdl::InstallTranslator(QLocale(QStringLiteral("fr_FR"))));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
