// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "DisplayTestUtil.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/QOSDShowLabel.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"

#include <QtTest>

#include <memory>

using namespace UICommonMdl;

// Data rows keep their values by meta type, so the record must be declared here, outside any
// namespace and before addColumn or QFETCH first names it.
Q_DECLARE_METATYPE(FyGUI::StructOSDInfo)

namespace {

// Builds a yellow caption record at half font scale. The four edges are in 8192nds of the screen,
// so 4096 on a 400-pixel width is pixel 200. The speed is narrowed to eight bits, so callers must
// stay within -128 to 127. Fields not set here keep the record's defaults;
// staticStyleCarriesSizeAndColours relies on blue being 0.
FyGUI::StructOSDInfo Caption(int64_t nLeft, int64_t nTop, int64_t nRight, int64_t nBottom,
                             int iSpeed, const std::string &strText)
{
    FyGUI::StructOSDInfo struInfo;
    struInfo.nLeft = nLeft;
    struInfo.nTop = nTop;
    struInfo.nRight = nRight;
    struInfo.nBottom = nBottom;
    struInfo.cScrollSpeed = static_cast<int8_t>(iSpeed);
    struInfo.cFontScale = 50;
    struInfo.iTextRed = 255;
    struInfo.iTextGreen = 255;
    struInfo.strText = strText;
    return struInfo;
}

} // namespace

// Captions on a 400 x 300 screen.
class TestDisplayOSD : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void recordsAreRoutedByTheirSpeed();
    void onlyEightRecordsOfEachKindAreShown();
    void labelGeometryIsInEighthousandthsPlusFivePixels_data();
    void labelGeometryIsInEighthousandthsPlusFivePixels();
    void staticStyleCarriesSizeAndColours();
    void scrollingStyleCarriesTheSize();
    void staticAlignmentFollowsTheRecord_data();
    void staticAlignmentFollowsTheRecord();
    void fontChoiceFollowsTheName();
    void textIsReadAsLatin1AndKeptWhole();
    void scrollingCaptionMoves();
    void shownCaptionsFollowTheScreenSize();
    void hostileRecordsStayBounded_data();
    void hostileRecordsStayBounded();

private:
    QList<QLabel *> StaticLabels() const;
    QOSDShowLabel *ScrollingLabel(int iIndex) const;

    // Owned here and rebuilt for each test, so label pointers taken in one test do not outlive it.
    std::unique_ptr<FyTVWallDisplayScreen> m_pScreen;
};

// Runs before each test and each data row, so captions from one row cannot leak into the next.
void TestDisplayOSD::init()
{
    m_pScreen = std::make_unique<FyTVWallDisplayScreen>(nullptr, 1, 1);
    m_pScreen->resize(400, 300);
    m_pScreen->show();
    // isVisible() is true only under a shown parent, so without this the visibility checks below
    // would fail whatever the labels do.
    QVERIFY(QTest::qWaitForWindowExposed(m_pScreen.get()));
}

void TestDisplayOSD::cleanup()
{
    m_pScreen.reset();
}

// Collects the screen's plain labels. Tests that need the one in use search for the visible label,
// since its place in this list changes once it has been raised.
QList<QLabel *> TestDisplayOSD::StaticLabels() const
{
    // Creation order, which is the label index until a caption raises its label.
    QList<QLabel *> lstLabels;
    // Restricting the search to direct children leaves out labels nested deeper, such as those
    // inside a window.
    for (QLabel *pLabel :
         m_pScreen->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        // QOSDShowLabel derives from QLabel, so findChildren returns both kinds and the moving
        // ones must be filtered out.
        if (!qobject_cast<QOSDShowLabel *>(pLabel))
            lstLabels.append(pLabel);
    }
    return lstLabels;
}

// Looks the label up by its own index instead of its place among the children, so raising does not
// matter. Returns null when no label has the index.
QOSDShowLabel *TestDisplayOSD::ScrollingLabel(int iIndex) const
{
    for (QOSDShowLabel *pLabel : m_pScreen->findChildren<QOSDShowLabel *>()) {
        if (pLabel->GetLabelIndex() == iIndex)
            return pLabel;
    }
    return nullptr;
}

void TestDisplayOSD::recordsAreRoutedByTheirSpeed()
{
    // Taken before SetOSDInfo on purpose: showing a caption raises its label and would reorder a
    // list fetched later.
    const QList<QLabel *> lstStatic = StaticLabels();
    // Speed 0 selects a static label and any other speed here a moving one. Each kind counts on
    // its own, so "South gate", the third record, lands in static label 1 and "Ticker" in moving
    // label 0.
    std::vector<FyGUI::StructOSDInfo> vecInfos { Caption(0, 0, 4096, 1024, 0, "North gate"),
                                                 Caption(0, 2048, 4096, 3072, 2, "Ticker"),
                                                 Caption(0, 4096, 4096, 5120, 0, "South gate") };
    m_pScreen->SetOSDInfo(vecInfos);
    QCOMPARE(lstStatic.at(0)->text(), QStringLiteral("North gate"));
    QCOMPARE(lstStatic.at(1)->text(), QStringLiteral("South gate"));
    QVERIFY(lstStatic.at(0)->isVisible() && lstStatic.at(1)->isVisible());
    QVERIFY(!lstStatic.at(2)->isVisible());
    QVERIFY(ScrollingLabel(0)->isVisible());
    QVERIFY(!ScrollingLabel(1)->isVisible());
    QVERIFY(ScrollingLabel(0)->GetShowText().contains(QStringLiteral("Ticker")));
    QCOMPARE(QOSDShowLabel::ScrollIntervalMs(2), 20);
    // A later list without static records leaves the static labels as they were.
    std::vector<FyGUI::StructOSDInfo> vecMoving { Caption(0, 0, 4096, 1024, 1, "Only ticker") };
    m_pScreen->SetOSDInfo(vecMoving);
    QVERIFY(lstStatic.at(0)->isVisible());
    QCOMPARE(lstStatic.at(0)->text(), QStringLiteral("North gate"));
}

void TestDisplayOSD::onlyEightRecordsOfEachKindAreShown()
{
    std::vector<FyGUI::StructOSDInfo> vecInfos;
    // Ten records of each kind, two more than there are labels. The last pair spans 7200 to 7900,
    // still inside 8192, so none is left out for lying off the screen.
    for (int i = 0; i < 10; ++i) {
        vecInfos.push_back(Caption(0, i * 800, 4096, i * 800 + 700, 0, "static"));
        vecInfos.push_back(Caption(4096, i * 800, 8192, i * 800 + 700, 3, "moving"));
    }
    m_pScreen->SetOSDInfo(vecInfos);
    int iVisible = 0;
    for (QLabel *pLabel : m_pScreen->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        iVisible += pLabel->isVisible() ? 1 : 0;
    // Eight static and eight moving labels; the ninth and tenth record of each kind are dropped.
    QCOMPARE(iVisible, 16);
}

// The expected rectangles are built from inclusive corner points. A full edge of 8192 gives 400 -
// 1 = 399 across and 300 + 5 - 1 = 304 down; the five extra pixels apply to the height alone.
void TestDisplayOSD::labelGeometryIsInEighthousandthsPlusFivePixels_data()
{
    QTest::addColumn<FyGUI::StructOSDInfo>("info");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("whole screen static")
        << Caption(0, 0, 8192, 8192, 0, "x") << QRect(QPoint(0, 0), QPoint(399, 304));
    QTest::newRow("whole screen moving")
        << Caption(0, 0, 8192, 8192, 4, "x") << QRect(QPoint(0, 0), QPoint(399, 304));
    // 4097 is just past the half: 4097 * 400 / 8192 = 200.05 and 4097 * 300 / 8192 = 150.04. Both
    // truncate, giving right 200 - 1 = 199 and bottom 150 + 5 - 1 = 154.
    QTest::newRow("quarter truncates")
        << Caption(2048, 2048, 4097, 4097, 0, "x") << QRect(QPoint(100, 75), QPoint(199, 154));
}

void TestDisplayOSD::labelGeometryIsInEighthousandthsPlusFivePixels()
{
    QFETCH(FyGUI::StructOSDInfo, info);
    QFETCH(QRect, geometry);
    std::vector<FyGUI::StructOSDInfo> vecInfos { info };
    m_pScreen->SetOSDInfo(vecInfos);
    // A starting choice only. For a static record the loop below replaces it with the visible
    // label, which need not be first after being raised; for a moving record no static label is
    // visible and the choice stands.
    const QWidget *pLabel = info.cScrollSpeed != 0 ? static_cast<QWidget *>(ScrollingLabel(0))
                                                   : static_cast<QWidget *>(StaticLabels().first());
    for (QLabel *pStatic : StaticLabels()) {
        if (pStatic->isVisible())
            pLabel = pStatic;
    }
    QCOMPARE(pLabel->geometry(), geometry);
}

// 2731 is the smallest edge that reaches 100 whole pixels: 2731 * 300 / 8192 = 100.01, while 2730
// truncates to 99. The label's five extra pixels do not count towards the font size, since 105 / 2
// at half scale would give 26 instead of 25.
void TestDisplayOSD::staticStyleCarriesSizeAndColours()
{
    // Two lines on a 100-pixel area: 50 per line, at 50 per cent.
    FyGUI::StructOSDInfo struInfo = Caption(0, 0, 8192, 2731, 0, "Line 1\nLine 2");
    struInfo.iBackRed = 10;
    struInfo.iBackGreen = 20;
    struInfo.iBackBlue = 30;
    std::vector<FyGUI::StructOSDInfo> vecInfos { struInfo };
    m_pScreen->SetOSDInfo(vecInfos);
    QLabel *pLabel = nullptr;
    for (QLabel *pStatic : StaticLabels()) {
        if (pStatic->isVisible())
            pLabel = pStatic;
    }
    QVERIFY(pLabel);
    QCOMPARE(pLabel->styleSheet(),
             QStringLiteral(
                 "font-size: 25px;color: rgb(255, 255, 0);background-color: rgb(10, 20, 30)"));
}

// The same two-line area at 80 per cent gives 50 * 80 / 100 = 40. Unlike the static style, this
// sheet carries no colours.
void TestDisplayOSD::scrollingStyleCarriesTheSize()
{
    FyGUI::StructOSDInfo struInfo = Caption(0, 0, 8192, 2731, 1, "Line 1\nLine 2");
    struInfo.cFontScale = 80;
    std::vector<FyGUI::StructOSDInfo> vecInfos { struInfo };
    m_pScreen->SetOSDInfo(vecInfos);
    QCOMPARE(ScrollingLabel(0)->styleSheet(), QStringLiteral("font-size: 40px"));
}

void TestDisplayOSD::staticAlignmentFollowsTheRecord_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("alignment");
    QTest::newRow("left") << 0 << int(Qt::AlignLeft);
    QTest::newRow("centre") << 1 << int(Qt::AlignCenter);
    QTest::newRow("right") << 2 << int(Qt::AlignRight);
    // 7 matches no known alignment, so the label keeps the right alignment that the test applies
    // first.
    QTest::newRow("unknown keeps the last") << 7 << int(Qt::AlignRight);
}

void TestDisplayOSD::staticAlignmentFollowsTheRecord()
{
    QFETCH(int, align);
    QFETCH(int, alignment);
    FyGUI::StructOSDInfo struInfo = Caption(0, 0, 4096, 1024, 0, "Gate");
    // Every row starts from right alignment in a first pass, then applies its own value to the
    // same label. That makes "left" and "centre" real changes and gives the unknown value
    // something to keep.
    struInfo.cAlign = 2;
    std::vector<FyGUI::StructOSDInfo> vecInfos { struInfo };
    m_pScreen->SetOSDInfo(vecInfos);
    vecInfos.front().cAlign = static_cast<int8_t>(align);
    m_pScreen->SetOSDInfo(vecInfos);
    QLabel *pLabel = nullptr;
    for (QLabel *pStatic : StaticLabels()) {
        if (pStatic->isVisible())
            pLabel = pStatic;
    }
    QCOMPARE(int(pLabel->alignment()), alignment);
}

// "simHei" is recognised by a bold font, "simKai" by the object name KaiStyle, and a name such as
// "Arial" falls back to SongStyle. The object name is what a style sheet can select on.
void TestDisplayOSD::fontChoiceFollowsTheName()
{
    FyGUI::StructOSDInfo hei = Caption(0, 0, 4096, 1024, 0, "Hei");
    hei.strFontName = "simHei";
    FyGUI::StructOSDInfo kai = Caption(0, 1024, 4096, 2048, 0, "Kai");
    kai.strFontName = "simKai";
    FyGUI::StructOSDInfo song = Caption(0, 2048, 4096, 3072, 0, "Song");
    song.strFontName = "Arial";
    // Same text and font as the static record, but its speed sends it to moving label 0, so it
    // does not collide with "Kai" in the hash of static labels.
    FyGUI::StructOSDInfo movingKai = kai;
    movingKai.cScrollSpeed = 1;
    std::vector<FyGUI::StructOSDInfo> vecInfos { hei, kai, song, movingKai };
    m_pScreen->SetOSDInfo(vecInfos);
    // Raising has changed the order of the labels, so they are found by their text.
    QHash<QString, QLabel *> hashByText;
    for (QLabel *pStatic : StaticLabels())
        hashByText.insert(pStatic->text(), pStatic);
    QCOMPARE(hashByText.value(QStringLiteral("Hei"))->font().weight(), int(QFont::Bold));
    QCOMPARE(hashByText.value(QStringLiteral("Kai"))->objectName(), QStringLiteral("KaiStyle"));
    QCOMPARE(hashByText.value(QStringLiteral("Song"))->objectName(), QStringLiteral("SongStyle"));
    QCOMPARE(ScrollingLabel(0)->objectName(), QStringLiteral("KaiStyle"));
}

void TestDisplayOSD::textIsReadAsLatin1AndKeptWhole()
{
    // The byte E9 alone is not valid UTF-8; only a Latin-1 reading turns it into U+00E9. The
    // carriage return must survive as well.
    std::vector<FyGUI::StructOSDInfo> vecInfos { Caption(0, 0, 8192, 4096, 0,
                                                         "Caf\xe9\r\nSecond line") };
    m_pScreen->SetOSDInfo(vecInfos);
    QLabel *pLabel = nullptr;
    for (QLabel *pStatic : StaticLabels()) {
        if (pStatic->isVisible())
            pLabel = pStatic;
    }
    QCOMPARE(pLabel->text(), QStringLiteral("Caf\u00e9\r\nSecond line"));
}

void TestDisplayOSD::scrollingCaptionMoves()
{
    std::vector<FyGUI::StructOSDInfo> vecInfos { Caption(0, 0, 8192, 1024, 4, "Breaking news") };
    m_pScreen->SetOSDInfo(vecInfos);
    QOSDShowLabel *pLabel = ScrollingLabel(0);
    // QTRY_VERIFY keeps the event loop running while it polls, which a plain QVERIFY would not,
    // and fails if the offset has not passed 2 within its default five seconds.
    QTRY_VERIFY(pLabel->GetScrollOffset() > 2);
}

void TestDisplayOSD::shownCaptionsFollowTheScreenSize()
{
    std::vector<FyGUI::StructOSDInfo> vecInfos { Caption(0, 0, 8192, 8192, 0, "Static"),
                                                 Caption(0, 0, 4096, 4096, 1, "Moving") };
    m_pScreen->SetOSDInfo(vecInfos);
    // The records are not set again: the screen must work the geometry out anew from those it
    // holds. The static one becomes 800 - 1 = 799 by 600 + 5 - 1 = 604, and the moving half 400 -
    // 1 = 399 by 304.
    m_pScreen->resize(800, 600);
    QLabel *pStatic = nullptr;
    for (QLabel *pLabel : StaticLabels()) {
        if (pLabel->isVisible())
            pStatic = pLabel;
    }
    QCOMPARE(pStatic->geometry(), QRect(QPoint(0, 0), QPoint(799, 604)));
    QCOMPARE(ScrollingLabel(0)->geometry(), QRect(QPoint(0, 0), QPoint(399, 304)));
    QVERIFY(!ScrollingLabel(1)->isVisible());
    // Switching the background colour off hides the captions. A resize then skips hidden labels,
    // so the geometry of the larger screen stays.
    m_pScreen->SetScreenBackgroudColor(Qt::black, false);
    m_pScreen->resize(400, 300);
    QVERIFY(!pStatic->isVisible());
    QCOMPARE(pStatic->geometry(), QRect(QPoint(0, 0), QPoint(799, 604)));
}

void TestDisplayOSD::hostileRecordsStayBounded_data()
{
    QTest::addColumn<FyGUI::StructOSDInfo>("info");
    // Multiplying these by a pixel size leaves the 64-bit range, so the rows show that coordinates
    // are limited before they are scaled.
    const int64_t nMax = std::numeric_limits<int64_t>::max();
    const int64_t nMin = std::numeric_limits<int64_t>::min();
    QTest::newRow("huge coordinates") << Caption(nMin, nMin, nMax, nMax, 0, "x");
    QTest::newRow("huge moving") << Caption(nMin, nMin, nMax, nMax, 1, "x");
    QTest::newRow("inverted") << Caption(8000, 8000, 10, 10, 2, "x");
    QTest::newRow("empty text") << Caption(0, 0, 8192, 8192, 3, "");
    QTest::newRow("unknown speed") << Caption(0, 0, 8192, 8192, 127, "x");
    QTest::newRow("negative speed") << Caption(0, 0, 8192, 8192, -3, "x");
    // Ten thousand lines on 300 pixels leave less than a pixel per line, which takes the font size
    // calculation to its lower end.
    std::string strLines;
    for (int i = 0; i < 10000; ++i)
        strLines += "line " + std::to_string(i) + "\n";
    QTest::newRow("ten thousand static lines") << Caption(0, 0, 8192, 8192, 0, strLines);
    QTest::newRow("ten thousand moving lines") << Caption(0, 0, 8192, 8192, 1, strLines);
    FyGUI::StructOSDInfo colours = Caption(0, 0, 8192, 8192, 0, "x");
    colours.iTextRed = -40;
    colours.iBackBlue = 100000;
    colours.cFontScale = -100;
    QTest::newRow("colours and scale out of range") << colours;
}

// Grabbing the screen makes it paint the record too, so both placing and painting are covered. The
// limits are then checked on hidden labels as well; 305 is the screen height plus the five extra
// pixels.
void TestDisplayOSD::hostileRecordsStayBounded()
{
    QFETCH(FyGUI::StructOSDInfo, info);
    std::vector<FyGUI::StructOSDInfo> vecInfos { info };
    m_pScreen->SetOSDInfo(vecInfos);
    const QImage image = DisplayTest::Grab(m_pScreen.get());
    QVERIFY(!image.isNull());
    for (QLabel *pLabel :
         m_pScreen->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        QVERIFY(pLabel->width() <= 400);
        QVERIFY(pLabel->height() <= 305);
        QVERIFY(pLabel->x() >= 0 && pLabel->y() >= 0);
    }
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestDisplayOSD)
#include "tst_tvwalldisplayosd.moc"
