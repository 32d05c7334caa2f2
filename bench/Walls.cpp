// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "Walls.h"

#include "UI/TVWallOperateWnd/TVWallDisplayWnd/TVWallDisplayWnd.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"
#include "UI/TVWallOperateWnd/TVWallOperateWnd.h"
#include "UI/TVWallOperateWnd/TVWallWindowSection.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGraphicsWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QWindow>

using UICommonMdl::FyTVWallOperateWnd;

namespace Bench {

namespace {

// Window user data: a number per window, so the editing view's items can be found by it.
int WindowId(int iScreen, int iWindow)
{
    return iScreen * 10000 + iWindow + 1;
}

QRect Scaled(const FyGUI::StructScaleRect &rect, const QSize &size)
{
    return QRect(
        QPoint(int(rect.dLeft * size.width()), int(rect.dTop * size.height())),
        QPoint(int(rect.dRight * size.width()) - 1, int(rect.dBottom * size.height()) - 1));
}

QRectF ScaledF(const FyGUI::StructScaleRect &rect, const QSizeF &size)
{
    return QRectF(QPointF(rect.dLeft * size.width(), rect.dTop * size.height()),
                  QPointF(rect.dRight * size.width(), rect.dBottom * size.height()));
}

} // namespace

const char *ViewName(View eView)
{
    return eView == View::Live ? "live" : "editing";
}

void BuildWall(FyTVWallOperateWnd &facade, int iWindows)
{
    facade.SetTVWallGridCount(WallSide, WallSide);
    for (int s = 0; s < ScreenCount; ++s)
        facade.AddScreen(ScreenRect(s), QVariant(QStringLiteral("screen-%1").arg(s)));
    OpenWindows(facade, iWindows);
}

void OpenWindows(FyTVWallOperateWnd &facade, int iWindows)
{
    const int iPerSide = WindowsPerSide(iWindows);
    for (int s = 0; s < ScreenCount; ++s) {
        for (int w = 0; w < iPerSide * iPerSide; ++w)
            facade.OpenWindow(s, WindowRect(w, iPerSide), QVariant(WindowId(s, w)));
    }
}

void ShowAndPaint(QWidget &widget)
{
    widget.resize(FacadeSize);
    widget.show();
    // No sleeping wait: the offscreen platform exposes a window within a few event rounds.
    for (int i = 0; i < 100 && !(widget.windowHandle() && widget.windowHandle()->isExposed()); ++i)
        Flush();
    // A real window system (the video cases) answers in its own time.
    if (!widget.windowHandle() || !widget.windowHandle()->isExposed())
        (void)QTest::qWaitForWindowExposed(&widget);
    if (!widget.windowHandle() || !widget.windowHandle()->isExposed())
        qFatal("the benchmark's window was never exposed");
    Flush();
}

OurWall::OurWall(View eView, int iWindows)
    : m_eView(eView)
    , m_iWindows(iWindows)
    , m_pFacade(std::make_unique<FyTVWallOperateWnd>())
{
    m_pFacade->SetShowMode(eView == View::Live ? 1 : 0);
    m_pFacade->resize(FacadeSize);
    BuildWall(*m_pFacade, iWindows);
    ShowAndPaint(*m_pFacade);
}

OurWall::~OurWall() = default;

QWidget &OurWall::TopLevel() const
{
    return *m_pFacade;
}

QGraphicsWidget *OurWall::EditingItem(int iScreen, int iWindow) const
{
    if (m_mapItems.isEmpty()) {
        auto *pView = m_pFacade->findChild<UICommonMdl::FyTVWallNormalWnd *>();
        const QList<QGraphicsItem *> lstItems = pView->scene()->items();
        for (QGraphicsItem *pItem : lstItems) {
            const QVariant id = pItem->data(101);
            if (pItem->isWidget() && id.userType() == QMetaType::Int)
                m_mapItems.insert(id.toInt(), static_cast<QGraphicsWidget *>(pItem));
        }
    }
    return m_mapItems.value(WindowId(iScreen, iWindow));
}

QPoint OurWall::WindowGrip(int iScreen, int iWindow) const
{
    if (m_eView == View::Live) {
        auto *pView = m_pFacade->findChild<UICommonMdl::FyTVWallDisplayWnd *>();
        const QList<QMdiArea *> lstScreens
            = pView->findChildren<QMdiArea *>(QString(), Qt::FindDirectChildrenOnly);
        QMdiSubWindow *pWindow
            = lstScreens.at(iScreen)->subWindowList(QMdiArea::CreationOrder).at(iWindow);
        return pWindow->mapTo(m_pFacade.get(), pWindow->rect().center());
    }
    // The small windows of a full editing wall carry title buttons across their middle: the
    // pointer takes the window just inside its move zone, at mid-height, clear of the buttons.
    auto *pView = m_pFacade->findChild<UICommonMdl::FyTVWallNormalWnd *>();
    QGraphicsWidget *pItem = EditingItem(iScreen, iWindow);
    const QRectF rect = pItem->boundingRect();
    const QPointF ptGrip(rect.left() + UICommonMdl::TVWallWindowSection::Margin + 2,
                         rect.center().y());
    const QPointF ptScene = pItem->mapToScene(ptGrip);
    return pView->viewport()->mapTo(m_pFacade.get(), pView->mapFromScene(ptScene));
}

QWidget *OurWall::WheelTarget() const
{
    if (m_eView == View::Live)
        return m_pFacade->findChild<UICommonMdl::FyTVWallDisplayWnd *>();
    return m_pFacade->findChild<UICommonMdl::FyTVWallNormalWnd *>()->viewport();
}

void OurWall::AddSources(int iPerWindow)
{
    const int iPerSide = WindowsPerSide(m_iWindows);
    for (int s = 0; s < ScreenCount; ++s) {
        for (int w = 0; w < iPerSide * iPerSide; ++w) {
            std::vector<MorrowLogic::tagVideoWallSource> vecSources;
            for (int k = 0; k < iPerWindow; ++k) {
                MorrowLogic::tagVideoWallSource source;
                source.bValid = true;
                source.strText1 = "device-" + std::to_string(s * 100 + w);
                source.iValue1 = k;
                source.strText2 = "Camera " + std::to_string(k + 1) + " / Gate North";
                source.strText3
                    = "rtsp://10.0.0." + std::to_string(w % 250) + "/stream" + std::to_string(k);
                source.nValue2 = WindowId(s, w);
                vecSources.push_back(source);
            }
            m_pFacade->SetWindowSourceInfos(s, w, vecSources, true);
        }
    }
}

void OurWall::RestoreLayout()
{
    const int iPerSide = WindowsPerSide(m_iWindows);
    for (int w = 0; w < iPerSide * iPerSide; ++w)
        m_pFacade->SetWindowScale(WorkScreen, w, WindowRect(w, iPerSide));
    // Switching to single selection clears the selected screen's windows in both views.
    m_pFacade->SetWindowSelectionMode(FyTVWallOperateWnd::MultiSelection);
    m_pFacade->SetWindowSelectionMode(FyTVWallOperateWnd::SingleSelection);
    Flush();
}

BareWall::BareWall(View eView, int iWindows)
    : m_eView(eView)
    , m_iWindows(iWindows)
    , m_pTop(std::make_unique<QWidget>())
{
    m_pTop->resize(FacadeSize);
    Build();
    ShowAndPaint(*m_pTop);
}

BareWall::~BareWall() = default;

void BareWall::Build()
{
    const int iPerSide = WindowsPerSide(m_iWindows);
    if (m_eView == View::Live) {
        m_pContainer = new QWidget(m_pTop.get());
        m_pContainer->resize(m_pTop->size());
        for (int s = 0; s < ScreenCount; ++s) {
            auto *pArea = new QMdiArea(m_pContainer);
            pArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            pArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_lstAreas << pArea;
            QList<QMdiSubWindow *> lstWindows;
            for (int w = 0; w < iPerSide * iPerSide; ++w) {
                auto *pChild = new QWidget;
                pChild->setAutoFillBackground(true);
                lstWindows << pArea->addSubWindow(pChild, Qt::FramelessWindowHint);
            }
            m_lstSubWindows << lstWindows;
        }
        PlaceLive();
        if (m_pTop->isVisible())
            m_pContainer->show();
        return;
    }
    m_pView = new QGraphicsView(m_pTop.get());
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->resize(m_pTop->size());
    auto *pScene = new QGraphicsScene(m_pView);
    const QSizeF sizeScene(m_pTop->size());
    pScene->setSceneRect(QRectF(QPointF(0, 0), sizeScene));
    m_pView->setScene(pScene);
    for (int s = 0; s < ScreenCount; ++s) {
        auto *pScreen = new QGraphicsWidget;
        pScreen->setAutoFillBackground(true);
        const QRectF rectScreen = ScaledF(ScreenRect(s), sizeScene);
        pScreen->setGeometry(rectScreen);
        pScene->addItem(pScreen);
        m_lstScreens << pScreen;
        QList<QGraphicsWidget *> lstItems;
        for (int w = 0; w < iPerSide * iPerSide; ++w) {
            auto *pItem = new QGraphicsWidget(pScreen);
            pItem->setAutoFillBackground(true);
            pItem->setFlag(QGraphicsItem::ItemIsSelectable);
            pItem->setGeometry(ScaledF(WindowRect(w, iPerSide), rectScreen.size()));
            lstItems << pItem;
        }
        m_lstItems << lstItems;
    }
    if (m_pTop->isVisible())
        m_pView->show();
}

void BareWall::Clear()
{
    delete m_pContainer;
    delete m_pView;
    m_pContainer = nullptr;
    m_pView = nullptr;
    m_lstAreas.clear();
    m_lstSubWindows.clear();
    m_lstScreens.clear();
    m_lstItems.clear();
    m_lstStartPos.clear();
    m_lstStartWidgetPos.clear();
}

void BareWall::PlaceLive()
{
    const int iPerSide = WindowsPerSide(m_iWindows);
    for (int s = 0; s < m_lstAreas.size(); ++s) {
        QMdiArea *pArea = m_lstAreas.at(s);
        pArea->setGeometry(Scaled(ScreenRect(s), m_pContainer->size()));
        // A hidden area lays out its viewport only when shown.
        const QSize sizeArea = pArea->contentsRect().size();
        for (int w = 0; w < m_lstSubWindows.at(s).size(); ++w)
            m_lstSubWindows.at(s).at(w)->setGeometry(Scaled(WindowRect(w, iPerSide), sizeArea));
    }
}

QPoint BareWall::WindowGrip(int iScreen, int iWindow) const
{
    if (m_eView == View::Live) {
        QMdiSubWindow *pWindow = m_lstSubWindows.at(iScreen).at(iWindow);
        return pWindow->mapTo(m_pTop.get(), pWindow->rect().center());
    }
    QGraphicsWidget *pItem = m_lstItems.at(iScreen).at(iWindow);
    const QPointF ptScene = pItem->mapToScene(pItem->boundingRect().center());
    return m_pView->viewport()->mapTo(m_pTop.get(), m_pView->mapFromScene(ptScene));
}

void BareWall::MoveWindows(const QList<int> &lstWindows, const QPoint &ptDelta)
{
    if (m_eView == View::Live) {
        if (m_lstStartWidgetPos.isEmpty()) {
            for (QMdiSubWindow *pWindow : qAsConst(m_lstSubWindows[WorkScreen]))
                m_lstStartWidgetPos << pWindow->pos();
        }
        for (int w : lstWindows)
            m_lstSubWindows[WorkScreen][w]->move(m_lstStartWidgetPos.at(w) + ptDelta);
        return;
    }
    if (m_lstStartPos.isEmpty()) {
        for (QGraphicsWidget *pItem : qAsConst(m_lstItems[WorkScreen]))
            m_lstStartPos << pItem->pos();
    }
    for (int w : lstWindows)
        m_lstItems[WorkScreen][w]->setPos(m_lstStartPos.at(w) + ptDelta);
}

void BareWall::Zoom(double dFactor)
{
    if (m_eView == View::Live) {
        m_pContainer->resize(m_pTop->size() * dFactor);
        PlaceLive();
        return;
    }
    m_pView->setTransform(QTransform::fromScale(dFactor, dFactor));
}

void BareWall::Rebuild(View eView)
{
    Clear();
    m_eView = eView;
    Build();
}

} // namespace Bench
