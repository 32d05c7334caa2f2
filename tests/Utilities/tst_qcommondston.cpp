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

// The switch is read once per process: this test sees it on, tst_qcommondstoff sees it off.
class TestQCommonDstOn : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs these slots in the order they are declared, and nothingToAdjustWhileOn depends
    // on it.
    void initTestCase();
    void cleanupTestCase();
    void switchFromLocalcfgIsReadOnce();
    void nothingToAdjustWhileOn();

private:
    QTemporaryDir m_dir;
};

void TestQCommonDstOn::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The base path ends with a separator here, while tst_qcommondstoff passes it without one.
    FyGUI::FyDir::SetCurrentPath(m_dir.path() + QLatin1Char('/'));
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
}

void TestQCommonDstOn::cleanupTestCase()
{
    FyGUI::FyDir::SetCurrentPath(QString());
}

void TestQCommonDstOn::switchFromLocalcfgIsReadOnce()
{
    const QString strPath = m_dir.filePath(QStringLiteral("Localcfg.ini"));
    // The leading comment line must not keep the section after it from being read.
    QVERIFY(WriteBytes(strPath, "; daylight saving\n[DST]\nenable=true\n"));
    QVERIFY(QCommon::IsEnableDst());
    // The file now says false, yet the next check still expects true: the first call fixed the
    // answer.
    QVERIFY(WriteBytes(strPath, "[DST]\nenable=false\n"));
    QVERIFY(QCommon::IsEnableDst());
}

void TestQCommonDstOn::nothingToAdjustWhileOn()
{
    // Noon on 1 July is inside summer time, so this needs the switch already read as on.
    QVERIFY(!QCommon::IsNeedAdjustDst(Summer));
    QVERIFY(!QCommon::IsNeedAdjustDst(Winter));
}

QTEST_APPLESS_MAIN(TestQCommonDstOn)
#include "tst_qcommondston.moc"
