// The routine: which step is current, going to a step, the chips, the banner and the N key.
#include "timer/timer_logic.h"

#include <algorithm>
#include <cmath>

namespace {
std::string step_name(const std::vector<RoutineStep>& steps, size_t i)
{
    if (!steps[i].label.empty())
        return steps[i].label;
    return "Étape " + std::to_string(i + 1);
}
}

bool TimerLogic::_routine() const
{
    return _cfg.routine_on && !_cfg.routine.empty();
}

bool TimerLogic::_has_next_step() const
{
    return _routine() && _routine_idx < int(_cfg.routine.size()) - 1;
}

size_t TimerLogic::_cur_index() const
{
    return size_t(std::clamp(_routine_idx, 0, int(_cfg.routine.size()) - 1));
}

std::string TimerLogic::_cur_theme() const
{
    if (_routine()) {
        const std::string& theme = _cfg.routine[_cur_index()].theme;
        if (!theme.empty() && TimerArt::has_theme(theme))
            return theme;
    }
    return _cfg.theme;
}

void TimerLogic::_goto_step(int i, bool start)
{
    if (_cfg.routine.empty())
        return;
    _enter_step(i, start, _cur_theme());
}

void TimerLogic::_enter_step(int i, bool start, const std::string& shown)
{
    _routine_idx = std::clamp(i, 0, int(_cfg.routine.size()) - 1);
    _total = _cfg.routine[size_t(_routine_idx)].sec;
    _fill_up();
    _last_slice = -1;
    _running = start;
    // Before anything new is rendered, so that the copy holds the outgoing picture.
    if (_picture && _cur_theme() != shown)
        _hooks.fade_from_current();
    if (start)
        _hooks.pop(1.0);
    _hooks.sync_controls();
    _hooks.update_steps_row();
    _redraw();
}

void TimerLogic::_on_routine_changed()
{
    _save();
    // A stopped step shows its new duration and theme at once; a running one goes on unchanged.
    if (_routine() && !_running)
        _goto_step(_routine_idx, false);
    _hooks.update_steps_row();
}

void TimerLogic::_on_step_removed(int i)
{
    if (i != _routine_idx || !_routine()) {
        // The current step stays current wherever it now stands.
        if (i < _routine_idx)
            --_routine_idx;
        _on_routine_changed();
        return;
    }
    _save();
    _leave_removed_step();
}

void TimerLogic::_leave_removed_step()
{
    // The index already names the step that took the deleted one's place, as N would go to it,
    // and it runs if the deleted one ran. After a running last step the routine is over, as at
    // its own end but without the end's sounds.
    const int last = int(_cfg.routine.size()) - 1;
    const bool over = _running && _routine_idx > last;
    _enter_step(std::min(_routine_idx, last), _running && !over, _picture_theme);
    if (!over)
        return;
    _stop_finished();
    _hooks.sync_controls();
    _hooks.update_steps_row();
    _redraw();
}

std::vector<TimerLogic::Chip> TimerLogic::chips() const
{
    std::vector<Chip> row;
    if (!_routine())
        return row;
    for (size_t i = 0; i < _cfg.routine.size(); ++i) {
        const int n = int(i);
        ChipState state = ChipState::Pending;
        if (n < _routine_idx || (n == _routine_idx && _finished))
            state = ChipState::Done;
        else if (n == _routine_idx)
            state = ChipState::Current;
        row.push_back({ state, step_name(_cfg.routine, i) });
    }
    return row;
}

std::string TimerLogic::banner_text() const
{
    if (!_routine())
        return "Bravo !";
    const size_t next = size_t(_routine_idx) + 1;
    if (next >= _cfg.routine.size())
        return "Bravo ! Tout est fini !";
    const int left = std::max(0, int(std::ceil(_next_wait)));
    return "Bravo ! Ensuite : " + step_name(_cfg.routine, next) + " (" + std::to_string(left) + ")";
}
