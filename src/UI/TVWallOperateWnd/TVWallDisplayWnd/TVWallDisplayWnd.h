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

namespace UICommonMdl {

class FyTVWallDisplayScreen;
class FyTVWallDisplayWndPrivate;

// The live display view of the TV wall: paints the monitor grid and holds one screen per
// AddScreen call, forwarding screen and window operations by index and relaying the screens'
// signals with the screen index in front.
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

    // The screen at iScreen, or null.
    FyTVWallDisplayScreen *GetScreen(int iScreen) const;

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
