// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"
#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariant>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class QLabel;
class QMouseEvent;
class QObject;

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

    // Editing
    void CreateFrames();
    QPoint ToScreen(const QMouseEvent *pEvent) const;
    bool DeselectAll();
    bool SelectIntersecting(const QRect &rect);
    void WindowPress(FyTVWallDisplayWindow *pWindow, QMouseEvent *pEvent);
    void WindowMove(FyTVWallDisplayWindow *pWindow, QMouseEvent *pEvent);
    void WindowRelease(FyTVWallDisplayWindow *pWindow, int iWindow, QMouseEvent *pEvent);
    void ResizeWindow(FyTVWallDisplayWindow *pWindow, const QPoint &ptMouse);
    void MoveGroup(const QPoint &ptMouse);
    void CommitGroup();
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
    bool m_bBackColorEnable = false;
    QColor m_clrBack;
    bool m_bBaseMapShow = false;
    std::string m_strBaseMap;
    bool m_bDeviceType = false;
    bool m_bPtzSelectEnable = false;
    QPoint m_ptPtzStart;
    QPoint m_ptPtzEnd;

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

    // Captions
    std::vector<FyGUI::StructOSDInfo> m_vecOSDInfo;
    std::vector<FyGUI::StructOSDInfo> m_vecStaticOSDInfo;
    std::array<QLabel *, OsdLabelCount> m_arrStaticLabels {};
    std::array<QOSDShowLabel *, OsdLabelCount> m_arrLabels {};
};

} // namespace UICommonMdl
