// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/QOSDShowLabel.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"

#include <QtTest>

#include <QFontMetrics>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <memory>

using UICommonMdl::FyTVWallDisplayScreen;
using UICommonMdl::QOSDShowLabel;

namespace {

// Steps the ticker by hand only, so that no tick of the real timer comes in between.
class ProbeLabel : public QOSDShowLabel
{
public:
    using QOSDShowLabel::QOSDShowLabel;
    // Calls the base handler directly with the label's own timer id. This bypasses both the
    // override below and any event filter, so a tick takes effect at once even while TickFreezer
    // is installed.
    void Tick()
    {
        QTimerEvent event(ScrollTimerId());
        QOSDShowLabel::timerEvent(&event);
    }

protected:
    // Drops ticks delivered by the event loop, so the offset moves only through Tick(), even when
    // a test processes events.
    void timerEvent(QTimerEvent *) override { }
};

// Measures only the first MaxLines lines, so a longer line after them does not widen the result.
// An empty text gives one empty line and thus width 0.
int widestLine(const QFontMetrics &metrics, const QString &strText)
{
    int iWidest = 0;
    const QStringList lines = strText.split(QLatin1Char('\n'));
    for (int i = 0; i < std::min<int>(lines.size(), QOSDShowLabel::MaxLines); ++i)
        iWidest = std::max(iWidest, metrics.horizontalAdvance(lines.at(i)));
    return iWidest;
}

// The ticker as its rule draws it: the background, then the shown text once every text width.
QImage tickerReference(const QOSDShowLabel &label, const QString &strRawText, int iDirection,
                       const QColor &colorText, const QColor &colorBack)
{
    // Starting from transparent pixels keeps the alpha of a translucent background in the result,
    // as a grab of the label must have it too.
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(label.font());
    const QFontMetrics metrics(label.font());
    const QString strShow = label.GetShowText();
    const int iShowWidth = widestLine(metrics, strShow);
    painter.setPen(colorBack);
    painter.setBrush(colorBack);
    // The one-pixel outline extends past the given rectangle on the right and bottom, hence the
    // minus one: a 480x36 label passes 479 and 35 and is covered to its edges.
    painter.drawRect(0, 0, label.width() - 1, label.height() - 1);
    // With direction 1 a growing offset moves the text left, otherwise right. For a 480-pixel
    // label, shown width 200 and offset 30, direction 1 draws copies at -30, 170 and 370. With
    // direction 0 and a raw text width of 180 they start at -150, then 50, 250 and 450. The start
    // uses the raw text's width but the step uses the shown text's, which must be above zero or
    // the loop below would not end.
    const int iX0 = iDirection == 1 ? -label.GetScrollOffset()
                                    : label.GetScrollOffset() - widestLine(metrics, strRawText);
    painter.setPen(colorText);
    for (int iX = iX0; iX < label.width(); iX += iShowWidth)
        painter.drawText(QRect(iX, 0, iShowWidth, label.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         strShow);
    return image;
}

// QImage's equality also compares the pixel format, so both sides go through this conversion.
// Without it, images with equal colours could still count as different.
QImage comparable(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What the window system holds for the window, as against a fresh paint of it.
QImage shownPixels(QWidget *pWindow)
{
    return comparable(pWindow->screen()
                          ->grabWindow(pWindow->winId(), 0, 0, pWindow->width(), pWindow->height())
                          .toImage());
}

// Holds the captions' scroll ticks back while installed, so that their pixels can be compared.
class TickFreezer : public QObject
{
public:
    // A filter on the application object sees events before their receiver does, so one object
    // holds back the captions without touching each label. The effect lasts exactly as long as
    // this object is in scope.
    TickFreezer() { QCoreApplication::instance()->installEventFilter(this); }
    ~TickFreezer() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *pObject, QEvent *pEvent) override
    {
        // Returning true swallows the event. Other timers and all other events pass through, so
        // repaints still happen while the captions stand still.
        return pEvent->type() == QEvent::Timer && qobject_cast<QOSDShowLabel *>(pObject);
    }
};

// Delivers the update requests already queued, then lets the event loop handle what is pending.
// Timer events can arrive here too, so a caller comparing pixels needs labels whose ticks are held
// back, by ProbeLabel or by TickFreezer.
void flushRepaints()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

// Checks the scrolling captions at three levels. The first test compares a lone label with
// tickerReference, an independent drawing of the same rule. The second steps labels in a shown
// window and compares what the window holds with a full grab, which exposes pixels left stale by
// partial updates. The third lets the real timers run and compares each caption with a newly built
// label stepped to the same offset. Qt Test pairs each _data slot with the test of the same name.
class TestOSDLabelPaint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void labelPaintsTheTickerAtEveryOffset_data();
    void labelPaintsTheTickerAtEveryOffset();
    void windowShowsAFreshPaintAfterEveryTick_data();
    void windowShowsAFreshPaintAfterEveryTick();
    void timedCaptionsShowWhatAFreshLabelPaints();
};

void TestOSDLabelPaint::labelPaintsTheTickerAtEveryOffset_data()
{
    // Column names and types must match the QFETCH lines of the test. In the rows, align 0 is
    // left, 1 centred and 2 right, while direction 1 runs right to left and 0 left to right.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("rightToLeft");

    const QColor opaque(0, 0, 96);
    const QString strCamera = QStringLiteral("Camera 17 - North gate, lane 3 - recording");
    const QString strPlain;
    QTest::newRow("short text runs right to left")
        << strCamera << QSize(480, 36) << 24 << 0 << 1 << opaque << strPlain << false;
    QTest::newRow("short text runs left to right")
        << strCamera << QSize(480, 36) << 24 << 0 << 0 << opaque << strPlain << false;
    QTest::newRow("text wider than the label")
        << strCamera << QSize(150, 30) << 20 << 0 << 1 << opaque << strPlain << false;
    QTest::newRow("centred lines") << QStringLiteral("Gate\r\nNorth gate, lane 2\nExit")
                                   << QSize(320, 70) << 18 << 1 << 1 << opaque << strPlain << false;
    QTest::newRow("right-aligned lines left to right")
        << QStringLiteral("Hall\nHall B east wing") << QSize(260, 50) << 16 << 2 << 0 << opaque
        << strPlain << false;
    // Four lines at 14 pixels cannot fit into a height of 30, so this row covers text that is cut
    // off vertically.
    QTest::newRow("lines taller than the label")
        << QStringLiteral("one\ntwo\nthree\nfour") << QSize(200, 30) << 14 << 0 << 1 << opaque
        << strPlain << false;
    QTest::newRow("translucent background") << strCamera << QSize(300, 30) << 15 << 0 << 1
                                            << QColor(0, 0, 255, 128) << strPlain << false;
    QTest::newRow("bold typeface") << strCamera << QSize(300, 30) << 15 << 0 << 1 << opaque
                                   << QStringLiteral("font-weight: bold") << false;
    // Slanted j and f can put ink outside their advance width, which is the distance between
    // copies, so neighbouring copies may touch at the seam.
    QTest::newRow("italic glyphs reaching past their cell")
        << QStringLiteral("jigsaw fjord ff\nj jetty f") << QSize(90, 50) << 19 << 0 << 1 << opaque
        << QStringLiteral("font-style: italic") << false;
    QTest::newRow("underlined text") << strCamera << QSize(300, 30) << 15 << 0 << 1 << opaque
                                     << QStringLiteral("text-decoration: underline") << false;
    // The letter e after \xe9 is written as \x65 because a hex escape takes in every hex digit
    // that follows; a plain e would become part of the escape.
    QTest::newRow("tabs, returns and latin-1 letters")
        << QString::fromLatin1("Caf\xe9\tentr\xe9\x65\rNord \xbd \xff") << QSize(300, 30) << 17 << 0
        << 1 << opaque << strPlain << false;
    // Latin-1 maps this byte to U+009C, which Qt's text drawing treats as a separator between
    // longer and shorter variants of one text.
    QTest::newRow("length-variant separator")
        << QString::fromLatin1("Long caption here\x9cShort") << QSize(300, 30) << 17 << 0 << 1
        << opaque << strPlain << false;
    // tickerReference takes no account of the label's layout direction, so this row demands the
    // same pixels as a left-to-right layout would give.
    QTest::newRow("right-to-left layout")
        << strCamera << QSize(300, 30) << 15 << 0 << 1 << opaque << strPlain << true;
    QTest::newRow("one pixel wide")
        << strCamera << QSize(1, 30) << 15 << 0 << 1 << opaque << strPlain << false;
}

void TestOSDLabelPaint::labelPaintsTheTickerAtEveryOffset()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(int, fontPixels);
    QFETCH(int, align);
    QFETCH(int, direction);
    QFETCH(QColor, back);
    QFETCH(QString, style);
    QFETCH(bool, rightToLeft);

    QWidget parent;
    parent.setStyleSheet(QStringLiteral("QLabel{background-color: transparent;color:yellow}"));
    ProbeLabel label(&parent, 0);
    label.setGeometry(QRect(QPoint(0, 0), size));
    label.setStyleSheet(QStringLiteral("font-size: %1px;").arg(fontPixels) + style);
    if (rightToLeft)
        label.setLayoutDirection(Qt::RightToLeft);
    // An unshown label takes its font from the style sheet only when polished. Without this call,
    // label.font() could still be the default one when the widths are measured below.
    label.ensurePolished();
    const QColor colorText(255, 255, 0);
    int iSpeed = 4;
    label.setOSDText(text, colorText, back, iSpeed, align, direction);

    const int iShowWidth = widestLine(QFontMetrics(label.font()), label.GetShowText());
    // A zero width would keep the drawing loop in tickerReference from ever advancing, so the test
    // has to stop here first.
    QVERIFY(iShowWidth > 0);
    // The comparison comes before the tick, so the untouched start position is checked as well.
    // Every step is taken but only some are compared, to save time: for a shown width of 100 these
    // are ticks 0 to 3, the multiples of 17 up to 102, and 99 to 101 around one full text width.
    for (int iTick = 0; iTick <= iShowWidth + 2; ++iTick) {
        const bool bNearStart = iTick < 4 || iTick % 17 == 0;
        const bool bNearWrap = std::abs(iTick - iShowWidth) <= 1;
        if (bNearStart || bNearWrap) {
            QVERIFY2(comparable(label.grab().toImage())
                         == tickerReference(label, text, direction, colorText, back),
                     qPrintable(QStringLiteral("offset %1").arg(label.GetScrollOffset())));
        }
        label.Tick();
    }
}

void TestOSDLabelPaint::windowShowsAFreshPaintAfterEveryTick_data()
{
    QTest::addColumn<bool>("onScreen");
    QTest::addColumn<int>("labels");
    // Each label overlaps the next by a few pixels, the last one by none; two run the other
    // way and one has a translucent background.
    QTest::newRow("eight captions on a screen") << true << 8;
    // Nothing covers it, so Qt may shift its pixels itself.
    QTest::newRow("lone caption running right") << false << 1;
}

void TestOSDLabelPaint::windowShowsAFreshPaintAfterEveryTick()
{
    QFETCH(bool, onScreen);
    QFETCH(int, labels);
    // The window owns the labels created below as its children, so vecLabels holds plain pointers
    // that are valid only while pWindow lives.
    std::unique_ptr<QWidget> pWindow;
    if (onScreen)
        pWindow = std::make_unique<FyTVWallDisplayScreen>(nullptr, 2, 2);
    else
        pWindow = std::make_unique<QWidget>();
    pWindow->resize(480, 266);
    pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(pWindow.get()));

    std::vector<ProbeLabel *> vecLabels;
    for (int i = 0; i < labels; ++i) {
        auto *pLabel = new ProbeLabel(pWindow.get(), 100 + i);
        // With eight labels in 266 pixels the tops are 0, 33, 66, 99, 133, 166, 199 and 232. At a
        // height of 36 each one reaches two or three pixels into the next, and the last is cut off
        // by the window's lower edge. Changing the window height or the label height changes this
        // overlap.
        const int iTop = i * pWindow->height() / labels;
        pLabel->setGeometry(0, iTop, pWindow->width() - 8 * i, 36);
        pLabel->setStyleSheet(QStringLiteral("font-size: 24px"));
        const QColor colorBack = i == 5 ? QColor(0, 0, 255, 128) : QColor(0, 0, 0);
        int iAlign = i % 3;
        // Of eight labels, the third and the last run to the right. A lone label is also the last
        // one, which gives the second data row its direction.
        const int iDirection = i == 2 || i == labels - 1 ? 0 : 1;
        pLabel->setOSDText(QStringLiteral("Camera %1 - North gate, lane %1").arg(i + 1),
                           QColor(255, 255, 255), colorBack, 1 + i % 4, iAlign, iDirection);
        pLabel->show();
        // Stacks later captions above earlier ones, so in the shared rows an update of the lower
        // caption must not show over the upper one.
        pLabel->raise();
        vecLabels.push_back(pLabel);
    }
    flushRepaints();
    // Establishes that window and grab agree before any tick, so a later mismatch comes from the
    // scrolling.
    QCOMPARE(shownPixels(pWindow.get()), comparable(pWindow->grab().toImage()));

    const int iWrap
        = widestLine(vecLabels.front()->fontMetrics(), vecLabels.front()->GetShowText());
    // All labels step before a single flush, so overlapping captions have their updates pending
    // together. Compared are the first five ticks, each multiple of 23, and the stretch from iWrap
    // - 1 to iWrap + 3. iWrap is measured on the first label only.
    for (int iTick = 1; iTick <= iWrap + 3; ++iTick) {
        for (ProbeLabel *pLabel : vecLabels)
            pLabel->Tick();
        flushRepaints();
        if (iTick < 6 || iTick % 23 == 0 || iTick >= iWrap - 1) {
            QVERIFY2(shownPixels(pWindow.get()) == comparable(pWindow->grab().toImage()),
                     qPrintable(QStringLiteral("tick %1").arg(iTick)));
        }
    }

    // A blanked caption shows what lies beneath it again.
    vecLabels.back()->HideTime();
    flushRepaints();
    QCOMPARE(shownPixels(pWindow.get()), comparable(pWindow->grab().toImage()));
}

void TestOSDLabelPaint::timedCaptionsShowWhatAFreshLabelPaints()
{
    // Eight captions of the four speeds, each a few pixels over the next, stepped by their
    // timers.
    FyTVWallDisplayScreen screen(nullptr, 2, 2);
    screen.resize(480, 270);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    std::vector<FyGUI::StructOSDInfo> vecInfos;
    for (int i = 0; i < 8; ++i) {
        FyGUI::StructOSDInfo struInfo;
        struInfo.iTextRed = 255;
        struInfo.iTextGreen = 255;
        struInfo.iBackBlue = i == 6 ? 96 : 0;
        struInfo.nRight = 8192;
        struInfo.nTop = i * 1024;
        // Each box ends 64 units before the next begins; the second, for example, spans 1024 to
        // 1984.
        struInfo.nBottom = (i + 1) * 1024 - 64;
        struInfo.cMoveMode = i == 3 ? 0 : 1;
        struInfo.cScrollSpeed = static_cast<int8_t>(1 + i % 4);
        struInfo.cFontScale = 80;
        struInfo.cAlign = static_cast<int8_t>(i % 3);
        struInfo.strText = "Camera " + std::to_string(i + 1) + " - North gate, lane 2";
        vecInfos.push_back(struInfo);
    }
    screen.SetOSDInfo(vecInfos);
    // Slots start as null and are filled by label index, so the order findChildren returns does
    // not matter. Hidden labels are skipped, and the check below fails if some entry of vecInfos
    // has no visible label.
    std::vector<QOSDShowLabel *> vecLabels(vecInfos.size());
    for (QOSDShowLabel *pLabel : screen.findChildren<QOSDShowLabel *>()) {
        if (!pLabel->isHidden())
            vecLabels.at(pLabel->GetLabelIndex()) = pLabel;
    }
    QVERIFY(std::find(vecLabels.cbegin(), vecLabels.cend(), nullptr) == vecLabels.cend());

    for (int iRound = 1; iRound <= 3; ++iRound) {
        // QTRY_VERIFY keeps the event loop running while it waits, which is what lets the real
        // timers fire. The slowest caption decides: the rounds begin once all offsets have reached
        // 7, 14 and 21.
        QTRY_VERIFY(std::all_of(vecLabels.cbegin(), vecLabels.cend(), [iRound](auto *pLabel) {
            return pLabel->GetScrollOffset() >= 7 * iRound;
        }));
        // Must be a named object, since a temporary would be gone before the next statement. It
        // comes before the flush so that no caption moves between painting and comparing, and its
        // end with each round lets the timers carry on.
        const TickFreezer freezer;
        flushRepaints();
        QVERIFY2(shownPixels(&screen) == comparable(screen.grab().toImage()),
                 qPrintable(QStringLiteral("round %1").arg(iRound)));
        for (QOSDShowLabel *pLabel : vecLabels) {
            const FyGUI::StructOSDInfo &struInfo = vecInfos.at(pLabel->GetLabelIndex());
            // Parented to the screen to inherit the same style sheets, and given the caption's
            // object name so that selectors by name match too. It is never shown, so it does not
            // cover the captions, and it leaves the screen again at the end of each pass.
            ProbeLabel fresh(&screen, 99);
            fresh.setObjectName(pLabel->objectName());
            fresh.setGeometry(pLabel->geometry());
            fresh.setStyleSheet(pLabel->styleSheet());
            fresh.ensurePolished();
            int iAlign = struInfo.cAlign;
            fresh.setOSDText(QString::fromStdString(struInfo.strText), QColor(255, 255, 0),
                             QColor(0, 0, struInfo.iBackBlue), struInfo.cScrollSpeed, iAlign,
                             struInfo.cMoveMode);
            // The loop below waits for an exact offset. It relies on the fresh label having the
            // same text and speed, and so passing through the same offsets as the caption.
            QCOMPARE(fresh.GetShowText(), pLabel->GetShowText());
            while (fresh.GetScrollOffset() != pLabel->GetScrollOffset())
                fresh.Tick();
            // Compares the labels themselves, whereas the check above compared the whole window.
            // Errors that timed scrolling leaves inside a single caption show up here.
            QVERIFY2(comparable(fresh.grab().toImage()) == comparable(pLabel->grab().toImage()),
                     qPrintable(QStringLiteral("round %1, caption %2, offset %3")
                                    .arg(iRound)
                                    .arg(pLabel->GetLabelIndex())
                                    .arg(pLabel->GetScrollOffset())));
        }
    }
}

// Supplies main() with the application object that widgets and TickFreezer need. The moc output is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestOSDLabelPaint)
#include "tst_osdlabelpaint.moc"
