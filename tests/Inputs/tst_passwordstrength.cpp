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
    // Counts first and then returns the base result, which is false, so the event still reaches
    // the widget and it paints as usual.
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
    // Filled with transparent before rendering, so a pixel with alpha 0 afterwards is one the
    // meter did not paint.
    QImage image(meter.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The empty flags matter: by default render() also draws the window background, which would
    // make each pixel opaque and the alpha checks useless. The empty region stands for the whole
    // widget.
    meter.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Background 40 x 10 blue; level images 30 px wide, levels 1 and 2 ten pixels high, level 3
// only six, so that its place shows it is centred by the level-1 height.
void writeStrengthImages(TestSkin &skin)
{
    // Each image has a colour of its own, so a single pixel tells which image was painted there.
    const QString strFolder = QStringLiteral("UICommonModule/PasswordStrength/");
    skin.WriteImage(strFolder + QStringLiteral("keystrength-bg.png"), QSize(40, 10), Qt::blue);
    skin.WriteImage(strFolder + QStringLiteral("keystrength-1.png"), QSize(30, 10), Qt::red);
    skin.WriteImage(strFolder + QStringLiteral("keystrength-2.png"), QSize(30, 10), Qt::yellow);
    skin.WriteImage(strFolder + QStringLiteral("keystrength-3.png"), QSize(30, 6), Qt::green);
}

} // namespace

// The painting tests write plain coloured images into the test skin, render the meter into an
// image and read single pixels. The hint tests compare strings and use no images until the last
// one, which checks both together.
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
    void hintsNameWhatIsMissing_data();
    void hintsNameWhatIsMissing();
    void hintsAreWrittenBesideTheImagesOnlyWhenAskedFor();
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
    // All 60 x 20 pixels are checked although the images are present, so at level 0 the background
    // image is not painted either.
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

    // Stands for a pixel that is not painted at all.
    const QColor none(0, 0, 0, 0);
    const QColor blue(Qt::blue);
    // Negative levels look like level 0.
    QTest::newRow("negative: blank") << -2 << none << none << none;
    QTest::newRow("1: weak") << 1 << QColor(Qt::red) << QColor(Qt::red) << blue;
    QTest::newRow("2: medium") << 2 << QColor(Qt::yellow) << QColor(Qt::yellow) << blue;
    // The level-3 image is 6 px high but placed as if it were 10: (20 - 10) / 2 = 5, so it covers
    // rows 5 to 10 and row 13 shows the blue background. Centred by its own height it would start
    // at row 7, and the check at row 5 would find blue.
    QTest::newRow("3: strong, placed by the level-1 height")
        << 3 << QColor(Qt::green) << blue << blue;
    // Levels above 3 are drawn with the level-3 image.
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
    // The background covers columns 0 to 39 and rows 5 to 14, the level image columns 0 to 29. The
    // points sit on both sides of these edges, so a shift by one pixel is noticed.
    QCOMPARE(image.pixelColor(0, 5), levelPixel);
    QCOMPARE(image.pixelColor(29, 10), levelPixel);
    // Row 13 is the one that tells a 10 px level image from the 6 px one.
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
    // setProperty returns false for an undeclared name, so this confirms that the property can be
    // written.
    QVERIFY(meter.setProperty("strength", 2));
    QCOMPARE(meter.GetStrength(), 2);
    meter.SetStrength(-4);
    // A negative value is stored as given; it is not clamped to 0, it only paints as blank.
    QCOMPARE(meter.property("strength"), QVariant(-4));
}

void TestPasswordStrength::changingTheLevelRepaints()
{
    TestSkin skin;
    writeStrengthImages(skin);
    CPasswordStrength meter;
    meter.resize(60, 20);
    PaintCounter counter;
    // Installed before show(), so the first paint is counted as well.
    meter.installEventFilter(&counter);
    meter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&meter));
    QTRY_VERIFY(counter.m_iPaints > 0);
    // The count is taken after the first paint has arrived. Without that wait, the initial paint
    // could be mistaken for the repaint caused by the new level.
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
    // The point (5, 10) lies inside the level image whenever the images exist, so an empty pixel
    // here means that nothing was drawn in their place.
    QCOMPARE(image.pixelColor(5, 10).alpha(), 0);
}

void TestPasswordStrength::hintsNameWhatIsMissing_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("hints");
    const QString strLength = QStringLiteral("Use at least 8 characters");
    const QString strMix = QStringLiteral("Mix upper and lower case letters, digits and symbols");
    const QString strRepeat = QStringLiteral("Avoid repeated characters");
    // An empty password gets no hints, although it is shorter than 8 characters.
    QTest::newRow("empty: nothing to say") << QString() << QStringList();
    // The hints have a fixed order that the lists below rely on: length, mix, repetition.
    QTest::newRow("short, one kind") << QStringLiteral("abc") << QStringList { strLength, strMix };
    // Exactly 8 characters satisfy the length rule. Lower case and a digit make two kinds, which
    // is one too few.
    QTest::newRow("long, two kinds") << QStringLiteral("abcdefg1") << QStringList { strMix };
    // Three of the four kinds are enough, so no symbol is needed.
    QTest::newRow("three kinds, long enough") << QStringLiteral("abcDEF12") << QStringList();
    QTest::newRow("symbols count as a kind") << QStringLiteral("ab#de!12") << QStringList();
    // The run "ooo" brings the hint; length and mix are fine with 10 characters and three kinds.
    QTest::newRow("three in a row") << QStringLiteral("Pa55wooord") << QStringList { strRepeat };
    // No character stands next to its equal here. The piece "aB3" three times over is what counts
    // as repetition.
    QTest::newRow("one piece over again")
        << QStringLiteral("aB3aB3aB3") << QStringList { strRepeat };
    QTest::newRow("all three") << QStringLiteral("aaaa")
                               << QStringList { strLength, strMix, strRepeat };
}

void TestPasswordStrength::hintsNameWhatIsMissing()
{
    QFETCH(QString, password);
    QFETCH(QStringList, hints);
    // The rule is tested through the static function and then through a meter, so both have to
    // give the same list.
    QCOMPARE(CPasswordStrength::PasswordHints(password), hints);
    TestSkin skin;
    CPasswordStrength meter;
    // A new meter has no hints before any password is set.
    QVERIFY(meter.GetHints().isEmpty());
    meter.SetPassword(password);
    QCOMPARE(meter.GetHints(), hints);
}

void TestPasswordStrength::hintsAreWrittenBesideTheImagesOnlyWhenAskedFor()
{
    TestSkin skin;
    writeStrengthImages(skin);
    QWidget window;
    CPasswordStrength meter(&window);
    // The images need 40 px, so a width of 300 leaves ample room for text on the right.
    meter.setGeometry(0, 0, 300, 20);
    meter.SetStrength(1);
    meter.SetPassword(QStringLiteral("abc"));
    QVERIFY(!meter.IsHintsVisible());
    QVERIFY(meter.toolTip().isEmpty());

    // Counts the pixels right of the 40 px background that are painted.
    const auto painted = [&meter] {
        const QImage image = paintedImage(meter);
        int iCount = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 41; x < image.width(); ++x)
                iCount += image.pixelColor(x, y).alpha() > 0 ? 1 : 0;
        return iCount;
    };
    QCOMPARE(painted(), 0);

    QVERIFY(meter.setProperty("hintsVisible", true));
    QVERIFY(meter.IsHintsVisible());
    // The exact count depends on the font, so the test asks only for more than a trace of text.
    QVERIFY2(painted() > 20, qPrintable(QString::number(painted())));
    // The images stay where they were.
    const QImage image = paintedImage(meter);
    QCOMPARE(image.pixelColor(0, 5), QColor(Qt::red));
    QCOMPARE(image.pixelColor(39, 14), QColor(Qt::blue));
    // The tooltip carries the complete hints, one per line, and the accessible description repeats
    // it for screen readers.
    QCOMPARE(meter.toolTip(), CPasswordStrength::PasswordHints(QStringLiteral("abc")).join('\n'));
    QCOMPARE(meter.accessibleDescription(), meter.toolTip());

    // This password needs no hints, so text and tooltip disappear although the option is still on.
    meter.SetPassword(QStringLiteral("abcDEF12"));
    QCOMPARE(painted(), 0);
    QVERIFY(meter.toolTip().isEmpty());
}

QTEST_MAIN(TestPasswordStrength)
#include "tst_passwordstrength.moc"
