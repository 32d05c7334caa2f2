// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "NormalWallDriver.h"
#include "TestSkin.h"

#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalTitleItem.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWindow.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"

#include <QAccessible>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QtTest>

using namespace UICommonMdl;

namespace {

constexpr int WindowsPerRow = 4;
const FyTVWallNormalWindow::ButtonType AllButtons[]
    = { FyTVWallNormalWindow::ButtonType_Close, FyTVWallNormalWindow::ButtonType_Max,
        FyTVWallNormalWindow::ButtonType_SelfAdaption, FyTVWallNormalWindow::ButtonType_Volume };

// On an 800 pixel wide screen: a title with room for all four buttons, for three, for two and
// for none; the second row holds the same windows in fixed mode.
FyGUI::StructScaleRect windowRect(int w)
{
    const double dLefts[] = { 0.0, 0.52, 0.62, 0.7 };
    const double dWidths[] = { 400, 70, 50, 16 };
    const int iColumn = w % WindowsPerRow;
    const double dTop = w < WindowsPerRow ? 0.0 : 0.4;
    return ScaleRect(dLefts[iColumn], dTop, dLefts[iColumn] + dWidths[iColumn] / 800.0, dTop + 0.3,
                     w < WindowsPerRow);
}

// bEarly asks every window for its title buttons as soon as it is opened, which makes each.
void build(NormalWallDriver &wall, bool bTitleShow, bool bAudio, bool bEarly)
{
    wall.View().SetWindowTitleShow(bTitleShow);
    wall.View().SetAudioBtnVisible(bAudio);
    QCOMPARE(wall.View().AddScreen(ScaleRect(0, 0, 1, 1), QVariant(0)), 0);
    for (int w = 0; w < 2 * WindowsPerRow; ++w) {
        QCOMPARE(wall.View().OpenWindow(0, windowRect(w), QVariant(w)), w);
        if (bEarly)
            for (const auto eType : AllButtons)
                wall.Window(0, w)->GetTitleButton(eType);
    }
}

// What the view reports, in order, as one line per signal.
class SignalLog : public QObject
{
public:
    explicit SignalLog(FyTVWallNormalWnd &view)
    {
        connect(&view, &FyTVWallNormalWnd::SignalWindowCloseBtnClicked, this, [this](int s, int w) {
            m_lstLines << QStringLiteral("close %1 %2").arg(s).arg(w);
        });
        connect(
            &view, &FyTVWallNormalWnd::SignalWindowVolumeBtnClicked, this,
            [this](int s, int w) { m_lstLines << QStringLiteral("volume %1 %2").arg(s).arg(w); });
        connect(&view, &FyTVWallNormalWnd::SignalWindowGeoChanged, this,
                [this](int s, int w, const FyGUI::StructScaleRect &r) {
                    m_lstLines << QStringLiteral("geometry %1 %2 %3 %4 %5 %6")
                                      .arg(s)
                                      .arg(w)
                                      .arg(r.dLeft)
                                      .arg(r.dTop)
                                      .arg(r.dRight)
                                      .arg(r.dBottom);
                });
        connect(&view, &FyTVWallNormalWnd::SignalWindowSelectedChanged, this,
                [this](int s) { m_lstLines << QStringLiteral("selected %1").arg(s); });
        connect(&view, &FyTVWallNormalWnd::SignalWindowDoubleClicked, this,
                [this](int s) { m_lstLines << QStringLiteral("double %1").arg(s); });
        connect(&view, &FyTVWallNormalWnd::SignalWindowEvent, this,
                [this](int s, int w, QEvent *pEvent) {
                    if (pEvent->type() != QEvent::GraphicsSceneHoverMove)
                        m_lstLines
                            << QStringLiteral("event %1 %2 %3").arg(s).arg(w).arg(pEvent->type());
                });
    }
    QStringList m_lstLines;
};

// The tool tip the view shows for a rest of the mouse at ptScene.
QString toolTipAt(NormalWallDriver &wall, const QPointF &ptScene)
{
    wall.Hover(ptScene);
    QWidget *pViewport = wall.View().viewport();
    const QPoint pt = wall.View().mapFromScene(ptScene);
    QHelpEvent event(QEvent::ToolTip, pt, pViewport->mapToGlobal(pt));
    QCoreApplication::sendEvent(pViewport, &event);
    const QString strTip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return strTip;
}

// Every window's accessible children with their names, roles, places and states.
QStringList accessibleButtons(NormalWallDriver &wall)
{
    QStringList lstLines;
    for (int w = 0; w < wall.View().GetWindowCount(0); ++w) {
        QAccessibleInterface *pWindow = QAccessible::queryAccessibleInterface(wall.Window(0, w));
        if (!pWindow)
            return { QStringLiteral("no interface for window %1").arg(w) };
        for (int i = 0; i < pWindow->childCount(); ++i) {
            QAccessibleInterface *pButton = pWindow->child(i);
            // A hidden button has no place on the screen to compare.
            const bool bHidden = pButton->state().invisible;
            const QRect r
                = bHidden ? QRect() : pButton->rect().translated(-pWindow->rect().topLeft());
            lstLines << QStringLiteral("%1/%2 %3 role %4 at %5,%6 %7x%8 %9")
                            .arg(w)
                            .arg(i)
                            .arg(pButton->text(QAccessible::Name))
                            .arg(int(pButton->role()))
                            .arg(r.x())
                            .arg(r.y())
                            .arg(r.width())
                            .arg(r.height())
                            .arg(bHidden ? "hidden" : "shown");
        }
    }
    return lstLines;
}

// The two walls show the same: painted afresh, and, where no other window can cover either,
// as their incremental repaints left them.
void compareShown(NormalWallDriver &lazy, NormalWallDriver &early)
{
    QCOMPARE(lazy.View().grab().toImage(), early.View().grab().toImage());
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QCOMPARE(lazy.Shown(), early.Shown());
}

} // namespace

// Title buttons are made when first shown or asked for; a wall that made them all at once
// looks, answers and reads the same.
class TestNormalTitleItem : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void lazyButtonsShowAndActAsButtonsMadeAtOnce_data();
    void lazyButtonsShowAndActAsButtonsMadeAtOnce();
    void lazyButtonsReadAsButtonsMadeAtOnce();
    void buttonsNotShownYetKeepTheirToolTipAndImage();
    void windowNeverPlacedShowsItsButtonsAsMade();

private:
    std::unique_ptr<TestSkin> m_pSkin;
};

void TestNormalTitleItem::init()
{
    m_pSkin.reset(new TestSkin());
    WriteTitleButtonImages(*m_pSkin);
}

void TestNormalTitleItem::cleanup()
{
    m_pSkin.reset();
}

void TestNormalTitleItem::lazyButtonsShowAndActAsButtonsMadeAtOnce_data()
{
    QTest::addColumn<bool>("titleShow");
    QTest::addColumn<bool>("audio");
    QTest::newRow("titles shown, volume button") << true << true;
    QTest::newRow("titles hidden, volume button") << false << true;
    QTest::newRow("titles shown, no volume button") << true << false;
}

void TestNormalTitleItem::lazyButtonsShowAndActAsButtonsMadeAtOnce()
{
    QFETCH(bool, titleShow);
    QFETCH(bool, audio);
    NormalWallDriver lazy;
    NormalWallDriver early;
    build(lazy, titleShow, audio, false);
    build(early, titleShow, audio, true);
    // Painted at once, before any posted event runs, and after all pending repaints.
    compareShown(lazy, early);

    SignalLog lazyLog(lazy.View());
    SignalLog earlyLog(early.View());
    int iShownButtons = 0;
    // Maximising and fitting windows along the way gives narrow titles room for more buttons.
    for (int w = 0; w < 2 * WindowsPerRow; ++w) {
        for (const auto eType : AllButtons) {
            QGraphicsItem *pButton = early.Window(0, w)->GetTitleButton(eType);
            if (!pButton || !pButton->isVisible())
                continue;
            ++iShownButtons;
            const QPointF pt = pButton->sceneBoundingRect().center();
            const QString strTip = toolTipAt(early, pt);
            QVERIFY2(!strTip.isEmpty(), qPrintable(QStringLiteral("window %1").arg(w)));
            QCOMPARE(toolTipAt(lazy, pt), strTip);
            early.Click(pt);
            lazy.Click(pt);
            QCOMPARE(lazyLog.m_lstLines, earlyLog.m_lstLines);
            compareShown(lazy, early);
        }
        // A double click fits the window to its monitor, where all its buttons may show.
        const QPointF ptInside
            = early.Window(0, w)->sceneBoundingRect().adjusted(2, 26, -2, -2).center();
        early.DoubleClick(ptInside);
        lazy.DoubleClick(ptInside);
        QCOMPARE(lazyLog.m_lstLines, earlyLog.m_lstLines);
        compareShown(lazy, early);
    }
    QVERIFY2(iShownButtons >= 9, qPrintable(QString::number(iShownButtons)));
    QVERIFY(!earlyLog.m_lstLines.isEmpty());
    compareShown(lazy, early);
}

void TestNormalTitleItem::lazyButtonsReadAsButtonsMadeAtOnce()
{
    NormalWallDriver lazy;
    NormalWallDriver early;
    build(lazy, true, true, false);
    build(early, true, true, true);
    const QStringList lstEarly = accessibleButtons(early);
    QCOMPARE(lstEarly.size(), 8 * 4 - 4);
    QCOMPARE(accessibleButtons(lazy), lstEarly);
    // Reading made the remaining buttons; they show nothing more.
    QCOMPARE(lazy.View().grab().toImage(), early.View().grab().toImage());
}

void TestNormalTitleItem::buttonsNotShownYetKeepTheirToolTipAndImage()
{
    NormalWallDriver wall;
    build(wall, true, true, false);
    // The 50 pixel window shows close and max only; fitting it changes the hidden fit button.
    FyTVWallNormalWindow *pWindow = wall.Window(0, 2);
    wall.View().SetWindowVolumeBtn(0, 2, true);
    pWindow->ShowSelfAdated();
    QVERIFY(pWindow->IsSelfAdapted());
    QGraphicsItem *pFit = pWindow->GetTitleButton(FyTVWallNormalWindow::ButtonType_SelfAdaption);
    QVERIFY(pFit->isVisible());
    QCOMPARE(pFit->toolTip(), QStringLiteral("Restore"));
    QGraphicsItem *pVolume = pWindow->GetTitleButton(FyTVWallNormalWindow::ButtonType_Volume);
    QCOMPARE(pVolume->toolTip(), QStringLiteral("Close Volume"));
    QCOMPARE(pVolume->data(100).toInt(), int(FyTVWallNormalWindow::ButtonType_Volume));
    QCOMPARE(pVolume->parentItem(), pWindow->GetTitleItem());
    QCOMPARE(pVolume->boundingRect().size(), QSizeF(16, 16));
}

void TestNormalTitleItem::windowNeverPlacedShowsItsButtonsAsMade()
{
    // Without a screen only the scene's own sizing of the window lays the title out.
    const auto render = [](bool bEarly) {
        QGraphicsScene scene(QRectF(0, 0, 40, 30));
        auto *pWindow = new FyTVWallNormalWindow(nullptr, true, true, true);
        if (bEarly)
            for (const auto eType : AllButtons)
                pWindow->GetTitleButton(eType);
        scene.addItem(pWindow);
        QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        scene.render(&painter);
        return image;
    };
    const QImage early = render(true);
    int iRed = 0;
    for (int y = 0; y < early.height(); ++y)
        for (int x = 0; x < early.width(); ++x)
            iRed += early.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
    QVERIFY2(iRed >= 16 * 16, qPrintable(QString::number(iRed)));
    QCOMPARE(render(false), early);
}

QTEST_MAIN(TestNormalTitleItem)
#include "tst_fytvwallnormaltitleitem.moc"
