// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreen.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayFrame.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayLook.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayScreenPrivate.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/Private/TVWallDisplayWindow.h"
#include "UI/TVWallOperateWnd/TVWallKeyEdit.h"
#include "UI/TVWallOperateWnd/TVWallWindowRule.h"
#include "UI/TVWallOperateWnd/TVWallWindowSection.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QRectF>

#include <algorithm>
#include <cstdlib>

namespace UICommonMdl {

namespace {

// Turns mouse and key input on the screen into selecting, moving, resizing, dropping and drawing
// windows. The event filter hands a window's press, move and release to WindowPress, WindowMove
// and WindowRelease, while the bare area uses the screen's own mouse handlers; both share the
// press point and drag flags in the private object. A drag here sets only pixel geometry, and
// CommitWindows writes the fractions at the end, so CancelDrag can restore the old ones. Signals
// may run client code that closes windows, so pointers kept across them are guarded or looked up
// again.
QRect spannedRect(const QPoint &ptA, const QPoint &ptB)
{
    return QRect(QPoint(qMin(ptA.x(), ptB.x()), qMin(ptA.y(), ptB.y())),
                 QPoint(qMax(ptA.x(), ptB.x()), qMax(ptA.y(), ptB.y())));
}

// The windows are direct children of the viewport, so their geometry has the same origin as
// ToScreen, the frames and the snap lines.
QRect rectInScreen(const FyTVWallDisplayWindow *pWindow)
{
    return pWindow->geometry();
}

QWidget *createGuide(QWidget *pParent, const char *pszName)
{
    auto *pGuide = new QWidget(pParent);
    pGuide->setObjectName(QString::fromLatin1(pszName));
    // A guide can lie right under the pointer; it must not take the mouse events of the drag that
    // shows it.
    pGuide->setAttribute(Qt::WA_TransparentForMouseEvents);
    pGuide->setAutoFillBackground(true);
    QPalette palette = pGuide->palette();
    palette.setColor(QPalette::Window, TVWallSnapRule::GuideColor());
    pGuide->setPalette(palette);
    pGuide->hide();
    return pGuide;
}

// A window rectangle in whole pixels, as the screen's fractions (Ws x Hs pixels).
FyGUI::StructScaleRect scaleIn(const QRect &rect, double dWs, double dHs)
{
    // QRect::right() is the last pixel inside, so 1 is added to get the boundary. A window at 100
    // with width 200 on 800 pixels gives 0.125 to 0.375. The caller makes sure that neither size
    // is zero.
    return FyGUI::StructScaleRect { rect.left() / dWs, rect.top() / dHs, (rect.right() + 1) / dWs,
                                    (rect.bottom() + 1) / dHs, true };
}

} // namespace

// The frames and guides are children of the viewport, so rectangles in its coordinates apply to
// them directly. They start hidden and let mouse events through.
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
    m_pGuideX = createGuide(q_ptr->viewport(), "pSnapGuideX");
    m_pGuideY = createGuide(q_ptr->viewport(), "pSnapGuideY");
}

// Asked again on each mouse move, so holding Alt suspends snapping in the middle of a drag. Zero
// means no snapping.
int FyTVWallDisplayScreenPrivate::SnapDistance(const QMouseEvent *pEvent) const
{
    if (!m_pWnd || (pEvent->modifiers() & Qt::AltModifier))
        return 0;
    return m_pWnd->GetSnapDistance();
}

TVWallSnapRule::Lines
FyTVWallDisplayScreenPrivate::SnapLines(const QList<FyTVWallDisplayWindow *> &lstMoving) const
{
    QVector<QRectF> vecOthers;
    // The moving windows are left out, or they would snap to their own edges.
    for (FyTVWallDisplayWindow *pWindow : m_lstWindows)
        if (!lstMoving.contains(pWindow))
            vecOthers.append(QRectF(rectInScreen(pWindow)));
    return TVWallSnapRule::ScreenLines(QSizeF(q_ptr->viewport()->size()), m_iRows, m_iCols,
                                       vecOthers, true);
}

void FyTVWallDisplayScreenPrivate::ShowGuides(const TVWallSnapRule::Guides &guides)
{
    // Mouse moves come in quick succession; unchanged guides are neither placed nor raised again.
    if (guides == m_guides)
        return;
    m_guides = guides;
    const QSize size = q_ptr->viewport()->size();
    // A line on a window's right or bottom boundary is drawn on the last pixel inside it.
    const auto place = [](QWidget *pGuide, const QVector<qreal> &vecLines, const QRect &rectLine,
                          int iMax, bool bVertical) {
        // iMax is -1 for a viewport without pixels, which would give qBound an upper limit below
        // its lower one.
        if (vecLines.isEmpty() || iMax < 0) {
            pGuide->hide();
            return;
        }
        // Only the first line of each axis is drawn. On a viewport 800 pixels wide iMax is 799, so
        // a line at 800 is drawn in column 799.
        const int iLine = qBound(0, qRound(vecLines.constFirst()), iMax);
        pGuide->setGeometry(bVertical ? rectLine.translated(iLine, 0)
                                      : rectLine.translated(0, iLine));
        pGuide->show();
        pGuide->raise();
    };
    place(m_pGuideX, guides.vecX, QRect(0, 0, 1, size.height()), size.width() - 1, true);
    place(m_pGuideY, guides.vecY, QRect(0, 0, size.width(), 1), size.height() - 1, false);
}

QPoint FyTVWallDisplayScreenPrivate::ToScreen(const QMouseEvent *pEvent) const
{
    // Taken from the global position: the event's local one is relative to a window that itself
    // moves under the pointer during the drag.
    return q_ptr->viewport()->mapFromGlobal(pEvent->globalPos());
}

// The result tells the caller whether to report a changed selection, once for all windows.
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
    // Works on a guarded copy, because WindowSelectedChanged can emit SignalSelected and a client
    // may then open or close windows.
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

// Records where the drag starts; nothing moves and no signal is sent yet. WindowMove, ResizeWindow
// and MoveGroup compute from these values on each later event instead of adding up small steps.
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
    // A new press starts a new drag, whatever became of the one cancelled before.
    m_bDragCancelled = false;
    m_pPressedWindow = pWindow;
    m_ptPress = ToScreen(pEvent);
    m_iSection = FyTVWallDisplayScreen::WindowsSectionAt(
        QRectF(0, 0, w, h), m_ptPressInWindow, TVWallWindowSection::Margin,
        TVWallWindowSection::Margin, TVWallWindowSection::Margin, TVWallWindowSection::Margin);
    // The section is kept for any button, but only the left one starts a resize.
    if (pEvent->button() == Qt::LeftButton && TVWallWindowSection::IsEdgeOrCorner(m_iSection))
        m_bResizing = true;
    if (m_iSection == TVWallWindowSection::Right || m_iSection == TVWallWindowSection::BottomRight
        || m_iSection == TVWallWindowSection::Bottom) {
        // The distance from the pointer to the far edges: pressed at x 195 in a window 200 pixels
        // wide, the right offset is 5.
        m_iRightOffset = w - m_ptPressInWindow.x();
        m_iBottomOffset = h - m_ptPressInWindow.y();
    }
}

void FyTVWallDisplayScreenPrivate::WindowMove(FyTVWallDisplayWindow *pWindow, QMouseEvent *pEvent)
{
    // Outside free mode the client decides the place of a window, so it gets neither a resize
    // cursor nor a drag.
    if (!pWindow->GetScaleRect().bFreeMode)
        return;
    const int iZone = FyTVWallDisplayScreen::WindowsSectionAt(
        QRectF(0, 0, pWindow->width(), pWindow->height()), pEvent->localPos(),
        TVWallWindowSection::Margin, TVWallWindowSection::Margin, TVWallWindowSection::Margin,
        TVWallWindowSection::Margin);
    // A resize cursor needs a selected window and, unless a resize is under way, an edge or corner
    // under the pointer on a selected screen. The zone is the one under the pointer now, whereas
    // the resize itself keeps m_iSection from the press.
    if (!pWindow->GetWindowSelectedEnable()
        || (!m_bResizing && (!TVWallWindowSection::IsEdgeOrCorner(iZone) || !m_bSelected))) {
        pWindow->setCursor(Qt::ArrowCursor);
    } else {
        Qt::CursorShape eShape = Qt::ArrowCursor;
        // When the zone has no resize shape the cursor stays as it is, for example when the
        // pointer leaves the edge during a resize.
        if (TVWallWindowSection::ResizeCursor(iZone, eShape))
            pWindow->setCursor(eShape);
    }

    const FyTVWallDisplayWnd::SelectionMode eMode = Mode();
    if (!m_bWindowPressed || m_bDragCancelled || eMode == FyTVWallDisplayWnd::NoSelection)
        return;
    // Guards the window across the selection signals sent below.
    const QPointer<FyTVWallDisplayWindow> guard(pWindow);
    // With single selection this selects the pressed window and deselects the others, so later
    // moves of the same drag report no change. In the other modes it only records whether the
    // window was unselected.
    if (q_ptr->WindowSelectedChanged(pWindow, true))
        Q_EMIT q_ptr->SignalWindowSelectedChanged();
    // The client may have closed the window on one of those signals.
    if (!guard)
        return;
    const QPoint ptMouse = ToScreen(pEvent);
    // A drag that begins on a selected window moves or resizes; one that begins on an unselected
    // window draws a rubber band. Single selection does not set the flag, so there the drag takes
    // the first way.
    if (!m_bPressOnUnselected) {
        // Start positions are taken once per drag, since each step is measured from them.
        if (!m_bMoving) {
            m_mapMovePos.clear();
            for (FyTVWallDisplayWindow *pSelected : qAsConst(m_lstWindows)) {
                // A window outside free mode stays where the client put it.
                if (pSelected->GetWindowSelectedEnable() && pSelected->GetScaleRect().bFreeMode)
                    m_mapMovePos.insert(pSelected, pSelected->pos());
            }
        }
        // Set for a resize as well: WindowRelease commits on either flag, and DropOnOtherScreen
        // tells the two apart by m_bResizing.
        m_bMoving = true;
        if (m_bResizing)
            ResizeWindow(pWindow, ptMouse, SnapDistance(pEvent));
        else if ((pEvent->buttons() & Qt::LeftButton)
                 && (ptMouse - m_ptPress).manhattanLength() > QApplication::startDragDistance())
            MoveGroup(ptMouse, SnapDistance(pEvent));
    } else {
        m_bRubberBand = true;
        m_ptCurrent = ptMouse;
        ShowFrame(m_pRubberBandFrame, spannedRect(m_ptPress, m_ptCurrent));
    }
}

// Each step starts from the rectangle at the press, not from the current one, so rounding and
// snapping do not add up over the drag. Only the pressed window is resized, even when several are
// selected.
void FyTVWallDisplayScreenPrivate::ResizeWindow(FyTVWallDisplayWindow *pWindow,
                                                const QPoint &ptMouse, int iSnap)
{
    const QRect rectScreen = q_ptr->viewport()->rect();
    const QRect rectStart(m_ptWndTopLeft, m_ptWndBottomRight);
    TVWallWindowRule::Edges struEdges;
    // Without edges for this section the window and the guides stay as they are.
    if (!TVWallWindowRule::ResizeEdges(
            m_iSection, ptMouse,
            { double(rectStart.left()), double(rectStart.top()), double(rectStart.right()),
              double(rectStart.bottom()) },
            { 0.0, 0.0, rectScreen.width() - 1.0, rectScreen.height() - 1.0 }, m_ptPressInWindow,
            m_iRightOffset, m_iBottomOffset, 1.0, struEdges))
        return;
    const QRect rect(QPoint(qRound(struEdges.dLeft), qRound(struEdges.dTop)),
                     QPoint(qRound(struEdges.dRight), qRound(struEdges.dBottom)));
    QRect rectNew = TVWallWindowRule::KeepInside(rect, rectScreen, rectStart);
    TVWallSnapRule::Guides guides;
    if (iSnap > 0) {
        const QRectF rectSnapped = TVWallSnapRule::SnapResize(
            QRectF(rectNew), m_iSection, QSizeF(rectScreen.size()), SnapLines({ pWindow }), iSnap,
            QSizeF(TVWallWindowRule::MinWindowWidth, TVWallWindowRule::MinWindowHeight), &guides);
        // As a QRectF the right edge is the boundary, as a QRect the last pixel, hence the - 1. A
        // window from 100 to 299 enters with right edge 300; snapped to 304, it ends at pixel 303.
        rectNew = QRect(QPoint(qRound(rectSnapped.left()), qRound(rectSnapped.top())),
                        QPoint(qRound(rectSnapped.right()) - 1, qRound(rectSnapped.bottom()) - 1));
    }
    pWindow->setGeometry(rectNew);
    // Without snapping the guides are empty, which hides those left from an earlier step.
    ShowGuides(guides);
}

void FyTVWallDisplayScreenPrivate::MoveGroup(const QPoint &ptMouse, int iSnap)
{
    if (m_mapMovePos.isEmpty())
        return;
    const QPoint ptDelta = ptMouse - m_ptPress;
    // The union uses the current positions, so all targets are worked out in the loop below before
    // any window is moved.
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
    TVWallSnapRule::Guides guides;
    if (iSnap > 0) {
        QVector<QRectF> vecMoved;
        for (const auto &move : qAsConst(vecMoves))
            vecMoved.append(QRectF(QPointF(move.second), QSizeF(move.first->size())));
        // One offset is found for the whole group and added to each member, so snapping does not
        // change the distances between them.
        const QPoint ptSnap
            = TVWallSnapRule::SnapMove(vecMoved, SnapLines(m_mapMovePos.keys()), iSnap, &guides)
                  .toPoint();
        for (auto &move : vecMoves)
            move.second += ptSnap;
    }
    ShowGuides(guides);
    // The group moves by one step; the windows in front move first, so none lands on a window
    // still to move and Qt can move each one's pixels instead of repainting it.
    if (!vecMoves.isEmpty()) {
        // The step of the first window stands for all of them.
        const QPoint ptStep = vecMoves.first().second - vecMoves.first().first->pos();
        std::stable_sort(vecMoves.begin(), vecMoves.end(), [&ptStep](const auto &a, const auto &b) {
            // Sorts by the distance along the step, farthest first. For a step of (10, 0) and
            // windows at x 0 and 50 the products are 0 and 500, so the window at 50 moves first.
            return QPoint::dotProduct(a.first->pos(), ptStep)
                > QPoint::dotProduct(b.first->pos(), ptStep);
        });
    }
    for (const auto &move : qAsConst(vecMoves))
        move.first->move(move.second);
}

// Must run before the release clears m_bResizing and m_mapMovePos, as both are read here.
void FyTVWallDisplayScreenPrivate::CommitGroup()
{
    QList<FyTVWallDisplayWindow *> lstWindows;
    // A client may have closed a window during the drag, so the stored pointers are only compared,
    // not followed, until they are found in the list.
    for (FyTVWallDisplayWindow *pWindow : m_mapMovePos.keys())
        if (m_lstWindows.contains(pWindow))
            lstWindows.append(pWindow);
    CommitWindows(lstWindows,
                  m_bResizing ? TVWallLayoutCommand::Resize : TVWallLayoutCommand::Move);
}

// Expects the windows to have their new pixel geometry already and turns it into fractions. It
// works in three passes: note all states before, write all rectangles, then read all states after.
// Setting one window may change another through a client's answer, so the passes must not be
// merged.
bool FyTVWallDisplayScreenPrivate::CommitWindows(const QList<FyTVWallDisplayWindow *> &lstWindows,
                                                 TVWallLayoutCommand::Kind eKind)
{
    const double dWs = q_ptr->viewport()->width();
    const double dHs = q_ptr->viewport()->height();
    // A screen without pixels has no fractions to report.
    if (dWs < 1 || dHs < 1)
        return false;
    // Guarded: a relayed geometry signal may reach client code that deletes windows.
    QVector<TVWallLayoutCommand::Entry> vecEntries;
    for (FyTVWallDisplayWindow *pWindow : lstWindows) {
        TVWallLayoutCommand::Entry entry;
        entry.pWindow = pWindow;
        entry.iWindow = m_lstWindows.indexOf(pWindow);
        entry.struBefore = pWindow->GetLayoutState();
        vecEntries.append(entry);
    }
    for (const TVWallLayoutCommand::Entry &entry : qAsConst(vecEntries)) {
        auto *pWindow = static_cast<FyTVWallDisplayWindow *>(entry.pWindow.data());
        if (!pWindow || !m_lstWindows.contains(pWindow))
            continue;
        pWindow->SetScaleRect(scaleIn(rectInScreen(pWindow), dWs, dHs));
    }
    bool bChanged = false;
    // A window closed in the meantime keeps its entry, with a null pointer, and does not count as
    // changed.
    for (TVWallLayoutCommand::Entry &entry : vecEntries) {
        if (auto *pWindow = static_cast<FyTVWallDisplayWindow *>(entry.pWindow.data())) {
            entry.struAfter = pWindow->GetLayoutState();
            bChanged = bChanged || entry.struAfter != entry.struBefore;
        }
    }
    // When one window changed, the entries of all windows passed in are sent, the unchanged ones
    // too.
    if (bChanged)
        Q_EMIT q_ptr->SignalLayoutEdited(int(eKind), vecEntries);
    return bChanged;
}

bool FyTVWallDisplayScreen::IsDragging() const
{
    return (d->m_bAreaPressed || d->m_bWindowPressed) && !d->m_bDragCancelled;
}

void FyTVWallDisplayScreen::CancelDrag()
{
    if (!IsDragging())
        return;
    // The fractions are written only on commit, so they still describe the place before the drag.
    // The pressed window is tested separately because m_mapMovePos stays empty until the first
    // move that drags windows.
    for (FyTVWallDisplayWindow *pWindow : qAsConst(d->m_lstWindows))
        if (d->m_mapMovePos.contains(pWindow) || pWindow == d->m_pPressedWindow)
            pWindow->RestoreScaleGeometry();
    d->HideFrame(d->m_pRubberBandFrame);
    d->HideFrame(d->m_pAreaFrame);
    d->m_bRubberBand = false;
    d->m_bDrawing = false;
    d->m_bMoving = false;
    d->m_bResizing = false;
    d->m_iSection = 0;
    d->m_mapMovePos.clear();
    d->m_iRightOffset = 0;
    d->m_iBottomOffset = 0;
    // The pressed flags stay set because the button is still down; the release finds this flag,
    // clears it and ends the drag without effect.
    d->m_bDragCancelled = true;
}

QList<FyTVWallDisplayWindow *> FyTVWallDisplayScreen::GetEditableSelectedWindows() const
{
    QList<FyTVWallDisplayWindow *> lstWindows;
    for (FyTVWallDisplayWindow *pWindow : qAsConst(d->m_lstWindows))
        if (pWindow->GetWindowSelectedEnable() && pWindow->GetScaleRect().bFreeMode)
            lstWindows.append(pWindow);
    return lstWindows;
}

bool FyTVWallDisplayScreen::EditSelectedWindows(int iAction, const QPointF &ptStep)
{
    const QList<FyTVWallDisplayWindow *> lstWindows = GetEditableSelectedWindows();
    if (lstWindows.isEmpty())
        return false;
    // Checked before any geometry is touched, so an unknown action leaves the windows alone.
    if (iAction != TVWallKeyEdit::Move && iAction != TVWallKeyEdit::Resize)
        return false;
    // Whole pixels: the steps are whole and so are the windows' edges and the snap lines.
    QVector<QRectF> vecWindows;
    for (FyTVWallDisplayWindow *pWindow : lstWindows)
        vecWindows.append(QRectF(rectInScreen(pWindow)));
    const int iSnap = d->m_pWnd ? d->m_pWnd->GetSnapDistance() : 0;
    // One rectangle comes back for each window in the same order, which the loop below relies on.
    // Without a snap distance the list of lines is empty.
    const QVector<QRectF> vecPlaced = TVWallSnapRule::KeyEdit(
        iAction, vecWindows, QSizeF(viewport()->size()), ptStep,
        iSnap > 0 ? d->SnapLines(lstWindows) : TVWallSnapRule::Lines(), iSnap,
        QSizeF(TVWallWindowRule::MinWindowWidth, TVWallWindowRule::MinWindowHeight));
    // The geometry is set first because CommitWindows reads the new rectangles from the windows.
    for (int i = 0; i < lstWindows.size(); ++i)
        lstWindows.at(i)->setGeometry(vecPlaced.at(i).toRect());
    // Key edits are recorded under kinds of their own, so a receiver can tell them from mouse
    // drags.
    return d->CommitWindows(lstWindows,
                            iAction == TVWallKeyEdit::Move ? TVWallLayoutCommand::KeyMove
                                                           : TVWallLayoutCommand::KeyResize);
}

// Clears the drag state but leaves the windows where they are and m_bDragCancelled as it is; the
// caller resets that flag itself.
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
    ShowGuides(TVWallSnapRule::Guides());
}

// The order matters: click and rubber band are settled first, then a drop or commit, then the drag
// state is cleared, and only after that do the event and the drops go out. A client answering
// those last signals finds the drag finished.
void FyTVWallDisplayScreenPrivate::WindowRelease(FyTVWallDisplayWindow *pWindow, int iWindow,
                                                 QMouseEvent *pEvent)
{
    const QPoint ptRelease = ToScreen(pEvent);
    if (m_bDragCancelled) {
        // The drag was put back: its release selects, draws and moves nothing.
        m_bDragCancelled = false;
        AbortWindowDrag();
        Q_EMIT q_ptr->SignalWindowEvent(iWindow, pEvent);
        return;
    }
    // Only a release on the exact pixel of the press counts as a click.
    if (ptRelease == m_ptPress) {
        // A right click selects an unselected window but leaves a selected one alone, so a group
        // stays selected.
        const bool bRightOnUnselected
            = pEvent->button() == Qt::RightButton && !pWindow->GetWindowSelectedEnable();
        if (bRightOnUnselected || pEvent->button() == Qt::LeftButton) {
            // SignalWindowClicked is sent when the click changed nothing, as on the window already
            // selected in single selection.
            if (q_ptr->WindowSelectedChanged(pWindow, false))
                Q_EMIT q_ptr->SignalWindowSelectedChanged();
            else
                Q_EMIT q_ptr->SignalWindowClicked();
        }
    }
    m_bWindowPressed = false;
    m_pPressedWindow = nullptr;
    // Must come before the two flags are cleared: while both are set, WindowSelectedChanged adds
    // windows to the selection instead of toggling them.
    if (m_bPressOnUnselected && m_bRubberBand) {
        if (SelectIntersecting(spannedRect(m_ptPress, ptRelease)))
            Q_EMIT q_ptr->SignalWindowSelectedChanged();
    }
    m_bRubberBand = false;
    m_bPressOnUnselected = false;
    HideFrame(m_pRubberBandFrame);
    ShowGuides(TVWallSnapRule::Guides());
    QPointer<FyTVWallDisplayScreen> pDropTarget;
    const QVector<Drop> vecDrops = DropOnOtherScreen(pEvent, pDropTarget);
    // After a drop on another screen the windows are back at their start, so there is nothing to
    // commit.
    if ((m_bMoving || m_bResizing) && vecDrops.isEmpty())
        CommitGroup();
    m_bMoving = false;
    m_bResizing = false;
    m_iSection = 0;
    m_mapMovePos.clear();
    m_iRightOffset = 0;
    m_iBottomOffset = 0;
    // A receiver of the event may delete the screen, and this object with it.
    const QPointer<FyTVWallDisplayScreen> pSelf(q_ptr);
    Q_EMIT q_ptr->SignalWindowEvent(iWindow, pEvent);
    if (pSelf)
        ReportDrops(vecDrops, pDropTarget);
}

// Returns an empty list and moves nothing unless a group move, not a resize, ends over another
// visible screen with dropping enabled. Otherwise it puts the windows back and returns the places
// they would take there.
QVector<FyTVWallDisplayScreenPrivate::Drop>
FyTVWallDisplayScreenPrivate::DropOnOtherScreen(const QMouseEvent *pEvent,
                                                QPointer<FyTVWallDisplayScreen> &pTarget)
{
    QVector<Drop> vecDrops;
    if (!m_bMoving || m_bResizing || m_mapMovePos.isEmpty() || !m_pWnd
        || !m_pWnd->IsWindowDropToScreenEnabled())
        return vecDrops;
    // The topmost other screen under the pointer.
    FyTVWallDisplayScreen *pScreen = nullptr;
    for (int i = m_pWnd->GetScreenCount() - 1; i >= 0 && !pScreen; --i) {
        FyTVWallDisplayScreen *pCandidate = m_pWnd->GetScreen(i);
        const QWidget *pViewport = pCandidate ? pCandidate->viewport() : nullptr;
        if (pCandidate && pCandidate != q_ptr && pCandidate->isVisible()
            && pViewport->rect().contains(pViewport->mapFromGlobal(pEvent->globalPos())))
            pScreen = pCandidate;
    }
    const QSize sizeTarget = pScreen ? pScreen->viewport()->size() : QSize();
    if (sizeTarget.width() < 1 || sizeTarget.height() < 1)
        return vecDrops;
    // The windows keep their size and their place relative to the pointer.
    QVector<QRectF> vecStart;
    // Walks the window list rather than the map, so the drops follow window order and closed
    // windows are passed over.
    for (FyTVWallDisplayWindow *pWindow : qAsConst(m_lstWindows)) {
        const auto it = m_mapMovePos.constFind(pWindow);
        if (it == m_mapMovePos.cend())
            continue;
        vecDrops.append(Drop { pWindow, {} });
        vecStart.append(QRectF(QPointF(it.value()), QSizeF(pWindow->size())));
        pWindow->move(it.value());
    }
    // Leads from the press point on this screen to the pointer on the target. Pressed at (50, 40)
    // and released at (120, 90) there, the shift is (70, 50), and a window that started at (30,
    // 30) is asked for at (100, 80).
    const QPoint ptShift = pScreen->viewport()->mapFromGlobal(pEvent->globalPos()) - m_ptPress;
    const QVector<QRectF> vecPlaced = TVWallWindowRule::DroppedGroup(
        vecStart, QPointF(ptShift), QRectF(QPointF(0, 0), QSizeF(sizeTarget)));
    // The fractions refer to the target's size, not to this screen's, so the same pixels may give
    // other values there.
    for (int i = 0; i < vecDrops.size(); ++i)
        vecDrops[i].struScale
            = scaleIn(vecPlaced.at(i).toRect(), sizeTarget.width(), sizeTarget.height());
    pTarget = pScreen;
    return vecDrops;
}

void FyTVWallDisplayScreenPrivate::ReportDrops(const QVector<Drop> &vecDrops,
                                               const QPointer<FyTVWallDisplayScreen> &pTarget)
{
    // A client answering one report may close windows: each is looked up as it is reported.
    const QPointer<FyTVWallDisplayScreen> pSelf(q_ptr);
    for (const Drop &drop : vecDrops) {
        if (!pSelf || !pTarget)
            return;
        // Indexes shift when a window closes: after window 0 is gone, the former window 2 is
        // reported as 1.
        const int iWindow = m_lstWindows.indexOf(drop.pWindow.data());
        if (drop.pWindow && iWindow >= 0)
            Q_EMIT q_ptr->SignalWindowDropToScreen(iWindow, pTarget.data(), drop.struScale);
    }
}

// Single selection selects pWindow and deselects the rest. In the other modes a press changes no
// selection, and the later call toggles the window or, during a rubber band, only adds it.
bool FyTVWallDisplayScreen::WindowSelectedChanged(FyTVWallDisplayWindow *pWindow, bool bPress)
{
    const FyTVWallDisplayWnd::SelectionMode eMode = d->Mode();
    const bool bSingle = eMode == FyTVWallDisplayWnd::SingleSelection;
    bool bChanged = false;
    bool bReportScreen = false;
    for (FyTVWallDisplayWindow *pOther : qAsConst(d->m_lstWindows)) {
        if (pOther == pWindow) {
            // The press only records whether the window was unselected; WindowMove and the release
            // choose between moving and rubber band by it.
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
    // With the background colour enabled the windows get none of the handling below, and false
    // lets the event run its normal course.
    if (d->m_bBackColorEnable || pParent != viewport())
        return false;
    const int iWindow = d->IndexOf(watched);
    if (iWindow < 0)
        return false;
    FyTVWallDisplayWindow *pWindow = d->m_lstWindows.at(iWindow);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto *pKey = static_cast<QKeyEvent *>(event);
        // The wall's editing keys go to the view, not to the area's own window switching.
        if (TVWallKeyEdit::ActionFor(pKey) != TVWallKeyEdit::NoAction)
            return false;
        // A sub-window keeps Tab among its own children; the wall is one stop of the focus
        // chain, so Tab moves on from the view.
        const bool bTab = pKey->key() == Qt::Key_Tab || pKey->key() == Qt::Key_Backtab;
        // Tab with Ctrl or Alt is left to the area's own handling.
        if (event->type() == QEvent::KeyPress && bTab && d->m_pWnd
            && !(pKey->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // The wall takes the focus before it gets the copied key, so Tab moves on from the
            // wall and not from the sub-window.
            d->m_pWnd->setFocus(Qt::OtherFocusReason);
            QKeyEvent tab(QEvent::KeyPress, pKey->key(), pKey->modifiers(), pKey->text());
            QCoreApplication::sendEvent(d->m_pWnd, &tab);
            return true;
        }
        return QMdiArea::eventFilter(watched, event);
    }
    case QEvent::MouseButtonPress:
        // The press is recorded before the client hears of it. Returning true keeps the event from
        // the sub-window, which would otherwise start Qt's own moving or resizing.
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
    d->m_bDragCancelled = false;
    // The area passes on its viewport's mouse events, so this position is in the same coordinates
    // as the window rectangles.
    d->m_ptPress = pEvent->localPos().toPoint();
    Q_EMIT SignalSelected();
    if (d->DeselectAll())
        Q_EMIT SignalWindowSelectedChanged();
}

void FyTVWallDisplayScreen::mouseMoveEvent(QMouseEvent *pEvent)
{
    QMdiArea::mouseMoveEvent(pEvent);
    if (!d->m_bAreaPressed || d->m_bDragCancelled)
        return;
    d->m_ptCurrent = pEvent->localPos().toPoint();
    const QRect rect = spannedRect(d->m_ptPress, d->m_ptCurrent);
    // Without multiple selection, dragging over the bare area draws a rectangle for a new window
    // instead of a rubber band.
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
    // A release without a press on the area, such as one that began elsewhere, ends nothing.
    if (!d->m_bAreaPressed)
        return;
    d->m_bAreaPressed = false;
    // CancelDrag has already hidden the frames and cleared the other flags.
    if (d->m_bDragCancelled) {
        d->m_bDragCancelled = false;
        return;
    }
    d->m_ptCurrent = pEvent->localPos().toPoint();
    const QRect rect = spannedRect(d->m_ptPress, d->m_ptCurrent);
    if (d->Mode() != FyTVWallDisplayWnd::MultiSelection) {
        const double dWs = viewport()->width();
        const double dHs = viewport()->height();
        // The size test on the viewport also keeps the divisions below from dividing by zero.
        if (TVWallWindowRule::IsDrawnAreaLargeEnough(d->m_ptPress, d->m_ptCurrent) && dWs >= 1
            && dHs >= 1) {
            // The right and bottom edges here are pointer positions, so no 1 is added: a drag from
            // x 100 to 300 on 800 pixels gives 0.125 to 0.375.
            Q_EMIT SignalDrawAreaOpenWindow(
                FyGUI::StructScaleRect { rect.left() / dWs, rect.top() / dHs, rect.right() / dWs,
                                         rect.bottom() / dHs, true });
        }
        d->m_bDrawing = false;
        d->HideFrame(d->m_pAreaFrame);
    } else if (d->m_bRubberBand) {
        // The press has cleared the selection, so toggling each window the band touches selects
        // it.
        if (d->SelectIntersecting(rect))
            Q_EMIT SignalWindowSelectedChanged();
        d->m_bRubberBand = false;
        d->HideFrame(d->m_pRubberBandFrame);
    }
}

} // namespace UICommonMdl
