#pragma once

#include "art/timer_art.h"
#include "timer/cfg.h"
#include "timer/looks.h"
#include "timer/screen_hooks.h"
#include "timer/settings_file.h"
#include "timer/theme_sfx.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

// The timer screen without its widgets: the settings, the countdown and its signals, the routine,
// the handlers of every control, the two renderers and the thumbnails. Time only moves in
// _process, with the frame's measured elapsed seconds; the screen is reached through the hooks.
class TimerLogic {
public:
    static constexpr double NEXT_WAIT = 5.0;

    enum class Key { StartPause, Restart, OneMore, OneLess, NextStep, NextTheme, NextStyle, NextLayout };
    enum class ChipState { Done, Current, Pending };
    struct Chip {
        ChipState state;
        std::string name;
        bool operator==(const Chip&) const = default;
    };
    // What the time and subtitle labels show this frame.
    struct Labels {
        std::string time;
        bool time_shown = true;
        double time_opacity = 1.0;
        Color time_color;
        double time_scale = 1.0;
        std::string subtitle;
    };

    // Loads the settings and takes the duration; nothing reaches the hooks yet.
    TimerLogic(ScreenHooks& hooks, SettingsFile file);

    // Start-up once the interface is built: palette, layout, thumbnails, view style, the first
    // routine step, the controls and the first picture.
    void start();
    // The frame step.
    void _process(double delta);
    // How long a frame loop that shows nothing may sleep, with frames of `frame` seconds where it
    // must step as on screen: until the next sound is due and a millisecond more, so that it has
    // come. What the end starts (the tune 0.7 s later, the next step of a routine) counts from the
    // frame that ends the run, so that frame comes as short as any other: woken a frame before
    // the end, the loop takes the last frame at its usual rate.
    double seconds_to_sleep(double frame) const;

    // --- actions ---
    void toggle_run();
    void reset();
    void add_minutes(int d);
    void set_duration(int sec);
    void _on_view_drag(Vec2 pos);
    void _on_view_drag_end();
    // The keys that act on the timer and the settings; the window handles full screen and Escape
    // and drops a held key's repeats.
    void key(Key k);
    void _on_theme(const std::string& id);
    void _on_style(const std::string& id);
    void _on_layout(const std::string& id);
    void _on_color(int i);
    void _on_check(bool on, std::string_view key);
    // After every edit of the routine editor, which edits cfg().routine in place.
    void _on_routine_changed();
    // After the routine editor deleted the step at position i, in place of _on_routine_changed:
    // the current index follows its step.
    void _on_step_removed(int i);
    // Queues every thumbnail, the current theme first, when they are stale and a picker shows.
    void _queue_thumbs();
    void _blip();
    void _redraw();
    void _goto_step(int i, bool start);

    // --- what the screen reads ---
    Cfg& cfg() { return _cfg; }
    const Cfg& cfg() const { return _cfg; }
    TimerState _state() const;
    const Labels& labels() const { return _labels; }
    std::vector<Chip> chips() const;
    std::string banner_text() const;
    // The last rendered picture; null before the first render.
    const Image* picture() const { return _picture; }
    const RenderInfo& info() const { return _art.info; }
    Color accent() const;
    const PaletteColors& _pal() const;

    bool _routine() const;
    std::string _cur_theme() const;

    double total() const { return _total; }
    double remaining() const { return _remaining; }
    bool running() const { return _running; }
    bool finished() const { return _finished; }
    double finish_t() const { return _finish_t; }
    double anim_t() const { return _anim_t; }
    int routine_idx() const { return _routine_idx; }

    // The element after cur in list, the first after the last or when cur is not in it.
    static std::string _cycle(const std::vector<std::string>& list, std::string_view cur);

private:
    // How long until something is due that one hears: a tick still owed, the next whole second of
    // a run (its tick, the last minute, the end), half time, the render that shows the next slice,
    // the end tune and the next step of a routine; at most one second.
    double _seconds_to_next_event() const;
    // The whole seconds left, rounded up: what the time label shows and the tick counts.
    int _second() const { return int(std::ceil(_remaining)); }
    void _end();
    // No time left: stopped and finished, and the picture swells.
    void _stop_finished();
    // _goto_step, fading when the step's theme differs from `shown`, the theme left on screen.
    void _enter_step(int i, bool start, const std::string& shown);
    // The current step was deleted: the one in its place is current.
    void _leave_removed_step();
    void _update_labels();
    bool _play_fx(FxEvent event);
    void _save();
    void _make_one_thumb(const std::string& id);
    void _write_step_duration();
    // routine_idx clamped into the list, which deletions may have shortened; only for a non-empty list.
    size_t _cur_index() const;
    // A routine runs and a step follows the current one.
    bool _has_next_step() const;
    void _stop_full();
    // Every way back to a full timer goes through here, every duration control among them: the
    // time refilled, not finished, the half-time and last-minute signals to come again, and no
    // wait for a next step.
    void _fill_up();

    ScreenHooks& _hooks;
    SettingsFile _file;
    Cfg _cfg;
    TimerArt _art;
    TimerArt _thumb_art;
    const Image* _picture = nullptr;
    // The theme that _picture shows.
    std::string _picture_theme;
    Labels _labels;
    // The whole second that the time label was last written for.
    int _labels_second = -1;

    double _total = 300.0;
    double _remaining = 300.0;
    bool _running = false;
    bool _finished = false;
    double _finish_t = 0.0;
    double _anim_t = 0.0;
    double _render_acc = 1.0;
    int _last_sec = -1;
    int _last_slice = -1;
    bool _halved = false;
    bool _warned = false;
    double _next_wait = -1.0;
    double _music_delay = -1.0;
    bool _music_calm = false;
    int _drag_min = -1;
    int _routine_idx = 0;

    bool _thumbs_dirty = true;
    std::deque<std::string> _thumb_queue;
};
