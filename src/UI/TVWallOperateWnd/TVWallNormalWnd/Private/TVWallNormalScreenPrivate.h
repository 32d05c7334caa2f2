// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"
#include "UI/TVWallOperateWnd/TVWallSnapRule.h"
#include "UI/TVWallOperateWnd/TVWallLayoutCommand.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVector>

class QGraphicsItem;
class QGraphicsPathItem;
class QGraphicsRectItem;
class QGraphicsSceneMouseEvent;

namespace UICommonMdl {

class FyTVWallNormalScreen;
class FyTVWallNormalScreenFrame;
class FyTVWallNormalWnd;
class FyTVWallNormalWindow;

// The state of an editing screen, shared by the files of its concerns:
// TVWallNormalScreen.cpp (windows, selection and properties), ...Editing.cpp (mouse editing
// of windows, rubber band, drawn area) and ...Paint.cpp (the screen's frame).
class FyTVWallNormalScreenPrivate
{
public:
    explicit FyTVWallNormalScreenPrivate(FyTVWallNormalScreen *q)
        : q_ptr(q)
    { }

    int SelectionMode() const;
    bool HasArea() const;
    void ApplyGeometry(const QRectF &sceneRect);
    void ConnectWindow(FyTVWallNormalWindow *pWindow);
    void DisconnectWindow(FyTVWallNormalWindow *pWindow);
    // Window titles carry their position: after a deletion those from iFrom on are numbered
    // again before anyone reads or paints them (at once while an accessibility tool listens).
    void RenumberWindowsFrom(int iFrom);
    void RenumberWindows();
    bool DeselectWindows();

    // Editing
    void CreateEditingItems();
    bool SelectWindowsTouching(const QRectF &rect);
    QRectF SpannedRect(const QPointF &ptEnd) const;
    bool WindowPress(FyTVWallNormalWindow *pWindow, int k, QGraphicsSceneMouseEvent *event);
    bool WindowMove(FyTVWallNormalWindow *pWindow, int k, QGraphicsSceneMouseEvent *event);
    bool WindowRelease(FyTVWallNormalWindow *pWindow, int k, QGraphicsSceneMouseEvent *event);
    void ResizeWindow(FyTVWallNormalWindow *pWindow, QGraphicsSceneMouseEvent *event);
    void MoveSelectedWindows(const QPointF &ptDelta, qreal dSnap);
    void UpdateCursor(FyTVWallNormalWindow *pWindow, const QPointF &pos);
    void CommitMovedWindows();
    // Sets each window's scale rectangle from its item geometry and records the edit; true
    // when any window changed.
    bool CommitWindows(const QList<FyTVWallNormalWindow *> &lstWindows,
                       TVWallLayoutCommand::Kind eKind);
    void PushLayoutEdit(TVWallLayoutCommand::Kind eKind,
                        const QVector<TVWallLayoutCommand::Entry> &vecEntries);
    void ResetDrag();
    // Snapping: the distance for this step (0 while Alt is held or snapping is off), the
    // lines the windows not in lstMoving offer, and the guides along the lines snapped to.
    qreal SnapDistance(const QGraphicsSceneMouseEvent *event) const;
    TVWallSnapRule::Lines SnapLines(const QList<QGraphicsItem *> &lstMoving) const;
    void ShowGuides(const TVWallSnapRule::Guides &guides);
    // A move released over another screen of the view: the moved windows go back to where
    // the press found them, and each is to be reported where it lands on that screen (in
    // window order). Empty when the release is not over another screen or dropping is off.
    struct Drop
    {
        QPointer<FyTVWallNormalWindow> pWindow;
        FyGUI::StructScaleRect struScale;
    };
    QVector<Drop> DropOnOtherScreen(QGraphicsSceneMouseEvent *event,
                                    QPointer<FyTVWallNormalScreen> &pTarget);
    void ReportDrops(const QVector<Drop> &vecDrops, const QPointer<FyTVWallNormalScreen> &pTarget);

    // Painting
    QRectF SelectionLineRect() const;

    FyTVWallNormalScreen *const q_ptr;
    FyTVWallNormalWnd *m_pWnd = nullptr;
    int m_iRows = 0;
    int m_iCols = 0;
    FyGUI::StructScaleRect m_struScale;
    QString m_strContentText;
    QList<FyTVWallNormalWindow *> m_lstWindows;
    FyTVWallNormalScreenFrame *m_pFrameItem = nullptr;
    bool m_bFramed = false;
    bool m_bHoldFrame = false;
    bool m_bWindowTitleShow = true;
    // The leading windows whose titles are numbered; a changed prefix renumbers all at the
    // next deletion.
    int m_iNumberedWindows = 0;
    bool m_bRenumberQueued = false;
    bool m_bRenumbering = false;
    bool m_bPrefixChanged = false;
    // Windows forward their scene events to the screen's filter while this is set.
    bool m_bFilterWindows = false;
    // The highest stored z value of the windows, recounted only after it may have dropped.
    mutable double m_dMaxZValue = 0.0;
    mutable bool m_bMaxZValueKnown = true;

    // Editing
    QMap<QGraphicsItem *, QPointF> m_mapMovePos;
    bool m_bMoving = false;
    bool m_bResizing = false;
    bool m_bRubberBand = false;
    QPointF m_ptPress;
    QGraphicsRectItem *m_pDrawAreaItem = nullptr;
    QGraphicsRectItem *m_pRubberBandItem = nullptr;
    QGraphicsPathItem *m_pGuideItem = nullptr;
    TVWallSnapRule::Guides m_guides;
    int m_iSection = 0;
    double m_dRightOffset = 0.0;
    double m_dBottomOffset = 0.0;
    bool m_bPressed = false;
    bool m_bDragCancelled = false;
    QPointer<FyTVWallNormalWindow> m_pPressedWindow;
};

} // namespace UICommonMdl
