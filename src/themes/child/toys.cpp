// The toys of the five stages, played with on the floor and put away on the sill, the music
// notes of the teenager and the big digits of the balloon.

#include "themes/child/child.h"

#include <cmath>

namespace child {
namespace {

    // A, B and C in one-pixel strokes inside four by four cells.
    constexpr std::array<std::array<std::string_view, 4>, 3> LETTERS = { {
        { ".##.", "#..#", "####", "#..#" },
        { "###.", "#.##", "#..#", "###." },
        { ".###", "#...", "#...", ".###" },
    } };

}

void rattle(Pix& p, int x, int y, Shake shake)
{
    p.disc(x + 4, y + 3, 3.6, INK);
    p.disc(x + 4, y + 3, 2.7, Color::hex("ffd84a"));
    p.px(x + 3, y + 2, Color::hex("fff6c8"));
    p.rect(x + 3, y + 6, 3, 5, INK);
    p.rect(x + 4, y + 6, 1, 4, Color::hex("f28c8c"));
    p.rect(x + 2, y + 10, 5, 2, INK);
    p.rect(x + 3, y + 10, 3, 1, Color::hex("f28c8c"));
    // The shake marks reach from x - 2 to x + 9, outside the rattle itself, so the caller has to
    // leave room for them.
    if (shake == Shake::Shaking) {
        p.px(x - 1, y + 1, Color::white());
        p.px(x + 9, y + 1, Color::white());
        p.px(x - 2, y + 3, Color::white());
    }
}

// x, y is the corner of the 6 by 6 face, and the ink ring lies one pixel outside it. letter picks
// the glyph in LETTERS and has to be 0, 1 or 2.
void block(Pix& p, int x, int y, const Color& c, int letter)
{
    p.rect(x - 1, y - 1, 8, 8, INK);
    p.rect(x, y, 6, 6, c);
    p.rect(x, y, 6, 1, c.lightened(0.35f));
    p.rect(x + 5, y + 1, 1, 5, c.darkened(0.2f));
    const auto& glyph = LETTERS[letter];
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (glyph[row][col] == '#')
                p.px(x + 1 + col, y + 1 + row, Color::hex("fff8ee"));
}

void ball(Pix& p, double x, double y, double spin, double r)
{
    static constexpr std::array<Color, 3> SPOTS = { Color::hex("e8584a"), Color::hex("4f8fd6"), Color::hex("f2c94c") };
    p.disc(x, y, r + 1, INK);
    p.disc(x, y, r, Color::hex("f2f2f2"));
    // Three spots sit a third of a turn apart at half the radius. They reach 0.5 r + 0.42 r = 0.92
    // r from the centre, so they stay inside the ball as spin, in radians, turns them; the
    // highlight does not turn.
    for (int i = 0; i < 3; ++i) {
        const double a = spin + i * TAU / 3;
        p.disc(x + 0.5 * r * std::cos(a), y + 0.5 * r * std::sin(a), 0.42 * r, SPOTS[i]);
    }
    p.px(trunc_int(x - 0.5 * r), trunc_int(y - 0.55 * r), Color::white());
}

void books(Pix& p, int x, int y)
{
    struct Book {
        int dx, dy, w;
        Color cover;
    };
    // The books are listed from the bottom up. Each ink box is 5 rows high at a pitch of 4, so
    // neighbours share one ink line: the second box ends on row y - 1, where the first begins.
    for (const Book& b : { Book { 0, 0, 18, Color::hex("4f8fd6") }, Book { 2, -4, 15, Color::hex("e07a5a") },
             Book { 1, -8, 16, Color::hex("7cc46a") } }) {
        const int bx = x + b.dx, by = y + b.dy;
        p.rect(bx - 1, by - 1, b.w + 2, 5, INK);
        p.rect(bx, by, b.w, 3, b.cover);
        p.rect(bx, by, b.w, 1, b.cover.lightened(0.3f));
        p.rect(bx + b.w - 3, by + 1, 3, 1, Color::hex("fff6e8"));
    }
}

void skate(Pix& p, int x, int y)
{
    p.rect(x - 1, y - 1, 22, 4, INK);
    p.rect(x + 1, y - 2, 18, 1, INK);
    p.rect(x, y, 20, 2, Color::hex("f2a03a"));
    p.rect(x + 1, y - 1, 18, 1, Color::hex("ffc86a"));
    p.rect(x + 7, y, 6, 1, Color::hex("ffe6a0"));
    for (int wx : { 3, 15 }) {
        p.disc(x + wx + 0.5, y + 3.5, 1.8, INK);
        p.px(x + wx, y + 3, Color::hex("e8e2d8"));
    }
}

void note(Pix& p, int x, int y, const Color& c)
{
    p.rect(x, y + 3, 2, 2, c);
    p.rect(x + 1, y, 1, 4, c);
    p.rect(x + 2, y, 2, 1, c);
}

void big_num(Pix& p, std::string_view s, int cx, int cy, const Color& c)
{
    // A digit is 3 by 5 cells of 2 by 2 pixels, so it is 6 wide with a gap of 2, and the last gap
    // is not counted. "10" is 14 pixels wide and starts at cx - 7.
    const int x0 = cx - (8 * int(s.size()) - 2) / 2;
    for (size_t i = 0; i < s.size(); ++i) {
        // Other characters leave an empty place of 8 pixels instead of closing up.
        if (s[i] < '0' || s[i] > '9')
            continue;
        const auto& glyph = TimerArt::DIG[s[i] - '0'];
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (glyph[row][col] == '1')
                    p.rect(x0 + 8 * int(i) + 2 * col, cy - 5 + 2 * row, 2, 2, c);
    }
}

}
