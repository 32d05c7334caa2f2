// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"

#include "UI/TVWallOperateWnd/TVWallKeyEdit.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreenPrivate.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalStyle.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWindow.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWndPrivate.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"
#include "UI/TVWallOperateWnd/TVWallWindowRule.h"
#include "UI/TVWallOperateWnd/TVWallWindowSection.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPen>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace UICommonMdl {

// Turns mouse drags on a screen and its windows, and key steps on the selected windows, into
// selections, moves, resizes and requests for new windows. Events of windows come in through
// sceneEventFilter: the press stores where and on which edge it fell, moves change pixel geometry
// with snapping, and the release either offers the windows to another screen or commits them.
// CommitWindows turns pixels into fractions and hands the edit over for undo; until then the
// stored fractions keep the old place, which is what CancelDrag goes back to. Presses on the bare
// screen use its own mouse handlers and share the press and cancel flags.
void FyTVWallNormalScreenPrivate::CreateEditingItems()
{
    m_pDrawAreaItem = new QGraphicsRectItem(q_ptr);
    m_pDrawAreaItem->setPen(QPen(Qt::white));
    m_pDrawAreaItem->setBrush(TVWallNormalStyle::DrawAreaFill);
    m_pDrawAreaItem->setVisible(false);
    m_pDrawAreaItem->setZValue(TVWallNormalStyle::DrawAreaZValue);

    m_pRubberBandItem = new QGraphicsRectItem(q_ptr);
    m_pRubberBandItem->setPen(QPen(Qt::white));
    // Alpha 0 leaves just the outline visible, so the windows under the band can still be seen.
    m_pRubberBandItem->setBrush(QColor(255, 255, 255, 0));
    m_pRubberBandItem->setVisible(false);
    m_pRubberBandItem->setZValue(TVWallNormalStyle::RubberBandZValue);

    m_pGuideItem = new QGraphicsPathItem(q_ptr);
    // Width 0 makes the pen cosmetic: guides stay one pixel wide at any view scale.
    QPen penGuide(TVWallSnapRule::GuideColor(), 0);
    m_pGuideItem->setPen(penGuide);
    m_pGuideItem->setVisible(false);
    m_pGuideItem->setZValue(TVWallNormalStyle::SnapGuideZValue);
}

// Zero stands for no snapping: with Alt held, or without a wall to ask for the distance.
qreal FyTVWallNormalScreenPrivate::SnapDistance(const QGraphicsSceneMouseEvent *event) const
{
    if (!m_pWnd || (event->modifiers() & Qt::AltModifier))
        return 0;
    return m_pWnd->GetSnapDistance();
}

// Lines are relative to the screen's top left corner. The moving windows are left out, as they
// would otherwise be held by their own present edges.
TVWallSnapRule::Lines
FyTVWallNormalScreenPrivate::SnapLines(const QList<QGraphicsItem *> &lstMoving) const
{
    const QRectF b = q_ptr->boundingRect();
    QVector<QRectF> vecOthers;
    for (FyTVWallNormalWindow *pWindow : m_lstWindows)
        if (!lstMoving.contains(pWindow))
            vecOthers.append(pWindow->geometry().translated(-b.topLeft()));
    return TVWallSnapRule::ScreenLines(b.size(), m_iRows, m_iCols, vecOthers, false);
}

void FyTVWallNormalScreenPrivate::ShowGuides(const TVWallSnapRule::Guides &guides)
{
    // Mouse moves often bring the same guides again; the path is then left alone.
    if (guides == m_guides)
        return;
    m_guides = guides;
    const QRectF b = q_ptr->boundingRect();
    QPainterPath path;
    // Guides are offsets from the screen's corner. On a screen at 0,0 that is 200 high, dX = 50
    // draws from (50, 0) to (50, 200).
    for (const qreal dX : guides.vecX) {
        path.moveTo(b.left() + dX, b.top());
        path.lineTo(b.left() + dX, b.bottom());
    }
    for (const qreal dY : guides.vecY) {
        path.moveTo(b.left(), b.top() + dY);
        path.lineTo(b.right(), b.top() + dY);
    }
    m_pGuideItem->setPath(path);
    // Empty guides hide the item, which is how ResetDrag takes the lines away.
    m_pGuideItem->setVisible(!guides.IsEmpty());
}

int FyTVWallNormalScreen::WindowsSectionAt(QRectF rect, QPointF pos, double dLeft, double dTop,
                                           double dRight, double dBottom)
{
    return TVWallWindowSection::SectionAt(rect, pos, dLeft, dTop, dRight, dBottom);
}

namespace {

// A window rectangle r on a screen of bounding rectangle b, as the screen's fractions.
FyGUI::StructScaleRect scaleIn(const QRectF &r, const QRectF &b)
{
    // The bounding rectangle of the screen starts at 0,0, so its right and bottom edges equal its
    // width and height. On a screen 800 wide, a window at x = 100 with width 200 gives 0.125 to
    // 0.375. The caller must have made sure that the screen has an area.
    const double dWidth = b.x() + b.width();
    const double dHeight = b.y() + b.height();
    FyGUI::StructScaleRect struScale;
    struScale.dLeft = r.x() / dWidth;
    struScale.dTop = r.y() / dHeight;
    struScale.dRight = (r.x() + r.width()) / dWidth;
    struScale.dBottom = (r.y() + r.height()) / dHeight;
    struScale.bFreeMode = true;
    return struScale;
}

} // namespace

// Normalized, so dragging up or left works too: a press at (100, 80) and an end at (40, 20) give a
// 60 by 60 rectangle at (40, 20).
QRectF FyTVWallNormalScreenPrivate::SpannedRect(const QPointF &ptEnd) const
{
    return QRectF(m_ptPress, ptEnd).normalized();
}

// Adds to the selection and takes nothing away. The result is true if at least one window was
// newly selected, which tells the caller whether to emit the signal.
bool FyTVWallNormalScreenPrivate::SelectWindowsTouching(const QRectF &rect)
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
    // Accepting the press makes the screen the mouse grabber, so the moves and the release come
    // here as well.
    event->accept();
    d->m_ptPress = event->pos();
    d->m_bPressed = true;
    d->m_bDragCancelled = false;
    if (!isSelected()) {
        if (!scene())
            return;
        // Clears the selection of the whole scene, which is why the state of the windows was read
        // before.
        SelectAlone();
        Q_EMIT SignalSelected();
    }
    // The result is not used: the windows may already have lost their selection above, and the
    // earlier reading decides on the one signal.
    d->DeselectWindows();
    if (bHadSelectedWindows)
        Q_EMIT SignalWindowSelectedChanged();
}

void FyTVWallNormalScreen::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsWidget::mouseMoveEvent(event);
    // After a cancel nothing is drawn until the button is released.
    if (d->m_bDragCancelled)
        return;
    QGraphicsRectItem *pItem = d->SelectionMode() == FyTVWallNormalWnd::MultiSelection
        ? d->m_pRubberBandItem
        : d->m_pDrawAreaItem;
    // The release selects windows by this flag, so a plain click in multi selection selects none.
    if (pItem == d->m_pRubberBandItem)
        d->m_bRubberBand = true;
    pItem->setRect(d->SpannedRect(event->pos()));
    pItem->setVisible(true);
}

void FyTVWallNormalScreen::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (QGraphicsScene *pScene = scene()) {
        // The close button counts on release, by the topmost item under the pointer. The code is
        // tested for validity first, because an invalid QVariant would convert to 0.
        const QGraphicsItem *pItem = pScene->itemAt(event->scenePos(), QTransform());
        const QVariant code = pItem ? pItem->data(TVWallNormalStyle::ButtonCodeKey) : QVariant();
        if (code.isValid() && code.toInt() == TVWallNormalStyle::ScreenCloseCode)
            Q_EMIT SignalCloseBtnClicked();
    }
    QGraphicsWidget::mouseReleaseEvent(event);
    d->m_bPressed = false;
    // The release that ends a cancelled drag just clears the flag, so that the next press starts
    // afresh.
    if (d->m_bDragCancelled) {
        d->m_bDragCancelled = false;
        return;
    }

    if (d->SelectionMode() == FyTVWallNormalWnd::MultiSelection) {
        if (d->m_bRubberBand) {
            d->m_pRubberBandItem->setVisible(false);
            // The bounding rectangle includes half the pen's width on each side, so the band
            // reaches half a pixel beyond the drawn rectangle.
            if (d->SelectWindowsTouching(d->m_pRubberBandItem->boundingRect()))
                Q_EMIT SignalWindowSelectedChanged();
            d->m_bRubberBand = false;
        }
        return;
    }
    // The area becomes visible with the first move, so a click without a move asks for no window.
    if (!d->m_pDrawAreaItem->isVisible())
        return;
    d->m_pDrawAreaItem->setVisible(false);
    // A screen without area has no fractions to report. The area's size counts in the
    // user's pixels, as in the live view, whatever the view's scale.
    if (!d->HasArea()
        || !TVWallWindowRule::IsDrawnAreaLargeEnough(event->buttonDownScreenPos(Qt::LeftButton),
                                                     event->screenPos()))
        return;
    // On a screen of 400 by 200, an area from (100, 50) to (300, 150) gives left and top 0.25,
    // right and bottom 0.75. No window is created here: the signal leaves that to the client.
    const QRectF r = d->m_pDrawAreaItem->rect();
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
    // Compares addresses alone, so an item that is not one of this screen's windows is never used
    // as one.
    for (int i = 0; i < d->m_lstWindows.size(); ++i) {
        if (d->m_lstWindows.at(i) == pWatched) {
            k = i;
            break;
        }
    }
    if (k < 0)
        return false;
    FyTVWallNormalWindow *pWindow = d->m_lstWindows.at(k);

    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
        return d->WindowPress(pWindow, k, static_cast<QGraphicsSceneMouseEvent *>(event));
    case QEvent::GraphicsSceneMouseMove:
        return d->WindowMove(pWindow, k, static_cast<QGraphicsSceneMouseEvent *>(event));
    case QEvent::GraphicsSceneMouseRelease:
        return d->WindowRelease(pWindow, k, static_cast<QGraphicsSceneMouseEvent *>(event));
    case QEvent::GraphicsSceneContextMenu:
        // Only the window the client stacked on top reports its context menu.
        if (pWindow->zValue() == GetMaxOpenWndZValue())
            Q_EMIT SignalWindowEvent(k, event);
        return true;
    case QEvent::GraphicsSceneHoverMove:
        // The shape is set before the client hears of the move. False lets the window handle its
        // own hover as well.
        d->UpdateCursor(pWindow, static_cast<QGraphicsSceneHoverEvent *>(event)->pos());
        Q_EMIT SignalWindowEvent(k, event);
        return false;
    // The client answers through the event pointer in the signal; the window itself does not get
    // the drag.
    case QEvent::GraphicsSceneDragEnter:
    case QEvent::GraphicsSceneDrop:
        Q_EMIT SignalWindowEvent(k, event);
        return true;
    default:
        return false;
    }
}

// Starts a drag: stores the press in screen coordinates and the section of the window it hit, then
// updates the selection by mode. WindowMove and WindowRelease rely on these values.
bool FyTVWallNormalScreenPrivate::WindowPress(FyTVWallNormalWindow *pWindow, int k,
                                              QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene *pScene = q_ptr->scene();
    if (!pScene)
        return false;
    m_ptPress = q_ptr->mapFromScene(event->scenePos());
    m_bPressed = true;
    m_bDragCancelled = false;
    m_pPressedWindow = pWindow;
    const double dMargin = TVWallWindowSection::Margin;
    m_iSection = q_ptr->WindowsSectionAt(pWindow->boundingRect(), event->pos(), dMargin, dMargin,
                                         dMargin, dMargin);
    // Other buttons on an edge do not resize, though the section is still stored.
    if (event->button() == Qt::LeftButton && TVWallWindowSection::IsEdgeOrCorner(m_iSection))
        m_bResizing = true;
    // Distance from the pointer to the right and bottom edges. Pressing a window 200 wide at x =
    // 195 gives 5, which lets the resize keep the edge that far from the pointer instead of
    // jumping to it.
    if (m_iSection == TVWallWindowSection::Right || m_iSection == TVWallWindowSection::BottomRight
        || m_iSection == TVWallWindowSection::Bottom) {
        const QSizeF size = pWindow->boundingRect().size();
        m_dRightOffset = size.width() - event->pos().x();
        m_dBottomOffset = size.height() - event->pos().y();
    }

    const int iMode = SelectionMode();
    if (iMode == FyTVWallNormalWnd::MultiSelection) {
        // A press on a screen with nothing selected ends the selection elsewhere in the scene.
        // Otherwise the selection stays, so that several windows can be dragged; a click changes
        // it on release.
        if (!q_ptr->IsSelected()) {
            pScene->clearSelection();
            Q_EMIT q_ptr->SignalWindowSelectedChanged();
        }
    } else if (iMode == FyTVWallNormalWnd::SingleSelection) {
        // Any change of this screen's window selection is reported, not only the pressed one.
        const QList<int> lstBefore = q_ptr->GetSelectedWindowIndexs();
        q_ptr->SelectAlone();
        // Must follow SelectAlone, which deselects the windows too.
        pWindow->setSelected(true);
        if (lstBefore != QList<int> { k })
            Q_EMIT q_ptr->SignalWindowSelectedChanged();
    }
    if (pWindow->GetScaleRect().bFreeMode)
        Q_EMIT q_ptr->SignalWindowEvent(k, event);
    return true;
}

bool FyTVWallNormalScreenPrivate::WindowMove(FyTVWallNormalWindow *pWindow, int k,
                                             QGraphicsSceneMouseEvent *event)
{
    // Taken and ignored, so that neither the window nor the client sees moves of a cancelled drag.
    if (m_bDragCancelled)
        return true;
    const int iMode = SelectionMode();
    // In other selection modes the screen moves nothing itself and just passes the event on.
    if (iMode != FyTVWallNormalWnd::SingleSelection && iMode != FyTVWallNormalWnd::MultiSelection) {
        Q_EMIT q_ptr->SignalWindowEvent(k, event);
        return true;
    }
    q_ptr->setSelected(true);
    // A screen without area has nowhere to move or resize a window to.
    if (!pWindow->GetScaleRect().bFreeMode || !HasArea())
        return true;
    // In multi selection, dragging from an unselected window draws a band instead of moving that
    // window.
    if (iMode == FyTVWallNormalWnd::MultiSelection && !pWindow->isSelected()) {
        m_bRubberBand = true;
        m_pRubberBandItem->setRect(SpannedRect(q_ptr->mapFromScene(event->scenePos())));
        m_pRubberBandItem->setVisible(true);
        return true;
    }
    // The first move stores where each selected window started. Later moves add the whole distance
    // to these positions, so rounding and snapping of single steps do not pile up.
    if (!m_bMoving) {
        m_mapMovePos.clear();
        for (FyTVWallNormalWindow *pSelected : qAsConst(m_lstWindows))
            if (pSelected->isSelected())
                m_mapMovePos.insert(pSelected, pSelected->pos());
        m_bMoving = true;
    }
    if (m_bResizing) {
        // Keeps the release at the end of the drag from counting as a click on a title button.
        pWindow->SetEmitTitleBtnsSignalEnable(false);
        ResizeWindow(pWindow, event);
        Q_EMIT q_ptr->SignalWindowEvent(k, event);
        return true;
    }
    if (!(event->buttons() & Qt::LeftButton)
        || !(pWindow->flags() & QGraphicsItem::ItemIsMovable)) {
        Q_EMIT q_ptr->SignalWindowEvent(k, event);
        return true;
    }
    pWindow->SetEmitTitleBtnsSignalEnable(false);
    // Both points go through the screen's coordinates, because the window moves during the drag
    // and its own coordinates move with it.
    const QPointF ptDelta = q_ptr->mapFromScene(event->scenePos())
        - q_ptr->mapFromScene(event->buttonDownScenePos(Qt::LeftButton));
    // The two distances are added: with a start distance of 10, a pointer moved by (6, 4) leaves
    // the windows in place and (6, 5) moves them.
    if (std::fabs(ptDelta.x()) + std::fabs(ptDelta.y()) <= QApplication::startDragDistance())
        return true;
    MoveSelectedWindows(ptDelta, SnapDistance(event));
    Q_EMIT q_ptr->SignalWindowEvent(k, event);
    return true;
}

// Places all dragged windows as one group: each wanted position is worked out against the group's
// outline and the screen, then one snap shift is added to all, so the windows keep their
// arrangement.
void FyTVWallNormalScreenPrivate::MoveSelectedWindows(const QPointF &ptDelta, qreal dSnap)
{
    QRectF unionRect;
    for (auto it = m_mapMovePos.cbegin(); it != m_mapMovePos.cend(); ++it)
        unionRect |= it.key()->mapRectToParent(it.key()->boundingRect());
    const QRectF b = q_ptr->boundingRect();
    // Collected before any window is moved, because the snap shift depends on the whole group.
    QVector<QPointF> vecPos;
    QVector<QRectF> vecMoved;
    for (auto it = m_mapMovePos.cbegin(); it != m_mapMovePos.cend(); ++it) {
        const QRectF r = it.key()->mapRectToParent(it.key()->boundingRect());
        vecPos.append(
            TVWallWindowRule::GroupMemberPos(b, unionRect, r.topLeft(), it.value() + ptDelta));
        vecMoved.append(QRectF(vecPos.constLast() - b.topLeft(), r.size()));
    }
    TVWallSnapRule::Guides guides;
    const QPointF ptSnap = dSnap > 0
        ? TVWallSnapRule::SnapMove(vecMoved, SnapLines(m_mapMovePos.keys()), dSnap, &guides)
        : QPointF();
    // The map is walked in the same order as above, so the counter matches each window with its
    // position.
    int i = 0;
    for (auto it = m_mapMovePos.cbegin(); it != m_mapMovePos.cend(); ++it)
        it.key()->setPos(vecPos.at(i++) + ptSnap);
    // Without snapping the guides are empty, so lines left from an earlier move disappear, for
    // instance when Alt is pressed midway.
    ShowGuides(guides);
}

void FyTVWallNormalScreenPrivate::ResizeWindow(FyTVWallNormalWindow *pWindow,
                                               QGraphicsSceneMouseEvent *event)
{
    const QRectF b = q_ptr->boundingRect();
    const QRectF g = pWindow->geometry();
    // Through the scene: the window may have moved since Qt mapped the event for it.
    const QPointF ptMouse = q_ptr->mapFromScene(event->scenePos());
    TVWallWindowRule::Edges struEdges;
    // A false result leaves the window as it is for this move.
    if (!TVWallWindowRule::ResizeEdges(
            m_iSection, ptMouse, { g.left(), g.top(), g.x() + g.width(), g.y() + g.height() },
            { b.left(), b.top(), b.x() + b.width(), b.y() + b.height() },
            event->buttonDownPos(Qt::LeftButton), m_dRightOffset, m_dBottomOffset, 0.0, struEdges))
        return;
    const QRectF geometry(struEdges.dLeft, struEdges.dTop, struEdges.dRight - struEdges.dLeft,
                          struEdges.dBottom - struEdges.dTop);
    // The edges are first held inside the screen and then snapped. Snapping works from the
    // screen's corner, so the rectangle is shifted there and back.
    QRectF rect = TVWallWindowRule::KeepInside(geometry, b, g);
    TVWallSnapRule::Guides guides;
    if (const qreal dSnap = SnapDistance(event)) {
        rect = TVWallSnapRule::SnapResize(
                   rect.translated(-b.topLeft()), m_iSection, b.size(), SnapLines({ pWindow }),
                   dSnap,
                   QSizeF(TVWallWindowRule::MinWindowWidth, TVWallWindowRule::MinWindowHeight),
                   &guides)
                   .translated(b.topLeft());
    }
    pWindow->setGeometry(rect);
    ShowGuides(guides);
}

// Ends the drag. The result is false while the window still exists, so that it gets the release
// itself; a finished rubber band is the exception and takes the event.
bool FyTVWallNormalScreenPrivate::WindowRelease(FyTVWallNormalWindow *pWindow, int k,
                                                QGraphicsSceneMouseEvent *event)
{
    m_bPressed = false;
    m_pPressedWindow.clear();
    const int iMode = SelectionMode();
    QPointer<FyTVWallNormalScreen> pDropTarget;
    QVector<Drop> vecDrops;
    if (m_bDragCancelled) {
        // The window still sees the release, which ends its ignoring of the title buttons.
        m_bDragCancelled = false;
        ResetDrag();
    } else if (iMode == FyTVWallNormalWnd::SingleSelection) {
        // Tried first: a drop puts the windows back, so there is nothing left to commit. An empty
        // list means an ordinary move or resize on this screen.
        vecDrops = DropOnOtherScreen(event, pDropTarget);
        if (vecDrops.isEmpty())
            CommitMovedWindows();
        ResetDrag();
    } else if (iMode == FyTVWallNormalWnd::MultiSelection) {
        if (m_bRubberBand) {
            m_bRubberBand = false;
            m_pRubberBandItem->setVisible(false);
            if (SelectWindowsTouching(m_pRubberBandItem->boundingRect()))
                Q_EMIT q_ptr->SignalWindowSelectedChanged();
            return true;
        }
        // No move came in between, so this is a click. Outside the title area it selects the
        // window; on a selected window the left button deselects it, and other buttons leave it
        // selected.
        if (!m_bMoving) {
            q_ptr->setSelected(true);
            if (!pWindow->IsInTitleArea(event->pos())) {
                if (!pWindow->isSelected()) {
                    pWindow->setSelected(true);
                    Q_EMIT q_ptr->SignalWindowSelectedChanged();
                } else if (event->button() == Qt::LeftButton) {
                    pWindow->setSelected(false);
                    Q_EMIT q_ptr->SignalWindowSelectedChanged();
                }
            }
        }
        vecDrops = DropOnOtherScreen(event, pDropTarget);
        if (vecDrops.isEmpty())
            CommitMovedWindows();
        // Comes after the commit, which still needs the stored positions and the resize flag.
        ResetDrag();
    } else {
        ResetDrag();
    }
    // A client that closes the window on this report must not have the release delivered to it.
    const QPointer<FyTVWallNormalWindow> pGuard(pWindow);
    Q_EMIT q_ptr->SignalWindowEvent(k, event);
    // Reported when the drag is reset and the windows are back at their start, so a client may
    // change either screen in its answer.
    ReportDrops(vecDrops, pDropTarget);
    // True for a window deleted by a client, which keeps the event from going on to it.
    return pGuard.isNull();
}

QVector<FyTVWallNormalScreenPrivate::Drop>
FyTVWallNormalScreenPrivate::DropOnOtherScreen(QGraphicsSceneMouseEvent *event,
                                               QPointer<FyTVWallNormalScreen> &pTarget)
{
    QVector<Drop> vecDrops;
    QGraphicsScene *pScene = q_ptr->scene();
    // Resizes do not drop, nor does a click or a wall where dropping is turned off.
    if (!m_bMoving || m_bResizing || m_mapMovePos.isEmpty() || !pScene || !m_pWnd
        || !m_pWnd->IsWindowDropToScreenEnabled())
        return vecDrops;
    FyTVWallNormalScreen *pScreen = nullptr;
    // Items come topmost first and may be windows or parts of them, so the search goes on until it
    // meets a screen.
    const QList<QGraphicsItem *> lstItems = pScene->items(event->scenePos());
    for (QGraphicsItem *pItem : lstItems) {
        if (QGraphicsObject *pObject = pItem->toGraphicsObject())
            pScreen = qobject_cast<FyTVWallNormalScreen *>(pObject);
        if (pScreen)
            break;
    }
    if (!pScreen || pScreen == q_ptr || !pScreen->d->HasArea())
        return vecDrops;
    // The windows keep their size and their place relative to the pointer.
    QVector<QRectF> vecStart;
    // Walks the window list rather than the map, whose order is by address, so drops are reported
    // in window order.
    for (FyTVWallNormalWindow *pWindow : qAsConst(m_lstWindows)) {
        const auto it = m_mapMovePos.constFind(pWindow);
        if (it == m_mapMovePos.cend())
            continue;
        vecDrops.append(Drop { pWindow, {} });
        vecStart.append(QRectF(it.value(), pWindow->geometry().size()));
        // The source screen gets its old arrangement back; whether the window changes screens is
        // for the client to decide.
        pWindow->setPos(it.value());
    }
    const QRectF b = pScreen->boundingRect();
    // The shift is the pointer on the target less the press on this screen. A window at (20, 30),
    // pressed at (50, 40) and released at (110, 90), is shifted by (60, 50) to (80, 80), with the
    // pointer still 30 and 10 inside it.
    const QVector<QRectF> vecPlaced = TVWallWindowRule::DroppedGroup(
        vecStart, pScreen->mapFromScene(event->scenePos()) - m_ptPress, b);
    for (int i = 0; i < vecDrops.size(); ++i)
        vecDrops[i].struScale = scaleIn(vecPlaced.at(i), b);
    pTarget = pScreen;
    return vecDrops;
}

void FyTVWallNormalScreenPrivate::ReportDrops(const QVector<Drop> &vecDrops,
                                              const QPointer<FyTVWallNormalScreen> &pTarget)
{
    // A client answering one report may close windows: each is looked up as it is reported.
    const QPointer<FyTVWallNormalScreen> pSelf(q_ptr);
    for (const Drop &drop : vecDrops) {
        // The screen is tested before its list is read, since the list goes away with it.
        if (!pSelf || !pTarget)
            return;
        const int iWindow = m_lstWindows.indexOf(drop.pWindow.data());
        if (drop.pWindow && iWindow >= 0)
            Q_EMIT q_ptr->SignalWindowDropToScreen(iWindow, pTarget.data(), drop.struScale);
    }
}

void FyTVWallNormalScreenPrivate::CommitMovedWindows()
{
    QList<FyTVWallNormalWindow *> lstMoved;
    // The keys are plain graphics items; matching them by address gives the windows with their
    // type and skips keys that are not in the list.
    for (QGraphicsItem *pItem : m_mapMovePos.keys())
        for (FyTVWallNormalWindow *pCandidate : qAsConst(m_lstWindows))
            if (pCandidate == pItem)
                lstMoved.append(pCandidate);
    CommitWindows(lstMoved, m_bResizing ? TVWallLayoutCommand::Resize : TVWallLayoutCommand::Move);
}

// Stores the present pixel geometry of the windows as fractions and hands before and after states
// over as one edit. The geometry must be set already; the result is true if any state changed.
bool FyTVWallNormalScreenPrivate::CommitWindows(const QList<FyTVWallNormalWindow *> &lstWindows,
                                                TVWallLayoutCommand::Kind eKind)
{
    if (!HasArea())
        return false;
    const QRectF b = q_ptr->boundingRect();
    // Guarded: a relayed geometry signal may reach client code that deletes windows.
    QVector<TVWallLayoutCommand::Entry> vecEntries;
    // All earlier states are taken before the first window is changed. The pixels have moved by
    // now, but the stored fractions are still the old ones.
    for (FyTVWallNormalWindow *pWindow : lstWindows) {
        TVWallLayoutCommand::Entry entry;
        entry.pWindow = pWindow;
        entry.iWindow = m_lstWindows.indexOf(pWindow);
        entry.struBefore = pWindow->GetLayoutState();
        vecEntries.append(entry);
    }
    for (const TVWallLayoutCommand::Entry &entry : qAsConst(vecEntries)) {
        auto *pWindow = static_cast<FyTVWallNormalWindow *>(entry.pWindow.data());
        if (!pWindow)
            continue;
        pWindow->SetScaleRect(scaleIn(pWindow->geometry(), b));
    }
    bool bChanged = false;
    // Read in a pass of its own, after every window is set. A window deleted meanwhile is skipped
    // and does not count as a change.
    for (TVWallLayoutCommand::Entry &entry : vecEntries) {
        if (auto *pWindow = static_cast<FyTVWallNormalWindow *>(entry.pWindow.data())) {
            entry.struAfter = pWindow->GetLayoutState();
            bChanged = bChanged || entry.struAfter != entry.struBefore;
        }
    }
    PushLayoutEdit(eKind, vecEntries);
    return bChanged;
}

void FyTVWallNormalScreenPrivate::PushLayoutEdit(
    TVWallLayoutCommand::Kind eKind, const QVector<TVWallLayoutCommand::Entry> &vecEntries)
{
    // Without a wall there is no view to record the edit, and it is just applied.
    if (FyTVWallNormalWndPrivate *pView = FyTVWallNormalWndPrivate::Of(m_pWnd))
        pView->PushLayoutEdit(q_ptr, eKind, vecEntries);
}

bool FyTVWallNormalScreen::IsDragging() const
{
    // A cancelled drag is still pressed until its release, but no longer counts.
    return d->m_bPressed && !d->m_bDragCancelled;
}

void FyTVWallNormalScreen::CancelDrag()
{
    if (!IsDragging())
        return;
    // The drag changed pixels alone, so the stored fractions still give the place to go back to.
    for (QGraphicsItem *pItem : d->m_mapMovePos.keys())
        for (FyTVWallNormalWindow *pWindow : qAsConst(d->m_lstWindows))
            if (pWindow == pItem)
                pWindow->RestoreScaleGeometry();
    // The pressed window need not be in the map: before the first move it is empty, and it holds
    // selected windows alone.
    if (d->m_pPressedWindow) {
        d->m_pPressedWindow->RestoreScaleGeometry();
        // Its release ends the drag rather than pressing a title button.
        d->m_pPressedWindow->SetEmitTitleBtnsSignalEnable(false);
    }
    d->m_pDrawAreaItem->setVisible(false);
    d->m_pRubberBandItem->setVisible(false);
    d->m_bRubberBand = false;
    d->ResetDrag();
    // Set last, as IsDragging turns false with it. ResetDrag leaves this flag alone; the release
    // or the next press clears it.
    d->m_bDragCancelled = true;
}

QList<FyTVWallNormalWindow *> FyTVWallNormalScreen::GetEditableSelectedWindows() const
{
    QList<FyTVWallNormalWindow *> lstWindows;
    for (FyTVWallNormalWindow *pWindow : qAsConst(d->m_lstWindows))
        if (pWindow->isSelected() && pWindow->GetScaleRect().bFreeMode)
            lstWindows.append(pWindow);
    return lstWindows;
}

bool FyTVWallNormalScreen::EditSelectedWindows(int iAction, const QPointF &ptStep)
{
    const QList<FyTVWallNormalWindow *> lstWindows = GetEditableSelectedWindows();
    if (lstWindows.isEmpty() || !d->HasArea())
        return false;
    // Refused before any geometry is touched.
    if (iAction != TVWallKeyEdit::Move && iAction != TVWallKeyEdit::Resize)
        return false;
    const QRectF b = boundingRect();
    QVector<QRectF> vecWindows;
    QList<QGraphicsItem *> lstMoving;
    for (FyTVWallNormalWindow *pWindow : lstWindows) {
        vecWindows.append(pWindow->geometry().translated(-b.topLeft()));
        lstMoving.append(pWindow);
    }
    // Without a wall, or with a distance of 0, no lines are gathered and the step is taken as
    // given.
    const qreal dSnap = d->m_pWnd ? d->m_pWnd->GetSnapDistance() : 0;
    const QVector<QRectF> vecPlaced = TVWallSnapRule::KeyEdit(
        iAction, vecWindows, b.size(), ptStep,
        dSnap > 0 ? d->SnapLines(lstMoving) : TVWallSnapRule::Lines(), dSnap,
        QSizeF(TVWallWindowRule::MinWindowWidth, TVWallWindowRule::MinWindowHeight));
    // The geometry goes first, because CommitWindows reads the fractions from it. Results are in
    // the order of the windows passed in.
    for (int i = 0; i < lstWindows.size(); ++i)
        lstWindows.at(i)->setGeometry(vecPlaced.at(i).translated(b.topLeft()));
    return d->CommitWindows(lstWindows,
                            iAction == TVWallKeyEdit::Move ? TVWallLayoutCommand::KeyMove
                                                           : TVWallLayoutCommand::KeyResize);
}

// Leaves the press point and the pressed and cancelled flags alone, which have their own life up
// to the release.
void FyTVWallNormalScreenPrivate::ResetDrag()
{
    m_iSection = 0;
    m_bMoving = false;
    m_bResizing = false;
    m_mapMovePos.clear();
    m_dRightOffset = 0.0;
    m_dBottomOffset = 0.0;
    ShowGuides(TVWallSnapRule::Guides());
}

namespace {

// Setting an item's cursor makes the view look up the items under the pointer and post a
// cursor change; a hover that keeps the shape needs neither.
void setWindowCursor(FyTVWallNormalWindow *pWindow, Qt::CursorShape eShape)
{
    if (!pWindow->hasCursor() || pWindow->cursor().shape() != eShape)
        pWindow->setCursor(eShape);
}

} // namespace

void FyTVWallNormalScreenPrivate::UpdateCursor(FyTVWallNormalWindow *pWindow, const QPointF &pos)
{
    const double dMargin = TVWallWindowSection::Margin;
    const int iSection
        = q_ptr->WindowsSectionAt(pWindow->boundingRect(), pos, dMargin, dMargin, dMargin, dMargin);
    // While resizing, the shape is kept even if the pointer leaves the edge. Otherwise resize
    // shapes need an edge or corner and a selected screen.
    if (!m_bResizing && (!TVWallWindowSection::IsEdgeOrCorner(iSection) || !q_ptr->isSelected())) {
        setWindowCursor(pWindow, Qt::ArrowCursor);
        return;
    }
    if (!q_ptr->IsScreenFreeMode()) {
        setWindowCursor(pWindow, Qt::ArrowCursor);
        return;
    }
    Qt::CursorShape eShape = Qt::ArrowCursor;
    // When the section has no resize shape, the cursor stays as it was.
    if (TVWallWindowSection::ResizeCursor(iSection, eShape))
        setWindowCursor(pWindow, eShape);
}

} // namespace UICommonMdl
