#pragma once

#include "timer/timer_logic.h"

#include <optional>

// What a key of the keyboard (a Qt::Key) does to the timer, if anything; the screen itself
// handles full screen and Escape.
std::optional<TimerLogic::Key> timer_key(int key);
