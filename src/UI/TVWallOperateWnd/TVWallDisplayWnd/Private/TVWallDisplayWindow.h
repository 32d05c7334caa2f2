// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"
#include "UI/TVWallOperateWnd/TVWallLayoutCommand.h"

#include "uicommonmodule_export.h"

#include <QMdiSubWindow>
#include <QVariant>

#include <memory>
#include <vector>

class QToolButton;

namespace UICommonMdl {

class TVWallWindowSources;

class FyTVWallDisplayScreen;
class FyTVWallDisplayTitleItem;
class FyTVWallDisplayVideo;
class FyTVWallDisplayWindowPrivate;

// One display window of a live screen: a frameless sub-window placed by a rectangle in
// fractions of its screen, with a title bar, a content text and an optional video widget.
class UICOMMONMODULE_EXPORT FyTVWallDisplayWindow : public QMdiSubWindow
{
    Q_OBJECT
public:
    // Made with a screen, the window is that screen's sub-window from the start.
    FyTVWallDisplayWindow(FyTVWallDisplayScreen *pScreen, bool bTitleShow,
                          QWidget *parent = nullptr);
    // Must be defined where the private class is complete, because `d` deletes an object that is
    // only forward-declared here.
    ~FyTVWallDisplayWindow() override;

    void SetOpenWindowUserData(const QVariant &varData);
    QVariant GetOpenWindowUserData() const;
    void SetContentText(const QString &strText);
    QString GetContentText() const;
    // Differs from QWidget's setWindowTitle only in the case of the first letter. A call with a
    // small s goes to Qt and bypasses this function; the same holds for ShowNormal and
    // ShowMaximized.
    void SetWindowTitle(const QString &strTitle);
    QString GetWindowTitle() const;

    void SetScaleRect(const FyGUI::StructScaleRect &struScale);
    // By value: restoring hands in the window's own saved rectangle, which this overwrites.
    void UpdateScaleRect(FyGUI::StructScaleRect struScale, bool bMaximized, bool bSelfAdapted);
    FyGUI::StructScaleRect GetScaleRect() const;
    FyGUI::StructScaleRect GetNormalScaleRect() const;
    void SetScalePrecision(double dPrecision);
    double GetScalePrecision() const;

    void SetWindowSelectedEnable(bool bSelected);
    bool GetWindowSelectedEnable() const;
    void SetWindowZValue(int iZValue);
    int GetWindowZValue() const;
    void SetWindowVolumeBtn(bool bOn);
    bool GetWindowVolumeBtnStatus() const;

    void SetWindowSource(const MorrowLogic::tagVideoWallSource &struSource, bool bReplace);
    void SetWindowSources(const std::vector<MorrowLogic::tagVideoWallSource> &vecSources,
                          bool bReplace);
    MorrowLogic::tagVideoWallSource GetWindowSource() const;
    std::vector<MorrowLogic::tagVideoWallSource> GetWindowSources() const;
    bool HasWindowSource() const;
    void ClearWindowSource();
    // Hands out a reference, not a copy, so use it at once and do not keep it beyond the window's
    // life.
    const TVWallWindowSources &Sources() const;

    // The video widget, made on the first call as a native window below the title bar; the
    // screen then hosts native video (FyTVWallDisplayScreen::HostNativeVideo).
    QWidget *GetWindowWidget();
    void DeleteWindowWidget();
    void SetWindowUpdateEnable(bool bEnable);
    void SetWindowVideoWidgetText(const QString &strText);

    bool IsMaximized() const;
    bool IsSelfAdapted() const;
    void ShowMaximized();
    void ShowNormal();
    void ShowSelfAdated();
    /// bEnable false: the window counts as maximised, its maximise button says "Restore" and
    /// shows the skin's Restore.png (a drawn pair of frames without one); true: back to "Max"
    /// and the icon the button was made with.
    void EnableMaximized(bool bEnable);
    void EnableSelfAdapted(bool bEnable);

    /// Does what a click on the maximise button does, reported with SignalLayoutEdited.
    void ToggleMaximized();
    /// What undo and redo restore of the window (its place from the bottom of its screen's
    /// stacking order as the stacking value).
    TVWallWindowState GetLayoutState() const;
    /// Puts the window into struState exactly, keeping its free mode, and emits
    /// SignalGeoChanged even where the change is within the precision.
    void SetLayoutState(const TVWallWindowState &struState);
    /// Places the window where its scale rectangle says again, after a cancelled drag.
    void RestoreScaleGeometry();
    /// Shows or hides the keyboard focus ring.
    void SetFocusShown(bool bShown);
    bool IsFocusShown() const;
    FyTVWallDisplayScreen *GetScreen() const;
    FyTVWallDisplayTitleItem *GetTitleItem() const;
    /// Does what Qt does for a sub-window being shown: makes it its screen's active window,
    /// which takes the focus. The screen calls it once the windows shown with it are all shown.
    void ActivateAsShown();

Q_SIGNALS:
    void SignalCloseBtnClicked();
    void SignalVolemeBtnClicked();
    void SignalGeoChanged(const FyGUI::StructScaleRect &struScale);
    void SignalDoubleClickedSelectedChanged();
    /// The operator maximised, restored or fitted the window (a TVWallLayoutCommand::Kind),
    /// which was in struBefore until then.
    void SignalLayoutEdited(int iKind, const UICommonMdl::TVWallWindowState &struBefore);

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    void moveEvent(QMoveEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;

private Q_SLOTS:
    void OnShowMaxOrNormal();
    void OnWindowSelfAdaptionBtnClicked();

private:
    // The pointer is const, so one private object serves the window for its whole life and cannot
    // be swapped or moved out.
    const std::unique_ptr<FyTVWallDisplayWindowPrivate> d;
    friend class FyTVWallDisplayWindowPrivate;

private:
    Q_DISABLE_COPY(FyTVWallDisplayWindow)
};

} // namespace UICommonMdl
