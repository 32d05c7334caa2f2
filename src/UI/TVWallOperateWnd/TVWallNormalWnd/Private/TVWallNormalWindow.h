// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"
#include "UI/TVWallOperateWnd/TVWallLayoutCommand.h"
#include "UI/TVWallOperateWnd/TVWallWindowSources.h"

#include "uicommonmodule_export.h"

#include <QGraphicsWidget>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace UICommonMdl {

class FyTVWallNormalTitleItem;
class FyTVWallNormalWindowPrivate;

// A display window on a screen of the editing view, placed by a scale rectangle of its screen.
class UICOMMONMODULE_EXPORT FyTVWallNormalWindow : public QGraphicsWidget
{
    Q_OBJECT
public:
    // Button codes stored under item data key 100 of the title buttons.
    enum ButtonType {
        // Close is 0, the same number an empty QVariant converts to, so readers test isValid
        // before comparing.
        ButtonType_Close = 0,
        ButtonType_Max = 1,
        ButtonType_SelfAdaption = 2,
        ButtonType_Volume = 3
    };
    Q_ENUM(ButtonType)

    FyTVWallNormalWindow(QGraphicsWidget *parent, bool bTitleShow, bool bFreeMode,
                         bool bAudioBtnVisible);
    ~FyTVWallNormalWindow() override;

    void SetScaleRect(const FyGUI::StructScaleRect &struScale);
    void UpdateScaleRect(FyGUI::StructScaleRect struScale, bool bMaximized, bool bSelfAdapted);
    FyGUI::StructScaleRect GetScaleRect() const;
    void SetScalePrecision(double dPrecision);
    double GetScalePrecision() const;

    void ShowMaximized();
    void ShowNormal();
    void ShowSelfAdated();
    bool IsMaximized() const;
    bool IsSelfAdapted() const;
    void EnableMaximized(bool bEnable);
    void EnableSelfAdapted(bool bEnable);

    void SetWindowTitle(const QString &strTitle);
    QString GetWindowTitle() const;
    void SetWindowTitleShow(bool bShow);
    void SetTitleVisible();
    void UpdateWindowFreeMode(bool bFreeMode);
    bool IsInTitleArea(const QPointF &pos) const;
    /// Does what a click on the title button eType does; a maximise, restore or fit is
    /// reported with SignalLayoutEdited.
    void TriggerTitleButton(ButtonType eType);
    /// What undo and redo restore of the window (its item z value as the stacking value).
    TVWallWindowState GetLayoutState() const;
    /// Puts the window into struState exactly, keeping its free mode, and emits
    /// SignalGeoChanged even where the change is within the precision.
    void SetLayoutState(const TVWallWindowState &struState);
    /// Places the item where its scale rectangle says again, after a cancelled drag.
    void RestoreScaleGeometry();
    /// Shows or hides the keyboard focus ring.
    void SetFocusShown(bool bShown);
    bool IsFocusShown() const;
    QGraphicsItem *GetTitleButton(ButtonType eType) const;
    FyTVWallNormalTitleItem *GetTitleItem() const;

    void SetContentText(const QString &strText);
    QString GetContentText() const;
    void SetShowPicPath(bool bShow);
    void SetSnapPicPath(const QString &strPath);

    void SetWindowVolumeBtn(bool bOn);
    bool GetWindowVolumeBtnStatus() const;

    void SetOpenWndZValue(double dZValue);
    double GetWindowZValue() const;
    // Passing false makes the window ignore its next mouse release only.
    void SetEmitTitleBtnsSignalEnable(bool bEnable);

    void SetOpenWindowUserData(const QVariant &userData);
    QVariant GetOpenWindowUserData() const;

    void SetWindowSource(const MorrowLogic::tagVideoWallSource &struSource, bool bReplace);
    void SetWindowSources(const std::vector<MorrowLogic::tagVideoWallSource> &vecSources,
                          bool bReplace);
    MorrowLogic::tagVideoWallSource GetWindowSource() const;
    std::vector<MorrowLogic::tagVideoWallSource> GetWindowSources() const;
    bool HasWindowSource() const;
    const TVWallWindowSources &Sources() const;
    void ClearWindowSource();

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

Q_SIGNALS:
    void SignalCloseBtnClicked();
    void SignalAudioBtnClicked();
    void SignalGeoChanged(const FyGUI::StructScaleRect &struScale);
    void SignalDoubleClickedSelectedChanged();
    /// The operator maximised, restored or fitted the window (a TVWallLayoutCommand::Kind),
    /// which was in struBefore until then.
    void SignalLayoutEdited(int iKind, const UICommonMdl::TVWallWindowState &struBefore);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    bool sceneEvent(QEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private Q_SLOTS:
    void OnGeometryChanged();

private:
    Q_DISABLE_COPY(FyTVWallNormalWindow)

    bool IsFreeMode() const;
    void UpdateChildrenContainment();
    void ApplyGeometry();
    void HideFixedTitleButtons();
    void RestoreNormalScale();
    void ReportLayoutEdit(const TVWallWindowState &struBefore);
    void AddTitleButton(ButtonType eType, const QString &strImage, const QString &strToolTip);

    const std::unique_ptr<FyTVWallNormalWindowPrivate> d;
};

} // namespace UICommonMdl
