// The countdown: start-up, the frame step, its signals and the end, and the duration controls.
#include "timer/timer_logic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
constexpr Color LAST_MINUTE_RED = Color::hex("f0584a");
// The picture is rendered this often, and at once after a change.
constexpr double RENDER_EVERY = 0.1;
}

TimerLogic::TimerLogic(ScreenHooks& hooks, SettingsFile file)
    : _hooks(hooks)
    , _file(std::move(file))
    , _cfg(_file.load())
{
    _total = _cfg.duration;
    _remaining = _total;
}

void TimerLogic::start()
{
    _hooks.apply_palette();
    _hooks.apply_layout();
    _queue_thumbs();
    _hooks.set_view_style(_cfg.style);
    if (_routine())
        _goto_step(0, false);
    _hooks.sync_controls();
    _redraw();
}

void TimerLogic::_process(double delta)
{
    _anim_t += delta;
    if (_finished)
        _finish_t += delta;
    if (_running) {
        _remaining -= delta;
        const int sec = _second();
        if (sec != _last_sec) {
            _last_sec = sec;
            if (_cfg.tick_sound && _remaining > 0)
                _hooks.play("tick");
        }
        if (!_halved && _total >= 120 && _remaining <= _total * 0.5) {
            _halved = true;
            if (_cfg.half_signal)
                _hooks.play("half");
        }
        if (!_warned && _total > 90 && _remaining <= 60) {
            _warned = true;
            if (_cfg.warn_last) {
                _hooks.play("warn");
                _hooks.pop(0.6);
            }
        }
        if (_remaining <= 0)
            _end();
    }
    if (_music_delay >= 0) {
        _music_delay -= delta;
        if (_music_delay < 0)
            _hooks.play(_music_calm ? "lullaby" : "fanfare");
    }
    if (_next_wait > 0) {
        _next_wait -= delta;
        if (_next_wait <= 0) {
            _next_wait = -1;
            _goto_step(_routine_idx + 1, true);
        }
    }
    _render_acc += delta;
    if (_render_acc >= RENDER_EVERY) {
        _render_acc = 0;
        _redraw();
    }
    _update_labels();
    _hooks.animate_ui(delta);
    if (!_thumb_queue.empty()) {
        std::string id = std::move(_thumb_queue.front());
        _thumb_queue.pop_front();
        _make_one_thumb(id);
    }
}

double TimerLogic::seconds_to_sleep(double frame) const
{
    const double next = _seconds_to_next_event();
    if (_running && _remaining <= next)
        return std::max(frame, next - frame);
    return next + 0.001;
}

double TimerLogic::_seconds_to_next_event() const
{
    double next = 1.0;
    if (_running) {
        // A second not ticked yet, as at the start of a step that started by itself, is due now.
        if (_cfg.tick_sound && _second() != _last_sec)
            return 0.0;
        // A run with no time left, as a step of no seconds, ends with the next frame.
        next = std::min({ next, _remaining - (_second() - 1), _remaining });
        if (!_halved && _total >= 120 && _remaining > _total * 0.5)
            next = std::min(next, _remaining - _total * 0.5);
        // The slice's sound comes with the first periodic render after the change, as on screen.
        if (const std::optional<double>& at = _art.info.next_slice_at; at && _cfg.end_sound)
            next = std::min(next, std::max(_remaining - *at, RENDER_EVERY - _render_acc));
    }
    if (_music_delay >= 0)
        next = std::min(next, _music_delay);
    if (_next_wait > 0)
        next = std::min(next, _next_wait);
    return std::max(next, 0.0);
}

void TimerLogic::_end()
{
    _stop_finished();
    if (_has_next_step()) {
        // The wait runs whether the chime sounds or not.
        _next_wait = NEXT_WAIT;
        if (_cfg.end_sound)
            _hooks.play("chime");
    } else if (_cfg.end_sound) {
        _music_calm = TimerArt::is_calm(_cur_theme());
        _music_delay = _play_fx(FxEvent::End) ? 0.7 : 0.0;
    }
    _hooks.sync_controls();
    _hooks.update_steps_row();
}

void TimerLogic::_stop_finished()
{
    _remaining = 0;
    _running = false;
    _finished = true;
    _finish_t = 0;
    _hooks.pop(1.0);
}

void TimerLogic::toggle_run()
{
    if (_finished || _remaining <= 0)
        reset();
    _running = !_running;
    _last_slice = -1;
    if (_running)
        _hooks.pop(1.0);
    _blip();
    _hooks.sync_controls();
}

void TimerLogic::reset()
{
    if (_routine()) {
        _goto_step(0, false);
        return;
    }
    _stop_full();
}

void TimerLogic::_stop_full()
{
    _running = false;
    _fill_up();
    _hooks.sync_controls();
}

void TimerLogic::_fill_up()
{
    _remaining = _total;
    _finished = false;
    // A full timer passes half time and the last minute again.
    _halved = false;
    _warned = false;
    // A step filled up again, as by a duration control in the wait after it, is the one to run:
    // the next step no longer comes by itself.
    _next_wait = -1;
}

void TimerLogic::add_minutes(int d)
{
    _blip();
    _total = std::clamp(_total + 60.0 * d, double(MIN_SEC), double(MAX_SEC));
    if (_running)
        _remaining = std::clamp(_remaining + 60.0 * d, 1.0, _total);
    else
        _fill_up();
    _write_step_duration();
    _save();
    _hooks.sync_controls();
}

void TimerLogic::set_duration(int sec)
{
    _blip();
    _total = sec;
    if (_routine()) {
        _stop_full();
        _write_step_duration();
        _save();
    } else {
        _cfg.duration = sec;
        _save();
        reset();
    }
}

// The duration just set belongs to the current step in a routine, else to the `duration` setting.
// The chips are made anew, so that a step that the change made ready no longer shows done.
void TimerLogic::_write_step_duration()
{
    if (_routine()) {
        _cfg.routine[_cur_index()].sec = int(_total);
        _hooks.rebuild_routine_editor();
        _hooks.update_steps_row();
    } else {
        _cfg.duration = int(_total);
    }
}

void TimerLogic::_on_view_drag(Vec2 pos)
{
    if (_running)
        return;
    Vec2 v = pos - _hooks.picture_center();
    if (v.length() < 8)
        return;
    // Counter-clockwise from 12 o'clock, y growing downward.
    double turn = std::atan2(-v.x, -v.y);
    if (turn < 0)
        turn += TAU;
    int m = std::clamp(int(std::ceil(60.0 * turn / TAU - 0.15)), 1, 60);
    if (m == _drag_min)
        return;
    _drag_min = m;
    _hooks.play("tick");
    _total = 60.0 * m;
    _fill_up();
    _redraw();
    _hooks.sync_controls();
}

void TimerLogic::_on_view_drag_end()
{
    if (_drag_min > 0) {
        _write_step_duration();
        _save();
        _blip();
    }
    _drag_min = -1;
}

TimerState TimerLogic::_state() const
{
    TimerState st;
    st.theme = _cur_theme();
    st.accent = accent();
    st.total = _total;
    st.remaining = _remaining;
    st.scale_sec = (st.theme == "classic" && _cfg.dial60 && _total <= 3600) ? 3600.0 : _total;
    st.t = _anim_t;
    st.running = _running;
    st.finished = _finished;
    st.finish_t = _finish_t;
    st.show_ticks = _cfg.ticks;
    return st;
}

void TimerLogic::_redraw()
{
    const TimerState st = _state();
    _picture = &_art.render(st);
    _picture_theme = st.theme;
    _hooks.show_picture(*_picture);
    if (const std::optional<int>& slice = _art.info.slice; slice && *slice != _last_slice) {
        if (_last_slice >= 0 && _running && _cfg.end_sound && !_play_fx(FxEvent::Slice))
            _hooks.play("chime");
        _last_slice = *slice;
    }
}

void TimerLogic::_update_labels()
{
    const int s = _second();
    if (s != _labels_second) {
        char text[32];
        if (s >= 3600)
            std::snprintf(text, sizeof text, "%d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
        else
            std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
        _labels.time.assign(text);
        _labels_second = s;
    }
    _labels.time_shown = _cfg.digits;
    _labels.time_opacity = (_finished && int(_anim_t * 2.5) % 2 == 1) ? 0.3 : 1.0;

    const bool last = _running && _cfg.warn_last && _total > 90 && _remaining <= 60;
    _labels.time_color = last ? LAST_MINUTE_RED : _pal().ink;
    _labels.time_scale = last ? 1.0 + 0.06 * std::max(0.0, std::sin(TAU * _anim_t)) : 1.0;

    const std::string& given = _art.info.subtitle;
    if (_finished)
        _labels.subtitle.assign(given.empty() ? "Bravo ! Le temps est fini." : given);
    else if (_running)
        _labels.subtitle.assign(given);
    else if (_remaining >= _total)
        _labels.subtitle.assign("Touche l'image pour démarrer · tourne autour pour régler");
    else
        _labels.subtitle.assign("En pause");
}

bool TimerLogic::_play_fx(FxEvent event)
{
    std::optional<std::string_view> sound = theme_sound(_cur_theme(), event);
    if (!sound)
        return false;
    _hooks.play(*sound);
    return true;
}

void TimerLogic::_blip()
{
    _hooks.play("blip");
}

void TimerLogic::_save()
{
    // A failed write changes nothing on screen; the next change writes the whole record again.
    _file.save(_cfg);
}

Color TimerLogic::accent() const
{
    return COLORS[size_t(std::clamp(_cfg.color, 0, int(COLORS.size()) - 1))];
}

const PaletteColors& TimerLogic::_pal() const
{
    return _cfg.night ? PALETTE_NIGHT : PALETTE_DAY;
}
