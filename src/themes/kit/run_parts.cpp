#include "themes/kit/run_parts.h"

#include "art/timer_art.h"

#include <algorithm>

namespace kit {

RunParts run_parts(const TimerState& st)
{
    RunParts r;
    r.n = TimerArt::slices(st.total);
    r.per = st.total / r.n;
    if (st.finished) {
        r.k = r.n;
        return r;
    }
    r.k = TimerArt::_part(st, r.n);
    r.e = std::max(0.0, TimerArt::_elapsed(st) * r.n - r.k);
    // In elapsed seconds, so that what lasts whole seconds after a part begins ends on time.
    r.since = std::max(0.0, TimerArt::_elapsed_sec(st) - r.k * r.per);
    if (r.k + 1 < r.n)
        r.next_at = TimerArt::_part_start(st, r.n, r.k + 1);
    return r;
}

void RunParts::report(RenderInfo& info) const
{
    info.slice = k;
    info.next_slice_at = next_at;
}

}
