// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"
#include "UI/TVWallOperateWnd/TVWallLayoutCommand.h"

#include "uicommonmodule_export.h"

#include <QList>
#include <QMdiArea>
#include <QVariant>

#include <memory>
#include <string>
#include <vector>

class QIcon;
class QRectF;
class QPointF;

namespace UICommonMdl {

// Forward declarations are enough here, as the header uses these types through pointers alone.
class FyTVWallDisplayWnd;
class FyTVWallDisplayWindow;
class FyTVWallDisplayScreenPrivate;

// One screen of the live wall: a multiple-document area over the monitors its rectangle
// covers, holding display windows in opening order, its OSD captions and the mouse editing
// of its windows.
class UICOMMONMODULE_EXPORT FyTVWallDisplayScreen : public QMdiArea
{
    Q_OBJECT
public:
    // The row and column counts are given here, and the public interface has no setter for them.
    FyTVWallDisplayScreen(FyTVWallDisplayWnd *pWnd, int iRows, int iCols,
                          QWidget *parent = nullptr);
    // Defined out of line because destroying d needs the complete private class, which is
    // incomplete in this header.
    ~FyTVWallDisplayScreen() override;

    void SetScreenUserData(const QVariant &varData);
    QVariant GetScreenUserData() const;
    // Display windows divide the screen by these counts when they fit themselves to monitors. With
    // 4 columns one cell is 0.25 of the width, and a count below 1 makes the fitting return
    // without effect.
    int GetScreenRows() const;
    int GetScreenCols() const;
    void SetIcon(const QIcon &icon);
    void SetTitle(const QString &strTitle);
    void SetContentText(const QString &strText);
    QString GetContentText() const;
    void SetScaleRect(const FyGUI::StructScaleRect &struScale);
    bool GetScaleRect(FyGUI::StructScaleRect &struScale) const;
    void SetScreenSelectedEnable(bool bSelected);
    bool GetScreenSelectedEnable() const;

    int GetOpenWindowCount() const;
    QList<FyTVWallDisplayWindow *> GetOpenWindows() const;
    // -1 for a rectangle with a non-finite edge.
    int AddOpenWindow(const FyGUI::StructScaleRect &struScale, const QVariant &varData,
                      bool bTitle);
    bool DeleteOpenWindow(int iWindow);
    void DeleteAllOpenWindow();
    FyTVWallDisplayWindow *ItemAt(int iWindow) const;
    // A window of this screen is being shown. While the screen is shown with its windows,
    // they are kept to be activated once all are shown, as Qt would have activated them, and
    // true is returned; false when the window is shown alone and to be activated now.
    bool QueueShownWindow(FyTVWallDisplayWindow *pWindow);
    void ClearSelectedWindows();
    QList<int> GetSelectedWindowIndexs() const;
    QList<int> GetUnSelectedWindowIndexs() const;
    QList<int> GetAllWindowIndexs() const;
    void SetSelectedWindowIndexs(int iWindow, bool bSelected);
    bool SetOpenWindowScaleRect(int iWindow, const FyGUI::StructScaleRect &struScale);
    bool GetOpenWindowScaleRect(int iWindow, FyGUI::StructScaleRect &struScale) const;
    bool SetOpenWndZValue(int iWindow, int iZ, bool bRestack);
    int GetOpenWndZValue(int iWindow) const;
    int GetMaxOpenWndZValue() const;
    int GetMinOpenWndZValue() const;
    QWidget *GetOpenWindowWidget(int iWindow) const;
    // Called once a window of this screen holds a native video surface: every window, the
    // drawing frames and the captions get native windows of their own, so the window system
    // stacks them over the video as Qt does (a widget Qt paints cannot cover a native one).
    // Windows opened later are native as well. Nothing changes for a screen without video.
    void HostNativeVideo();
    bool IsHostingNativeVideo() const;
    void DeleteOpenWindowWidget(int iWindow);
    void SetWindowVolumeBtn(int iWindow, bool bOn);
    bool GetWindowVolumeBtnStatus(int iWindow) const;
    void SetOpenWindowUserData(int iWindow, const QVariant &varData);
    QVariant GetOpenWindowUserData(int iWindow) const;

    void SceneRectChanged();
    void SetScreenBackgroudColor(const QColor &color, bool bEnable);
    QColor GetScreenBackgroudColor() const;
    bool IsScreenBackgroudColorEnabled() const;
    void SetScreenBaseMap(std::string strPath, bool bShow);
    std::string GetScreenBaseMap() const;
    bool IsScreenBaseMapShown() const;
    void SetDeviceType(bool bDeviceType);
    bool GetDeviceType() const;
    void SetPtzSelectedEnable(bool bEnable);
    bool GetPtzSelectedEnable() const;

    // The non-const reference needs a named vector, as a temporary can't bind to it.
    void SetOSDInfo(std::vector<FyGUI::StructOSDInfo> &vecInfos);
    void ShowOSDInfo();
    void ShowStaticOSDInfo();

    // Selection rule of a press (bPress) or click on pWindow; true when any selection changed.
    bool WindowSelectedChanged(FyTVWallDisplayWindow *pWindow, bool bPress);
    // Hit zone 0..9 of pos in rect with the given margins.
    static int WindowsSectionAt(const QRectF &rect, const QPointF &pos, double dLeft, double dTop,
                                double dRight, double dBottom);

    // Keyboard editing
    /// A mouse press on the screen or on one of its windows is held and not cancelled.
    bool IsDragging() const;
    /// Puts back what the held drag moved, resized or drew, without a signal; the rest of the
    /// drag, up to its release, does nothing.
    void CancelDrag();
    /// The selected windows that are in free mode, in window order.
    QList<FyTVWallDisplayWindow *> GetEditableSelectedWindows() const;
    /// Moves (TVWallKeyEdit::Move) or resizes (TVWallKeyEdit::Resize) the selected free
    /// windows by ptStep pixels as a mouse drag would, reports each changed window with
    /// SignalWindowGeoChanged and SignalLayoutEdited; true when any window changed.
    bool EditSelectedWindows(int iAction, const QPointF &ptStep);

    // Helpers for clients that work with the screen's pan-tilt-zoom rectangle.
    void GetRectByTwoPoint(QPoint &ptA, QPoint &ptB, QRect &rectOut);
    // Works in place on the caller's rectangle.
    void ChangeRect(QRect &rect);
    void GetMouseSelected(int &iX, int &iY, int &iZoom);

Q_SIGNALS:
    void SignalCloseBtnClicked();
    void SignalSelected();
    void SignalWindowCloseBtnClicked(int iOpenWindow);
    void SignalWindowVolumeBtnClicked(int iOpenWindow);
    void SignalWindowGeoChanged(int iOpenWindow, const FyGUI::StructScaleRect &struScale);
    void SignalWindowEvent(int iOpenWindow, QEvent *pEvent);
    void SignalWindowSelectedChanged();
    void SignalWindowDoubleClicked();
    void SignalDrawAreaOpenWindow(const FyGUI::StructScaleRect &struScale);
    void SignalScreenDropEvent(QEvent *pEvent);
    void SignalWindowClicked();
    void Signal3DSite(int iWindow, int iXPos, int iYPos, int iMultiple);
    void SignalLabelEvent(int iLabelIndex, QEvent *pEvent);
    // A window moved onto pTarget, where it would take struScale; it went back.
    void SignalWindowDropToScreen(int iWindow, UICommonMdl::FyTVWallDisplayScreen *pTarget,
                                  const FyGUI::StructScaleRect &struScale);
    /// The operator changed these windows (a TVWallLayoutCommand::Kind); the view records it.
    void SignalLayoutEdited(int iKind,
                            const QVector<UICommonMdl::TVWallLayoutCommand::Entry> &vecEntries);

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    bool viewportEvent(QEvent *pEvent) override;
    void dragEnterEvent(QDragEnterEvent *pEvent) override;
    void dropEvent(QDropEvent *pEvent) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;

private Q_SLOTS:
    void OnWindowCloseBtnClicked();
    // Receives the rectangle without an index, whereas SignalWindowGeoChanged reports both.
    void OnGeoChanged(const FyGUI::StructScaleRect &struScale);
    void OnWindowVolumeBtnClicked();
    void OnOtherLabelUnSelect(bool bFlag, int nIndex);

private:
    const std::unique_ptr<FyTVWallDisplayScreenPrivate> d;
    friend class FyTVWallDisplayScreenPrivate;

private:
    Q_DISABLE_COPY(FyTVWallDisplayScreen)
};

} // namespace UICommonMdl
