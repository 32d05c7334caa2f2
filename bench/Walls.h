// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "BenchSupport.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QWidget>

#include <memory>

class QGraphicsView;
class QGraphicsWidget;
class QMdiArea;
class QMdiSubWindow;

namespace UICommonMdl {
class FyTVWallOperateWnd;
}

namespace Bench {

enum class View { Live, Editing };

const char *ViewName(View eView);

// Fills a facade whose show mode is set: grid, 16 screens, iWindows windows.
void BuildWall(UICommonMdl::FyTVWallOperateWnd &facade, int iWindows);
// Opens iWindows windows spread evenly over the facade's 16 screens.
void OpenWindows(UICommonMdl::FyTVWallOperateWnd &facade, int iWindows);
// Shows a top-level widget at the facade's size and waits until it has painted.
void ShowAndPaint(QWidget &widget);

// A wall in our facade, the way a client holds one.
class OurWall
{
public:
    OurWall(View eView, int iWindows);
    ~OurWall();
    Q_DISABLE_COPY(OurWall)

    UICommonMdl::FyTVWallOperateWnd &Facade() const { return *m_pFacade; }
    QWidget &TopLevel() const;
    View GetView() const { return m_eView; }
    int Windows() const { return m_iWindows; }
    // Where the pointer presses a window to select or move it, in top-level coordinates.
    QPoint WindowGrip(int iScreen, int iWindow) const;
    // The widget that receives the wheel for a zoom step and the point in it.
    QWidget *WheelTarget() const;
    void AddSources(int iPerWindow);
    // Puts the work screen's windows back where BuildWall put them.
    void RestoreLayout();

private:
    QGraphicsWidget *EditingItem(int iScreen, int iWindow) const;

    View m_eView;
    int m_iWindows;
    std::unique_ptr<UICommonMdl::FyTVWallOperateWnd> m_pFacade;
    mutable QHash<int, QGraphicsWidget *> m_mapItems;
};

// The same wall in bare Qt: QMdiAreas holding frameless QMdiSubWindows with one child each
// (live), or a QGraphicsScene of 16 parent QGraphicsWidgets holding one QGraphicsWidget per
// window (editing).
class BareWall
{
public:
    BareWall(View eView, int iWindows);
    ~BareWall();
    Q_DISABLE_COPY(BareWall)

    QWidget &TopLevel() const { return *m_pTop; }
    View GetView() const { return m_eView; }
    QPoint WindowGrip(int iScreen, int iWindow) const;
    // Moves windows by a delta from where the drag found them.
    void MoveWindows(const QList<int> &lstWindows, const QPoint &ptDelta);
    // Resizes the live wall's container (re-placing every screen and window) or scales the
    // editing view, as a zoom step does.
    void Zoom(double dFactor);
    // Replaces the wall by one of the other view with the same windows.
    void Rebuild(View eView);

private:
    void Build();
    void Clear();
    void PlaceLive();

    View m_eView;
    int m_iWindows;
    std::unique_ptr<QWidget> m_pTop;
    QWidget *m_pContainer = nullptr;
    QList<QMdiArea *> m_lstAreas;
    QList<QList<QMdiSubWindow *>> m_lstSubWindows;
    QGraphicsView *m_pView = nullptr;
    QList<QGraphicsWidget *> m_lstScreens;
    QList<QList<QGraphicsWidget *>> m_lstItems;
    QList<QPointF> m_lstStartPos;
    QList<QPoint> m_lstStartWidgetPos;
};

} // namespace Bench
