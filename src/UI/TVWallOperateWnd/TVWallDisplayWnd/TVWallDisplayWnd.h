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
    /**
     * How the mouse selects windows. NoSelection: no selecting, moving or resizing; dragging on
     * empty screen area draws a new window's area (SignalDrawAreaOpenWindow). SingleSelection (the
     * default): one selected window at a time. MultiSelection: clicks toggle, dragging on empty
     * area selects with a rubber band.
     */
    enum SelectionMode { NoSelection = 0, SingleSelection = 1, MultiSelection = 2 };
    Q_ENUM(SelectionMode)

    /** Creates an empty live view: no screens and no grid until SetTVWallGridCount. */
    explicit FyTVWallDisplayWnd(QWidget *parent = nullptr);
    // Declared here and defined where FyTVWallDisplayWndPrivate is complete, because the
    // unique_ptr member cannot delete a type that is only forward declared.
    ~FyTVWallDisplayWnd() override;

    /** Sets the number of monitor rows and columns drawn on every screen. */
    void SetTVWallGridCount(int iRows, int iCols);
    /** Returns the grid's row count, 0 before SetTVWallGridCount. */
    int GetRowCount() const;
    /** Returns the grid's column count, 0 before SetTVWallGridCount. */
    int GetColumnCount() const;
    /**
     * Shows or hides the title bars of the windows opened afterwards (hidden by default); open
     * windows keep theirs.
     */
    void SetWindowTitleShow(bool bShow);

    /**
     * Adds a screen at struScale (fractions of the view) with the user data varData, its monitor
     * grid taken from the view's grid; returns its index, or -1 for a non-finite rectangle or (with
     * a warning) before SetTVWallGridCount. Its content text starts empty.
     */
    int AddScreen(const FyGUI::StructScaleRect &struScale, const QVariant &varData);
    /** As AddScreen(struScale, varData), with a title icon and title text. */
    int AddScreen(const FyGUI::StructScaleRect &struScale, const QIcon &icon,
                  const QString &strTitle, const QVariant &varData);
    /** Removes every screen with its windows and clears the undo stack; returns true. */
    bool DeleteAllScreen();
    /** Returns the number of screens. */
    int GetScreenCount() const;
    /** Writes a screen's rectangle (fractions of the view) to struScale; false for a bad index. */
    bool GetScreenScale(int iScreen, FyGUI::StructScaleRect &struScale) const;
    /** Sets a screen's title text; false for a bad index. */
    bool SetScreenTitle(int iScreen, const QString &strTitle);
    /**
     * Paints a screen's background in color while bEnable; turning it off also hides the screen's
     * OSD labels. False for a bad index.
     */
    bool SetScreenWindowBackgroudColor(int iScreen, const QColor &color, bool bEnable);
    /**
     * Stores the image file strPath (".yuv" taken as ".jpg") as a screen's base map and whether it
     * is shown; false for a bad index.
     */
    bool SetScreenBaseMapShow(int iScreen, std::string strPath, bool bShow);
    /** Sets the text a screen shows and its windows' titles start with; false for a bad index. */
    bool SetScreenContentText(int iScreen, const QString &strText);
    /** Replaces a screen's OSD text items; false for a bad index. */
    bool SetScreenOSDInfo(int iScreen, std::vector<FyGUI::StructOSDInfo> &vecInfos);
    /** Replaces a screen's user data; a bad index is ignored. */
    void SetScreenUserData(int iScreen, const QVariant &varData);
    /** Returns a screen's user data, an invalid QVariant for a bad index. */
    QVariant GetScreenUserData(int iScreen) const;
    /** Returns the selected screen's index, -1 when none is selected. */
    int GetSelectedScreenIndex() const;
    /**
     * Selects screen iScreen and deselects the others (a bad index deselects all); emits nothing.
     */
    void SetSelectedScreenIndex(int iScreen);
    /**
     * Passes the flag to the selected screen, which keeps it for positioning frames
     * (SignalWindow3DSite); no frame is drawn yet. Nothing without a selected screen.
     */
    void SetPtzFrameSelectedEnable(bool bEnable);

    /**
     * Opens a window at struScale (fractions of the screen) with the user data varData; returns
     * its index in the screen, or -1 for a bad screen index.
     */
    int OpenWindow(int iScreen, const FyGUI::StructScaleRect &struScale, const QVariant &varData);
    /** Closes a window; later windows of the screen move down one index. False for a bad index. */
    bool DeleteWindow(int iScreen, int iWindow);
    /** Closes every window of a screen; a bad index is ignored. */
    void DeleteAllWindows(int iScreen);
    /** Closes every window of every screen. */
    void DeleteAllWindows();
    /** Moves and resizes a window to struScale (fractions of its screen); false for a bad index. */
    bool SetWindowScale(int iScreen, int iWindow, const FyGUI::StructScaleRect &struScale);
    /**
     * Writes a window's rectangle (fractions of its screen) to struScale; false for a bad index.
     */
    bool GetWindowScale(int iScreen, int iWindow, FyGUI::StructScaleRect &struScale) const;
    /** Returns how far two rectangles' edges may differ and still count as equal: 0.001. */
    double GetWindowScalePrecision() const;
    /**
     * Returns the selected windows of the selected screen in index order; empty when no screen is
     * selected.
     */
    QList<int> GetSelectedWindowIndexs() const;
    /** Returns the windows of the selected screen that are not selected, in index order. */
    QList<int> GetUnSelectedWindowIndexs() const;
    /** Returns every window index of a screen in order, empty for a bad index. */
    QList<int> GetAllWindowIndexs(int iScreen) const;
    /**
     * bSelected true: selects window iWindow of the screen alone and emits
     * SignalWindowSelectedChanged, even when nothing changed; false: deselects every window of the
     * screen without a signal.
     */
    void SetSelectedWindowIndexs(int iScreen, int iWindow, bool bSelected);
    /** Returns the number of windows of a screen, 0 for a bad index. */
    int GetWindowCount(int iScreen) const;
    /**
     * Sets a window's stacking value (higher is in front), restacking the screen's other windows
     * when bRestack is true. False for a bad index.
     */
    bool SetWindowZValue(int iScreen, int iWindow, int iZ, bool bRestack);
    /** Returns a window's stacking value, 0 for a bad index. */
    int GetWindowZValue(int iScreen, int iWindow) const;
    /** Returns the highest stacking value of a screen's windows, 0 without windows. */
    int GetMaxWindowZValue(int iScreen) const;
    /** Returns the lowest stacking value of a screen's windows, 0 without windows. */
    int GetMinWindowZValue(int iScreen) const;
    /** Sets a window's volume button to on or off; a bad index is ignored. */
    void SetWindowVolumeBtn(int iScreen, int iWindow, bool bOn);
    /** Returns whether a window's volume button is on; false for a bad index. */
    bool GetWindowVolumeBtnStatus(int iScreen, int iWindow) const;
    /** Sets the text shown in a window; a bad index is ignored. */
    void SetWindowContentText(int iScreen, int iWindow, const QString &strText);
    /**
     * Binds a video source to a window. bReplace true: it becomes the main and only source; false:
     * it is added, and becomes the main source when the window had none.
     */
    void SetWindowSource(int iScreen, int iWindow,
                         const MorrowLogic::tagVideoWallSource &struSource, bool bReplace);
    /**
     * Binds several video sources to a window, as SetWindowSource with the first record as the
     * candidate main source; an empty list changes nothing.
     */
    void SetWindowSources(int iScreen, int iWindow,
                          const std::vector<MorrowLogic::tagVideoWallSource> &vecSources,
                          bool bReplace);
    /** Returns a window's main source; a record with every member zero or empty for a bad index. */
    MorrowLogic::tagVideoWallSource GetWindowSource(int iScreen, int iWindow);
    /** Returns every source bound to a window in binding order; empty for a bad index. */
    std::vector<MorrowLogic::tagVideoWallSource> GetWindowSources(int iScreen, int iWindow);
    /** Unbinds a window's sources; its main source takes the cleared values. */
    void ClearWindowSource(int iScreen, int iWindow);
    /**
     * Sets how the mouse selects windows (see SelectionMode); switching to SingleSelection
     * deselects the selected screen's windows.
     */
    void SetWindowSelectionMode(SelectionMode eMode);
    /** Returns the selection mode; SingleSelection by default. */
    SelectionMode GetWindowSelectionMode() const;
    /**
     * The window's native render target, as FyTVWallOperateWnd::GetWindowWidget describes.
     * Used without the facade, widgets a client stacks over this view need native windows of
     * their own to stay visible over video.
     */
    QWidget *GetWindowWidget(int iScreen, int iWindow) const;
    /**
     * Deletes a window's render target and its children; the next GetWindowWidget makes a new one.
     * A missing one is ignored.
     */
    void DeleteWindowWidget(int iScreen, int iWindow);
    /** Replaces a window's user data; a bad index is ignored. */
    void SetWindowUserData(int iScreen, int iWindow, const QVariant &varData);
    /** Returns a window's user data, an invalid QVariant for a bad index. */
    QVariant GetWindowUserData(int iScreen, int iWindow) const;
    /** Turns repainting of a window's video widget on or off (setUpdatesEnabled). */
    void SetWindowUpdateEnable(int iScreen, int iWindow, bool bEnable);
    /** True lays the present screens out edge to edge, without the 4-pixel gap between them. */
    void SetDeviceType(bool bDeviceType);
    /** Sets the text a window's video widget shows; a bad index is ignored. */
    void SetWindowVideoWidgetText(int iScreen, int iWindow, const QString &strText);
    /**
     * Exports the wall: replaces vecScenes with one scene per screen, its windows in index order
     * with rectangles on a 0..8192 grid.
     */
    void GetLocalScene(std::vector<MorrowLogic::tagVideoWallScene> &vecScenes);
    // The outer key is the screen index and the inner key the window index, the same nesting that
    // TVWallExport::AddSources fills.
    void
    /**
     * Fills mapSources with every bound source: screen index -> window index -> sources in binding
     * order, after clearing it; windows without sources have no entry.
     */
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
    /** A drop event reached screen iScreen; iScreen is -1 for a screen no longer listed. */
    void SignalScreenEvent(int iScreen, QEvent *pEvent);
    /** The selected screen changed to iScreen. */
    void SignalScreenSelectedChanged(int iScreen);
    /** Declared for clients that connect to it; the live view does not emit it. */
    void SignalScreenCloseBtnClicked(int iScreen);
    /** A window received pEvent (mouse, key, focus...). */
    void SignalWindowEvent(int iScreen, int iWindow, QEvent *pEvent);
    /** The selection of windows on screen iScreen changed. */
    void SignalWindowSelectedChanged(int iScreen);
    /**
     * The user clicked a window's close button, or pressed Delete on a selected window; the client
     * closes it with DeleteWindow.
     */
    void SignalWindowCloseBtnClicked(int iScreen, int iWindow);
    /** The user clicked a window's volume button. */
    void SignalWindowVolumeBtnClicked(int iScreen, int iWindow);
    /**
     * The user moved, resized, maximised or restored a window to struScale (fractions of its
     * screen), or undo or redo put it there.
     */
    void SignalWindowGeoChanged(int iScreen, int iWindow, const FyGUI::StructScaleRect &struScale);
    /** The user drew the area struScale for a new window; the client opens it with OpenWindow. */
    void SignalDrawAreaOpenWindow(int iScreen, const FyGUI::StructScaleRect &struScale);
    /**
     * The mouse wheel turned over the view: iDelta is the vertical angle delta (eighths of a
     * degree), pt the pointer in view pixels.
     */
    void SignalWheelEvent(int iDelta, QPoint pt);
    /** The user double-clicked a window of screen iScreen. */
    void SignalWindowDoubleClicked(int iScreen);
    /** Declared for clients that connect to it; the view does not emit it. */
    void SignalScreenSelected();
    /** The user clicked a window. */
    void SignalWindowClicked();
    /** The user right-clicked screen iScreen. */
    void SignalScreenRightClick(int iScreen);
    /**
     * A positioning frame on window iWindow, centre (iXPos, iYPos) with zoom iMultiple. Relayed
     * for clients that connect to it; no screen draws such frames yet.
     */
    void SignalWindow3DSite(int iScreen, int iWindow, int iXPos, int iYPos, int iMultiple);
    /** An OSD label of screen iScreen received pEvent. */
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
    // With no screen index among these parameters, a relay must first find out which screen called
    // it.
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
    // Set once at construction and, being const, not replaceable afterwards. The friend line lets
    // the private object reach the counts and slots above.
    const std::unique_ptr<FyTVWallDisplayWndPrivate> d;
    friend class FyTVWallDisplayWndPrivate;

private:
    Q_DISABLE_COPY(FyTVWallDisplayWnd)
};

} // namespace UICommonMdl
