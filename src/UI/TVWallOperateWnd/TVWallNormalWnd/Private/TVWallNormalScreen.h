// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include "uicommonmodule_export.h"

#include <QGraphicsWidget>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QVariant>

class QGraphicsRectItem;
class QGraphicsSceneMouseEvent;

namespace UICommonMdl {

class FyTVWallNormalScreenFrame;
class FyTVWallNormalWnd;
class FyTVWallNormalWindow;

// One screen of the editing view: a rectangle of the wall that holds display windows.
class UICOMMONMODULE_EXPORT FyTVWallNormalScreen : public QGraphicsWidget
{
    Q_OBJECT
public:
    FyTVWallNormalScreen(FyTVWallNormalWnd *pWnd, int iRows, int iCols,
                         QGraphicsItem *parent = nullptr);
    ~FyTVWallNormalScreen() override;

    void SetScaleRect(const FyGUI::StructScaleRect &struScale);
    void GetScaleRect(FyGUI::StructScaleRect &struScale) const;
    // The editing view shows no screen title or icon.
    void SetTitle(const QString &strTitle);
    void SetIcon(const QIcon &icon);
    void SetContentText(const QString &strText);
    QString GetContentText() const { return m_strContentText; }
    void SetScreenUserData(const QVariant &userData);
    QVariant GetScreenUserData() const;
    void SetScreenFreeMode(bool bFreeMode);
    bool IsScreenFreeMode() const;
    int GetScreenRows() const;
    int GetScreenCols() const;
    void SetWindowTitleShow(bool bShow);

    int AddOpenWindow(const FyGUI::StructScaleRect &struScale, const QVariant &userData,
                      bool bAudioBtnVisible);
    bool DeleteOpenWindow(int iWindow);
    void DeleteAllOpenWindow();
    int GetOpenWindowCount() const;
    QList<FyTVWallNormalWindow *> GetOpenWindows();
    FyTVWallNormalWindow *ItemAt(int iWindow) const;
    bool SetOpenWindowScaleRect(int iWindow, const FyGUI::StructScaleRect &struScale);
    bool GetOpenWindowScaleRect(int iWindow, FyGUI::StructScaleRect &struScale) const;
    bool SetOpenWndZValue(int iWindow, double dZValue);
    double GetOpenWndZValue(int iWindow) const;
    double GetMaxOpenWndZValue() const;
    double GetMinOpenWndZValue() const;
    void SetWindowVolumeBtn(int iWindow, bool bOn);
    bool GetWindowVolumeBtnStatus(int iWindow) const;
    void SetOpenWindowUserData(int iWindow, const QVariant &userData);
    QVariant GetOpenWindowUserData(int iWindow) const;

    bool IsSelected() const;
    void ClearSelectedWindows();
    void SetSelectedWindowIndexs(int iWindow);
    QList<int> GetSelectedWindowIndexs() const;
    QList<int> GetUnSelectedWindowIndexs() const;
    QList<int> GetAllWindowIndexs() const;
    int WindowsSectionAt(QRectF rect, QPointF pos, double dLeft, double dTop, double dRight,
                         double dBottom);
    // The screen or one of its windows changed its selection, or a selected window was
    // deleted: the frame's selection line is repainted if it comes or goes.
    void UpdateSelectionFrame();
    // Clears the scene's selection and selects this screen.
    void SelectAlone();
    // The scene scans all its event filters for every item it loses, so a wall being torn
    // down drops them first; the screen's windows then take no more mouse input from it.
    void RemoveWindowFilters();

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

Q_SIGNALS:
    void SignalCloseBtnClicked();
    void SignalSelected();
    void SignalWindowCloseBtnClicked(int iOpenWindow);
    void SignalWindowVolumeBtnClicked(int iOpenWindow);
    void SignalWindowGeoChanged(int iOpenWindow, const FyGUI::StructScaleRect &struScale);
    void SignalWindowEvent(int iOpenWindow, QEvent *pEvent);
    void SignalWindowSelectedChanged();
    void SignalDrawAreaOpenWindow(const FyGUI::StructScaleRect &struScale);
    void SignalWindowDoubleClicked();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;

private Q_SLOTS:
    void OnSceneRectChanged(const QRectF &rect);
    void OnWindowCloseBtnClicked();
    void OnWindowAudioBtnClicked();
    void OnGeoChanged(const FyGUI::StructScaleRect &struScale);

private:
    Q_DISABLE_COPY(FyTVWallNormalScreen)

    int SelectionMode() const;
    bool HasArea() const;
    void ApplyGeometry(const QRectF &sceneRect);
    void ConnectWindow(FyTVWallNormalWindow *pWindow);
    void DisconnectWindow(FyTVWallNormalWindow *pWindow);
    void RenumberWindows();
    bool DeselectWindows();
    bool SelectWindowsTouching(const QRectF &rect);
    QRectF SpannedRect(const QPointF &ptEnd) const;
    QRectF SelectionLineRect() const;

    bool WindowPress(FyTVWallNormalWindow *pWindow, int k, QGraphicsSceneMouseEvent *event);
    bool WindowMove(FyTVWallNormalWindow *pWindow, int k, QGraphicsSceneMouseEvent *event);
    bool WindowRelease(FyTVWallNormalWindow *pWindow, int k, QGraphicsSceneMouseEvent *event);
    void ResizeWindow(FyTVWallNormalWindow *pWindow, QGraphicsSceneMouseEvent *event);
    void MoveSelectedWindows(const QPointF &ptDelta);
    void UpdateCursor(FyTVWallNormalWindow *pWindow, const QPointF &pos);
    void CommitMovedWindows();
    void ResetDrag();

    FyTVWallNormalWnd *m_pWnd = nullptr;
    int m_iRows = 0;
    int m_iCols = 0;
    FyGUI::StructScaleRect m_struScale;
    QString m_strContentText;
    QList<FyTVWallNormalWindow *> m_lstWindows;
    QMap<QGraphicsItem *, QPointF> m_mapMovePos;
    bool m_bMoving = false;
    bool m_bResizing = false;
    bool m_bRubberBand = false;
    QPointF m_ptPress;
    FyTVWallNormalScreenFrame *m_pFrameItem = nullptr;
    bool m_bFramed = false;
    bool m_bHoldFrame = false;
    QGraphicsRectItem *m_pDrawAreaItem = nullptr;
    QGraphicsRectItem *m_pRubberBandItem = nullptr;
    int m_iSection = 0;
    double m_dRightOffset = 0.0;
    double m_dBottomOffset = 0.0;
    bool m_bWindowTitleShow = true;
};

} // namespace UICommonMdl
