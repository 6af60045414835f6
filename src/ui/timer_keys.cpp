/*
 * Maps a Qt key code to a timer action through one switch, without keeping any state. A key
 * without an action gives an empty optional, which leaves it to the caller.
 */
#include "ui/timer_keys.h"

#include <Qt>

std::optional<TimerLogic::Key> timer_key(int key)
{
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TimerLogic::Key::StartPause;
    case Qt::Key_R:
        return TimerLogic::Key::Restart;
    case Qt::Key_Up:
    case Qt::Key_Plus:
    // On many keyboards plus is the shifted equals key, so this works without Shift.
    case Qt::Key_Equal:
        return TimerLogic::Key::OneMore;
    case Qt::Key_Down:
    case Qt::Key_Minus:
        return TimerLogic::Key::OneLess;
    case Qt::Key_N:
        return TimerLogic::Key::NextStep;
    case Qt::Key_T:
        return TimerLogic::Key::NextTheme;
    case Qt::Key_S:
        return TimerLogic::Key::NextStyle;
    case Qt::Key_L:
        return TimerLogic::Key::NextLayout;
    default:
        return std::nullopt;
    }
}
