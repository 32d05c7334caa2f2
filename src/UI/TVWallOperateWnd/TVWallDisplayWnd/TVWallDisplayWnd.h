// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include "uicommonmodule_export.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QIcon;

class QUndoStack;

namespace UICommonMdl {

class FyTVWallDisplayScreen;
class FyTVWallDisplayWndPrivate;

/**
 * The live display view of the TV wall: paints the monitor grid and holds one screen per
 * AddScreen call, forwarding screen and window operations by index and relaying the screens'
 * signals with the screen index in front.
 */
class UICOMMONMODULE_EXPORT FyTVWallDisplayWnd : public QWidget
{
    Q_OBJECT
public:
    enum SelectionMode { NoSelection = 0, SingleSelection = 1, MultiSelection = 2 };
    Q_ENUM(SelectionMode)

    explicit FyTVWallDisplayWnd(QWidget *parent = nullptr);
    ~FyTVWallDisplayWnd() override;

    void SetTVWallGridCount(int iRows, int iCols);
    int GetRowCount() const;
    int GetColumnCount() const;
    void SetWindowTitleShow(bool bShow);

    int AddScreen(const FyGUI::StructScaleRect &struScale, const QVariant &varData);
    int AddScreen(const FyGUI::StructScaleRect &struScale, const QIcon &icon,
                  const QString &strTitle, const QVariant &varData);
    bool DeleteAllScreen();
    int GetScreenCount() const;
    bool GetScreenScale(int iScreen, FyGUI::StructScaleRect &struScale) const;
    bool SetScreenTitle(int iScreen, const QString &strTitle);
    bool SetScreenWindowBackgroudColor(int iScreen, const QColor &color, bool bEnable);
    bool SetScreenBaseMapShow(int iScreen, std::string strPath, bool bShow);
    bool SetScreenContentText(int iScreen, const QString &strText);
    bool SetScreenOSDInfo(int iScreen, std::vector<FyGUI::StructOSDInfo> &vecInfos);
    void SetScreenUserData(int iScreen, const QVariant &varData);
    QVariant GetScreenUserData(int iScreen) const;
    int GetSelectedScreenIndex() const;
    void SetSelectedScreenIndex(int iScreen);
    void SetPtzFrameSelectedEnable(bool bEnable);

    int OpenWindow(int iScreen, const FyGUI::StructScaleRect &struScale, const QVariant &varData);
    bool DeleteWindow(int iScreen, int iWindow);
    void DeleteAllWindows(int iScreen);
    void DeleteAllWindows();
    bool SetWindowScale(int iScreen, int iWindow, const FyGUI::StructScaleRect &struScale);
    bool GetWindowScale(int iScreen, int iWindow, FyGUI::StructScaleRect &struScale) const;
    double GetWindowScalePrecision() const;
    QList<int> GetSelectedWindowIndexs() const;
    QList<int> GetUnSelectedWindowIndexs() const;
    QList<int> GetAllWindowIndexs(int iScreen) const;
    void SetSelectedWindowIndexs(int iScreen, int iWindow, bool bSelected);
    int GetWindowCount(int iScreen) const;
    bool SetWindowZValue(int iScreen, int iWindow, int iZ, bool bRestack);
    int GetWindowZValue(int iScreen, int iWindow) const;
    int GetMaxWindowZValue(int iScreen) const;
    int GetMinWindowZValue(int iScreen) const;
    void SetWindowVolumeBtn(int iScreen, int iWindow, bool bOn);
    bool GetWindowVolumeBtnStatus(int iScreen, int iWindow) const;
    void SetWindowContentText(int iScreen, int iWindow, const QString &strText);
    void SetWindowSource(int iScreen, int iWindow,
                         const MorrowLogic::tagVideoWallSource &struSource, bool bReplace);
    void SetWindowSources(int iScreen, int iWindow,
                          const std::vector<MorrowLogic::tagVideoWallSource> &vecSources,
                          bool bReplace);
    MorrowLogic::tagVideoWallSource GetWindowSource(int iScreen, int iWindow);
    std::vector<MorrowLogic::tagVideoWallSource> GetWindowSources(int iScreen, int iWindow);
    void ClearWindowSource(int iScreen, int iWindow);
    void SetWindowSelectionMode(SelectionMode eMode);
    SelectionMode GetWindowSelectionMode() const;
    /**
     * The window's native render target, as FyTVWallOperateWnd::GetWindowWidget describes.
     * Used without the facade, widgets a client stacks over this view need native windows of
     * their own to stay visible over video.
     */
    QWidget *GetWindowWidget(int iScreen, int iWindow) const;
    void DeleteWindowWidget(int iScreen, int iWindow);
    void SetWindowUserData(int iScreen, int iWindow, const QVariant &varData);
    QVariant GetWindowUserData(int iScreen, int iWindow) const;
    void SetWindowUpdateEnable(int iScreen, int iWindow, bool bEnable);
    void SetDeviceType(bool bDeviceType);
    void SetWindowVideoWidgetText(int iScreen, int iWindow, const QString &strText);
    void GetLocalScene(std::vector<MorrowLogic::tagVideoWallScene> &vecScenes);
    void
    GetLocalAllSources(QMap<int, QMap<int, QVector<MorrowLogic::tagVideoWallSource>>> &mapSources);

    /** The screen at iScreen, or null. */
    FyTVWallDisplayScreen *GetScreen(int iScreen) const;

    /**
     * Pulls window edges moved or resized with the mouse onto the screen's edges, its monitor
     * lines and the edges of its other windows when they come within \a iPixels screen
     * pixels; guide lines show along the lines snapped to while the drag lasts. Holding Alt
     * suspends it for a step. 0 (the default) or less turns snapping off.
     * \since 1.1
     */
    void SetSnapDistance(int iPixels);
    /** The distance set by SetSnapDistance(); 0 when snapping is off. \since 1.1 */
    int GetSnapDistance() const;
    /**
     * With \a bEnabled, a window move released with the pointer over another screen emits
     * SignalWindowDropToScreen() instead of the move's geometry signal, and the windows go
     * back to where they were at the press. Off by default.
     * \since 1.1
     */
    void SetWindowDropToScreenEnabled(bool bEnabled);
    /** Whether SetWindowDropToScreenEnabled() turned dropping on. \since 1.1 */
    bool IsWindowDropToScreenEnabled() const;
    /**
     * The history of the layout edits the operator made: every mouse move or resize (one entry
     * per drag), maximise, restore and fit, and the keyboard edits. Its undo() and redo() put
     * the windows of an entry back to their exact rectangles and emit SignalWindowGeoChanged
     * once per window, in window order. Calls of the client push nothing, and a client may
     * push commands of its own. DeleteAllScreen() clears it. Never null; owned by the view.
     *
     * The view is in the focus chain and its windows take the focus when clicked. With a
     * selected screen in selection modes 1 and 2 the arrow keys move its selected windows
     * (1 pixel, 10 with Shift), Ctrl with the arrows resizes them at the right or bottom edge,
     * Ctrl+Tab and Ctrl+Shift+Tab select the next and previous window, Ctrl+A all (mode 2),
     * Delete emits SignalWindowCloseBtnClicked for each selected window, highest index first,
     * and Return maximises or restores the one selected window; Escape cancels a mouse drag,
     * and QKeySequence::Undo and QKeySequence::Redo use this stack (see TVWallKeyEdit).
     * \since 1.1
     */
    QUndoStack *GetUndoStack() const;

Q_SIGNALS:
    void SignalScreenEvent(int iScreen, QEvent *pEvent);
    void SignalScreenSelectedChanged(int iScreen);
    void SignalScreenCloseBtnClicked(int iScreen);
    void SignalWindowEvent(int iScreen, int iWindow, QEvent *pEvent);
    void SignalWindowSelectedChanged(int iScreen);
    void SignalWindowCloseBtnClicked(int iScreen, int iWindow);
    void SignalWindowVolumeBtnClicked(int iScreen, int iWindow);
    void SignalWindowGeoChanged(int iScreen, int iWindow, const FyGUI::StructScaleRect &struScale);
    void SignalDrawAreaOpenWindow(int iScreen, const FyGUI::StructScaleRect &struScale);
    void SignalWheelEvent(int iDelta, QPoint pt);
    void SignalWindowDoubleClicked(int iScreen);
    void SignalScreenSelected();
    void SignalWindowClicked();
    void SignalScreenRightClick(int iScreen);
    void SignalWindow3DSite(int iScreen, int iWindow, int iXPos, int iYPos, int iMultiple);
    void SignalLabelEvent(int iScreen, int iLabelIndex, QEvent *pEvent);
    /**
     * Window \a iWindow of screen \a iFromScreen was moved with the mouse and released over
     * screen \a iToScreen, where it would take \a struScale (its size kept, placed under the
     * pointer, in the target screen's fractions, clamped to it). The window went back; the
     * client decides whether to open it there. Emitted only with
     * SetWindowDropToScreenEnabled(true), once per moved window in window order.
     * \since 1.1
     */
    void SignalWindowDropToScreen(int iFromScreen, int iWindow, int iToScreen,
                                  const FyGUI::StructScaleRect &struScale);

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void wheelEvent(QWheelEvent *pEvent) override;

private Q_SLOTS:
    void OnWindowCloseBtnClicked(int iWindow);
    void OnWindowVolumeBtnClicked(int iWindow);
    void OnWindowGeoChanged(int iWindow, const FyGUI::StructScaleRect &struScale);
    void OnWindowEvent(int iWindow, QEvent *pEvent);
    void OnScreenSelected();
    void OnWindowSelectedChanged();
    void OnDrawAreaOpenWindow(const FyGUI::StructScaleRect &struScale);
    void OnScreenDropEvent(QEvent *pEvent);
    void OnWindowDoubleClicked();
    void OnWindowClicked();
    void OnRightMenu(const QPoint &pt);
    void OnWindow3DSite(int iWindow, int iXPos, int iYPos, int iMultiple);
    void OnLabelEvent(int iLabelIndex, QEvent *pEvent);

private:
    const std::unique_ptr<FyTVWallDisplayWndPrivate> d;
    friend class FyTVWallDisplayWndPrivate;

private:
    Q_DISABLE_COPY(FyTVWallDisplayWnd)
};

} // namespace UICommonMdl
