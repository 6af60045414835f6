// The candle's room, painted once by day and then tinted for each light: wallpaper and
// wainscot, the window with its curtains, the picture and the shelf, the table with its books
// and the brass holder; the window view over the roofs; and the moonbeam of the finale.

#include "art/rng.h"
#include "themes/candle/candle.h"
#include "themes/kit/wood_grain.h"

#include <algorithm>
#include <cmath>

namespace candle {

namespace {

    // Wallpaper first, over every row down to the table, then the wainscot over it from row 76.
    void wall(Pix& p)
    {
        for (int y = 0; y < TABLE_Y; ++y)
            for (int x = 0; x < S; ++x) {
                // Stripes repeat every 12 columns, 4 dark and 8 light: columns 10 to 13 are dark,
                // 14 to 21 light.
                Color c = (x + 2) % 12 < 4 ? Color::hex("ddb489") : Color::hex("e6c096");
                // Shade under the ceiling.
                if (y < 26 && 0.7 * (26 - y) / 26 > TimerArt::_bayer(x, y))
                    c = c.darkened(0.08f);
                p.px(x, y, c);
            }
        // Four petals round a centre, with odd rows shifted by half the 12-column step. The last
        // row starts at 66 and ends at 68, above the wainscot.
        for (int row = 0; row < 6; ++row) {
            const int y = 6 + 12 * row;
            for (int x = row % 2 ? 10 : 4; x < S; x += 12) {
                for (auto [dx, dy] : { std::pair { 0, 0 }, { -1, 1 }, { 1, 1 }, { 0, 2 } })
                    p.px(x + dx, y + dy, Color::hex("f4d9b4"));
                p.px(x, y + 1, Color::hex("e79a7a"));
            }
        }
        p.rect(0, 76, S, 2, Color::hex("8f5f3c"));
        p.rect(0, 78, S, 2, Color::hex("d49c68"));
        p.rect(0, 80, S, 28, Color::hex("b47a4e"));
        // Dark top and left edges with light bottom and right ones make each panel look sunk into
        // the wood.
        for (int x = 4; x < S; x += 22) {
            p.rect(x, 84, 16, 20, Color::hex("a76d44"));
            p.rect(x, 84, 16, 1, Color::hex("8f5f3c"));
            p.rect(x, 84, 1, 20, Color::hex("8f5f3c"));
            p.rect(x + 1, 103, 15, 1, Color::hex("c48a5a"));
            p.rect(x + 15, 85, 1, 19, Color::hex("c48a5a"));
        }
    }

    enum class Side { Left, Right };

    // A curtain hanging from the rod, gathered by its tie-back round row 46.
    void _curtain(Pix& p, int x, Side side)
    {
        const bool left = side == Side::Left;
        for (int y = 6; y < 76; ++y) {
            // The width follows a bell curve round row 46: 11 columns far from it, and 0.55 of
            // that, rounded to 6, at the tie-back.
            const double pinch = 1 - 0.45 * std::exp(-std::pow((y - 46) / 7.0, 2));
            const int w = round_int(11 * pinch);
            // The outer edge stays put and the inner one moves. For the right curtain that edge is
            // column x + 10, so a width of 6 starts at x + 5.
            const int x0 = left ? x : x + 10 - w + 1;
            if (y == 75) {
                p.rect(x0, y, w, 1, Color::hex("3f4a78"));
                continue;
            }
            p.px(x0, y, Color::hex("3f4a78"));
            p.px(x0 + w - 1, y, Color::hex("3f4a78"));
            for (int i = 1; i < w - 1; ++i) {
                // Folds repeat every four columns, counted from x0. They hang straight on the
                // left, where x0 is fixed, and lean with the gathered edge on the right.
                const int fold = (i - 1 + (left ? 0 : 1)) % 4;
                p.px(x0 + i, y,
                    fold == 0       ? Color::hex("a3b4e0")
                        : fold == 2 ? Color::hex("6576ac")
                                    : Color::hex("7d90c8"));
            }
        }
        const int tx = x + (left ? 2 : 3);
        p.rect(tx, 44, 7, 4, Color::hex("8a5a2a"));
        p.rect(tx + 1, 45, 5, 2, Color::hex("e8b452"));
    }

    // Nested rectangles from the outer frame inwards. The view later covers columns 11 to 46 and
    // rows 13 to 56, so what is painted there shows only at the bars. The rod comes after the
    // curtains to cover their top row.
    void window(Pix& p)
    {
        p.rect(7, 9, 44, 52, Color::hex("6e4630"));
        p.rect(8, 10, 42, 50, Color::hex("e4bf92"));
        p.rect(8, 10, 42, 1, Color::hex("f6dcb4"));
        p.rect(10, 12, 38, 46, Color::hex("8a5a3a"));
        p.rect(4, 60, 50, 5, Color::hex("6e4630"));
        p.rect(5, 60, 48, 3, Color::hex("ecc79a"));
        p.rect(5, 60, 48, 1, Color::hex("fbe2bc"));
        _curtain(p, 2, Side::Left);
        _curtain(p, 49, Side::Right);
        p.rect(0, 5, 62, 2, Color::hex("6e4630"));
        p.rect(0, 5, 62, 1, Color::hex("a8754e"));
        p.disc(61, 6, 2.2, Color::hex("c48a3a"));
        p.rect(39, 55, 8, 6, Color::hex("6e2f22"));
        p.rect(40, 56, 6, 4, Color::hex("d0684a"));
        p.rect(40, 56, 2, 4, Color::hex("e88a68"));
    }

    // The little landscape on the wall, painted inside its own frame.
    void _frame(Pix& p, int x, int y)
    {
        p.rect(x - 1, y - 1, 32, 26, Color::hex("5a3620"));
        p.rect(x, y, 30, 24, Color::hex("d8a462"));
        p.rect(x, y, 30, 1, Color::hex("f2c98a"));
        // The picture's corner and the cord below have fixed canvas places that fit a frame at
        // (104, 14). Calling with another x and y means moving them too.
        constexpr int PX = 107, PY = 17;
        // A separate small image cuts the landscape at its edges: the hill, centred on column 15
        // with a radius of 10, would otherwise spill onto the frame.
        Pix art(24, 18);
        auto at = [&](double cx, double cy) { return Vec2 { cx - PX, cy - PY }; };
        art.clear(Color::hex("8fc3e6"));
        art.rect(0, 28 - PY, 24, 7, Color::hex("7cc46a"));
        Vec2 hill = at(122, 30), sun = at(113, 22);
        art.ellipse(hill.x, hill.y, 10, 3, Color::hex("8fd078"));
        art.disc(sun.x, sun.y, 3, Color::hex("ffd84a"));
        art.rect(119 - PX, 23 - PY, 7, 6, Color::hex("f3e3c8"));
        // The roof narrows by a column on each side per row, from 9 wide to 3, and overhangs the
        // 7-column wall by one on either side.
        for (int r = 0; r <= 3; ++r)
            art.rect(118 + r - PX, 22 - r - PY, 9 - 2 * r, 1, Color::hex("d8584a"));
        art.rect(121 - PX, 25 - PY, 2, 4, Color::hex("8a5a3c"));
        art.rect(0, 0, 24, 1, Color::hex("6a5040"));
        art.rect(0, 0, 1, 18, Color::hex("6a5040"));
        p.blit(*art.img, PX, PY);
        p.line(119, 10, 110, 14, Color::hex("5a3620"));
        p.line(119, 10, 128, 14, Color::hex("5a3620"));
    }

    void shelf(Pix& p)
    {
        p.rect(96, 58, 48, 4, Color::hex("6e4630"));
        p.rect(96, 58, 48, 1, Color::hex("d8a06a"));
        p.rect(96, 59, 48, 2, Color::hex("b47a4e"));
        p.rect(102, 62, 3, 6, Color::hex("8f5f3c"));
        p.rect(134, 62, 3, 6, Color::hex("8f5f3c"));
        struct Book {
            int w, h;
            std::string_view col;
        };
        // The left column of the next book. Each step adds the width and one column for the
        // outline that neighbours share, giving 100, 106, 111, 118 and 123; the last outline ends
        // at 128, just before the pot.
        int x = 100;
        for (Book b : { Book { 5, 15, "c96a5a" }, Book { 4, 12, "5f86b8" }, Book { 6, 17, "e2b35a" },
                 Book { 4, 13, "7aa66a" }, Book { 5, 16, "9a6aa8" } }) {
            const Color c = Color::hex(b.col);
            // The bottom row is 57 for any height, right on the board: a book 15 high fills rows
            // 43 to 57.
            const int top = 57 - b.h + 1;
            // The outline has no row underneath, since the book stands on the shelf.
            p.rect(x - 1, top - 1, b.w + 2, b.h + 1, c.darkened(0.55f));
            p.rect(x, top, b.w, b.h, c);
            p.rect(x, top, 1, b.h, c.lightened(0.25f));
            p.rect(x, top + 3, b.w, 1, c.lightened(0.35f));
            p.rect(x, 54, b.w, 1, c.darkened(0.2f));
            x += b.w + 1;
        }
        // A slanted strip that moves one column right every three rows, from column 130 on row 57
        // to 134 on row 44. The pot and its plant are painted afterwards, in front of it.
        for (int i = 0; i <= 13; ++i)
            p.rect(130 + i / 3, 57 - i, 5, 1, i == 0 ? Color::hex("5a2a1a") : Color::hex("d97b4e"));
        p.rect(129, 51, 10, 7, Color::hex("5a3a3a"));
        p.rect(130, 52, 8, 6, Color::hex("e3d6c4"));
        p.rect(130, 52, 2, 6, Color::hex("fff4e4"));
        p.ellipse(134, 48, 4.5, 4, Color::hex("3d6e3a"));
        p.ellipse(133.5, 47.5, 3.2, 2.8, Color::hex("6fae54"));
        p.px(132, 46, Color::hex("a8dc80"));
    }

    void table(Pix& p)
    {
        p.rect(0, 108, S, 14, Color::hex("c27c45"));
        p.rect(0, 108, S, 1, Color::hex("8a5230"));
        p.rect(0, 109, S, 1, Color::hex("dc9a5e"));
        // The fixed seed gives the same grain at every build.
        Rng rng(8);
        kit::wood_grain(p, rng,
            { .streaks = 16, .top = 111, .bottom = 120, .shortest = 8, .longest = 24, .col = Color::hex("b06c3a") });
        p.rect(0, 122, S, 1, Color::hex("e2a46a"));
        p.rect(0, 123, S, 5, Color::hex("9a5a32"));
        p.rect(0, 128, S, 1, Color::hex("6a3a22"));
        p.rect(0, 129, S, 15, Color::hex("7e4628"));
        for (int x : { 10, 82 }) {
            p.rect(x, 133, 52, 9, Color::hex("6a3a22"));
            p.rect(x + 1, 134, 50, 7, Color::hex("8a5030"));
            p.rect(x + 1, 134, 50, 1, Color::hex("a0643c"));
            p.rect(x + 22, 136, 8, 3, Color::hex("4a2618"));
            p.rect(x + 23, 137, 6, 2, Color::hex("e0b060"));
        }
        // Soft shadows under the holder, the cat and the book stack.
        struct Shadow {
            double cx, rx, ry;
        };
        const Color shade(0.3f, 0.12f, 0.05f, 0.3f);
        for (int y = 114; y <= 120; ++y)
            for (int x = 0; x < S; ++x) {
                // The dither leaves out part of the pixels, so the shadow's edge and body stay
                // loose; what remains is blended with a translucent brown.
                if (TimerArt::_bayer(x, y) >= 0.6)
                    continue;
                for (Shadow s : { Shadow { 72, 30, 3.6 }, Shadow { 116, 18, 3 }, Shadow { 24, 18, 3 } }) {
                    const double u = (x - s.cx) / s.rx, v = (y - 117.5) / s.ry;
                    if (u * u + v * v < 1) {
                        p.px(x, y, shade);
                        // One shadow is enough. The holder's and the cat's ovals overlap, at (100,
                        // 117) for example, and a second translucent coat would darken that patch.
                        break;
                    }
                }
            }
    }

    // Outline, cover, then pages and spine bands over the cover's light and dark rows. The two
    // page lines fall on rows y + 2 and y + h - 3, so they need h of at least 6 to stay apart.
    void _book(Pix& p, int x, int y, int w, int h, const Color& c)
    {
        p.rect(x, y, w, h, INK);
        p.rect(x + 1, y + 1, w - 2, h - 2, c);
        p.rect(x + 1, y + 1, w - 2, 1, c.lightened(0.3f));
        p.rect(x + 1, y + h - 2, w - 2, 1, c.darkened(0.3f));
        p.rect(x + w - 5, y + 1, 4, h - 2, Color::hex("f6ecd8"));
        p.rect(x + w - 5, y + 2, 4, 1, Color::hex("ddd0b8"));
        p.rect(x + w - 5, y + h - 3, 4, 1, Color::hex("ddd0b8"));
        p.rect(x + 3, y + 1, 1, h - 2, c.lightened(0.45f));
        p.rect(x + 5, y + 1, 1, h - 2, c.darkened(0.2f));
    }

    void books_and_spectacles(Pix& p)
    {
        // The stack is built from the bottom, each book ending on the row above the next one down:
        // 110 to 116, 103 to 109, 97 to 102. A change of height moves all those above it.
        _book(p, 8, 110, 32, 7, Color::hex("4f78b8"));
        _book(p, 11, 103, 27, 7, Color::hex("e0a840"));
        _book(p, 9, 97, 25, 6, Color::hex("a0558a"));
        for (int x : { 13, 23 })
            p.rect(x, 92, 6, 3, Color::hex("3a2a2a"));
        p.rect(19, 92, 4, 1, Color::hex("3a2a2a"));
        p.rect(13, 94, 18, 1, Color::hex("3a2a2a"));
        p.rect(14, 93, 4, 1, Color::hex("bcd4e6"));
        p.rect(24, 93, 4, 1, Color::hex("bcd4e6"));
    }

    // The dish comes first, then the handle ring, the socket and the rim, each over the last. The
    // rim spans columns 57 to 87 and so takes in the candle's body, columns 61 to 83.
    void holder(Pix& p)
    {
        p.ellipse(72, 116.5, 26.5, 5.2, INK);
        p.ellipse(72, 116, 25.5, 4.4, Color::hex("b57a2c"));
        p.ellipse(72, 115.2, 24.5, 3.6, Color::hex("e3ac4c"));
        p.ellipse(72, 115.6, 20, 2.6, Color::hex("c88e36"));
        p.rect(52, 113, 6, 1, Color::hex("ffe08a"));
        p.disc(45.5, 113.5, 5.2, INK);
        p.disc(45.5, 113.5, 4.2, Color::hex("d9a040"));
        p.disc(45.5, 113.5, 2.4, INK);
        // The same colour as the table top, so the ring looks open.
        p.disc(45.5, 113.5, 1.4, Color::hex("c27c45"));
        p.px(43, 110, Color::hex("ffe08a"));
        p.px(42, 111, Color::hex("ffe08a"));
        p.rect(59, 107, 27, 9, INK);
        p.rect(60, 107, 25, 8, Color::hex("d9a040"));
        p.rect(61, 107, 3, 8, Color::hex("ffd878"));
        p.rect(64, 107, 2, 8, Color::hex("eebc5a"));
        p.rect(79, 107, 4, 8, Color::hex("b57a2c"));
        p.rect(83, 107, 2, 8, Color::hex("8e5a20"));
        p.rect(57, 104, 31, 4, INK);
        p.rect(58, 105, 29, 2, Color::hex("e8b452"));
        p.rect(58, 105, 29, 1, Color::hex("ffe08a"));
        p.rect(82, 105, 5, 2, Color::hex("b57a2c"));
    }

    // The colour a channel takes under each light: factor and offset for red, green and blue.
    struct ChannelMap {
        float k, o;
    };
    // One row for each Light in the order of the enum, since _tint uses the mode as an index; a
    // new mode needs its row in the same place. Night turns white into 0.32, 0.32, 0.48, a dim
    // blue.
    constexpr std::array<std::array<ChannelMap, 3>, 4> TINTS = { {
        { { { 0.27f, 0.05f }, { 0.26f, 0.06f }, { 0.34f, 0.14f } } },
        { { { 0.58f, 0.03f }, { 0.45f, 0.02f }, { 0.4f, 0.05f } } },
        { { { 1.02f, 0.03f }, { 0.9f, 0.02f }, { 0.72f, 0.0f } } },
        { { { 0.36f, 0.07f }, { 0.44f, 0.1f }, { 0.56f, 0.2f } } },
    } };

    // Only the top needs a limit: factors and offsets are never negative, but full light takes a
    // red of 1 to 1.05.
    float mapped(float v, ChannelMap m)
    {
        return std::min(m.k * v + m.o, 1.0f);
    }

}

Color _tint(const Color& c, Light mode)
{
    const auto& m = TINTS[int(mode)];
    return { mapped(c.r, m[0]), mapped(c.g, m[1]), mapped(c.b, m[2]), c.a };
}

Image _tinted(const Image& im, Light mode)
{
    // Each channel takes one of 256 values: map them once.
    std::array<std::array<uint8_t, 256>, 3> lut;
    // A grey of value v carries v in all three channels, so one _tint call fills an entry in each
    // table. This works only while _tint computes each channel from that channel alone.
    for (int v = 0; v < 256; ++v) {
        const auto mapped = _tint(Color::from_rgba8(uint8_t(v), uint8_t(v), uint8_t(v)), mode).to_rgba8();
        for (int ch = 0; ch < 3; ++ch)
            lut[ch][v] = mapped[ch];
    }
    Image out = im;
    auto& bytes = out.data();
    // Four bytes a pixel, with the alpha last: the inner loop stops before it, so transparent
    // parts stay transparent.
    for (size_t i = 0; i < bytes.size(); i += 4)
        for (int ch = 0; ch < 3; ++ch)
            bytes[i + ch] = lut[ch][bytes[i + ch]];
    return out;
}

// Painted from the wall forwards. The table comes before the books and the holder, as its shadows
// must lie under them.
Image _scene()
{
    Pix p(S, S);
    wall(p);
    window(p);
    _frame(p, 104, 14);
    shelf(p);
    table(p);
    books_and_spectacles(p);
    holder(p);
    // The image belongs to the Pix, so it has to be moved out explicitly to avoid a copy; p isn't
    // used after this.
    return std::move(*p.img);
}

Image _sky()
{
    constexpr int W = WX1 - WX0, H = WY1 - WY0;
    static constexpr std::array<Color, 4> SKY
        = { Color::hex("1a1f4a"), Color::hex("232a5c"), Color::hex("2e386e"), Color::hex("3c4a80") };
    Pix v(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Four bands from top to bottom, with the Bayer value shifting each pixel by up to
            // 0.45 of a band to blur the joins. On row 13 the plain value is 0.95: a Bayer value
            // of 0 gives band 0, one of 0.9 gives band 1.
            const int i = int(std::floor(3.2 * y / H + 0.9 * (TimerArt::_bayer(x, y) - 0.5)));
            // The shift can take the top rows below 0, hence the limits.
            v.px(x, y, SKY[std::clamp(i, 0, 3)]);
        }
    v.disc(28, 10, 6.5, Color::hex("f0dc96"));
    v.disc(27.6, 9.6, 5.6, Color::hex("fff3c2"));
    v.disc(31, 7.4, 5.4, SKY[0]); // bites the moon to a crescent
    v.px(25, 11, Color::hex("8a6a5a"));
    v.px(26, 12, Color::hex("8a6a5a"));
    v.px(24, 13, Color::hex("f3a58a"));
    struct Roof {
        int left, top, width;
    };
    const Color roof = Color::hex("141632");
    for (Roof r :
        { Roof { 0, 36, 9 }, Roof { 8, 33, 8 }, Roof { 15, 38, 10 }, Roof { 24, 34, 7 }, Roof { 30, 37, 8 } }) {
        v.rect(r.left, r.top, r.width, H - r.top, roof);
        for (int k = 0; k < 3; ++k)
            v.rect(r.left + k, r.top - 3 + k, r.width - 2 * k, 1, roof);
    }
    v.rect(10, 31, 2, 3, roof);
    // Lit windows, each placed within a roof block: this one sits in the block that covers columns
    // 0 to 8 from row 36 down.
    v.rect(4, 40, 2, 2, Color::hex("ffd65a"));
    v.rect(18, 42, 2, 2, Color::hex("ffd65a"));
    v.rect(32, 41, 2, 2, Color::hex("e8b04a"));
    // The bars: the room's reveal shows through.
    v.img->fill_rect({ 17, 0, 2, H }, Color::transparent());
    // The bars are cut after all else is painted, so they run through sky and roofs alike. With
    // the window's offset they are canvas columns 28 and 29 and rows 34 and 35.
    v.img->fill_rect({ 0, 21, W, 2 }, Color::transparent());
    return std::move(*v.img);
}

// Follows each pixel back along the beam: after s steps it reaches (x - 0.62 s, y - s). The values
// of s for which that point lies in the window run from s0 to s1, and the pixel is lit only if
// there are any.
Image _moonbeam(const Image& room, const Image& night)
{
    Image out = night;
    for (int y = WY0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // How far along the beam's direction (0.62, 1) the pixel lies from the window's
            // lower right edge, and from its upper left one.
            const double s0 = std::max({ 0.0, y - 57.0, (x - 47) / 0.62 });
            // The 95 caps the beam's length, where the fade also reaches 0.
            const double s1 = std::min({ 95.0, y - 13.0, (x - 11) / 0.62 });
            // The first test drops pixels whose path misses the window, the second the opening
            // itself, which keeps its night colours.
            if (s1 < s0 || s0 <= 0.5)
                continue;
            // Light fades with distance from the window and thins out where the path crosses fewer
            // than 8 steps of the opening, which softens the sides. At (70, 100) s0 is 43 and s1
            // is 87, so fade is 0.55 and edge is 1.
            const double fade = 1 - s0 / 95, edge = std::min(s1 - s0, 8.0) / 8;
            // The factor 1.25 keeps the beam solid near the window; at (70, 100) it gives 0.68, so
            // pixels with a lower Bayer value are lit. The colour is tinted from the daylight
            // room, not brightened from the night one.
            if (1.25 * fade * edge > TimerArt::_bayer(x, y))
                out.set_pixel(x, y, _tint(room.get_pixel(x, y), Light::Moon));
        }
    return out;
}

}
