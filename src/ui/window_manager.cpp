#include "ui/window_manager.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

namespace {

// The window that a window property names, or none (the window gone, the property missing).
xcb_window_t window_in(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property)
{
    xcb_get_property_reply_t* reply
        = xcb_get_property_reply(x, xcb_get_property(x, false, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t named = XCB_WINDOW_NONE;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == sizeof(xcb_window_t))
        named = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return named;
}

} // namespace

xcb_atom_t x11_atom(xcb_connection_t* x, const char* name, bool make)
{
    xcb_intern_atom_reply_t* reply
        = xcb_intern_atom_reply(x, xcb_intern_atom(x, !make, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

bool window_manager_runs()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return true;
    xcb_connection_t* x = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // A manager names a window of its own on the root window, which names itself too; a manager
    // that ended leaves the root's mark behind, naming a window that is gone.
    const xcb_atom_t check = x11_atom(x, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE)
        return false;
    const xcb_window_t own = window_in(x, root, check);
    return own != XCB_WINDOW_NONE && window_in(x, own, check) == own;
}
