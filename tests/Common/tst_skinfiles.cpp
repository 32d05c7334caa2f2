// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "TestSkin.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMovie>
#include <QtTest>

// Every widget family lists the skin files its code loads in skin/manifest/<family>.txt,
// one path below the Skin folder per line; the default skin must hold each of them.
class TestSkinFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaultSkinHoldsEveryFileTheCodeLoads_data();
    void defaultSkinHoldsEveryFileTheCodeLoads();
};

// Makes one row per manifest line, named after the path itself, so a failure names the missing
// file directly. Empty lines and lines starting with "#" are skipped.
void TestSkinFiles::defaultSkinHoldsEveryFileTheCodeLoads_data()
{
    QTest::addColumn<QString>("path");
    const QDir manifests(QStringLiteral(UICOMMON_SOURCE_DIR "/skin/manifest"));
    const QStringList files = manifests.entryList({ QStringLiteral("*.txt") }, QDir::Files);
    // A wrong or empty folder would give no files, hence no rows, and nothing would be checked.
    QVERIFY(!files.isEmpty());
    for (const QString &strManifest : files) {
        QFile file(manifests.filePath(strManifest));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        while (!file.atEnd()) {
            // readLine() keeps the line end, which would otherwise become part of the file name.
            const QString strLine = QString::fromUtf8(file.readLine()).trimmed();
            if (strLine.isEmpty() || strLine.startsWith(QLatin1Char('#')))
                continue;
            QTest::newRow(qPrintable(strLine)) << strLine;
        }
    }
}

// Existence is enough for most types, but pictures are also opened, chosen by their ending: PNG
// and SVG must decode, and a GIF must be an animation.
void TestSkinFiles::defaultSkinHoldsEveryFileTheCodeLoads()
{
    QFETCH(QString, path);
    const QString strFile = DefaultSkinRoot() + QLatin1Char('/') + path;
    QVERIFY2(QFileInfo(strFile).isFile(), qPrintable(strFile + QStringLiteral(" is missing")));
    if (path.endsWith(QLatin1String(".png")) || path.endsWith(QLatin1String(".svg"))) {
        QImageReader reader(strFile);
        QVERIFY2(reader.canRead(), qPrintable(strFile + QStringLiteral(" is no image")));
        // canRead() only judges whether the format looks readable; reading the whole picture also
        // finds damaged or truncated data.
        QVERIFY(!reader.read().isNull());
    } else if (path.endsWith(QLatin1String(".gif"))) {
        QMovie movie(strFile);
        QVERIFY(movie.isValid());
        // A GIF with a single frame is a still picture and fails here.
        QVERIFY(movie.frameCount() > 1);
    }
}

QTEST_MAIN(TestSkinFiles)
#include "tst_skinfiles.moc"
