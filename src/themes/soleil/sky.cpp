// The sky of the day and of the night, the sun on its arc with its face and halo, and the clouds.

#include "art/rng.h"
#include "themes/kit/stepped_sky.h"
#include "themes/kit/sun_rays.h"
#include "themes/soleil/soleil.h"

#include <cmath>

namespace soleil {

namespace {

    using Bands = std::array<Color, 5>;

    // sky_cols mixes two neighbouring keys band by band, so a band keeps its place between the top
    // and the horizon while its colour changes.
    struct SkyKey {
        double at;
        Bands bands; // from the top of the sky to the horizon
    };

    // The times must rise strictly: sky_cols walks them in order and divides by the gap between
    // neighbours, which would be zero for two equal times.
    constexpr std::array<SkyKey, 5> SKY_KEYS = { {
        { 0.0,
            { Color::hex("58a8e6"), Color::hex("79bdee"), Color::hex("9fd3f3"), Color::hex("c4e6f3"),
                Color::hex("eef0d8") } },
        { 0.35,
            { Color::hex("3d98e2"), Color::hex("5aafeb"), Color::hex("80c6f1"), Color::hex("a8daf4"),
                Color::hex("d2edf5") } },
        { 0.6,
            { Color::hex("4a8bd4"), Color::hex("76abdc"), Color::hex("b4cbd6"), Color::hex("f0d79a"),
                Color::hex("ffd27a") } },
        { 0.8,
            { Color::hex("5a58a4"), Color::hex("9567a6"), Color::hex("dc7690"), Color::hex("f69e66"),
                Color::hex("ffc761") } },
        { 1.0,
            { Color::hex("38387a"), Color::hex("634690"), Color::hex("b25288"), Color::hex("ec7660"),
                Color::hex("f8a65a") } },
    } };

    constexpr Bands NIGHT_SKY = { Color::hex("121433"), Color::hex("181d45"), Color::hex("202755"),
        Color::hex("293264"), Color::hex("343f73") };

    // The paints of one light level. make_sun takes the first four and halo() the last, so the
    // glow is tuned together with the disc it surrounds.
    struct SunColours {
        Color highlight, body, rim, rays, halo;
    };
    // Indexed by light level, 0 to 3. The same number picks the row of CLOUD_PAL, so the sun and
    // the clouds change colour together.
    constexpr std::array<SunColours, 4> SUN_PAL = { {
        { Color::hex("fff3a8"), Color::hex("ffd94a"), Color::hex("f5ae2c"), Color::hex("ffbf3a"),
            Color::hex("fff6c0") },
        { Color::hex("ffe08a"), Color::hex("ffc23f"), Color::hex("ef9228"), Color::hex("ffa43a"),
            Color::hex("ffe2a0") },
        { Color::hex("ffc98a"), Color::hex("ffa04a"), Color::hex("e8682e"), Color::hex("ff8a3a"),
            Color::hex("ffc890") },
        { Color::hex("ffb48a"), Color::hex("ff7e4a"), Color::hex("d84a34"), Color::hex("f2643a"),
            Color::hex("ffa88a") },
    } };

    struct CloudColours {
        Color body, shadow;
    };
    constexpr std::array<CloudColours, 4> CLOUD_PAL = { {
        { Color::hex("ffffff"), Color::hex("d9e8f6") },
        { Color::hex("fff4e0"), Color::hex("f2c9a8") },
        { Color::hex("ffd9c8"), Color::hex("e7909a") },
        { Color::hex("f7b39a"), Color::hex("a8608e") },
    } };

    // The letters are keys of the palette made in clouds(): w is the body and s the shadow along
    // the underside. The dot has no entry there.
    constexpr std::array<std::string_view, 7> CLOUD_0 = {
        ".........wwww...........",
        "......wwwwwwwww.wwww....",
        "...wwwwwwwwwwwwwwwwwww..",
        ".wwwwwwwwwwwwwwwwwwwwwww",
        "wwwwwwwwwwwwwwwwwwwwwwww",
        "swwwwwwwwwwwwwwwwwwwwwws",
        ".ssssssssssssssssssssss.",
    };
    constexpr std::array<std::string_view, 6> CLOUD_1 = {
        ".....wwww.......",
        "..wwwwwwwww.ww..",
        ".wwwwwwwwwwwwwww",
        "wwwwwwwwwwwwwwww",
        "swwwwwwwwwwwwwws",
        ".ssssssssssssss.",
    };

    Image sky_picture(const Bands& bands)
    {
        Image im(S, S);
        kit::stepped_sky(im, bands, 25, S);
        return im;
    }

    // Finds the two keys around q and mixes them. For q = 0.7 the search stops at b = 3, between
    // the keys at 0.6 and 0.8, and f is about 0.5, an even mix. Past the last key b stays at 4 and
    // the clamp holds f at 1, so the last colours remain.
    Bands sky_cols(double q)
    {
        size_t b = 1;
        while (b + 1 < SKY_KEYS.size() && q > SKY_KEYS[b].at)
            ++b;
        const SkyKey &from = SKY_KEYS[b - 1], &to = SKY_KEYS[b];
        const float f = float(clamp01((q - from.at) / (to.at - from.at)));
        Bands out;
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = from.bands[i].lerp(to.bands[i], f);
        return out;
    }

    Image moon()
    {
        Pix p(27, 27);
        p.disc(13.5, 13.5, 11.5, Color::hex("e6d48e"));
        // Smaller than the disc below and shifted up and left, so the darker one shows as a
        // crescent of shade, nearly 2 pixels wide, at the lower right.
        p.disc(12.8, 12.8, 10.6, Color::hex("fff1b8"));
        p.disc(9, 9, 2.6, Color::hex("fffbe0"));
        p.disc(18, 9, 2.2, Color::hex("f0dfa0"));
        p.disc(19, 18.5, 1.6, Color::hex("f0dfa0"));
        for (int x : { 8, 15 }) { // closed eyes
            p.px(x, 13, INK);
            p.px(x + 1, 14, INK);
            p.px(x + 2, 14, INK);
            p.px(x + 3, 13, INK);
        }
        p.rect(6, 15, 2, 1, Color::hex("f3a58a"));
        p.rect(19, 15, 2, 1, Color::hex("f3a58a"));
        for (auto [x, y] : { std::pair { 12, 17 }, { 13, 18 }, { 14, 18 }, { 15, 17 } })
            p.px(x, y, INK);
        Sprites::_outline(*p.img);
        return std::move(*p.img);
    }

    Image make_sun(int lvl, int ray, SunFace face)
    {
        const SunColours& pal = SUN_PAL[lvl];
        Pix p(SUN_W, SUN_W);
        const double c = SUN_W / 2.0;
        kit::sun_rays(
            p, { c, c }, { .from = 16, .long_to = 20.5, .short_to = 18, .disc = 1.7, .tip_disc = 1.1 }, ray, pal.rays);
        // The rim disc is centred but the body on it is shifted by 0.8 up and left. The rim
        // therefore almost vanishes at the upper left and is about 2 pixels wide at the lower
        // right, which reads as shading.
        p.disc(c, c, 12.6, pal.rim);
        p.disc(c - 0.8, c - 0.8, 11.6, pal.body);
        p.disc(c - 4.5, c - 5, 4, pal.highlight.lerp(pal.body, 0.35f));
        p.disc(c - 5.2, c - 5.6, 2.2, pal.highlight);
        // ex is the left column of an open eye, 2 pixels wide. The shut eyes start one column
        // earlier and are 4 wide, so they stay centred on the same spot.
        for (int ex : { 17, 25 })
            switch (face) {
            case SunFace::Awake:
                p.rect(ex, 19, 2, 3, INK);
                p.px(ex, 19, Color::white());
                break;
            case SunFace::Blink:
                p.rect(ex - 1, 21, 4, 1, INK);
                break;
            case SunFace::Sleepy:
                p.px(ex - 1, 20, INK);
                p.px(ex, 21, INK);
                p.px(ex + 1, 21, INK);
                p.px(ex + 2, 20, INK);
                break;
            }
        p.rect(14, 23, 3, 2, Color::hex("ff8f78"));
        p.rect(28, 23, 3, 2, Color::hex("ff8f78"));
        p.px(19, 25, INK);
        p.rect(20, 26, 5, 1, INK);
        p.px(25, 25, INK);
        // The red below the mouth line opens the smile; a sleepy sun keeps its mouth closed.
        if (face != SunFace::Sleepy)
            p.rect(21, 27, 3, 1, Color::hex("d84a4a"));
        Sprites::_outline(*p.img);
        return std::move(*p.img);
    }

}

// Angles run from A0 down to 0 as u goes from 0 to 1, and y is subtracted because rows grow
// downwards. The sun starts near (25.5, 54.8), reaches its top row 23 where the angle is a quarter
// turn, at u of about 0.38, and ends at (128, 95). draw_night lets it sink from that same end
// point, so the two must agree.
Vec2 sun_pos(double u)
{
    const double a = A0 * (1 - u);
    return { ACX + ARX * std::cos(a), ACY - ARY * std::sin(a) };
}

Image day_sky(double q)
{
    return sky_picture(sky_cols(q));
}

Image night_sky()
{
    Image im = sky_picture(NIGHT_SKY);
    // The fixed seed gives the same stars at every build. The draws share one sequence, so adding
    // or reordering a draw moves the stars that come after it.
    Rng rng(21);
    for (int i = 0; i < 46; ++i) {
        const int x = rng.integer(2, 141), y = rng.integer(2, 92);
        im.set_pixel(x, y, Color::hex(rng.unit() < 0.6 ? "c9cdf0" : "fff6c8"));
    }
    for (int i = 0; i < 6; ++i) {
        const int x = rng.integer(8, 136), y = rng.integer(6, 60);
        // The moon image covers columns 92 to 118 from row 12, so this range leaves room at its
        // sides for a star's arms as well. The small stars above need no such test, since the moon
        // is painted over them.
        if (x > 86 && x < 124 && y < 50)
            continue; // where the moon stands
        im.set_pixel(x, y, Color::white());
        for (auto [dx, dy] : { std::pair { -1, 0 }, { 1, 0 }, { 0, -1 }, { 0, 1 } })
            im.set_pixel(x + dx, y + dy, Color::hex("fff6c8"));
    }
    const Image m = moon();
    im.blend_rect(m, { 0, 0, m.width(), m.height() }, 92, 12);
    return im;
}

const Image& sun_image(SoleilLayers& L, int lvl, int ray, SunFace face)
{
    // Packs the three choices into one index, with the face changing fastest: level 3, ray 1 and
    // Sleepy give (3 * 2 + 1) * 3 + 2 = 23, the last of the 24 slots. A filled slot is not
    // replaced here, so the returned reference stays good as long as the layers do.
    auto& slot = L.sun[(lvl * 2 + ray) * 3 + int(face)];
    if (!slot)
        slot = make_sun(lvl, ray, face);
    return *slot;
}

Image halo(int lvl)
{
    constexpr int W = 61;
    const Color c = SUN_PAL[lvl].halo.with_alpha(0.4f);
    Image im(W, W);
    for (int y = 0; y < W; ++y)
        for (int x = 0; x < W; ++x) {
            const double d = std::hypot(x + 0.5 - W / 2.0, y + 0.5 - W / 2.0);
            // The colour and alpha are the same throughout; the glow fades by thinning the pixels.
            // All are set within 22 of the centre, every second one in a checkerboard up to 26.5,
            // and one in four up to 30.
            if (d < 22 || (d < 26.5 && (x + y) % 2 == 0) || (d < 30 && x % 2 == 0 && y % 2 == 0))
                im.set_pixel(x, y, c);
        }
    return im;
}

void clouds(Pix& p, SoleilLayers& L, int lvl, double t)
{
    struct Drift {
        double x0;
        int top, shape;
        double speed; // pixels a second
    };
    // x0 is an offset into the drift cycle, not the starting column: the first cloud, 24 wide,
    // starts at 10 - 24 = -14.
    for (Drift d :
        { Drift { 10, 18, 0, 1.3 }, Drift { 70, 40, 1, 2.0 }, Drift { 120, 12, 1, 0.9 }, Drift { 40, 58, 0, 1.6 } }) {
        // Each shape has one slot per light level, so a cloud is built again only when a level is
        // first reached, and clouds of the same shape share the image.
        auto& slot = L.clouds[d.shape * 4 + lvl];
        if (!slot) {
            const Palette pal = { { 'w', CLOUD_PAL[lvl].body }, { 's', CLOUD_PAL[lvl].shadow } };
            slot = d.shape == 0 ? Sprites::build(CLOUD_0, pal) : Sprites::build(CLOUD_1, pal);
        }
        const int w = slot->width();
        // The cycle is S + w long, so a cloud comes in from fully outside on the left and wraps
        // only once it has left on the right. Truncating before w is subtracted works on a value
        // that is not negative, which keeps the steps even across column 0.
        p.blit(*slot, trunc_int(posmod(d.x0 + d.speed * t, S + w)) - w, d.top);
    }
}

}
