#pragma once

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPolygonF>
#include <QRectF>
#include <QVector>

#include "UI/TVWallOperateWnd/TVWallDefine.h"

class QPainter;
class QPen;

namespace UICommonMdl {

// What the overviews of both TV-wall views share: the three skin images, the shapes their
// sizes give, and the dashed monitor grid drawn over the area image.
struct TVWallEagleEyeSkin
{
    // The inner drawing area lies this many pixels inside the overview on each side.
    static constexpr int Inset = 4;

    QPixmap m_pixArea;
    QPixmap m_pixShrink;
    QPixmap m_pixExpand;
    // (0, 0), (aw, 0), (aw, ah), (0, ah) with aw, ah the area image's size.
    QPolygonF m_polyArea;
    // The expand button's hot triangle: (sw, 0), (sw, sh), (0, sh), sw, sh the shrink image's.
    QPolygonF m_polyExpandHot;
    // The collapse triangle in the area's bottom-right corner.
    QPolygonF m_polyShrinkHot;

    // Loads the images from the active skin; a missing image stays null and its shape empty.
    static TVWallEagleEyeSkin Load();

    // The hot zones are tested as integer regions with the odd-even rule.
    static bool InHotZone(const QPolygonF &polyZone, const QPoint &pt);

    static QPen GridPen();
    static QPen FramePen();

    // Positions of the iCount - 1 inner grid lines across fSpan pixels starting at
    // dOrigin + Inset: trunc(dOrigin + Inset + k * (fSpan / iCount) + 0.5), each position once.
    static QVector<int> GridLines(int iCount, float fSpan, double dOrigin);
    // Dashed lines between iRows rows and iCols columns of the inner area of rect.
    static void DrawGrid(QPainter &painter, const QRectF &rect, int iRows, int iCols);

    // A window as an overview shows it: its rectangle in fractions of the whole wall.
    struct Window
    {
        QRectF rectWall;
        bool bSelected = false;
        bool operator==(const Window &other) const
        {
            return rectWall == other.rectWall && bSelected == other.bSelected;
        }
    };
    // Every window of a view, read through the operations both views offer, in screen and
    // window order; the selected screen's selected windows are marked.
    template<typename View> static QVector<Window> WallWindows(const View &view)
    {
        QVector<Window> vecWindows;
        const int iSelectedScreen = view.GetSelectedScreenIndex();
        const QList<int> lstSelected = view.GetSelectedWindowIndexs();
        for (int iScreen = 0; iScreen < view.GetScreenCount(); ++iScreen) {
            FyGUI::StructScaleRect struScreen;
            if (!view.GetScreenScale(iScreen, struScreen))
                continue;
            const int iCount = view.GetWindowCount(iScreen);
            for (int iWindow = 0; iWindow < iCount; ++iWindow) {
                FyGUI::StructScaleRect struWindow;
                if (view.GetWindowScale(iScreen, iWindow, struWindow))
                    vecWindows.append(
                        { ToWall(struScreen, struWindow),
                          iScreen == iSelectedScreen && lstSelected.contains(iWindow) });
            }
        }
        return vecWindows;
    }
    // A window's rectangle on its screen (fractions of the screen) in fractions of the wall.
    static QRectF ToWall(const FyGUI::StructScaleRect &struScreen,
                         const FyGUI::StructScaleRect &struWindow);
    // The windows over the inner area of rect, selected ones in a stronger colour.
    static void DrawWindows(QPainter &painter, const QRectF &rect,
                            const QVector<Window> &vecWindows);
};

} // namespace UICommonMdl
