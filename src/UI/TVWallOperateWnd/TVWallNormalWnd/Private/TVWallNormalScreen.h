// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include "uicommonmodule_export.h"

#include <QGraphicsWidget>
#include <QIcon>
#include <QList>
#include <QPointF>
#include <QString>
#include <QVariant>

#include <memory>

class QGraphicsSceneMouseEvent;

namespace UICommonMdl {

class FyTVWallNormalScreenPrivate;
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
    QString GetContentText() const;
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
    // The list is a copy, so changing it leaves the screen's own list alone, but its plain
    // pointers dangle once their windows are deleted.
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
    /// Hands a window's scene event to the screen's window filter first, as an installed scene
    /// event filter would: true when the screen took it. One map entry per window in the scene
    /// would make every item the scene loses scan them all.
    bool FilterWindowEvent(FyTVWallNormalWindow *pWindow, QEvent *pEvent);
    /// Numbers the titles of the windows left behind a deletion, if not done yet.
    void UpdateWindowTitles();

    // Keyboard editing
    /// A mouse press on the screen or on one of its windows is held and not cancelled.
    bool IsDragging() const;
    /// Puts back what the held drag moved, resized or drew, without a signal; the rest of the
    /// drag, up to its release, does nothing.
    void CancelDrag();
    /// The selected windows that are in free mode, in window order.
    QList<FyTVWallNormalWindow *> GetEditableSelectedWindows() const;
    /// Moves (TVWallKeyEdit::Move) or resizes (TVWallKeyEdit::Resize) the selected free
    /// windows by ptStep pixels as a mouse drag would, reports each changed window with
    /// SignalWindowGeoChanged and records the edit for undo; true when any window changed.
    bool EditSelectedWindows(int iAction, const QPointF &ptStep);

    // The frame item also calls this directly, with its own painter and option. It skips the call
    // when the exposed area lies inside its rectangle shrunk by half the frame width plus one. If
    // that width were 4, the margin would be 3: on a 100 by 60 rectangle at the origin, a repaint
    // of (10, 10, 20, 20) is skipped, while (0, 0, 10, 10) leads here.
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
    // A window moved onto pTarget, where it would take struScale; it went back.
    void SignalWindowDropToScreen(int iOpenWindow, UICommonMdl::FyTVWallNormalScreen *pTarget,
                                  const FyGUI::StructScaleRect &struScale);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    // Qt calls this only for items that have the screen installed as their filter. Returning true
    // stops the event before the watched item sees it.
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;

private Q_SLOTS:
    void OnSceneRectChanged(const QRectF &rect);
    void OnWindowCloseBtnClicked();
    void OnWindowAudioBtnClicked();
    void OnGeoChanged(const FyGUI::StructScaleRect &struScale);

private:
    Q_DISABLE_COPY(FyTVWallNormalScreen)
    friend class FyTVWallNormalScreenPrivate;
    const std::unique_ptr<FyTVWallNormalScreenPrivate> d;
};

} // namespace UICommonMdl
