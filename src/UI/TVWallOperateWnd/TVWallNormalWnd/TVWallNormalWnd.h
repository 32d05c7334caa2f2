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

class FyTVWallNormalWndPrivate;

/** The editing view of the TV wall: screens and their windows as items of a zoomable scene. */
class UICOMMONMODULE_EXPORT FyTVWallNormalWnd : public QGraphicsView
{
    Q_OBJECT
public:
    enum SelectionMode { NoSelection = 0, SingleSelection = 1, MultiSelection = 2 };
    Q_ENUM(SelectionMode)

    enum DragDropMode { NoDragDrop = 0x0, DragEnabled = 0x1, DropEnabled = 0x2 };
    Q_DECLARE_FLAGS(DragDropModes, DragDropMode)
    Q_FLAG(DragDropModes)

    explicit FyTVWallNormalWnd(QWidget *parent = nullptr);
    ~FyTVWallNormalWnd() override;

    void SetTVWallGridCount(int iRows, int iCols);
    int GetRowCount() const;
    int GetColumnCount() const;
    void SetWindowTitleShow(bool bShow);

    int AddScreen(const FyGUI::StructScaleRect &struScale, const QVariant &userData);
    int AddScreen(const FyGUI::StructScaleRect &struScale, const QIcon &icon,
                  const QString &strTitle, const QVariant &userData);
    bool DeleteAllScreen();
    int GetScreenCount() const;
    bool GetScreenScale(int iScreen, FyGUI::StructScaleRect &struScale) const;
    bool SetScreenTitle(int iScreen, const QString &strTitle);
    bool SetScreenContentText(int iScreen, const QString &strText);
    void SetScreenUserData(int iScreen, const QVariant &userData);
    QVariant GetScreenUserData(int iScreen) const;
    int GetSelectedScreenIndex() const;
    void SetSelectedScreenIndex(int iScreen);
    void SetScreenFreeMode(int iScreen, bool bFreeMode);
    bool IsScreenFreeMode(int iScreen) const;

    void GetLocalScene(std::vector<MorrowLogic::tagVideoWallScene> &vecScenes);
    void
    GetLocalAllSources(QMap<int, QMap<int, QVector<MorrowLogic::tagVideoWallSource>>> &mapSources);

    int OpenWindow(int iScreen, const FyGUI::StructScaleRect &struScale, const QVariant &userData);
    bool DeleteWindow(int iScreen, int iWindow);
    void DeleteAllWindows(int iScreen);
    void DeleteAllWindows();
    bool SetWindowScale(int iScreen, int iWindow, const FyGUI::StructScaleRect &struScale);
    bool GetWindowScale(int iScreen, int iWindow, FyGUI::StructScaleRect &struScale) const;
    static double GetWindowScalePrecision();
    QList<int> GetSelectedWindowIndexs() const;
    QList<int> GetUnSelectedWindowIndexs() const;
    QList<int> GetAllWindowIndexs(int iScreen) const;
    void SetSelectedWindowIndexs(int iScreen, int iWindow);
    int GetWindowCount(int iScreen) const;
    bool SetWindowZValue(int iScreen, int iWindow, double dZValue);
    double GetWindowZValue(int iScreen, int iWindow) const;
    double GetMaxWindowZValue(int iScreen) const;
    double GetMinWindowZValue(int iScreen) const;
    void SetWindowVolumeBtn(int iScreen, int iWindow, bool bOn);
    bool GetWindowVolumeBtnStatus(int iScreen, int iWindow) const;
    void SetWindowContentText(int iScreen, int iWindow, const QString &strText);
    void SetWindowShowSnapPic(int iScreen, int iWindow, bool bShow);
    void SetWindowPicPath(int iScreen, int iWindow, const QString &strPath);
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
    /** The editing view keeps no drag-and-drop mode: the getter reports the empty set. */
    void SetWindowDragDropModes(QFlags<DragDropMode> eModes);
    QFlags<DragDropMode> GetWindowDragDropModes() const;
    void SetWindowUserData(int iScreen, int iWindow, const QVariant &userData);
    QVariant GetWindowUserData(int iScreen, int iWindow) const;
    void RecoverEagleEye();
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
    void SignalScreenEvent(int iScreen, QEvent *pEvent);
    void SignalScreenSelectedChanged(int iScreen);
    void SignalScreenCloseBtnClicked(int iScreen);
    void SignalWindowEvent(int iScreen, int iWindow, QEvent *pEvent);
    void SignalWindowSelectedChanged(int iScreen);
    void SignalWindowCloseBtnClicked(int iScreen, int iWindow);
    void SignalWindowVolumeBtnClicked(int iScreen, int iWindow);
    void SignalWindowGeoChanged(int iScreen, int iWindow, const FyGUI::StructScaleRect &struScale);
    void SignalDrawAreaOpenWindow(int iScreen, const FyGUI::StructScaleRect &struScale);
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
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private Q_SLOTS:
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

    bool m_bAudioBtnVisible = true;
    const std::unique_ptr<FyTVWallNormalWndPrivate> d;
};

} // namespace UICommonMdl

Q_DECLARE_OPERATORS_FOR_FLAGS(UICommonMdl::FyTVWallNormalWnd::DragDropModes)
