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

class QColor;
class QIcon;
class QUndoStack;

namespace UICommonMdl {

class FyTVWallOperateWndPrivate;

/**
 * The one widget a client drives a TV wall through.
 *
 * Show mode 0 holds the editing view (FyTVWallNormalWnd), show mode 1 the live view
 * (FyTVWallDisplayWnd) with its overview; every operation goes to the view of the current mode
 * and every view signal comes out under its own name. Before the first SetShowMode, and in a
 * mode that does not serve an operation, an operation does nothing and returns its neutral
 * value (0, -1, false, an invalid QVariant, an empty list). In show mode 1 the facade zooms
 * (mouse wheel, 1.5 times a step, between the facade's size and ten times it) and pans (the
 * overview) the live view, which is a child larger than the facade.
 *
 * Screen and window indexes and the rectangles (FyGUI::StructScaleRect, fractions 0..1 of the
 * container) follow the conventions of the overview page.
 * \code
 * auto *pWall = new UICommonMdl::FyTVWallOperateWnd(pParent);
 * pWall->SetShowMode(1);
 * pWall->SetTVWallGridCount(2, 3);
 * const int iScreen = pWall->AddScreen({ 0.0, 0.0, 1.0, 1.0, true }, QVariant(42));
 * pWall->OpenWindow(iScreen, { 0.0, 0.0, 0.5, 0.5, true }, QVariant());
 * \endcode
 */
class UICOMMONMODULE_EXPORT FyTVWallOperateWnd : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FyTVWallOperateWnd)
    // Declared in the order a form sets them: the view first, then its grid.
    Q_PROPERTY(int showMode READ GetShowMode WRITE SetShowMode)
    Q_PROPERTY(int rowCount READ GetRowCount WRITE SetRowCount)
    Q_PROPERTY(int columnCount READ GetColumnCount WRITE SetColumnCount)
    Q_PROPERTY(
        SelectionMode windowSelectionMode READ GetWindowSelectionMode WRITE SetWindowSelectionMode)
public:
    /**
     * How the mouse selects windows; the same values as the views' SelectionMode.
     * NoSelection: no selecting, moving or resizing; dragging on empty screen area draws a new
     * window's area. SingleSelection (the views' default): one selected window at a time.
     * MultiSelection: clicks toggle, dragging on empty area selects with a rubber band.
     */
    enum SelectionMode { NoSelection = 0, SingleSelection = 1, MultiSelection = 2 };
    Q_ENUM(SelectionMode)

    /** Creates the facade with no view; call SetShowMode(0) or SetShowMode(1) first. */
    explicit FyTVWallOperateWnd(QWidget *parent = nullptr);
    /** Destroys the views with their screens and windows. */
    ~FyTVWallOperateWnd() override;

    /**
     * Chooses the view: 0 the editing view, 1 the live view with its overview. Switching destroys
     * the other view with its screens and windows (the client rebuilds the wall); the current mode
     * again keeps the view and its contents. Another value leaves any view alive but unreachable.
     */
    void SetShowMode(int iMode);
    /**
     * Returns the show mode whose view serves the operations: 0 (editing view), 1 (live view),
     * or -1 while neither does (before the first SetShowMode(0) or SetShowMode(1), or after
     * another value).
     * \since 1.1
     */
    int GetShowMode() const;
    /**
     * Sets the grid's row count, keeping its column count; as SetTVWallGridCount, and nothing
     * when the count is the current one or no view exists.
     * \since 1.1
     */
    void SetRowCount(int iRows);
    /**
     * Sets the grid's column count, keeping its row count; as SetTVWallGridCount, and nothing
     * when the count is the current one or no view exists.
     * \since 1.1
     */
    void SetColumnCount(int iCols);

    /** Sets the number of grid rows and columns drawn on every screen (and on the overview). */
    void SetTVWallGridCount(int iRows, int iCols);
    /** Returns the grid's row count, 0 without a view. */
    int GetRowCount() const;
    /** Returns the grid's column count, 0 without a view. */
    int GetColumnCount() const;
    /** Returns the view's rectangle in its own pixels (a null QRect without a view). */
    QRect GetTVWallRect() const;
    /**
     * Shows or hides window title bars: in the editing view of all windows, in the live view of
     * the windows opened afterwards.
     */
    void SetWindowTitleShow(bool bShow);
    /**
     * Exports the wall: one scene per screen, its windows in index order with rectangles on a
     * 0..8192 grid; vecScenes is left untouched without a view.
     */
    void GetLocalSceneInfo(std::vector<MorrowLogic::tagVideoWallScene> &vecScenes);
    /**
     * Fills mapSources with every bound source: screen index -> window index -> sources in
     * binding order, after clearing it; windows without sources have no entry. Untouched without
     * a view.
     */
    void
    GetLocalAllSources(QMap<int, QMap<int, QVector<MorrowLogic::tagVideoWallSource>>> &mapSources);

    /**
     * Adds a screen at struScale (fractions of the wall) with the user data varData; returns its
     * index, or -1 on failure (a non-finite rectangle, no grid yet) or without a view. In the
     * editing view its content text is its 1-based number; in the live view it starts empty.
     */
    int AddScreen(const FyGUI::StructScaleRect &struScale, const QVariant &varData);
    /** As AddScreen(struScale, varData), with a title icon and title text. */
    int AddScreen(const FyGUI::StructScaleRect &struScale, const QIcon &icon,
                  const QString &strTitle, const QVariant &varData);
    /** Removes every screen with its windows; false without a view. */
    bool DeleteAllScreen();
    /** Returns the number of screens (0 without a view). */
    int GetScreenCount() const;
    /** Replaces a screen's user data. */
    void SetScreenUserData(int iScreen, const QVariant &varData);
    /** Returns a screen's user data, an invalid QVariant for a bad index or without a view. */
    QVariant GetScreenUserData(int iScreen) const;
    /** Writes a screen's rectangle (fractions of the wall) to struScale; false for a bad index. */
    bool GetScreenScale(int iScreen, FyGUI::StructScaleRect &struScale) const;
    /** Sets a screen's title text; false for a bad index. */
    bool SetScreenTitle(int iScreen, const QString &strTitle);
    /** Sets the text a screen shows and its windows' titles start with; false for a bad index. */
    bool SetScreenContentText(int iScreen, const QString &strText);
    /**
     * Live view only: replaces a screen's OSD text items; false for a bad index or in show mode 0.
     */
    bool SetScreenOSDInfo(int iScreen, std::vector<FyGUI::StructOSDInfo> &vecInfos);
    /**
     * Selects a screen and deselects the others. The editing view emits
     * SignalScreenSelectedChanged when the selected screen changes; the live view emits nothing.
     */
    void SetSelectedScreenIndex(int iScreen);
    /**
     * Live view only: passes the flag to the selected screen, which keeps it for positioning
     * frames (SignalWindow3DSite); no frame is drawn yet.
     */
    void SetPtzFrameSelectedEnable(bool bEnable);
    /** Returns the selected screen's index, -1 when none is selected. */
    int GetSelectedScreenIndex() const;
    /** Editing view only: lets a screen's windows be moved, resized and maximised (true) or not. */
    void SetScreenFreeMode(int iScreen, bool bFreeMode);
    /** Returns a screen's free mode in the editing view; always true in the live view. */
    bool IsScreenFreeMode(int iScreen) const;

    /**
     * Opens a window on screen iScreen at struScale, fractions of the screen, with the user
     * data varData; returns its index, or -1 without a view, for a bad screen or a rectangle
     * without finite edges with left < right and top < bottom. Edges beyond 0..1 are kept: the
     * window overhangs its screen (as an area drawn past the screen's edge asks), and the
     * export carries them.
     */
    int OpenWindow(int iScreen, const FyGUI::StructScaleRect &struScale, const QVariant &varData);
    /** Closes a window; later windows of the screen move down one index. False for a bad index. */
    bool DeleteWindow(int iScreen, int iWindow);
    /** Closes every window of a screen. */
    void DeleteAllWindows(int iScreen);
    /** Closes every window of every screen. */
    void DeleteAllWindows();
    /**
     * Selects window iWindow of a screen alone and emits SignalWindowSelectedChanged, even when
     * nothing changed. The editing view ignores bSelected; in the live view false deselects every
     * window of the screen without a signal.
     */
    void SetSelectedWindowIndexs(int iScreen, int iWindow, bool bSelected);
    /** Returns the number of windows of a screen, 0 for a bad index. */
    int GetWindowCount(int iScreen) const;
    /**
     * Returns the selected windows of the selected screen in index order; empty when no screen is
     * selected.
     */
    QList<int> GetSelectedWindowIndexs() const;
    /** Returns the windows of the selected screen that are not selected, in index order. */
    QList<int> GetUnSelectedWindowIndexs() const;
    /** Returns every window index of a screen in order, empty for a bad index. */
    QList<int> GetAllWindowIndexs(int iScreen) const;
    /** Replaces a window's user data. */
    void SetWindowUserData(int iScreen, int iWindow, const QVariant &varData);
    /** Returns a window's user data, an invalid QVariant for a bad index. */
    QVariant GetWindowUserData(int iScreen, int iWindow) const;
    /**
     * Returns how far two rectangles' edges may differ and still count as equal: 0.002 in the
     * editing view, 0.001 in the live view, 0.0 without a view.
     */
    double GetWindowScalePrecision() const;
    /**
     * Moves and resizes a window to struScale, under the rule of OpenWindow; false, changing
     * nothing, without a view, for a bad index or a rectangle OpenWindow refuses.
     */
    bool SetWindowScale(int iScreen, int iWindow, const FyGUI::StructScaleRect &struScale);
    /**
     * Writes a window's rectangle (fractions of its screen) to struScale; false for a bad index.
     */
    bool GetWindowScale(int iScreen, int iWindow, FyGUI::StructScaleRect &struScale) const;
    /**
     * Sets a window's stacking value (higher is in front); the live view restacks the screen's
     * other windows when bRestack is true. False for a bad index.
     */
    bool SetWindowZValue(int iScreen, int iWindow, int iZ, bool bRestack);
    /** Returns a window's stacking value, 0 for a bad index. */
    int GetWindowZValue(int iScreen, int iWindow) const;
    /** Returns the highest stacking value of a screen's windows, 0 without windows. */
    int GetMaxWindowZValue(int iScreen) const;
    /** Returns the lowest stacking value of a screen's windows, 0 without windows. */
    int GetMinWindowZValue(int iScreen) const;
    /** Sets the text shown in a window. */
    void SetWindowContentText(int iScreen, int iWindow, const QString &strText);
    /** Editing view only: shows the window's snapshot picture (SetWindowSnapPicPath) or not. */
    void SetWindowShowPicEnable(int iScreen, int iWindow, bool bEnable);
    /** Editing view only: the image file a window shows as its snapshot. */
    void SetWindowSnapPicPath(int iScreen, int iWindow, const QString &strPath);
    /**
     * Binds a video source to a window. bReplace true: it becomes the main and only source;
     * false: it is added, and becomes the main source when the window had none.
     */
    void SetWindowSourceInfo(int iScreen, int iWindow,
                             const MorrowLogic::tagVideoWallSource &struSource, bool bReplace);
    /**
     * Binds several video sources to a window, as SetWindowSourceInfo with the first record as
     * the candidate main source; an empty list changes nothing.
     */
    void SetWindowSourceInfos(int iScreen, int iWindow,
                              const std::vector<MorrowLogic::tagVideoWallSource> &vecSources,
                              bool bReplace);
    /** Returns a window's main source; a record with every member zero or empty for a bad index. */
    MorrowLogic::tagVideoWallSource GetWindowSourceInfo(int iScreen, int iWindow);
    /** Returns every source bound to a window in binding order; empty for a bad index. */
    std::vector<MorrowLogic::tagVideoWallSource> GetWindowSourceInfos(int iScreen, int iWindow);
    /** Unbinds a window's sources; its main source takes the cleared values. */
    void ClearWindowSource(int iScreen, int iWindow);
    /** Sets a window's volume button to on or off. */
    void SetWindowVolumeBtn(int iScreen, int iWindow, bool bOn);
    /** Returns whether a window's volume button is on; false for a bad index. */
    bool GetWindowVolumeBtnStatus(int iScreen, int iWindow) const;
    /** Sets how the mouse selects windows in the current view (see SelectionMode). */
    void SetWindowSelectionMode(SelectionMode eMode);
    /** Returns the current view's selection mode, NoSelection without a view. */
    SelectionMode GetWindowSelectionMode() const;
    /**
     * Live view only: the render target of a window, made on the first call (null in editing
     * mode or for a missing window): a native widget whose winId() a player renders into,
     * updates off. Its handle changes when its native window is made anew
     * (QEvent::WinIdChange on the widget); a player must let go of it before it is destroyed,
     * which happens when the window closes, DeleteWindowWidget runs, the wall is rebuilt, the
     * mode switches or the facade goes (a player that is a QObject child of the widget is
     * deleted first). See docs/video.md.
     */
    QWidget *GetWindowWidget(int iScreen, int iWindow);
    /**
     * Live view only: deletes a window's render target and its children; the next
     * GetWindowWidget makes a new one. A missing one is ignored.
     */
    void DeleteWindowWidget(int iScreen, int iWindow);
    /** Live view only: the text a window's video widget shows. */
    void SetWindowVideoWidgetText(int iScreen, int iWindow, const QString &strText);
    /**
     * Live view only: paints a screen's background in color while bEnable; turning it off also
     * hides the screen's OSD labels. False for a bad index.
     */
    bool SetScreenWindowColor(int iScreen, const QColor &color, bool bEnable);
    /**
     * Live view only: stores the image file strPath (".yuv" taken as ".jpg") as a screen's base
     * map and whether it is shown; false for a bad index.
     */
    bool SetScreenBaseMap(int iScreen, std::string strPath, bool bShow);
    /**
     * Live view only: turns repainting of a window's video widget on or off (setUpdatesEnabled).
     */
    void SetWindowUpdateEnable(int iScreen, int iWindow, bool bEnable);
    /**
     * Live view only: true lays the screens out edge to edge, without the 4-pixel gap between
     * them.
     */
    void SetDeviceType(bool bDeviceType);
    /** Editing view only: resets the view's zoom and shift and collapses the overview. */
    void RecoverEagleEye();
    /** Editing view only: shows or hides the windows' volume buttons. */
    void SetAudioBtnVisible(bool bVisible);

    /**
     * Pulls window edges moved or resized with the mouse onto the screen's edges, its monitor
     * lines and the edges of its other windows when they come within \a iPixels screen
     * pixels, in both views; guide lines show along the lines snapped to while the drag
     * lasts, and holding Alt suspends it for a step. The facade keeps the setting across mode
     * switches. 0 (the default) or less turns snapping off.
     * \since 1.1
     */
    void SetSnapDistance(int iPixels);
    /** The distance set by SetSnapDistance(); 0 when snapping is off. \since 1.1 */
    int GetSnapDistance() const;
    /**
     * With \a bEnabled, a window move released with the pointer over another screen emits
     * SignalWindowDropToScreen() instead of the move's geometry signal, and the windows go
     * back to where they were at the press. Kept across mode switches; off by default.
     * \since 1.1
     */
    void SetWindowDropToScreenEnabled(bool bEnabled);
    /** Whether SetWindowDropToScreenEnabled() turned dropping on. \since 1.1 */
    bool IsWindowDropToScreenEnabled() const;
    /**
     * With \a bShow, the overview of either view draws every window's rectangle over its
     * monitor grid (selected windows in a stronger colour) and follows each open, move,
     * resize, selection, delete and mode switch. Kept across mode switches; off by default.
     * \since 1.1
     */
    void SetEagleEyeShowWindows(bool bShow);
    /** Whether SetEagleEyeShowWindows() turned the overview's windows on. \since 1.1 */
    bool IsEagleEyeShowWindows() const;
    /**
     * With \a bEnabled, the live view lays wheel zoom steps out at most once a frame (16 ms):
     * the first step of a burst is laid out at once, as without the option; steps that come
     * within a frame of the last layout are added up and laid out together when the frame is
     * over. Until then the view, its screens and windows keep the last layout's geometry; the
     * operator's next mouse, key or drag input, SetShowMode, a resize of the facade, a pan from
     * the overview, GetTVWallRect and GetWindowWidget lay the waiting steps out first. After
     * the event loop has run, geometry, overview, pixels and exports are what the same steps
     * give one at a time. Kept across mode switches; off by default (every step laid out when
     * it comes). \since 1.1
     */
    void SetWheelZoomCoalescingEnabled(bool bEnabled);
    /** Whether SetWheelZoomCoalescingEnabled() turned the merging of wheel steps on. \since 1.1 */
    bool IsWheelZoomCoalescingEnabled() const;
    /**
     * The undo stack of the current view (FyTVWallNormalWnd::GetUndoStack() in show mode 0,
     * FyTVWallDisplayWnd::GetUndoStack() in show mode 1): the operator's layout edits, which
     * undo and redo put back with SignalWindowGeoChanged for each window. Null before the first
     * SetShowMode and in any other show mode. A mode switch builds a new view, so its history
     * starts empty and the stack returned before is deleted with the old view.
     * \code
     * QUndoGroup *pGroup = new QUndoGroup(pWindow);
     * wall.SetShowMode(1);
     * pGroup->addStack(wall.GetUndoStack());
     * pGroup->setActiveStack(wall.GetUndoStack());
     * pEditMenu->addAction(pGroup->createUndoAction(pEditMenu));
     * \endcode
     * \since 1.1
     */
    QUndoStack *GetUndoStack() const;

Q_SIGNALS:
    /**
     * A screen received pEvent (mouse, key, focus...); iScreen is -1 for a screen no longer listed.
     */
    void SignalScreenEvent(int iScreen, QEvent *pEvent);
    /** The selected screen changed to iScreen. */
    void SignalScreenSelectedChanged(int iScreen);
    /** The user clicked a screen's close button. */
    void SignalScreenCloseBtnClicked(int iScreen);
    /** A window received pEvent. */
    void SignalWindowEvent(int iScreen, int iWindow, QEvent *pEvent);
    /** The selection of windows on screen iScreen changed. */
    void SignalWindowSelectedChanged(int iScreen);
    /** The user clicked a window's close button; the client closes it with DeleteWindow. */
    void SignalWindowCloseBtnClicked(int iScreen, int iWindow);
    /** The user clicked a window's volume button. */
    void SignalWindowVolumeBtnClicked(int iScreen, int iWindow);
    /**
     * The user moved, resized, maximised or restored a window to struScale (fractions of its
     * screen).
     */
    void SignalWindowGeoChanged(int iScreen, int iWindow, const FyGUI::StructScaleRect &struScale);
    /** The user drew the area struScale for a new window; the client opens it with OpenWindow. */
    void SignalDrawAreaOpenWindow(int iScreen, const FyGUI::StructScaleRect &struScale);
    /** Live view: the user double-clicked a window of screen iScreen. */
    void SignalWindowDoubleClicked(int iScreen);
    /** Declared for clients that connect to it; no view reports it. */
    void SignalScreenSelected(int iScreen);
    /** Live view: the user clicked a window. */
    void SignalWindowClicked();
    /** Live view: the user right-clicked screen iScreen. */
    void SignalScreenRightClick(int iScreen);
    /**
     * Live view: a positioning frame on window iWindow, centre (iXPos, iYPos) with zoom
     * iMultiple. Relayed for clients that connect to it; no screen draws such frames yet.
     */
    void SignalWindow3DSite(int iScreen, int iWindow, int iXPos, int iYPos, int iMultiple);
    /** Live view: an OSD label of a screen received pEvent. */
    void SignalLabelEvent(int iScreen, int iLabelIndex, QEvent *pEvent);
    /**
     * Window \a iWindow of screen \a iFromScreen was moved with the mouse and released over
     * screen \a iToScreen, where it would take \a struScale (its size kept, placed under the
     * pointer, in the target screen's fractions, clamped to it). The window went back; the
     * client decides whether to open it there. Only with SetWindowDropToScreenEnabled(true).
     * \since 1.1
     */
    void SignalWindowDropToScreen(int iFromScreen, int iWindow, int iToScreen,
                                  const FyGUI::StructScaleRect &struScale);

protected:
    /** Show mode 1: keeps the live view's zoom while the facade changes size (see the class). */
    void resizeEvent(QResizeEvent *pEvent) override;

private Q_SLOTS:
    void OnWheelEvent(int iDelta, QPoint pt);
    void OnEagleEyeAreaChanged();
    void OnEagleEyeLocated(float fX, float fY);

private:
    // The const fixes the pointer, not the object behind it: it cannot be reseated, yet const
    // methods can still change state through d.
    const std::unique_ptr<FyTVWallOperateWndPrivate> d;
    friend class FyTVWallOperateWndPrivate;
};

} // namespace UICommonMdl
