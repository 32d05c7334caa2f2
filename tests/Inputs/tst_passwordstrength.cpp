// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "TestSkin.h"

#include "UI/PasswordStrength/PasswordStrength.h"

#include <QMetaProperty>
#include <QtTest>

using UICommonMdl::CPasswordStrength;

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int m_iPaints = 0;

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++m_iPaints;
        return QObject::eventFilter(pWatched, pEvent);
    }
};

// The meter's own painting only, without the background of the window behind it.
QImage paintedImage(CPasswordStrength &meter)
{
    QImage image(meter.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    meter.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Background 40 x 10 blue; level images 30 px wide, levels 1 and 2 ten pixels high, level 3
// only six, so that its place shows it is centred by the level-1 height.
void writeStrengthImages(TestSkin &skin)
{
    const QString strFolder = QStringLiteral("UICommonModule/PasswordStrength/");
    skin.WriteImage(strFolder + QStringLiteral("keystrength-bg.png"), QSize(40, 10), Qt::blue);
    skin.WriteImage(strFolder + QStringLiteral("keystrength-1.png"), QSize(30, 10), Qt::red);
    skin.WriteImage(strFolder + QStringLiteral("keystrength-2.png"), QSize(30, 10), Qt::yellow);
    skin.WriteImage(strFolder + QStringLiteral("keystrength-3.png"), QSize(30, 6), Qt::green);
}

} // namespace

class TestPasswordStrength : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newMeterIsBlankAtLevelZero();
    void paintsTheLevelImageOverTheBackground_data();
    void paintsTheLevelImageOverTheBackground();
    void strengthIsAProperty();
    void changingTheLevelRepaints();
    void missingImagesPaintNothing();
};

void TestPasswordStrength::newMeterIsBlankAtLevelZero()
{
    TestSkin skin;
    writeStrengthImages(skin);
    QWidget window;
    CPasswordStrength meter(&window);
    QVERIFY(meter.inherits("QFrame"));
    QCOMPARE(meter.GetStrength(), 0);
    meter.setGeometry(0, 0, 60, 20);
    const QImage image = paintedImage(meter);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixelColor(x, y).alpha(), 0);
}

void TestPasswordStrength::paintsTheLevelImageOverTheBackground_data()
{
    QTest::addColumn<int>("strength");
    QTest::addColumn<QColor>("levelPixel");
    QTest::addColumn<QColor>("levelBottomPixel");
    QTest::addColumn<QColor>("backgroundPixel");

    const QColor none(0, 0, 0, 0);
    const QColor blue(Qt::blue);
    QTest::newRow("negative: blank") << -2 << none << none << none;
    QTest::newRow("1: weak") << 1 << QColor(Qt::red) << QColor(Qt::red) << blue;
    QTest::newRow("2: medium") << 2 << QColor(Qt::yellow) << QColor(Qt::yellow) << blue;
    QTest::newRow("3: strong, placed by the level-1 height")
        << 3 << QColor(Qt::green) << blue << blue;
    QTest::newRow("7: strong") << 7 << QColor(Qt::green) << blue << blue;
}

void TestPasswordStrength::paintsTheLevelImageOverTheBackground()
{
    QFETCH(int, strength);
    QFETCH(QColor, levelPixel);
    QFETCH(QColor, levelBottomPixel);
    QFETCH(QColor, backgroundPixel);
    TestSkin skin;
    writeStrengthImages(skin);
    QWidget window;
    CPasswordStrength meter(&window);
    meter.setGeometry(0, 0, 60, 20);
    meter.SetStrength(strength);
    const QImage image = paintedImage(meter);

    // Images 10 px high in a 20 px meter start at y = 5, left aligned.
    QCOMPARE(image.pixelColor(0, 4).alpha(), 0);
    QCOMPARE(image.pixelColor(0, 5), levelPixel);
    QCOMPARE(image.pixelColor(29, 10), levelPixel);
    QCOMPARE(image.pixelColor(29, 13), levelBottomPixel);
    QCOMPARE(image.pixelColor(30, 5), backgroundPixel);
    QCOMPARE(image.pixelColor(39, 14), backgroundPixel);
    QCOMPARE(image.pixelColor(40, 10).alpha(), 0);
    QCOMPARE(image.pixelColor(0, 15).alpha(), 0);
}

void TestPasswordStrength::strengthIsAProperty()
{
    TestSkin skin;
    CPasswordStrength meter;
    const int iIndex = meter.metaObject()->indexOfProperty("strength");
    QVERIFY(iIndex >= 0);
    QCOMPARE(meter.metaObject()->property(iIndex).type(), QVariant::Int);
    QVERIFY(meter.setProperty("strength", 2));
    QCOMPARE(meter.GetStrength(), 2);
    meter.SetStrength(-4);
    QCOMPARE(meter.property("strength"), QVariant(-4));
}

void TestPasswordStrength::changingTheLevelRepaints()
{
    TestSkin skin;
    writeStrengthImages(skin);
    CPasswordStrength meter;
    meter.resize(60, 20);
    PaintCounter counter;
    meter.installEventFilter(&counter);
    meter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&meter));
    QTRY_VERIFY(counter.m_iPaints > 0);
    const int iPaints = counter.m_iPaints;
    meter.SetStrength(2);
    QTRY_VERIFY(counter.m_iPaints > iPaints);
}

void TestPasswordStrength::missingImagesPaintNothing()
{
    TestSkin skin;
    QWidget window;
    CPasswordStrength meter(&window);
    meter.setGeometry(0, 0, 60, 20);
    meter.SetStrength(3);
    const QImage image = paintedImage(meter);
    QCOMPARE(image.pixelColor(5, 10).alpha(), 0);
}

QTEST_MAIN(TestPasswordStrength)
#include "tst_passwordstrength.moc"
