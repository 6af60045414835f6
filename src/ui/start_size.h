#pragma once

#include <QSize>

// The window's least size in a room of the screen (its free area, less the frame a window manager
// puts around it): 500×600, the size at which every layout shows whole, where the room holds it,
// else the room itself, so that the window always fits the screen.
QSize window_minimum(QSize room);

// The window's size when the app starts: 1280×800 where the screen's free area holds it, else as
// much of that as the area holds.
QSize start_size(QSize available);
