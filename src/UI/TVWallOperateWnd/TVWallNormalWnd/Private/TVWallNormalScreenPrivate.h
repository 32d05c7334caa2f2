// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QString>

class QGraphicsItem;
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
    void MoveSelectedWindows(const QPointF &ptDelta);
    void UpdateCursor(FyTVWallNormalWindow *pWindow, const QPointF &pos);
    void CommitMovedWindows();
    void ResetDrag();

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

    // Editing
    QMap<QGraphicsItem *, QPointF> m_mapMovePos;
    bool m_bMoving = false;
    bool m_bResizing = false;
    bool m_bRubberBand = false;
    QPointF m_ptPress;
    QGraphicsRectItem *m_pDrawAreaItem = nullptr;
    QGraphicsRectItem *m_pRubberBandItem = nullptr;
    int m_iSection = 0;
    double m_dRightOffset = 0.0;
    double m_dBottomOffset = 0.0;
};

} // namespace UICommonMdl
