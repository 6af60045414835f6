// The birthday party of the finale: streamers unroll, the banner drops in, three friends pop
// up in party hats, a slice of cake slides in and a heart blinks.

#include "art/sprites.h"
#include "themes/bougies/bougies.h"
#include "themes/kit/figure_kit.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace bougies {

namespace {

    using Glyph = std::array<std::string_view, 5>;

    // The banner's own capitals, 3 x 5; what it lacks counts as a space.
    const Glyph* glyph(char c)
    {
        // The map is built on the first call and never changed, so the pointers handed out stay
        // valid until the program ends.
        static const std::map<char, Glyph> FONT = {
            { 'J', { "001", "001", "001", "101", "111" } },
            { 'O', { "111", "101", "101", "101", "111" } },
            { 'Y', { "101", "101", "010", "010", "010" } },
            { 'E', { "111", "100", "110", "100", "111" } },
            { 'U', { "101", "101", "101", "101", "111" } },
            { 'X', { "101", "101", "010", "101", "101" } },
            { 'A', { "010", "101", "111", "101", "101" } },
            { 'N', { "110", "101", "101", "101", "101" } },
            { 'I', { "111", "010", "010", "010", "111" } },
            { 'V', { "101", "101", "101", "101", "010" } },
            { 'R', { "110", "101", "110", "101", "101" } },
            { 'S', { "011", "100", "010", "001", "110" } },
            { '!', { "010", "010", "010", "000", "010" } },
            { ' ', { "000", "000", "000", "000", "000" } },
        };
        auto found = FONT.find(c);
        return found == FONT.end() ? nullptr : &found->second;
    }

    // A word in doubled pixels, centred on column cx, its top on row y.
    void _word(Pix& p, std::string_view word, int cx, int y, const Color& col)
    {
        const int L = int(word.size());
        // A letter is 6 columns plus a gap of 2, and the last gap doesn't count: "JOYEUX" is 46
        // wide and starts at 44 for cx = 67.
        int x = cx - (8 * L - 2) / 2;
        for (char c : word) {
            if (const Glyph* g = glyph(c))
                for (int r = 0; r < 5; ++r)
                    for (int k = 0; k < 3; ++k)
                        if ((*g)[r][k] == '1')
                            p.rect(x + 2 * k, y + 2 * r, 2, 2, col);
            // The step is taken for unknown characters too, which is what leaves their gap.
            x += 8;
        }
    }

    constexpr std::array<std::string_view, 7> HAT = {
        "..ppp..",
        "...a...",
        "..aaa..",
        "..LLL..",
        ".aaaaa.",
        ".LLLLL.",
        "aaaaaaa",
    };

    // The letters are keys of the palette in _slice. For P, S and W the lower-case letter is the
    // darker shade, used down the right side.
    constexpr std::array<std::string_view, 12> SLICE = {
        "..........cC....",
        ".........ccc....",
        "......PPPPPPPPp.",
        "...PPPPPPPPPPPpp",
        "PPPPPPPPPPPPPPpp",
        "pSpSSSpSSSSSSSsd",
        "SSSSSSSSSSSSSSsd",
        "WWWWWWWWWWWWWWwd",
        "RRRRRRRRRRRRRRRd",
        "SSSSSSSSSSSSSSsd",
        "WWWWWWWWWWWWWWwd",
        "SSSSSSSSSSSSSSsd",
    };

    // home is the centre of the sprite at rest, and t0 the second of the finale at which the
    // friend starts to rise.
    struct PopUp {
        std::string_view id;
        Vec2 home;
        Facing facing;
        double t0;
    };
    constexpr std::array<PopUp, 3> FRIENDS = { {
        { "rabbit", { 17, 112 }, Facing::Right, 1.4 },
        { "cat", { 127, 114 }, Facing::Left, 1.9 },
        { "chick", { 72, 60 }, Facing::Right, 2.4 },
    } };

}

Image _banner(const Color& accent)
{
    Pix p(134, 32);
    // The tails go first, so the body covers their inner six columns and they seem to pass behind
    // it.
    p.rect(0, 8, 14, 20, accent.darkened(0.3f));
    p.rect(120, 8, 14, 20, accent.darkened(0.3f));
    p.rect(8, 1, 118, 28, accent);
    p.rect(8, 1, 118, 2, accent.lightened(0.3f));
    p.rect(8, 27, 118, 2, accent.darkened(0.25f));
    // A swallow-tail notch in each tail.
    for (int y = 8; y <= 27; ++y) {
        // The notch is deepest at row 18 with 5 pixels, narrows to 1 at row 27 and is empty at row
        // 8.
        const int w = 5 - std::abs(y - 18) / 2;
        if (w <= 0)
            continue;
        // The notches are cut before _outline runs, so the ink follows their edges.
        p.img->fill_rect({ 0, y, w, 1 }, Color::transparent());
        p.img->fill_rect({ 134 - w, y, w, 1 }, Color::transparent());
    }
    Sprites::_outline(*p.img);
    // A light accent gets dark letters and any other gets white, so the words stay readable.
    const Color text = accent.luminance() > 0.6f ? INK : Color::white();
    _word(p, "JOYEUX", 67, 4, text);
    _word(p, "ANNIVERSAIRE !", 67, 17, text);
    return std::move(*p.img);
}

Image _hat(const Color& accent)
{
    const Palette pal = { { 'a', accent }, { 'L', Color::white() }, { 'p', "ffd84a" } };
    return Sprites::build(HAT, pal, 1, Outline::With);
}

Image _slice()
{
    const Palette pal = { { 'c', "d8243a" }, { 'C', "ff8a8a" }, { 'P', "f7a8c4" }, { 'p', "e07ea2" }, { 'S', "f6d48a" },
        { 's', "e6bf72" }, { 'd', "d9a95a" }, { 'W', "fffaf0" }, { 'w', "e9dccb" }, { 'R', "e8435a" } };
    Pix p(28, 22);
    p.ellipse(14, 17, 13.5, 4.5, Color::hex("c9d6e6"));
    p.ellipse(14, 16.5, 12, 3.5, Color::white());
    // With its outline the slice is 18 x 14 and fills rows 2 to 15, so its foot stands on the
    // plate painted before it.
    p.blit(Sprites::build(SLICE, pal, 1, Outline::With), 5, 2);
    Sprites::_outline(*p.img);
    return std::move(*p.img);
}

// Positions are worked out afresh from finish_t and t and nothing is kept between frames. Each
// piece has its own start time, and later pieces cover earlier ones.
void BougiesTheme::_finale(const BougiesLayers& L, const TimerState& st)
{
    Pix& p = art->pix;
    const double ft = st.finish_t, t = st.t;
    if (ft > 3) {
        // The slice slows down as it arrives: it starts at x = 170, beyond the right edge, is near
        // 120 after 0.3 s and rests at 103 after 0.6 s.
        const double g = clamp01((ft - 3) / 0.6), eased = 1 - (1 - g) * (1 - g);
        blit_c(L.slice, { 170 - 67 * eased, 126 });
    }
    for (const PopUp& f : FRIENDS) {
        if (ft < f.t0)
            continue;
        // The friend rises 34 rows in 0.45 s, fast at first: halfway through, 87.5 % of the way is
        // done.
        const double u = clamp01((ft - f.t0) / 0.45), rise = 1 - std::pow(1 - u, 3);
        // Hopping waits until the rise is complete, so the two movements don't add up.
        const double hop = u >= 1 ? 3 * std::abs(std::sin(5 * (ft - f.t0))) : 0;
        const Vec2 at = { f.home.x, f.home.y + 34 * (1 - rise) - 4 * std::sin(PI * u) - hop };
        // A blink lasts 0.15 s in every 2.9 s; adding t0 gives each friend its own moment.
        const std::string_view variant = posmod(t + f.t0, 2.9) < 0.15 ? "blink" : "idle";
        const auto im = art->_spr(f.id, variant, f.facing, at);
        const double w = im->width(), h = im->height();
        // The hat sits toward the side the friend faces, measured from the sprite's size; the
        // rabbit needs its own offsets.
        Vec2 hat = { f.facing == Facing::Right ? at.x + 0.22 * w : at.x - 0.22 * w, at.y - h / 2 - 2 };
        if (f.id == "rabbit")
            hat = { at.x + 6, at.y - h / 2 + 4 };
        blit_c(L.hat, hat);
    }
    if (ft > 0.5) {
        const std::array<Color, 4> colours
            = { st.accent, Color::hex("ffd84a"), Color::hex("4fc3f7"), Color::hex("7ed957") };
        const std::array<int, 4> columns = { 6, 31, 113, 138 };
        for (int i = 0; i < 4; ++i) {
            // A streamer unrolls at 70 rows a second up to 44 or 58 rows, each 0.15 s after the
            // one before. Before its start len is negative and the loop draws nothing.
            const double len = std::min(70 * (ft - 0.5 - 0.15 * i), 44.0 + 14 * (i % 2));
            for (int y = 0; y < len; ++y) {
                const int x = columns[i] + round_int(2.5 * std::sin(0.45 * y + i + 2 * t));
                p.px(x, y, colours[i]);
                p.px(x + 1, y, colours[i].darkened(0.25f));
            }
        }
    }
    if (ft > 0.8) {
        // The banner drops in with a small overshoot and rests on row 14, swaying by a row.
        const double f = clamp01((ft - 0.8) / 0.7);
        const double y = -36 + 50 * (1 - (1 - f) * (1 - f)) + 3 * std::sin(PI * f);
        // Above row -4 the strings would have no height. They go before the banner, which covers
        // their lower ends.
        if (y > -4) {
            p.rect(16, 0, 1, trunc_int(y) + 4, Color::hex("d9d4ea"));
            p.rect(127, 0, 1, trunc_int(y) + 4, Color::hex("d9d4ea"));
        }
        p.blit(L.banner, 5, trunc_int(trunc_int(y) + std::sin(2 * t)));
    }
    // The heart shows for 0.8 s of each 1.2 s and climbs up to 4 rows before it vanishes.
    const double beat = posmod(t, 1.2);
    if (ft > 3 && beat < 0.8)
        kit::heart(p, 30, 100 - trunc_int(6 * beat));
}

}
