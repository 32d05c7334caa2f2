// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/Common/ReducedMotion.h"
#include "UI/MessageWidget/MessageWidget.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using UICommonMdl::CMessageWidget;

Q_DECLARE_METATYPE(CMessageWidget::MessageType)

namespace {

// A form with a banner above a field, as a dialog holds it.
struct Form
{
    QWidget window;
    CMessageWidget *pMessage;
    QWidget *pField;

    Form()
        : pMessage(new CMessageWidget(CMessageWidget::Warning, QStringLiteral("Disk almost full")))
        , pField(new QWidget)
    {
        auto *pLayout = new QVBoxLayout(&window);
        pLayout->addWidget(pMessage);
        pLayout->addWidget(pField);
        pLayout->addStretch();
        pField->setFixedHeight(30);
        window.resize(320, 200);
    }
    QPropertyAnimation *Animation() const
    {
        return pMessage->findChild<QPropertyAnimation *>(QStringLiteral("animationHeight"));
    }
    bool Show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

bool near(const QColor &a, const QColor &b, int iTolerance)
{
    return qAbs(a.red() - b.red()) <= iTolerance && qAbs(a.green() - b.green()) <= iTolerance
        && qAbs(a.blue() - b.blue()) <= iTolerance;
}

} // namespace

class TestMessageWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void newBannerIsAHiddenInformation();
    void typeSetsColourIconAndAccessibleName_data();
    void typeSetsColourIconAndAccessibleName();
    void settersReportOnlyRealChanges();
    void showGrowsTheBannerThenFreesItsHeight();
    void closeButtonShrinksAndHidesTheBanner();
    void escapeOnTheCloseButtonHidesTheBanner();
    void showDuringHideTurnsRound();
    void reducedMotionShowsAndHidesAtOnce();
    void bannerOutsideALayoutGrowsToItsHeight();
};

void TestMessageWidget::cleanup()
{
    UICommonMdl::SetReducedMotion(false);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestMessageWidget::newBannerIsAHiddenInformation()
{
    CMessageWidget message;
    QVERIFY(message.isHidden());
    QCOMPARE(message.GetMessageType(), CMessageWidget::Information);
    QVERIFY(message.GetText().isEmpty());
    QVERIFY(message.IsCloseButtonVisible());
    QVERIFY(!message.IsShowAnimationRunning());
    QVERIFY(!message.IsHideAnimationRunning());
    QCOMPARE(message.objectName(), QStringLiteral("CMessageWidget"));
    QVERIFY(message.findChild<QLabel *>(QStringLiteral("labelIcon")));
    auto *pText = message.findChild<QLabel *>(QStringLiteral("labelText"));
    QVERIFY(pText && pText->wordWrap());
    auto *pClose = message.findChild<QToolButton *>(QStringLiteral("btnClose"));
    QVERIFY(pClose);
    QCOMPARE(pClose->accessibleName(), QStringLiteral("Close message"));
    QCOMPARE(message.accessibleName(), QStringLiteral("Information"));
    QCOMPARE(message.property("messageType").toInt(), int(CMessageWidget::Information));
}

void TestMessageWidget::typeSetsColourIconAndAccessibleName_data()
{
    QTest::addColumn<CMessageWidget::MessageType>("type");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<QString>("name");
    QTest::newRow("information: blue")
        << CMessageWidget::Information << QColor(0x3d, 0x8e, 0xd8) << QStringLiteral("Information");
    QTest::newRow("warning: amber")
        << CMessageWidget::Warning << QColor(0xf0, 0xa0, 0x30) << QStringLiteral("Warning");
    QTest::newRow("error: red") << CMessageWidget::Error << QColor(0xe5, 0x39, 0x35)
                                << QStringLiteral("Error");
}

void TestMessageWidget::typeSetsColourIconAndAccessibleName()
{
    QFETCH(CMessageWidget::MessageType, type);
    QFETCH(QColor, border);
    QFETCH(QString, name);
    UICommonMdl::SetReducedMotion(true);
    Form form;
    QVERIFY(form.Show());
    form.pMessage->SetMessageType(type);
    form.pMessage->AnimatedShow();
    QCOMPARE(form.pMessage->accessibleName(), name);
    QCOMPARE(form.pMessage->accessibleDescription(), QStringLiteral("Disk almost full"));
    QVERIFY(!form.pMessage->findChild<QLabel *>(QStringLiteral("labelIcon"))
                 ->pixmap(Qt::ReturnByValue)
                 .isNull());
    QTRY_VERIFY(form.pMessage->height() > 20);
    const QImage image = form.pMessage->grab().toImage();
    const int iMiddle = image.height() / 2;
    const QColor edge = image.pixelColor(0, iMiddle);
    QVERIFY2(near(edge, border, 40), qPrintable(edge.name()));
    // Inside, the faint fill of the same colour over the window.
    const QColor window = form.window.palette().color(QPalette::Window);
    const QColor inside = image.pixelColor(3, iMiddle);
    QVERIFY2(!near(inside, window, 3) && !near(inside, border, 40), qPrintable(inside.name()));
}

void TestMessageWidget::settersReportOnlyRealChanges()
{
    CMessageWidget message;
    message.SetText(QStringLiteral("Saved"));
    QCOMPARE(message.GetText(), QStringLiteral("Saved"));
    QCOMPARE(message.property("text").toString(), QStringLiteral("Saved"));
    message.SetMessageType(static_cast<CMessageWidget::MessageType>(5));
    QCOMPARE(message.GetMessageType(), CMessageWidget::Information);
    QVERIFY(message.setProperty("messageType", int(CMessageWidget::Error)));
    QCOMPARE(message.GetMessageType(), CMessageWidget::Error);
    message.SetCloseButtonVisible(false);
    QVERIFY(!message.IsCloseButtonVisible());
    QVERIFY(!message.property("closeButtonVisible").toBool());
}

void TestMessageWidget::showGrowsTheBannerThenFreesItsHeight()
{
    Form form;
    QVERIFY(form.Show());
    const int iFieldTop = form.pField->y();
    QSignalSpy shown(form.pMessage, &CMessageWidget::SignalShowAnimationFinished);
    form.pMessage->AnimatedShow();
    QVERIFY(form.pMessage->isVisible());
    QVERIFY(form.pMessage->IsShowAnimationRunning());
    QCOMPARE(form.Animation()->duration(), CMessageWidget::AnimationDuration);
    const int iFull = form.Animation()->endValue().toInt();
    QVERIFY2(iFull > 20, qPrintable(QString::number(iFull)));

    form.Animation()->setCurrentTime(CMessageWidget::AnimationDuration / 2);
    QCoreApplication::processEvents();
    QVERIFY2(form.pMessage->maximumHeight() > 0 && form.pMessage->maximumHeight() < iFull,
             qPrintable(QString::number(form.pMessage->maximumHeight())));
    QTRY_COMPARE(shown.count(), 1);
    QCOMPARE(form.pMessage->maximumHeight(), QWIDGETSIZE_MAX);
    // The field below moved down to make room.
    QTRY_VERIFY2(form.pField->y() >= iFieldTop + iFull - 2,
                 qPrintable(QStringLiteral("%1 -> %2").arg(iFieldTop).arg(form.pField->y())));
    // Showing a shown banner does nothing.
    form.pMessage->AnimatedShow();
    QVERIFY(!form.pMessage->IsShowAnimationRunning());
}

void TestMessageWidget::closeButtonShrinksAndHidesTheBanner()
{
    Form form;
    QVERIFY(form.Show());
    UICommonMdl::SetReducedMotion(true);
    form.pMessage->AnimatedShow();
    UICommonMdl::SetReducedMotion(false);
    QSignalSpy hidden(form.pMessage, &CMessageWidget::SignalHideAnimationFinished);
    auto *pClose = form.pMessage->findChild<QToolButton *>(QStringLiteral("btnClose"));
    QTRY_VERIFY(pClose->isVisible());
    QTRY_VERIFY(form.pMessage->height() > 20);
    QTest::mouseClick(pClose, Qt::LeftButton);
    QVERIFY(form.pMessage->IsHideAnimationRunning());
    QVERIFY(form.pMessage->isVisible());
    QTRY_COMPARE(hidden.count(), 1);
    QVERIFY(form.pMessage->isHidden());
    // Hiding a hidden banner does nothing.
    form.pMessage->AnimatedHide();
    QCOMPARE(hidden.count(), 1);
}

void TestMessageWidget::escapeOnTheCloseButtonHidesTheBanner()
{
    Form form;
    UICommonMdl::SetReducedMotion(true);
    QVERIFY(form.Show());
    form.pMessage->AnimatedShow();
    QApplication::setActiveWindow(&form.window);
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    auto *pClose = form.pMessage->findChild<QToolButton *>(QStringLiteral("btnClose"));
    pClose->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(pClose->hasFocus());
    QTest::keyClick(pClose, Qt::Key_Escape);
    QVERIFY(form.pMessage->isHidden());

    // Without a close button the banner stays until the program hides it.
    form.pMessage->SetCloseButtonVisible(false);
    form.pMessage->AnimatedShow();
    QTest::keyClick(form.pMessage, Qt::Key_Escape);
    QVERIFY(form.pMessage->isVisible());
}

void TestMessageWidget::showDuringHideTurnsRound()
{
    Form form;
    QVERIFY(form.Show());
    UICommonMdl::SetReducedMotion(true);
    form.pMessage->AnimatedShow();
    UICommonMdl::SetReducedMotion(false);
    QTRY_VERIFY(form.pMessage->height() > 20);
    QSignalSpy hidden(form.pMessage, &CMessageWidget::SignalHideAnimationFinished);
    form.pMessage->AnimatedHide();
    form.Animation()->setCurrentTime(CMessageWidget::AnimationDuration / 2);
    form.pMessage->AnimatedShow();
    QVERIFY(form.pMessage->IsShowAnimationRunning());
    QTRY_VERIFY(!form.pMessage->IsShowAnimationRunning());
    QVERIFY(form.pMessage->isVisible());
    QCOMPARE(hidden.count(), 0);
}

void TestMessageWidget::reducedMotionShowsAndHidesAtOnce()
{
    Form form;
    QVERIFY(form.Show());
    UICommonMdl::SetReducedMotion(true);
    QVERIFY(UICommonMdl::IsReducedMotion());
    QSignalSpy shown(form.pMessage, &CMessageWidget::SignalShowAnimationFinished);
    QSignalSpy hidden(form.pMessage, &CMessageWidget::SignalHideAnimationFinished);
    form.pMessage->AnimatedShow();
    QCOMPARE(shown.count(), 1);
    QVERIFY(!form.pMessage->IsShowAnimationRunning());
    QCOMPARE(form.pMessage->maximumHeight(), QWIDGETSIZE_MAX);
    QTRY_VERIFY(form.pMessage->height() > 20);
    QTest::mouseClick(form.pMessage->findChild<QToolButton *>(QStringLiteral("btnClose")),
                      Qt::LeftButton);
    QCOMPARE(hidden.count(), 1);
    QVERIFY(form.pMessage->isHidden());
}

void TestMessageWidget::bannerOutsideALayoutGrowsToItsHeight()
{
    QWidget window;
    window.resize(400, 200);
    auto *pMessage
        = new CMessageWidget(CMessageWidget::Error, QStringLiteral("Camera offline"), &window);
    pMessage->setGeometry(10, 10, 300, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy shown(pMessage, &CMessageWidget::SignalShowAnimationFinished);
    pMessage->AnimatedShow();
    QTRY_COMPARE(shown.count(), 1);
    QVERIFY2(pMessage->height() > 20, qPrintable(QString::number(pMessage->height())));
    QCOMPARE(pMessage->width(), 300);
}

QTEST_MAIN(TestMessageWidget)
#include "tst_messagewidget.moc"
