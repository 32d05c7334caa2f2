// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "NormalWallDriver.h"
#include "TestSkin.h"

#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalTitleItem.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWindow.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QSignalSpy>
#include <QtTest>

#include <limits>

using namespace UICommonMdl;

namespace {

// Compares the four edges only, so two rectangles that differ just in bFreeMode count as equal.
// The tolerance is absolute, which suits fractions of a screen, and absorbs rounding in values
// such as 2.0 / 3. A NaN edge makes its comparison false, so such a rectangle does not match even
// itself.
bool sameRect(const FyGUI::StructScaleRect &a, const FyGUI::StructScaleRect &b)
{
    return qAbs(a.dLeft - b.dLeft) < 1e-9 && qAbs(a.dTop - b.dTop) < 1e-9
        && qAbs(a.dRight - b.dRight) < 1e-9 && qAbs(a.dBottom - b.dBottom) < 1e-9;
}

// Text for failure messages. Numbers are printed with QString's default six significant digits, so
// two rectangles that sameRect() tells apart can still read the same here.
QString describe(const FyGUI::StructScaleRect &r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.dLeft).arg(r.dTop).arg(r.dRight).arg(r.dBottom);
}

// Going through rgb() drops the alpha channel and compares plain 8-bit values, so it does not
// matter how the expected colour was constructed.
bool sameColor(const QImage &image, int x, int y, const QColor &color)
{
    return image.pixelColor(x, y).rgb() == color.rgb();
}

} // namespace

// One 800 x 600 screen of a 2 x 3 wall (two monitor rows, three columns) in a shown view.
class TestNormalWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after every test function, and again for each row
    // of a data-driven one, so no window, skin file or selection carries over between cases.
    void init();
    void cleanup();

    void newWindowStartsWithItsDefaults();
    void titleButtonsCarryCodesImagesAndToolTips();
    // Qt Test pairs a slot ending in _data with the slot of the same name without the suffix. It
    // fills the table and is not run as a test itself.
    void scaleRectPlacesWindowWithoutRounding_data();
    void scaleRectPlacesWindowWithoutRounding();
    void changeWithinPrecisionEmitsNothing();
    void nonFiniteScaleIsIgnored();
    void maximiseAndRestoreSwapTheRectangle();
    void selfAdaptionSnapsToTheMonitorGrid_data();
    void selfAdaptionSnapsToTheMonitorGrid();
    void titleButtonsAlignRightAndHideWhenTheyDoNotFit();
    void clickingTitleButtonsActs();
    void releaseEndingADragDoesNotTriggerAButton();
    void transparentPixelsOfAButtonImageStillHit();
    void doubleClickFitsAndRestores();
    void fixedWindowHasNoVolumeButtonAndIgnoresMaximise();
    void titleFollowsTitleFlagOnlyOutsideFreeMode();
    void volumeButtonSwapsImageAndToolTip();
    void sourcesFollowTheReplaceFlag();
    void clearedSourceHasTheClearedValues();
    void zValueIsStoredAndApplied();
    void windowPaintsFillBorderAndSelection();
    void titleTextRunsFromTheIconSpaceToTheButtons();
    void snapshotReplacesTheContentText();
    void missingButtonImagesLeaveButtonsEmpty();
    void buttonImageRewrittenOrRemovedShowsInWindowsMadeAfterwards();

private:
    // Opens a window on screen 0 and returns it. The wall keeps the window, so tests must not
    // delete the pointer or use it after cleanup().
    FyTVWallNormalWindow *Open(const FyGUI::StructScaleRect &struScale);

    // Declared before the wall so that it is destroyed after it, the same order that cleanup()
    // follows explicitly.
    std::unique_ptr<TestSkin> m_pSkin;
    std::unique_ptr<NormalWallDriver> m_pWall;
};

// Builds the fixture from the outside in: skin folder, button images, wall, then the screen. The
// images have to be on disk before a test opens a window, because a window takes its button images
// when it is made.
void TestNormalWindow::init()
{
    m_pSkin.reset(new TestSkin());
    WriteTitleButtonImages(*m_pSkin);
    m_pWall.reset(new NormalWallDriver(QSize(800, 600)));
    // Set before the screen is added. The self-adaption test relies on screen 0 reporting these 2
    // rows and 3 columns.
    m_pWall->View().SetTVWallGridCount(2, 3);
    // The screen covers the whole 800 x 600 view, so scene pixels are simply scale times 800 or
    // 600. It must get index 0, which Open() and the tests use as a constant. If this comparison
    // fails, Qt Test skips the test function that was about to run.
    QCOMPARE(m_pWall->View().AddScreen(ScaleRect(0, 0, 1, 1), QVariant(0)), 0);
}

// The wall goes first, while the skin its windows were built from still exists. Leaving both
// pointers empty also matters to init(): reset(new ...) constructs the new object before deleting
// the old one, so without this two skins would overlap for a moment.
void TestNormalWindow::cleanup()
{
    m_pWall.reset();
    m_pSkin.reset();
}

FyTVWallNormalWindow *TestNormalWindow::Open(const FyGUI::StructScaleRect &struScale)
{
    // The returned index is passed straight on to find the window, so Open() works however many
    // windows a test has already opened.
    const int iWindow = m_pWall->View().OpenWindow(0, struScale, QVariant());
    return m_pWall->Window(0, iWindow);
}

// Constructs a window directly instead of through Open(), to see the values before the wall has
// configured anything. The window lives on the stack and is gone before cleanup() deletes the
// screen it was given.
void TestNormalWindow::newWindowStartsWithItsDefaults()
{
    FyTVWallNormalScreen *pScreen = m_pWall->Screen(0);
    QVERIFY(pScreen);
    FyTVWallNormalWindow window(pScreen, false, true, true);
    const FyGUI::StructScaleRect struScale = window.GetScaleRect();
    QVERIFY(sameRect(struScale, FyGUI::StructScaleRect()));
    QVERIFY(struScale.bFreeMode);
    QVERIFY(!window.IsMaximized());
    QVERIFY(!window.IsSelfAdapted());
    QVERIFY(!window.GetWindowVolumeBtnStatus());
    QCOMPARE(window.GetWindowZValue(), 0.0);
    // Zero is the value of a bare window. One opened through the wall has 0.002, as
    // changeWithinPrecisionEmitsNothing() checks.
    QCOMPARE(window.GetScalePrecision(), 0.0);
    QVERIFY(!window.HasWindowSource());
    QVERIFY(window.GetWindowSources().empty());
    const MorrowLogic::tagVideoWallSource source = window.GetWindowSource();
    // These two values differ from the ones left by ClearWindowSource(), which are -1 and 10. A
    // window that never had a source can thus be told from one that was cleared.
    QCOMPARE(source.nValue2, qint64(0));
    QCOMPARE(source.iValue4, 0);
    QVERIFY(window.flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(window.flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(window.acceptHoverEvents());
    QVERIFY(window.acceptDrops());
    QVERIFY(window.GetTitleItem()->isVisible());
    QVERIFY(!window.GetTitleItem()->IsWindowTitleShow());
    QVERIFY(window.GetTitleItem()->IsWindowFreeMode());
}

// Ties together three ways of identifying a button: its place in the list, the code stored under
// data key 100, and the ButtonType value. All three must agree, since the loop index serves as
// each of them in turn.
void TestNormalWindow::titleButtonsCarryCodesImagesAndToolTips()
{
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0, 0, 0.5, 0.5));
    QList<QGraphicsItem *> lstButtons;
    pWindow->GetTitleItem()->GetAllButtonItems(lstButtons);
    QCOMPARE(lstButtons.size(), 4);
    const QStringList tips { "Close", "Max", "SelfAdaption", "Open Volume" };
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(lstButtons.at(i)->data(100).toInt(), i);
        QCOMPARE(lstButtons.at(i)->toolTip(), tips.at(i));
        QCOMPARE(lstButtons.at(i)->parentItem(), pWindow->GetTitleItem());
        QCOMPARE(lstButtons.at(i)->boundingRect().size(), QSizeF(16, 16));
        QCOMPARE(pWindow->GetTitleButton(FyTVWallNormalWindow::ButtonType(i)), lstButtons.at(i));
    }
}

// The expected pixels are scale times 800 across and 600 down. For the last row, left is 0.0001 *
// 800 = 0.08, top 0.5005 * 600 = 300.3, width 0.1999 * 800 = 159.92 and height 0.4995 * 600 =
// 299.7. Rounding to whole pixels anywhere would break that row.
void TestNormalWindow::scaleRectPlacesWindowWithoutRounding_data()
{
    QTest::addColumn<FyGUI::StructScaleRect>("scale");
    QTest::addColumn<QRectF>("geometry");
    QTest::newRow("top-left quarter") << ScaleRect(0, 0, 0.5, 0.5) << QRectF(0, 0, 400, 300);
    QTest::newRow("inner area") << ScaleRect(0.1, 0.1, 0.3, 0.3) << QRectF(80, 60, 160, 120);
    QTest::newRow("fractional pixels")
        << ScaleRect(0.0001, 0.5005, 0.2, 1) << QRectF(0.08, 300.3, 159.92, 299.7);
}

void TestNormalWindow::scaleRectPlacesWindowWithoutRounding()
{
    QFETCH(FyGUI::StructScaleRect, scale);
    QFETCH(QRectF, geometry);
    FyTVWallNormalWindow *pWindow = Open(scale);
    const QRectF actual = pWindow->geometry();
    // The tolerance of 1e-6 pixels allows for floating-point noise yet is far below the 0.08 pixel
    // offset that the fractional row has to preserve.
    QVERIFY2(qAbs(actual.x() - geometry.x()) < 1e-6 && qAbs(actual.y() - geometry.y()) < 1e-6
                 && qAbs(actual.width() - geometry.width()) < 1e-6
                 && qAbs(actual.height() - geometry.height()) < 1e-6,
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(actual.x())
                            .arg(actual.y())
                            .arg(actual.width())
                            .arg(actual.height())));
}

// Small edge movements are treated as no change at all: the window keeps its old rectangle and
// stays silent. One edge beyond the precision is enough to accept the whole new rectangle.
void TestNormalWindow::changeWithinPrecisionEmitsNothing()
{
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.2, 0.2, 0.6, 0.6));
    QCOMPARE(pWindow->GetScalePrecision(), 0.002);
    QSignalSpy spy(pWindow, &FyTVWallNormalWindow::SignalGeoChanged);
    // Every edge moves by 0.001, half the precision of 0.002. The stored rectangle must stay at
    // the old values exactly, because taking over small steps silently would let it drift without
    // a signal.
    pWindow->SetScaleRect(ScaleRect(0.201, 0.199, 0.601, 0.599));
    QCOMPARE(spy.count(), 0);
    QVERIFY(sameRect(pWindow->GetScaleRect(), ScaleRect(0.2, 0.2, 0.6, 0.6)));
    // Only the bottom edge differs, by 0.003, which exceeds 0.002. The signal carries the new
    // rectangle.
    pWindow->SetScaleRect(ScaleRect(0.2, 0.2, 0.6, 0.603));
    QCOMPARE(spy.count(), 1);
    QVERIFY(
        sameRect(spy.at(0).at(0).value<FyGUI::StructScaleRect>(), ScaleRect(0.2, 0.2, 0.6, 0.603)));
}

// A single NaN or infinite edge rejects the whole rectangle, through either entry point. Geometry,
// signal count and maximised state all have to stay as they were.
void TestNormalWindow::nonFiniteScaleIsIgnored()
{
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.2, 0.2, 0.6, 0.6));
    const QRectF geometry = pWindow->geometry();
    QSignalSpy spy(pWindow, &FyTVWallNormalWindow::SignalGeoChanged);
    // The left edge alone would be a real change, from 0.2 to 0.1, so the call cannot be passing
    // merely because the finite edges lie within the precision.
    pWindow->SetScaleRect(ScaleRect(0.1, std::numeric_limits<double>::quiet_NaN(), 0.5, 0.5));
    pWindow->UpdateScaleRect(ScaleRect(0, 0, std::numeric_limits<double>::infinity(), 1), true,
                             false);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(pWindow->geometry(), geometry);
    QVERIFY(!pWindow->IsMaximized());
}

// Maximising remembers the current rectangle and ShowNormal() puts it back. Each real change of
// state emits SignalGeoChanged once, and the Max button's tooltip follows the state.
void TestNormalWindow::maximiseAndRestoreSwapTheRectangle()
{
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.1, 0.2, 0.4, 0.5));
    QGraphicsItem *pMax = pWindow->GetTitleButton(FyTVWallNormalWindow::ButtonType_Max);
    QSignalSpy spy(pWindow, &FyTVWallNormalWindow::SignalGeoChanged);

    pWindow->ShowMaximized();
    QVERIFY(pWindow->IsMaximized());
    QCOMPARE(pMax->toolTip(), QStringLiteral("Restore"));
    QVERIFY(sameRect(pWindow->GetScaleRect(), ScaleRect(0, 0, 1, 1)));
    QCOMPARE(pWindow->geometry(), QRectF(0, 0, 800, 600));
    QCOMPARE(spy.count(), 1);
    // A repeated call must do nothing. If it stored the rectangle again, the full screen would
    // replace the remembered 0.1, 0.2, 0.4, 0.5 and the restore below would fail.
    pWindow->ShowMaximized();
    QCOMPARE(spy.count(), 1);

    pWindow->ShowNormal();
    QVERIFY(!pWindow->IsMaximized());
    QCOMPARE(pMax->toolTip(), QStringLiteral("Max"));
    QVERIFY(sameRect(pWindow->GetScaleRect(), ScaleRect(0.1, 0.2, 0.4, 0.5)));
    QCOMPARE(spy.count(), 2);
    // Already normal, so there is nothing to restore and no signal.
    pWindow->ShowNormal();
    QCOMPARE(spy.count(), 2);

    // A scale change from outside leaves the maximised state.
    pWindow->ShowMaximized();
    pWindow->SetScaleRect(ScaleRect(0.5, 0.5, 0.9, 0.9));
    QVERIFY(!pWindow->IsMaximized());
    QCOMPARE(pMax->toolTip(), QStringLiteral("Max"));
}

// With 2 rows and 3 columns the vertical grid lines lie at 0, 1/3, 2/3 and 1, the horizontal ones
// at 0, 0.5 and 1. Left and top edges move outwards to the line before them, right and bottom
// edges to the line after, unless an edge is already within the precision of 0.002 of a line.
void TestNormalWindow::selfAdaptionSnapsToTheMonitorGrid_data()
{
    QTest::addColumn<FyGUI::StructScaleRect>("scale");
    QTest::addColumn<FyGUI::StructScaleRect>("fitted");
    QTest::addColumn<bool>("adapted");
    // Left 0.1 and top 0.2 drop to 0, right 0.5 rises to 2/3 and bottom 0.6 rises to 1, so the
    // window covers two columns and both rows.
    QTest::newRow("grows to the surrounding monitors")
        << ScaleRect(0.1, 0.2, 0.5, 0.6) << ScaleRect(0, 0, 2.0 / 3, 1) << true;
    // 0.3335 is about 0.0002 past 1/3, so it counts as lying on that line. Without the tolerance
    // the left edge would fall back to 0 and take in a whole extra column.
    QTest::newRow("left edge within precision of a grid line")
        << ScaleRect(0.3335, 0, 0.6, 0.4) << ScaleRect(1.0 / 3, 0, 2.0 / 3, 0.5) << true;
    // Nothing needs to move, so the rectangle keeps its own 0.3335 and 0.6665 rather than the
    // exact thirds, and the window does not enter the adapted state.
    QTest::newRow("every edge already on the grid")
        << ScaleRect(0.3335, 0, 0.6665, 0.5) << ScaleRect(0.3335, 0, 0.6665, 0.5) << false;
}

void TestNormalWindow::selfAdaptionSnapsToTheMonitorGrid()
{
    QFETCH(FyGUI::StructScaleRect, scale);
    QFETCH(FyGUI::StructScaleRect, fitted);
    QFETCH(bool, adapted);
    FyTVWallNormalScreen *pScreen = m_pWall->Screen(0);
    QCOMPARE(pScreen->GetScreenRows(), 2);
    QCOMPARE(pScreen->GetScreenCols(), 3);
    FyTVWallNormalWindow *pWindow = Open(scale);
    QGraphicsItem *pButton = pWindow->GetTitleButton(FyTVWallNormalWindow::ButtonType_SelfAdaption);
    // Created after the window was opened, so the count covers the adaption alone.
    QSignalSpy spy(pWindow, &FyTVWallNormalWindow::SignalGeoChanged);

    pWindow->ShowSelfAdated();
    QVERIFY2(sameRect(pWindow->GetScaleRect(), fitted),
             qPrintable(describe(pWindow->GetScaleRect())));
    QCOMPARE(pWindow->IsSelfAdapted(), adapted);
    QCOMPARE(spy.count(), adapted ? 1 : 0);
    QCOMPARE(pButton->toolTip(),
             adapted ? QStringLiteral("Restore") : QStringLiteral("SelfAdaption"));
    // The row that was already on the grid never became adapted, so it has no earlier rectangle to
    // go back to.
    if (!adapted)
        return;
    pWindow->ShowNormal();
    QVERIFY(!pWindow->IsSelfAdapted());
    QVERIFY(sameRect(pWindow->GetScaleRect(), scale));
    QCOMPARE(pButton->toolTip(), QStringLiteral("SelfAdaption"));
}

// Buttons are laid out from the right edge of the title, and one that would start left of it is
// hidden. The layout is redone on each change of size, so hidden buttons come back.
void TestNormalWindow::titleButtonsAlignRightAndHideWhenTheyDoNotFit()
{
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0, 0, 0.5, 0.5));
    FyTVWallNormalTitleItem *pTitle = pWindow->GetTitleItem();
    // The window is 400 x 300 pixels here, so the title is 3 pixels narrower than the window and
    // starts 1 pixel in from its corner.
    QCOMPARE(pTitle->geometry(), QRectF(1, 1, 397, 23));
    QList<QGraphicsItem *> lstButtons;
    pTitle->GetAllButtonItems(lstButtons);
    // Right to left, 3 pixels apart: close, max, self-adaption, volume.
    const double xs[] = { 379, 360, 341, 322 };
    for (int i = 0; i < 4; ++i) {
        // Close starts at 397 - 16 - 2 = 379 and each further button 16 + 3 = 19 pixels to the
        // left. The 3.5 centres a 16-pixel button in the 23-pixel title height.
        QCOMPARE(lstButtons.at(i)->pos(), QPointF(xs[i], 3.5));
        QVERIFY(lstButtons.at(i)->isVisible());
    }

    // 50 pixels wide: the title is 47 wide and holds two buttons.
    pWindow->SetScaleRect(ScaleRect(0, 0, 0.0625, 0.5));
    QCOMPARE(pTitle->geometry().width(), 47.0);
    QVERIFY(lstButtons.at(0)->isVisible());
    // Again 47 - 16 - 2 = 29, then 29 - 19 = 10. The third button would start at -9, so it and the
    // volume button are hidden.
    QCOMPARE(lstButtons.at(0)->pos(), QPointF(29, 3.5));
    QCOMPARE(lstButtons.at(1)->pos(), QPointF(10, 3.5));
    QVERIFY(lstButtons.at(1)->isVisible());
    QVERIFY(!lstButtons.at(2)->isVisible());
    QVERIFY(!lstButtons.at(3)->isVisible());

    pWindow->SetScaleRect(ScaleRect(0, 0, 0.5, 0.5));
    QVERIFY(lstButtons.at(3)->isVisible());
}

// Sends real mouse clicks through the view. Close and volume merely report the click by signal,
// while max and self-adaption change the window themselves and undo it on the second click.
void TestNormalWindow::clickingTitleButtonsActs()
{
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.1, 0.1, 0.5, 0.5));
    QSignalSpy closeSpy(pWindow, &FyTVWallNormalWindow::SignalCloseBtnClicked);
    QSignalSpy audioSpy(pWindow, &FyTVWallNormalWindow::SignalAudioBtnClicked);
    // Looked up anew for every click, because maximising and adapting move the buttons. A stored
    // position would miss on the second click.
    const auto centre = [pWindow](FyTVWallNormalWindow::ButtonType eType) {
        return pWindow->GetTitleButton(eType)->sceneBoundingRect().center();
    };

    m_pWall->Click(centre(FyTVWallNormalWindow::ButtonType_Close));
    QCOMPARE(closeSpy.count(), 1);

    m_pWall->Click(centre(FyTVWallNormalWindow::ButtonType_Volume));
    QCOMPARE(audioSpy.count(), 1);
    // The click does not switch the volume state. It stays false until someone calls
    // SetWindowVolumeBtn().
    QVERIFY(!pWindow->GetWindowVolumeBtnStatus());

    m_pWall->Click(centre(FyTVWallNormalWindow::ButtonType_Max));
    QVERIFY(pWindow->IsMaximized());
    QCOMPARE(pWindow->geometry(), QRectF(0, 0, 800, 600));
    m_pWall->Click(centre(FyTVWallNormalWindow::ButtonType_Max));
    QVERIFY(!pWindow->IsMaximized());
    QVERIFY(sameRect(pWindow->GetScaleRect(), ScaleRect(0.1, 0.1, 0.5, 0.5)));

    m_pWall->Click(centre(FyTVWallNormalWindow::ButtonType_SelfAdaption));
    QVERIFY(pWindow->IsSelfAdapted());
    // Left and top move from 0.1 to 0 and right from 0.5 to 2/3. The bottom edge is already on the
    // line at 0.5 and stays.
    QVERIFY(sameRect(pWindow->GetScaleRect(), ScaleRect(0, 0, 2.0 / 3, 0.5)));
    m_pWall->Click(centre(FyTVWallNormalWindow::ButtonType_SelfAdaption));
    QVERIFY(!pWindow->IsSelfAdapted());
    QVERIFY(sameRect(pWindow->GetScaleRect(), ScaleRect(0.1, 0.1, 0.5, 0.5)));
    // Still one from the first click, so none of the later clicks reached the close button.
    QCOMPARE(closeSpy.count(), 1);
}

// QGraphicsPixmapItem by default hits only the opaque pixels of its pixmap, which would make the
// middle of a line icon dead to the mouse. The button has to react anywhere within its rectangle.
void TestNormalWindow::transparentPixelsOfAButtonImageStillHit()
{
    // A line icon: an outlined square whose middle is transparent, as the default skin draws.
    QImage outline(16, 16, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so the middle is transparent only because of this fill.
    outline.fill(Qt::transparent);
    for (int i = 2; i < 14; ++i) {
        for (const QPoint &pt : { QPoint(i, 2), QPoint(i, 13), QPoint(2, i), QPoint(13, i) })
            outline.setPixel(pt, qRgb(255, 255, 255));
    }
    // Must be saved before Open(), since the window picks up its images when it is created.
    QVERIFY(outline.save(m_pSkin->SkinPath()
                         + QStringLiteral("/UICommonModule/TVWallOperateWnd/Max.png")));
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.1, 0.1, 0.5, 0.5));
    const QPointF ptMiddle = pWindow->GetTitleButton(FyTVWallNormalWindow::ButtonType_Max)
                                 ->sceneBoundingRect()
                                 .center();
    m_pWall->Click(ptMiddle);
    QVERIFY(pWindow->IsMaximized());
}

// Pressing a button and then moving the pointer drags the window. Because the button travels
// along, checking that the release hits the same button is not enough to recognise a click.
void TestNormalWindow::releaseEndingADragDoesNotTriggerAButton()
{
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.1, 0.1, 0.5, 0.5));
    QSignalSpy closeSpy(pWindow, &FyTVWallNormalWindow::SignalCloseBtnClicked);
    const QPointF ptClose = pWindow->GetTitleButton(FyTVWallNormalWindow::ButtonType_Close)
                                ->sceneBoundingRect()
                                .center();
    // The window follows the pointer, so the release lands on the close button again.
    const QPointF ptMoved = ptClose + QPointF(40, 40);
    m_pWall->Drag(ptClose, ptMoved);
    // The window starts at (80, 60), that is 0.1 of 800 and 600, and moves by the 40 pixels of the
    // drag.
    QCOMPARE(pWindow->pos(), QPointF(120, 100));
    QCOMPARE(closeSpy.count(), 0);
    // A plain click at the new place must work, which shows that the drag leaves no state behind
    // that would block the button.
    m_pWall->Click(ptMoved);
    QCOMPARE(closeSpy.count(), 1);
}

// A double click on the window body toggles self-adaption and selects the window. The signal comes
// on both the fitting and the restoring click. The point (200, 250) lies inside the original area,
// (80, 120) to (400, 360), and inside the adapted one.
void TestNormalWindow::doubleClickFitsAndRestores()
{
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.1, 0.2, 0.5, 0.6));
    QSignalSpy spy(pWindow, &FyTVWallNormalWindow::SignalDoubleClickedSelectedChanged);
    m_pWall->DoubleClick(QPointF(200, 250));
    QVERIFY(pWindow->IsSelfAdapted());
    QVERIFY(pWindow->isSelected());
    QCOMPARE(spy.count(), 1);
    QVERIFY(sameRect(pWindow->GetScaleRect(), ScaleRect(0, 0, 2.0 / 3, 1)));
    m_pWall->DoubleClick(QPointF(200, 250));
    QVERIFY(!pWindow->IsSelfAdapted());
    QVERIFY(sameRect(pWindow->GetScaleRect(), ScaleRect(0.1, 0.2, 0.5, 0.6)));
    QCOMPARE(spy.count(), 2);
}

// The last ScaleRect argument turns free mode off. Such a window is created without a volume
// button, and double clicks neither adapt it nor emit the signal.
void TestNormalWindow::fixedWindowHasNoVolumeButtonAndIgnoresMaximise()
{
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.1, 0.2, 0.5, 0.6, false));
    QVERIFY(!pWindow->GetTitleButton(FyTVWallNormalWindow::ButtonType_Volume));
    QVERIFY(!pWindow->GetTitleItem()->isVisible());
    pWindow->UpdateWindowFreeMode(true);
    // Switching to free mode shows the title but does not create the missing button, so code
    // calling GetTitleButton() has to expect a null pointer whatever the current mode.
    QVERIFY(!pWindow->GetTitleButton(FyTVWallNormalWindow::ButtonType_Volume));
    QVERIFY(pWindow->GetTitleItem()->isVisible());
    pWindow->UpdateWindowFreeMode(false);

    QSignalSpy spy(pWindow, &FyTVWallNormalWindow::SignalDoubleClickedSelectedChanged);
    m_pWall->DoubleClick(QPointF(200, 250));
    QCOMPARE(spy.count(), 0);
    QVERIFY(!pWindow->IsSelfAdapted());
    pWindow->EnableMaximized(false);
    QVERIFY(!pWindow->IsMaximized());
    // The state is kept even though there is no button to show it.
    pWindow->SetWindowVolumeBtn(true);
    QVERIFY(pWindow->GetWindowVolumeBtnStatus());
}

// In free mode the title stays visible whatever the flag says. Outside it the flag decides, and a
// title shown this way has its close and max buttons hidden.
void TestNormalWindow::titleFollowsTitleFlagOnlyOutsideFreeMode()
{
    FyTVWallNormalWindow *pFree = Open(ScaleRect(0, 0, 0.5, 0.5));
    FyTVWallNormalWindow *pFixed = Open(ScaleRect(0.5, 0.5, 1, 1, false));
    pFree->SetWindowTitleShow(false);
    pFixed->SetWindowTitleShow(false);
    QVERIFY(pFree->GetTitleItem()->isVisible());
    QVERIFY(!pFixed->GetTitleItem()->isVisible());

    pFixed->SetWindowTitleShow(true);
    QVERIFY(pFixed->GetTitleItem()->isVisible());
    QVERIFY(pFixed->GetTitleItem()->IsWindowTitleShow());
    QVERIFY(!pFixed->GetTitleButton(FyTVWallNormalWindow::ButtonType_Close)->isVisible());
    QVERIFY(!pFixed->GetTitleButton(FyTVWallNormalWindow::ButtonType_Max)->isVisible());
    // Coordinates are relative to the window. The title reaches down to about y = 24, so 10 is
    // inside and 40 is below it. Once the title is hidden, the same point no longer counts as
    // title area.
    QVERIFY(pFixed->IsInTitleArea(QPointF(20, 10)));
    QVERIFY(!pFixed->IsInTitleArea(QPointF(20, 40)));
    pFixed->SetWindowTitleShow(false);
    QVERIFY(!pFixed->IsInTitleArea(QPointF(20, 10)));
}

// Image and tooltip change together with the state, in both directions. The images are plain red
// for off and green for on, so the centre pixel tells which is in use.
void TestNormalWindow::volumeButtonSwapsImageAndToolTip()
{
    m_pSkin->WriteImage(QStringLiteral("UICommonModule/TVWallOperateWnd/VolumeOn.png"),
                        QSize(16, 16), Qt::green);
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0, 0, 0.5, 0.5));
    auto *pVolume = static_cast<QGraphicsPixmapItem *>(
        pWindow->GetTitleButton(FyTVWallNormalWindow::ButtonType_Volume));
    QCOMPARE(pVolume->pixmap().toImage().pixelColor(8, 8), QColor(Qt::red));
    pWindow->SetWindowVolumeBtn(true);
    QVERIFY(pWindow->GetWindowVolumeBtnStatus());
    QCOMPARE(pVolume->toolTip(), QStringLiteral("Close Volume"));
    QCOMPARE(pVolume->pixmap().toImage().pixelColor(8, 8), QColor(Qt::green));
    pWindow->SetWindowVolumeBtn(false);
    QCOMPARE(pVolume->toolTip(), QStringLiteral("Open Volume"));
    QCOMPARE(pVolume->pixmap().toImage().pixelColor(8, 8), QColor(Qt::red));
}

// False appends to the list and true replaces it. GetWindowSource() returns the first entry, so
// appending leaves the current source unchanged.
void TestNormalWindow::sourcesFollowTheReplaceFlag()
{
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0, 0, 0.5, 0.5));
    MorrowLogic::tagVideoWallSource first;
    first.strText1 = "camera 1";
    MorrowLogic::tagVideoWallSource second;
    second.strText1 = "camera 2";

    pWindow->SetWindowSource(first, false);
    pWindow->SetWindowSource(second, false);
    QVERIFY(pWindow->HasWindowSource());
    QCOMPARE(pWindow->GetWindowSource().strText1, std::string("camera 1"));
    QCOMPARE(pWindow->GetWindowSources().size(), size_t(2));

    pWindow->SetWindowSource(second, true);
    QCOMPARE(pWindow->GetWindowSource().strText1, std::string("camera 2"));
    QCOMPARE(pWindow->GetWindowSources().size(), size_t(1));

    // An empty list is ignored even with the replace flag, so this is not a way to clear the
    // sources. ClearWindowSource() does that.
    pWindow->SetWindowSources({}, true);
    QCOMPARE(pWindow->GetWindowSources().size(), size_t(1));
    pWindow->SetWindowSources({ first, second }, false);
    QCOMPARE(pWindow->GetWindowSource().strText1, std::string("camera 2"));
    QCOMPARE(pWindow->GetWindowSources().size(), size_t(3));
    pWindow->SetWindowSources({ first, second }, true);
    QCOMPARE(pWindow->GetWindowSource().strText1, std::string("camera 1"));
    QCOMPARE(pWindow->GetWindowSources().size(), size_t(2));

    // Handing the window its own list back keeps it intact.
    const std::vector<MorrowLogic::tagVideoWallSource> own = pWindow->GetWindowSources();
    // The two entries are added to the same two already present, giving four: duplicates are kept.
    pWindow->SetWindowSources(own, false);
    QCOMPARE(pWindow->GetWindowSources().size(), size_t(4));
}

// Clearing empties the list and the content text as well. GetWindowSource() then returns fixed
// values that are not those of a default-constructed source.
void TestNormalWindow::clearedSourceHasTheClearedValues()
{
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0, 0, 0.5, 0.5));
    MorrowLogic::tagVideoWallSource source;
    source.bValid = true;
    source.strText1 = "camera";
    source.nValue2 = 42;
    pWindow->SetWindowSource(source, false);
    pWindow->SetContentText(QStringLiteral("Lobby"));
    pWindow->ClearWindowSource();
    QVERIFY(!pWindow->HasWindowSource());
    QVERIFY(pWindow->GetWindowSources().empty());
    QVERIFY(pWindow->GetContentText().isEmpty());
    const MorrowLogic::tagVideoWallSource cleared = pWindow->GetWindowSource();
    QVERIFY(!cleared.bValid);
    QVERIFY(cleared.strText1.empty());
    QCOMPARE(cleared.nValue2, qint64(-1));
    QCOMPARE(cleared.iValue3, 0);
    QCOMPARE(cleared.iValue4, 10);
}

// Both the window's own getter and the graphics item must report the value, and the fraction has
// to survive in each.
void TestNormalWindow::zValueIsStoredAndApplied()
{
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0, 0, 0.5, 0.5));
    pWindow->SetOpenWndZValue(7.5);
    QCOMPARE(pWindow->GetWindowZValue(), 7.5);
    QCOMPARE(pWindow->zValue(), 7.5);
}

// Probes single pixels of the rendered scene. The window spans x 100 to 300 and y 150 to 300, and
// its scale values are exact binary fractions, so its edges fall on whole pixels.
void TestNormalWindow::windowPaintsFillBorderAndSelection()
{
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.125, 0.25, 0.375, 0.5));
    QCOMPARE(pWindow->geometry(), QRectF(100, 150, 200, 150));
    QImage image = m_pWall->RenderScene();
    // In turn: the left border, the fill in the middle, the fill close to the border, the title
    // bar, and the corner where the resize grip appears once the window is selected.
    QVERIFY(sameColor(image, 100, 250, QColor(76, 81, 87)));
    QVERIFY(sameColor(image, 200, 250, QColor(33, 34, 37)));
    QVERIFY(sameColor(image, 102, 250, QColor(33, 34, 37)));
    QVERIFY(sameColor(image, 150, 160, QColor(102, 106, 110)));
    QVERIFY(sameColor(image, 294, 298, QColor(33, 34, 37)));

    // A 2-pixel frame inside the border and the white resize grip in the corner.
    pWindow->setSelected(true);
    image = m_pWall->RenderScene();
    QVERIFY(sameColor(image, 101, 250, QColor(219, 221, 225)));
    QVERIFY(sameColor(image, 102, 250, QColor(33, 34, 37)));
    QVERIFY(sameColor(image, 200, 250, QColor(33, 34, 37)));
    // A lightness threshold instead of an exact colour, so blended pixels at the edge of the grip
    // pass too. The unselected fill is far darker.
    QVERIFY(image.pixelColor(294, 298).lightness() > 100);
}

void TestNormalWindow::titleTextRunsFromTheIconSpaceToTheButtons()
{
    // The fixed icon lies below the Skin folder, outside the active skin.
    const QString strIcon = m_pSkin->BasePath()
        + QStringLiteral("/Skin/FyGui/DustyBlue/TVWallOperateWnd/ScreenTitleIcon.png");
    QVERIFY(QDir().mkpath(QFileInfo(strIcon).absolutePath()));
    QImage icon(30, 16, QImage::Format_ARGB32);
    icon.fill(Qt::green);
    QVERIFY(icon.save(strIcon));
    QCOMPARE(FyTVWallNormalTitleItem::TitleIconPath(), strIcon);

    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.125, 0.25, 0.625, 0.5));
    // 200 wide letters need more room than the title has, so the text must be cut at the buttons.
    pWindow->SetWindowTitle(QString(200, QLatin1Char('W')));
    // Returns the columns that hold at least one text pixel within the title's height. The title
    // fill has a blue value of 110, so a threshold of 200 picks out the light text.
    const auto textColumns = [this](int iFrom, int iTo) {
        const QImage image = m_pWall->RenderScene();
        QList<int> lstColumns;
        for (int x = iFrom; x < iTo; ++x)
            for (int y = 152; y < 174; ++y)
                if (image.pixelColor(x, y).blue() > 200) {
                    lstColumns << x;
                    break;
                }
        return lstColumns;
    };
    QVERIFY(textColumns(100, 500).isEmpty());

    // Text from 1 + 30 + 5 to the volume button at 1 + 322 in window coordinates.
    pWindow->SetWindowTitleShow(true);
    const QList<int> lstColumns = textColumns(100, 500);
    QVERIFY(!lstColumns.isEmpty());
    // The window starts at x = 100, so the text may begin at 100 + 36 = 136 and must end before
    // the volume button at 100 + 323 = 423.
    QVERIFY2(lstColumns.first() >= 136, qPrintable(QString::number(lstColumns.first())));
    QVERIFY2(lstColumns.last() < 423, qPrintable(QString::number(lstColumns.last())));
    // Guards against text that is cut far too early: it has to use nearly all the space up to the
    // buttons.
    QVERIFY(lstColumns.last() > 380);
    // No icon is drawn for an item without one.
    QVERIFY(!textColumns(100, 136).contains(110));
    // This point would lie inside the 30-pixel icon. It shows the plain title colour, so the
    // icon's width is reserved even though nothing is drawn there.
    QCOMPARE(m_pWall->RenderScene().pixelColor(110, 162), QColor(102, 106, 110));
}

// With the picture switched on, the loaded snapshot covers the area below the title. The window's
// top left corner is at (100, 150) in the scene, so the picture starts at y = 175.
void TestNormalWindow::snapshotReplacesTheContentText()
{
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0.125, 0.25, 0.375, 0.5));
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("snapshot.png"));
    QImage snapshot(40, 30, QImage::Format_ARGB32);
    snapshot.fill(Qt::blue);
    QVERIFY(snapshot.save(strPath));

    pWindow->SetContentText(QStringLiteral("Lobby"));
    pWindow->SetSnapPicPath(strPath);
    pWindow->SetShowPicPath(true);
    // The picture fills the window below the title: 199 x 124 from (0, 25).
    QImage image = m_pWall->RenderScene();
    QVERIFY(sameColor(image, 200, 240, Qt::blue));
    QVERIFY(sameColor(image, 102, 180, Qt::blue));
    QVERIFY(sameColor(image, 200, 298, QColor(33, 34, 37)));

    // A path that cannot be loaded falls back to the plain fill. The earlier picture must not
    // linger.
    pWindow->SetSnapPicPath(dir.filePath(QStringLiteral("missing.png")));
    image = m_pWall->RenderScene();
    QVERIFY(sameColor(image, 200, 240, QColor(33, 34, 37)));
}

// Without image files the button items still exist but have no size, so they cannot be clicked,
// and state changes that would swap an image have to cope with having none.
void TestNormalWindow::missingButtonImagesLeaveButtonsEmpty()
{
    // Made after the fixture's skin and before Open(), so the window looks for its images here and
    // finds none.
    TestSkin emptySkin(QStringLiteral("EmptySkin"));
    FyTVWallNormalWindow *pWindow = Open(ScaleRect(0, 0, 0.5, 0.5));
    QGraphicsItem *pClose = pWindow->GetTitleButton(FyTVWallNormalWindow::ButtonType_Close);
    QVERIFY(pClose);
    QCOMPARE(pClose->boundingRect().size(), QSizeF(0, 0));
    QSignalSpy spy(pWindow, &FyTVWallNormalWindow::SignalCloseBtnClicked);
    // Where the close button would normally be: it would cover x 380 to 396 and y 4.5 to 20.5.
    m_pWall->Click(QPointF(395, 12));
    QCOMPARE(spy.count(), 0);
    pWindow->ShowMaximized();
    QVERIFY(pWindow->IsMaximized());
}

// A window keeps the image it was created with, while later windows must see the file as it is
// now, whether it was rewritten, resized or deleted. Reusing an image loaded earlier without
// checking the file would fail here.
void TestNormalWindow::buttonImageRewrittenOrRemovedShowsInWindowsMadeAfterwards()
{
    const auto closeImage = [](FyTVWallNormalWindow *pWindow) {
        auto *pClose = dynamic_cast<QGraphicsPixmapItem *>(
            pWindow->GetTitleButton(FyTVWallNormalWindow::ButtonType_Close));
        // A null QImage stands for a button without a picture, which the last check relies on.
        return pClose ? pClose->pixmap().toImage() : QImage();
    };
    const QString strClose = QStringLiteral("UICommonModule/TVWallOperateWnd/Close.png");
    FyTVWallNormalWindow *pFirst = Open(ScaleRect(0, 0, 0.5, 0.5));
    QCOMPARE(closeImage(pFirst).pixelColor(8, 8), QColor(Qt::red));
    QCOMPARE(closeImage(Open(ScaleRect(0.5, 0, 1, 0.5))).pixelColor(8, 8), QColor(Qt::red));

    // Rewritten in place with the same size, and so the same length: only its time tells.
    const QString strPath = m_pSkin->WriteImage(strClose, QSize(16, 16), Qt::blue);
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // File times can be too coarse to separate two writes made shortly after each other, so the
    // time is pushed 5 seconds ahead. setFileTime() needs the file to be open, hence the QFile.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                             QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(closeImage(Open(ScaleRect(0, 0.5, 0.5, 1))).pixelColor(8, 8), QColor(Qt::blue));
    QCOMPARE(closeImage(pFirst).pixelColor(8, 8), QColor(Qt::red));

    // This write normally gives the file a time earlier than the one set above, so looking only
    // for a newer file would miss the change.
    m_pSkin->WriteImage(strClose, QSize(18, 18), Qt::green);
    QCOMPARE(closeImage(Open(ScaleRect(0.5, 0.5, 1, 1))).size(), QSize(18, 18));

    QVERIFY(QFile::remove(strPath));
    // A removed file must give an empty button, not the last image loaded from that path.
    QVERIFY(closeImage(Open(ScaleRect(0.2, 0.2, 0.7, 0.7))).isNull());
}

// Supplies main() with the application object that widgets and pixmaps need before they can be
// created. As the Q_OBJECT class is defined in a .cpp file, its moc output has to be included
// after it.
QTEST_MAIN(TestNormalWindow)
#include "tst_fytvwallnormalwindow.moc"
