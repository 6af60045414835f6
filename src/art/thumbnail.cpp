/*
 * Renders one frozen frame of a theme and scales it twice while it still stands on the renderer's
 * shared canvas, which the next render overwrites.
 */
#include "art/thumbnail.h"

#include "art/timer_art.h"

TimerState Thumbnail::state(const ThemeEntry& entry, TimerState current)
{
    current.theme = entry.id;
    current.total = 600;
    current.scale_sec = 600;
    current.remaining = 600 * entry.thumb_progress;
    current.running = false;
    current.finished = false;
    current.t = 0.5;
    return current;
}

Thumbnail Thumbnail::make(TimerArt& art, const ThemeEntry& entry, const TimerState& current)
{
    const Image& picture = art.render(state(entry, current));
    return { picture.resized(LARGE, LARGE, Interpolation::Lanczos),
        picture.resized(SMALL, SMALL, Interpolation::Lanczos) };
}
