#pragma once

// Reading rendered pictures in theme tests: the states of a theme (stopped, running, finished),
// a picture of one state, pixels, how many of a colour and where, the polar position of a pixel
// as the renderer's tables count it, and the checks that several themes make alike.

#include "art/color.h"
#include "art/image.h"
#include "art/numeric.h"
#include "art/timer_art.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <span>
#include <string>

namespace probe {

using Rgba = std::array<uint8_t, 4>;

// A stopped run of the theme with the default red accent and the minute marks on, its dial
// standing for the whole duration, at clock 0; tests change what their case needs.
inline TimerState state(std::string theme, double total, double remaining)
{
    TimerState st;
    st.theme = std::move(theme);
    st.accent = Color::hex("e8433f");
    st.total = total;
    st.scale_sec = total;
    st.remaining = remaining;
    st.show_ticks = true;
    return st;
}

// The run of the theme with `left` seconds to go at clock t, counting down or stopped.
inline TimerState at(std::string theme, double total, double left, bool running, double t)
{
    TimerState st = state(std::move(theme), total, left);
    st.running = running;
    st.t = t;
    return st;
}

inline TimerState running(std::string theme, double total, double left, double t)
{
    return at(std::move(theme), total, left, true, t);
}

inline TimerState paused(std::string theme, double total, double left, double t)
{
    return at(std::move(theme), total, left, false, t);
}

// The theme `elapsed` seconds into a run of `total` at clock 0, running unless told otherwise.
inline TimerState run_at(std::string theme, double total, double elapsed, bool running = true)
{
    return at(std::move(theme), total, total - elapsed, running, 0);
}

inline TimerState without_marks(TimerState st)
{
    st.show_ticks = false;
    return st;
}

// The run of the theme over for finish_t seconds, at clock t.
inline TimerState finished(std::string theme, double total, double finish_t, double t = 0)
{
    TimerState st = paused(std::move(theme), total, 0, t);
    st.finished = true;
    st.finish_t = finish_t;
    return st;
}

// The picture of one state, from a renderer of its own.
inline Image picture(const TimerState& st)
{
    TimerArt art;
    return art.render(st);
}

// The layers that the theme of st builds for it, with the renderer set as while rendering.
inline std::unique_ptr<ThemeLayers> layers(const TimerState& st)
{
    TimerArt art;
    ArtTheme& theme = *art.theme_object(st.theme);
    theme.art = &art;
    auto built = theme.build(st);
    theme.art = nullptr;
    return built;
}

// The picture as the theme of st paints it, without the sparkles and confetti that the renderer
// lays over a finished run.
inline Image drawn(const TimerState& st)
{
    TimerArt art;
    ArtTheme& theme = *art.theme_object(st.theme);
    theme.art = &art;
    auto built = theme.build(st);
    theme.draw(st, *built);
    theme.art = nullptr;
    return *art.pix.img;
}

inline Rgba pixel(const Image& im, int x, int y)
{
    const uint8_t* p = im.pixel_unchecked(x, y);
    return { p[0], p[1], p[2], p[3] };
}

inline bool is(const Image& im, int x, int y, const Color& c)
{
    return pixel(im, x, y) == c.to_rgba8();
}

inline int count(const Image& im, const Color& c)
{
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            n += is(im, x, y, c);
    return n;
}

// The smallest box around every pixel of one colour; empty when there is none.
struct Box {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    bool empty() const { return x1 < x0; }
    bool operator==(const Box&) const = default;
};

inline Box box_of(const Image& im, const Color& c)
{
    Box b;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (is(im, x, y, c))
                b = { std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y) };
    return b;
}

inline double radius(int x, int y)
{
    return std::hypot(x + 0.5 - 72, y + 0.5 - 72);
}

// Counter-clockwise from 12 o'clock, 0 to 1.
inline double angle_fraction(int x, int y)
{
    double a = std::atan2(-(x + 0.5 - 72), -(y + 0.5 - 72));
    return (a < 0 ? a + TAU : a) / TAU;
}

// Pixels that differ between two pictures of the same size all lie where `allowed` says, and
// some do.
template <typename Allowed> void expect_differences_only(const Image& a, const Image& b, Allowed allowed)
{
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (pixel(a, x, y) != pixel(b, x, y)) {
                ++differ;
                EXPECT_TRUE(allowed(x, y)) << x << "," << y;
            }
    EXPECT_GT(differ, 0);
}

// The pixels that the tick-mark option changes in the picture of a state.
class TickMarkPixels {
public:
    explicit TickMarkPixels(TimerState st)
    {
        st.show_ticks = true;
        m_on = picture(st);
        st.show_ticks = false;
        m_off = picture(st);
    }

    bool at(int x, int y) const { return pixel(m_on, x, y) != pixel(m_off, x, y); }

private:
    Image m_on, m_off;
};

// Every opaque pixel of the part of im (all of it by default) shows in pic with im's top-left
// corner at (x, y); pixels that fall outside pic are not judged.
inline bool shows(const Image& pic, const Image& im, int x, int y, Rect part = { 0, 0, INT_MAX, INT_MAX })
{
    const int x1 = int(std::min<int64_t>(int64_t(part.x) + part.w, im.width()));
    const int y1 = int(std::min<int64_t>(int64_t(part.y) + part.h, im.height()));
    for (int sy = std::max(part.y, 0); sy < y1; ++sy)
        for (int sx = std::max(part.x, 0); sx < x1; ++sx) {
            const uint8_t* s = im.pixel_unchecked(sx, sy);
            if (s[3] == 255 && pic.contains(x + sx, y + sy)
                && pixel(pic, x + sx, y + sy) != Rgba { s[0], s[1], s[2], s[3] })
                return false;
        }
    return true;
}

// A food eaten clockwise from noon with the fraction `left` still there: of the pixels that
// judged(radius, angle fraction) picks, those at angle fractions below `left` differ from
// the ghost picture of the food all eaten, and the others show the ghost. Returns how many were
// judged.
template <typename Judged> int expect_eaten_from_noon(const Image& im, const Image& ghost, double left, Judged judged)
{
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const double r = radius(x, y), f = angle_fraction(x, y);
            if (!judged(r, f))
                continue;
            EXPECT_EQ(pixel(im, x, y) != pixel(ghost, x, y), f < left) << x << "," << y;
            ++n;
        }
    return n;
}

// Turning the marks on changes the picture of st, and only within two pixels of the ring of radius `ring`.
inline void expect_marks_only_on_ring(TimerState st, double ring)
{
    st.show_ticks = false;
    const Image plain = picture(st);
    st.show_ticks = true;
    expect_differences_only(plain, picture(st), [ring](int x, int y) { return std::abs(radius(x, y) - ring) <= 2; });
}

// Where a state stands, for the messages of failed checks.
inline std::string describe(const TimerState& st)
{
    return std::to_string(st.remaining) + " s left of " + std::to_string(st.total) + ", running "
        + std::to_string(st.running) + ", finished " + std::to_string(st.finished) + " for "
        + std::to_string(st.finish_t) + " s, t " + std::to_string(st.t);
}

struct SubtitleCase {
    TimerState st;
    std::string subtitle;
};

// Renders the cases' states in turn on one renderer and checks what each reports.
template <typename Case, typename Check> void render_each(std::span<const Case> cases, Check&& check)
{
    TimerArt art;
    for (const Case& c : cases) {
        art.render(c.st);
        check(c, art.info);
    }
}

// Each state reports its subtitle and counts no slice.
inline void expect_subtitles(std::span<const SubtitleCase> cases)
{
    render_each(cases, [](const SubtitleCase& c, const RenderInfo& info) {
        EXPECT_EQ(info.subtitle, c.subtitle) << describe(c.st);
        EXPECT_FALSE(info.slice.has_value()) << describe(c.st);
    });
}

struct SliceCase {
    TimerState st;
    int slice;
    std::string subtitle;
};

// Each state reports its slice and its subtitle.
inline void expect_slices(std::span<const SliceCase> cases)
{
    render_each(cases, [](const SliceCase& c, const RenderInfo& info) {
        EXPECT_EQ(info.slice, c.slice) << describe(c.st);
        EXPECT_EQ(info.subtitle, c.subtitle) << describe(c.st);
    });
}

}
