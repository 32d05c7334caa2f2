// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"
#include "UI/TVWallOperateWnd/TVWallWindowSources.h"

#include "uicommonmodule_export.h"

#include <QGraphicsWidget>
#include <QString>
#include <QVariant>

#include <vector>

class QGraphicsPixmapItem;

namespace UICommonMdl {

class FyTVWallNormalTitleItem;

// A display window on a screen of the editing view, placed by a scale rectangle of its screen.
class UICOMMONMODULE_EXPORT FyTVWallNormalWindow : public QGraphicsWidget
{
    Q_OBJECT
public:
    // Button codes stored under item data key 100 of the title buttons.
    enum ButtonType {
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
    double GetScalePrecision() const { return m_dScalePrecision; }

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
    QGraphicsItem *GetTitleButton(ButtonType eType) const;
    FyTVWallNormalTitleItem *GetTitleItem() const { return m_pTitleItem; }

    void SetContentText(const QString &strText);
    QString GetContentText() const { return m_strContentText; }
    void SetShowPicPath(bool bShow);
    void SetSnapPicPath(const QString &strPath);

    void SetWindowVolumeBtn(bool bOn);
    bool GetWindowVolumeBtnStatus() const;

    void SetOpenWndZValue(double dZValue);
    double GetWindowZValue() const;
    void SetEmitTitleBtnsSignalEnable(bool bEnable);

    void SetOpenWindowUserData(const QVariant &userData);
    QVariant GetOpenWindowUserData() const;

    void SetWindowSource(const MorrowLogic::tagVideoWallSource &struSource, bool bReplace);
    void SetWindowSources(const std::vector<MorrowLogic::tagVideoWallSource> &vecSources,
                          bool bReplace);
    MorrowLogic::tagVideoWallSource GetWindowSource() const;
    std::vector<MorrowLogic::tagVideoWallSource> GetWindowSources() const;
    bool HasWindowSource() const { return m_sources.HasMain(); }
    const TVWallWindowSources &Sources() const { return m_sources; }
    void ClearWindowSource();

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

Q_SIGNALS:
    void SignalCloseBtnClicked();
    void SignalAudioBtnClicked();
    void SignalGeoChanged(const FyGUI::StructScaleRect &struScale);
    void SignalDoubleClickedSelectedChanged();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private Q_SLOTS:
    void OnGeometryChanged();

private:
    Q_DISABLE_COPY(FyTVWallNormalWindow)

    bool IsFreeMode() const { return m_struScale.bFreeMode; }
    void ApplyGeometry();
    void HideFixedTitleButtons();
    void RestoreNormalScale();
    QGraphicsPixmapItem *CreateTitleButton(ButtonType eType, const QString &strImage,
                                           const QString &strToolTip);

    FyTVWallNormalTitleItem *m_pTitleItem = nullptr;
    FyGUI::StructScaleRect m_struScale;
    FyGUI::StructScaleRect m_struNormalScale;
    double m_dScalePrecision = 0.0;
    QString m_strContentText;
    QString m_strSnapPicPath;
    bool m_bShowPic = false;
    bool m_bMaximized = false;
    bool m_bSelfAdapted = false;
    bool m_bVolumeOn = false;
    QGraphicsPixmapItem *m_pCloseBtn = nullptr;
    QGraphicsPixmapItem *m_pMaxBtn = nullptr;
    QGraphicsPixmapItem *m_pSelfAdaptionBtn = nullptr;
    QGraphicsPixmapItem *m_pVolumeBtn = nullptr;
    bool m_bTitleShow = false;
    bool m_bEmitTitleBtnsSignal = true;
    bool m_bAudioBtnVisible = false;
    double m_dZValue = 0.0;
    TVWallWindowSources m_sources;
};

} // namespace UICommonMdl
