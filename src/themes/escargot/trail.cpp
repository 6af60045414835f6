// What the snail leaves and passes: the wet trail uncovered from the wet garden behind it, the
// glints on it, and the flags of the minutes along the path.

#include "themes/escargot/escargot.h"
#include "themes/kit/tick_marks.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace escargot {

namespace {

    constexpr Color PALE = Color::hex("f4f0ff"); // a passed mark

    // Copies the wet image over one U-turn's band up to the trail's front.
    void turn_slime(Image& canvas, const Image& wet, const TurnPixels& turn, double front)
    {
        // back() below needs at least one element.
        if (turn.s.empty())
            return;
        // The list is sorted, so its last entry is the turn's far end. Once the front is past it,
        // one masked copy replaces the walk over single pixels.
        if (front >= turn.s.back()) {
            canvas.blit_rect_mask(wet, turn.mask, turn.box, turn.box.x, turn.box.y);
            return;
        }
        // Counts the pixels whose arc position lies before the front. s and idx run in parallel,
        // so the first n indices are the pixels to uncover.
        const auto n = std::lower_bound(turn.s.begin(), turn.s.end(), front) - turn.s.begin();
        for (ptrdiff_t i = 0; i < n; ++i) {
            // An index is y * 144 + x, with 4 values per pixel, so canvas and wet must both be 144
            // px wide.
            const size_t at = size_t(turn.idx[i]) * 4;
            std::copy_n(wet.data().data() + at, 4, canvas.data().data() + at);
        }
    }

    // Here (x, y) is a point on the centre line. The pebble covers rows y - 10 to y - 5, across
    // the upper edge of the band on a straight.
    void pebble(Pix& p, int x, int y, const Color& fill)
    {
        const int top = y - 8;
        p.rect(x - 2, top - 1, 5, 4, INK);
        p.rect(x - 1, top - 2, 3, 6, INK);
        p.rect(x - 1, top - 1, 3, 4, fill);
        p.px(x - 1, top - 1, fill.lightened(0.5f));
        p.rect(x, top + 2, 2, 1, fill.darkened(0.2f));
    }

    // A pennant on a pole, its cloth fold moving on the waving beat.
    void flag(Pix& p, int x, int y, int h, const Color& cloth, int beat)
    {
        // The pole's foot is 7 px above the centre line, which is the border row on a straight.
        const int foot = y - 7, fy = foot - h;
        p.rect(x - 1, foot - h, 3, h + 1, INK);
        p.rect(x, foot - h + 1, 1, h, Color::hex("fbf3e4"));
        p.rect(x + 1, fy - 1, 6, 5, INK);
        p.rect(x + 1, fy + 4, 5, 1, INK); // the lower right corner stays open
        p.rect(x + 1, fy, 5, 4, cloth);
        p.rect(x + 1, fy, 5, 1, cloth.lightened(0.35f));
        // The fold is one row high on beat 0 and two rows on beat 1, growing up from the cloth's
        // lowest row.
        p.rect(x + 4, fy + 3 - beat, 2, 1 + beat, cloth.darkened(0.2f));
    }

}

std::array<TurnPixels, 2> turn_lists()
{
    std::array<std::vector<std::pair<double, int>>, 2> found;
    for (int y = 24; y < 144; ++y)
        for (int x = 0; x < 144; ++x) {
            const PathInfo q = path_info(x, y);
            if (q.d >= HW || (q.piece != Piece::RightTurn && q.piece != Piece::LeftTurn))
                continue;
            // Entry 0 is the right turn and entry 1 the left; slime() relies on this order.
            found[q.piece == Piece::RightTurn ? 0 : 1].push_back({ q.s, y * 144 + x });
        }
    std::array<TurnPixels, 2> out;
    for (int k = 0; k < 2; ++k) {
        // Sorting pairs orders them by arc position first, which the binary search in turn_slime
        // needs.
        std::sort(found[k].begin(), found[k].end());
        TurnPixels& turn = out[k];
        turn.mask = Image(144, 144);
        int x0 = 144, y0 = 144, x1 = -1, y1 = -1;
        for (auto [s, idx] : found[k]) {
            turn.s.push_back(s);
            turn.idx.push_back(idx);
            const int x = idx % 144, y = idx / 144;
            turn.mask.set_pixel(x, y, Color::white());
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
        turn.box = { x0, y0, x1 - x0 + 1, y1 - y0 + 1 };
    }
    return out;
}

std::vector<Glint> glints(Rng& rng)
{
    std::vector<Glint> out;
    // Arcs rise by 7 to 12 px, and paint_glints relies on that order. The offsets -3 to 2 are the
    // rows of the slime streak in the wet garden.
    for (double s = 6; s < LEN; s += rng.integer(7, 12))
        out.push_back({ s, rng.integer(-3, 2) });
    return out;
}

std::vector<Flag> flags(double total)
{
    std::vector<Flag> out;
    kit::each_step(total, [&](double seconds, double step) {
        const double f = seconds / total;
        if (seconds <= 0 || f > 0.985)
            return; // the start, or too close to the strawberry
        // The flag stands just behind the front of the snail's head at that moment.
        out.push_back({ snail_s(f) + SNAIL_HALF - 2, step < 300 && kit::is_major_mark(seconds, step) });
    });
    return out;
}

void slime(Image& canvas, const EscargotLayers& L, double sc)
{
    // The trail's front lies 6 px behind the snail's centre, hidden under its body. Each call
    // copies the whole trail from the start, so the canvas may be a fresh dry garden.
    const double s = sc - 6;
    if (s <= 0)
        return;
    const Image& wet = L.wet;
    // The 17 rows hold the band's 13, a border row on each side and one more row beyond.
    canvas.blit_rect(wet, { 0, 31, trunc_int(std::min(X0 + s, XR)), 17 }, 0, 31);
    if (s > S_RIGHT)
        turn_slime(canvas, wet, L.turns[0], s);
    if (s > S_MIDDLE) {
        // The snail crawls left here, so the rectangle grows from its right end: 10 px into this
        // straight it starts at column 104 and is 10 px wide.
        const int x0 = round_int(std::max(XR - (s - S_MIDDLE), XL));
        canvas.blit_rect(wet, { x0, 71, int(XR) - x0, 17 }, x0, 71);
    }
    if (s > S_LEFT)
        turn_slime(canvas, wet, L.turns[1], s);
    if (s > S_BOTTOM) {
        const int x1 = round_int(std::min(XL + (s - S_BOTTOM), XE + 8));
        canvas.blit_rect(wet, { int(XL), 111, x1 - int(XL), 17 }, int(XL), 111);
    }
}

void paint_glints(Pix& p, const std::vector<Glint>& glints, double sc, double t)
{
    const Color soft = Color::white().with_alpha(0.7f);
    for (size_t i = 0; i < glints.size(); ++i) {
        const Glint& g = glints[i];
        // Glints keep 16 px behind the snail's centre. As arcs ascend, the rest of the list is
        // further ahead still.
        if (g.arc > sc - 16)
            break;
        // Each index shifts the phase, so neighbours do not flash together. A glint shows for
        // about 30% of its cycle and has its soft cross for the brightest 18%.
        const double w = std::sin(2.3 * t + 2.1 * double(i + 1));
        if (w < 0.6)
            continue;
        const Vec2 q = path_point(g.arc).at;
        const int x = trunc_int(q.x), y = trunc_int(q.y + g.offset);
        p.px(x, y, Color::white());
        if (w > 0.85) {
            p.px(x - 1, y, soft);
            p.px(x + 1, y, soft);
            p.px(x, y - 1, soft);
            p.px(x, y + 1, soft);
        }
    }
}

void paint_marks(Pix& p, const std::vector<Flag>& flags, double sc, bool finished, double t)
{
    // With more than 14 marks the minor ones shrink to pebbles, while major ones stay flags.
    const bool pebbles = flags.size() > 14;
    for (const Flag& f : flags) {
        // Flags stand at snail_s(f) + SNAIL_HALF - 2, so the offsets cancel and a mark turns pale
        // just when the snail's centre passes its place for that moment.
        const bool passed = finished || f.arc < sc + SNAIL_HALF - 2;
        const Vec2 q = path_point(f.arc).at;
        const int x = trunc_int(q.x), y = trunc_int(q.y);
        if (pebbles && !f.major) {
            pebble(p, x, y, passed ? PALE : Color::hex("ffd84a"));
            continue;
        }
        const Color cloth = passed ? PALE : Color::hex(f.major ? "ff7a59" : "ffd84a");
        // Adding the arc puts the flags out of step with one another; passed ones hang still.
        const int beat = passed ? 0 : cycle_frame(4 * t + f.arc, 2);
        flag(p, x, y, f.major ? 11 : 9, cloth, beat);
    }
}

}
