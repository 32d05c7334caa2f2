// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/ReducedMotion.h"
#include "UI/PageFlipCtrl/Private/TipLabelGeometry.h"
#include "UI/PageFlipCtrl/Private/TipLabelPrivate.h"
#include "UI/PageFlipCtrl/Private/WindowCompositing.h"
#include "UI/PageFlipCtrl/TipLabel.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>

using UICommonMdl::CTipLabel;
using UICommonMdl::TipLabelGeometry;

// Lets the enumeration be used as a test data column and fetched with QFETCH.
Q_DECLARE_METATYPE(CTipLabel::DisplayPosition)

class TestTipLabel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void newInstanceIsAHiddenFramelessToolTip();
    void instanceIsSingleAndRecreatedAfterDeletion();
    void garboSchedulesDeletionOfTheInstance();
    void textSizeFollowsTextWidth_data();
    void textSizeFollowsTextWidth();
    void bubbleGeometryPerSide_data();
    void bubbleGeometryPerSide();
    void showTipsSizesBubbleFromTheTextAreaFont();
    void placementPerSideMapsThroughTargetParent_data();
    void placementPerSideMapsThroughTargetParent();
    void positionOutsideTheSidesBehavesAsLeft();
    void nullOrTopLevelTargetKeepsTheBubbleWhereItWas();
    void deletedTargetDoesNotDisturbTheBubble();
    void displayTimeHasA301msFloor_data();
    void displayTimeHasA301msFloor();
    void fadesInStaysThenFadesOutAndHides();
    void showTipsDuringFadeOutKeepsTheNewBubble();
    void secondShowTipsRestartsTheFadeIn();
    void paintsTheBubbleWithItsArrow_data();
    void paintsTheBubbleWithItsArrow();
    void textAreaChangeGrowsTheBubbleUpwards();
    void longTextWrapsBetweenWords();
    void shapeMaskIgnoresValuesOutsideTheEnumeration();
    void maskCutsTheWindowToTheOutline_data();
    void maskCutsTheWindowToTheOutline();
    void uncomposedScreenShowsWhatLiesBehindTheCorners();
    void reducedMotionShowsAndHidesWithoutFading();

private:
    // Fetched anew on each use and not stored, because some tests delete the instance and
    // Instance() then makes another.
    static CTipLabel *tip() { return CTipLabel::Instance(); }
    // The pointers returned here do not own the animations, which stay with the label's private
    // data and go with it.
    static QPropertyAnimation *fadeIn() { return tip()->d->m_pFadeInAnimation.get(); }
    static QPropertyAnimation *fadeOut() { return tip()->d->m_pFadeOutAnimation.get(); }
    static QTextEdit *textArea() { return tip()->d->m_tipLabel; }
};

namespace {

// A parent window with a target child at a known place.
struct TargetWindow
{
    // The target is a child and not a window itself, because the bubble is placed through the
    // target's parent. The right edge is 100 + 120 - 1 = 219 and the bottom edge 80 + 30 - 1 =
    // 109, numbers that the placement tests build on.
    TargetWindow()
    {
        window.setGeometry(200, 150, 400, 300);
        target = new QWidget(&window);
        target->setGeometry(100, 80, 120, 30);
    }
    QWidget window;
    QWidget *target = nullptr;
};

QColor pixel(const QImage &image, int x, int y)
{
    // Shortens the checks that read many single pixels.
    return image.pixelColor(x, y);
}

// A point on the arrow's tip and one beside the arrow, outside the outline, for each side.
struct ArrowPoints
{
    QPoint ptArrow;
    QPoint ptBesideArrow;
};

ArrowPoints arrowPoints(CTipLabel::DisplayPosition position, const QSize &bubble)
{
    // R and B are the last column and row. For a Top bubble of 138 x 33 they are 137 and 32, and
    // cx is (137 - 9) / 2 = 64, so the arrow point is (69, 29) and the point beside it (2, 31).
    const int R = bubble.width() - 1;
    const int B = bubble.height() - 1;
    const int cx = (R - 9) / 2;
    switch (position) {
    case CTipLabel::Right:
        return { QPoint(R - 2, 14), QPoint(R - 1, 4) };
    case CTipLabel::Top:
        return { QPoint(cx + 5, B - 3), QPoint(2, B - 1) };
    case CTipLabel::Bottom:
        return { QPoint(cx + 5, 3), QPoint(2, 2) };
    case CTipLabel::Left:
        // Left uses the return after the switch, so a value outside the enumeration gets the same
        // points.
        break;
    }
    return { QPoint(3, 14), QPoint(2, 4) };
}

bool near(const QColor &a, const QColor &b)
{
    // Blending and scaling of opacity can round a channel by a step or so, hence the tolerance of
    // 2 in each of the four channels.
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2
        && qAbs(a.blue() - b.blue()) <= 2 && qAbs(a.alpha() - b.alpha()) <= 2;
}

} // namespace

// The label is a singleton that outlives the tests, so whatever a test changed is put back here.
// Qt Test calls this after each data row too, which is why the rows can rely on the default
// display time.
void TestTipLabel::cleanup()
{
    // The timer and both animations are stopped, so none of them can show, fade or hide the bubble
    // during the next test.
    tip()->d->m_displayTimer.stop();
    fadeIn()->stop();
    fadeOut()->stop();
    tip()->hide();
    tip()->d->m_iDisplayTime = TipLabelGeometry::DefaultDisplayTime;
    tip()->SetShapeMask(CTipLabel::ShapeMaskAuto);
    UICommonMdl::SetReducedMotion(false);
}

void TestTipLabel::newInstanceIsAHiddenFramelessToolTip()
{
    // Earlier tests may have used the label, so it is deleted to get one in its initial state.
    delete tip();
    CTipLabel *pTip = tip();
    QVERIFY(!pTip->parentWidget());
    QVERIFY(!pTip->isVisible());
    QCOMPARE(pTip->windowType(), Qt::ToolTip);
    QVERIFY(pTip->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(pTip->windowFlags().testFlag(Qt::BypassGraphicsProxyWidget));
    QVERIFY(pTip->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(pTip->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(pTip->testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(pTip->focusPolicy(), Qt::NoFocus);
    // The value 4 is none of the four sides, which are numbered 0 to 3. It marks a bubble that has
    // not been placed yet.
    QCOMPARE(int(pTip->d->m_ePosition), 4);
    QCOMPARE(pTip->d->m_iDisplayTime, 3000);
    QCOMPARE(pTip->GetShapeMask(), CTipLabel::ShapeMaskAuto);
    QCOMPARE(pTip->property("shapeMask").toInt(), int(CTipLabel::ShapeMaskAuto));
    QVERIFY(!pTip->d->m_displayTimer.isActive());

    QTextEdit *pText = pTip->findChild<QTextEdit *>(QStringLiteral("m_tipLabel"));
    QCOMPARE(pText, textArea());
    QCOMPARE(pText->styleSheet(),
             QStringLiteral("QTextEdit#m_tipLabel{border-radius:4px;background-color:#662f2f;"
                            "color:#abb2bd;}"));
    QVERIFY(pText->isReadOnly());
    QCOMPARE(pText->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(pText->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(pText->contextMenuPolicy(), Qt::NoContextMenu);
    // Wrapping prefers word boundaries and breaks inside a word only when the word does not fit on
    // a line.
    QCOMPARE(pText->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

    // The animations are held by smart pointers, so a QObject parent would be a second owner and
    // could delete them twice.
    QVERIFY(!fadeIn()->parent());
    QVERIFY(!fadeOut()->parent());
    QCOMPARE(fadeIn()->targetObject(), pTip);
    QCOMPARE(fadeOut()->propertyName(), QByteArray("windowOpacity"));

    // The one slot of the class, and no signals.
    const QMetaObject *pMeta = pTip->metaObject();
    // Subtracting the offset leaves only what this class adds. A new signal, slot or invokable
    // method makes the count differ and needs a change here.
    QCOMPARE(pMeta->methodCount() - pMeta->methodOffset(), 1);
    const QMetaMethod method = pMeta->method(pMeta->methodOffset());
    QCOMPARE(method.methodSignature(), QByteArray("OnFadeOutFinished()"));
    QCOMPARE(method.methodType(), QMetaMethod::Slot);

    // Nothing is drawn before the first showTips.
    QImage image = pTip->grab().toImage();
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
}

void TestTipLabel::instanceIsSingleAndRecreatedAfterDeletion()
{
    CTipLabel *pFirst = tip();
    QCOMPARE(CTipLabel::Instance(), pFirst);
    QPointer<CTipLabel> guard(pFirst);
    delete pFirst;
    // The guard proves that the first object is really gone; comparing addresses would not, since
    // a new label could get the same one.
    QVERIFY(guard.isNull());
    QVERIFY(CTipLabel::Instance());
    QCOMPARE(CTipLabel::Instance(), CTipLabel::Instance());
}

void TestTipLabel::garboSchedulesDeletionOfTheInstance()
{
    QPointer<CTipLabel> old(tip());
    {
        // The helper works in its destructor, so the inner scope is what triggers it.
        CTipLabel::Garbo garbo;
    }
    // The instance pointer is cleared at once, while the object itself lives on until the event
    // loop handles its deletion. Code that calls Instance() in between therefore gets a new label
    // and not the dying one.
    QVERIFY(!CTipLabel::instance);
    QVERIFY(!old.isNull());
    QTRY_VERIFY(old.isNull());
    QVERIFY(tip());
}

void TestTipLabel::textSizeFollowsTextWidth_data()
{
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<int>("lineSpacing");
    QTest::addColumn<int>("leading");
    QTest::addColumn<QSize>("textSize");

    // Below 300 px the text keeps its own width and a fixed height of 26, whatever the font.
    QTest::newRow("120 px: one line of 26 px") << 120 << 17 << 0 << QSize(120, 26);
    QTest::newRow("299 px: still one line") << 299 << 17 << 1 << QSize(299, 26);
    QTest::newRow("empty text: zero width") << 0 << 17 << 0 << QSize(0, 26);
    // From 300 px on, the width is fixed at 300 and the line count is the width divided by 300,
    // rounded up, plus one. For 300 px that is 1 + 1 = 2 lines of 17 px, so 34.
    QTest::newRow("300 px: exact multiple, 2 lines") << 300 << 17 << 0 << QSize(300, 34);
    QTest::newRow("600 px: 3 lines") << 600 << 17 << 0 << QSize(300, 51);
    // One pixel more than 600 rounds up to 3, and the extra line makes 4 x 17 = 68.
    QTest::newRow("601 px: 4 lines") << 601 << 17 << 0 << QSize(300, 68);
    // 450 px gives 2 + 1 = 3 lines, each 16 + 2 x 2 = 20 px high, so 60.
    QTest::newRow("leading counts twice per line") << 450 << 16 << 2 << QSize(300, 60);
}

void TestTipLabel::textSizeFollowsTextWidth()
{
    QFETCH(int, textWidth);
    QFETCH(int, lineSpacing);
    QFETCH(int, leading);
    QFETCH(QSize, textSize);
    QCOMPARE(TipLabelGeometry::TextSize(textWidth, lineSpacing, leading), textSize);
}

void TestTipLabel::bubbleGeometryPerSide_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QRect>("textArea");
    QTest::addColumn<QSize>("bubble");

    // A 120 px text: text size 120 x 26.
    QTest::newRow("Left: arrow left of the text") << 0 << QRect(6, 1, 136, 26) << QSize(143, 28);
    QTest::newRow("Right: arrow right of the text") << 1 << QRect(1, 1, 136, 26) << QSize(143, 28);
    // With the arrow below, the 7 px go to the height: 26 + 7 = 33, and 136 + 2 = 138 wide.
    QTest::newRow("Top: arrow below the text") << 2 << QRect(1, 1, 136, 26) << QSize(138, 33);
    QTest::newRow("Bottom: arrow above the text") << 3 << QRect(1, 6, 136, 26) << QSize(138, 33);
    QTest::newRow("other value: as Left") << 9 << QRect(6, 1, 136, 26) << QSize(143, 28);
}

void TestTipLabel::bubbleGeometryPerSide()
{
    QFETCH(int, position);
    QFETCH(QRect, textArea);
    QFETCH(QSize, bubble);
    const QSize textSize(120, 26);
    // Both functions take the bare text size and add the 16 px themselves, so the text area's
    // width must not be passed in.
    QCOMPARE(TipLabelGeometry::TextAreaRect(position, textSize), textArea);
    QCOMPARE(TipLabelGeometry::BubbleSize(position, textSize), bubble);
}

void TestTipLabel::showTipsSizesBubbleFromTheTextAreaFont()
{
    TargetWindow window;
    // The expected sizes come from the text area's own font, so the test does not depend on the
    // fonts of the machine.
    const QFontMetrics metrics(textArea()->font());
    const QStringList texts { QStringLiteral("Invalid address"),
                              QStringLiteral("The address must be four numbers from 0 to 255 "
                                             "separated by dots, for example 192.168.1.20, and "
                                             "it must not be a broadcast address.") };
    for (const QString &strText : texts) {
        const QSize textSize = TipLabelGeometry::TextSize(metrics.boundingRect(strText).width(),
                                                          metrics.lineSpacing(), metrics.leading());
        tip()->showTips(window.target, strText, CTipLabel::Bottom);
        // Wrapped between words, a long text may need a line more than the rule gives; the
        // bubble then grows by that much and no more.
        const QRect rcRule = TipLabelGeometry::TextAreaRect(CTipLabel::Bottom, textSize);
        const QRect rcText = textArea()->geometry();
        QCOMPARE(rcText.topLeft(), rcRule.topLeft());
        QCOMPARE(rcText.width(), rcRule.width());
        // Up to two more lines than the rule gives are tolerated, as the actual wrapping depends
        // on the words and the font.
        QVERIFY2(rcText.height() >= rcRule.height()
                     && rcText.height() <= rcRule.height() + metrics.lineSpacing() * 2,
                 qPrintable(QStringLiteral("%1 for %2").arg(rcText.height()).arg(rcRule.height())));
        // A single line cannot wrap differently, so there the rule must hold exactly.
        if (textSize.height() == TipLabelGeometry::SingleLineHeight)
            QCOMPARE(rcText, rcRule);
        // BubbleSize adds the 16 px of padding again, so they are taken off the text area's width
        // first.
        QCOMPARE(tip()->size(),
                 TipLabelGeometry::BubbleSize(CTipLabel::Bottom, rcText.size() - QSize(16, 0)));
        // Equal limits mean that the bubble has a fixed size and cannot be resized from outside.
        QCOMPARE(tip()->minimumSize(), tip()->maximumSize());
        QCOMPARE(textArea()->toPlainText(), strText);
    }
    // This belongs to the second, long text, the last one shown: 300 + 16 + 2 = 318.
    QCOMPARE(tip()->width(), 318);
}

void TestTipLabel::placementPerSideMapsThroughTargetParent_data()
{
    QTest::addColumn<CTipLabel::DisplayPosition>("position");
    QTest::addColumn<QPoint>("fixedPart");
    QTest::addColumn<QPoint>("bubbleSizeFactor");

    // Target at (100, 80), 120 x 30: right edge 219, bottom edge 109.
    QTest::newRow("Left: right of the target")
        << CTipLabel::Left << QPoint(224, 80) << QPoint(0, 0);
    // 100 - 5 = 95 is where the bubble must end, so its whole width is taken off.
    QTest::newRow("Right: left of the target")
        << CTipLabel::Right << QPoint(95, 80) << QPoint(-1, 0);
    QTest::newRow("Top: above the target") << CTipLabel::Top << QPoint(100, 80) << QPoint(0, -1);
    // There is no gap below: the bubble starts on the target's last row, 109.
    QTest::newRow("Bottom: on the bottom edge")
        << CTipLabel::Bottom << QPoint(100, 109) << QPoint(0, 0);
}

void TestTipLabel::placementPerSideMapsThroughTargetParent()
{
    QFETCH(CTipLabel::DisplayPosition, position);
    QFETCH(QPoint, fixedPart);
    QFETCH(QPoint, bubbleSizeFactor);
    TargetWindow window;
    // The parent is shown first, so its place on the screen is settled before positions are mapped
    // through it.
    window.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.window));

    tip()->showTips(window.target, QStringLiteral("Required field"), position);
    const QPoint expected = fixedPart
        + QPoint(bubbleSizeFactor.x() * tip()->width(), bubbleSizeFactor.y() * tip()->height());
    // calcDisplayPos works in the coordinates of the target's parent; only the position of the
    // bubble itself is global.
    QCOMPARE(tip()->calcDisplayPos(window.target), expected);
    QCOMPARE(tip()->pos(), window.window.mapToGlobal(expected));
    QVERIFY(tip()->isVisible());
}

void TestTipLabel::positionOutsideTheSidesBehavesAsLeft()
{
    TargetWindow window;
    tip()->showTips(window.target, QStringLiteral("Check the value"), CTipLabel::Right);
    const QSize rightSize = tip()->size();
    tip()->showTips(window.target, QStringLiteral("Check the value"),
                    static_cast<CTipLabel::DisplayPosition>(7));
    // The unknown value is not kept but stored as Left, so later painting and sizing see a valid
    // side.
    QCOMPARE(int(tip()->d->m_ePosition), int(CTipLabel::Left));
    // Left and Right bubbles have equal sizes for the same text, so the size proves little alone.
    // The text area at x = 6 and not 1 is what shows the arrow on the left.
    QCOMPARE(tip()->size(), rightSize);
    QCOMPARE(textArea()->x(), 6);
    QCOMPARE(tip()->pos(), window.window.mapToGlobal(QPoint(224, 80)));
}

void TestTipLabel::nullOrTopLevelTargetKeepsTheBubbleWhereItWas()
{
    TargetWindow window;
    tip()->showTips(window.target, QStringLiteral("First"), CTipLabel::Left);
    const QPoint ptShown = tip()->pos();

    // Without a target there is nothing to place the bubble by, but the new text is still shown,
    // at the old position.
    tip()->showTips(nullptr, QStringLiteral("Second, a longer text"), CTipLabel::Top);
    QCOMPARE(tip()->pos(), ptShown);
    QCOMPARE(textArea()->toPlainText(), QStringLiteral("Second, a longer text"));
    QVERIFY(tip()->isVisible());
    QCOMPARE(tip()->calcDisplayPos(nullptr), QPoint(0, 0));

    QWidget topLevel;
    topLevel.setGeometry(10, 10, 50, 20);
    // A top-level widget has no parent to map through, so it is treated like no target.
    tip()->showTips(&topLevel, QStringLiteral("Third"), CTipLabel::Bottom);
    QCOMPARE(tip()->pos(), ptShown);
}

void TestTipLabel::deletedTargetDoesNotDisturbTheBubble()
{
    // 301 ms is the shortest time accepted, which keeps the waiting short.
    tip()->setDisplayTime(301);
    {
        TargetWindow window;
        // The target dies at the end of this block while its bubble is still visible. Fading and
        // hiding must not need it any more.
        tip()->showTips(window.target, QStringLiteral("Going away"), CTipLabel::Left);
    }
    QVERIFY(tip()->isVisible());
    // Jumping to the end of the duration finishes the fade-in without a second of waiting.
    fadeIn()->setCurrentTime(1000);
    QTRY_COMPARE(fadeOut()->state(), QAbstractAnimation::Running);
    // Reaching the end emits finished at once, and the label hides itself in response, so no
    // waiting is needed here.
    fadeOut()->setCurrentTime(1000);
    QVERIFY(!tip()->isVisible());
}

void TestTipLabel::displayTimeHasA301msFloor_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("displayTime");
    // Times up to 300 are ignored and not raised to the floor: the earlier value, here the default
    // of 3000, stays.
    QTest::newRow("300 is ignored") << 300 << 3000;
    QTest::newRow("301 is taken") << 301 << 301;
    QTest::newRow("zero is ignored") << 0 << 3000;
    QTest::newRow("negative is ignored") << -500 << 3000;
    QTest::newRow("longer time is taken") << 8000 << 8000;
}

void TestTipLabel::displayTimeHasA301msFloor()
{
    QFETCH(int, ms);
    QFETCH(int, displayTime);
    tip()->setDisplayTime(ms);
    QCOMPARE(tip()->d->m_iDisplayTime, displayTime);
}

void TestTipLabel::fadesInStaysThenFadesOutAndHides()
{
    TargetWindow window;
    tip()->setDisplayTime(301);
    QElapsedTimer elapsed;
    // Started before showTips, so the measured time cannot be shorter than the bubble's own.
    elapsed.start();
    tip()->showTips(window.target, QStringLiteral("Saved"), CTipLabel::Top);

    QVERIFY(tip()->isVisible());
    // The display timer starts together with the fade-in, so the display time includes the fade.
    QVERIFY(tip()->d->m_displayTimer.isActive());
    QCOMPARE(fadeIn()->state(), QAbstractAnimation::Running);
    QCOMPARE(fadeIn()->duration(), 1000);
    QCOMPARE(fadeIn()->startValue().toDouble(), 0.0);
    QCOMPARE(fadeIn()->endValue().toDouble(), 1.0);
    QCOMPARE(fadeIn()->easingCurve().type(), QEasingCurve::Linear);
    fadeIn()->setCurrentTime(500);
    // The fade is linear, so 500 of 1000 ms give 0.5. The tolerance covers the window opacity
    // being kept in coarse steps.
    QVERIFY(qAbs(tip()->windowOpacity() - 0.5) < 0.01);
    fadeIn()->setCurrentTime(1000);
    QCOMPARE(fadeIn()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(tip()->windowOpacity(), 1.0);
    // The end of the fade-in does not start the fade-out; only the display timer does.
    QCOMPARE(fadeOut()->state(), QAbstractAnimation::Stopped);

    QTRY_COMPARE(fadeOut()->state(), QAbstractAnimation::Running);
    // The bound is below 301 because a coarse timer may fire somewhat early.
    QVERIFY(elapsed.elapsed() >= 250);
    QVERIFY(!tip()->d->m_displayTimer.isActive());
    QCOMPARE(fadeOut()->duration(), 1000);
    QCOMPARE(fadeOut()->startValue().toDouble(), 1.0);
    QCOMPARE(fadeOut()->endValue().toDouble(), 0.0);
    fadeOut()->setCurrentTime(750);
    // 750 of 1000 ms from 1 down to 0 leave 0.25.
    QVERIFY(qAbs(tip()->windowOpacity() - 0.25) < 0.01);
    QVERIFY(tip()->isVisible());
    // The last 250 ms run in real time, so the hiding is also seen through the event loop.
    QTRY_VERIFY(!tip()->isVisible());
}

void TestTipLabel::showTipsDuringFadeOutKeepsTheNewBubble()
{
    TargetWindow window;
    tip()->setDisplayTime(301);
    tip()->showTips(window.target, QStringLiteral("First hint"), CTipLabel::Left);
    fadeIn()->setCurrentTime(1000);
    QTRY_COMPARE(fadeOut()->state(), QAbstractAnimation::Running);
    // The old fade-out is left a little past its middle, so it would end during the new fade-in if
    // it were not stopped.
    fadeOut()->setCurrentTime(600);

    // Far longer than the one-second fade-in, so the second bubble's own timer cannot end it while
    // the test waits.
    tip()->setDisplayTime(5000);
    tip()->showTips(window.target, QStringLiteral("Second hint"), CTipLabel::Bottom);
    QCOMPARE(fadeOut()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(fadeIn()->state(), QAbstractAnimation::Running);
    // Let the new fade-in run to its end: an old fade-out left running would have hidden it.
    QTRY_COMPARE(fadeIn()->state(), QAbstractAnimation::Stopped);
    QVERIFY(tip()->isVisible());
    // Two animations writing the same opacity would disturb each other; full opacity shows that
    // only the fade-in was left.
    QCOMPARE(tip()->windowOpacity(), 1.0);
    QCOMPARE(textArea()->toPlainText(), QStringLiteral("Second hint"));
}

void TestTipLabel::secondShowTipsRestartsTheFadeIn()
{
    TargetWindow window;
    tip()->showTips(window.target, QStringLiteral("One"), CTipLabel::Left);
    // Moved to 0.7 so that a restart from 0 can be told from a fade-in that merely goes on.
    fadeIn()->setCurrentTime(700);
    QVERIFY(tip()->windowOpacity() > 0.6);
    tip()->showTips(window.target, QStringLiteral("Two"), CTipLabel::Right);
    QCOMPARE(fadeIn()->state(), QAbstractAnimation::Running);
    // Some time may pass before the check, so the restart is recognised by a small value and not
    // by exactly 0.
    QVERIFY(fadeIn()->currentTime() < 100);
    QVERIFY(tip()->windowOpacity() < 0.1);
    QVERIFY(tip()->d->m_displayTimer.isActive());
}

void TestTipLabel::paintsTheBubbleWithItsArrow_data()
{
    QTest::addColumn<CTipLabel::DisplayPosition>("position");
    QTest::newRow("Left") << CTipLabel::Left;
    QTest::newRow("Right") << CTipLabel::Right;
    QTest::newRow("Top") << CTipLabel::Top;
    QTest::newRow("Bottom") << CTipLabel::Bottom;
}

void TestTipLabel::paintsTheBubbleWithItsArrow()
{
    QFETCH(CTipLabel::DisplayPosition, position);
    TargetWindow window;
    tip()->showTips(window.target, QStringLiteral("Port already in use"), position);
    // The picture includes the text area, a child widget, as well as the bubble painted around it.
    const QImage image = tip()->grab().toImage();
    QCOMPARE(image.size(), tip()->size());
    const int R = tip()->width() - 1;
    const auto [ptArrow, ptBesideArrow] = arrowPoints(position, tip()->size());
    // For Bottom the arrow is above, so the top edge of the outline lies at y = 5. The point is
    // moved to R - 10 because the middle is where the arrow opens into the body; the other sides
    // have a plain top edge at y = 0.
    const QPoint ptOutline = position == CTipLabel::Bottom ? QPoint(R - 10, 5) : QPoint(R / 2, 0);
    // The arrow must have the fill colour of the text area's style sheet, #662f2f, so both look
    // like one piece.
    QVERIFY2(near(pixel(image, ptArrow.x(), ptArrow.y()), QColor(0x66, 0x2f, 0x2f)),
             qPrintable(pixel(image, ptArrow.x(), ptArrow.y()).name(QColor::HexArgb)));
    QCOMPARE(pixel(image, ptBesideArrow.x(), ptBesideArrow.y()).alpha(), 0);
    const QColor outline = pixel(image, ptOutline.x(), ptOutline.y());
    // The outline is only required to be clearly brighter than the fill, whose red is 0x66,
    // because smoothing makes its exact colour vary.
    QVERIFY2(outline.red() > 0x90 && outline.alpha() > 0x80,
             qPrintable(outline.name(QColor::HexArgb)));
}

void TestTipLabel::textAreaChangeGrowsTheBubbleUpwards()
{
    TargetWindow window;
    tip()->showTips(window.target, QStringLiteral("Short"), CTipLabel::Bottom);
    const QPoint ptBefore = tip()->pos();
    const QSize sizeBefore = tip()->size();

    // Called directly, with no document as the sender, it changes nothing. The size comes from the
    // document whose signal calls it, as the connection below shows.
    tip()->OnTextAreaChanged();
    QCOMPARE(tip()->pos(), ptBefore);
    QCOMPARE(tip()->size(), sizeBefore);

    QTextDocument document;
    // Connected before the text is set, because setting it is what emits the signal.
    connect(&document, &QTextDocument::contentsChanged, tip(), &CTipLabel::OnTextAreaChanged);
    document.setPlainText(QStringLiteral("line one\nline two\nline three\nline four"));
    const int iDocumentHeight = int(document.size().height());
    QVERIFY(iDocumentHeight > 26);
    // The bubble's bottom edge stays where it was: a document 60 px high instead of 26 moves the
    // top up by 34. The height follows as 60 + 7 = 67, and the width is untouched.
    QCOMPARE(tip()->pos(), ptBefore + QPoint(0, 26 - iDocumentHeight));
    QCOMPARE(tip()->height(), iDocumentHeight + 7);
    QCOMPARE(textArea()->height(), iDocumentHeight);
    QCOMPARE(tip()->width(), sizeBefore.width());
}

void TestTipLabel::longTextWrapsBetweenWords()
{
    TargetWindow window;
    const QString strText = QStringLiteral(
        "Recording could not start because no storage is assigned on this channel. Assign a "
        "disk group to the channel and try again.");
    tip()->showTips(window.target, strText, CTipLabel::Bottom);
    QTextDocument *pDocument = textArea()->document();
    QVERIFY2(pDocument->size().width() > 0, "the text area laid out its document");
    int iLines = 0;
    // Line positions count from the start of their block, so blocks and lines are walked in two
    // nested loops.
    for (QTextBlock block = pDocument->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *pLayout = block.layout();
        for (int i = 0; i < pLayout->lineCount(); ++i) {
            const int iStart = pLayout->lineAt(i).textStart();
            ++iLines;
            // The first line of a block has no character before it.
            if (iStart == 0)
                continue;
            // A line broken between words begins right after a space; any other character there
            // means that a word was split.
            const QString strBefore = block.text().mid(iStart - 1, 1);
            QVERIFY2(strBefore == QLatin1String(" "),
                     qPrintable(QStringLiteral("line %1 starts inside a word: \"%2|%3\"")
                                    .arg(i)
                                    .arg(block.text().mid(qMax(0, iStart - 8), 8),
                                         block.text().mid(iStart, 8))));
        }
    }
    // With a single line the loop above would have checked nothing.
    QVERIFY2(iLines > 1, qPrintable(QString::number(iLines)));
    // The wrapped text still fits: the text area shows its last line.
    const QRectF rcLast = pDocument->documentLayout()->blockBoundingRect(pDocument->lastBlock());
    QVERIFY2(
        rcLast.bottom() <= textArea()->viewport()->height(),
        qPrintable(
            QStringLiteral("%1 > %2").arg(rcLast.bottom()).arg(textArea()->viewport()->height())));
    // Growing for an extra line must keep the 7 px for arrow and frame.
    QCOMPARE(tip()->height() - textArea()->height(), 7);
}

void TestTipLabel::shapeMaskIgnoresValuesOutsideTheEnumeration()
{
    // Set to a value other than the default first, so that a fallback to the default could be told
    // from keeping the old value.
    tip()->SetShapeMask(CTipLabel::ShapeMaskNever);
    QCOMPARE(tip()->GetShapeMask(), CTipLabel::ShapeMaskNever);
    tip()->SetShapeMask(static_cast<CTipLabel::ShapeMask>(3));
    QCOMPARE(tip()->GetShapeMask(), CTipLabel::ShapeMaskNever);
    // Writing through the property takes an int, and a valid one is accepted.
    QVERIFY(tip()->setProperty("shapeMask", int(CTipLabel::ShapeMaskAlways)));
    QCOMPARE(tip()->GetShapeMask(), CTipLabel::ShapeMaskAlways);
}

void TestTipLabel::maskCutsTheWindowToTheOutline_data()
{
    // The same four sides are tested, so the rows are shared; a side added there is tested here
    // too.
    paintsTheBubbleWithItsArrow_data();
}

void TestTipLabel::maskCutsTheWindowToTheOutline()
{
    QFETCH(CTipLabel::DisplayPosition, position);
    TargetWindow window;
    // The automatic setting may leave the mask out, so it is forced here to test its shape on any
    // platform.
    tip()->SetShapeMask(CTipLabel::ShapeMaskAlways);
    tip()->showTips(window.target, QStringLiteral("Port already in use"), position);
    // This is a copy of the region, so it can still be compared after the next text has changed
    // the mask.
    const QRegion mask = tip()->mask();
    const int R = tip()->width() - 1;
    const int B = tip()->height() - 1;
    // Outside the outline: the four window corners and the strip beside the arrow.
    const auto [ptArrow, ptBesideArrow] = arrowPoints(position, tip()->size());
    for (const QPoint &pt :
         { QPoint(0, 0), QPoint(R, 0), QPoint(0, B), QPoint(R, B), ptBesideArrow })
        QVERIFY2(!mask.contains(pt),
                 qPrintable(QStringLiteral("(%1, %2) is not cut away").arg(pt.x()).arg(pt.y())));
    // The other direction matters as much: the arrow, the middle and the top outline must remain
    // visible. For Bottom that outline is at y = 5, below the arrow.
    for (const QPoint &pt :
         { ptArrow, QPoint(R / 2, B / 2), QPoint(R / 2, position == CTipLabel::Bottom ? 5 : 0) })
        QVERIFY2(mask.contains(pt),
                 qPrintable(QStringLiteral("(%1, %2) is cut away").arg(pt.x()).arg(pt.y())));

    // The mask follows a later text and goes with the option.
    tip()->showTips(window.target, QStringLiteral("A longer hint than the one before"), position);
    // A longer text gives a wider bubble, so a mask left over from the first text would cut it
    // off.
    QVERIFY(tip()->mask().boundingRect().width() > mask.boundingRect().width());
    tip()->SetShapeMask(CTipLabel::ShapeMaskNever);
    // The mask goes as soon as the option changes, without another showTips.
    QVERIFY(tip()->mask().isEmpty());
}

void TestTipLabel::uncomposedScreenShowsWhatLiesBehindTheCorners()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs an X server: other platforms compose translucent windows themselves");
    // With compositing the corners are transparent anyway, so the automatic setting has nothing to
    // do.
    if (UICommonMdl::WindowSystemComposesTranslucency())
        QSKIP("A compositing manager runs: the translucent corners need no mask");
    const QColor background(0x20, 0xa0, 0x40);
    TargetWindow window;
    // Without a frame and past the window manager, the window lies exactly at its set geometry, so
    // the pixels behind the bubble are predictable.
    window.window.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    QPalette palette = window.window.palette();
    palette.setColor(QPalette::Window, background);
    window.window.setPalette(palette);
    window.window.setAutoFillBackground(true);
    window.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.window));

    tip()->showTips(window.target, QStringLiteral("Port already in use"), CTipLabel::Bottom);
    // The bubble has to be fully opaque before its colour is compared with the screen.
    fadeIn()->setCurrentTime(1000);
    QVERIFY(QTest::qWaitForWindowExposed(tip()));
    // The option is still at its automatic default, so the mask here is the label's own decision.
    QVERIFY(!tip()->mask().isEmpty());
    const QRect rcBubble(tip()->mapToGlobal(QPoint(0, 0)), tip()->size());
    // The bubble must lie wholly over the window; otherwise its corners would show the desktop and
    // not the known colour.
    QVERIFY(window.window.geometry().contains(rcBubble));
    const int cx = (rcBubble.width() - 1 - 9) / 2;
    // The X server draws in its own time, so the screen is grabbed again on each try until the
    // fill colour appears. The point (cx + 5, 12) is in the body, under the arrow.
    QTRY_VERIFY2(
        near(QGuiApplication::primaryScreen()
                 ->grabWindow(0, rcBubble.x(), rcBubble.y(), rcBubble.width(), rcBubble.height())
                 .toImage()
                 .pixelColor(cx + 5, 12),
             TipLabelGeometry::FillColor()),
        "the bubble is on the screen");
    const QImage screen
        = QGuiApplication::primaryScreen()
              ->grabWindow(0, rcBubble.x(), rcBubble.y(), rcBubble.width(), rcBubble.height())
              .toImage();
    // These are the upper left corner of the body below the arrow's strip, the lower right corner,
    // and a point beside the arrow. Each must show the window behind.
    for (const QPoint &pt :
         { QPoint(0, 5), QPoint(rcBubble.width() - 1, rcBubble.height() - 1), QPoint(2, 2) }) {
        const QColor seen = screen.pixelColor(pt);
        QVERIFY2(near(seen, background),
                 qPrintable(
                     QStringLiteral("(%1, %2) shows %3").arg(pt.x()).arg(pt.y()).arg(seen.name())));
    }
}

void TestTipLabel::reducedMotionShowsAndHidesWithoutFading()
{
    UICommonMdl::SetReducedMotion(true);
    TargetWindow window;
    tip()->setDisplayTime(301);
    tip()->showTips(window.target, QStringLiteral("Saved"), CTipLabel::Left);
    QVERIFY(tip()->isVisible());
    // The fade-in is over when showTips returns, with the bubble at full opacity.
    QCOMPARE(fadeIn()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(tip()->windowOpacity(), 1.0);
    // Only the fading is dropped; the bubble still stays for its display time.
    QVERIFY(tip()->d->m_displayTimer.isActive());
    // The display time ends and the bubble is gone in the same step.
    QTRY_VERIFY(!tip()->d->m_displayTimer.isActive());
    QVERIFY(!tip()->isVisible());
    QCOMPARE(fadeOut()->state(), QAbstractAnimation::Stopped);
}

QTEST_MAIN(TestTipLabel)
#include "tst_tiplabel.moc"
