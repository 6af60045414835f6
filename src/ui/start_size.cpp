/*
 * Bounds two fixed sizes by the room, each side apart: 1280×800 in 1024×900 gives 1024×800.
 */
#include "ui/start_size.h"

namespace {
constexpr QSize LEAST { 500, 600 };
constexpr QSize PREFERRED { 1280, 800 };
}

QSize window_minimum(QSize room)
{
    return LEAST.boundedTo(room);
}

QSize start_size(QSize available)
{
    return PREFERRED.boundedTo(available);
}
