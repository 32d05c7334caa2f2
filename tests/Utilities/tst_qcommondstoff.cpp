// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UtilityFiles.h"

#include "FyGui/FyDir.h"
#include "Util/QCommon.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <ctime>

using Tarn::QCommon;

namespace {

// 1 July 2024 and 15 January 2024, at noon UTC.
constexpr long Summer = 1719835200L;
constexpr long Winter = 1705320000L;

} // namespace

// The switch is read once per process: this test sees it off, tst_qcommondston sees it on.
class TestQCommonDstOff : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void missingSwitchIsOffAndReadOnce();
    void adjustFollowsDaylightSavingWhileOff();

private:
    QTemporaryDir m_dir;
    QString m_strDecoy;
};

void TestQCommonDstOff::initTestCase()
{
    QVERIFY(m_dir.isValid());
    FyGUI::FyDir::SetCurrentPath(m_dir.path());
    // Central European time with its summer rule, without any time-zone database.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
}

void TestQCommonDstOff::cleanupTestCase()
{
    if (!m_strDecoy.isEmpty())
        QFile::remove(m_strDecoy);
    FyGUI::FyDir::SetCurrentPath(QString());
}

void TestQCommonDstOff::missingSwitchIsOffAndReadOnce()
{
    // A file beside the base folder, named as if the separator were missing, is not read.
    m_strDecoy = m_dir.path() + QStringLiteral("Localcfg.ini");
    QVERIFY(WriteBytes(m_strDecoy, "[DST]\nenable=true\n"));
    QVERIFY(!QCommon::IsEnableDst());

    QVERIFY(WriteBytes(m_dir.filePath(QStringLiteral("Localcfg.ini")), "[DST]\nenable=true\n"));
    QVERIFY(!QCommon::IsEnableDst());
}

void TestQCommonDstOff::adjustFollowsDaylightSavingWhileOff()
{
    QVERIFY(QCommon::IsNeedAdjustDst(Summer));
    QVERIFY(!QCommon::IsNeedAdjustDst(Winter));
}

QTEST_APPLESS_MAIN(TestQCommonDstOff)
#include "tst_qcommondstoff.moc"
