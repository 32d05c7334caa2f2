// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"

#include "UI/Common/AccessibleName.h"
#include "UI/Common/SkinImageCache.h"
#include "UI/TVWallOperateWnd/TVWallAccessible.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayGeometry.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayLook.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayNative.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayTitleButton.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayTitleItem.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayVideo.h"
#include "UI/TVWallOperateWnd/TVWallKeyEdit.h"
#include "UI/TVWallOperateWnd/TVWallScaleRule.h"
#include "UI/TVWallOperateWnd/TVWallSkinImage.h"
#include "UI/TVWallOperateWnd/TVWallWindowRule.h"
#include "UI/TVWallOperateWnd/TVWallWindowSources.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>

#include <cmath>

namespace UICommonMdl {

namespace {

// Every window shows the same few title-bar icons, decoded once per skin file.
QIcon skinIcon(const char *pszName)
{
    return SkinImageCache::Icon(TVWallSkinImage::Path(pszName));
}

// The maximise button's icon while the window is maximised: the skin's Restore.png, or two
// overlapping frames drawn in the title glyphs' colour where the skin has none.
QIcon restoreIcon()
{
    const QIcon icon = skinIcon("Restore.png");
    if (!icon.availableSizes().isEmpty())
        return icon;
    QPixmap pixmap(DisplayLook::TitleIconSize, DisplayLook::TitleIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(DisplayLook::TitleGlyph);
    for (const QRect &rectFrame : DisplayLook::RestoreGlyphFrames()) {
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(rectFrame, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawRect(rectFrame);
    }
    return QIcon(pixmap);
}

// Qt decodes a sub-window's menu icons anew for every window, a third of a window's memory;
// the windows of a wall all show the same ones, which they share, one set per style and
// language. The window icon stands in for the menu's own icon, which Qt takes from it.
void shareMenuIcons(QMdiSubWindow *pWindow)
{
    // A style sheet may give each window icons of its own.
    const QStyle *pStyle = pWindow->style();
    if (qstrcmp(pStyle->metaObject()->className(), "QStyleSheetStyle") == 0)
        return;
    static QHash<QString, QIcon> s_mapIcons;
    const QString strStyle = QLatin1String(pStyle->metaObject()->className()) + QLatin1Char('/')
        + pStyle->objectName() + QLatin1Char('\n');
    if (QMenu *pMenu = pWindow->systemMenu()) {
        const QList<QAction *> lstActions = pMenu->actions();
        for (QAction *pAction : lstActions) {
            if (pAction->icon().isNull())
                continue;
            const QString strKey = strStyle + pAction->text();
            auto it = s_mapIcons.constFind(strKey);
            if (it == s_mapIcons.constEnd())
                it = s_mapIcons.insert(strKey, pAction->icon());
            pAction->setIcon(*it);
        }
    }
    if (!pWindow->windowIcon().isNull())
        return;
    auto it = s_mapIcons.constFind(strStyle);
    if (it == s_mapIcons.constEnd())
        it = s_mapIcons.insert(
            strStyle, pStyle->standardIcon(QStyle::SP_TitleBarMenuButton, nullptr, pWindow));
    pWindow->setWindowIcon(*it);
}

// trunc(v - e), one more when v lies beyond it: the edge snaps outward to the next line.
double snapOutward(double dValue, double dTolerance)
{
    // With a tolerance of 0.01, 2.3 gives trunc(2.29) = 2 and moves on to 3, while 2.005 gives
    // trunc(1.995) = 1 and ends at 2. A hair beyond a line therefore still counts as on it.
    const double dBase = std::trunc(dValue - dTolerance);
    return dValue > dBase ? dBase + 1 : dBase;
}

} // namespace

class FyTVWallDisplayWindowPrivate
{
public:
    explicit FyTVWallDisplayWindowPrivate(FyTVWallDisplayWindow *q)
        : q_ptr(q)
    { }

    QToolButton *CreateButton(const char *pszObjectName, const QString &strToolTip,
                              const char *pszIcon);
    QSize ScreenSize() const;
    // How far the window at ptTopLeft reaches beyond its parent's right and bottom edges.
    QPoint Overhang(const QPoint &ptTopLeft) const;
    QRect VideoRect() const;
    void PlaceVideoWidget();
    void HostVideoWidget();
    void RestoreNormal();
    void ReportLayoutEdit(const TVWallWindowState &struBefore);

    FyTVWallDisplayWindow *const q_ptr;
    FyTVWallDisplayScreen *m_pScreen = nullptr;
    FyTVWallDisplayTitleItem *m_pTitleItem = nullptr;
    FyTVWallDisplayVideo *m_pVideoWidget = nullptr;
    QVariant m_varUserData;
    int m_iZValue = 0;
    FyGUI::StructScaleRect m_struScale;
    FyGUI::StructScaleRect m_struNormalScale;
    double m_dScalePrecision = 0.0;
    QString m_strContent;
    bool m_bSelected = false;
    bool m_bVolumeOn = false;
    bool m_bSelfAdapted = false;
    bool m_bMaximized = false;
    QToolButton *m_pVolumeBtn = nullptr;
    QToolButton *m_pSelfAdaptionBtn = nullptr;
    QToolButton *m_pMaxBtn = nullptr;
    // The maximise button's icon as the window was made, shown again on restoring.
    QIcon m_iconMax;
    QToolButton *m_pCloseBtn = nullptr;
    bool m_bTitleShow = false;
    TVWallWindowSources m_sources;
    bool m_bFocusShown = false;
};

void FyTVWallDisplayWindowPrivate::ReportLayoutEdit(const TVWallWindowState &struBefore)
{
    if (q_ptr->GetLayoutState() == struBefore)
        return;
    const TVWallLayoutCommand::Kind eKind = m_bMaximized
        ? TVWallLayoutCommand::Maximise
        : (m_bSelfAdapted ? TVWallLayoutCommand::SelfAdapt : TVWallLayoutCommand::Restore);
    Q_EMIT q_ptr->SignalLayoutEdited(int(eKind), struBefore);
}

QToolButton *FyTVWallDisplayWindowPrivate::CreateButton(const char *pszObjectName,
                                                        const QString &strToolTip,
                                                        const char *pszIcon)
{
    // Made in the title bar: a button made in the window and moved into the bar by its layout
    // took the screen's style sheet twice.
    auto *pButton = new FyTVWallDisplayTitleButton(m_pTitleItem);
    pButton->setObjectName(QLatin1String(pszObjectName));
    pButton->setToolTip(strToolTip);
    NameAfterToolTip(pButton);
    pButton->setIcon(skinIcon(pszIcon));
    pButton->setAutoRaise(true);
    pButton->setFocusPolicy(Qt::NoFocus);
    m_pTitleItem->AddWidget(pButton);
    return pButton;
}

QSize FyTVWallDisplayWindowPrivate::ScreenSize() const
{
    // A window without a screen gets 0 x 0, so UpdateScaleRect can run without one.
    return m_pScreen ? m_pScreen->size() : QSize(0, 0);
}

QPoint FyTVWallDisplayWindowPrivate::Overhang(const QPoint &ptTopLeft) const
{
    const QWidget *pParent = q_ptr->parentWidget();
    if (!pParent)
        return QPoint(0, 0);
    // At x 900 with width 200 in a parent 1000 wide the result is 100; a window that fits gives 0.
    // The position is a parameter so that moveEvent can compare the old place with the new one.
    return QPoint(qMax(0, ptTopLeft.x() + q_ptr->width() - pParent->width()),
                  qMax(0, ptTopLeft.y() + q_ptr->height() - pParent->height()));
}

QRect FyTVWallDisplayWindowPrivate::VideoRect() const
{
    // A selected window in free mode uses a different top edge for its video. The corners are
    // inclusive: at width 200 the video covers columns 1 to 196, which leaves three at the right
    // and two rows at the bottom for border and grip.
    const int iTop = m_bSelected && m_struScale.bFreeMode ? DisplayLook::SelectedVideoTop
                                                          : DisplayLook::VideoTop;
    return QRect(QPoint(1, iTop), QPoint(q_ptr->width() - 4, q_ptr->height() - 3));
}

void FyTVWallDisplayWindowPrivate::PlaceVideoWidget()
{
    if (!m_pVideoWidget)
        return;
    const QRect rectVideo = VideoRect();
    if (m_pVideoWidget->geometry() != rectVideo)
        m_pVideoWidget->setGeometry(rectVideo);
    // Qt cannot paint over the player's native surface: a selected window's video leaves out
    // the corner where the resize grip is drawn.
    QRegion regionMask;
    if (m_bSelected) {
        const QRect rectGrip(q_ptr->width() - DisplayLook::GripExtent,
                             q_ptr->height() - DisplayLook::GripExtent, DisplayLook::GripExtent,
                             DisplayLook::GripExtent);
        regionMask = QRegion(QRect(QPoint(0, 0), rectVideo.size()))
                         .subtracted(rectGrip.translated(-rectVideo.topLeft()));
    }
    if (m_pVideoWidget->mask() == regionMask)
        return;
    if (regionMask.isEmpty())
        m_pVideoWidget->clearMask();
    else
        m_pVideoWidget->setMask(regionMask);
}

void FyTVWallDisplayWindowPrivate::HostVideoWidget()
{
    // The screen first: its widgets must be ready for native windows before the video's
    // makes Qt give them one.
    if (m_pScreen)
        m_pScreen->HostNativeVideo();
    // Players render into a native window handle; the title bar, which Qt paints, gets a
    // native window of its own stacked above the video so that it stays visible over it.
    DisplayNative::MakeNative(m_pVideoWidget);
    m_pVideoWidget->installEventFilter(q_ptr);
    DisplayNative::MakeNative(m_pTitleItem);
    m_pTitleItem->installEventFilter(q_ptr);
    m_pTitleItem->raise();
}

void FyTVWallDisplayWindowPrivate::RestoreNormal()
{
    // UpdateScaleRect exchanges the two rectangles here: the current one becomes the normal one.
    q_ptr->UpdateScaleRect(m_struNormalScale, false, false);
    q_ptr->EnableMaximized(true);
    q_ptr->EnableSelfAdapted(true);
}

FyTVWallDisplayWindow::FyTVWallDisplayWindow(FyTVWallDisplayScreen *pScreen, bool bTitleShow,
                                             QWidget *parent)
    : QMdiSubWindow(parent)
    , d(std::make_unique<FyTVWallDisplayWindowPrivate>(this))
{
    RegisterTVWallMetaTypes();
    shareMenuIcons(this);
    setAttribute(Qt::WA_MouseTracking);
    setAcceptDrops(true);
    d->m_pScreen = pScreen;
    d->m_bTitleShow = bTitleShow;
    // Joining the screen before the title bar exists lets the bar's style sheet resolve once,
    // under its final parents: adding a finished window re-parents it, which polishes every
    // widget of the bar again.
    if (pScreen)
        pScreen->addSubWindow(this, Qt::CustomizeWindowHint | Qt::FramelessWindowHint);

    d->m_pTitleItem = new FyTVWallDisplayTitleItem(this);
    d->m_pTitleItem->setObjectName(QStringLiteral("pWindowTitleItem"));
    d->m_pTitleItem->SetLayoutContentsMargins(8, 0, 4, 0);
    d->m_pTitleItem->SetLayoutSpacing(2);
    auto *pButtonLayout = new QHBoxLayout;
    pButtonLayout->setSpacing(1);
    d->m_pTitleItem->AddLayout(pButtonLayout);

    d->m_pVolumeBtn = d->CreateButton("pWindowVolumeOffBtn", tr("Open Volume"), "VolumeOff.png");
    d->m_pSelfAdaptionBtn
        = d->CreateButton("pWindowSelfAdaptionBtn", tr("SelfAdaption"), "SelfAdaption.png");
    d->m_pMaxBtn = d->CreateButton("pWindowMaxBtn", tr("Max"), "Max.png");
    d->m_iconMax = d->m_pMaxBtn->icon();
    d->m_pCloseBtn = d->CreateButton("pWindowCloseBtn", tr("Close"), "Close.png");
    connect(d->m_pVolumeBtn, &QToolButton::clicked, this,
            &FyTVWallDisplayWindow::SignalVolemeBtnClicked);
    connect(d->m_pSelfAdaptionBtn, &QToolButton::clicked, this,
            &FyTVWallDisplayWindow::OnWindowSelfAdaptionBtnClicked);
    connect(d->m_pMaxBtn, &QToolButton::clicked, this, &FyTVWallDisplayWindow::OnShowMaxOrNormal);
    connect(d->m_pCloseBtn, &QToolButton::clicked, this,
            &FyTVWallDisplayWindow::SignalCloseBtnClicked);

    if (!bTitleShow)
        d->m_pTitleItem->hide();
}

// Placed here because the private class is complete at this point.
FyTVWallDisplayWindow::~FyTVWallDisplayWindow() = default;

void FyTVWallDisplayWindow::SetOpenWindowUserData(const QVariant &varData)
{
    d->m_varUserData = varData;
}

QVariant FyTVWallDisplayWindow::GetOpenWindowUserData() const
{
    return d->m_varUserData;
}

void FyTVWallDisplayWindow::SetContentText(const QString &strText)
{
    d->m_strContent = strText;
    update();
    TVWallAccessible::NotifyTexts(this);
}

QString FyTVWallDisplayWindow::GetContentText() const
{
    return d->m_strContent;
}

void FyTVWallDisplayWindow::SetWindowTitle(const QString &strTitle)
{
    d->m_pTitleItem->SetTitle(strTitle);
    TVWallAccessible::NotifyTexts(this);
}

QString FyTVWallDisplayWindow::GetWindowTitle() const
{
    return d->m_pTitleItem->GetTitle();
}

void FyTVWallDisplayWindow::SetScaleRect(const FyGUI::StructScaleRect &struScale)
{
    UpdateScaleRect(struScale, false, false);
}

// The rectangle is taken by value on purpose of the restore path: callers pass m_struNormalScale,
// which is overwritten below before the argument is stored. With a reference, restoring would put
// the current rectangle back.
void FyTVWallDisplayWindow::UpdateScaleRect(FyGUI::StructScaleRect struScale, bool bMaximized,
                                            bool bSelfAdapted)
{
    // Returns before the flags are touched and without a signal, so callers that need a certain
    // state set it themselves afterwards.
    if (!TVWallScaleRule::IsFinite(struScale)
        || TVWallScaleRule::IsSameScale(struScale, d->m_struScale, d->m_dScalePrecision))
        return;
    // The Enable functions take whether the action is still available, hence the negation.
    EnableMaximized(!bMaximized);
    EnableSelfAdapted(!bSelfAdapted);
    d->m_struNormalScale = d->m_struScale;
    d->m_struScale = struScale;
    // A window outside free mode may not be maximised, fitted, closed or switched by the
    // operator, so it offers none of its buttons.
    for (QToolButton *pButton :
         { d->m_pVolumeBtn, d->m_pSelfAdaptionBtn, d->m_pMaxBtn, d->m_pCloseBtn })
        pButton->setVisible(d->m_struScale.bFreeMode);
    // Placed before the signal goes out, so receivers find the window at its new geometry.
    setGeometry(DisplayGeometry::PlaceWindow(d->m_struScale, d->ScreenSize()));
    Q_EMIT SignalGeoChanged(d->m_struScale);
}

FyGUI::StructScaleRect FyTVWallDisplayWindow::GetScaleRect() const
{
    return d->m_struScale;
}

FyGUI::StructScaleRect FyTVWallDisplayWindow::GetNormalScaleRect() const
{
    return d->m_struNormalScale;
}

void FyTVWallDisplayWindow::SetScalePrecision(double dPrecision)
{
    d->m_dScalePrecision = dPrecision;
}

double FyTVWallDisplayWindow::GetScalePrecision() const
{
    return d->m_dScalePrecision;
}

void FyTVWallDisplayWindow::SetWindowSelectedEnable(bool bSelected)
{
    if (d->m_bSelected == bSelected)
        return;
    d->m_bSelected = bSelected;
    update();
    TVWallAccessible::NotifySelected(this);
}

bool FyTVWallDisplayWindow::GetWindowSelectedEnable() const
{
    return d->m_bSelected;
}

void FyTVWallDisplayWindow::SetWindowZValue(int iZValue)
{
    // Stored only; nothing is raised or lowered here.
    d->m_iZValue = iZValue;
}

int FyTVWallDisplayWindow::GetWindowZValue() const
{
    return d->m_iZValue;
}

void FyTVWallDisplayWindow::SetWindowVolumeBtn(bool bOn)
{
    if (bOn == d->m_bVolumeOn)
        return;
    d->m_bVolumeOn = bOn;
    QToolButton *pButton = d->m_pVolumeBtn;
    pButton->setObjectName(bOn ? QStringLiteral("pWindowVolumeOnBtn")
                               : QStringLiteral("pWindowVolumeOffBtn"));
    pButton->setToolTip(bOn ? tr("Close Volume") : tr("Open Volume"));
    pButton->setIcon(skinIcon(bOn ? "VolumeOn.png" : "VolumeOff.png"));
    // The style sheet can select by object name, which has just changed. Qt doesn't re-evaluate
    // that by itself, so the button is polished again.
    pButton->style()->unpolish(pButton);
    pButton->style()->polish(pButton);
    pButton->update();
}

bool FyTVWallDisplayWindow::GetWindowVolumeBtnStatus() const
{
    return d->m_bVolumeOn;
}

void FyTVWallDisplayWindow::SetWindowSource(const MorrowLogic::tagVideoWallSource &struSource,
                                            bool bReplace)
{
    d->m_sources.Bind(struSource, bReplace);
}

void FyTVWallDisplayWindow::SetWindowSources(
    const std::vector<MorrowLogic::tagVideoWallSource> &vecSources, bool bReplace)
{
    d->m_sources.Bind(vecSources, bReplace);
}

MorrowLogic::tagVideoWallSource FyTVWallDisplayWindow::GetWindowSource() const
{
    return d->m_sources.Main();
}

std::vector<MorrowLogic::tagVideoWallSource> FyTVWallDisplayWindow::GetWindowSources() const
{
    return d->m_sources.All();
}

bool FyTVWallDisplayWindow::HasWindowSource() const
{
    return d->m_sources.HasMain();
}

const TVWallWindowSources &FyTVWallDisplayWindow::Sources() const
{
    // Refers to the window's own object, so it is valid as long as the window lives and shows
    // later changes.
    return d->m_sources;
}

void FyTVWallDisplayWindow::ClearWindowSource()
{
    // An existing video widget and its text are kept; DeleteWindowWidget removes them.
    d->m_sources.Clear();
    d->m_strContent.clear();
    update();
}

QWidget *FyTVWallDisplayWindow::GetWindowWidget()
{
    if (!d->m_pVideoWidget) {
        d->m_pVideoWidget = new FyTVWallDisplayVideo(this);
        d->m_pVideoWidget->setObjectName(QStringLiteral("pWindowVideoWidget"));
        d->HostVideoWidget();
    }
    d->PlaceVideoWidget();
    d->m_pVideoWidget->setUpdatesEnabled(false);
    d->m_pVideoWidget->show();
    return d->m_pVideoWidget;
}

void FyTVWallDisplayWindow::DeleteWindowWidget()
{
    // Pointers handed out by GetWindowWidget dangle from here on. Resetting the member lets a
    // later request create a new widget.
    delete d->m_pVideoWidget;
    d->m_pVideoWidget = nullptr;
}

void FyTVWallDisplayWindow::SetWindowUpdateEnable(bool bEnable)
{
    if (d->m_pVideoWidget)
        d->m_pVideoWidget->setUpdatesEnabled(bEnable);
}

void FyTVWallDisplayWindow::SetWindowVideoWidgetText(const QString &strText)
{
    // Without a video widget the text is dropped, not kept for one created later.
    if (d->m_pVideoWidget)
        d->m_pVideoWidget->SetContent(strText);
}

bool FyTVWallDisplayWindow::IsMaximized() const
{
    return d->m_bMaximized;
}

bool FyTVWallDisplayWindow::IsSelfAdapted() const
{
    return d->m_bSelfAdapted;
}

void FyTVWallDisplayWindow::ShowMaximized()
{
    if (d->m_bMaximized)
        return;
    // Free mode is set along with the full rectangle, so the buttons, among them the one that
    // restores, are made visible.
    UpdateScaleRect(FyGUI::StructScaleRect { 0.0, 0.0, 1.0, 1.0, true }, true, false);
    // Repeated because UpdateScaleRect leaves the flags alone when the window already covers the
    // whole screen.
    EnableMaximized(false);
    EnableSelfAdapted(true);
}

void FyTVWallDisplayWindow::ShowNormal()
{
    // Without this check a plain window would jump back to wherever it was before its last change.
    if (d->m_bMaximized || d->m_bSelfAdapted)
        d->RestoreNormal();
}

void FyTVWallDisplayWindow::ShowSelfAdated()
{
    if (d->m_bSelfAdapted || !d->m_pScreen)
        return;
    const int iRows = d->m_pScreen->GetScreenRows();
    const int iCols = d->m_pScreen->GetScreenCols();
    const QSize size = d->ScreenSize();
    // Without monitors or pixels there is no grid to fit to.
    if (iRows < 1 || iCols < 1 || size.width() < 1 || size.height() < 1)
        return;
    const double dW = size.width();
    const double dH = size.height();
    const double dCellW = dW / iCols;
    const double dCellH = dH / iRows;
    const double p = d->m_dScalePrecision;
    const FyGUI::StructScaleRect &cur = d->m_struScale;
    // The edges in units of monitor cells: on a screen 1000 wide with 4 columns a left edge of 0.3
    // is 300 / 250 = 1.2.
    const double dL = cur.dLeft * dW / dCellW;
    const double dT = cur.dTop * dH / dCellH;
    const double dR = cur.dRight * dW / dCellW;
    const double dB = cur.dBottom * dH / dCellH;
    // Left and top snap down, right and bottom snap up, so the fit covers each monitor touched
    // beyond the slack. With 4 columns 0.3 to 0.6 is 1.2 to 2.4 cells, which becomes 1 to 3, or
    // 0.25 to 0.75. Vertical edges are given twice the slack.
    const FyGUI::StructScaleRect struFit { std::trunc(dL + p) / iCols,
                                           std::trunc(dT + 2 * p) / iRows,
                                           snapOutward(dR, p) / iCols,
                                           snapOutward(dB, 2 * p) / iRows, cur.bFreeMode };
    // A window already on the grid keeps its flags, so its button goes on offering the fit instead
    // of a restore.
    if (TVWallScaleRule::IsSameScale(struFit, cur, p))
        return;
    UpdateScaleRect(struFit, false, true);
    EnableMaximized(true);
    EnableSelfAdapted(false);
}

void FyTVWallDisplayWindow::EnableMaximized(bool bEnable)
{
    d->m_bMaximized = !bEnable;
    d->m_pMaxBtn->setToolTip(bEnable ? tr("Max") : tr("Restore"));
    d->m_pMaxBtn->setIcon(bEnable ? d->m_iconMax : restoreIcon());
}

void FyTVWallDisplayWindow::EnableSelfAdapted(bool bEnable)
{
    d->m_bSelfAdapted = !bEnable;
    d->m_pSelfAdaptionBtn->setToolTip(bEnable ? tr("SelfAdaption") : tr("Restore"));
}

FyTVWallDisplayScreen *FyTVWallDisplayWindow::GetScreen() const
{
    return d->m_pScreen;
}

FyTVWallDisplayTitleItem *FyTVWallDisplayWindow::GetTitleItem() const
{
    return d->m_pTitleItem;
}

void FyTVWallDisplayWindow::OnShowMaxOrNormal()
{
    const TVWallWindowState struBefore = GetLayoutState();
    if (!d->m_bMaximized) {
        ShowMaximized();
    } else {
        UpdateScaleRect(d->m_struNormalScale, false, false);
        EnableMaximized(true);
    }
    EnableSelfAdapted(true);
    d->ReportLayoutEdit(struBefore);
}

void FyTVWallDisplayWindow::OnWindowSelfAdaptionBtnClicked()
{
    const TVWallWindowState struBefore = GetLayoutState();
    if (!d->m_bSelfAdapted)
        ShowSelfAdated();
    else
        d->RestoreNormal();
    d->ReportLayoutEdit(struBefore);
}

void FyTVWallDisplayWindow::ToggleMaximized()
{
    OnShowMaxOrNormal();
}

TVWallWindowState FyTVWallDisplayWindow::GetLayoutState() const
{
    TVWallWindowState struState;
    struState.struScale = d->m_struScale;
    struState.struNormalScale = d->m_struNormalScale;
    struState.bMaximized = d->m_bMaximized;
    struState.bSelfAdapted = d->m_bSelfAdapted;
    if (d->m_pScreen)
        struState.dStackValue = d->m_pScreen->subWindowList(QMdiArea::StackingOrder)
                                    .indexOf(const_cast<FyTVWallDisplayWindow *>(this));
    return struState;
}

void FyTVWallDisplayWindow::SetLayoutState(const TVWallWindowState &struState)
{
    const bool bFreeMode = d->m_struScale.bFreeMode;
    d->m_struScale = struState.struScale;
    d->m_struNormalScale = struState.struNormalScale;
    d->m_struScale.bFreeMode = bFreeMode;
    d->m_struNormalScale.bFreeMode = bFreeMode;
    EnableMaximized(!struState.bMaximized);
    EnableSelfAdapted(!struState.bSelfAdapted);
    RestoreScaleGeometry();
    Q_EMIT SignalGeoChanged(d->m_struScale);
}

void FyTVWallDisplayWindow::RestoreScaleGeometry()
{
    setGeometry(DisplayGeometry::PlaceWindow(d->m_struScale, d->ScreenSize()));
}

void FyTVWallDisplayWindow::SetFocusShown(bool bShown)
{
    if (bShown == d->m_bFocusShown)
        return;
    d->m_bFocusShown = bShown;
    update();
}

bool FyTVWallDisplayWindow::IsFocusShown() const
{
    return d->m_bFocusShown;
}

void FyTVWallDisplayWindow::paintEvent(QPaintEvent *pEvent)
{
    QMdiSubWindow::paintEvent(pEvent);
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, w, h), DisplayLook::Background);

    const QPoint ptOverhang = d->Overhang(pos());
    const int r = w - 1 - ptOverhang.x();
    const int b = h - 1 - ptOverhang.y();
    // The selection's border is as opaque as the plain one and covers it. The border is the
    // one ring that neither the title bar nor a client's video covers: it shows the keyboard
    // focus.
    DisplayGeometry::FillRing(painter, r, b,
                              d->m_bFocusShown     ? TVWallKeyEdit::FocusColor
                                  : d->m_bSelected ? DisplayLook::Selection
                                                   : DisplayLook::WindowBorder);
    // Grip strokes whose pixels (and a pixel around them) miss the exposed rectangle are left out.
    const QRect rectExposed = pEvent->rect();
    const auto drawLine = [&](int x1, int y1, int x2, int y2) {
        if (QRect(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2), qMax(y1, y2)))
                .adjusted(-1, -1, 1, 1)
                .intersects(rectExposed))
            painter.drawLine(x1, y1, x2, y2);
    };
    if (d->m_bSelected) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(DisplayLook::ResizeGrip, 1));
        drawLine(w - 2, h - 7, w - 7, h - 2);
        drawLine(w - 2, h - 5, w - 5, h - 2);
        drawLine(w - 2, h - 3, w - 3, h - 2);
        painter.restore();
    }
    d->PlaceVideoWidget();

    if (!d->m_strContent.isEmpty() && !d->m_pVideoWidget) {
        QFont font = painter.font();
        const int iPointSize = w <= 60 ? h / 50 : h / 12;
        if (iPointSize > 0)
            font.setPointSize(iPointSize);
        painter.setFont(font);
        painter.setPen(DisplayLook::WindowContent);
        const QString strText = painter.fontMetrics().elidedText(d->m_strContent, Qt::ElideRight, w,
                                                                 Qt::TextShowMnemonic);
        painter.drawText(QRect(0, 0, w, h),
                         Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, strText);
    }

    if (d->m_bSelected)
        d->m_pTitleItem->setVisible(d->m_struScale.bFreeMode && w > TVWallWindowRule::MinWindowWidth
                                    && h > TVWallWindowRule::MinWindowHeight);
}

void FyTVWallDisplayWindow::showEvent(QShowEvent *pEvent)
{
    // Qt activates every sub-window as it is shown, and each activation deactivates (and
    // repaints the frame of) every other window of the area: a screen shown with n windows
    // paid n^2. The screen activates the windows shown with it once all are shown, usually
    // only the last one, with the same outcome: that window active, raised and focused.
    if (!d->m_pScreen || !d->m_pScreen->QueueShownWindow(this)) {
        QMdiSubWindow::showEvent(pEvent);
        return;
    }
    QWidget::showEvent(pEvent);
}

void FyTVWallDisplayWindow::ActivateAsShown()
{
    QShowEvent event;
    QMdiSubWindow::showEvent(&event);
}

void FyTVWallDisplayWindow::moveEvent(QMoveEvent *pEvent)
{
    QMdiSubWindow::moveEvent(pEvent);
    TVWallAccessible::NotifyMoved(this);
    // Qt moves the window's pixels with it. The border drawn inside the parts beyond the
    // screen's edge and a client's video, painted outside Qt, need the window painted again.
    if (d->m_pVideoWidget || d->Overhang(pEvent->oldPos()) != d->Overhang(pos()))
        update();
}

void FyTVWallDisplayWindow::resizeEvent(QResizeEvent *pEvent)
{
    QMdiSubWindow::resizeEvent(pEvent);
    TVWallAccessible::NotifyMoved(this);
    d->m_pTitleItem->setGeometry(QRect(QPoint(2, 2), QPoint(width() - 3, 25)));
    // Straight to where the next paint would put it: each geometry of a native video widget is
    // a round trip to the window system and a new frame size for the client's player, and a
    // window outside the visible part of a zoomed wall is not painted at all.
    d->PlaceVideoWidget();
}

bool FyTVWallDisplayWindow::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    // A native window lands on top of its siblings when it is made (on the first show, or
    // anew after a change of parent) and may be restacked when shown: the bar goes back up.
    const QEvent::Type eType = pEvent->type();
    if ((eType == QEvent::WinIdChange || eType == QEvent::Show) && d->m_pVideoWidget
        && (pWatched == d->m_pVideoWidget || pWatched == d->m_pTitleItem)) {
        d->m_pTitleItem->raise();
        DisplayNative::SyncStacking(this);
    }
    return QMdiSubWindow::eventFilter(pWatched, pEvent);
}

void FyTVWallDisplayWindow::mouseDoubleClickEvent(QMouseEvent *)
{
    if (d->m_struScale.bFreeMode) {
        const TVWallWindowState struBefore = GetLayoutState();
        if (d->m_bSelfAdapted)
            ShowNormal();
        else
            ShowSelfAdated();
        d->ReportLayoutEdit(struBefore);
    }
    d->m_bSelected = true;
    update();
    Q_EMIT SignalDoubleClickedSelectedChanged();
}

// Left empty, as is the release handler, so that QMdiSubWindow's built-in dragging and resizing
// doesn't act on these events.
void FyTVWallDisplayWindow::mouseMoveEvent(QMouseEvent *) { }

void FyTVWallDisplayWindow::mouseReleaseEvent(QMouseEvent *) { }

} // namespace UICommonMdl
