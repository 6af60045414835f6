/*
 * Paints the mouse from overlapping discs, ellipses and single pixels, from back to front. A
 * request for a look is turned into a text key; the cache answers it or has the look painted, with
 * small helpers choosing the eye, the mouth and the arm. The awake mouse is laid out facing right
 * and mirrored at the very end. The sleeping mouse bypasses the cache, because it depends on the
 * accent and the breath, and is laid out in units that are scaled up to pixels.
 */
#include "themes/mouse/figure.h"

#include "art/pix.h"
#include "art/sprites.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace mouse {

namespace {

    constexpr Color FUR = Color::hex("aba3bd");
    constexpr Color FUR_L = Color::hex("cdc7da");
    constexpr Color FUR_D = Color::hex("8a819e");
    constexpr Color BELLY = Color::hex("f3ecf1");
    constexpr Color PINK = Color::hex("f6a8bc");
    constexpr Color PINK_D = Color::hex("dd7c99");
    constexpr Color NOSE = Color::hex("ec6a8c");
    constexpr Color MOUTH = Color::hex("5c2a3c");

    // The texts of the looks, in the order of their enums: the cache key is made of them.
    constexpr std::array<const char*, 5> EYE_NAMES = { "open", "up", "blink", "happy", "closed" };
    constexpr std::array<const char*, 5> MOUTH_NAMES = { "closed", "nibble", "chew", "wide", "smile" };
    constexpr std::array<const char*, 5> ARM_NAMES = { "hold", "down", "pat1", "pat2", "up" };

    // Both points are in the coordinates of the right-facing figure; mirroring happens later, on
    // the finished image.
    struct ArmPose {
        Vec2 shoulder, paw;
    };

    // The poses move the paw and share one shoulder, except Up, whose shoulder sits further back
    // so that the raised paw clears the left edge of the head.
    ArmPose arm_pose(Arm arm)
    {
        switch (arm) {
        case Arm::Down:
            return { { 24.5, 27 }, { 28.5, 34 } };
        case Arm::Pat1:
            return { { 24.5, 27 }, { 27, 30 } };
        case Arm::Pat2:
            return { { 24.5, 27 }, { 27.5, 34.5 } };
        case Arm::Up:
            return { { 20, 27 }, { 11.5, 13 } };
        // Hold leaves the switch for the return below, which also gives the function a result for
        // a value outside the enum.
        case Arm::Hold:
            break;
        }
        return { { 24.5, 27 }, { 33.5, 27 } }; // the paw held up under the snout
    }

    // The pixels are fixed to the right-facing head, in columns 28 to 31, so moving the head in
    // paint means moving them too.
    void paint_eye(Pix& p, Eye eye)
    {
        switch (eye) {
        case Eye::Open:
            p.rect(29, 13, 3, 5, INK);
            p.rect(28, 14, 1, 3, INK);
            p.px(29, 14, Color::white());
            p.px(29, 15, Color::white());
            p.px(30, 14, Color::white());
            p.px(31, 17, Color::hex("6a5f80"));
            break;
        case Eye::Up:
            p.rect(29, 12, 3, 5, INK);
            p.rect(28, 13, 1, 3, INK);
            p.px(30, 12, Color::white());
            p.px(31, 13, Color::white());
            break;
        case Eye::Blink:
            p.rect(28, 16, 4, 1, INK);
            break;
        case Eye::Happy: // an arch
            p.px(28, 16, INK);
            p.px(29, 15, INK);
            p.px(30, 15, INK);
            p.px(31, 16, INK);
            break;
        case Eye::Closed: // a lid curved the other way
            p.px(28, 15, INK);
            p.px(29, 16, INK);
            p.px(30, 16, INK);
            p.px(31, 15, INK);
            break;
        }
    }

    void paint_mouth(Pix& p, Mouth mouth)
    {
        switch (mouth) {
        case Mouth::Closed:
            p.px(34, 23, INK);
            p.px(35, 24, INK);
            p.px(36, 24, INK);
            break;
        case Mouth::Nibble:
            p.rect(33, 22, 5, 3, MOUTH);
            p.rect(36, 22, 2, 2, Color::white());
            p.px(34, 24, PINK_D);
            break;
        case Mouth::Chew:
            p.rect(33, 24, 3, 1, INK);
            break;
        case Mouth::Wide:
            p.ellipse(34.5, 24.5, 3.4, 3.4, MOUTH);
            p.ellipse(34.5, 26.4, 2.0, 1.2, PINK_D);
            p.px(36, 21, Color::white());
            break;
        case Mouth::Smile:
            p.px(33, 23, INK);
            p.px(34, 24, INK);
            p.px(35, 24, INK);
            p.px(36, 23, INK);
            break;
        }
    }

}

// All seven fields of the look go into the key. A new field has to be added here as well, or looks
// that differ only in it would share one image.
std::shared_ptr<const Image> Figure::get(const Look& look)
{
    // snprintf cuts a key longer than 95 characters, and the flip text at its end would be lost
    // first, so longer names need a larger buffer.
    char key[96];
    std::snprintf(key, sizeof key, "%s|%s|%s|%s|%s|%s|%s", EYE_NAMES[int(look.eye)], MOUTH_NAMES[int(look.mouth)],
        kit::yes_no(look.puff), kit::yes_no(look.twitch), ARM_NAMES[int(look.arm)], kit::yes_no(look.full),
        kit::yes_no(look.flip));
    return m_cache.get(key, [&] { return paint(look); });
}

// Most parts are a dark shape with a slightly smaller, lighter one shifted up and left over it,
// which leaves a dark rim at the lower right. Later parts cover earlier ones, so the order of the
// calls is the depth of the figure.
Image Figure::paint(const Look& look)
{
    Pix p(W, H);
    // far ear and far foot, behind the body
    p.disc(15.5, 11, 6.2, FUR_D);
    p.disc(15.8, 11.3, 3.8, PINK_D);
    p.ellipse(12.5, 40.8, 4.6, 2.0, PINK_D);

    // The full belly is wider and taller, but its centre rises by half a pixel, so the underside
    // stays near row 41 (41.5 against 41.2) and the feet still fit.
    Vec2 body = look.full ? Vec2 { 18, 30.5 } : Vec2 { 18, 31 };
    Vec2 radii = look.full ? Vec2 { 11.6, 11.0 } : Vec2 { 9.8, 10.2 };
    p.ellipse(body.x, body.y, radii.x, radii.y, FUR_D);
    p.ellipse(body.x - 0.8, body.y - 0.8, radii.x - 0.9, radii.y - 0.9, FUR);
    p.ellipse(body.x - 4, body.y - 5, 0.42 * radii.x, 0.38 * radii.y, FUR_L);

    if (look.full) {
        p.disc(21.5, 32.5, 8.4, Color::hex("e2d8e2"));
        p.disc(21, 32, 7.6, BELLY);
        p.px(19, 29, Color::white());
        p.px(20, 28, Color::white());
    } else {
        p.ellipse(21.5, 33, 6.0, 7.2, Color::hex("e2d8e2"));
        p.ellipse(21, 32.6, 5.4, 6.6, BELLY);
    }

    p.ellipse(24.5, 41.2, 5.2, 2.0, PINK); // near foot
    p.rect(21, 42, 8, 1, PINK_D);

    p.disc(24, 17, 9.6, FUR_D); // head
    p.disc(23.4, 16.4, 9.0, FUR);
    p.disc(21, 13.4, 4.2, FUR_L);

    p.ellipse(32, 20.2, 6.6, 4.6, FUR_D); // snout
    p.ellipse(31.6, 19.6, 6.1, 4.0, FUR);
    p.ellipse(32.6, 21.8, 4.6, 2.1, BELLY);
    p.disc(38.4, 18.8, 2.1, NOSE);
    p.px(37, 17, Color::hex("ffd2de"));

    // The laid-back ear moves left and down and shrinks. The inner discs are derived from er, so
    // they follow it: radii 7.0, 6.2, 4.5 and 2.6 upright, 0.7 less when twitching.
    Vec2 ear = look.twitch ? Vec2 { 21.6, 9.6 } : Vec2 { 24, 8.4 };
    double er = look.twitch ? 6.3 : 7.0;
    p.disc(ear.x, ear.y, er, FUR_D);
    p.disc(ear.x - 0.4, ear.y - 0.4, er - 0.8, FUR);
    p.disc(ear.x + 0.4, ear.y + 0.4, er - 2.5, PINK);
    p.disc(ear.x + 1.0, ear.y + 1.4, er - 4.4, PINK_D);
    p.px(int(ear.x) - 3, int(ear.y) - 3, FUR_L);

    // The cheek comes before the eye and the mouth because the puffed disc reaches column 33,
    // where the mouth's left pixels lie.
    if (look.puff) {
        p.disc(29.4, 23.4, 3.9, FUR_D);
        p.disc(29, 23, 3.4, FUR);
        p.disc(28.4, 22.2, 1.8, FUR_L);
        p.ellipse(30.6, 24.4, 1.8, 1.0, Color::hex("f59bb2"));
    } else {
        p.ellipse(30, 23, 1.9, 1.0, Color::hex("f7a9bb"));
    }

    paint_eye(p, look.eye);
    paint_mouth(p, look.mouth);

    ArmPose arm = arm_pose(look.arm);
    // The arm's line takes whole pixels while the paw's discs keep their fractions: for Hold the
    // line ends at (33, 27) and the paw is centred near (34, 27.5). The thinner fur line over the
    // dark one leaves an edge.
    int sx = trunc_int(arm.shoulder.x), sy = trunc_int(arm.shoulder.y);
    int px = trunc_int(arm.paw.x), py = trunc_int(arm.paw.y);
    p.line(sx, sy, px, py, FUR_D, 3);
    p.line(sx, sy, px, py, FUR, 2);
    p.disc(arm.paw.x + 0.5, arm.paw.y + 0.5, 2.4, PINK_D);
    p.disc(arm.paw.x + 0.2, arm.paw.y + 0.2, 1.8, PINK);

    Sprites::_outline(*p.img);
    // Whiskers after the outline, so that they stay thin.
    p.line(36, 20, 44, 18, Color::hex("6a6280"));
    p.line(36, 21, 44, 22, Color::hex("6a6280"));

    // Mirroring comes last so that whiskers, highlights and outline turn too. The anchor's column
    // 23 is half the width of 46, so the feet stay on the same spot.
    if (look.flip)
        p.img->flip_x();
    return *p.img;
}

// Coordinates passed through kd, ke and kp are in units of K pixels, the rest in image pixels. The
// image measures 75 by 54.
Image Figure::sleeping(const Color& accent, double breath)
{
    Pix p(int(56 * K), int(40 * K));
    auto kd = [&](double cx, double cy, double r, const Color& c) { p.disc(cx * K, cy * K, r * K, c); };
    auto ke = [&](double cx, double cy, double rx, double ry, const Color& c) {
        p.ellipse(cx * K, cy * K, rx * K, ry * K, c);
    };
    auto kp = [&](double x, double y, const Color& c) { p.px(round_int(x * K), round_int(y * K), c); };

    ke(41, 33, 11, 4.6, Color::hex("d9cfc4")); // pillow
    ke(40.6, 32.4, 10.4, 4.0, Color::hex("fbf5ea"));
    ke(38, 31.4, 5, 1.2, Color::white());

    p.line(1, 29, 5, 35, PINK_D, 2); // tail, in image pixels
    p.line(5, 35, 9, 44, PINK_D, 2);

    // Breath raises the centre by half of itself and adds itself to the vertical radius, so the
    // back rises by 1.5 times breath while the underside sinks by only half. At 0.7 the top goes
    // up by 1.05 units, about 1.4 pixels.
    double by = 27 - 0.5 * breath;
    ke(20, by, 14.5, 9.5 + breath, FUR_D);
    ke(19.4, by - 0.6, 13.7, 8.7 + breath, FUR);

    kd(37, 25, 8.6, FUR_D); // head
    kd(36.5, 24.5, 8.0, FUR);
    kd(34.5, 22.5, 3.2, FUR_L);

    ke(43.5, 28, 5.6, 3.8, FUR_D); // snout
    ke(43.2, 27.6, 5.0, 3.2, FUR);
    ke(44, 29.2, 3.6, 1.6, BELLY);
    kd(48.4, 27, 1.9, NOSE);
    kp(47.6, 26, Color::hex("ffd2de"));
    ke(40.6, 30, 1.8, 1.0, Color::hex("f7a9bb"));

    p.line(62, 39, 70, 37, FUR_D); // whiskers, in image pixels
    p.line(62, 40, 70, 41, FUR_D);

    kd(30.5, 18.5, 5.0, FUR_D); // ear
    kd(30.3, 18.3, 4.3, FUR);
    kd(30.8, 18.8, 2.8, PINK);

    p.px(51, 33, INK); // closed eye
    p.rect(52, 34, 3, 1, INK);
    p.px(55, 33, INK);

    // The gingham blanket up to the shoulders, its hem folded back.
    Image& im = *p.img;
    // The blanket is an ellipse that follows the body's breathing, cut off above the hem. The
    // hem's row is rounded: 28 for breath 0 and 27 for 0.7.
    double bcx = 17 * K, bcy = (28.5 - 0.5 * breath) * K;
    double brx = 16 * K, bry = (10 + breath) * K;
    int hem = round_int((21 - breath) * K);
    for (int y = hem; y < p.h; ++y)
        for (int x = 0; x <= 40; ++x) {
            double dx = (x + 0.5 - bcx) / brx, dy = (y + 0.5 - bcy) / bry;
            if (dx * dx + dy * dy > 1)
                continue;
            // Checks of three pixels: (4, 33) is odd both ways and gets the strong blue, (7, 33)
            // is odd in y only and gets the pale blue, (7, 31) is even in both and stays
            // off-white.
            bool odd_x = (x / 3) % 2 == 1, odd_y = (y / 3) % 2 == 1;
            Color c = odd_x && odd_y ? Color::hex("6f9edb")
                : odd_x || odd_y     ? Color::hex("aac8ee")
                                     : Color::hex("f4f1ea");
            if (dy > 0.72 || dx > 0.86)
                c = c.darkened(0.14f);
            // The hem's two rows replace the check and its shading, so this has to follow both.
            if (y == hem)
                c = Color::hex("fffaf0");
            else if (y == hem + 1)
                c = x % 3 == 0 ? Color::hex("fffaf0") : Color::hex("e7ddd0");
            im.set_pixel(x, y, c);
        }

    // The nightcap curls from the brow up and over to the left.
    for (int y = 4; y <= 27; ++y) {
        // u runs from 0 at the brow, row 27, to 1 near the tip; rows 4 to 6 give more than 1 and
        // are skipped.
        double u = (20 * K - y) / (15 * K);
        if (u < 0 || u > 1)
            continue;
        // The square of u keeps the cap upright at first and bends it late: halfway up, the centre
        // has gone only a quarter of the way left, to 33.25, while the half-width has shrunk
        // evenly to 4.55.
        double c = (37 + (22 - 37) * u * u) * K;
        double h = (7.6 + (1.5 - 7.6) * u) * K;
        for (int x = 18; x <= 66; ++x) {
            double off = x + 0.5 - c;
            if (std::abs(off) > h)
                continue;
            Color col = off < -0.35 * h ? accent.lightened(0.3f) : off > 0.5 * h ? accent.darkened(0.28f) : accent;
            im.set_pixel(x, y, col);
        }
    }
    // Brim and pompom come after the cap because they cover its wide lower end and its narrow tip.
    p.rect(39, 24, 21, 4, Color::hex("fbf6ee")); // brim
    p.rect(39, 27, 21, 1, Color::hex("ddd5cc"));
    p.px(41, 25, Color::white());
    kd(21, 4, 3.1, Color::hex("fbf6ee")); // pompom
    kp(20, 3, Color::white());
    kp(22.2, 5.8, Color::hex("ddd5cc"));

    Sprites::_outline(im);
    return im;
}

}
