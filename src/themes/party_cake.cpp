/*
 * Paints a round layer cake that disappears as a wedge, clockwise from 12 o'clock, and the table
 * it stands on. The costly painting happens once in build, which fills a PartyLayers with the
 * backdrop, the complete top and the side band, and stores the angle fraction of top pixels and
 * side columns. A draw then compares those fractions with the fraction left and copies what lies
 * below it. _top and _frac_of define the angle scale, so slices, cut edges and candles line up.
 * The drawing methods keep no state between calls.
 */
#include "themes/party_cake.h"

#include "art/timer_art.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Color INK = Color::hex(TimerArt::INK);
constexpr Color PLATE_SHADE = { 0.2f, 0.3f, 0.45f, 1.0f };
constexpr Color HOLE = Color::hex("7a4a2e");

// The cake's strata from the top down; the frosting takes its tones from the accent.
struct Stratum {
    int rows;
    Color light, dark;
};
// The row counts add up to 3 + 4 + 1 + 2 + 1 + 5 + 2 = 18 and must equal PartyCake::H, from which
// the base line and the cut edges are placed. The first entry has no colours because both painters
// use the frosting for index 0, so it must stay first.
constexpr std::array<Stratum, 7> LAYERS = { {
    { 3, {}, {} },
    { 4, Color::hex("9c6643"), Color::hex("7a4a2e") },
    { 1, Color::hex("fffaf0"), Color::hex("e9dccb") },
    { 2, Color::hex("e5485f"), Color::hex("b8324a") },
    { 1, Color::hex("fffaf0"), Color::hex("e9dccb") },
    { 5, Color::hex("9c6643"), Color::hex("7a4a2e") },
    { 2, Color::hex("6e4128"), Color::hex("553020") },
} };

// Candle colours by slice, as (plain, stripe).
constexpr std::array<std::pair<Color, Color>, 4> CANDLE_COLS = { {
    { Color::hex("ffffff"), Color::hex("ff6b8a") },
    { Color::hex("fff3a6"), Color::hex("4fc3f7") },
    { Color::hex("e7f7ff"), Color::hex("7ed957") },
    { Color::hex("fde2ff"), Color::hex("b58cff") },
} };

bool solid(const Image& im, int x, int y)
{
    return im.contains(x, y) && im.pixel_unchecked(x, y)[3] >= 128;
}

// Compares the colour bytes and leaves alpha out. The access is unchecked, so the point must lie
// inside the image; _top_layer tests solid first for that reason.
bool is_ink(const Image& im, int x, int y)
{
    static const auto ink = INK.to_rgba8();
    const uint8_t* px = im.pixel_unchecked(x, y);
    return px[0] == ink[0] && px[1] == ink[1] && px[2] == ink[2];
}

}

// f runs counter-clockwise from 12 o'clock: at radius 44, f = 0 gives (72, 60), 0.25 gives (28,
// 82) and 0.5 the front point (72, 104). The cake that is left spans 0 to frac, so a falling frac
// opens the gap clockwise.
Vec2 PartyCake::_top(double f, double r, double cy)
{
    return { CX - std::sin(TAU * f) * r, cy - std::cos(TAU * f) * r * K };
}

// Inverse of _top. Dividing by K undoes the squash before the angle is taken, and posmod folds the
// negative half of atan2 into 0 up to 1: the offset (10, 0) gives -0.25 and then 0.75.
double PartyCake::_frac_of(double dx, double dy)
{
    double a = std::atan2(-dx, -dy / K);
    return posmod(a, TAU) / TAU;
}

ShadePalette PartyCake::_frost(const Color& accent)
{
    Color mid = accent.lerp(Color::white(), 0.22f);
    return { mid.lerp(Color::white(), 0.45f), mid, accent.darkened(0.15f) };
}

void PartyCake::_bunting(Pix& p, const Color& accent)
{
    // Two swags of 72 px, at row 4 for x = 0 and 72 and at row 13 for x = 36. The flags use the
    // same function, so they stay attached if the curve changes.
    auto cord = [](int x) { return 4 + 9 * std::sin(PI * posmod(x, 72) / 72); };
    for (int x = -2; x <= 146; ++x)
        p.px(x, trunc_int(cord(x)), Color::hex("8a7a6a"));
    const std::array<Color, 5> flags
        = { accent, Color::hex("ffd84a"), Color::hex("4fc3f7"), Color::hex("f6a6c6"), Color::hex("7ed957") };
    for (int i = 0; i < 14; ++i) {
        int x = 4 + 10 * i;
        int top = trunc_int(cord(x)) + 1;
        const Color& c = flags[i % 5];
        for (int r = 0; r <= 8; ++r) {
            // Half-width 4 at r = 0 shrinks to 0 at r = 8, plus one ink column per side. The top
            // row is thus 11 px wide at a spacing of 10, so neighbouring flags share a column.
            int hw = round_int((8 - r) / 2.0);
            for (int dx = -hw - 1; dx <= hw + 1; ++dx) {
                bool edge = r == 8 || dx == -hw - 1 || dx == hw + 1;
                p.px(x + dx, top + r, edge ? INK : dx < 0 ? c.lightened(0.25f) : c);
            }
        }
        p.px(x, top + 9, INK);
    }
}

// Reads L.frost and L.n, which must be set before. Later decoration covers earlier, and the row
// table comes last because it measures the finished picture.
void PartyCake::_top_layer(PartyLayers& L, Rng& rng)
{
    const ShadePalette& fr = L.frost;
    Pix p;
    Image& im = *p.img;
    for (int y = 59; y <= 105; ++y)
        for (int x = 0; x < 144; ++x) {
            double dx = x + 0.5 - CX, dy = y + 0.5 - CYT;
            double e = (dx / R) * (dx / R) + (dy / (R * K)) * (dy / (R * K));
            if (e > 1)
                continue;
            const Color& c = e > 0.84 && dy > 0 ? fr.dark : e > 0.7 && dy < -2 && dx < 0 ? fr.light : fr.mid;
            im.set_pixel(x, y, c);
        }
    // The outline is found on a copy. In the image being painted, fresh ink would count as solid
    // and the scan would smear it right and down across the empty area.
    const Image before = im;
    for (int y = 1; y <= 142; ++y)
        for (int x = 1; x <= 142; ++x)
            if (!solid(before, x, y)
                && (solid(before, x - 1, y) || solid(before, x + 1, y) || solid(before, x, y - 1)
                    || solid(before, x, y + 1)))
                im.set_pixel(x, y, INK);

    const std::array<Color, 6> sprinkles = { Color::hex("ffd84a"), Color::hex("4fc3f7"), Color::hex("7ed957"),
        Color::hex("ffffff"), Color::hex("b58cff"), Color::hex("ff6b8a") };
    for (int i = 0; i < 60; ++i) {
        // The square root spreads the sprinkles evenly over the area, where a plain random radius
        // would crowd them at the centre. The factor 0.78 keeps them inside the ring of dots at
        // radius 41.
        double a = TAU * rng.unit(), r = 0.78 * std::sqrt(rng.unit());
        int x = trunc_int(CX + R * r * std::cos(a)), y = trunc_int(CYT + R * K * r * std::sin(a));
        im.set_pixel(x, y, sprinkles[i % 6]);
        if (i % 2 == 0)
            im.set_pixel(x + 1, y, sprinkles[i % 6]);
    }

    if (L.n > 1)
        for (int i = 0; i < L.n; ++i)
            for (int s = 6; s <= 40; ++s) {
                Vec2 q = _top(double(i) / L.n, s);
                int x = trunc_int(q.x), y = trunc_int(q.y);
                if (solid(im, x, y) && !is_ink(im, x, y))
                    im.set_pixel(x, y, fr.dark.darkened(0.1f));
            }

    for (int i = 0; i < 36; ++i) {
        Vec2 q = _top((i + 0.5) / 36, 41);
        p.disc(q.x, q.y, 2.2, fr.dark);
        p.disc(q.x - 0.4, q.y - 0.4, 1.6, fr.light);
    }

    for (int i = 0; i < L.n; ++i) {
        // Slices count clockwise, as the wedge opens, hence the 1 - ...: with n = 4, slice 0 has
        // its cherry at 0.875, midway between 1 and 0.75. The candle in _cake stands on the same
        // ray, nearer the centre. A single slice has its candle in the centre, so the cherry moves
        // forward.
        Vec2 q = L.n == 1 ? _top(0.5, 19.8) : _top(1 - (i + 0.5) / L.n, 35.2);
        p.ellipse(q.x, q.y + 1, 4.4, 3.0, INK);
        p.ellipse(q.x, q.y + 1, 3.6, 2.2, Color::hex("fffaf0"));
        p.ellipse(q.x, q.y, 3.4, 3.0, INK);
        p.ellipse(q.x, q.y, 2.5, 2.1, Color::hex("e83a4a"));
        int x = trunc_int(q.x), y = trunc_int(q.y);
        p.px(x - 1, y - 1, Color::hex("ffb3bd"));
        p.px(x + 1, y, Color::hex("ffe08a"));
        p.rect(x - 1, y - 3, 3, 1, Color::hex("3d9a3d"));
    }

    for (int y = 57; y <= 107; ++y) {
        int x0 = -1, x1 = -1;
        for (int x = 0; x < 144; ++x)
            if (im.pixel_unchecked(x, y)[3] > 0) {
                if (x0 < 0)
                    x0 = x;
                x1 = x;
            }
        if (x0 < 0)
            continue;
        // frac[i] belongs to pixel x0 + i, so empty pixels inside the span need an entry too.
        PartyLayers::TopRow row { y, x0, {} };
        for (int x = x0; x <= x1; ++x)
            row.frac.push_back(float(_frac_of(x + 0.5 - CX, y + 0.5 - CYT)));
        L.top.rows.push_back(std::move(row));
    }
    // im refers into p, so p must not be painted on after this move.
    L.top.img = std::move(im);
}

void PartyCake::_side_layer(PartyLayers& L, Rng& rng)
{
    const int first = L.side.x0, end = 116;
    // Drip length per column. A drip of length 5 and width 3 is stored as 4, 5, 4, which rounds
    // its tip, and the columns between drips stay 0. The last drip may run past the end, where the
    // test on c cuts it off.
    std::vector<int> drip(end - first, 0);
    for (int x = first; x < end;) {
        int ln = rng.integer(1, 7), w = rng.integer(2, 4);
        for (int c = x; c < x + w; ++c)
            if (c < end)
                drip[c - first] = c == x || c == x + w - 1 ? ln - 1 : ln;
        x += w + rng.integer(1, 3);
    }

    const ShadePalette& fr = L.frost;
    Image& im = L.side.img;
    im = Image(144, 144);
    for (int xx = first; xx < end; ++xx) {
        double u = std::clamp((xx + 0.5 - CX) / R, -1.0, 1.0);
        double depth = std::sqrt(1 - u * u);
        int ytop = int(std::floor(CYT + R * K * depth));
        // The same angle as in _frac_of, for the point on the front rim. The values climb from
        // about 0.27 at the left to 0.73 at the right, and _cake relies on that rising order.
        L.side.fx.push_back(posmod(std::atan2(-(xx + 0.5 - CX), -R * depth), TAU) / TAU);
        L.side.rim.push_back(ytop);
        // The right side is in shade: dark beyond u = 0.55, while between 0.3 and 0.55 the Bayer
        // threshold mixes both tones to avoid a hard edge.
        int shade = u > 0.55 ? 2 : u > 0.3 ? 1 : 0;
        const Color& frosting = shade == 2 ? fr.dark : fr.mid;

        int y = ytop;
        for (size_t s = 0; s < LAYERS.size(); ++s)
            for (int row = 0; row < LAYERS[s].rows; ++row, ++y) {
                if (s == 0) {
                    im.set_pixel(xx, y, frosting);
                    continue;
                }
                const Stratum& st = LAYERS[s];
                bool light = shade == 0 || (shade == 1 && TimerArt::_bayer(xx, y) < 0.5);
                Color c = light ? st.light : st.dark;
                if (u < -0.7 && row == 0)
                    c = c.lightened(0.15f);
                im.set_pixel(xx, y, c);
            }
        int dl = drip[xx - first];
        if (dl > 0) {
            // Starts below the three frosting rows. With dl = 5 it fills ytop + 3 to ytop + 7, and
            // the darker end falls on ytop + 8.
            for (int yy = ytop + 3; yy <= ytop + 2 + dl; ++yy)
                im.set_pixel(xx, yy, frosting);
            im.set_pixel(xx, ytop + 3 + dl, fr.dark.darkened(0.1f));
        }
        const Color hole = shade == 0 ? HOLE : Color::hex("5e3822");
        if (xx % 5 == 0)
            im.set_pixel(xx, ytop + 5 + xx % 3, hole);
        if (xx % 7 == 0)
            im.set_pixel(xx, ytop + 13 + xx % 2, hole);
        im.set_pixel(xx, ytop + H, INK);
    }
}

Image PartyCake::_popper_img(const Color& c)
{
    Image im(16, 16);
    const Vec2 a { 0.5, 15.5 }, m { 11.5, 3.5 };
    // u and v measure along and across the cone's axis, which rises from the lower left corner.
    // The allowed width grows with u, so the cone opens away from its tip, and the side of
    // positive v, at the lower right, is shaded.
    const double len = (m - a).length();
    const Vec2 d = (m - a) * (1 / len), nrm { -d.y, d.x };
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            Vec2 q = Vec2 { x + 0.5, y + 0.5 } - a;
            double u = q.x * d.x + q.y * d.y, v = q.x * nrm.x + q.y * nrm.y;
            if (u < 0 || u > len || std::abs(v) > 0.36 * u + 0.6)
                continue;
            Color band = trunc_int(u / 3) % 2 == 0 ? c : Color::white();
            im.set_pixel(x, y, v > 0.15 * u ? band.darkened(0.2f) : band);
        }
    Sprites::_outline(im);
    return im;
}

std::unique_ptr<PartyLayers> PartyCake::build(const TimerState& st)
{
    auto L = std::make_unique<PartyLayers>();
    L->n = TimerArt::slices(st.total);
    L->frost = _frost(st.accent);
    // The fixed seed repeats the same pattern on a rebuild. Crumbs, sprinkles and drips draw from
    // this one generator in that order, so adding or removing a draw shifts what comes after it.
    Rng rng(8);
    Pix p;

    // Striped wall, table edge and dotted cloth.
    for (int y = 0; y < 44; ++y)
        for (int x = 0; x < 144; ++x) {
            Color c = Color::hex((x / 6) % 2 == 0 ? "fdf0dc" : "f9e6cb");
            p.px(x, y, y >= 41 ? c.darkened(0.04f) : c);
        }
    p.rect(0, 44, 144, 1, Color::hex("c9d8e6"));
    p.rect(0, 45, 144, 1, Color::white());
    p.rect(0, 46, 144, 98, Color::hex("f8fbfd"));
    for (int y = 46; y < 144; ++y)
        for (int x = 0; x < 144; ++x) {
            int phase = (x + 5 * (y / 9)) % 10;
            if ((phase == 4 || phase == 5) && (y % 9 == 3 || y % 9 == 4))
                p.px(x, y, Color::hex("dbe9f4"));
        }
    _bunting(p, st.accent);

    // The plate, its rim dots and the crumbs on it.
    p.ellipse(74, 107, 60, 28, PLATE_SHADE.with_alpha(0.16f));
    p.ellipse(72, 104, 60, 28, INK);
    p.ellipse(72, 104, 59, 27, Color::hex("b9cbe0"));
    p.ellipse(72, 103, 58, 26, Color::hex("e6eef7"));
    p.ellipse(72, 103, 52, 22.5, Color::hex("cfdcea"));
    p.ellipse(72, 104, 51, 21.5, Color::hex("f7fafd"));
    const Color dot = st.accent.lerp(Color::white(), 0.35f);
    for (int i = 0; i < 28; ++i) {
        double a = TAU * i / 28;
        p.px(
            trunc_int(72 + 55.5 * std::cos(a)), trunc_int(103 + 24.3 * std::sin(a)), i % 2 == 0 ? dot : Color::white());
    }
    const std::array<Color, 4> crumbs
        = { Color::hex("9c6643"), Color::hex("7a4a2e"), L->frost.mid, Color::hex("e5485f") };
    for (int i = 0; i < 70; ++i) {
        double a = TAU * rng.unit(), r = 0.95 * std::sqrt(rng.unit());
        int x = trunc_int(72 + 46 * r * std::cos(a)), y = trunc_int(102 + 18 * r * std::sin(a));
        p.px(x, y, crumbs[i % 4]);
        if (i % 3 == 0)
            p.px(x + 1, y, crumbs[i % 4].darkened(0.15f));
    }

    // Minute marks on the plate rim, where the cake's cut stands when that time is left.
    if (st.show_ticks) {
        const double step = TimerArt::_tick_step(st.total);
        const int n = int(std::floor(st.total / step + 0.001));
        for (int i = 0; i <= n; ++i) {
            double f = i * step / st.total;
            // The mark for the full time would land on the one for zero, both at 12 o'clock. With
            // a total of 900 and a step of 300, i = 3 gives f = 1 and is skipped.
            if (f >= 0.9999 && i > 0)
                continue;
            // Turns the same way as _top, on the plate's own ellipse. Changing the direction in
            // one place alone would part the marks from the cut.
            int x = trunc_int(72 - 56 * std::sin(TAU * f)), y = trunc_int(103 - 24.8 * std::cos(TAU * f));
            p.rect(x, y - 1, 1, 3, Color::hex("5a6b85"));
            if (std::lround(i * step) % 300 == 0 || step >= 300)
                p.rect(x - 1, y - 1, 3, 3, INK);
        }
    }
    // Taken before the cake is painted, so the base holds the bare table that shows through where
    // slices are gone.
    L->base = p.img->data();

    _top_layer(*L, rng);
    _side_layer(*L, rng);
    const std::array<Color, 4> balloon_cols
        = { st.accent, Color::hex("ffd84a"), Color::hex("4fc3f7"), Color::hex("7ed957") };
    for (int i = 0; i < 4; ++i) {
        const Color& c = balloon_cols[i];
        L->balloons[i] = EllipseKit::_blob(
            16, 20, { { 8, 8.5, 6.5, 7.5 } }, { c.lerp(Color::white(), 0.55f), c, c.darkened(0.25f) });
    }
    L->popper[0] = _popper_img(st.accent);
    L->popper[1] = _popper_img(Color::hex("ffd84a"));
    L->popper[1].flip_x();
    return L;
}

void PartyCake::_balloons(Pix& pix, const PartyLayers& L, double t, bool finished)
{
    struct Spot {
        double x, y, phase;
    };
    constexpr Spot SPOTS[] = { { 10, 24, 0 }, { 24, 30, 1.7 }, { 124, 22, 0.8 }, { 136, 32, 2.5 } };
    const double amp = finished ? 2.5 : 1.2;
    for (int i = 0; i < 4; ++i) {
        const Spot& s = SPOTS[i];
        double x = s.x + 0.6 * amp * std::sin(0.9 * t + s.phase), y = s.y + amp * std::sin(1.3 * t + s.phase);
        int xi = trunc_int(x), yi = trunc_int(y);
        // The string goes first so that the balloon covers its upper end. It reaches down to row
        // 45, the table's edge, and bends because the sine also depends on the row.
        for (int row = yi + 9; row <= 45; ++row)
            pix.px(round_int(x + std::sin(0.35 * (row - y) + 2 * t + i)), row, Color::hex("8a7a6a"));
        const Image& im = L.balloons[i];
        pix.blit(im, xi - 8, yi - 9);
        pix.px(xi, yi + 9, INK);
        pix.rect(xi - 1, yi + 8, 3, 1, im.get_pixel(8, 10).darkened(0.2f));
        pix.px(xi - 3, yi - 5, Color::white());
        pix.px(xi - 3, yi - 4, Color::white());
    }
}

// Paints the cut surface from the centre to the rim point at frac. _cake calls it below 0.5, when
// the cut lies in the left half and faces the viewer; later cuts are hidden by the cake in front.
void PartyCake::_face(Pix& pix, const PartyLayers& L, double frac)
{
    const Vec2 e = _top(frac, R);
    const int xb = round_int(e.x);
    const int dir = xb < 72 ? -1 : 1;
    // Ends at xb because dir points towards it. When the rim point rounds to column 72, one column
    // is drawn and the test in u avoids a division by zero.
    for (int x = 72;; x += dir) {
        double u = xb == 72 ? 0.0 : double(x - 72) / (xb - 72);
        // The top edge runs straight from the centre to the rim: frac = 0.125 puts the rim point
        // near (41, 66), so the edge climbs 16 rows over 31 columns.
        int yt = round_int(CYT + u * (e.y - CYT));
        int y = yt;
        for (size_t s = 0; s < LAYERS.size(); ++s)
            for (int row = 0; row < LAYERS[s].rows; ++row, ++y)
                pix.px(x, y, s == 0 ? L.frost.mid : LAYERS[s].light.darkened(0.06f));
        if (x % 4 == 1)
            pix.px(x, yt + 5, HOLE);
        if (x % 5 == 2)
            pix.px(x, yt + 13, HOLE);
        pix.px(x, yt + H, INK);
        if (x == xb)
            break;
    }
    pix.rect(xb, round_int(e.y), 1, H + 1, INK);
}

void PartyCake::_candle(Pix& pix, int x, int y, int j, bool lit, double t, bool smoke)
{
    const auto& [plain, stripe] = CANDLE_COLS[j % 4];
    pix.rect(x - 1, y - 8, 4, 9, INK);
    for (int r = 0; r < 8; ++r)
        pix.rect(x, y - 8 + r, 2, 1, r == 0 || r == 3 || r == 4 || r == 7 ? stripe : plain);
    pix.px(x + 1, y - 1, Color(0, 0, 0, 0.25f));
    pix.px(x, y - 9, INK);
    if (lit) {
        // Picks one of three flame shapes, stepping nine times per unit of t: t = 0.5 with j = 0
        // gives 4.5, cut to 4, and 4 mod 3 selects shape 1.
        int fl = int(posmod(trunc_int(9 * t + 3 * j), 3)), fy = y - 10;
        const Color flame = Color::hex("ff9f1c");
        pix.disc(x + 1, fy - 1, 2.8, Color(1, 0.85f, 0.3f, 0.22f));
        pix.rect(x, fy - 2, 2, 3, flame);
        if (fl == 0)
            pix.rect(x, fy - 4, 1, 2, flame);
        else if (fl == 1)
            pix.rect(x + 1, fy - 5, 1, 3, flame);
        else
            pix.rect(x + 1, fy - 4, 1, 2, flame);
        pix.rect(x, fy - 1, 2, 1, Color::hex("fff3a6"));
        pix.px(fl == 2 ? x + 1 : x, fy - 2, Color::hex("ffd84a"));
    } else if (smoke) {
        for (int i = 0; i < 3; ++i) {
            // Three puffs, a third of a cycle apart, rise and fade from 0.8 to 0.2 before starting
            // over. At ph = 0.4 a puff is 3 px up with alpha 0.56.
            double ph = posmod(0.8 * t + i / 3.0, 1);
            pix.px(round_int(x + 1.5 * std::sin(6 * ph + i)), y - 11 - trunc_int(9 * ph),
                Color(0.75f, 0.75f, 0.8f, float(0.8 - 0.6 * ph)));
        }
    }
}

void PartyCake::_cake(Pix& pix, const PartyLayers& L, double frac, int n, int k, double t, bool running, double es)
{
    if (frac <= 0.0005)
        return;
    // A tolerance, so that a full cake a hair below 1 is drawn without cut lines.
    const bool whole = frac >= 0.9995;
    Image& canvas = *pix.img;

    // The side band: every column whose front rim point is still there.
    const int x0 = L.side.x0, columns = int(L.side.fx.size());
    // Since fx rises from left to right, the columns left form a prefix and one count describes
    // them. Below about 0.27 none is left, and skipping the block also keeps rim[shown - 1] in
    // range.
    int shown = 0;
    while (shown < columns && (whole || L.side.fx[shown] < frac))
        ++shown;
    if (shown > 0) {
        canvas.blend_rect(L.side.img, { x0, int(CYT), shown, 144 - int(CYT) }, x0, int(CYT));
        for (int i = 0; i < shown; ++i) {
            pix.px(x0 + i, L.side.rim[i] + 19, PLATE_SHADE.with_alpha(0.3f));
            pix.px(x0 + i + 1, L.side.rim[i] + 19, PLATE_SHADE.with_alpha(0.15f));
        }
        pix.rect(x0 - 1, int(CYT), 1, H + 1, INK);
        if (whole)
            pix.rect(x0 + columns, int(CYT), 1, H + 1, INK);
        else
            pix.rect(x0 + shown, L.side.rim[shown - 1], 1, H + 1, INK);
    }

    if (!whole && frac < 0.5)
        _face(pix, L, frac);

    // The top: whole, or in runs of the pixels whose angle fraction is below frac.
    if (whole) {
        pix.blit(L.top.img, 0, 0);
    } else {
        // A row can hold two runs: at frac = 0.9 a row behind the centre keeps its left part,
        // skips the gap right of 12 o'clock and resumes where the fractions fall below 0.9.
        for (const PartyLayers::TopRow& row : L.top.rows) {
            const int len = int(row.frac.size());
            for (int i = 0; i < len;) {
                if (row.frac[i] >= frac) {
                    ++i;
                    continue;
                }
                int start = i;
                while (i < len && row.frac[i] < frac)
                    ++i;
                canvas.blend_rect(L.top.img, { row.x0 + start, row.y, i - start, 1 }, row.x0 + start, row.y);
            }
        }
        Vec2 e = _top(frac, R);
        // The two cut edges, to the rim at frac and to 12 o'clock. The literals 72, 82 and 60
        // repeat CX, CYT and CYT - R * K and must change with them.
        pix.line(72, 82, round_int(e.x), round_int(e.y), INK);
        pix.line(72, 82, 72, 60, INK);
        if (frac < 0.5)
            pix.rect(72, int(CYT), 1, H + 1, INK);
    }

    // Candles of the slices not yet half eaten, painted from the back to the front.
    std::array<int, 12> order {};
    int kept = 0;
    for (int j = 0; j < n; ++j)
        if (1 - (j + 0.5) / n < frac - 0.004)
            order[kept++] = j;
    // The cosine is greatest at 12 o'clock, the back of the cake, so sorting it downwards paints
    // front candles over those behind.
    auto depth = [n](int j) { return std::cos(TAU * (1 - (j + 0.5) / n)); };
    std::sort(order.begin(), order.begin() + kept, [&](int a, int b) { return depth(a) > depth(b); });
    for (int i = 0; i < kept; ++i) {
        int j = order[i];
        Vec2 c = n == 1 ? Vec2 { CX, CYT } : _top(1 - (j + 0.5) / n, 24.64);
        // Candles of later slices burn. The current one burns on a whole cake before the start,
        // and once running until es reaches 0.55 * 1.6 = 0.88; after that it smokes.
        bool lit = j > k || (j == k && running && es < 0.55 * ARRIVE) || (j == k && !running && whole);
        _candle(pix, trunc_int(c.x), trunc_int(c.y), j, lit, t, !lit && j == k);
    }
}
