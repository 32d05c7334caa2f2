// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWindow.h"

#include "UI/Common/SkinImageCache.h"
#include "UI/TVWallOperateWnd/TVWallAccessible.h"
#include "UI/TVWallOperateWnd/TVWallKeyEdit.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreenFrame.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalStyle.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalTitleItem.h"
#include "UI/TVWallOperateWnd/TVWallScaleRule.h"
#include "UI/TVWallOperateWnd/TVWallSkinImage.h"

#include <QFontMetrics>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace UICommonMdl {

namespace {

// Keeps a window's rectangle as fractions of its parent's size and turns them into item geometry
// when the fractions, the parent or the parent's size change. New rectangles from callers,
// maximising, self-adapting and restoring pass through UpdateScaleRect, which saves the former
// one, applies the geometry and emits SignalGeoChanged; SetLayoutState writes a recorded state
// back directly. A geometry change then lays out the title bar, updates the containment flag and
// tells accessibility, in that order. A mouse release is resolved to a button code, and edits made
// that way are reported with the state before them.
QGraphicsWidget *widgetParent(const QGraphicsItem *pItem)
{
    QGraphicsItem *pParent = pItem ? pItem->parentItem() : nullptr;
    return pParent && pParent->isWidget() ? static_cast<QGraphicsWidget *>(pParent) : nullptr;
}

// Grid index of an edge fraction: down to the line below for a left or top edge, up to the
// line above for a right or bottom edge, tolerating dPrecision either way.
// The keyboard focus ring: only drawn, so hit tests still find the title buttons beneath it.
class FocusRingItem : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    QPainterPath shape() const override { return QPainterPath(); }
    bool contains(const QPointF &) const override { return false; }
};

double gridFloor(double dValue, double dPrecision)
{
    return std::trunc(dValue + dPrecision);
}

double gridCeil(double dValue, double dPrecision)
{
    const double dLine = std::trunc(dValue - dPrecision);
    return dValue > dLine ? dLine + 1 : dLine;
}

// Fills the pixels the raster engine's one-pixel pen sets for drawRect(rect): where the painter
// only translates, each edge takes the pixel row or column its device coordinate falls in. Near
// the device's bounds, with a clip, opacity, another composition or another engine, returns false
// to let the pen draw.
bool fillBorder(QPainter *painter, const QRectF &rect, const QColor &color)
{
    const QPaintEngine *pEngine = painter->paintEngine();
    if (!pEngine || pEngine->type() != QPaintEngine::Raster || painter->hasClipping()
        || painter->opacity() != 1.0
        || painter->compositionMode() != QPainter::CompositionMode_SourceOver
        || !pEngine->paintDevice())
        return false;
    const QTransform &transform = painter->deviceTransform();
    // Under scaling or rotation an edge no longer matches one row or column of the unscaled width,
    // so the pen has to draw.
    if (transform.type() > QTransform::TxTranslate)
        return false;
    const QPointF ptTopLeft = transform.map(rect.topLeft());
    const QPointF ptBottomRight = transform.map(rect.bottomRight());
    // With at least one pixel between the edges, the right and bottom ones fall into a later
    // column and row than the left and top ones. So pixels is at least 2 by 2 and the side strips
    // never get a negative height.
    if (ptBottomRight.x() - ptTopLeft.x() < 1.0 || ptBottomRight.y() - ptTopLeft.y() < 1.0)
        return false;
    // A QRect made from two points includes both: edges at 10.25 and 109.25 give columns 10 to
    // 109, a width of 100.
    const QRect pixels(
        QPoint(int(std::floor(ptTopLeft.x())), int(std::floor(ptTopLeft.y()))),
        QPoint(int(std::floor(ptBottomRight.x())), int(std::floor(ptBottomRight.y()))));
    const QPaintDevice *pDevice = pEngine->paintDevice();
    if (!QRect(0, 0, pDevice->width(), pDevice->height()).adjusted(2, 2, -2, -2).contains(pixels))
        return false;
    // Back through the translation; the engine rounds the fills to the same whole pixels.
    const QPointF ptOffset(transform.dx(), transform.dy());
    // The top and bottom rows take the corners and the side columns leave them out, so no pixel is
    // filled twice: for a height of 50 the sides are 48 high.
    const QRectF rows[] = { QRectF(pixels.left(), pixels.top(), pixels.width(), 1),
                            QRectF(pixels.left(), pixels.bottom(), pixels.width(), 1),
                            QRectF(pixels.left(), pixels.top() + 1, 1, pixels.height() - 2),
                            QRectF(pixels.right(), pixels.top() + 1, 1, pixels.height() - 2) };
    for (const QRectF &row : rows)
        painter->fillRect(row.translated(-ptOffset), color);
    return true;
}

// The resize grip: three antialiased white lines ending a pixel inside the corner.
void drawGripLines(QPainter *painter, const QPointF &ptCorner)
{
    // For a corner at (100, 80) the longest line runs from (99, 74) to (94, 79). The direct
    // drawing and the cached image both use this function, so a change here reaches both.
    const double R = ptCorner.x();
    const double B = ptCorner.y();
    painter->drawLine(QPointF(R - 1, B - 6), QPointF(R - 6, B - 1));
    painter->drawLine(QPointF(R - 1, B - 4), QPointF(R - 4, B - 1));
    painter->drawLine(QPointF(R - 1, B - 2), QPointF(R - 2, B - 1));
}

// The grip's lines drawn onto a transparent image hold the premultiplied white their coverage
// blends, so the image blended over a window sets the pixels the lines would. One image per
// sub-pixel phase of the device shift (eighths), the corner at (8, 8) plus the phase. Near the
// device's bounds (where the lines are clipped first) and at other phases, returns false and the
// lines are drawn.
bool drawCachedGrip(QPainter *painter, const QPointF &ptCorner)
{
    constexpr int GripImageSize = 10;
    constexpr int GripCornerInImage = 8;
    QPointF ptShift;
    if (!TVWallNormalFrameRows::ShiftOnEighths(painter, ptShift))
        return false;
    const QPointF ptDevice = ptCorner + ptShift;
    // A device corner at x 120.25 gives an image origin of 120 - 8 = 112.
    const QPoint ptOrigin(int(std::floor(ptDevice.x())) - GripCornerInImage,
                          int(std::floor(ptDevice.y())) - GripCornerInImage);
    // The engine exists here: ShiftOnEighths returns true only for the raster engine.
    const QPaintDevice *pDevice = painter->paintEngine()->paintDevice();
    if (!QRect(0, 0, pDevice->width(), pDevice->height())
             .adjusted(2, 2, -2, -2)
             .contains(QRect(ptOrigin, QSize(GripImageSize, GripImageSize))))
        return false;
    // What is left after the whole pixels, from 0 up to but not including 1: 120.25 - 112 - 8 =
    // 0.25.
    const QPointF ptPhase
        = ptDevice - QPointF(ptOrigin) - QPointF(GripCornerInImage, GripCornerInImage);
    // Shared by all windows and kept until the program ends, one image for each pair of x and y
    // eighths.
    static QImage s_images[64];
    // A phase of 0.25 across and 0.5 down gives 4 * 8 + 2 = 34. The product is a whole number
    // because the shift lies on eighths and the caller passes a corner at whole coordinates.
    QImage &image = s_images[int(ptPhase.y() * 8) * 8 + int(ptPhase.x() * 8)];
    if (image.isNull()) {
        image = QImage(GripImageSize, GripImageSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter imagePainter(&image);
        imagePainter.setRenderHint(QPainter::Antialiasing, true);
        imagePainter.setPen(Qt::white);
        // Subtracting ptCorner cancels the window's own size, so the image is the same whichever
        // window draws it first.
        imagePainter.translate(ptPhase + QPointF(GripCornerInImage, GripCornerInImage) - ptCorner);
        drawGripLines(&imagePainter, ptCorner);
    }
    // At a whole device pixel, so the image is copied, not resampled.
    painter->drawImage(QPointF(ptOrigin) - ptShift, image);
    return true;
}

} // namespace

class FyTVWallNormalWindowPrivate
{
public:
    FyTVWallNormalTitleItem *m_pTitleItem = nullptr;
    // The edges as fractions of the parent's size, and in bFreeMode the window's current mode.
    FyGUI::StructScaleRect m_struScale;
    // The rectangle that was current before the last accepted UpdateScaleRect; restoring goes back
    // to it.
    FyGUI::StructScaleRect m_struNormalScale;
    // The tolerance for treating two rectangles as the same. ShowSelfAdated also applies it to
    // edges counted in monitors, so there it is a part of one monitor's width or height.
    double m_dScalePrecision = 0.0;
    QString m_strContentText;
    QString m_strSnapPicPath;
    bool m_bShowPic = false;
    bool m_bMaximized = false;
    bool m_bSelfAdapted = false;
    bool m_bVolumeOn = false;
    bool m_bTitleShow = false;
    // While false, the next mouse release triggers no title button.
    bool m_bEmitTitleBtnsSignal = true;
    bool m_bAudioBtnVisible = false;
    // The value last given to SetOpenWndZValue. SetLayoutState changes only the item's z value, so
    // the two can differ.
    double m_dZValue = 0.0;
    TVWallWindowSources m_sources;
    // Made when the focus is first shown, and owned by the window as a child item.
    QGraphicsRectItem *m_pFocusItem = nullptr;
};

FyTVWallNormalWindow::FyTVWallNormalWindow(QGraphicsWidget *parent, bool bTitleShow, bool bFreeMode,
                                           bool bAudioBtnVisible)
    : QGraphicsWidget(parent)
    , d(std::make_unique<FyTVWallNormalWindowPrivate>())
{
    d->m_bTitleShow = bTitleShow;
    d->m_bAudioBtnVisible = bAudioBtnVisible;
    // The comma expression runs the registration while the static is initialised, so it happens
    // once for all windows.
    static const bool s_bTypesRegistered = (RegisterTVWallMetaTypes(), true);
    Q_UNUSED(s_bTypesRegistered)
    d->m_pTitleItem = new FyTVWallNormalTitleItem(
        this, SkinImageCache::Pixmap(FyTVWallNormalTitleItem::TitleIconPath()));
    setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
    setAcceptHoverEvents(true);
    setAcceptDrops(true);
    // Has to be set before SetTitleVisible below, which reads the mode from here.
    d->m_struScale.bFreeMode = bFreeMode;
    d->m_pTitleItem->SetWindowFreeMode(bFreeMode);

    // The order added is the order from the right: Close stands at the far right, then Max,
    // SelfAdaption and the volume button, if there is one.
    AddTitleButton(ButtonType_Close, TVWallSkinImage::Path("Close.png"), tr("Close"));
    AddTitleButton(ButtonType_Max, TVWallSkinImage::Path("Max.png"), tr("Max"));
    AddTitleButton(ButtonType_SelfAdaption, TVWallSkinImage::Path("SelfAdaption.png"),
                   tr("SelfAdaption"));
    if (bAudioBtnVisible && bFreeMode)
        AddTitleButton(ButtonType_Volume, TVWallSkinImage::Path("VolumeOff.png"),
                       tr("Open Volume"));

    d->m_pTitleItem->SetWindowTitleShow(bTitleShow);
    SetTitleVisible();
    // A window on a screen is placed next, which lays the buttons out; one without stays as is.
    if (!parent)
        d->m_pTitleItem->ShowUnplacedButtons();

    // The base constructor sets the parent before this class's itemChange can be called, so the
    // connection made there for later parents is made here for the first one.
    if (parent)
        connect(parent, &QGraphicsWidget::geometryChanged, this,
                &FyTVWallNormalWindow::OnGeometryChanged, Qt::UniqueConnection);
    // One connection for all three, in the order they need: the title bar's layout, the
    // containment that depends on it, then a listening tool.
    connect(this, &QGraphicsWidget::geometryChanged, this, [this]() {
        d->m_pTitleItem->UpdateLayout();
        UpdateChildrenContainment();
        TVWallAccessible::NotifyMoved(this);
    });
    // The geometry signal was connected only just now, so the flag is set once directly for the
    // geometry the window already has.
    UpdateChildrenContainment();
}

void FyTVWallNormalWindow::UpdateChildrenContainment()
{
    // The title bar, its buttons and the focus ring lie within the window unless the window is
    // lower than the title bar: while they do, hit tests and repaints of the scene skip them
    // wherever the window itself is not.
    setFlag(QGraphicsItem::ItemContainsChildrenInShape,
            rect().contains(d->m_pTitleItem->geometry()));
}

FyTVWallNormalWindow::~FyTVWallNormalWindow() = default;

void FyTVWallNormalWindow::AddTitleButton(ButtonType eType, const QString &strImage,
                                          const QString &strToolTip)
{
    // The image is read now, so the button shows the file as it was when the window opened.
    d->m_pTitleItem->AddIconButton(int(eType), SkinImageCache::Pixmap(strImage), strToolTip);
}

// In free mode a rectangle set from outside also ends the maximised and self-adapted states,
// unless it equals the current one within the precision; then nothing changes.
void FyTVWallNormalWindow::SetScaleRect(const FyGUI::StructScaleRect &struScale)
{
    UpdateScaleRect(struScale, false, false);
}

// The rectangle is taken by value because ShowNormal passes m_struNormalScale, which is
// overwritten below before the parameter is stored.
void FyTVWallNormalWindow::UpdateScaleRect(FyGUI::StructScaleRect struScale, bool bMaximized,
                                           bool bSelfAdapted)
{
    // Rectangles with values that are not finite are dropped, since they would spread into the
    // item geometry. An unchanged one is dropped too, so it does not replace the saved normal
    // rectangle with a copy of the current one.
    if (!TVWallScaleRule::IsFinite(struScale)
        || TVWallScaleRule::IsSameScale(struScale, d->m_struScale, d->m_dScalePrecision)) {
        d->m_pTitleItem->ShowUnplacedButtons();
        return;
    }
    // Both setters ask IsFreeMode, which reads the stored rectangle, so they run before it is
    // replaced and act on the mode the window had so far.
    EnableMaximized(!bMaximized);
    EnableSelfAdapted(!bSelfAdapted);
    // The two rectangles change places on a restore: after going from A to B the normal one is A,
    // and restoring makes A current and B normal.
    d->m_struNormalScale = d->m_struScale;
    d->m_struScale = struScale;
    ApplyGeometry();
    // Sent after the geometry is set, so receivers find the item already in its new place.
    Q_EMIT SignalGeoChanged(d->m_struScale);
}

FyGUI::StructScaleRect FyTVWallNormalWindow::GetScaleRect() const
{
    return d->m_struScale;
}

void FyTVWallNormalWindow::SetScalePrecision(double dPrecision)
{
    d->m_dScalePrecision = dPrecision;
}

void FyTVWallNormalWindow::ApplyGeometry()
{
    QGraphicsWidget *pParent = widgetParent(this);
    if (pParent) {
        const QSizeF size = pParent->boundingRect().size();
        // In an 800 by 600 parent, edges 0.25 and 0.75 across give x 200 and width 400. Without a
        // parent widget the fractions are only kept, and itemChange applies them once there is
        // one.
        setGeometry(QRectF(size.width() * d->m_struScale.dLeft, size.height() * d->m_struScale.dTop,
                           size.width() * (d->m_struScale.dRight - d->m_struScale.dLeft),
                           size.height() * (d->m_struScale.dBottom - d->m_struScale.dTop)));
    }
    // Where the geometry stayed, the buttons were never laid out and stand as made.
    d->m_pTitleItem->ShowUnplacedButtons();
}

void FyTVWallNormalWindow::OnGeometryChanged()
{
    ApplyGeometry();
}

void FyTVWallNormalWindow::ShowMaximized()
{
    if (d->m_bMaximized)
        return;
    FyGUI::StructScaleRect struFull;
    struFull.dRight = 1.0;
    struFull.dBottom = 1.0;
    UpdateScaleRect(struFull, true, false);
    // UpdateScaleRect returns early when the window already fills its parent, so the state is set
    // here as well.
    EnableMaximized(false);
    if (IsFreeMode()) {
        d->m_bSelfAdapted = false;
        d->m_pTitleItem->SetButtonToolTip(ButtonType_SelfAdaption, tr("SelfAdaption"));
    }
}

void FyTVWallNormalWindow::ShowNormal()
{
    // The saved rectangle counts as the normal one only while one of these states is on; otherwise
    // it is just the one before the last change.
    if (!d->m_bMaximized && !d->m_bSelfAdapted)
        return;
    UpdateScaleRect(d->m_struNormalScale, false, false);
    EnableMaximized(true);
    if (IsFreeMode()) {
        d->m_bSelfAdapted = false;
        d->m_pTitleItem->SetButtonToolTip(ButtonType_SelfAdaption, tr("SelfAdaption"));
    }
}

void FyTVWallNormalWindow::ShowSelfAdated()
{
    if (d->m_bSelfAdapted)
        return;
    // Only a screen knows its rows and columns, so a window with any other parent stays as it is.
    auto *pScreen = dynamic_cast<FyTVWallNormalScreen *>(widgetParent(this));
    if (!pScreen)
        return;
    // A screen smaller than one monitor fits its windows to the whole screen.
    const int iRows = std::max(1, pScreen->GetScreenRows());
    const int iCols = std::max(1, pScreen->GetScreenCols());
    const double p = d->m_dScalePrecision;
    FyGUI::StructScaleRect struFit;
    struFit.dLeft = gridFloor(d->m_struScale.dLeft * iCols, p) / iCols;
    struFit.dTop = gridFloor(d->m_struScale.dTop * iRows, p) / iRows;
    struFit.dRight = gridCeil(d->m_struScale.dRight * iCols, p) / iCols;
    struFit.dBottom = gridCeil(d->m_struScale.dBottom * iRows, p) / iRows;
    // UpdateScaleRect stores the whole structure, so the mode has to be carried over.
    struFit.bFreeMode = d->m_struScale.bFreeMode;
    // A window already on the lines is not marked self-adapted, as there would be nothing to
    // restore.
    if (TVWallScaleRule::IsSameScale(struFit, d->m_struScale, p))
        return;
    UpdateScaleRect(struFit, false, true);
    EnableMaximized(true);
    EnableSelfAdapted(false);
}

bool FyTVWallNormalWindow::IsMaximized() const
{
    return d->m_bMaximized;
}

bool FyTVWallNormalWindow::IsSelfAdapted() const
{
    return d->m_bSelfAdapted;
}

// The argument says whether maximising is on offer, the opposite of the state: false marks the
// window maximised and turns the tool tip to Restore. The rectangle is left to the caller, and
// outside free mode nothing changes.
void FyTVWallNormalWindow::EnableMaximized(bool bEnable)
{
    // The tool tip always follows the state, so an unchanged state leaves it as it is.
    if (!IsFreeMode() || d->m_bMaximized == !bEnable)
        return;
    d->m_bMaximized = !bEnable;
    d->m_pTitleItem->SetButtonToolTip(ButtonType_Max, bEnable ? tr("Max") : tr("Restore"));
}

// Takes the same reversed argument as EnableMaximized: false means the window is self-adapted now.
void FyTVWallNormalWindow::EnableSelfAdapted(bool bEnable)
{
    if (!IsFreeMode() || d->m_bSelfAdapted == !bEnable)
        return;
    d->m_bSelfAdapted = !bEnable;
    d->m_pTitleItem->SetButtonToolTip(ButtonType_SelfAdaption,
                                      bEnable ? tr("SelfAdaption") : tr("Restore"));
}

void FyTVWallNormalWindow::SetWindowTitle(const QString &strTitle)
{
    d->m_pTitleItem->SetTitle(strTitle);
    TVWallAccessible::NotifyTexts(this);
}

QString FyTVWallNormalWindow::GetWindowTitle() const
{
    // The screen numbers titles late, after deletions, so it is asked to bring them up to date
    // before one is read.
    if (auto *pScreen = qobject_cast<FyTVWallNormalScreen *>(parentObject()))
        pScreen->UpdateWindowTitles();
    return d->m_pTitleItem->GetTitle();
}

// These stay hidden through later layouts as long as the window is not in free mode, because Place
// tests the same mode.
void FyTVWallNormalWindow::HideFixedTitleButtons()
{
    d->m_pTitleItem->HideButton(ButtonType_Close);
    d->m_pTitleItem->HideButton(ButtonType_Max);
    d->m_pTitleItem->HideButton(ButtonType_SelfAdaption);
}

// In free mode the bar stays visible for its buttons and only the text comes or goes; otherwise
// the whole bar is shown or hidden.
void FyTVWallNormalWindow::SetWindowTitleShow(bool bShow)
{
    d->m_bTitleShow = bShow;
    d->m_pTitleItem->SetWindowTitleShow(bShow);
    if (!IsFreeMode()) {
        d->m_pTitleItem->setVisible(bShow);
        if (bShow)
            HideFixedTitleButtons();
    }
}

void FyTVWallNormalWindow::SetTitleVisible()
{
    d->m_pTitleItem->setVisible(IsFreeMode() || d->m_bTitleShow);
    if (!IsFreeMode() && d->m_bTitleShow)
        HideFixedTitleButtons();
}

// The mode is held by the title bar and by both rectangles, and all three have to agree: a restore
// makes the normal rectangle current, and its mode with it.
void FyTVWallNormalWindow::UpdateWindowFreeMode(bool bFreeMode)
{
    d->m_pTitleItem->SetWindowFreeMode(bFreeMode);
    d->m_struScale.bFreeMode = bFreeMode;
    d->m_struNormalScale.bFreeMode = bFreeMode;
    d->m_pTitleItem->setVisible(d->m_bTitleShow || bFreeMode);
    if (!bFreeMode && d->m_bTitleShow)
        HideFixedTitleButtons();
}

bool FyTVWallNormalWindow::IsInTitleArea(const QPointF &pos) const
{
    // The title's rectangle is in its own coordinates while pos is in the window's, hence the
    // mapping. A hidden title bar has no area.
    return d->m_pTitleItem->isVisible()
        && d->m_pTitleItem->mapRectToParent(d->m_pTitleItem->boundingRect()).contains(pos);
}

// Null for the volume button when the constructor did not add one.
QGraphicsItem *FyTVWallNormalWindow::GetTitleButton(ButtonType eType) const
{
    return d->m_pTitleItem->GetButtonItem(int(eType));
}

void FyTVWallNormalWindow::SetContentText(const QString &strText)
{
    d->m_strContentText = strText;
    update();
    TVWallAccessible::NotifyTexts(this);
}

void FyTVWallNormalWindow::SetShowPicPath(bool bShow)
{
    d->m_bShowPic = bShow;
    update();
}

void FyTVWallNormalWindow::SetSnapPicPath(const QString &strPath)
{
    d->m_strSnapPicPath = strPath;
    update();
}

void FyTVWallNormalWindow::SetWindowVolumeBtn(bool bOn)
{
    if (d->m_bVolumeOn == bOn)
        return;
    // Stored before looking for the button, so GetWindowVolumeBtnStatus also answers for a window
    // without one.
    d->m_bVolumeOn = bOn;
    if (!d->m_pTitleItem->HasButton(ButtonType_Volume))
        return;
    d->m_pTitleItem->SetButtonPixmap(
        ButtonType_Volume,
        SkinImageCache::Pixmap(TVWallSkinImage::Path(bOn ? "VolumeOn.png" : "VolumeOff.png")));
    d->m_pTitleItem->SetButtonToolTip(ButtonType_Volume,
                                      bOn ? tr("Close Volume") : tr("Open Volume"));
}

bool FyTVWallNormalWindow::GetWindowVolumeBtnStatus() const
{
    return d->m_bVolumeOn;
}

void FyTVWallNormalWindow::SetOpenWndZValue(double dZValue)
{
    // Kept beside the item's z value, so GetWindowZValue still returns it after an undo or a
    // restack has set another on the item.
    d->m_dZValue = dZValue;
    setZValue(dZValue);
}

double FyTVWallNormalWindow::GetWindowZValue() const
{
    return d->m_dZValue;
}

void FyTVWallNormalWindow::SetEmitTitleBtnsSignalEnable(bool bEnable)
{
    d->m_bEmitTitleBtnsSignal = bEnable;
}

void FyTVWallNormalWindow::SetOpenWindowUserData(const QVariant &userData)
{
    setData(TVWallNormalStyle::UserDataKey, userData);
}

QVariant FyTVWallNormalWindow::GetOpenWindowUserData() const
{
    return data(TVWallNormalStyle::UserDataKey);
}

void FyTVWallNormalWindow::SetWindowSource(const MorrowLogic::tagVideoWallSource &struSource,
                                           bool bReplace)
{
    d->m_sources.Bind(struSource, bReplace);
}

void FyTVWallNormalWindow::SetWindowSources(
    const std::vector<MorrowLogic::tagVideoWallSource> &vecSources, bool bReplace)
{
    d->m_sources.Bind(vecSources, bReplace);
}

MorrowLogic::tagVideoWallSource FyTVWallNormalWindow::GetWindowSource() const
{
    return d->m_sources.Main();
}

std::vector<MorrowLogic::tagVideoWallSource> FyTVWallNormalWindow::GetWindowSources() const
{
    return d->m_sources.All();
}

void FyTVWallNormalWindow::ClearWindowSource()
{
    d->m_sources.Clear();
    d->m_strContentText.clear();
    update();
}

QVariant FyTVWallNormalWindow::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // At this point parentItem() is still the old parent, and at ItemParentHasChanged it is the
    // new one. Leaving the old connection in place would let a former parent go on resizing the
    // window.
    if (change == ItemParentChange) {
        if (QGraphicsWidget *pOld = widgetParent(this))
            disconnect(pOld, &QGraphicsWidget::geometryChanged, this,
                       &FyTVWallNormalWindow::OnGeometryChanged);
    } else if (change == ItemParentHasChanged) {
        if (QGraphicsWidget *pNew = widgetParent(this)) {
            connect(pNew, &QGraphicsWidget::geometryChanged, this,
                    &FyTVWallNormalWindow::OnGeometryChanged, Qt::UniqueConnection);
            // The fractions stay the same and are applied to the new parent's size.
            ApplyGeometry();
        }
    } else if (change == ItemSelectedHasChanged) {
        // The screen frames itself while any of its windows is selected.
        if (auto *pScreen = qobject_cast<FyTVWallNormalScreen *>(parentObject()))
            pScreen->UpdateSelectionFrame();
        TVWallAccessible::NotifySelected(this);
    }
    return QGraphicsWidget::itemChange(change, value);
}

bool FyTVWallNormalWindow::sceneEvent(QEvent *event)
{
    // What the screen's filter takes goes no further, as with an installed scene event filter.
    if (auto *pScreen = qobject_cast<FyTVWallNormalScreen *>(parentObject()))
        if (pScreen->FilterWindowEvent(this, event))
            return false;
    return QGraphicsWidget::sceneEvent(event);
}

void FyTVWallNormalWindow::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // The suppression covers a single release: it ends here, and the next click works again.
    if (!d->m_bEmitTitleBtnsSignal) {
        d->m_bEmitTitleBtnsSignal = true;
        return;
    }
    QGraphicsScene *pScene = scene();
    if (!pScene)
        return;
    // Items that ignore the view's zoom are hit where the view shows them.
    QTransform deviceTransform;
    // The event's widget is the view's viewport, so the view is its parent. Without a view the
    // transform stays the identity.
    if (event->widget())
        if (auto *pView = qobject_cast<QGraphicsView *>(event->widget()->parentWidget()))
            deviceTransform = pView->viewportTransform();
    // The topmost item at the point is taken, so a button is found before the title bar and the
    // window beneath it. An item without a code gives an invalid value and the release triggers
    // nothing.
    const QGraphicsItem *pItem = pScene->itemAt(event->scenePos(), deviceTransform);
    const QVariant code = pItem ? pItem->data(TVWallNormalStyle::ButtonCodeKey) : QVariant();
    if (!code.isValid())
        return;
    TriggerTitleButton(ButtonType(code.toInt()));
}

void FyTVWallNormalWindow::TriggerTitleButton(ButtonType eType)
{
    // Taken before the action changes anything, so the report can compare against it and hand it
    // on for undoing.
    const TVWallWindowState struBefore = GetLayoutState();
    switch (eType) {
    case ButtonType_Close:
        // Only announced: removing the window is left to the receiver.
        Q_EMIT SignalCloseBtnClicked();
        break;
    case ButtonType_Max:
        if (d->m_bMaximized)
            ShowNormal();
        else
            ShowMaximized();
        ReportLayoutEdit(struBefore);
        break;
    case ButtonType_SelfAdaption:
        if (d->m_bSelfAdapted)
            ShowNormal();
        else
            ShowSelfAdated();
        ReportLayoutEdit(struBefore);
        break;
    case ButtonType_Volume:
        // The state and image do not change here; they change when SetWindowVolumeBtn is called.
        Q_EMIT SignalAudioBtnClicked();
        break;
    default:
        break;
    }
}

void FyTVWallNormalWindow::ReportLayoutEdit(const TVWallWindowState &struBefore)
{
    // An action without effect, such as self-adapting a window that already lies on the monitor
    // lines, is not reported.
    if (GetLayoutState() == struBefore)
        return;
    // Named after the state reached, not the button pressed: with neither flag set the edit was a
    // restore.
    const TVWallLayoutCommand::Kind eKind = d->m_bMaximized
        ? TVWallLayoutCommand::Maximise
        : (d->m_bSelfAdapted ? TVWallLayoutCommand::SelfAdapt : TVWallLayoutCommand::Restore);
    Q_EMIT SignalLayoutEdited(int(eKind), struBefore);
}

TVWallWindowState FyTVWallNormalWindow::GetLayoutState() const
{
    TVWallWindowState struState;
    struState.struScale = d->m_struScale;
    struState.struNormalScale = d->m_struNormalScale;
    struState.bMaximized = d->m_bMaximized;
    struState.bSelfAdapted = d->m_bSelfAdapted;
    // The z value the item has now, not the one stored by SetOpenWndZValue.
    struState.dStackValue = zValue();
    return struState;
}

// Writes both rectangles directly, because UpdateScaleRect would replace the recorded normal
// rectangle with the current one. SignalGeoChanged is sent even when the state is the same as
// before.
void FyTVWallNormalWindow::SetLayoutState(const TVWallWindowState &struState)
{
    // The mode is not part of what is put back: a window whose mode changed after the state was
    // recorded keeps its present one. It also has to be in place before the two setters below,
    // which do nothing outside free mode.
    const bool bFreeMode = d->m_struScale.bFreeMode;
    d->m_struScale = struState.struScale;
    d->m_struNormalScale = struState.struNormalScale;
    d->m_struScale.bFreeMode = bFreeMode;
    d->m_struNormalScale.bFreeMode = bFreeMode;
    EnableMaximized(!struState.bMaximized);
    EnableSelfAdapted(!struState.bSelfAdapted);
    setZValue(struState.dStackValue);
    ApplyGeometry();
    Q_EMIT SignalGeoChanged(d->m_struScale);
}

// Puts the item back where the stored fractions say, undoing any geometry that was set on the item
// alone.
void FyTVWallNormalWindow::RestoreScaleGeometry()
{
    ApplyGeometry();
}

void FyTVWallNormalWindow::SetFocusShown(bool bShown)
{
    if (bShown == IsFocusShown())
        return;
    if (!d->m_pFocusItem) {
        d->m_pFocusItem = new FocusRingItem(this);
        // A pen of width 0 is cosmetic: it stays one pixel wide at any zoom of the view.
        d->m_pFocusItem->setPen(QPen(TVWallKeyEdit::FocusColor, 0));
        d->m_pFocusItem->setBrush(Qt::NoBrush);
        // Above the title bar, which is a child item too.
        d->m_pFocusItem->setZValue(1);
        const auto place = [this] {
            const double dInset = TVWallKeyEdit::FocusInset;
            const QRectF r = boundingRect();
            // One more comes off at the right and bottom for the pixel the pen covers there: with
            // an inset of 2, a window 100 wide gets a ring from 2 to 97, leaving two columns free
            // on each side.
            d->m_pFocusItem->setRect(r.adjusted(dInset, dInset, -dInset - 1, -dInset - 1));
        };
        // Connected only when the ring is made, so showing it again adds no second connection.
        connect(this, &QGraphicsWidget::geometryChanged, this, place);
        place();
    }
    d->m_pFocusItem->setVisible(bShown);
}

bool FyTVWallNormalWindow::IsFocusShown() const
{
    return d->m_pFocusItem && d->m_pFocusItem->isVisible();
}

// Unlike ShowNormal, this does not ask for the state first, and it clears both flags even when
// UpdateScaleRect returns early.
void FyTVWallNormalWindow::RestoreNormalScale()
{
    UpdateScaleRect(d->m_struNormalScale, false, false);
    EnableMaximized(true);
    EnableSelfAdapted(true);
}

void FyTVWallNormalWindow::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepted in any mode, so the double click does not go on to an item beneath.
    event->accept();
    if (!IsFreeMode())
        return;
    const TVWallWindowState struBefore = GetLayoutState();
    if (d->m_bSelfAdapted)
        RestoreNormalScale();
    else
        ShowSelfAdated();
    // Compared after the switch and sent before the window is selected, so the edit is reported
    // ahead of the selection change.
    ReportLayoutEdit(struBefore);
    setSelected(true);
    Q_EMIT SignalDoubleClickedSelectedChanged();
}

void FyTVWallNormalWindow::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                                 QWidget *widget)
{
    using namespace TVWallNormalStyle;
    // The title bar, a child item, is painted after the window and shows the title due.
    if (auto *pScreen = qobject_cast<FyTVWallNormalScreen *>(parentObject()))
        pScreen->UpdateWindowTitles();
    QGraphicsWidget::paint(painter, option, widget);
    const QRectF r = boundingRect();
    painter->fillRect(r, WindowFill);

    QPen pen(WindowBorderColor, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // One less each way keeps the one-pixel pen inside the window, as its right and bottom lines
    // take the pixel at the edge.
    const QRectF border(r.x(), r.y(), r.width() - 1, r.height() - 1);
    if (!fillBorder(painter, border, WindowBorderColor))
        painter->drawRect(border);

    if (option->state & QStyle::State_Selected) {
        // The pen is two wide and centred on this rectangle: in a window 100 wide the edges at 1
        // and 97 cover 0 to 2 and 96 to 98.
        const QRectF selection(r.x() + 1, r.y() + 1, r.width() - 4, r.height() - 4);
        const QRect rectExposed
            = painter->deviceTransform().mapRect(option->exposedRect).toAlignedRect();
        if (!TVWallNormalFrameRows::FillPenFrame(painter, selection, int(WindowSelectionWidth),
                                                 SelectionFrameColor, rectExposed)) {
            pen.setColor(SelectionFrameColor);
            pen.setWidthF(WindowSelectionWidth);
            painter->setPen(pen);
            painter->drawRect(selection);
        }
        // Resize grip in the bottom-right corner.
        const QPointF ptCorner(std::trunc(r.x() + r.width()), std::trunc(r.y() + r.height()));
        // For the direct lines below; the cached image was drawn with its own white pen.
        painter->setPen(Qt::white);
        if (!drawCachedGrip(painter, ptCorner)) {
            // Only the grip is smoothed. The hint goes off again because the border and the frame
            // fills rely on aliased painting.
            painter->setRenderHint(QPainter::Antialiasing, true);
            drawGripLines(painter, ptCorner);
            painter->setRenderHint(QPainter::Antialiasing, false);
        }
    }

    if (d->m_bShowPic) {
        const QPixmap pixmap(d->m_strSnapPicPath);
        // A picture that cannot be loaded leaves the window plain: the content text is not drawn
        // in its place.
        if (pixmap.isNull())
            return;
        // A window of 300 by 200 leaves 299 by 200 - 1 - 25 = 174 for the picture.
        const QSize size(static_cast<int>(std::trunc(r.width() - 1)),
                         static_cast<int>(std::trunc(r.height() - 1 - SnapshotTitleSpace)));
        // A window lower than the title space leaves no height, and so no picture.
        if (size.isEmpty())
            return;
        const QPixmap scaled = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // For the same window x is 0 and y is (199 - 174) / 2 + 12 = 24.5, cut to 24, so the
        // picture starts just below the title bar and ends inside the border.
        const double x = std::trunc((r.width() - 1 - scaled.width()) * 0.5);
        const double y = std::trunc((r.height() - 1 - scaled.height()) * 0.5 + SnapshotTopOffset);
        painter->drawPixmap(QPointF(x, y), scaled);
    } else if (!d->m_strContentText.isEmpty()) {
        painter->setPen(WindowTextColor);
        QFont textFont = font();
        // A height of 240 gives 20 points. Below 12 the division gives 0, which QFont does not
        // accept as a size, so 1 is the least.
        textFont.setPointSize(
            std::max(1, static_cast<int>(std::trunc(r.height() / WindowTextHeightRatio))));
        painter->setFont(textFont);
        const QString strText = QFontMetrics(textFont).elidedText(
            d->m_strContentText, Qt::ElideRight, static_cast<int>(std::trunc(r.width())),
            Qt::TextSingleLine | Qt::TextShowMnemonic);
        painter->drawText(r, Qt::AlignCenter, strText);
    }
}

double FyTVWallNormalWindow::GetScalePrecision() const
{
    return d->m_dScalePrecision;
}

FyTVWallNormalTitleItem *FyTVWallNormalWindow::GetTitleItem() const
{
    return d->m_pTitleItem;
}

QString FyTVWallNormalWindow::GetContentText() const
{
    return d->m_strContentText;
}

bool FyTVWallNormalWindow::HasWindowSource() const
{
    return d->m_sources.HasMain();
}

// Refers to the window's own member, so it must not be kept longer than the window.
const TVWallWindowSources &FyTVWallNormalWindow::Sources() const
{
    return d->m_sources;
}

// The mode is part of the current rectangle, so replacing the whole structure replaces the mode
// with it.
bool FyTVWallNormalWindow::IsFreeMode() const
{
    return d->m_struScale.bFreeMode;
}

} // namespace UICommonMdl
