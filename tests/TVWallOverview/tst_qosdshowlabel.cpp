// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/QOSDShowLabel.h"

#include <QtTest>

#include <QAbstractEventDispatcher>
#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <map>
#include <vector>

using UICommonMdl::QOSDShowLabel;

namespace {

// Reaches the scroll timer the way the event loop would, one step at a time.
class ProbeLabel : public QOSDShowLabel
{
public:
    using QOSDShowLabel::QOSDShowLabel;
    // Zero means that the label is not scrolling.
    int TimerId() const { return ScrollTimerId(); }
    // Delivers one step synchronously with the label's own timer id. A test that does not run the
    // event loop can therefore count steps exactly, with no real tick in between.
    void Tick()
    {
        QTimerEvent event(ScrollTimerId());
        timerEvent(&event);
    }
    void ForeignTick()
    {
        // The offset of 1000 makes the id differ from the label's own, so the label must ignore
        // the event.
        QTimerEvent event(ScrollTimerId() + 1000);
        timerEvent(&event);
    }
};

// Serves as parent of a label. Qt passes a mouse event that a child ignores on to its parent, so a
// count above zero means the label let one through. The second press of a double click arrives as
// a double click event, which is why both handlers count.
class PressCounter : public QWidget
{
public:
    int m_iPresses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++m_iPresses; }
    void mouseDoubleClickEvent(QMouseEvent *) override { ++m_iPresses; }
};

// Equal character widths make the number of padding blanks predictable. The style hint asks for a
// similar font where the named one is absent, and a pixel size keeps the result independent of the
// screen's resolution.
QFont monospace()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(12);
    return font;
}

// Sets a caption the way the screen does, with lvalues for the reference parameters.
void setCaption(QOSDShowLabel &label, const QString &strText, int iSpeed, int iAlign,
                int iDirection, const QColor &text = Qt::red, const QColor &back = Qt::blue)
{
    // setOSDText() takes the colours before the numbers, whereas this helper has them last so that
    // they can be left out.
    label.setOSDText(strText, text, back, iSpeed, iAlign, iDirection);
}

// Scans column by column, so the first match is the leftmost. It returns -1 when the colour is
// absent. Only exact matches count, which skips the blended edges of glyphs.
int leftmostColumnOf(const QImage &image, const QColor &color)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) == color)
                return x;
    return -1;
}

// True for an empty image as well, so callers have to give the widget a size first.
bool allPixelsAre(const QImage &image, const QColor &color)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) != color)
                return false;
    return true;
}

// Records the scroll ticks of captions, and each repaint pass of their window as a separator.
class TickRecorder : public QObject
{
public:
    // A null pointer can never equal a recorded caption, so it works as the separator in the list.
    static constexpr QObject *PaintPass = nullptr;
    std::vector<const QObject *> m_vecTicks;

protected:
    // Must be installed on the captions for their ticks and on the window for its UpdateRequest
    // events. Returning false lets the events through, so scrolling and painting go on while being
    // recorded.
    bool eventFilter(QObject *pObject, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::Timer)
            m_vecTicks.push_back(pObject);
        else if (pEvent->type() == QEvent::UpdateRequest)
            m_vecTicks.push_back(PaintPass);
        return false;
    }
};

int paintPasses(const TickRecorder &recorder)
{
    return static_cast<int>(std::count(recorder.m_vecTicks.cbegin(), recorder.m_vecTicks.cend(),
                                       TickRecorder::PaintPass));
}

// Deletes a caption and hides another when its own caption gets its first tick.
class TickSaboteur : public QObject
{
public:
    QPointer<QOSDShowLabel> m_pDelete;
    QPointer<QOSDShowLabel> m_pHide;
    int m_iTicks = 0;

protected:
    // The counter goes up for timer events only, and the damage is done on the first one. A filter
    // runs before the object gets its event, so both captions leave while the step is still being
    // handed out. The QPointer turns null on deletion, which the test uses as proof that this ran.
    bool eventFilter(QObject *, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::Timer && ++m_iTicks == 1) {
            delete m_pDelete;
            m_pHide->hide();
        }
        return false;
    }
};

// The timers of the application's own objects, where a running caption's timer would be.
QList<int> applicationTimers()
{
    QList<int> lstIds;
    // Looks at direct children of the application object only. Sorting lets two results be
    // compared even if the timers are listed in another order.
    for (QObject *pChild : QCoreApplication::instance()->children()) {
        const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(pChild);
        for (const QAbstractEventDispatcher::TimerInfo &info : timers)
            lstIds << info.timerId;
    }
    std::sort(lstIds.begin(), lstIds.end());
    return lstIds;
}

// Gives "0\n1\n2" for 3, with no feed at the end, so the count equals the number of lines.
QString numberedLines(int iCount)
{
    QStringList lines;
    for (int i = 0; i < iCount; ++i)
        lines << QString::number(i);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Most tests set a caption and then read the shown text, the offset or a grabbed image. Tests of
// exact steps call ProbeLabel::Tick() and never run the event loop, while those about real timers
// show a window and wait with QTRY_VERIFY, since the moment of a tick is not fixed.
class TestQOSDShowLabel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newLabelShowsNothing();
    void speedChoosesScrollInterval_data();
    void speedChoosesScrollInterval();
    void setTextStartsTimerForScrollingSpeeds_data();
    void setTextStartsTimerForScrollingSpeeds();
    void linesAreSplitAtLineFeeds_data();
    void linesAreSplitAtLineFeeds();
    void shorterLinesArePaddedByAlignment_data();
    void shorterLinesArePaddedByAlignment();
    void fittingTextEntersFromTheFarSide();
    void offsetWrapsAfterTextWidthTicks();
    void foreignTimersDoNotScroll();
    void realTimerScrollsWhileShown();
    void hidingStopsTheTimer();
    void captionsOfOneSpeedStepTogether();
    void captionsLeavingDuringAStepGetNoTick();
    void stoppedCaptionsLeaveNoTimerRunning();
    void speedZeroResetsOffset();
    void fontChangeRemeasuresTheText();
    void paintsBackgroundAndText();
    void directionMovesTextThePartWay_data();
    void directionMovesTextThePartWay();
    void unknownDirectionPaintsOnlyBackground();
    void hideTimeBlanksUntilNextText();
    void sizeHintMeasuresShownText();
    void mouseEventsAreSwallowed();
    void substrCountsWideCharactersTwice_data();
    void substrCountsWideCharactersTwice();
    void highBitMarksWideCharacter();
    void hostileCaptionsStayBounded_data();
    void hostileCaptionsStayBounded();
    void hugeLabelPaintsOnlyTheExposedPart();
};

void TestQOSDShowLabel::newLabelShowsNothing()
{
    ProbeLabel label(nullptr, 5);
    QCOMPARE(label.GetLabelIndex(), 5);
    QVERIFY(label.GetShowText().isEmpty());
    QCOMPARE(label.GetScrollOffset(), 0);
    QCOMPARE(label.TimerId(), 0);
    // The caption is not kept as QLabel's own text, so text() stays empty; GetShowText() is the
    // one to read.
    QVERIFY(label.text().isEmpty());
    QVERIFY(label.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(label.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(label.windowOpacity(), 1.0);
    label.resize(40, 20);
    // Before the first caption not even a background is painted.
    QVERIFY(allPixelsAre(label.grab().toImage(), Qt::transparent));

    QSignalSpy spy(&label, &QOSDShowLabel::SignalOtherLabelUnSelect);
    label.SetLabelSelect(true);
    label.SetOtherLabelUnSelect(true);
    // The selection setters are expected to emit nothing, whatever they are given.
    QCOMPARE(spy.count(), 0);
}

void TestQOSDShowLabel::speedChoosesScrollInterval_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("interval");
    // An interval of 0 means that no timer runs. Speeds 1 to 4 scroll, and anything outside that
    // range counts as static instead of being moved to the nearest valid speed.
    QTest::newRow("static") << 0 << 0;
    QTest::newRow("slowest") << 1 << 42;
    QTest::newRow("second") << 2 << 20;
    QTest::newRow("third") << 3 << 15;
    QTest::newRow("fastest") << 4 << 13;
    QTest::newRow("above the range") << 5 << 0;
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("byte maximum") << 127 << 0;
}

void TestQOSDShowLabel::speedChoosesScrollInterval()
{
    QFETCH(int, speed);
    QFETCH(int, interval);
    QCOMPARE(QOSDShowLabel::ScrollIntervalMs(speed), interval);
}

void TestQOSDShowLabel::setTextStartsTimerForScrollingSpeeds_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("running");
    QTest::newRow("static") << 0 << false;
    QTest::newRow("speed 1") << 1 << true;
    QTest::newRow("speed 4") << 4 << true;
    QTest::newRow("unknown speed") << 9 << false;
    QTest::newRow("negative speed") << -4 << false;
}

void TestQOSDShowLabel::setTextStartsTimerForScrollingSpeeds()
{
    QFETCH(int, speed);
    QFETCH(bool, running);
    ProbeLabel label(nullptr, 0);
    // Starting at speed 2 gives every row a running timer, so the rows expecting none prove that
    // it was stopped and not merely never started. The label is not shown here, so a caption
    // starts its timer even before the first show.
    setCaption(label, QStringLiteral("Gate 3"), 2, 0, 1);
    QVERIFY(label.TimerId() != 0);
    setCaption(label, QStringLiteral("Gate 3"), speed, 0, 1);
    QCOMPARE(label.TimerId() != 0, running);
}

void TestQOSDShowLabel::linesAreSplitAtLineFeeds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one line") << "Lobby"
                              << "Lobby";
    // A carriage return is dropped only when a line feed directly follows it. That is why "A\nB\r"
    // keeps its last character, and why a line without one must not lose its final letter.
    QTest::newRow("CR LF pairs") << "North\r\nSouth"
                                 << "North\nSouth";
    QTest::newRow("bare line feeds keep every character") << "AB\nCD"
                                                          << "AB\nCD";
    QTest::newRow("one character line") << "X\nYZ"
                                        << "X\nYZ";
    QTest::newRow("a lone carriage return is the line break") << "\r\nA"
                                                              << "\nA";
    QTest::newRow("leading and double feeds give empty lines") << "\n\nA"
                                                               << "\n\nA";
    QTest::newRow("trailing feed gives an empty last line") << "A\r\n"
                                                            << "A\n";
    QTest::newRow("last line keeps its carriage return") << "A\nB\r"
                                                         << "A\nB\r";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("twenty lines stay") << numberedLines(20) << numberedLines(20);
    QTest::newRow("later lines are dropped") << numberedLines(25) << numberedLines(20);
}

void TestQOSDShowLabel::linesAreSplitAtLineFeeds()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QOSDShowLabel label(nullptr, 0);
    label.setFont(monospace());
    // With a width of 1 there is no room to spare, so no blanks for entering from the far side are
    // added to the expected text.
    label.resize(1, 20);
    setCaption(label, text, 0, 0, 1);
    QCOMPARE(label.GetShowText(), shown);

    // The method appends to the string it is given and does not clear it first. It needs no
    // alignment argument, so it works with the one left by setCaption() above.
    QString strAppended = QStringLiteral("kept:");
    label.GetStringByRowAndInstall(text, strAppended);
    QCOMPARE(strAppended, QStringLiteral("kept:") + shown);
}

void TestQOSDShowLabel::shorterLinesArePaddedByAlignment_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("left adds nothing") << 0 << "ABCDEFG\nABCD"
                                       << "ABCDEFG\nABCD";
    // The rows fit one rule: half the difference to the longest line, rounded up, goes on each
    // side for centre, and twice that goes in front for right. Three narrower gives 2 and 2, or 4
    // in front; one narrower gives 2 in front, as in "  AB". A right-aligned line can therefore
    // end up longer than the longest one.
    QTest::newRow("centre, three narrower: two on each side") << 1 << "ABCDEFG\nABCD"
                                                              << "ABCDEFG\n  ABCD  ";
    QTest::newRow("centre, two narrower: one on each side") << 1 << "ABCDEF\nABCD"
                                                            << "ABCDEF\n ABCD ";
    QTest::newRow("right, three narrower: four in front") << 2 << "ABCDEFG\nABCD"
                                                          << "ABCDEFG\n    ABCD";
    // An empty line stays empty, although it is the shortest of all.
    QTest::newRow("empty lines are not padded") << 2 << "ABC\n\nAB"
                                                << "ABC\n\n  AB";
    QTest::newRow("first longest line is the measure") << 2 << "AB\nCD\nE"
                                                       << "AB\nCD\n  E";
    QTest::newRow("unknown alignment adds nothing") << 7 << "ABCDEFG\nABCD"
                                                    << "ABCDEFG\nABCD";
}

void TestQOSDShowLabel::shorterLinesArePaddedByAlignment()
{
    QFETCH(int, align);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QOSDShowLabel label(nullptr, 0);
    label.setFont(monospace());
    label.resize(1, 20);
    setCaption(label, text, 0, align, 1);
    QCOMPARE(label.GetShowText(), shown);
}

void TestQOSDShowLabel::fittingTextEntersFromTheFarSide()
{
    QOSDShowLabel label(nullptr, 0);
    label.setFont(monospace());
    const int iChar = label.fontMetrics().horizontalAdvance(QLatin1Char('A'));
    QVERIFY(iChar > 0);

    label.resize(200, 20);
    setCaption(label, QStringLiteral("AB"), 1, 0, 1);
    // Taken after the caption is set, so that the expected count uses the metrics the label has at
    // that point.
    const QFontMetrics metrics = label.fontMetrics();
    const int iTextWidth = metrics.horizontalAdvance(QStringLiteral("AB"));
    // The width of a blank is measured as the growth from "AB" to "AB ", and the division rounds
    // down. With 7-pixel characters this is (200 - 14) / 7 = 26 blanks in front. One more blank
    // always follows the text.
    const int iBlanks
        = (200 - iTextWidth) / (metrics.horizontalAdvance(QStringLiteral("AB ")) - iTextWidth);
    QCOMPARE(label.GetShowText(), QString(iBlanks, QLatin1Char(' ')) + QStringLiteral("AB "));

    // Without more than seven pixels to spare the text stays as it is.
    label.resize(2 * iChar + 7, 20);
    setCaption(label, QStringLiteral("AB"), 1, 0, 1);
    QCOMPARE(label.GetShowText(), QStringLiteral("AB"));
}

void TestQOSDShowLabel::offsetWrapsAfterTextWidthTicks()
{
    ProbeLabel label(nullptr, 0);
    label.setFont(monospace());
    // Ten pixels are far less than the text needs, so no blanks are added and the offset runs over
    // the bare text.
    label.resize(10, 20);
    setCaption(label, QStringLiteral("Platform 2 closed"), 3, 0, 1);
    const int iWidth = label.fontMetrics().horizontalAdvance(label.GetShowText());
    QVERIFY(iWidth > 1);
    // The offset takes the values 0 to iWidth - 1. For a width of 119, 118 ticks lead to 118 and
    // the next one returns to 0. Wrapping a step early or late would make the text jump once per
    // round.
    for (int i = 1; i < iWidth; ++i) {
        label.Tick();
        QCOMPARE(label.GetScrollOffset(), i);
    }
    label.Tick();
    QCOMPARE(label.GetScrollOffset(), 0);
}

void TestQOSDShowLabel::foreignTimersDoNotScroll()
{
    ProbeLabel label(nullptr, 0);
    setCaption(label, QStringLiteral("Exit"), 1, 0, 1);
    label.ForeignTick();
    QCOMPARE(label.GetScrollOffset(), 0);
}

void TestQOSDShowLabel::realTimerScrollsWhileShown()
{
    ProbeLabel label(nullptr, 0);
    label.resize(100, 20);
    setCaption(label, QStringLiteral("Main entrance"), 4, 0, 1);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QVERIFY(label.TimerId() != 0);
    // Needs three real ticks at 13 ms each; the macro keeps the event loop running until then or
    // until its timeout.
    QTRY_VERIFY(label.GetScrollOffset() > 2);
}

void TestQOSDShowLabel::hidingStopsTheTimer()
{
    QWidget parent;
    parent.resize(200, 50);
    ProbeLabel label(&parent, 0);
    parent.show();
    setCaption(label, QStringLiteral("Car park"), 2, 0, 1);
    QVERIFY(label.TimerId() != 0);
    // A hidden caption must not keep waking the application. Showing it again has to restart the
    // scrolling by itself, since no new text is set.
    label.hide();
    QCOMPARE(label.TimerId(), 0);
    label.show();
    QVERIFY(label.TimerId() != 0);
}

// Captions of one speed should move in the same step, so that the window repaints once for all of
// them. The test starts three captions at different moments, records ticks and repaint passes in
// order, and then checks that each pass follows equal numbers of ticks.
void TestQOSDShowLabel::captionsOfOneSpeedStepTogether()
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Each caption starts while the one before it already runs, so their own timers would tick
    // at different moments and make the window repaint once for each of them.
    std::vector<ProbeLabel *> vecLabels;
    for (int i = 0; i < 3; ++i) {
        auto *pLabel = new ProbeLabel(&window, i);
        pLabel->setGeometry(0, i * 30, 200, 25);
        setCaption(*pLabel, QStringLiteral("Gate %1 open").arg(i), 4, 0, 1);
        pLabel->show();
        // Waiting for three steps makes sure this caption is running before the next one starts.
        QTRY_VERIFY(pLabel->GetScrollOffset() >= 3);
        vecLabels.push_back(pLabel);
    }

    TickRecorder recorder;
    window.installEventFilter(&recorder);
    for (ProbeLabel *pLabel : vecLabels)
        pLabel->installEventFilter(&recorder);
    QTRY_VERIFY(paintPasses(recorder) >= 10);
    // The filters come off before the evaluation so that the recorded list no longer changes.
    window.removeEventFilter(&recorder);
    for (ProbeLabel *pLabel : vecLabels)
        pLabel->removeEventFilter(&recorder);

    // Every repaint pass follows as many ticks of each caption as of the others.
    std::map<const QObject *, int> mapTicks;
    // Ticks are collected per caption until a separator arrives, then checked and cleared. Ticks
    // after the last separator are left unchecked, because their repaint was not recorded.
    int iPass = 0;
    for (const QObject *pObject : recorder.m_vecTicks) {
        if (pObject != TickRecorder::PaintPass) {
            ++mapTicks[pObject];
            continue;
        }
        // A pass with no ticks at all is allowed, as a window can repaint for other reasons. One
        // with ticks from one or two captions is not.
        QVERIFY2(mapTicks.size() == vecLabels.size() || mapTicks.empty(),
                 qPrintable(QStringLiteral("pass %1: %2 of 3 captions ticked")
                                .arg(iPass)
                                .arg(mapTicks.size())));
        // Several steps may run before one repaint, so the counts need not be 1. They only have to
        // be equal, for example 2, 2 and 2.
        for (const auto &entry : mapTicks) {
            QVERIFY2(entry.second == mapTicks.cbegin()->second,
                     qPrintable(QStringLiteral("pass %1: %2 against %3 ticks")
                                    .arg(iPass)
                                    .arg(entry.second)
                                    .arg(mapTicks.cbegin()->second)));
        }
        mapTicks.clear();
        ++iPass;
    }
}

// A step that hands out ticks to several captions must cope with some of them vanishing halfway.
// The first caption's tick deletes the second and hides the third, and afterwards the first must
// scroll on while the hidden one stands still.
void TestQOSDShowLabel::captionsLeavingDuringAStepGetNoTick()
{
    QWidget window;
    window.resize(200, 100);
    auto *pFirst = new ProbeLabel(&window, 0);
    auto *pDeleted = new ProbeLabel(&window, 1);
    auto *pHidden = new ProbeLabel(&window, 2);
    // The captions are set in this order so that pFirst starts before the two it removes.
    for (ProbeLabel *pLabel : { pFirst, pDeleted, pHidden }) {
        pLabel->resize(200, 25);
        setCaption(*pLabel, QStringLiteral("Lift out of order"), 2, 0, 1);
    }
    TickSaboteur saboteur;
    saboteur.m_pDelete = pDeleted;
    saboteur.m_pHide = pHidden;
    pFirst->installEventFilter(&saboteur);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTRY_VERIFY(pFirst->GetScrollOffset() >= 3);
    QVERIFY(saboteur.m_pDelete.isNull());
    QVERIFY(pHidden->isHidden());
    QCOMPARE(pHidden->TimerId(), 0);
    // The offset is compared with itself later rather than with zero, so the test does not depend
    // on how far the caption got before it was hidden.
    const int iHiddenOffset = pHidden->GetScrollOffset();
    QTRY_VERIFY(pFirst->GetScrollOffset() >= 6);
    QCOMPARE(pHidden->GetScrollOffset(), iHiddenOffset);
}

void TestQOSDShowLabel::stoppedCaptionsLeaveNoTimerRunning()
{
    // The application may have timers of its own, so the list before is the measure and not an
    // empty one.
    const QList<int> lstBefore = applicationTimers();
    {
        QWidget window;
        window.resize(200, 140);
        std::vector<ProbeLabel *> vecLabels;
        // One caption for each scrolling speed, so that all four intervals are in use at once.
        for (int iSpeed = 1; iSpeed <= 4; ++iSpeed) {
            auto *pLabel = new ProbeLabel(&window, iSpeed);
            pLabel->setGeometry(0, iSpeed * 30 - 30, 200, 25);
            setCaption(*pLabel, QStringLiteral("Speed %1").arg(iSpeed), iSpeed, 0, 1);
            vecLabels.push_back(pLabel);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The first caption is the slowest, at 42 ms, so waiting for it gives the faster ones time
        // to tick as well.
        QTRY_VERIFY(vecLabels.front()->GetScrollOffset() >= 2);
        vecLabels.at(0)->hide();
        vecLabels.at(1)->hide();
        // Three ways of stopping are covered: hiding for speeds 1 and 2, a static caption for
        // speed 3, and destruction at the end of the block for speed 4, which is still running
        // then.
        setCaption(*vecLabels.at(2), QStringLiteral("Stands still"), 0, 0, 1);
        QCOMPARE(vecLabels.at(2)->TimerId(), 0);
        QVERIFY(vecLabels.at(3)->TimerId() != 0);
    }
    QCOMPARE(applicationTimers(), lstBefore);
}

void TestQOSDShowLabel::speedZeroResetsOffset()
{
    ProbeLabel label(nullptr, 0);
    setCaption(label, QStringLiteral("Car park"), 2, 0, 1);
    label.Tick();
    label.Tick();
    QCOMPARE(label.GetScrollOffset(), 2);
    // Going from one scrolling speed to another keeps the position, so a repeated caption does not
    // jump back. Only the static speed sets the offset to 0, where text would otherwise stay
    // shifted for good.
    setCaption(label, QStringLiteral("Car park"), 1, 0, 1);
    QCOMPARE(label.GetScrollOffset(), 2);
    setCaption(label, QStringLiteral("Car park"), 0, 0, 1);
    QCOMPARE(label.GetScrollOffset(), 0);
}

void TestQOSDShowLabel::fontChangeRemeasuresTheText()
{
    ProbeLabel label(nullptr, 0);
    label.setFont(monospace());
    label.resize(1, 20);
    setCaption(label, QStringLiteral("ABC"), 1, 0, 1);
    QFont larger = monospace();
    larger.setPixelSize(30);
    // No caption is set after the font changes, so the label has to measure again on its own. With
    // the old, smaller width the offset would wrap before reaching iWidth - 1.
    label.setFont(larger);
    const int iWidth = QFontMetrics(larger).horizontalAdvance(QStringLiteral("ABC"));
    for (int i = 1; i < iWidth; ++i)
        label.Tick();
    QCOMPARE(label.GetScrollOffset(), iWidth - 1);
    label.Tick();
    QCOMPARE(label.GetScrollOffset(), 0);
}

void TestQOSDShowLabel::paintsBackgroundAndText()
{
    QOSDShowLabel label(nullptr, 0);
    label.setFont(monospace());
    label.resize(120, 30);
    setCaption(label, QStringLiteral("WWW"), 0, 0, 1, QColor(255, 0, 0), QColor(0, 0, 255));
    const QImage image = label.grab().toImage();
    // Two opposite corners stand for the whole background. The text check only asks for one pixel
    // of the pure text colour, because glyph shapes depend on the font.
    QCOMPARE(image.pixelColor(0, 0), QColor(0, 0, 255));
    QCOMPARE(image.pixelColor(119, 29), QColor(0, 0, 255));
    QVERIFY(leftmostColumnOf(image, QColor(255, 0, 0)) >= 0);
}

void TestQOSDShowLabel::directionMovesTextThePartWay_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("step");
    QTest::newRow("1 runs right to left") << 1 << -1;
    QTest::newRow("0 runs left to right") << 0 << 1;
}

void TestQOSDShowLabel::directionMovesTextThePartWay()
{
    QFETCH(int, direction);
    QFETCH(int, step);
    ProbeLabel label(nullptr, 0);
    label.setFont(monospace());
    label.resize(120, 30);
    setCaption(label, QStringLiteral("WWW"), 1, 0, direction, Qt::red, Qt::blue);
    const int iStart = leftmostColumnOf(label.grab().toImage(), Qt::red);
    // The text must start far enough from both edges for three steps either way, or a clipped
    // glyph would falsify the leftmost column.
    QVERIFY(iStart > 5 && iStart < 110);
    for (int i = 1; i <= 3; ++i) {
        label.Tick();
        // The offset itself grows for both directions, so the picture is what tells them apart:
        // one pixel per tick, to the left for 1 and to the right for 0.
        QCOMPARE(leftmostColumnOf(label.grab().toImage(), Qt::red), iStart + i * step);
    }
}

void TestQOSDShowLabel::unknownDirectionPaintsOnlyBackground()
{
    QOSDShowLabel label(nullptr, 0);
    label.resize(80, 20);
    setCaption(label, QStringLiteral("WWW"), 0, 0, 5, Qt::red, Qt::blue);
    // The background is still filled, so a wrong direction leaves a blank caption and not a
    // transparent hole.
    QVERIFY(allPixelsAre(label.grab().toImage(), Qt::blue));
}

void TestQOSDShowLabel::hideTimeBlanksUntilNextText()
{
    QWidget parent;
    parent.resize(200, 50);
    QOSDShowLabel label(&parent, 0);
    label.setGeometry(0, 0, 80, 20);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    setCaption(label, QStringLiteral("WWW"), 1, 0, 1, Qt::red, Qt::blue);
    label.HideTime();
    // The widget itself stays visible; just its painting is suspended, background included. The
    // next setOSDText() ends that without a call to show().
    QVERIFY(label.isVisible());
    QVERIFY(allPixelsAre(label.grab().toImage(), Qt::transparent));
    setCaption(label, QStringLiteral("WWW"), 1, 0, 1, Qt::red, Qt::blue);
    QCOMPARE(label.grab().toImage().pixelColor(0, 0), QColor(Qt::blue));
}

void TestQOSDShowLabel::sizeHintMeasuresShownText()
{
    QOSDShowLabel label(nullptr, 0);
    label.resize(1, 20);
    setCaption(label, QStringLiteral("Hall A\r\nHall B east"), 0, 0, 1);
    // The hint follows the processed text from GetShowText(), not the one passed in. Two lines
    // must be taller than a single line of the font.
    QCOMPARE(label.sizeHint(), label.fontMetrics().size(0, label.GetShowText()));
    QVERIFY(label.sizeHint().height() > label.fontMetrics().height());
}

void TestQOSDShowLabel::mouseEventsAreSwallowed()
{
    PressCounter parent;
    parent.resize(200, 50);
    QOSDShowLabel label(&parent, 0);
    label.setGeometry(10, 10, 80, 20);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // The events go straight to the label, so the parent can count only what the label ignores.
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseClick(&label, Qt::RightButton);
    QTest::mouseDClick(&label, Qt::LeftButton);
    QCOMPARE(parent.m_iPresses, 0);
}

void TestQOSDShowLabel::substrCountsWideCharactersTwice_data()
{
    // Start and end are cell positions, with end excluded. A character from the upper half of
    // Latin-1 fills two cells, its own and a placeholder. In this string a is cell 0, the wide one
    // is 1 and 2, and b is 3, so cells 2 to 4 give just "b".
    const QString strWide = QStringLiteral("a") + QChar(0xE9) + QStringLiteral("b");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("result");
    QTest::newRow("plain prefix") << "camera" << 0 << 3 << "cam";
    QTest::newRow("plain middle") << "camera" << 2 << 4 << "me";
    QTest::newRow("end beyond the text") << "cam" << 1 << 99 << "am";
    QTest::newRow("wide character fills two cells") << strWide << 0 << 2 << strWide.left(2);
    QTest::newRow("ending on the placeholder keeps the character")
        << strWide << 0 << 3 << strWide.left(2);
    QTest::newRow("starting on the placeholder skips the character") << strWide << 2 << 4 << "b";
    QTest::newRow("starting on the wide character") << strWide << 1 << 4 << strWide.mid(1);
    // U+4E2D takes a single cell here, so "x" is cell 1. The doubling depends on the character's
    // code and not on its drawn width.
    QTest::newRow("characters above Latin-1 count once")
        << QString(QChar(0x4E2D)) + "x" << 1 << 2 << "x";
    // Invalid or empty ranges give an empty string, while an end past the text is cut to its
    // length.
    QTest::newRow("negative start") << "camera" << -1 << 3 << "";
    QTest::newRow("start beyond the end") << "camera" << 5 << 3 << "";
    QTest::newRow("start at the end") << "camera" << 3 << 3 << "";
    QTest::newRow("empty text") << "" << 0 << 3 << "";
}

void TestQOSDShowLabel::substrCountsWideCharactersTwice()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, result);
    QOSDShowLabel label(nullptr, 0);
    QCOMPARE(label.substr(text, start, end), result);
}

void TestQOSDShowLabel::highBitMarksWideCharacter()
{
    QOSDShowLabel label(nullptr, 0);
    QVERIFY(!label.is_chinese('a'));
    // 0x7F and 0x80 are the neighbours on either side of the limit. Where char is signed the upper
    // values are negative, so a plain comparison with 0x80 would not find them.
    QVERIFY(!label.is_chinese(char(0x7F)));
    QVERIFY(label.is_chinese(char(0x80)));
    QVERIFY(label.is_chinese(char(0xFF)));
}

// Captions may be of any size, so these rows push the number of lines, the line length, the
// padding and the label width to extremes. The different-lengths row needs the padding limit, as
// the short line would otherwise be filled up to match a very long one.
void TestQOSDShowLabel::hostileCaptionsStayBounded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("direction");
    QTest::newRow("ten thousand lines") << numberedLines(10000) << 300 << 4 << 1;
    QTest::newRow("one endless line") << QString(2000000, QLatin1Char('x')) << 300 << 4 << 0;
    QTest::newRow("endless lines of different lengths")
        << (QString(100000, QLatin1Char('W')) + "\n" + QString(5, QLatin1Char('i'))) << 300 << 1
        << 1;
    QTest::newRow("empty text") << QString() << 300 << 2 << 1;
    QTest::newRow("negative size") << QStringLiteral("Gate") << -50 << 1 << 1;
    QTest::newRow("widest possible label") << QStringLiteral("Gate") << QWIDGETSIZE_MAX << 3 << 1;
    QTest::newRow("unknown speed and direction") << QStringLiteral("Gate") << 300 << 100 << -7;
}

void TestQOSDShowLabel::hostileCaptionsStayBounded()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, speed);
    QFETCH(int, direction);
    ProbeLabel label(nullptr, 0);
    label.resize(width, 30);
    // A named variable is needed because setOSDText() takes this argument by reference. The value
    // 2 aligns right, which makes short lines receive padding in front.
    int iAlign = 2;
    label.setOSDText(text, Qt::white, Qt::black, speed, iAlign, direction);
    const QString strShown = label.GetShowText();
    // Line feeds stand between lines, so MaxLines lines hold one fewer and the comparison is
    // strict.
    QVERIFY(strShown.count(QLatin1Char('\n')) < QOSDShowLabel::MaxLines);
    // The limit allows every line its maximum length with padding on both sides. The last part
    // adds the blanks for entering from the far side and the one blank after the text.
    QVERIFY(strShown.size() <= QOSDShowLabel::MaxLines
                    * (QOSDShowLabel::MaxLineLength + 2 * QOSDShowLabel::MaxPaddingBlanks)
                + QOSDShowLabel::MaxPaddingBlanks + 1);
    // Rows with an unknown speed have no running timer, so these ticks carry id 0 and check that
    // this does no harm.
    for (int i = 0; i < 5; ++i)
        label.Tick();
    QPixmap pixmap(300, 30);
    label.render(&pixmap, QPoint(), QRegion(0, 0, 300, 30));
}

void TestQOSDShowLabel::hugeLabelPaintsOnlyTheExposedPart()
{
    ProbeLabel label(nullptr, 0);
    label.setFont(monospace());
    label.resize(QWIDGETSIZE_MAX, 20);
    setCaption(label, QStringLiteral("."), 1, 0, 0, Qt::red, Qt::blue);
    // The label has room for far more blanks than the limit allows, so the count must stop at
    // MaxPaddingBlanks in front, plus the one blank after the text.
    QCOMPARE(label.GetShowText().count(QLatin1Char(' ')), QOSDShowLabel::MaxPaddingBlanks + 1);
    QCOMPARE(label.width(), QWIDGETSIZE_MAX);
    label.Tick();
    QImage image(200, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    label.render(&image, QPoint(), QRegion(0, 0, 200, 20));
    QCOMPARE(image.pixelColor(199, 19), QColor(Qt::blue));
    image.fill(Qt::transparent);
    // render() moves the region's corner to the image's origin, so this shows the part starting a
    // million pixels to the right. The background has to reach there too, although the image
    // covers only 200 pixels of the label.
    label.render(&image, QPoint(), QRegion(1000000, 0, 200, 20));
    QCOMPARE(image.pixelColor(199, 19), QColor(Qt::blue));
}

QTEST_MAIN(TestQOSDShowLabel)
#include "tst_qosdshowlabel.moc"
