#pragma once

// Where a run stands in its equal parts, for the themes that count them: one balloon, apple,
// candle or guest a part.

#include "art/art_theme.h"

#include <optional>

namespace kit {

struct RunParts {
    int n = 1; // parts in the run, TimerArt::slices of its total
    int k = 0; // the part under way; n once finished
    double e = 0; // the share of part k gone, 0 to 1
    double per = 0; // seconds a part lasts
    double since = 0; // seconds since part k began; 0 once finished
    std::optional<double> next_at; // the time left when part k + 1 begins; none in the last part

    // The part under way is the picture's slice.
    void report(RenderInfo& info) const;
};

RunParts run_parts(const TimerState& st);

}
