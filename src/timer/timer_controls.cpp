// The handlers of the pickers, checks and keys, and the thumbnails of the theme pickers.
#include "art/thumbnail.h"
#include "timer/styles.h"
#include "timer/timer_logic.h"

#include <algorithm>

namespace {
template <typename Rows> std::vector<std::string> ids_of(const Rows& rows)
{
    std::vector<std::string> ids;
    for (const auto& row : rows)
        ids.emplace_back(row.id);
    return ids;
}
}

// The id after cur, going round to the first after the last. A cur that the list lacks, as from an
// edited settings file, also gives the first.
std::string TimerLogic::_cycle(const std::vector<std::string>& list, std::string_view cur)
{
    if (list.empty())
        return std::string(cur);
    auto it = std::find(list.begin(), list.end(), cur);
    // The order of the two tests matters: the iterator is advanced only once it is known not to be
    // the end.
    if (it == list.end() || ++it == list.end())
        return list.front();
    return *it;
}

void TimerLogic::key(Key k)
{
    switch (k) {
    case Key::StartPause:
        toggle_run();
        break;
    case Key::Restart:
        _blip();
        reset();
        break;
    case Key::OneMore:
        add_minutes(+1);
        break;
    case Key::OneLess:
        add_minutes(-1);
        break;
    case Key::NextStep:
        if (_has_next_step()) {
            _blip();
            // The next step starts running only if the current one was running.
            _goto_step(_routine_idx + 1, _running);
        }
        break;
    case Key::NextTheme:
        _on_theme(_cycle(ids_of(TimerArt::theme_list()), _cfg.theme));
        break;
    case Key::NextStyle:
        _on_style(_cycle(ids_of(Styles::LIST), _cfg.style));
        break;
    case Key::NextLayout:
        _on_layout(_cycle(ids_of(LAYOUTS), _cfg.layout));
        break;
    }
}

void TimerLogic::_on_theme(const std::string& id)
{
    _blip();
    if (id == _cfg.theme)
        return;
    // Comes before the theme changes and _redraw replaces the picture, so the old one is still
    // there to fade from.
    if (_picture)
        _hooks.fade_from_current();
    _cfg.theme = id;
    // With -1, the next _redraw takes the new theme's slice number without playing a slice sound.
    _last_slice = -1;
    _save();
    _hooks.sync_controls();
    _redraw();
}

void TimerLogic::_on_style(const std::string& id)
{
    _blip();
    if (id == _cfg.style)
        return;
    _cfg.style = id;
    _hooks.set_view_style(id);
    _save();
    _hooks.sync_controls();
}

void TimerLogic::_on_layout(const std::string& id)
{
    _blip();
    _cfg.layout = id;
    _save();
    _hooks.apply_layout();
    // The side panel may have come into view.
    _queue_thumbs();
    _hooks.sync_controls();
}

void TimerLogic::_on_color(int i)
{
    _blip();
    _cfg.color = std::clamp(i, 0, int(COLORS.size()) - 1);
    _hooks.style_accent();
    // Must be set before _queue_thumbs, which does nothing while the flag is clear.
    _thumbs_dirty = true;
    _save();
    _redraw();
    _queue_thumbs();
}

void TimerLogic::_on_check(bool on, std::string_view key)
{
    bool* setting = _cfg.flag(key);
    // An unknown key changes nothing and makes no sound.
    if (!setting)
        return;
    _blip();
    *setting = on;
    _save();
    if (key == "night")
        _hooks.apply_palette();
    if (key == "routine_on") {
        if (on) {
            _goto_step(0, false);
        } else {
            _hooks.update_steps_row();
            reset();
        }
    }
    if (key == "ticks") {
        _thumbs_dirty = true;
        _queue_thumbs();
    }
    _redraw();
}

void TimerLogic::_queue_thumbs()
{
    // While the pickers are hidden the flag stays set, so the work is put off until a later call
    // finds them shown, such as the one in _on_layout.
    if (!_thumbs_dirty || !_hooks.pickers_shown())
        return;
    _thumbs_dirty = false;
    _thumb_queue.clear();
    // The current theme goes first, as _process makes only one thumbnail a frame. Clearing the
    // queue beforehand drops thumbnails still waiting from an earlier change.
    _thumb_queue.push_back(_cfg.theme);
    for (const ThemeEntry& e : TimerArt::theme_list())
        if (e.id != _cfg.theme)
            _thumb_queue.push_back(e.id);
}

void TimerLogic::_make_one_thumb(const std::string& id)
{
    // The queue holds the current theme even when the list lacks it; such an id is drawn from an
    // entry with nothing but the id filled in.
    ThemeEntry unknown;
    unknown.id = id;
    const ThemeEntry* entry = TimerArt::theme_entry(id);
    const Thumbnail thumb = Thumbnail::make(_thumb_art, entry ? *entry : unknown, _state());
    _hooks.show_thumbnail(id, thumb.large, thumb.small);
}
