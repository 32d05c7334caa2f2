/*
 * Looks up the scene, screens and windows of the wall view, pins the eagle eye to the viewport's
 * corner and zooms the view. Screen and window lookups go through the view's screen list by
 * position and give null when nothing matches, so callers must check the result.
 */
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWndPrivate.h"

#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalEagleEye.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScene.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalStyle.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalWindow.h"

#include <algorithm>
#include <cmath>

namespace UICommonMdl {

FyTVWallNormalScene *FyTVWallNormalWndPrivate::Scene() const
{
    // Null when the view has no scene or one of another type.
    return qobject_cast<FyTVWallNormalScene *>(q_ptr->scene());
}

FyTVWallNormalScreen *FyTVWallNormalWndPrivate::ScreenAt(int iScreen) const
{
    // Takes any index, including the -1 that stands for no selected screen.
    return iScreen >= 0 && iScreen < m_lstScreens.size() ? m_lstScreens.at(iScreen) : nullptr;
}

FyTVWallNormalWindow *FyTVWallNormalWndPrivate::WindowAt(int iScreen, int iWindow) const
{
    const FyTVWallNormalScreen *pScreen = ScreenAt(iScreen);
    return pScreen ? pScreen->ItemAt(iWindow) : nullptr;
}

FyTVWallNormalScreen *FyTVWallNormalWndPrivate::FirstSelectedScreen() const
{
    // Asks the screens themselves in list order and does not read m_iSelectedScreen.
    const auto it
        = std::find_if(m_lstScreens.cbegin(), m_lstScreens.cend(),
                       [](const FyTVWallNormalScreen *pScreen) { return pScreen->IsSelected(); });
    return it != m_lstScreens.cend() ? *it : nullptr;
}

QPointF FyTVWallNormalWndPrivate::EagleEyeCorner() const
{
    // The viewport, not the whole view, so that a frame does not push the overview out.
    const QSize viewSize = q_ptr->viewport()->size();
    const QSizeF eyeSize = m_pEagleEye ? m_pEagleEye->boundingRect().size() : QSizeF();
    // A viewport 800 wide and an eye 200 wide give 799 - 200 + 1 = 600; a fraction is cut off.
    const int x = static_cast<int>(std::trunc((viewSize.width() - 1) - eyeSize.width() + 1));
    const int y = static_cast<int>(std::trunc((viewSize.height() - 1) - eyeSize.height() + 1));
    // The scene point depends on the current scroll and zoom, so it goes stale once either
    // changes.
    return q_ptr->mapToScene(QPoint(x, y));
}

void FyTVWallNormalWndPrivate::PlaceEagleEye()
{
    if (m_pEagleEye)
        m_pEagleEye->setPos(EagleEyeCorner());
}

void FyTVWallNormalWndPrivate::Zoom(int iDelta)
{
    using namespace TVWallNormalStyle;
    QTransform transform = q_ptr->transform();
    double dScaleX = 0.0;
    double dScaleY = 0.0;
    // Zero and negative deltas both zoom out.
    if (iDelta >= 1) {
        transform.scale(ZoomStep, ZoomStep);
        // The step is applied first and then capped, so a step past the limit lands exactly on
        // MaxZoom.
        dScaleX = std::min(transform.m11(), MaxZoom);
        dScaleY = std::min(transform.m22(), MaxZoom);
    } else {
        transform.scale(1 / ZoomStep, 1 / ZoomStep);
        dScaleX = std::max(transform.m11(), MinZoom);
        dScaleY = std::max(transform.m22(), MinZoom);
    }
    q_ptr->setTransform(QTransform(dScaleX, transform.m12(), transform.m13(), transform.m21(),
                                   dScaleY, transform.m23(), transform.m31(), transform.m32(),
                                   transform.m33()));
}

} // namespace UICommonMdl
