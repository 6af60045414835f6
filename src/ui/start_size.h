#pragma once

#include <QSize>

// The window's size when the app starts: 1280×800 where the screen's available area holds it,
// else as much of that as the area holds, and never below the window's minimum where the area
// has room for it.
QSize start_size(QSize available, QSize minimum);
