// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"

#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreenFrame.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalStyle.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWindow.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"
#include "UI/TVWallOperateWnd/TVWallScaleRule.h"
#include "UI/TVWallOperateWnd/TVWallWindowSection.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace UICommonMdl {

namespace {

QString numberedTitle(const QString &strPrefix, int iWindow)
{
    return QStringLiteral("%1-%2").arg(strPrefix).arg(iWindow + 1);
}

QPen framePen(const QColor &color, double dWidth)
{
    return QPen(QBrush(color), dWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

FyTVWallNormalScreen::FyTVWallNormalScreen(FyTVWallNormalWnd *pWnd, int iRows, int iCols,
                                           QGraphicsItem *parent)
    : QGraphicsWidget(parent)
    , m_pWnd(pWnd)
    , m_iRows(iRows)
    , m_iCols(iCols)
{
    RegisterTVWallMetaTypes();
    // The frame item paints the screen, so selecting it does not repaint its windows.
    setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemHasNoContents);
    setAcceptDrops(true);

    m_pFrameItem = new FyTVWallNormalScreenFrame(this);
    connect(this, &QGraphicsWidget::geometryChanged, this,
            [this] { m_pFrameItem->SetRect(boundingRect()); });

    m_pDrawAreaItem = new QGraphicsRectItem(this);
    m_pDrawAreaItem->setPen(QPen(Qt::white));
    m_pDrawAreaItem->setBrush(TVWallNormalStyle::DrawAreaFill);
    m_pDrawAreaItem->setVisible(false);
    m_pDrawAreaItem->setZValue(TVWallNormalStyle::DrawAreaZValue);

    m_pRubberBandItem = new QGraphicsRectItem(this);
    m_pRubberBandItem->setPen(QPen(Qt::white));
    m_pRubberBandItem->setBrush(QColor(255, 255, 255, 0));
    m_pRubberBandItem->setVisible(false);
    m_pRubberBandItem->setZValue(TVWallNormalStyle::RubberBandZValue);

    if (QGraphicsScene *pScene = scene())
        connect(pScene, &QGraphicsScene::sceneRectChanged, this,
                &FyTVWallNormalScreen::OnSceneRectChanged, Qt::UniqueConnection);
}

FyTVWallNormalScreen::~FyTVWallNormalScreen()
{
    RemoveWindowFilters();
}

void FyTVWallNormalScreen::RemoveWindowFilters()
{
    for (FyTVWallNormalWindow *pWindow : qAsConst(m_lstWindows))
        pWindow->removeSceneEventFilter(this);
}

int FyTVWallNormalScreen::SelectionMode() const
{
    return m_pWnd ? int(m_pWnd->GetWindowSelectionMode()) : int(FyTVWallNormalWnd::SingleSelection);
}

bool FyTVWallNormalScreen::HasArea() const
{
    const QRectF b = boundingRect();
    return b.width() > 0 && b.height() > 0;
}

void FyTVWallNormalScreen::SetScaleRect(const FyGUI::StructScaleRect &struScale)
{
    if (!TVWallScaleRule::IsFinite(struScale))
        return;
    m_struScale = struScale;
    if (QGraphicsScene *pScene = scene())
        ApplyGeometry(pScene->sceneRect());
}

void FyTVWallNormalScreen::GetScaleRect(FyGUI::StructScaleRect &struScale) const
{
    struScale = m_struScale;
}

void FyTVWallNormalScreen::OnSceneRectChanged(const QRectF &rect)
{
    ApplyGeometry(rect);
}

void FyTVWallNormalScreen::ApplyGeometry(const QRectF &sceneRect)
{
    const double x = std::trunc(sceneRect.x() + m_struScale.dLeft * sceneRect.width());
    const double y = std::trunc(sceneRect.y() + m_struScale.dTop * sceneRect.height());
    const double x2 = std::trunc(sceneRect.x() + 0.5 + m_struScale.dRight * sceneRect.width());
    const double y2 = std::trunc(sceneRect.y() + 0.5 + m_struScale.dBottom * sceneRect.height());
    setGeometry(QRectF(x, y, x2 - x, y2 - y));
}

void FyTVWallNormalScreen::SetTitle(const QString &strTitle)
{
    Q_UNUSED(strTitle)
}

void FyTVWallNormalScreen::SetIcon(const QIcon &icon)
{
    Q_UNUSED(icon)
}

void FyTVWallNormalScreen::SetContentText(const QString &strText)
{
    m_strContentText = strText;
    update();
}

void FyTVWallNormalScreen::SetScreenUserData(const QVariant &userData)
{
    setData(TVWallNormalStyle::UserDataKey, userData);
}

QVariant FyTVWallNormalScreen::GetScreenUserData() const
{
    return data(TVWallNormalStyle::UserDataKey);
}

void FyTVWallNormalScreen::SetScreenFreeMode(bool bFreeMode)
{
    setData(TVWallNormalStyle::FreeModeKey, bFreeMode);
    for (FyTVWallNormalWindow *pWindow : qAsConst(m_lstWindows)) {
        pWindow->UpdateWindowFreeMode(bFreeMode);
        DisconnectWindow(pWindow);
        if (bFreeMode)
            ConnectWindow(pWindow);
    }
}

bool FyTVWallNormalScreen::IsScreenFreeMode() const
{
    return data(TVWallNormalStyle::FreeModeKey).toBool();
}

int FyTVWallNormalScreen::GetScreenRows() const
{
    return m_iRows;
}

int FyTVWallNormalScreen::GetScreenCols() const
{
    return m_iCols;
}

void FyTVWallNormalScreen::SetWindowTitleShow(bool bShow)
{
    const bool bChanged = m_bWindowTitleShow != bShow;
    m_bWindowTitleShow = bShow;
    for (FyTVWallNormalWindow *pWindow : qAsConst(m_lstWindows))
        pWindow->SetWindowTitleShow(bShow);
    if (bChanged)
        update();
}

void FyTVWallNormalScreen::ConnectWindow(FyTVWallNormalWindow *pWindow)
{
    connect(pWindow, &FyTVWallNormalWindow::SignalCloseBtnClicked, this,
            &FyTVWallNormalScreen::OnWindowCloseBtnClicked, Qt::UniqueConnection);
    connect(pWindow, &FyTVWallNormalWindow::SignalAudioBtnClicked, this,
            &FyTVWallNormalScreen::OnWindowAudioBtnClicked, Qt::UniqueConnection);
    connect(pWindow, &FyTVWallNormalWindow::SignalGeoChanged, this,
            &FyTVWallNormalScreen::OnGeoChanged, Qt::UniqueConnection);
}

void FyTVWallNormalScreen::DisconnectWindow(FyTVWallNormalWindow *pWindow)
{
    disconnect(pWindow, &FyTVWallNormalWindow::SignalCloseBtnClicked, this,
               &FyTVWallNormalScreen::OnWindowCloseBtnClicked);
    disconnect(pWindow, &FyTVWallNormalWindow::SignalAudioBtnClicked, this,
               &FyTVWallNormalScreen::OnWindowAudioBtnClicked);
    disconnect(pWindow, &FyTVWallNormalWindow::SignalGeoChanged, this,
               &FyTVWallNormalScreen::OnGeoChanged);
}

int FyTVWallNormalScreen::AddOpenWindow(const FyGUI::StructScaleRect &struScale,
                                        const QVariant &userData, bool bAudioBtnVisible)
{
    if (!TVWallScaleRule::IsValidWindowScale(struScale))
        return -1;
    const FyGUI::StructScaleRect struRect = struScale;
    auto *pWindow
        = new FyTVWallNormalWindow(this, m_bWindowTitleShow, struRect.bFreeMode, bAudioBtnVisible);
    pWindow->SetScalePrecision(FyTVWallNormalWnd::GetWindowScalePrecision());
    m_lstWindows.append(pWindow);
    const int n = m_lstWindows.size() - 1;
    pWindow->SetWindowTitle(numberedTitle(m_strContentText, n));
    pWindow->SetScaleRect(struRect);
    // Only the item is stacked on top; the stored z value stays until the client sets one.
    pWindow->setZValue(1 + GetMaxOpenWndZValue());
    pWindow->SetOpenWindowUserData(userData);
    if (scene())
        pWindow->installSceneEventFilter(this);
    m_struScale.bFreeMode = struRect.bFreeMode;
    if (struRect.bFreeMode)
        ConnectWindow(pWindow);
    connect(pWindow, &FyTVWallNormalWindow::SignalDoubleClickedSelectedChanged, this,
            &FyTVWallNormalScreen::SignalWindowSelectedChanged);
    return n;
}

bool FyTVWallNormalScreen::DeleteOpenWindow(int iWindow)
{
    if (iWindow < 0 || iWindow >= m_lstWindows.size())
        return false;
    FyTVWallNormalWindow *pWindow = m_lstWindows.takeAt(iWindow);
    const bool bSelected = pWindow->isSelected();
    m_mapMovePos.remove(pWindow);
    delete pWindow;
    if (bSelected)
        UpdateSelectionFrame();
    RenumberWindows();
    if (bSelected)
        Q_EMIT SignalWindowSelectedChanged();
    return true;
}

void FyTVWallNormalScreen::RenumberWindows()
{
    for (int k = 0; k < m_lstWindows.size(); ++k)
        m_lstWindows.at(k)->SetWindowTitle(numberedTitle(m_strContentText, k));
}

void FyTVWallNormalScreen::DeleteAllOpenWindow()
{
    for (int i = m_lstWindows.size() - 1; i >= 0; --i)
        DeleteOpenWindow(i);
    m_lstWindows.clear();
}

int FyTVWallNormalScreen::GetOpenWindowCount() const
{
    return m_lstWindows.size();
}

QList<FyTVWallNormalWindow *> FyTVWallNormalScreen::GetOpenWindows()
{
    return m_lstWindows;
}

FyTVWallNormalWindow *FyTVWallNormalScreen::ItemAt(int iWindow) const
{
    return iWindow >= 0 && iWindow < m_lstWindows.size() ? m_lstWindows.at(iWindow) : nullptr;
}

bool FyTVWallNormalScreen::SetOpenWindowScaleRect(int iWindow,
                                                  const FyGUI::StructScaleRect &struScale)
{
    FyTVWallNormalWindow *pWindow = ItemAt(iWindow);
    if (!pWindow || !TVWallScaleRule::IsValidWindowScale(struScale))
        return false;
    pWindow->SetScaleRect(struScale);
    return true;
}

bool FyTVWallNormalScreen::GetOpenWindowScaleRect(int iWindow,
                                                  FyGUI::StructScaleRect &struScale) const
{
    const FyTVWallNormalWindow *pWindow = ItemAt(iWindow);
    if (!pWindow)
        return false;
    struScale = pWindow->GetScaleRect();
    return true;
}

bool FyTVWallNormalScreen::SetOpenWndZValue(int iWindow, double dZValue)
{
    FyTVWallNormalWindow *pWindow = ItemAt(iWindow);
    if (!pWindow || !std::isfinite(dZValue))
        return false;
    pWindow->SetOpenWndZValue(dZValue);
    return true;
}

double FyTVWallNormalScreen::GetOpenWndZValue(int iWindow) const
{
    const FyTVWallNormalWindow *pWindow = ItemAt(iWindow);
    return pWindow ? pWindow->GetWindowZValue() : -1.0;
}

double FyTVWallNormalScreen::GetMaxOpenWndZValue() const
{
    double dMax = 0.0;
    for (const FyTVWallNormalWindow *pWindow : m_lstWindows)
        dMax = std::max(dMax, pWindow->GetWindowZValue());
    return dMax;
}

double FyTVWallNormalScreen::GetMinOpenWndZValue() const
{
    if (m_lstWindows.isEmpty())
        return 0.0;
    double dMin = m_lstWindows.first()->GetWindowZValue();
    for (const FyTVWallNormalWindow *pWindow : m_lstWindows)
        dMin = std::min(dMin, pWindow->GetWindowZValue());
    return dMin;
}

void FyTVWallNormalScreen::SetWindowVolumeBtn(int iWindow, bool bOn)
{
    if (FyTVWallNormalWindow *pWindow = ItemAt(iWindow))
        pWindow->SetWindowVolumeBtn(bOn);
}

bool FyTVWallNormalScreen::GetWindowVolumeBtnStatus(int iWindow) const
{
    const FyTVWallNormalWindow *pWindow = ItemAt(iWindow);
    return pWindow && pWindow->GetWindowVolumeBtnStatus();
}

void FyTVWallNormalScreen::SetOpenWindowUserData(int iWindow, const QVariant &userData)
{
    if (FyTVWallNormalWindow *pWindow = ItemAt(iWindow))
        pWindow->SetOpenWindowUserData(userData);
}

QVariant FyTVWallNormalScreen::GetOpenWindowUserData(int iWindow) const
{
    const FyTVWallNormalWindow *pWindow = ItemAt(iWindow);
    return pWindow ? pWindow->GetOpenWindowUserData() : QVariant();
}

bool FyTVWallNormalScreen::IsSelected() const
{
    if (isSelected())
        return true;
    return std::any_of(m_lstWindows.cbegin(), m_lstWindows.cend(),
                       [](const FyTVWallNormalWindow *pWindow) { return pWindow->isSelected(); });
}

bool FyTVWallNormalScreen::DeselectWindows()
{
    bool bChanged = false;
    for (FyTVWallNormalWindow *pWindow : qAsConst(m_lstWindows)) {
        if (pWindow->isSelected()) {
            pWindow->setSelected(false);
            bChanged = true;
        }
    }
    return bChanged;
}

void FyTVWallNormalScreen::ClearSelectedWindows()
{
    if (DeselectWindows())
        Q_EMIT SignalWindowSelectedChanged();
}

void FyTVWallNormalScreen::SetSelectedWindowIndexs(int iWindow)
{
    FyTVWallNormalWindow *pSelected = ItemAt(iWindow);
    if (!pSelected)
        return;
    for (FyTVWallNormalWindow *pWindow : qAsConst(m_lstWindows))
        pWindow->setSelected(pWindow == pSelected);
    Q_EMIT SignalWindowSelectedChanged();
}

QList<int> FyTVWallNormalScreen::GetSelectedWindowIndexs() const
{
    QList<int> lstIndexes;
    for (int k = 0; k < m_lstWindows.size(); ++k)
        if (m_lstWindows.at(k)->isSelected())
            lstIndexes.append(k);
    return lstIndexes;
}

QList<int> FyTVWallNormalScreen::GetUnSelectedWindowIndexs() const
{
    QList<int> lstIndexes;
    for (int k = 0; k < m_lstWindows.size(); ++k)
        if (!m_lstWindows.at(k)->isSelected())
            lstIndexes.append(k);
    return lstIndexes;
}

QList<int> FyTVWallNormalScreen::GetAllWindowIndexs() const
{
    QList<int> lstIndexes;
    for (int k = 0; k < m_lstWindows.size(); ++k)
        lstIndexes.append(k);
    return lstIndexes;
}

int FyTVWallNormalScreen::WindowsSectionAt(QRectF rect, QPointF pos, double dLeft, double dTop,
                                           double dRight, double dBottom)
{
    return TVWallWindowSection::SectionAt(rect, pos, dLeft, dTop, dRight, dBottom);
}

void FyTVWallNormalScreen::UpdateSelectionFrame()
{
    if (m_bHoldFrame)
        return;
    const bool bFramed = IsSelected();
    if (bFramed == m_bFramed)
        return;
    m_bFramed = bFramed;
    m_pFrameItem->UpdateOutline(SelectionLineRect(), 1.0);
}

void FyTVWallNormalScreen::SelectAlone()
{
    QGraphicsScene *pScene = scene();
    if (!pScene)
        return;
    // Deselected and selected again, the screen's frame ends as it was: checked once, after.
    // A client may delete the wall when told of the selection.
    const QPointer<FyTVWallNormalScreen> pGuard(this);
    m_bHoldFrame = true;
    pScene->clearSelection();
    setSelected(true);
    if (!pGuard)
        return;
    m_bHoldFrame = false;
    UpdateSelectionFrame();
}

QRectF FyTVWallNormalScreen::SelectionLineRect() const
{
    const QRectF r = boundingRect();
    return QRectF(r.x(), r.y(), r.width() - 1, r.height() - 1);
}

void FyTVWallNormalScreen::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                                 QWidget *widget)
{
    using namespace TVWallNormalStyle;
    QGraphicsWidget::paint(painter, option, widget);
    const QRectF r = boundingRect();
    painter->save();
    painter->setPen(framePen(ScreenFrameColor, ScreenFrameWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r);
    painter->restore();
    if (IsSelected()) {
        painter->save();
        painter->setPen(framePen(SelectionFrameColor, 1.0));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(SelectionLineRect());
        painter->restore();
    }
}

QVariant FyTVWallNormalScreen::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemSceneChange) {
        if (QGraphicsScene *pOld = scene())
            disconnect(pOld, &QGraphicsScene::sceneRectChanged, this,
                       &FyTVWallNormalScreen::OnSceneRectChanged);
    } else if (change == ItemSceneHasChanged) {
        if (QGraphicsScene *pNew = scene()) {
            connect(pNew, &QGraphicsScene::sceneRectChanged, this,
                    &FyTVWallNormalScreen::OnSceneRectChanged, Qt::UniqueConnection);
            ApplyGeometry(pNew->sceneRect());
            // Scene event filters belong to the scene, so they move with the screen.
            for (FyTVWallNormalWindow *pWindow : qAsConst(m_lstWindows)) {
                pWindow->removeSceneEventFilter(this);
                pWindow->installSceneEventFilter(this);
            }
        }
    } else if (change == ItemSelectedHasChanged) {
        if (value.toBool())
            Q_EMIT SignalSelected();
        UpdateSelectionFrame();
    }
    return QGraphicsWidget::itemChange(change, value);
}

void FyTVWallNormalScreen::OnWindowCloseBtnClicked()
{
    auto *pWindow = qobject_cast<FyTVWallNormalWindow *>(sender());
    if (pWindow)
        Q_EMIT SignalWindowCloseBtnClicked(m_lstWindows.indexOf(pWindow));
}

void FyTVWallNormalScreen::OnWindowAudioBtnClicked()
{
    auto *pWindow = qobject_cast<FyTVWallNormalWindow *>(sender());
    if (pWindow)
        Q_EMIT SignalWindowVolumeBtnClicked(m_lstWindows.indexOf(pWindow));
}

void FyTVWallNormalScreen::OnGeoChanged(const FyGUI::StructScaleRect &struScale)
{
    auto *pWindow = qobject_cast<FyTVWallNormalWindow *>(sender());
    if (pWindow)
        Q_EMIT SignalWindowGeoChanged(m_lstWindows.indexOf(pWindow), struScale);
}

QRectF FyTVWallNormalScreen::SpannedRect(const QPointF &ptEnd) const
{
    return QRectF(m_ptPress, ptEnd).normalized();
}

bool FyTVWallNormalScreen::SelectWindowsTouching(const QRectF &rect)
{
    bool bChanged = false;
    for (FyTVWallNormalWindow *pWindow : qAsConst(m_lstWindows)) {
        if (rect.intersects(pWindow->geometry()) && !pWindow->isSelected()) {
            pWindow->setSelected(true);
            bChanged = true;
        }
    }
    return bChanged;
}

void FyTVWallNormalScreen::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The scene may clear this screen's window selection below, which still counts.
    const bool bHadSelectedWindows = !GetSelectedWindowIndexs().isEmpty();
    QGraphicsWidget::mousePressEvent(event);
    event->accept();
    m_ptPress = event->pos();
    if (!isSelected()) {
        if (!scene())
            return;
        SelectAlone();
        Q_EMIT SignalSelected();
    }
    DeselectWindows();
    if (bHadSelectedWindows)
        Q_EMIT SignalWindowSelectedChanged();
}

void FyTVWallNormalScreen::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsWidget::mouseMoveEvent(event);
    QGraphicsRectItem *pItem = SelectionMode() == FyTVWallNormalWnd::MultiSelection
        ? m_pRubberBandItem
        : m_pDrawAreaItem;
    if (pItem == m_pRubberBandItem)
        m_bRubberBand = true;
    pItem->setRect(SpannedRect(event->pos()));
    pItem->setVisible(true);
}

void FyTVWallNormalScreen::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (QGraphicsScene *pScene = scene()) {
        const QGraphicsItem *pItem = pScene->itemAt(event->scenePos(), QTransform());
        const QVariant code = pItem ? pItem->data(TVWallNormalStyle::ButtonCodeKey) : QVariant();
        if (code.isValid() && code.toInt() == TVWallNormalStyle::ScreenCloseCode)
            Q_EMIT SignalCloseBtnClicked();
    }
    QGraphicsWidget::mouseReleaseEvent(event);

    if (SelectionMode() == FyTVWallNormalWnd::MultiSelection) {
        if (m_bRubberBand) {
            m_pRubberBandItem->setVisible(false);
            if (SelectWindowsTouching(m_pRubberBandItem->boundingRect()))
                Q_EMIT SignalWindowSelectedChanged();
            m_bRubberBand = false;
        }
        return;
    }
    if (!m_pDrawAreaItem->isVisible())
        return;
    m_pDrawAreaItem->setVisible(false);
    // A screen without area has no fractions to report.
    if (!HasArea())
        return;
    const QRectF r = m_pDrawAreaItem->rect();
    const QRectF b = boundingRect();
    FyGUI::StructScaleRect struScale;
    struScale.dLeft = r.x() / b.width();
    struScale.dTop = r.y() / b.height();
    struScale.dRight = (r.x() + r.width()) / b.width();
    struScale.dBottom = (r.y() + r.height()) / b.height();
    struScale.bFreeMode = true;
    Q_EMIT SignalDrawAreaOpenWindow(struScale);
}

bool FyTVWallNormalScreen::sceneEventFilter(QGraphicsItem *watched, QEvent *event)
{
    if (!watched || !watched->isWidget())
        return false;
    auto *pWatched = static_cast<QGraphicsWidget *>(watched);
    int k = -1;
    for (int i = 0; i < m_lstWindows.size(); ++i) {
        if (m_lstWindows.at(i) == pWatched) {
            k = i;
            break;
        }
    }
    if (k < 0)
        return false;
    FyTVWallNormalWindow *pWindow = m_lstWindows.at(k);

    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
        return WindowPress(pWindow, k, static_cast<QGraphicsSceneMouseEvent *>(event));
    case QEvent::GraphicsSceneMouseMove:
        return WindowMove(pWindow, k, static_cast<QGraphicsSceneMouseEvent *>(event));
    case QEvent::GraphicsSceneMouseRelease:
        return WindowRelease(pWindow, k, static_cast<QGraphicsSceneMouseEvent *>(event));
    case QEvent::GraphicsSceneContextMenu:
        // Only the window the client stacked on top reports its context menu.
        if (pWindow->zValue() == GetMaxOpenWndZValue())
            Q_EMIT SignalWindowEvent(k, event);
        return true;
    case QEvent::GraphicsSceneHoverMove:
        UpdateCursor(pWindow, static_cast<QGraphicsSceneHoverEvent *>(event)->pos());
        Q_EMIT SignalWindowEvent(k, event);
        return false;
    case QEvent::GraphicsSceneDragEnter:
    case QEvent::GraphicsSceneDrop:
        Q_EMIT SignalWindowEvent(k, event);
        return true;
    default:
        return false;
    }
}

bool FyTVWallNormalScreen::WindowPress(FyTVWallNormalWindow *pWindow, int k,
                                       QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene *pScene = scene();
    if (!pScene)
        return false;
    m_ptPress = mapFromScene(event->scenePos());
    const double dMargin = TVWallWindowSection::Margin;
    m_iSection = WindowsSectionAt(pWindow->boundingRect(), event->pos(), dMargin, dMargin, dMargin,
                                  dMargin);
    if (event->button() == Qt::LeftButton && TVWallWindowSection::IsEdgeOrCorner(m_iSection))
        m_bResizing = true;
    if (m_iSection == TVWallWindowSection::Right || m_iSection == TVWallWindowSection::BottomRight
        || m_iSection == TVWallWindowSection::Bottom) {
        const QSizeF size = pWindow->boundingRect().size();
        m_dRightOffset = size.width() - event->pos().x();
        m_dBottomOffset = size.height() - event->pos().y();
    }

    const int iMode = SelectionMode();
    if (iMode == FyTVWallNormalWnd::MultiSelection) {
        if (!IsSelected()) {
            pScene->clearSelection();
            Q_EMIT SignalWindowSelectedChanged();
        }
    } else if (iMode == FyTVWallNormalWnd::SingleSelection) {
        // Any change of this screen's window selection is reported, not only the pressed one.
        const QList<int> lstBefore = GetSelectedWindowIndexs();
        SelectAlone();
        pWindow->setSelected(true);
        if (lstBefore != QList<int> { k })
            Q_EMIT SignalWindowSelectedChanged();
    }
    if (pWindow->GetScaleRect().bFreeMode)
        Q_EMIT SignalWindowEvent(k, event);
    return true;
}

bool FyTVWallNormalScreen::WindowMove(FyTVWallNormalWindow *pWindow, int k,
                                      QGraphicsSceneMouseEvent *event)
{
    const int iMode = SelectionMode();
    if (iMode != FyTVWallNormalWnd::SingleSelection && iMode != FyTVWallNormalWnd::MultiSelection) {
        Q_EMIT SignalWindowEvent(k, event);
        return true;
    }
    setSelected(true);
    // A screen without area has nowhere to move or resize a window to.
    if (!pWindow->GetScaleRect().bFreeMode || !HasArea())
        return true;
    if (iMode == FyTVWallNormalWnd::MultiSelection && !pWindow->isSelected()) {
        m_bRubberBand = true;
        m_pRubberBandItem->setRect(SpannedRect(mapFromScene(event->scenePos())));
        m_pRubberBandItem->setVisible(true);
        return true;
    }
    if (!m_bMoving) {
        m_mapMovePos.clear();
        for (FyTVWallNormalWindow *pSelected : qAsConst(m_lstWindows))
            if (pSelected->isSelected())
                m_mapMovePos.insert(pSelected, pSelected->pos());
        m_bMoving = true;
    }
    if (m_bResizing) {
        pWindow->SetEmitTitleBtnsSignalEnable(false);
        ResizeWindow(pWindow, event);
        Q_EMIT SignalWindowEvent(k, event);
        return true;
    }
    if (!(event->buttons() & Qt::LeftButton) || !(pWindow->flags() & ItemIsMovable)) {
        Q_EMIT SignalWindowEvent(k, event);
        return true;
    }
    pWindow->SetEmitTitleBtnsSignalEnable(false);
    const QPointF ptDelta
        = mapFromScene(event->scenePos()) - mapFromScene(event->buttonDownScenePos(Qt::LeftButton));
    if (std::fabs(ptDelta.x()) + std::fabs(ptDelta.y()) <= QApplication::startDragDistance())
        return true;
    MoveSelectedWindows(ptDelta);
    Q_EMIT SignalWindowEvent(k, event);
    return true;
}

void FyTVWallNormalScreen::MoveSelectedWindows(const QPointF &ptDelta)
{
    QRectF unionRect;
    for (auto it = m_mapMovePos.cbegin(); it != m_mapMovePos.cend(); ++it)
        unionRect |= it.key()->mapRectToParent(it.key()->boundingRect());
    const QRectF b = boundingRect();
    // The group keeps its shape and stays inside the screen, sticking to the left and top
    // edges when it is larger than the screen.
    for (auto it = m_mapMovePos.cbegin(); it != m_mapMovePos.cend(); ++it) {
        const QRectF r = it.key()->mapRectToParent(it.key()->boundingRect());
        const QPointF ptTarget = it.value() + ptDelta;
        const double dOffsetX = r.x() - unionRect.x();
        const double dOffsetY = r.y() - unionRect.y();
        const double x
            = std::max(b.x() + dOffsetX,
                       std::min(b.x() + b.width() - unionRect.width() + dOffsetX, ptTarget.x()));
        const double y
            = std::max(b.y() + dOffsetY,
                       std::min(b.y() + b.height() - unionRect.height() + dOffsetY, ptTarget.y()));
        it.key()->setPos(x, y);
    }
}

void FyTVWallNormalScreen::ResizeWindow(FyTVWallNormalWindow *pWindow,
                                        QGraphicsSceneMouseEvent *event)
{
    using namespace TVWallNormalStyle;
    const QRectF b = boundingRect();
    const double bx = b.x();
    const double by = b.y();
    const double bw = b.width();
    const double bh = b.height();
    const QRectF g = pWindow->geometry();
    const double R = g.x() + g.width();
    const double B = g.y() + g.height();
    // Through the scene: the window may have moved since Qt mapped the event for it.
    const QPointF P = mapFromScene(event->scenePos());
    const QPointF D = event->buttonDownPos(Qt::LeftButton);
    const double px0 = pWindow->pos().x();
    const double py0 = pWindow->pos().y();
    const QSizeF size = pWindow->boundingRect().size();
    const double oR = m_dRightOffset;
    const double oB = m_dBottomOffset;

    const auto leftEdge
        = [&] { return std::min(std::max(P.x(), bx + D.x()), R - MinWindowWidth) - D.x(); };
    const auto topEdge
        = [&] { return std::min(std::max(P.y(), by + D.y()), B - MinWindowHeight) - D.y(); };
    const auto rightWidth = [&] {
        const double qx = std::min(P.x(), bx + bw - oR);
        return oR + std::max(qx - px0, MinWindowWidth);
    };
    const auto bottomHeight = [&] {
        const double qy = std::min(P.y(), by + bh - oB);
        return oB + std::max(qy - py0, MinWindowHeight);
    };

    QRectF geometry = g;
    switch (m_iSection) {
    case TVWallWindowSection::Left: {
        const double nx = leftEdge();
        geometry = QRectF(nx, py0, R - nx, B - py0);
        break;
    }
    case TVWallWindowSection::TopLeft: {
        const double nx = leftEdge();
        const double ny = topEdge();
        geometry = QRectF(nx, ny, R - nx, B - ny);
        break;
    }
    case TVWallWindowSection::Top: {
        const double ny = topEdge();
        geometry = QRectF(px0, ny, R - px0, B - ny);
        break;
    }
    case TVWallWindowSection::TopRight: {
        const double r = std::max(std::min(P.x(), bx + bw), g.x() + MinWindowWidth);
        const double ny = std::min(std::max(P.y(), by), B - MinWindowHeight);
        geometry = QRectF(g.x(), ny, r - g.x(), B - ny);
        break;
    }
    case TVWallWindowSection::Right:
        geometry = QRectF(px0, py0, rightWidth(), size.height());
        break;
    case TVWallWindowSection::BottomRight:
        geometry = QRectF(px0, py0, rightWidth(), bottomHeight());
        break;
    case TVWallWindowSection::Bottom:
        geometry = QRectF(px0, py0, size.width(), bottomHeight());
        break;
    case TVWallWindowSection::BottomLeft: {
        const double nx = std::min(std::max(P.x(), bx), R - MinWindowWidth);
        const double nb = std::max(std::min(P.y(), by + bh), g.y() + MinWindowHeight);
        geometry = QRectF(nx, g.y(), R - nx, nb - g.y());
        break;
    }
    default:
        return;
    }
    // On a screen with less room than a window's minimum size, the minimum would carry the
    // window past the screen's edge, where the export and a rebuild from it cannot follow. The
    // resize keeps within the screen and wherever the window already reached.
    const QRectF inside = geometry.intersected(b.united(g));
    pWindow->setGeometry(inside.isEmpty() ? geometry : inside);
}

bool FyTVWallNormalScreen::WindowRelease(FyTVWallNormalWindow *pWindow, int k,
                                         QGraphicsSceneMouseEvent *event)
{
    const int iMode = SelectionMode();
    if (iMode == FyTVWallNormalWnd::SingleSelection) {
        CommitMovedWindows();
        ResetDrag();
    } else if (iMode == FyTVWallNormalWnd::MultiSelection) {
        if (m_bRubberBand) {
            m_bRubberBand = false;
            m_pRubberBandItem->setVisible(false);
            if (SelectWindowsTouching(m_pRubberBandItem->boundingRect()))
                Q_EMIT SignalWindowSelectedChanged();
            return true;
        }
        if (!m_bMoving) {
            setSelected(true);
            if (!pWindow->IsInTitleArea(event->pos())) {
                if (!pWindow->isSelected()) {
                    pWindow->setSelected(true);
                    Q_EMIT SignalWindowSelectedChanged();
                } else if (event->button() == Qt::LeftButton) {
                    pWindow->setSelected(false);
                    Q_EMIT SignalWindowSelectedChanged();
                }
            }
        }
        CommitMovedWindows();
        ResetDrag();
    } else {
        ResetDrag();
    }
    // A client that closes the window on this report must not have the release delivered to it.
    const QPointer<FyTVWallNormalWindow> pGuard(pWindow);
    Q_EMIT SignalWindowEvent(k, event);
    return pGuard.isNull();
}

void FyTVWallNormalScreen::CommitMovedWindows()
{
    if (!HasArea())
        return;
    const QRectF b = boundingRect();
    const double dWidth = b.x() + b.width();
    const double dHeight = b.y() + b.height();
    // Copy first: a relayed geometry signal may reach client code that deletes windows.
    const QList<QGraphicsItem *> lstMoved = m_mapMovePos.keys();
    for (QGraphicsItem *pItem : lstMoved) {
        FyTVWallNormalWindow *pWindow = nullptr;
        for (FyTVWallNormalWindow *pCandidate : qAsConst(m_lstWindows))
            if (pCandidate == pItem)
                pWindow = pCandidate;
        if (!pWindow)
            continue;
        const QRectF r = pWindow->geometry();
        FyGUI::StructScaleRect struScale;
        struScale.dLeft = r.x() / dWidth;
        struScale.dTop = r.y() / dHeight;
        struScale.dRight = (r.x() + r.width()) / dWidth;
        struScale.dBottom = (r.y() + r.height()) / dHeight;
        struScale.bFreeMode = true;
        pWindow->SetScaleRect(struScale);
    }
}

void FyTVWallNormalScreen::ResetDrag()
{
    m_iSection = 0;
    m_bMoving = false;
    m_bResizing = false;
    m_mapMovePos.clear();
    m_dRightOffset = 0.0;
    m_dBottomOffset = 0.0;
}

void FyTVWallNormalScreen::UpdateCursor(FyTVWallNormalWindow *pWindow, const QPointF &pos)
{
    const double dMargin = TVWallWindowSection::Margin;
    const int iSection
        = WindowsSectionAt(pWindow->boundingRect(), pos, dMargin, dMargin, dMargin, dMargin);
    if (!m_bResizing && (!TVWallWindowSection::IsEdgeOrCorner(iSection) || !isSelected())) {
        pWindow->setCursor(Qt::ArrowCursor);
        return;
    }
    if (!IsScreenFreeMode()) {
        pWindow->setCursor(Qt::ArrowCursor);
        return;
    }
    Qt::CursorShape eShape = Qt::ArrowCursor;
    if (TVWallWindowSection::ResizeCursor(iSection, eShape))
        pWindow->setCursor(eShape);
}

} // namespace UICommonMdl
