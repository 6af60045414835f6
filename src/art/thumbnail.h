#pragma once

#include "art/art_theme.h"
#include "art/image.h"

class TimerArt;

// A theme's picture on its button in the theme pickers: a paused moment of a 600-s run, in the
// two sizes of the pickers.
struct Thumbnail {
    static constexpr int LARGE = 108;
    static constexpr int SMALL = 84;

    // The state a thumbnail shows: `current` (its accent, tick option and finish_t) for a run of
    // 600 s with 600 × thumb_progress left, neither running nor finished, at clock 0.5.
    static TimerState state(const ThemeEntry& entry, TimerState current);
    // That state rendered by `art` and scaled to both sizes with Lanczos filtering.
    static Thumbnail make(TimerArt& art, const ThemeEntry& entry, const TimerState& current);

    Image large;
    Image small;
};
