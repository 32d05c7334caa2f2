#pragma once

#include "UI/TVWallOperateWnd/TVWallDefine.h"

#include <QEvent>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QVector>

#include <memory>

class TestSkin;

namespace UICommonMdl {
class FyTVWallNormalScreen;
class FyTVWallNormalWindow;
class FyTVWallNormalWnd;
} // namespace UICommonMdl

FyGUI::StructScaleRect ScaleRect(double dLeft, double dTop, double dRight, double dBottom,
                                 bool bFreeMode = true);

// Writes the title-button images and the title icon, 16 x 16 each, into the test skin.
void WriteTitleButtonImages(TestSkin &skin);

// An editing view shown at a fixed viewport size, driven with real mouse events at scene points.
class NormalWallDriver
{
public:
    explicit NormalWallDriver(const QSize &viewportSize = QSize(800, 600));
    ~NormalWallDriver();

    UICommonMdl::FyTVWallNormalWnd &View() { return *m_pView; }
    UICommonMdl::FyTVWallNormalScreen *Screen(int iScreen) const;
    UICommonMdl::FyTVWallNormalWindow *Window(int iScreen, int iWindow) const;

    void Press(const QPointF &ptScene, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Move(const QPointF &ptScene, Qt::MouseButtons buttons = Qt::LeftButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Release(const QPointF &ptScene, Qt::MouseButton button = Qt::LeftButton);
    void Click(const QPointF &ptScene, Qt::MouseButton button = Qt::LeftButton);
    void DoubleClick(const QPointF &ptScene);
    // Press, iSteps moves along the line, release.
    void Drag(const QPointF &ptFrom, const QPointF &ptTo, int iSteps = 4);
    void Hover(const QPointF &ptScene);
    void Wheel(const QPointF &ptScene, int iDelta);

    // The scene painted at zoom 1 onto black.
    QImage RenderScene() const;
    // What the window shows once every pending update is painted: the incremental repaints.
    QImage Shown() const;
    // What the window shows after the whole viewport is painted again.
    QImage Repainted() const;

private:
    QPoint ToViewport(const QPointF &ptScene) const;
    void Send(QEvent::Type type, const QPointF &ptScene, Qt::MouseButton button,
              Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    std::unique_ptr<UICommonMdl::FyTVWallNormalWnd> m_pView;
};
