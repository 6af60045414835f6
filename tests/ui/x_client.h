#pragma once

#include "ui/window_manager.h"

#include <cstdlib>
#include <xcb/xcb.h>

// A client of the test's X server of its own, as a window manager or a desktop's settings are:
// what it asks is done on the server once the call returns, and what it made goes with it when
// it ends.
struct XClient {
    XClient()
        : x(xcb_connect(nullptr, nullptr))
        , root(xcb_setup_roots_iterator(xcb_get_setup(x)).data->root)
    {
    }
    ~XClient() { end(); }
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    xcb_atom_t atom(const char* name) { return x11_atom(x, name, true); }
    // A window that shows nothing and takes nothing, for marks and settings.
    xcb_window_t new_window()
    {
        const xcb_window_t w = xcb_generate_id(x);
        xcb_create_window(x, XCB_COPY_FROM_PARENT, w, root, -10, -10, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
            XCB_COPY_FROM_PARENT, 0, nullptr);
        sync();
        return w;
    }
    void set(xcb_window_t on, xcb_atom_t property, xcb_atom_t type, uint8_t format, uint32_t length, const void* data)
    {
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, on, property, type, format, length, data);
        sync();
    }
    void remove(xcb_window_t on, xcb_atom_t property)
    {
        xcb_delete_property(x, on, property);
        sync();
    }
    // A round trip: the server has done all that was asked before.
    void sync() { std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr)); }
    void end()
    {
        if (x)
            xcb_disconnect(x);
        x = nullptr;
    }

    xcb_connection_t* x;
    xcb_window_t root;
};
