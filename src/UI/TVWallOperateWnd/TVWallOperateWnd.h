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

namespace UICommonMdl {

class FyTVWallOperateWndPrivate;

// The one widget a client drives a TV wall through. Show mode 0 holds the editing view,
// show mode 1 the live view with its overview; every operation goes to the view of the current
// mode and every view signal comes out under its own name. In show mode 1 the facade zooms and
// pans the live view, which is a child larger than the facade.
class UICOMMONMODULE_EXPORT FyTVWallOperateWnd : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FyTVWallOperateWnd)
public:
    enum SelectionMode { NoSelection = 0, SingleSelection = 1, MultiSelection = 2 };
    Q_ENUM(SelectionMode)

    explicit FyTVWallOperateWnd(QWidget *parent = nullptr);
    ~FyTVWallOperateWnd() override;

    void SetShowMode(int iMode);

    void SetTVWallGridCount(int iRows, int iCols);
    int GetRowCount() const;
    int GetColumnCount() const;
    QRect GetTVWallRect() const;
    void SetWindowTitleShow(bool bShow);
    void GetLocalSceneInfo(std::vector<MorrowLogic::tagVideoWallScene> &vecScenes);
    void
    GetLocalAllSources(QMap<int, QMap<int, QVector<MorrowLogic::tagVideoWallSource>>> &mapSources);

    int AddScreen(const FyGUI::StructScaleRect &struScale, const QVariant &varData);
    int AddScreen(const FyGUI::StructScaleRect &struScale, const QIcon &icon,
                  const QString &strTitle, const QVariant &varData);
    bool DeleteAllScreen();
    int GetScreenCount() const;
    void SetScreenUserData(int iScreen, const QVariant &varData);
    QVariant GetScreenUserData(int iScreen) const;
    bool GetScreenScale(int iScreen, FyGUI::StructScaleRect &struScale) const;
    bool SetScreenTitle(int iScreen, const QString &strTitle);
    bool SetScreenContentText(int iScreen, const QString &strText);
    bool SetScreenOSDInfo(int iScreen, std::vector<FyGUI::StructOSDInfo> &vecInfos);
    void SetSelectedScreenIndex(int iScreen);
    void SetPtzFrameSelectedEnable(bool bEnable);
    int GetSelectedScreenIndex() const;
    void SetScreenFreeMode(int iScreen, bool bFreeMode);
    bool IsScreenFreeMode(int iScreen) const;

    /**
     * Opens a window on screen iScreen at struScale, fractions of the screen; returns its
     * index, or -1 without a view, for a bad screen or a rectangle without finite edges with
     * left < right and top < bottom. Edges beyond 0..1 are kept: the window overhangs its
     * screen (as an area drawn past the screen's edge asks), and the export carries them.
     */
    int OpenWindow(int iScreen, const FyGUI::StructScaleRect &struScale, const QVariant &varData);
    bool DeleteWindow(int iScreen, int iWindow);
    void DeleteAllWindows(int iScreen);
    void DeleteAllWindows();
    void SetSelectedWindowIndexs(int iScreen, int iWindow, bool bSelected);
    int GetWindowCount(int iScreen) const;
    QList<int> GetSelectedWindowIndexs() const;
    QList<int> GetUnSelectedWindowIndexs() const;
    QList<int> GetAllWindowIndexs(int iScreen) const;
    void SetWindowUserData(int iScreen, int iWindow, const QVariant &varData);
    QVariant GetWindowUserData(int iScreen, int iWindow) const;
    double GetWindowScalePrecision() const;
    /// Moves and resizes a window to struScale, under the rule of OpenWindow; false, changing
    /// nothing, without a view, for a bad index or a rectangle OpenWindow refuses.
    bool SetWindowScale(int iScreen, int iWindow, const FyGUI::StructScaleRect &struScale);
    bool GetWindowScale(int iScreen, int iWindow, FyGUI::StructScaleRect &struScale) const;
    bool SetWindowZValue(int iScreen, int iWindow, int iZ, bool bRestack);
    int GetWindowZValue(int iScreen, int iWindow) const;
    int GetMaxWindowZValue(int iScreen) const;
    int GetMinWindowZValue(int iScreen) const;
    void SetWindowContentText(int iScreen, int iWindow, const QString &strText);
    void SetWindowShowPicEnable(int iScreen, int iWindow, bool bEnable);
    void SetWindowSnapPicPath(int iScreen, int iWindow, const QString &strPath);
    void SetWindowSourceInfo(int iScreen, int iWindow,
                             const MorrowLogic::tagVideoWallSource &struSource, bool bReplace);
    void SetWindowSourceInfos(int iScreen, int iWindow,
                              const std::vector<MorrowLogic::tagVideoWallSource> &vecSources,
                              bool bReplace);
    MorrowLogic::tagVideoWallSource GetWindowSourceInfo(int iScreen, int iWindow);
    std::vector<MorrowLogic::tagVideoWallSource> GetWindowSourceInfos(int iScreen, int iWindow);
    void ClearWindowSource(int iScreen, int iWindow);
    void SetWindowVolumeBtn(int iScreen, int iWindow, bool bOn);
    bool GetWindowVolumeBtnStatus(int iScreen, int iWindow) const;
    void SetWindowSelectionMode(SelectionMode eMode);
    SelectionMode GetWindowSelectionMode() const;
    QWidget *GetWindowWidget(int iScreen, int iWindow);
    void DeleteWindowWidget(int iScreen, int iWindow);
    void SetWindowVideoWidgetText(int iScreen, int iWindow, const QString &strText);
    bool SetScreenWindowColor(int iScreen, const QColor &color, bool bEnable);
    bool SetScreenBaseMap(int iScreen, std::string strPath, bool bShow);
    void SetWindowUpdateEnable(int iScreen, int iWindow, bool bEnable);
    void SetDeviceType(bool bDeviceType);
    void RecoverEagleEye();
    void SetAudioBtnVisible(bool bVisible);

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
    // Declared for clients that connect to it; no view reports it.
    void SignalScreenSelected(int iScreen);
    void SignalWindowClicked();
    void SignalScreenRightClick(int iScreen);
    void SignalWindow3DSite(int iScreen, int iWindow, int iXPos, int iYPos, int iMultiple);
    void SignalLabelEvent(int iScreen, int iLabelIndex, QEvent *pEvent);

protected:
    void resizeEvent(QResizeEvent *pEvent) override;

private Q_SLOTS:
    void OnWheelEvent(int iDelta, QPoint pt);
    void OnEagleEyeAreaChanged();
    void OnEagleEyeLocated(float fX, float fY);

private:
    const std::unique_ptr<FyTVWallOperateWndPrivate> d;
    friend class FyTVWallOperateWndPrivate;
};

} // namespace UICommonMdl
