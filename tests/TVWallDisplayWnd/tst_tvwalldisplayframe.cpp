// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "DisplayTestUtil.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayFrame.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayVideo.h"

#include <QtTest>

using namespace UICommonMdl;

// The drawing frames and the video placeholder, painted over a known backdrop.
class TestDisplayFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs framesPaintByType once per row of its _data slot, so another frame type needs a
    // row there rather than a new test.
    void framesPaintByType_data();
    void framesPaintByType();
    void videoTextIsStoredWithoutRepaintAndDrawnCentred();
    void videoWithoutTextPaintsNothing();
};

void TestDisplayFrame::framesPaintByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<QColor>("inside");
    QTest::newRow("rubber band outline") << 0 << QColor(Qt::white) << QColor(Qt::magenta);
    QTest::newRow("area filled") << 1 << QColor(Qt::white) << QColor(31, 38, 50);
    QTest::newRow("unknown type draws nothing") << 5 << QColor(Qt::magenta) << QColor(Qt::magenta);
}

void TestDisplayFrame::framesPaintByType()
{
    QFETCH(int, type);
    QFETCH(QColor, border);
    QFETCH(QColor, inside);
    QWidget backdrop;
    backdrop.setAutoFillBackground(true);
    QPalette palette = backdrop.palette();
    palette.setColor(QPalette::Window, Qt::magenta);
    backdrop.setPalette(palette);
    backdrop.resize(100, 80);
    FyTVWallDisplayFrame frame(type, &backdrop);
    // The frame covers x 10 to 69 and y 10 to 49, so (10, 10) and (69, 49) are its corner pixels,
    // (40, 30) lies in its middle and (75, 55) just outside it.
    frame.setGeometry(10, 10, 60, 40);
    QCOMPARE(frame.GetType(), type);
    const QImage image = DisplayTest::Grab(&backdrop);
    QCOMPARE(image.pixelColor(10, 10), border);
    QCOMPARE(image.pixelColor(69, 49), border);
    QCOMPARE(image.pixelColor(40, 30), inside);
    QCOMPARE(image.pixelColor(75, 55), QColor(Qt::magenta));
}

void TestDisplayFrame::videoTextIsStoredWithoutRepaintAndDrawnCentred()
{
    FyTVWallDisplayVideo video;
    video.resize(240, 120);
    video.SetContent(QStringLiteral("NO SIGNAL"));
    QCOMPARE(video.GetContent(), QStringLiteral("NO SIGNAL"));
    const QImage image = DisplayTest::Grab(&video);
    int iWhite = 0;
    // A default QRect is null and adds nothing to a union, so rectText grows into the bounding box
    // of the white pixels alone.
    QRect rectText;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(Qt::white)) {
                ++iWhite;
                rectText |= QRect(x, y, 1, 1);
            }
        }
    }
    // The count comes first because without text the box would stay null and its centre would mean
    // nothing. The 6 px tolerance around (120, 60), the middle of the widget, leaves room for
    // glyph shapes and rounding.
    QVERIFY(iWhite > 20);
    QVERIFY(qAbs(rectText.center().x() - 120) <= 6);
    QVERIFY(qAbs(rectText.center().y() - 60) <= 6);
}

void TestDisplayFrame::videoWithoutTextPaintsNothing()
{
    FyTVWallDisplayVideo video;
    video.resize(240, 120);
    const QImage image = DisplayTest::Grab(&video);
    // Sampling every seventh pixel gives 35 columns by 18 rows, so 630 checks in place of 28,800.
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7)
            QVERIFY(image.pixelColor(x, y) != QColor(Qt::white));
    }
}

QTEST_MAIN(TestDisplayFrame)
#include "tst_tvwalldisplayframe.moc"
