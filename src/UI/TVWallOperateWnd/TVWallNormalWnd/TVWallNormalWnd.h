// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include "uicommonmodule_export.h"

#include <QFlags>
#include <QGraphicsView>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>
#include <vector>

class QUndoStack;

namespace UICommonMdl {

// Only declared here, which is enough for the pointer held at the end of the class.
class FyTVWallNormalWndPrivate;

/** The editing view of the TV wall: screens and their windows as items of a zoomable scene. */
class UICOMMONMODULE_EXPORT FyTVWallNormalWnd : public QGraphicsView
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

    /**
     * Drag-and-drop modes of windows, kept for clients; the editing view keeps none (see
     * SetWindowDragDropModes).
     */
    enum DragDropMode { NoDragDrop = 0x0, DragEnabled = 0x1, DropEnabled = 0x2 };
    /** An OR of DragDropMode values. */
    Q_DECLARE_FLAGS(DragDropModes, DragDropMode)
    Q_FLAG(DragDropModes)

    /** Creates an empty editing view with its scene and overview. */
    explicit FyTVWallNormalWnd(QWidget *parent = nullptr);
    // Defined in the source file because the unique_ptr needs the complete private type when it is
    // destroyed.
    ~FyTVWallNormalWnd() override;

    /** Sets the number of monitor rows and columns drawn on every screen and on the overview. */
    void SetTVWallGridCount(int iRows, int iCols);
    /** Returns the grid's row count. */
    int GetRowCount() const;
    /** Returns the grid's column count. */
    int GetColumnCount() const;
    /** Shows or hides the title bars of all windows, present and later (hidden by default). */
    void SetWindowTitleShow(bool bShow);

    /**
     * Adds a screen at struScale (fractions of the wall) with the user data userData; returns its
     * index, or -1 for a non-finite rectangle or (with a warning) before SetTVWallGridCount. Its
     * content text is its 1-based number.
     */
    int AddScreen(const FyGUI::StructScaleRect &struScale, const QVariant &userData);
    /** As AddScreen(struScale, userData), with a title icon and title text. */
    int AddScreen(const FyGUI::StructScaleRect &struScale, const QIcon &icon,
                  const QString &strTitle, const QVariant &userData);
    /** Removes every screen with its windows and clears the undo stack; false without a scene. */
    bool DeleteAllScreen();
    /** Returns the number of screens. */
    int GetScreenCount() const;
    /** Writes a screen's rectangle (fractions of the wall) to struScale; false for a bad index. */
    bool GetScreenScale(int iScreen, FyGUI::StructScaleRect &struScale) const;
    /** Sets a screen's title text; false for a bad index. */
    bool SetScreenTitle(int iScreen, const QString &strTitle);
    /** Sets the text a screen shows and its windows' titles start with; false for a bad index. */
    bool SetScreenContentText(int iScreen, const QString &strText);
    /** Replaces a screen's user data; a bad index is ignored. */
    void SetScreenUserData(int iScreen, const QVariant &userData);
    /** Returns a screen's user data, an invalid QVariant for a bad index. */
    QVariant GetScreenUserData(int iScreen) const;
    /** Returns the selected screen's index, -1 when none is selected. */
    int GetSelectedScreenIndex() const;
    /**
     * Selects screen iScreen alone; emits SignalScreenSelectedChanged when the selected screen
     * changes. Nothing for a bad index.
     */
    void SetSelectedScreenIndex(int iScreen);
    /**
     * Lets a screen's windows be moved, resized and maximised (true) or not; a bad index is
     * ignored.
     */
    void SetScreenFreeMode(int iScreen, bool bFreeMode);
    /** Returns a screen's free mode; false for a bad index. */
    bool IsScreenFreeMode(int iScreen) const;

    /**
     * Exports the wall: one scene per screen, its windows in index order with rectangles on a
     * 0..8192 grid.
     */
    void GetLocalScene(std::vector<MorrowLogic::tagVideoWallScene> &vecScenes);
    void
    /**
     * Fills mapSources with every bound source: screen index -> window index -> sources in binding
     * order, after clearing it; windows without sources have no entry.
     */
    GetLocalAllSources(QMap<int, QMap<int, QVector<MorrowLogic::tagVideoWallSource>>> &mapSources);

    /**
     * Opens a window at struScale (fractions of the screen) with the user data userData; returns
     * its index in the screen, or -1 for a bad screen index.
     */
    int OpenWindow(int iScreen, const FyGUI::StructScaleRect &struScale, const QVariant &userData);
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
    /** Returns how far two rectangles' edges may differ and still count as equal: 0.002. */
    static double GetWindowScalePrecision();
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
     * Selects window iWindow of the screen alone and emits SignalWindowSelectedChanged, even when
     * nothing changed; nothing for a bad index.
     */
    void SetSelectedWindowIndexs(int iScreen, int iWindow);
    /** Returns the number of windows of a screen, 0 for a bad index. */
    int GetWindowCount(int iScreen) const;
    /** Sets a window's stacking value (higher is in front); false for a bad index. */
    bool SetWindowZValue(int iScreen, int iWindow, double dZValue);
    /** Returns a window's stacking value; -1 for a bad screen index. */
    double GetWindowZValue(int iScreen, int iWindow) const;
    /** Returns the highest stacking value of a screen's windows; 1 for a bad screen index. */
    double GetMaxWindowZValue(int iScreen) const;
    /** Returns the lowest stacking value of a screen's windows. */
    double GetMinWindowZValue(int iScreen) const;
    /** Sets a window's volume button to on or off; a bad index is ignored. */
    void SetWindowVolumeBtn(int iScreen, int iWindow, bool bOn);
    /** Returns whether a window's volume button is on; false for a bad index. */
    bool GetWindowVolumeBtnStatus(int iScreen, int iWindow) const;
    /** Sets the text shown in a window; a bad index is ignored. */
    void SetWindowContentText(int iScreen, int iWindow, const QString &strText);
    /** Shows the window's snapshot picture (SetWindowPicPath) or not. */
    void SetWindowShowSnapPic(int iScreen, int iWindow, bool bShow);
    /** Sets the image file a window shows as its snapshot. */
    void SetWindowPicPath(int iScreen, int iWindow, const QString &strPath);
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
    /** Sets how the mouse selects windows (see SelectionMode). */
    void SetWindowSelectionMode(SelectionMode eMode);
    /** Returns the selection mode; SingleSelection by default. */
    SelectionMode GetWindowSelectionMode() const;
    /** The editing view keeps no drag-and-drop mode: the getter reports the empty set. */
    void SetWindowDragDropModes(QFlags<DragDropMode> eModes);
    /** Returns NoDragDrop: the editing view keeps no drag-and-drop mode. */
    QFlags<DragDropMode> GetWindowDragDropModes() const;
    /** Replaces a window's user data; a bad index is ignored. */
    void SetWindowUserData(int iScreen, int iWindow, const QVariant &userData);
    /** Returns a window's user data, an invalid QVariant for a bad index. */
    QVariant GetWindowUserData(int iScreen, int iWindow) const;
    /** Resets the view's zoom and shift and collapses the overview. */
    void RecoverEagleEye();
    /** Shows or hides the windows' volume buttons (shown by default). */
    void SetAudioBtnVisible(bool bVisible);

    /**
     * With \a bShow, the overview draws every window's rectangle over its monitor grid
     * (selected windows in a stronger colour) and follows each change. Off by default.
     * \since 1.1
     */
    void SetEagleEyeShowWindows(bool bShow);
    /** Whether SetEagleEyeShowWindows() turned the overview's windows on. \since 1.1 */
    bool IsEagleEyeShowWindows() const;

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
     * The view is in the focus chain. With a selected screen in selection modes 1 and 2 the
     * arrow keys move its selected windows (1 pixel, 10 with Shift), Ctrl with the arrows
     * resizes them at the right or bottom edge, Ctrl+Tab and Ctrl+Shift+Tab select the next
     * and previous window, Ctrl+A all (mode 2), Delete emits SignalWindowCloseBtnClicked for
     * each selected window, highest index first, and Return maximises or restores the one
     * selected window; Escape cancels a mouse drag, and QKeySequence::Undo and
     * QKeySequence::Redo use this stack (see TVWallKeyEdit).
     * \since 1.1
     */
    QUndoStack *GetUndoStack() const;

Q_SIGNALS:
    /** A screen received pEvent (mouse, key, focus...). */
    void SignalScreenEvent(int iScreen, QEvent *pEvent);
    /** The selected screen changed to iScreen. */
    void SignalScreenSelectedChanged(int iScreen);
    /** The user clicked a screen's close button. */
    void SignalScreenCloseBtnClicked(int iScreen);
    /** A window received pEvent. */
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
    /** The user double-clicked a window of screen iScreen. */
    void SignalWindowDoubleClicked(int iScreen);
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
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    /// Rechecks on a resize or restyle of the viewport whether its background (with the
    /// view's behind it) is one opaque colour, which drawBackground() then fills itself.
    /// \since 1.1
    bool viewportEvent(QEvent *event) override;
    /// Fills that colour where it applies, then draws the scene's background (the grid).
    /// \since 1.1
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private Q_SLOTS:
    // Receivers for the signals of the screens, the overview and the scroll bars. Apart from
    // OnEagleEyeAreaChanged they identify the screen through sender().
    void OnScreenCloseBtnClicked();
    void OnWindowCloseBtnClicked(int iOpenWindow);
    void OnWindowVolumeBtnClicked(int iOpenWindow);
    void OnWindowGeoChanged(int iOpenWindow, const FyGUI::StructScaleRect &struScale);
    void OnWindowEvent(int iOpenWindow, QEvent *pEvent);
    void OnScreenSelected();
    void OnWindowSelectedChanged();
    void OnDrawAreaOpenWindow(const FyGUI::StructScaleRect &struScale);
    void OnEagleEyeAreaChanged();
    void OnWindowDoubleClicked();

private:
    Q_DISABLE_COPY(FyTVWallNormalWnd)
    friend class FyTVWallNormalWndPrivate;

    // Read by OpenWindow for new windows; it is a default for later calls, not a live switch.
    bool m_bAudioBtnVisible = true;
    // The const pointer cannot be reseated, so the private object lives as long as the view's own
    // members and is gone before the QGraphicsView base is destroyed.
    const std::unique_ptr<FyTVWallNormalWndPrivate> d;
};

} // namespace UICommonMdl

// Placed outside the namespace after the class is complete; it makes joining two DragDropMode
// values with | yield DragDropModes instead of a plain int.
Q_DECLARE_OPERATORS_FOR_FLAGS(UICommonMdl::FyTVWallNormalWnd::DragDropModes)
