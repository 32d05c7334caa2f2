#pragma once

#include "UI/TVWallOperateWnd/TVWallNormalWnd/Private/TVWallNormalScreen.h"
#include "UI/TVWallOperateWnd/TVWallNormalWnd/TVWallNormalWnd.h"

#include <QFlags>
#include <QList>
#include <QObject>

namespace UICommonMdl {

class FyTVWallNormalEagleEye;
class FyTVWallNormalScene;
class FyTVWallNormalWindow;

class FyTVWallNormalWndPrivate
{
public:
    explicit FyTVWallNormalWndPrivate(FyTVWallNormalWnd *q)
        : q_ptr(q)
    { }

    FyTVWallNormalScene *Scene() const;
    FyTVWallNormalScreen *ScreenAt(int iScreen) const;
    FyTVWallNormalWindow *WindowAt(int iScreen, int iWindow) const;
    FyTVWallNormalScreen *FirstSelectedScreen() const;
    // Hands the position of a relaying screen to emitSignal (-1 for a screen no longer in
    // the list); objects that are not screens are ignored.
    template<typename Emit> void RelayFromScreen(QObject *pSender, Emit emitSignal) const
    {
        if (auto *pScreen = qobject_cast<FyTVWallNormalScreen *>(pSender))
            emitSignal(m_lstScreens.indexOf(pScreen));
    }
    // Top-left corner of the eagle eye when it sits in the viewport's bottom-right corner.
    QPointF EagleEyeCorner() const;
    void PlaceEagleEye();
    void Zoom(int iDelta);

    FyTVWallNormalWnd *const q_ptr;
    FyTVWallNormalWnd::SelectionMode m_eSelectionMode = FyTVWallNormalWnd::SingleSelection;
    QFlags<FyTVWallNormalWnd::DragDropMode> m_eDragDropModes;
    QList<FyTVWallNormalScreen *> m_lstScreens;
    int m_iSelectedScreen = -1;
    FyTVWallNormalEagleEye *m_pEagleEye = nullptr;
    bool m_bWindowTitleShow = false;
};

} // namespace UICommonMdl
