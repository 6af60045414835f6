#include "ui/start_size.h"

namespace {
constexpr QSize PREFERRED { 1280, 800 };
}

QSize start_size(QSize available, QSize minimum)
{
    return PREFERRED.expandedTo(minimum).boundedTo(available);
}
