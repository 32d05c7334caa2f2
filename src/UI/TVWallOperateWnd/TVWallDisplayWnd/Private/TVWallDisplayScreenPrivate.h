// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"
#include "UI/TVWallOperateWnd/TVWallLayoutCommand.h"
#include "UI/TVWallOperateWnd/TVWallSnapRule.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QVector>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class QLabel;
class QMouseEvent;
class QObject;
class QWidget;

namespace UICommonMdl {

class FyTVWallDisplayFrame;
class FyTVWallDisplayScreen;
class FyTVWallDisplayWindow;
class QOSDShowLabel;

// The state of a live screen, shared by the files of its concerns: TVWallDisplayScreen.cpp
// (windows and properties), ...Editing.cpp (mouse editing of windows, rubber band, drawn
// area), ...Captions.cpp (OSD labels), ...Paint.cpp and ...Positioning.cpp (the helpers of
// the pan-tilt-zoom rectangle).
class FyTVWallDisplayScreenPrivate
{
public:
    static constexpr int OsdLabelCount = 8;

    explicit FyTVWallDisplayScreenPrivate(FyTVWallDisplayScreen *q)
        : q_ptr(q)
    { }

    FyTVWallDisplayWnd::SelectionMode Mode() const;
    double Precision() const;
    int IndexOf(const QObject *pObject) const;
    // Activates the windows shown since the previous call as Qt would have, one after the
    // other: where that leaves the activation history as activating the last one does, only
    // the last one is activated.
    void ActivateShownWindows();

    // Editing
    void CreateFrames();
    QPoint ToScreen(const QMouseEvent *pEvent) const;
    bool DeselectAll();
    bool SelectIntersecting(const QRect &rect);
    void WindowPress(FyTVWallDisplayWindow *pWindow, QMouseEvent *pEvent);
    void WindowMove(FyTVWallDisplayWindow *pWindow, QMouseEvent *pEvent);
    void WindowRelease(FyTVWallDisplayWindow *pWindow, int iWindow, QMouseEvent *pEvent);
    void ResizeWindow(FyTVWallDisplayWindow *pWindow, const QPoint &ptMouse, int iSnap);
    void MoveGroup(const QPoint &ptMouse, int iSnap);
    void CommitGroup();
    // Snapping: the distance for this step (0 while Alt is held or snapping is off), the
    // lines the windows not in lstMoving offer, and the guides along the lines snapped to.
    int SnapDistance(const QMouseEvent *pEvent) const;
    TVWallSnapRule::Lines SnapLines(const QList<FyTVWallDisplayWindow *> &lstMoving) const;
    void ShowGuides(const TVWallSnapRule::Guides &guides);
    // A move released over another screen of the view: the moved windows go back to where
    // the press found them, and each is to be reported where it lands on that screen (in
    // window order). Empty when the release is not over another screen or dropping is off.
    struct Drop
    {
        QPointer<FyTVWallDisplayWindow> pWindow;
        FyGUI::StructScaleRect struScale;
    };
    QVector<Drop> DropOnOtherScreen(const QMouseEvent *pEvent,
                                    QPointer<FyTVWallDisplayScreen> &pTarget);
    void ReportDrops(const QVector<Drop> &vecDrops, const QPointer<FyTVWallDisplayScreen> &pTarget);
    // Sets each window's scale rectangle from its geometry and reports the edit; true when
    // any window changed.
    bool CommitWindows(const QList<FyTVWallDisplayWindow *> &lstWindows,
                       TVWallLayoutCommand::Kind eKind);
    // The pressed window went away before its release: forget the drag.
    void AbortWindowDrag();
    static void ShowFrame(FyTVWallDisplayFrame *pFrame, const QRect &rect);
    static void HideFrame(FyTVWallDisplayFrame *pFrame);

    // Captions
    void CreateCaptions();
    void HideCaptions();
    void DeleteCaptions();
    int LabelIndex(const QObject *pObject) const;
    QRect OsdRect(const FyGUI::StructOSDInfo &struInfo) const;
    void LayoutScrollingLabel(size_t i);
    void LayoutStaticLabel(size_t i);
    // Captions are placed in fractions of the screen: a resize (the facade's zoom) places the
    // shown ones again.
    void RelayoutShownCaptions();
    // Over native video the labels need native windows of their own.
    void HostCaptionsNatively();

    FyTVWallDisplayScreen *const q_ptr;
    FyTVWallDisplayWnd *m_pWnd = nullptr;
    int m_iRows = 0;
    int m_iCols = 0;
    QVariant m_varUserData;
    FyGUI::StructScaleRect m_struScale;
    QString m_strContentText;
    bool m_bSelected = false;
    QList<FyTVWallDisplayWindow *> m_lstWindows;
    FyTVWallDisplayFrame *m_pRubberBandFrame = nullptr;
    FyTVWallDisplayFrame *m_pAreaFrame = nullptr;
    // One-pixel guide lines: vertical, horizontal.
    QWidget *m_pGuideX = nullptr;
    QWidget *m_pGuideY = nullptr;
    TVWallSnapRule::Guides m_guides;
    bool m_bBackColorEnable = false;
    QColor m_clrBack;
    bool m_bBaseMapShow = false;
    std::string m_strBaseMap;
    bool m_bDeviceType = false;
    bool m_bPtzSelectEnable = false;
    QPoint m_ptPtzStart;
    QPoint m_ptPtzEnd;
    bool m_bNativeVideo = false;
    // The windows shown with the screen, in order, until their viewport is shown.
    QVector<QPointer<FyTVWallDisplayWindow>> m_vecShownWindows;
    bool m_bViewportShown = false;

    // Editing
    QPoint m_ptPress;
    QPoint m_ptCurrent;
    bool m_bAreaPressed = false;
    bool m_bMoving = false;
    bool m_bResizing = false;
    bool m_bRubberBand = false;
    bool m_bPressOnUnselected = false;
    bool m_bDrawing = false;
    int m_iSection = 0;
    QPoint m_ptPressInWindow;
    bool m_bWindowPressed = false;
    // The window m_bWindowPressed refers to; compared only, never dereferenced.
    const FyTVWallDisplayWindow *m_pPressedWindow = nullptr;
    QPoint m_ptWndTopLeft;
    QPoint m_ptWndTopRight;
    QPoint m_ptWndBottomLeft;
    QPoint m_ptWndBottomRight;
    int m_iRightOffset = 0;
    int m_iBottomOffset = 0;
    QMap<FyTVWallDisplayWindow *, QPoint> m_mapMovePos;
    bool m_bDragCancelled = false;

    // Captions
    std::vector<FyGUI::StructOSDInfo> m_vecOSDInfo;
    std::vector<FyGUI::StructOSDInfo> m_vecStaticOSDInfo;
    std::array<QLabel *, OsdLabelCount> m_arrStaticLabels {};
    std::array<QOSDShowLabel *, OsdLabelCount> m_arrLabels {};
};

} // namespace UICommonMdl
