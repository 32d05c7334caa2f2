// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "Util/QCommon.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

class TestDevicePixelRatio : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ratioIsOneUntilAScreenExistsThenTheScreens();
};

void TestDevicePixelRatio::ratioIsOneUntilAScreenExistsThenTheScreens()
{
    QCOMPARE(Tarn::QCommon::DevicePixelRatio(), 1.0);
    // Qt reads this variable while QGuiApplication is being constructed, so it must be set first;
    // a screen of ratio 1 then reports 2.0.
    qputenv("QT_SCALE_FACTOR", "2");
    int argc = 1;
    char name[] = "tst_devicepixelratio";
    char *argv[] = { name, nullptr };
    QGuiApplication app(argc, argv);
    QVERIFY(QGuiApplication::primaryScreen());
    QCOMPARE(Tarn::QCommon::DevicePixelRatio(), QGuiApplication::primaryScreen()->devicePixelRatio());
    QCOMPARE(Tarn::QCommon::DevicePixelRatio(), 2.0);
}

// QTEST_MAIN would create an application before the test runs, and the first comparison would no
// longer see the state without a screen.
QTEST_APPLESS_MAIN(TestDevicePixelRatio)
#include "tst_devicepixelratio.moc"
