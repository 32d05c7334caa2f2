// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#pragma once

#include "BenchSupport.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QSizeF>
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
    // Where the pointer presses a window to resize it: just inside its bottom-right corner.
    QPoint ResizeGrip(int iScreen, int iWindow) const;
    // The window's size in pixels of its screen, from its stored rectangle.
    QSizeF WindowSize(int iScreen, int iWindow) const;
    // The widget that receives the wheel for a zoom step and the point in it.
    QWidget *WheelTarget() const;
    void AddSources(int iPerWindow);
    // Puts the work screen's windows back where BuildWall put them.
    void RestoreLayout();

private:
    QGraphicsWidget *EditingItem(int iScreen, int iWindow) const;
    QMdiSubWindow *LiveWindow(int iScreen, int iWindow) const;

    View m_eView;
    int m_iWindows;
    std::unique_ptr<UICommonMdl::FyTVWallOperateWnd> m_pFacade;
    mutable QHash<int, QGraphicsWidget *> m_mapItems;
};

// What the bare live wall's sub-windows look like: frameless (one child filling the window,
// moved and resized by a plain mouse handler) or with Qt's own title bar and frame.
enum class Frame { Frameless, Titled };

class BareMouse;

// The same wall in bare Qt: QMdiAreas holding QMdiSubWindows with one child each (live), or a
// QGraphicsScene of 16 parent QGraphicsWidgets holding one movable, selectable QGraphicsWidget
// per window (editing). Input goes through the same QWindow as ours: a plain mouse handler
// moves or resizes the live wall's frameless sub-windows; the editing items move under Qt's
// own mouse handling (and resize by a plain handler on their bottom and right edge bands); a
// wheel event zooms either view.
class BareWall
{
public:
    BareWall(View eView, int iWindows, Frame eFrame = Frame::Frameless);
    ~BareWall();
    Q_DISABLE_COPY(BareWall)

    QWidget &TopLevel() const { return *m_pTop; }
    View GetView() const { return m_eView; }
    int Windows() const { return m_iWindows; }
    Frame GetFrame() const { return m_eFrame; }
    QPoint WindowGrip(int iScreen, int iWindow) const;
    QPoint ResizeGrip(int iScreen, int iWindow) const;
    QSizeF WindowSize(int iScreen, int iWindow) const;
    // The widget that receives the wheel for a zoom step.
    QWidget *WheelTarget() const;
    // Selects the work screen's windows that a press on one of them then moves together.
    void SelectGroup(const QList<int> &lstWindows);
    // Puts the work screen's windows back and clears the selection.
    void RestoreLayout();
    // Resizes the live wall's container (re-placing every screen and window) or scales the
    // editing view, as a zoom step does.
    void Zoom(double dFactor);
    // One wheel step: the zoom grows or shrinks by 1.5 within 1 to 10, as ours does.
    void ZoomStep(bool bIn);
    // Replaces the wall by one of the other view with the same windows.
    void Rebuild(View eView);
    // The deletes the facade offers, done the bare way: every window one by one (the first
    // of its screen each time), every window of every screen, every screen with its windows.
    void DeleteEachWindow();
    void DeleteAllWindows();
    void DeleteAllScreens();
    // Windows left on the wall.
    int WindowCount() const;
    // True when a click made the window the selected item or its area's active sub-window.
    bool IsSelected(int iScreen, int iWindow) const;

private:
    void Build();
    void Clear();
    void PlaceLive();

    View m_eView;
    int m_iWindows;
    Frame m_eFrame;
    std::unique_ptr<QWidget> m_pTop;
    std::unique_ptr<BareMouse> m_pMouse;
    double m_dZoom = 1.0;
    QWidget *m_pContainer = nullptr;
    QList<QMdiArea *> m_lstAreas;
    QList<QList<QMdiSubWindow *>> m_lstSubWindows;
    QGraphicsView *m_pView = nullptr;
    QList<QGraphicsWidget *> m_lstScreens;
    QList<QList<QGraphicsWidget *>> m_lstItems;
};

} // namespace Bench
