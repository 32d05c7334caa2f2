// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "TestSkin.h"

#include "UI/VolumeWnd/Private/VolumeWidget.h"
#include "UI/VolumeWnd/VolumeButton.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

using UICommonMdl::FyVolumeButton;
using UICommonMdl::FyVolumeWidget;

namespace {

// A frameless window of exactly the button's size, placed where the case needs it.
struct Placed
{
    // Declared before pButton because members are initialised in that order and the button takes
    // the window as its parent. The window also deletes the button, so pButton needs no delete.
    QWidget window;
    FyVolumeButton *pButton;

    // Bypassing the X11 window manager keeps it from moving or decorating the window, so a case
    // can compute exact global positions. Button and window share one size, so button coordinates
    // are window coordinates too.
    Placed()
        : pButton(new FyVolumeButton(&window))
    {
        window.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        pButton->setGeometry(0, 0, 24, 24);
        window.resize(24, 24);
    }
    // Exposure alone is not enough, as the move may take effect later. The second wait ends when
    // the button's top-left corner maps to pos, and false means that one of the waits timed out.
    bool ShowAt(const QPoint &pos)
    {
        window.move(pos);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        return QTest::qWaitFor([&] { return pButton->mapToGlobal(QPoint(0, 0)) == pos; });
    }
    FyVolumeWidget *Popup() const { return pButton->GetVolumeWidget(); }
    QSlider *Slider() const { return Popup()->findChild<QSlider *>(); }
    QToolButton *Toggle() const { return Popup()->findChild<QToolButton *>(); }
};

// Where the pop-up was moved to: its frame's top-left corner (the offscreen platform gives
// pop-ups a frame, the X server none).
QPoint PopupPosition(const Placed &p)
{
    // windowHandle() is null until the pop-up has a native window, so call this after the pop-up
    // has been shown.
    return p.Popup()->windowHandle()->framePosition();
}

// The screen without the space that panels and task bars reserve. ScreenRect() gives the whole
// screen; the cases use this one for the top limit and ScreenRect() for the right and bottom
// limits.
QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QRect ScreenRect()
{
    return QGuiApplication::primaryScreen()->geometry();
}

} // namespace

// Drives the button and the pop-up it owns through public calls and simulated input, checking that
// volume, sound state, object names and signals stay in step. Cases that need real positions or
// pop-up behaviour place the button with Placed; the others use a bare button that is never shown.
class TestVolumeButton : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newButtonIsMutedAtHalfVolume();
    void setVolumeStateRestylesWithoutSignal();
    void setVolumeValueReportsEachChangeOnce();
    void sliderMoveReportsBeforeTheToolTipChanges();
    void onVolumeValueChangedIsSilent();
    void rangeFollowsTheClient();
    void toggleClickRestylesThenReports();
    void newNamesTakeTheirStyleRules();
    void popupStandsCentredAboveTheButton();
    void popupAtTheTopEdgeMovesOntoTheScreen();
    void popupAtTheRightEdgeEndsAtTheScreenEdge();
    void availablePoint_data();
    void availablePoint();
    void availableGeometry_data();
    void availableGeometry();
    void pressOverTheButtonClosesWithoutReopening();
    void pressElsewhereIsReplayed();
    void releaseAndHideResetTheButton();
    void hidingTheButtonHidesThePopup();
    void popupSliderTakesTheWheelAnywhereOverThePopup();
    void popupSliderTakesTheKeysOnceShown_data();
    void popupSliderTakesTheKeysOnceShown();
    void buttonTakesTheWheelWhileSoundIsOn();
    void dragBesideTheGrooveMovesTheSlider_data();
    void dragBesideTheGrooveMovesTheSlider();
};

void TestVolumeButton::newButtonIsMutedAtHalfVolume()
{
    TestSkin skin;
    // In a Qt style sheet, -- stands for the :: of a namespace, so this selects
    // UICommonMdl::FyVolumeButton.
    const QByteArray buttonStyle("UICommonMdl--FyVolumeButton { min-width: 24px; }");
    const QByteArray popupStyle("UICommonMdl--FyVolumeWidget { background: #272f3a; }");
    // Both sheets must be on disk before the button is made, because the case compares them right
    // after construction.
    skin.WriteFile(QStringLiteral("UICommonModule/VolumeWnd/FyVolumeButton.css"), buttonStyle);
    skin.WriteFile(QStringLiteral("UICommonModule/VolumeWnd/FyVolumeWidget.css"), popupStyle);
    FyVolumeButton button;
    FyVolumeWidget *pPopup = button.GetVolumeWidget();
    QCOMPARE(button.styleSheet(), QString::fromUtf8(buttonStyle));
    QCOMPARE(pPopup->styleSheet(), QString::fromUtf8(popupStyle));
    QCOMPARE(button.GetVolumeValue(), 50);
    QCOMPARE(button.objectName(), QStringLiteral("btnVolumeOff"));
    QVERIFY(!pPopup->IsSoundOpened());
    QCOMPARE(pPopup->parentWidget(), &button);
    QCOMPARE(pPopup->windowType(), Qt::Popup);
    // A pop-up is a window of its own and would not take font and palette from its parent without
    // this attribute.
    QVERIFY(pPopup->testAttribute(Qt::WA_WindowPropagation));
    // Equal minimum and maximum sizes fix the pop-up at 18 x 100; the position cases below
    // calculate with these numbers.
    QCOMPARE(pPopup->minimumSize(), QSize(18, 100));
    QCOMPARE(pPopup->maximumSize(), QSize(18, 100));
    QVERIFY(pPopup->isHidden());

    auto *pSlider = pPopup->findChild<QSlider *>();
    auto *pToggle = pPopup->findChild<QToolButton *>();
    QVERIFY(pSlider && pToggle);
    QCOMPARE(pSlider->orientation(), Qt::Vertical);
    QCOMPARE(pSlider->minimum(), 0);
    QCOMPARE(pSlider->maximum(), 100);
    QCOMPARE(pSlider->value(), 50);
    QCOMPARE(pSlider->toolTip(), QStringLiteral("50%"));
    QVERIFY(!pSlider->isEnabled());
    QCOMPARE(pToggle->objectName(), QStringLiteral("btnVolumeOff"));
    auto *pLayout = qobject_cast<QBoxLayout *>(pPopup->layout());
    QVERIFY(pLayout);
    QCOMPARE(pLayout->contentsMargins(), QMargins(0, 5, 0, 5));
    QCOMPARE(pLayout->spacing(), 5);
    // The slider comes first in the layout and the mute toggle second.
    QCOMPARE(pLayout->indexOf(pSlider), 0);
    QCOMPARE(pLayout->indexOf(pToggle), 1);
}

// Setting the state from code changes the names and enables or disables the slider, but emits
// nothing from button or pop-up, so a client that sets the state does not hear its own call
// echoed.
void TestVolumeButton::setVolumeStateRestylesWithoutSignal()
{
    FyVolumeButton button;
    QSignalSpy sound(&button, &FyVolumeButton::SignalSoundOpened);
    QSignalSpy popupSound(button.GetVolumeWidget(), &FyVolumeWidget::SignalSoundOpened);
    button.SetVolumeState(true);
    QCOMPARE(button.objectName(), QStringLiteral("btnVolumeOn"));
    QCOMPARE(button.GetVolumeWidget()->findChild<QToolButton *>()->objectName(),
             QStringLiteral("btnVolumeOn"));
    QVERIFY(button.GetVolumeWidget()->IsSoundOpened());
    QVERIFY(button.GetVolumeWidget()->findChild<QSlider *>()->isEnabled());
    button.SetVolumeState(false);
    QCOMPARE(button.objectName(), QStringLiteral("btnVolumeOff"));
    QVERIFY(!button.GetVolumeWidget()->findChild<QSlider *>()->isEnabled());
    QCOMPARE(sound.count(), 0);
    QCOMPARE(popupSound.count(), 0);
}

void TestVolumeButton::setVolumeValueReportsEachChangeOnce()
{
    FyVolumeButton button;
    QSignalSpy value(&button, &FyVolumeButton::SignalVolumeValueChanged);
    button.SetVolumeValue(30);
    QCOMPARE(value.count(), 1);
    QCOMPARE(value.at(0).at(0).toInt(), 30);
    QCOMPARE(button.GetVolumeValue(), 30);
    QCOMPARE(button.GetVolumeWidget()->findChild<QSlider *>()->toolTip(), QStringLiteral("30%"));
    // The same value again leaves the count at 1: what is reported is a change, not a call.
    button.SetVolumeValue(30);
    QCOMPARE(value.count(), 1);
    // 150 is above the maximum of 100, so the value stops there and the signal carries 100, not
    // the number asked for.
    button.SetVolumeValue(150);
    QCOMPARE(button.GetVolumeValue(), 100);
    QCOMPARE(value.count(), 2);
    QCOMPARE(value.at(1).at(0).toInt(), 100);
}

void TestVolumeButton::sliderMoveReportsBeforeTheToolTipChanges()
{
    Placed p;
    p.pButton->SetVolumeState(true);
    QString strToolTipAtSignal;
    // The lambda runs while the signal is being emitted, so it records the tool tip as a client's
    // slot would find it.
    connect(p.pButton, &FyVolumeButton::SignalVolumeValueChanged, this,
            [&] { strToolTipAtSignal = p.Slider()->toolTip(); });
    QSignalSpy value(p.pButton, &FyVolumeButton::SignalVolumeValueChanged);
    p.Slider()->setFocus();
    // One key press moves the slider from 50 to 51. During the signal the tool tip still reads
    // 50%, and it reads 51% once the key has been handled.
    QTest::keyClick(p.Slider(), Qt::Key_Up);
    QCOMPARE(value.count(), 1);
    QCOMPARE(value.at(0).at(0).toInt(), 51);
    QCOMPARE(strToolTipAtSignal, QStringLiteral("50%"));
    QCOMPARE(p.Slider()->toolTip(), QStringLiteral("51%"));
}

void TestVolumeButton::onVolumeValueChangedIsSilent()
{
    FyVolumeButton button;
    QSignalSpy value(&button, &FyVolumeButton::SignalVolumeValueChanged);
    QSignalSpy popupValue(button.GetVolumeWidget(), &FyVolumeWidget::SignalVolumeValueChanged);
    // The client's own report of a volume moves the slider to 80 but emits nothing and leaves the
    // tool tip at 50%.
    button.GetVolumeWidget()->OnVolumeValueChanged(80);
    QCOMPARE(button.GetVolumeValue(), 80);
    QCOMPARE(button.GetVolumeWidget()->findChild<QSlider *>()->toolTip(), QStringLiteral("50%"));
    QCOMPARE(value.count(), 0);
    QCOMPARE(popupValue.count(), 0);
    // A later ordinary change must be reported again, which shows that the silent update did not
    // leave signals blocked.
    button.SetVolumeValue(81);
    QCOMPARE(value.count(), 1);
}

void TestVolumeButton::rangeFollowsTheClient()
{
    FyVolumeButton button;
    // The start value of 50 does not fit into 0 to 10, so it drops to 10. The tool tip then reads
    // 10%: it shows the slider's value with a percent sign, not the share of the range, which
    // would be 100%.
    button.GetVolumeWidget()->OnVolumeRangeChanged(0, 10);
    QCOMPARE(button.GetVolumeValue(), 10);
    auto *pSlider = button.GetVolumeWidget()->findChild<QSlider *>();
    QCOMPARE(pSlider->maximum(), 10);
    QCOMPARE(pSlider->toolTip(), QStringLiteral("10%"));
}

void TestVolumeButton::toggleClickRestylesThenReports()
{
    Placed p;
    QVERIFY(p.ShowAt(Available().center()));
    p.pButton->PopupVolumeWidget();
    QVERIFY(QTest::qWaitForWindowExposed(p.Popup()));
    QStringList events;
    QSignalSpy popupSound(p.Popup(), &FyVolumeWidget::SignalSoundOpened);
    // Each event holds the signal's argument and both object names as they are at that moment, so
    // an entry like "1 btnVolumeOn btnVolumeOn" proves that the renaming came first.
    connect(p.pButton, &FyVolumeButton::SignalSoundOpened, this, [&](bool b) {
        events << QStringLiteral("%1 %2 %3")
                      .arg(b)
                      .arg(p.pButton->objectName(), p.Toggle()->objectName());
    });
    QTest::mouseClick(p.Toggle(), Qt::LeftButton);
    // The button is restyled before the client hears of the change.
    QCOMPARE(events, QStringList({ QStringLiteral("1 btnVolumeOn btnVolumeOn") }));
    QCOMPARE(popupSound.count(), 1);
    QCOMPARE(popupSound.at(0).at(0).toBool(), true);
    QCOMPARE(p.Toggle()->objectName(), QStringLiteral("btnVolumeOn"));
    QVERIFY(p.Slider()->isEnabled());
    // Using the toggle must not close the pop-up.
    QVERIFY(p.Popup()->isVisible());

    QTest::mouseClick(p.Toggle(), Qt::LeftButton);
    QCOMPARE(events.last(), QStringLiteral("0 btnVolumeOff btnVolumeOff"));
    QVERIFY(!p.Slider()->isEnabled());
}

// Qt does not look up #name rules again just because an object name changes; the widget has to be
// polished anew. This case therefore compares painted colours, which would stay the old ones if
// only the name had changed.
void TestVolumeButton::newNamesTakeTheirStyleRules()
{
    TestSkin skin;
    skin.WriteFile(QStringLiteral("UICommonModule/VolumeWnd/FyVolumeButton.css"),
                   "UICommonMdl--FyVolumeButton { border: none; }"
                   "UICommonMdl--FyVolumeButton#btnVolumeOn { background: rgb(0, 0, 255); }"
                   "UICommonMdl--FyVolumeButton#btnVolumeOff { background: rgb(255, 255, 0); }");
    // The four background colours all differ, so one pixel tells both the widget and its state.
    skin.WriteFile(QStringLiteral("UICommonModule/VolumeWnd/FyVolumeWidget.css"),
                   "QToolButton { border: none; }"
                   "QToolButton#btnVolumeOn { background: rgb(0, 255, 0); }"
                   "QToolButton#btnVolumeOff { background: rgb(255, 0, 0); }");
    Placed p;
    QVERIFY(p.ShowAt(Available().center()));
    p.pButton->PopupVolumeWidget();
    QVERIFY(QTest::qWaitForWindowExposed(p.Popup()));
    // Paints the widget into an image and takes its middle pixel, away from the edges.
    auto centre = [](QWidget *pWidget) {
        return pWidget->grab().toImage().pixelColor(pWidget->width() / 2, pWidget->height() / 2);
    };
    QCOMPARE(centre(p.Toggle()), QColor(255, 0, 0));
    QCOMPARE(centre(p.pButton), QColor(255, 255, 0));
    QTest::mouseClick(p.Toggle(), Qt::LeftButton);
    QCOMPARE(centre(p.Toggle()), QColor(0, 255, 0));
    QCOMPARE(centre(p.pButton), QColor(0, 0, 255));
}

void TestVolumeButton::popupStandsCentredAboveTheButton()
{
    Placed p;
    const QPoint origin = Available().center();
    QVERIFY(p.ShowAt(origin));
    // The press is not followed by a release, so the button must still be down while its pop-up is
    // open.
    QTest::mousePress(p.pButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(p.Popup()));
    QVERIFY(p.pButton->isDown());
    // (24 - 18) / 2 = 3 to the right, the pop-up's height above.
    QTRY_COMPARE(PopupPosition(p), origin + QPoint(3, -100));
    QCOMPARE(p.Popup()->size(), QSize(18, 100));
}

void TestVolumeButton::popupAtTheTopEdgeMovesOntoTheScreen()
{
    Placed p;
    // With the button at the top edge, the usual place 100 px above it would lie off the screen.
    // The pop-up is moved down to the first available row and keeps its horizontal offset of 3, so
    // it covers the button.
    const QPoint origin(Available().center().x(), Available().top());
    QVERIFY(p.ShowAt(origin));
    p.pButton->PopupVolumeWidget();
    QTRY_COMPARE(PopupPosition(p), QPoint(origin.x() + 3, Available().top()));
}

void TestVolumeButton::popupAtTheRightEdgeEndsAtTheScreenEdge()
{
    Placed p;
    const QRect screen = ScreenRect();
    // On a screen 800 px wide right() is 799, so the button stands at 794 and a centred pop-up
    // would start at 797. Its 18 px do not fit, so it is moved to 799 - 18 = 781. The vertical
    // position stays 100 px above the button.
    const QPoint origin(screen.right() - 5, Available().center().y());
    QVERIFY(p.ShowAt(origin));
    p.pButton->PopupVolumeWidget();
    QTRY_COMPARE(PopupPosition(p), QPoint(screen.right() - 18, origin.y() - 100));
}

// Each coordinate is limited on its own: a point above the top keeps its x, and one left of the
// screen keeps its y. Corners belong to the area and stay as they are.
void TestVolumeButton::availablePoint_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("expected");
    const QRect a = Available();
    QTest::newRow("inside stays") << a.center() << a.center();
    QTest::newRow("top-left corner stays") << a.topLeft() << a.topLeft();
    QTest::newRow("bottom-right corner stays") << a.bottomRight() << a.bottomRight();
    QTest::newRow("above the top comes down")
        << QPoint(a.center().x(), a.top() - 40) << QPoint(a.center().x(), a.top());
    QTest::newRow("left of the screen comes right")
        << QPoint(a.left() - 7, a.center().y()) << QPoint(a.left(), a.center().y());
    // Both coordinates are too large here, so both are limited and the result is the corner
    // itself.
    QTest::newRow("beyond the bottom-right corner")
        << a.bottomRight() + QPoint(30, 50) << a.bottomRight();
    QTest::newRow("far above and left") << a.topLeft() - QPoint(5000, 5000) << a.topLeft();
}

void TestVolumeButton::availablePoint()
{
    QFETCH(QPoint, point);
    QFETCH(QPoint, expected);
    FyVolumeButton button;
    QCOMPARE(button.GetAvailablePoint(point), expected);
}

// Rectangles have the pop-up's size of 18 x 100. They are held against the full screen at the
// right and bottom, but against the available area at the top, so a panel along the top edge is
// not covered.
void TestVolumeButton::availableGeometry_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("expected");
    const QRect a = Available();
    const QRect s = ScreenRect();
    const QRect inside(a.center(), QSize(18, 100));
    QTest::newRow("inside stays") << inside << inside;
    // Starting 10 px before right(), 18 px would run over the edge, so the left side moves back to
    // right() - 18. The bottom row does the same with the height: bottom() - 20 becomes bottom() -
    // 100.
    QTest::newRow("past the right edge ends there")
        << QRect(QPoint(s.right() - 10, a.center().y()), QSize(18, 100))
        << QRect(QPoint(s.right() - 18, a.center().y()), QSize(18, 100));
    QTest::newRow("past the bottom edge ends there")
        << QRect(QPoint(a.center().x(), s.bottom() - 20), QSize(18, 100))
        << QRect(QPoint(a.center().x(), s.bottom() - 100), QSize(18, 100));
    QTest::newRow("above the top comes down")
        << QRect(QPoint(a.center().x(), a.top() - 60), QSize(18, 100))
        << QRect(QPoint(a.center().x(), a.top()), QSize(18, 100));
}

void TestVolumeButton::availableGeometry()
{
    QFETCH(QRect, rect);
    QFETCH(QRect, expected);
    Placed p;
    // The button is shown at the centre first, so that it has a definite place on the primary
    // screen when it is passed along with the rectangle.
    QVERIFY(p.ShowAt(Available().center()));
    QCOMPARE(p.pButton->GetAvailableGeometry(rect, p.pButton), expected);
}

// A press on the button while the pop-up is open should just close it. Qt can replay the press
// that closed a pop-up to the widget underneath, which here would open it again at once;
// WA_NoMouseReplay prevents that.
void TestVolumeButton::pressOverTheButtonClosesWithoutReopening()
{
    Placed p;
    QVERIFY(p.ShowAt(Available().center()));
    p.pButton->PopupVolumeWidget();
    QVERIFY(QTest::qWaitForWindowExposed(p.Popup()));
    QVERIFY(p.Popup()->isVisible());

    const QPoint centre = p.pButton->rect().center();
    // Sent to the native window rather than to the button, so that Qt hands it to the open pop-up
    // first, as it does with real input.
    QTest::mousePress(p.window.windowHandle(), Qt::LeftButton, {}, centre);
    QVERIFY(p.Popup()->isHidden());
    // Two rounds of the event loop give a replayed press or a queued reopening the chance to
    // arrive before the pop-up is checked again.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(p.Popup()->isHidden());
    QVERIFY(p.Popup()->testAttribute(Qt::WA_NoMouseReplay));
    QTest::mouseRelease(p.window.windowHandle(), Qt::LeftButton, {}, centre);
    QVERIFY(p.Popup()->isHidden());
    QVERIFY(!p.pButton->isDown());

    // The next press on the button opens it again.
    QTest::mousePress(p.window.windowHandle(), Qt::LeftButton, {}, centre);
    QTRY_VERIFY(p.Popup()->isVisible());
    QTest::mouseRelease(p.window.windowHandle(), Qt::LeftButton, {}, centre);
}

// The replay flag must be decided anew for each press. The first half sets it with a press on the
// button; the second half clicks elsewhere and expects it cleared, so that the widget under the
// pointer can get that press.
void TestVolumeButton::pressElsewhereIsReplayed()
{
    Placed p;
    QVERIFY(p.ShowAt(Available().center()));
    p.pButton->PopupVolumeWidget();
    QVERIFY(QTest::qWaitForWindowExposed(p.Popup()));
    QTest::mousePress(p.window.windowHandle(), Qt::LeftButton, {}, p.pButton->rect().center());
    QTest::mouseRelease(p.window.windowHandle(), Qt::LeftButton, {}, p.pButton->rect().center());
    QVERIFY(p.Popup()->testAttribute(Qt::WA_NoMouseReplay));

    p.pButton->PopupVolumeWidget();
    QVERIFY(QTest::qWaitForWindowExposed(p.Popup()));
    // 200 px to the right and 60 px down lies clear of both the 24 px button and the pop-up above
    // it.
    const QPoint outside = p.pButton->mapToGlobal(QPoint(200, 60));
    // The point is converted to the pop-up's coordinates and falls outside its rectangle, which is
    // how Qt delivers an outside press to an open pop-up.
    QTest::mouseClick(p.Popup(), Qt::LeftButton, {}, p.Popup()->mapFromGlobal(outside));
    QVERIFY(p.Popup()->isHidden());
    QVERIFY(!p.Popup()->testAttribute(Qt::WA_NoMouseReplay));
}

// While the pop-up is open it receives the mouse, so the button does not see the release that
// belongs to its own press. The pop-up passes this on through resetButton, on a release and again
// when it hides; otherwise the button would stay drawn as pressed.
void TestVolumeButton::releaseAndHideResetTheButton()
{
    Placed p;
    QVERIFY(p.ShowAt(Available().center()));
    QTest::mousePress(p.pButton, Qt::LeftButton);
    QVERIFY(p.pButton->isDown());
    QSignalSpy reset(p.Popup(), &FyVolumeWidget::resetButton);
    // A point in the middle of the 18 x 100 pop-up; the release resets the button and leaves the
    // pop-up open.
    QTest::mouseRelease(p.Popup(), Qt::LeftButton, {}, QPoint(9, 50));
    QCOMPARE(reset.count(), 1);
    QVERIFY(!p.pButton->isDown());
    QVERIFY(p.Popup()->isVisible());

    // Pressed again by hand, so that the second reset can come from hiding alone.
    p.pButton->setDown(true);
    p.Popup()->hide();
    QCOMPARE(reset.count(), 2);
    QVERIFY(!p.pButton->isDown());
}

void TestVolumeButton::hidingTheButtonHidesThePopup()
{
    Placed p;
    QVERIFY(p.ShowAt(Available().center()));
    p.pButton->PopupVolumeWidget();
    QVERIFY(p.Popup()->isVisible());
    // The pop-up is a separate window, and it must not be left on the screen without its button.
    p.pButton->hide();
    QVERIFY(p.Popup()->isHidden());
}

namespace {

// One wheel notch up (positive) or down, at pt in pWidget.
void Wheel(QWidget *pWidget, const QPoint &pt, int iNotches)
{
    // Qt counts wheel turns in eighths of a degree, so the usual notch of 15 degrees is 120. Two
    // notches down give an angle of -240.
    QWheelEvent event(pt, pWidget->mapToGlobal(pt), QPoint(), QPoint(0, 120 * iNotches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pWidget, &event);
}

// Delivers the event straight to pWidget before returning, even for a point outside it. A move
// names no button as its cause; buttons holds what is still pressed afterwards, so a release
// passes Qt::NoButton.
void SendMouse(QWidget *pWidget, QEvent::Type eType, const QPoint &pt, Qt::MouseButtons buttons)
{
    QMouseEvent event(eType, pt, pWidget->mapToGlobal(pt),
                      eType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

} // namespace

void TestVolumeButton::popupSliderTakesTheWheelAnywhereOverThePopup()
{
    Placed p;
    QVERIFY(p.ShowAt(Available().center()));
    p.pButton->SetVolumeState(true);
    p.pButton->PopupVolumeWidget();
    QVERIFY(QTest::qWaitForWindowExposed(p.Popup()));
    QSignalSpy changes(p.pButton, &FyVolumeButton::SignalVolumeValueChanged);
    // One notch moves the slider by this much. It is calculated because the scroll lines are a
    // system setting; with 3 lines and a single step of 1 it is 3.
    const int iStep = QApplication::wheelScrollLines() * p.Slider()->singleStep();

    Wheel(p.Slider(), p.Slider()->rect().center(), 1);
    QCOMPARE(p.pButton->GetVolumeValue(), 50 + iStep);
    // Over the toggle the wheel still moves the slider.
    Wheel(p.Toggle(), p.Toggle()->rect().center(), -2);
    // With a step of 3 the value goes from 50 to 53 and then, two notches down, to 47. Each wheel
    // event yields one signal, however many notches it holds.
    QCOMPARE(p.pButton->GetVolumeValue(), 50 - iStep);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(p.Slider()->toolTip(), QStringLiteral("%1%").arg(50 - iStep));

    // At the end of the range nothing bounces back and forth.
    p.pButton->SetVolumeValue(100);
    Wheel(p.Toggle(), p.Toggle()->rect().center(), 1);
    QCOMPARE(p.pButton->GetVolumeValue(), 100);

    // A muted pop-up's disabled slider stays where it is.
    p.pButton->SetVolumeState(false);
    Wheel(p.Toggle(), p.Toggle()->rect().center(), -1);
    QCOMPARE(p.pButton->GetVolumeValue(), 100);
}

// All rows start from 50. A single step is 1 and a page is 10, while Home and End go to the limits
// of 0 and 100.
void TestVolumeButton::popupSliderTakesTheKeysOnceShown_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    QTest::newRow("Up: one step louder") << int(Qt::Key_Up) << 51;
    QTest::newRow("Down: one step quieter") << int(Qt::Key_Down) << 49;
    QTest::newRow("Page Up: a page louder") << int(Qt::Key_PageUp) << 60;
    QTest::newRow("Page Down: a page quieter") << int(Qt::Key_PageDown) << 40;
    QTest::newRow("Home: silent") << int(Qt::Key_Home) << 0;
    QTest::newRow("End: loudest") << int(Qt::Key_End) << 100;
}

void TestVolumeButton::popupSliderTakesTheKeysOnceShown()
{
    QFETCH(int, key);
    QFETCH(int, value);
    Placed p;
    QVERIFY(p.ShowAt(Available().center()));
    // Needed because a disabled slider takes no keys.
    p.pButton->SetVolumeState(true);
    // Opened with the mouse, as a user does.
    QTest::mouseClick(p.window.windowHandle(), Qt::LeftButton, {}, p.pButton->rect().center());
    QTRY_VERIFY(p.Popup()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(p.Popup()));
    QCOMPARE(QApplication::activePopupWidget(), p.Popup());
    // The key goes to the pop-up's window and not to the slider, so the value changes only if
    // opening the pop-up has made the slider ready for the keyboard.
    QTest::keyClick(p.Popup()->windowHandle(), Qt::Key(key));
    QCOMPARE(p.pButton->GetVolumeValue(), value);
    QVERIFY(p.Popup()->isVisible());
    // Volume keys leave the pop-up open, whereas Escape closes it.
    QTest::keyClick(p.Popup()->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(p.Popup()->isHidden());
}

void TestVolumeButton::buttonTakesTheWheelWhileSoundIsOn()
{
    Placed p;
    QVERIFY(p.ShowAt(Available().center()));
    const int iStep = QApplication::wheelScrollLines() * p.Slider()->singleStep();
    QSignalSpy changes(p.pButton, &FyVolumeButton::SignalVolumeValueChanged);
    // The button starts muted, so this notch must change nothing and report nothing.
    Wheel(p.pButton, p.pButton->rect().center(), 1);
    QCOMPARE(p.pButton->GetVolumeValue(), 50);
    QCOMPARE(changes.count(), 0);

    p.pButton->SetVolumeState(true);
    Wheel(p.pButton, p.pButton->rect().center(), 1);
    QCOMPARE(p.pButton->GetVolumeValue(), 50 + iStep);
    // With a step of 3 the value went from 50 to 53, and three notches down take off 9: 44, which
    // is 50 - 2 * 3.
    Wheel(p.pButton, p.pButton->rect().center(), -3);
    QCOMPARE(p.pButton->GetVolumeValue(), 50 - 2 * iStep);
    QCOMPARE(changes.count(), 2);
    // The wheel works on the button itself without opening the pop-up.
    QVERIFY(p.Popup()->isHidden());
}

void TestVolumeButton::dragBesideTheGrooveMovesTheSlider_data()
{
    // A hitWidth of 0 stands for the pop-up's whole width. The offsets 1000 and -1000 are not
    // distances but marks for the pop-up's right and left edge, which the test turns into
    // coordinates.
    QTest::addColumn<int>("hitWidth");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("moves");

    // Offsets from the groove's centre line, in pixels.
    QTest::newRow("pop-up's width: right edge of the pop-up") << 0 << 1000 << true;
    QTest::newRow("pop-up's width: left edge of the pop-up") << 0 << -1000 << true;
    // A band of 24 px reaches 12 px to either side of the groove, so 11 px is inside and 13 px is
    // outside.
    QTest::newRow("24 px: 11 px left of the groove") << 24 << -11 << true;
    QTest::newRow("24 px: 11 px right of the groove") << 24 << 11 << true;
    QTest::newRow("24 px: 13 px right is outside") << 24 << 13 << false;
}

void TestVolumeButton::dragBesideTheGrooveMovesTheSlider()
{
    QFETCH(int, hitWidth);
    QFETCH(int, offset);
    QFETCH(bool, moves);
    Placed p;
    QVERIFY(p.ShowAt(Available().center()));
    p.pButton->SetVolumeState(true);
    FyVolumeWidget *pPopup = p.Popup();
    QCOMPARE(pPopup->GetSliderHitWidth(), 0);
    // A negative width is taken as 0, so the getter does not return one below zero.
    pPopup->SetSliderHitWidth(-4);
    QCOMPARE(pPopup->GetSliderHitWidth(), 0);
    // Set through the property, as a style sheet or a form could do it, and read back through the
    // getter to show that both use the same value.
    QVERIFY(pPopup->setProperty("sliderHitWidth", hitWidth));
    QCOMPARE(pPopup->GetSliderHitWidth(), hitWidth);
    p.pButton->PopupVolumeWidget();
    QVERIFY(QTest::qWaitForWindowExposed(pPopup));

    // The handle's row, beside the drawn groove: outside the slider's own narrow rectangle.
    QSlider *pSlider = p.Slider();
    // Filled in by hand because QSlider's own initStyleOption() is protected. At 50 of 100 the
    // handle is in the middle whichever end is the maximum, so the direction can keep its default.
    QStyleOptionSlider option;
    option.initFrom(pSlider);
    option.orientation = Qt::Vertical;
    option.minimum = pSlider->minimum();
    option.maximum = pSlider->maximum();
    option.sliderPosition = option.sliderValue = pSlider->value();
    const QRect rcHandle = pSlider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                            QStyle::SC_SliderHandle, pSlider);
    const int iCentre = pSlider->geometry().center().x();
    // 1000 becomes the last column of the pop-up and -1000 the first; other offsets count from the
    // middle of the slider.
    const int iX = offset == 1000 ? pPopup->width() - 1 : offset == -1000 ? 0 : iCentre + offset;
    const int iY = pSlider->y() + rcHandle.center().y();
    // A point on the slider itself would prove nothing about the area beside it. The left edge is
    // exempt, since the slider may reach that far.
    QVERIFY2(
        !pSlider->geometry().contains(iX, iY) || offset == -1000,
        qPrintable(QStringLiteral("x %1 lies on the slider %2").arg(iX).arg(pSlider->width())));

    SendMouse(pPopup, QEvent::MouseButtonPress, QPoint(iX, iY), Qt::LeftButton);
    // Four moves of 5 px take the pointer up by 20 px in all, swaying one pixel sideways as a hand
    // does.
    for (int i = 1; i <= 4; ++i)
        SendMouse(pPopup, QEvent::MouseMove, QPoint(iX + i % 2, iY - 5 * i), Qt::LeftButton);
    SendMouse(pPopup, QEvent::MouseButtonRelease, QPoint(iX, iY - 20), Qt::NoButton);
    if (moves) {
        // The slider is shorter than the 100 px pop-up, so 20 px are worth roughly 20 points or
        // more. Asking for more than 60 leaves room for the style's handle and margins.
        QVERIFY2(p.pButton->GetVolumeValue() > 60,
                 qPrintable(QString::number(p.pButton->GetVolumeValue())));
        // The release has to end the drag, or the slider would still count as held.
        QVERIFY(!pSlider->isSliderDown());
    } else {
        QCOMPARE(p.pButton->GetVolumeValue(), 50);
    }
}

// Widgets need a QApplication, which this macro creates before the cases run.
QTEST_MAIN(TestVolumeButton)
#include "tst_volumebutton.moc"
