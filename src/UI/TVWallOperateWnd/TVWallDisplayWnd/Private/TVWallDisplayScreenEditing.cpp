// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayFrame.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayLook.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreenPrivate.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"
#include "UI/TVWallOperateWnd/TVWallWindowRule.h"
#include "UI/TVWallOperateWnd/TVWallWindowSection.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QRectF>

#include <algorithm>
#include <cstdlib>

namespace UICommonMdl {

namespace {

QRect spannedRect(const QPoint &ptA, const QPoint &ptB)
{
    return QRect(QPoint(qMin(ptA.x(), ptB.x()), qMin(ptA.y(), ptB.y())),
                 QPoint(qMax(ptA.x(), ptB.x()), qMax(ptA.y(), ptB.y())));
}

QRect rectInScreen(const FyTVWallDisplayWindow *pWindow)
{
    return pWindow->geometry();
}

} // namespace

void FyTVWallDisplayScreenPrivate::CreateFrames()
{
    m_pRubberBandFrame = new FyTVWallDisplayFrame(0, q_ptr->viewport());
    m_pRubberBandFrame->setObjectName(QStringLiteral("pRubberBandFrame"));
    m_pRubberBandFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pRubberBandFrame->hide();
    m_pAreaFrame = new FyTVWallDisplayFrame(1, q_ptr->viewport());
    m_pAreaFrame->setObjectName(QStringLiteral("pAreaFrame"));
    m_pAreaFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pAreaFrame->hide();
}

QPoint FyTVWallDisplayScreenPrivate::ToScreen(const QMouseEvent *pEvent) const
{
    return q_ptr->viewport()->mapFromGlobal(pEvent->globalPos());
}

bool FyTVWallDisplayScreenPrivate::DeselectAll()
{
    bool bChanged = false;
    for (FyTVWallDisplayWindow *pWindow : m_lstWindows) {
        if (pWindow->GetWindowSelectedEnable()) {
            pWindow->SetWindowSelectedEnable(false);
            bChanged = true;
        }
    }
    return bChanged;
}

bool FyTVWallDisplayScreenPrivate::SelectIntersecting(const QRect &rect)
{
    bool bChanged = false;
    QList<QPointer<FyTVWallDisplayWindow>> lstWindows;
    for (FyTVWallDisplayWindow *pWindow : qAsConst(m_lstWindows))
        lstWindows.append(pWindow);
    for (const QPointer<FyTVWallDisplayWindow> &pWindow : qAsConst(lstWindows)) {
        if (pWindow && rectInScreen(pWindow).intersects(rect)
            && q_ptr->WindowSelectedChanged(pWindow, false))
            bChanged = true;
    }
    return bChanged;
}

void FyTVWallDisplayScreenPrivate::ShowFrame(FyTVWallDisplayFrame *pFrame, const QRect &rect)
{
    pFrame->setGeometry(rect);
    pFrame->move(rect.topLeft());
    pFrame->show();
    pFrame->raise();
}

void FyTVWallDisplayScreenPrivate::HideFrame(FyTVWallDisplayFrame *pFrame)
{
    if (pFrame->isVisible())
        pFrame->hide();
}

void FyTVWallDisplayScreenPrivate::WindowPress(FyTVWallDisplayWindow *pWindow, QMouseEvent *pEvent)
{
    const int w = pWindow->width();
    const int h = pWindow->height();
    m_ptWndTopLeft = pWindow->pos();
    m_ptWndTopRight = pWindow->mapToParent(QPoint(w - 1, 0));
    m_ptWndBottomLeft = pWindow->mapToParent(QPoint(0, h - 1));
    m_ptWndBottomRight = pWindow->mapToParent(QPoint(w - 1, h - 1));
    m_ptPressInWindow = pEvent->localPos().toPoint();
    m_bWindowPressed = true;
    m_pPressedWindow = pWindow;
    m_ptPress = ToScreen(pEvent);
    m_iSection = FyTVWallDisplayScreen::WindowsSectionAt(
        QRectF(0, 0, w, h), m_ptPressInWindow, TVWallWindowSection::Margin,
        TVWallWindowSection::Margin, TVWallWindowSection::Margin, TVWallWindowSection::Margin);
    if (pEvent->button() == Qt::LeftButton && m_iSection != 0 && m_iSection != 9)
        m_bResizing = true;
    if (m_iSection >= 5 && m_iSection <= 7) {
        m_iRightOffset = w - m_ptPressInWindow.x();
        m_iBottomOffset = h - m_ptPressInWindow.y();
    }
}

void FyTVWallDisplayScreenPrivate::WindowMove(FyTVWallDisplayWindow *pWindow, QMouseEvent *pEvent)
{
    if (!pWindow->GetScaleRect().bFreeMode)
        return;
    const int iZone = FyTVWallDisplayScreen::WindowsSectionAt(
        QRectF(0, 0, pWindow->width(), pWindow->height()), pEvent->localPos(),
        TVWallWindowSection::Margin, TVWallWindowSection::Margin, TVWallWindowSection::Margin,
        TVWallWindowSection::Margin);
    if (!pWindow->GetWindowSelectedEnable()
        || (!m_bResizing && (iZone == 0 || iZone == 9 || !m_bSelected))) {
        pWindow->setCursor(Qt::ArrowCursor);
    } else {
        Qt::CursorShape eShape = Qt::ArrowCursor;
        if (TVWallWindowSection::ResizeCursor(iZone, eShape))
            pWindow->setCursor(eShape);
    }

    const FyTVWallDisplayWnd::SelectionMode eMode = Mode();
    if (!m_bWindowPressed || eMode == FyTVWallDisplayWnd::NoSelection)
        return;
    const QPointer<FyTVWallDisplayWindow> guard(pWindow);
    if (q_ptr->WindowSelectedChanged(pWindow, true))
        Q_EMIT q_ptr->SignalWindowSelectedChanged();
    // The client may have closed the window on one of those signals.
    if (!guard)
        return;
    const QPoint ptMouse = ToScreen(pEvent);
    if (!m_bPressOnUnselected) {
        if (!m_bMoving) {
            m_mapMovePos.clear();
            for (FyTVWallDisplayWindow *pSelected : qAsConst(m_lstWindows)) {
                // A window outside free mode stays where the client put it.
                if (pSelected->GetWindowSelectedEnable() && pSelected->GetScaleRect().bFreeMode)
                    m_mapMovePos.insert(pSelected, pSelected->pos());
            }
        }
        m_bMoving = true;
        if (m_bResizing)
            ResizeWindow(pWindow, ptMouse);
        else if ((pEvent->buttons() & Qt::LeftButton)
                 && (ptMouse - m_ptPress).manhattanLength() > QApplication::startDragDistance())
            MoveGroup(ptMouse);
    } else {
        m_bRubberBand = true;
        m_ptCurrent = ptMouse;
        ShowFrame(m_pRubberBandFrame, spannedRect(m_ptPress, m_ptCurrent));
    }
}

void FyTVWallDisplayScreenPrivate::ResizeWindow(FyTVWallDisplayWindow *pWindow,
                                                const QPoint &ptMouse)
{
    const QRect rectScreen = q_ptr->viewport()->rect();
    const QRect rectStart(m_ptWndTopLeft, m_ptWndBottomRight);
    TVWallWindowRule::Edges struEdges;
    if (!TVWallWindowRule::ResizeEdges(
            m_iSection, ptMouse,
            { double(rectStart.left()), double(rectStart.top()), double(rectStart.right()),
              double(rectStart.bottom()) },
            { 0.0, 0.0, rectScreen.width() - 1.0, rectScreen.height() - 1.0 }, m_ptPressInWindow,
            m_iRightOffset, m_iBottomOffset, 1.0, struEdges))
        return;
    const QRect rect(QPoint(qRound(struEdges.dLeft), qRound(struEdges.dTop)),
                     QPoint(qRound(struEdges.dRight), qRound(struEdges.dBottom)));
    pWindow->setGeometry(TVWallWindowRule::KeepInside(rect, rectScreen, rectStart));
}

void FyTVWallDisplayScreenPrivate::MoveGroup(const QPoint &ptMouse)
{
    if (m_mapMovePos.isEmpty())
        return;
    const QPoint ptDelta = ptMouse - m_ptPress;
    QRect rectUnion;
    for (auto it = m_mapMovePos.cbegin(); it != m_mapMovePos.cend(); ++it)
        rectUnion |= rectInScreen(it.key());
    const QRectF rectScreen(q_ptr->viewport()->rect());
    QVector<QPair<FyTVWallDisplayWindow *, QPoint>> vecMoves;
    vecMoves.reserve(m_mapMovePos.size());
    for (auto it = m_mapMovePos.cbegin(); it != m_mapMovePos.cend(); ++it) {
        FyTVWallDisplayWindow *pWindow = it.key();
        vecMoves.append({ pWindow,
                          TVWallWindowRule::GroupMemberPos(rectScreen, QRectF(rectUnion),
                                                           QPointF(pWindow->pos()),
                                                           QPointF(it.value() + ptDelta))
                              .toPoint() });
    }
    // The group moves by one step; the windows in front move first, so none lands on a window
    // still to move and Qt can move each one's pixels instead of repainting it.
    if (!vecMoves.isEmpty()) {
        const QPoint ptStep = vecMoves.first().second - vecMoves.first().first->pos();
        std::stable_sort(vecMoves.begin(), vecMoves.end(), [&ptStep](const auto &a, const auto &b) {
            return QPoint::dotProduct(a.first->pos(), ptStep)
                > QPoint::dotProduct(b.first->pos(), ptStep);
        });
    }
    for (const auto &move : qAsConst(vecMoves))
        move.first->move(move.second);
}

void FyTVWallDisplayScreenPrivate::CommitGroup()
{
    const double dWs = q_ptr->viewport()->width();
    const double dHs = q_ptr->viewport()->height();
    // A screen without pixels has no fractions to report.
    if (dWs < 1 || dHs < 1)
        return;
    const QList<FyTVWallDisplayWindow *> lstWindows = m_mapMovePos.keys();
    for (FyTVWallDisplayWindow *pWindow : lstWindows) {
        if (!m_lstWindows.contains(pWindow))
            continue;
        const QRect rect = rectInScreen(pWindow);
        pWindow->SetScaleRect(FyGUI::StructScaleRect { rect.left() / dWs, rect.top() / dHs,
                                                       (rect.right() + 1) / dWs,
                                                       (rect.bottom() + 1) / dHs, true });
    }
}

void FyTVWallDisplayScreenPrivate::AbortWindowDrag()
{
    m_bWindowPressed = false;
    m_pPressedWindow = nullptr;
    m_bMoving = false;
    m_bResizing = false;
    m_bRubberBand = false;
    m_bPressOnUnselected = false;
    m_iSection = 0;
    m_mapMovePos.clear();
    m_iRightOffset = 0;
    m_iBottomOffset = 0;
    HideFrame(m_pRubberBandFrame);
}

void FyTVWallDisplayScreenPrivate::WindowRelease(FyTVWallDisplayWindow *pWindow, int iWindow,
                                                 QMouseEvent *pEvent)
{
    const QPoint ptRelease = ToScreen(pEvent);
    if (ptRelease == m_ptPress) {
        const bool bRightOnUnselected
            = pEvent->button() == Qt::RightButton && !pWindow->GetWindowSelectedEnable();
        if (bRightOnUnselected || pEvent->button() == Qt::LeftButton) {
            if (q_ptr->WindowSelectedChanged(pWindow, false))
                Q_EMIT q_ptr->SignalWindowSelectedChanged();
            else
                Q_EMIT q_ptr->SignalWindowClicked();
        }
    }
    m_bWindowPressed = false;
    m_pPressedWindow = nullptr;
    if (m_bPressOnUnselected && m_bRubberBand) {
        if (SelectIntersecting(spannedRect(m_ptPress, ptRelease)))
            Q_EMIT q_ptr->SignalWindowSelectedChanged();
    }
    m_bRubberBand = false;
    m_bPressOnUnselected = false;
    HideFrame(m_pRubberBandFrame);
    if (m_bMoving || m_bResizing)
        CommitGroup();
    m_bMoving = false;
    m_bResizing = false;
    m_iSection = 0;
    m_mapMovePos.clear();
    m_iRightOffset = 0;
    m_iBottomOffset = 0;
    Q_EMIT q_ptr->SignalWindowEvent(iWindow, pEvent);
}

bool FyTVWallDisplayScreen::WindowSelectedChanged(FyTVWallDisplayWindow *pWindow, bool bPress)
{
    const FyTVWallDisplayWnd::SelectionMode eMode = d->Mode();
    const bool bSingle = eMode == FyTVWallDisplayWnd::SingleSelection;
    bool bChanged = false;
    bool bReportScreen = false;
    for (FyTVWallDisplayWindow *pOther : qAsConst(d->m_lstWindows)) {
        if (pOther == pWindow) {
            if (!bSingle && bPress) {
                d->m_bPressOnUnselected = !pWindow->GetWindowSelectedEnable();
            } else if (!bSingle && (!d->m_bPressOnUnselected || !d->m_bRubberBand)) {
                pWindow->SetWindowSelectedEnable(!pWindow->GetWindowSelectedEnable());
                bChanged = true;
            } else if (!pWindow->GetWindowSelectedEnable()) {
                pWindow->SetWindowSelectedEnable(true);
                bChanged = true;
            }
            bReportScreen = !d->m_bSelected;
        } else if (bSingle && pOther->GetWindowSelectedEnable()) {
            pOther->SetWindowSelectedEnable(false);
            bChanged = true;
        }
    }
    // Reported after the walk: a client answering it may open or close windows.
    if (bReportScreen)
        Q_EMIT SignalSelected();
    return bChanged;
}

int FyTVWallDisplayScreen::WindowsSectionAt(const QRectF &rect, const QPointF &pos, double dLeft,
                                            double dTop, double dRight, double dBottom)
{
    return TVWallWindowSection::SectionAt(rect, pos, dLeft, dTop, dRight, dBottom);
}

bool FyTVWallDisplayScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of the application passes here: only the screen's own captions and windows,
    // children of the screen and of its viewport, are looked up.
    const QObject *pParent = watched->parent();
    if (pParent == this && d->LabelIndex(watched) >= 0)
        return QMdiArea::eventFilter(watched, event);
    if (d->m_bBackColorEnable || pParent != viewport())
        return false;
    const int iWindow = d->IndexOf(watched);
    if (iWindow < 0)
        return false;
    FyTVWallDisplayWindow *pWindow = d->m_lstWindows.at(iWindow);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        d->WindowPress(pWindow, static_cast<QMouseEvent *>(event));
        if (pWindow->GetScaleRect().bFreeMode)
            Q_EMIT SignalWindowEvent(iWindow, event);
        return true;
    case QEvent::MouseMove:
        d->WindowMove(pWindow, static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::MouseButtonRelease:
        d->WindowRelease(pWindow, iWindow, static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::ContextMenu:
        Q_EMIT SignalWindowEvent(iWindow, event);
        return true;
    default:
        return QMdiArea::eventFilter(watched, event);
    }
}

void FyTVWallDisplayScreen::mousePressEvent(QMouseEvent *pEvent)
{
    QMdiArea::mousePressEvent(pEvent);
    d->m_bAreaPressed = true;
    d->m_ptPress = pEvent->localPos().toPoint();
    Q_EMIT SignalSelected();
    if (d->DeselectAll())
        Q_EMIT SignalWindowSelectedChanged();
}

void FyTVWallDisplayScreen::mouseMoveEvent(QMouseEvent *pEvent)
{
    QMdiArea::mouseMoveEvent(pEvent);
    if (!d->m_bAreaPressed)
        return;
    d->m_ptCurrent = pEvent->localPos().toPoint();
    const QRect rect = spannedRect(d->m_ptPress, d->m_ptCurrent);
    if (d->Mode() == FyTVWallDisplayWnd::MultiSelection) {
        d->m_bRubberBand = true;
        d->ShowFrame(d->m_pRubberBandFrame, rect);
    } else {
        d->m_bDrawing = true;
        d->ShowFrame(d->m_pAreaFrame, rect);
    }
}

void FyTVWallDisplayScreen::mouseReleaseEvent(QMouseEvent *pEvent)
{
    QMdiArea::mouseReleaseEvent(pEvent);
    if (!d->m_bAreaPressed)
        return;
    d->m_bAreaPressed = false;
    d->m_ptCurrent = pEvent->localPos().toPoint();
    const QRect rect = spannedRect(d->m_ptPress, d->m_ptCurrent);
    if (d->Mode() != FyTVWallDisplayWnd::MultiSelection) {
        const double dWs = viewport()->width();
        const double dHs = viewport()->height();
        if (TVWallWindowRule::IsDrawnAreaLargeEnough(d->m_ptPress, d->m_ptCurrent) && dWs >= 1
            && dHs >= 1) {
            Q_EMIT SignalDrawAreaOpenWindow(
                FyGUI::StructScaleRect { rect.left() / dWs, rect.top() / dHs, rect.right() / dWs,
                                         rect.bottom() / dHs, true });
        }
        d->m_bDrawing = false;
        d->HideFrame(d->m_pAreaFrame);
    } else if (d->m_bRubberBand) {
        if (d->SelectIntersecting(rect))
            Q_EMIT SignalWindowSelectedChanged();
        d->m_bRubberBand = false;
        d->HideFrame(d->m_pRubberBandFrame);
    }
}

} // namespace UICommonMdl
