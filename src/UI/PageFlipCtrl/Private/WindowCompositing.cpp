// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "UI/PageFlipCtrl/Private/WindowCompositing.h"

#include <QByteArray>
#include <QGuiApplication>

#ifdef UICOMMON_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace UICommonMdl {

#ifdef UICOMMON_HAVE_XCB
namespace {

// Also runs for a connection that reports an error, since xcb_connect returns an object to be
// released in that case too.
struct XcbConnectionDeleter
{
    void operator()(xcb_connection_t *pConnection) const { xcb_disconnect(pConnection); }
};

bool HasCompositingManager()
{
    int iScreen = 0;
    const QByteArray display = qgetenv("DISPLAY");
    std::unique_ptr<xcb_connection_t, XcbConnectionDeleter> pConnection(
        xcb_connect(display.isEmpty() ? nullptr : display.constData(), &iScreen));
    // Without a connection nothing can be said; assume the usual composed desktop.
    if (!pConnection || xcb_connection_has_error(pConnection.get()))
        return true;
    // The selection name carries the screen number that xcb_connect took from the display name:
    // ":0.1" asks for _NET_WM_CM_S1.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(iScreen);
    // The 1 asks for an existing atom only. If the name was never interned, nobody can own the
    // selection, hence the false below.
    xcb_intern_atom_reply_t *pAtom = xcb_intern_atom_reply(
        pConnection.get(),
        xcb_intern_atom(pConnection.get(), 1, static_cast<uint16_t>(name.size()), name.constData()),
        nullptr);
    if (!pAtom)
        return true;
    const xcb_atom_t atom = pAtom->atom;
    // XCB replies are allocated with malloc and belong to the caller, so the atom is copied out
    // before the reply is freed.
    std::free(pAtom);
    if (atom == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t *pOwner = xcb_get_selection_owner_reply(
        pConnection.get(), xcb_get_selection_owner(pConnection.get(), atom), nullptr);
    if (!pOwner)
        return true;
    const bool bOwned = pOwner->owner != XCB_WINDOW_NONE;
    std::free(pOwner);
    return bOwned;
}

} // namespace
#endif

bool WindowSystemComposesTranslucency()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
#ifdef UICOMMON_HAVE_XCB
    return HasCompositingManager();
#else
    // Without XCB support the selection cannot be queried, so ShapeMaskAuto cuts the bubble on
    // every xcb display.
    return false;
#endif
}

} // namespace UICommonMdl
