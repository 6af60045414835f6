// The end of the caterpillar theme: the chrysalis hanging from the stalk sways, splits open
// and lets out a butterfly in the accent colour, which unfolds its wings and flies about.

#include "art/pix.h"
#include "art/sprites.h"
#include "art/timer_art.h"
#include "themes/chenille/chenille.h"

#include <algorithm>
#include <cmath>

namespace chenille {

namespace {

    // The chrysalis shell at (x, dx from its axis) of a row of half width hw.
    Color shell(int x, int y, double dx, double hw, double u)
    {
        // Light falls from the left: a pale side, a mid tone and a dark side, with dithered strips
        // between them where the Bayer value picks the tone.
        Color c = Color::hex("8cc152");
        if (dx < -0.45 * hw || (dx < -0.2 * hw && TimerArt::_bayer(x, y) < 0.5))
            c = Color::hex("b8e07a");
        else if (dx > 0.55 * hw || (dx > 0.3 * hw && TimerArt::_bayer(x, y) < 0.35))
            c = Color::hex("5f9438");
        if ((y == 18 || y == 24 || y == 29) && std::abs(dx) < hw - 1)
            c = c.darkened(0.18f);
        // With u = (y - 1) / 33 this catches rows 10 and 11, where gold replaces whatever shade
        // was chosen above.
        if (u > 0.26 && u < 0.32)
            c = dx < -1 ? Color::hex("ffe066") : dx < 3 ? Color::hex("f5c542") : Color::hex("d99a26");
        return c;
    }

    bool within(double ux, double dy, double cx, double cy, double r)
    {
        // Comparing squares avoids a square root, and a point exactly on the rim counts as inside.
        return (ux - cx) * (ux - cx) + (dy - cy) * (dy - cy) <= r * r;
    }

    Color wing(double ux, double dy, double sx, const Color& accent)
    {
        // Wings narrowed to 0.4 or less go without spots, which among the built widths means just
        // the 0.22 one.
        const bool spots = sx > 0.4;
        // The upper wing is an ellipse whose centre line climbs by 0.18 for each unit outward. It
        // is tested before the lower wing and so covers it where they overlap.
        double e1 = std::pow((ux - 8.5) / 9.5, 2) + std::pow((dy + 5.5 + 0.18 * ux) / 8, 2);
        if (e1 <= 1) {
            // Spots come before the rim test because the outer one lies in the rim: its centre has
            // e1 of about 0.88, which would otherwise turn dark.
            if (spots && (within(ux, dy, 13.5, -10, 1.4) || within(ux, dy, 16.3, -4.8, 1.1)))
                return Color::white();
            if (e1 > 0.66)
                return accent.darkened(0.45f);
            if (e1 < 0.2)
                return accent.lerp(Color::hex("ffd84a"), 0.5f);
            if (dy + 0.18 * ux < -8 && e1 < 0.5)
                return accent.lightened(0.25f);
            return accent;
        }
        double e2 = std::pow((ux - 6) / 6.8, 2) + std::pow((dy - 6.5) / 6, 2);
        if (e2 <= 1) {
            // The blue core has to be tested before the white ring, since the ring's larger circle
            // contains it.
            if (spots && within(ux, dy, 6.5, 7, 2))
                return Color::hex("4fb3f0");
            if (spots && within(ux, dy, 6.5, 7, 2.8))
                return Color::white();
            return e2 > 0.62 ? Color::hex("e0782a") : Color::hex("ffcf4a");
        }
        return Color::transparent();
    }

    // Indices into L.fly, where 3 is almost shut and 0 fully open. UNFOLD ends with one small
    // flutter, and FLAP runs there and back without repeating its end frames, so it loops evenly.
    constexpr std::array<int, 12> UNFOLD = { 3, 3, 2, 2, 1, 1, 0, 0, 0, 1, 0, 0 };
    constexpr std::array<int, 6> FLAP = { 0, 1, 2, 3, 2, 1 };

    // The closed chrysalis sways twice, then the slit one shakes, then it stays open.
    const Image& chrysalis_at(const ChenilleLayers& L, double ft)
    {
        if (ft < 1.7) {
            // env is zero outside the two swaying spells and rises and falls as half a sine within
            // each, so the swing starts and stops without a jump.
            double env = 0;
            if (ft > 0.15 && ft < 0.75)
                env = std::sin(PI * (ft - 0.15) / 0.6);
            else if (ft > 1.0 && ft < 1.7)
                env = std::sin(PI * (ft - 1.0) / 0.7);
            // k is also the array index less 3, so the clamp keeps the lookup in range.
            int k = std::clamp(round_int(3 * env * std::sin(22 * ft)), -3, 3);
            return L.wig[k + 3];
        }
        if (ft < 2.3)
            return L.wig1[std::clamp(round_int(2 * std::sin(30 * ft)), -2, 2) + 2];
        return L.chrys[ft < 2.6 ? 2 : 3];
    }

}

Image chrysalis(double open)
{
    Image im(22, 36);
    // Rows 0 and 35 stay empty, which leaves room for the outline above and below the shell.
    for (int y = 1; y <= 34; ++y) {
        double u = (y - 1) / 33.0;
        // The power moves the widest row down to about u = 0.6, and the max keeps a negative sine
        // out of the square root.
        double hw = 9 * std::sqrt(std::max(std::sin(PI * std::pow(u, 1.35)), 0.0)) + 0.6;
        // Half width of the slit, which is not zero even when open is 0; the open > 0 tests below
        // are what keep the closed shell whole. At open = 0.35 it peaks near 1.8, giving one dark
        // column with a pale one on each side.
        double w = (0.6 + 3.4 * open) * std::sin(PI * std::clamp((u - 0.4 + 0.08 * open) / 0.56, 0.0, 1.0));
        for (int x = 0; x < im.width(); ++x) {
            double dx = x + 0.5 - 11;
            if (std::abs(dx) > hw)
                continue;
            Color c = shell(x, y, dx, hw, u);
            double ad = std::abs(dx + 0.5);
            if (open > 0 && ad < w - 1)
                c = Color::hex("2e3f1c");
            else if (open > 0 && ad < w)
                c = Color::hex("eef8cc");
            im.set_pixel(x, y, c);
        }
    }
    im.set_pixel(6, 13, Color::hex("e4f6b8"));
    im.set_pixel(6, 14, Color::hex("e4f6b8"));
    im.set_pixel(5, 16, Color::hex("d2efa0"));
    Sprites::_outline(im);
    return im;
}

Image skew(const Image& src, int k)
{
    // Padding both sides equally keeps the top row at the same distance from the image's middle,
    // so draw_end can place any sway by its width alone.
    const int pad = std::abs(k), h = src.height();
    Image out(src.width() + 2 * pad, h);
    for (int y = 0; y < h; ++y) {
        // The power keeps the upper part stiffer: with k = 3 and 36 rows, row 18 moves 1 pixel and
        // the last row 3. The source needs at least two rows, as h - 1 is the divisor.
        int dx = pad + round_int(k * std::pow(double(y) / (h - 1), 1.3));
        out.blit_rect(src, { 0, y, src.width(), 1 }, dx, y);
    }
    return out;
}

Image butterfly(double sx, const Color& accent)
{
    Image im(56, 48);
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            // Distance from the body axis, the same on both sides, so one wing formula paints the
            // pair.
            double ax = std::abs(x + 0.5 - 28);
            if (ax < 1.5)
                continue;
            // Dividing by sx squeezes the wing sideways while its height stays put, so sx must be
            // above zero.
            double ux = (ax - 1.5) / sx / 1.35, dy = (y + 0.5 - 26) / 1.35;
            Color c = wing(ux, dy, sx, accent);
            if (c.a > 0)
                im.set_pixel(x, y, c);
        }
    Pix p(std::make_shared<Image>(std::move(im)));
    p.rect(27, 16, 1, 23, Color::hex("4a3a5a"));
    p.rect(28, 16, 1, 23, Color::hex("6a5880"));
    Sprites::_outline(*p.img);
    // Head and antennae bring their own ink and are drawn after the outline pass.
    p.disc(28, 14, 3.2, INK);
    p.disc(28, 14, 2.2, Color::hex("6a5880"));
    p.line(26, 12, 22, 5, INK);
    p.line(29, 12, 33, 5, INK);
    p.rect(21, 3, 2, 2, INK);
    p.rect(33, 3, 2, 2, INK);
    p.px(26, 14, Color::white());
    p.px(29, 14, Color::white());
    return std::move(*p.img);
}

Vec2 fly_pos(double u)
{
    // Two vertical swings to each horizontal one make the eight. At u = 0 this is (72, 82), the
    // same point as EMERGE.
    return { 72 + 32 * std::sin(0.9 * u), 82 + 12 * std::sin(1.8 * u) - 2 * std::abs(std::sin(6 * u)) };
}

void ChenilleTheme::draw_end(const ChenilleLayers& L, double ft, double t)
{
    Pix& pix = art->pix;
    std::string& subtitle = art->info.subtitle;
    const Image& chrys = chrysalis_at(L, ft);

    pix.rect(72, 30, 1, 3, Color::hex("f4f0e8")); // the silk thread

    const Image* fly = nullptr;
    Vec2 fly_at = EMERGE;
    bool in_front = true;
    // The limit of 2.3 matches the moment chrysalis_at leaves the shaking images.
    if (ft < 2.3) {
        subtitle = "La chrysalide bouge… qu'y a-t-il dedans ?";
    } else if (ft < 3.0) {
        // Wings shut, it slides down out of the chrysalis, still behind it.
        fly = &L.fly[3];
        // Starts 18 pixels above EMERGE and reaches it at 3.0, where the unfolding takes over with
        // the same image 3.
        fly_at = EMERGE + Vec2 { 0, -18 * (1 - smoothstep(2.3, 3.0, ft)) };
        in_front = false;
        subtitle = "Elle s'ouvre !";
    } else if (ft < 4.2) {
        // Ten entries a second: ft = 3.35 gives index 3, which is image 2.
        fly = &L.fly[UNFOLD[std::clamp(trunc_int((ft - 3) / 1.2 * 12), 0, 11)]];
        subtitle = "Un papillon sort de la chrysalide !";
    } else {
        const double u = ft - 4.2;
        fly = &L.fly[FLAP[cycle_frame(14 * t, 6)]];
        Vec2 path = fly_pos(u);
        // Eases from the resting point onto the path, which it follows fully from u = 1.5.
        fly_at = EMERGE + (path - EMERGE) * smoothstep(0, 1.5, u);
        subtitle = "Un joli papillon ! C'est fini !";
        // Hearts rise from where the butterfly was, each over two seconds.
        for (int i = 0; i < 3; ++i) {
            double hq = posmod(0.5 * u + i / 3.0, 1);
            // Hides the ends of each rise, and drops hearts born before u = 1.5, when the
            // butterfly was not yet fully on the path.
            if (hq <= 0.15 || hq >= 0.85 || u <= 1.5 + 2 * hq)
                continue;
            // u - 2 * hq is the heart's birth time and stays constant as it rises, so its starting
            // point does not follow the butterfly.
            Vec2 hp = fly_pos(u - 2 * hq);
            pix.blit(*L.heart, trunc_int(hp.x) - 3, trunc_int(hp.y + 10 - 26 * hq));
        }
    }

    if (fly && !in_front)
        blit_c(*fly, fly_at);
    pix.blit(chrys, 72 - chrys.width() / 2 + 1, 32);
    if (fly && in_front)
        blit_c(*fly, fly_at);

    if (ft > 2.2 && ft < 3.4) {
        // The ring of stars widens from 14 to about 33 pixels over its 1.2 seconds.
        const double d = 14 + 16 * (ft - 2.2);
        for (int i = 0; i < 4; ++i) {
            // Each star drops out for one step in three, and adding i staggers the gaps so they
            // twinkle in turn.
            if (cycle_frame(10 * ft + i, 3) == 0)
                continue;
            double a = i * PI / 2 + 0.6;
            Vec2 s = HANG + Vec2 { 0, 20 } + Vec2 { std::cos(a), std::sin(a) } * d;
            pix.blit(*L.star, trunc_int(s.x) - 2, trunc_int(s.y) - 2);
        }
    }
}

}
