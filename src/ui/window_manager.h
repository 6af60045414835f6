#pragma once

#include <xcb/xcb.h>

// Whether a window manager looks after the app's windows and answers their asks, such as full
// screen. Under X11 one may be missing (a machine that starts the app alone) or start later: it
// is there once it has marked the root window as the standard asks. Other platforms have their
// compositor.
bool window_manager_runs();

// An X11 atom by its name; one that the server does not know yet is made where `make`, else
// none.
xcb_atom_t x11_atom(xcb_connection_t* x, const char* name, bool make = false);
