/*
 * Draws one sheep or lamb into a small image, back to front, so that later shapes hide the joints
 * of earlier ones. Figure::get turns a Look into a text key and calls paint only when the cache
 * has no image for that key. paint sets up a Painter at the animal's scale and calls the helpers
 * in a fixed order: legs, body, neck, ear, head, mouth, wool on the head, eye, bell and bow. The
 * helpers share that Painter and work in unscaled units, with the head facing right; outline and
 * mirroring come last, on the finished silhouette.
 */
#include "themes/sheep/figure.h"

#include "art/pix.h"
#include "art/sprites.h"
#include "art/timer_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace sheep {

namespace {

    constexpr Color WOOL_HI = Color::hex("ffffff");
    constexpr Color WOOL = Color::hex("f2ece2");
    constexpr Color WOOL_SH = Color::hex("d9cec4");
    constexpr Color WOOL_DD = Color::hex("bfb1aa");
    constexpr Color FACE = Color::hex("4f4558");
    constexpr Color FACE_L = Color::hex("6c6077");
    constexpr Color MUZ = Color::hex("62566e");
    constexpr Color LEG = Color::hex("463e4f");
    constexpr Color HOOF = Color::hex("2c2632");
    constexpr Color EAR_PINK = Color::hex("e78fa8");

    // The texts of the looks, in the order of their enums: the cache key is made of them.
    constexpr std::array<const char*, 4> POSE_NAMES = { "stand", "graze", "lie", "walk" };
    constexpr std::array<const char*, 6> EYE_NAMES = { "open", "left", "up", "blink", "closed", "happy" };
    constexpr std::array<const char*, 5> MOUTH_NAMES = { "closed", "bite", "chew", "open", "smile" };

    // Paints in figure units: scaled by s and set one pixel in, so that the outline fits.
    class Painter {
    public:
        // The extra two pixels are the one-pixel margin on either side: scale 1 gives 56 by 48,
        // and the lamb's 0.66 gives 38 by 33. The s in this list is the parameter, so p may be
        // built before the member s.
        explicit Painter(double s)
            : p(int(std::ceil(54 * s)) + 2, int(std::ceil(46 * s)) + 2)
            , s(s)
        {
        }

        Pix p;
        const double s;

        // A pixel of the image from a point in units, rounded or truncated.
        int rx(double x) const { return round_int(x * s) + 1; }
        int ry(double y) const { return round_int(y * s) + 1; }
        int tx(double x) const { return trunc_int(x * s) + 1; }
        int ty(double y) const { return trunc_int(y * s) + 1; }
        Vec2 at(Vec2 u) const { return { u.x * s + 1, u.y * s + 1 }; }

        // Radii never fall below 0.8 pixel, so thin parts survive on the lamb: the ear's inner 0.9
        // would shrink to 0.59 there.
        void e(double cx, double cy, double rx_, double ry_, const Color& c)
        {
            p.ellipse(cx * s + 1, cy * s + 1, std::max(rx_ * s, 0.8), std::max(ry_ * s, 0.8), c);
        }

        // Position and size are rounded separately, and a side is at least one pixel long, so a
        // small mark can't vanish.
        void r(double x, double y, double w, double h, const Color& c)
        {
            p.rect(rx(x), ry(y), std::max(1, round_int(w * s)), std::max(1, round_int(h * s)), c);
        }

        // A ball of wool lit from the upper left; shade darkens it, a negative one lights it.
        void wool(double cx, double cy, double rad, double shade)
        {
            Vec2 c = at({ cx, cy });
            double R = rad * s;
            Image& im = *p.img;
            for (int y = int(std::floor(c.y - R)); y <= int(std::ceil(c.y + R)); ++y)
                for (int x = int(std::floor(c.x - R)); x <= int(std::ceil(c.x + R)); ++x) {
                    // Offset of the pixel's middle from the ball's centre, in radii; d is the
                    // squared distance, so d > 1 lies outside the ball.
                    double ox = (x + 0.5 - c.x) / R, oy = (y + 0.5 - c.y) / R;
                    double d = ox * ox + oy * oy;
                    if (d > 1 || !im.contains(x, y))
                        continue;
                    // About 1 at the upper left rim, -1 at the lower right and -shade in the
                    // middle. A shade of -0.15 thus lets the highlight begin where the unshaded
                    // value is 0.35 instead of 0.5.
                    double l = -(0.62 * ox + 0.78 * oy) - shade;
                    Color col = WOOL;
                    if (l > 0.5)
                        col = WOOL_HI;
                    else if (l < -0.55)
                        col = d > 0.55 ? WOOL_DD : WOOL_SH;
                    else if (l < -0.15 && (TimerArt::_bayer(x, y) < 0.5 || l < -0.3))
                        col = WOOL_SH;
                    im.set_pixel(x, y, col);
                }
        }
    };

    // Far and near legs swing opposite ways, and legph 0 against another value swaps them: in
    // phase 0 the far legs' feet go 1.5 units forward, the near ones back. lb is the level of the
    // soles. A lying figure shows two hooves and uses neither.
    void legs(Painter& f, const Look& look, double lb)
    {
        if (look.pose == Pose::Lie) {
            f.e(34, 41.5, 3.0, 1.5, HOOF);
            f.e(12, 41.5, 3.0, 1.5, HOOF);
            return;
        }
        struct Leg {
            double x;
            bool far;
        };
        int thick = std::max(2, round_int(3 * f.s));
        // Far legs come first so that the near ones overlap them.
        for (Leg leg : { Leg { 13, true }, Leg { 31, true }, Leg { 17, false }, Leg { 35, false } }) {
            double sw = 0;
            if (look.pose == Pose::Walk)
                sw = (leg.far ? 1.5 : -1.5) * (look.legph == 0 ? 1 : -1);
            f.p.line(f.rx(leg.x), f.ry(30), f.rx(leg.x + sw), f.ry(lb - 2), leg.far ? LEG.darkened(0.25f) : LEG, thick);
            f.r(leg.x + sw - 0.3, lb - 2, 3.4, 2.0, HOOF);
        }
    }

    // by is the height of the body's centre. The plain ellipse fills the gaps between the ring of
    // balls and the two big ones laid over the middle.
    void body(Painter& f, double by)
    {
        f.wool(8.5, by - 3, 3.6, 0.1); // tail
        f.e(23, by, 13.5, 9.5, WOOL);
        std::array<std::pair<Vec2, double>, 14> balls;
        for (int i = 0; i < 14; ++i) {
            double a = TAU * i / 14;
            // The balls of the belly, where the sine reaches 0.3, are smaller than those of the
            // back and sides.
            balls[i] = { { 23 + 12.5 * std::cos(a), by + 8.5 * std::sin(a) }, std::sin(a) < 0.3 ? 4.8 : 4.0 };
        }
        // Top to bottom, so that each lower ball overlaps the shaded underside of those above it.
        std::stable_sort(
            balls.begin(), balls.end(), [](const auto& a, const auto& b) { return a.first.y < b.first.y; });
        for (auto [c, rad] : balls)
            f.wool(c.x, c.y, rad, 0);
        f.wool(20, by - 2.5, 7.5, -0.15);
        f.wool(27.5, by + 1, 6.5, 0.05);
        for (Vec2 c : { Vec2 { 15, by - 1 }, Vec2 { 22, by + 4 }, Vec2 { 29, by - 3 }, Vec2 { 18, by + 6 } }) {
            f.r(c.x, c.y, 2, 1, WOOL_SH);
            f.r(c.x + 1.5, c.y - 1, 1, 1, WOOL_SH);
        }
    }

    // m is the muzzle's centre and jaw how far the mouth has dropped, in units. Bite has the same
    // line as Closed; what sets it apart is the blade.
    void mouth_and_blade(Painter& f, Mouth mouth, Vec2 m, double jaw)
    {
        Vec2 o = m + Vec2 { 1, 2.2 + jaw };
        const Color line = FACE.darkened(0.45f);
        switch (mouth) {
        case Mouth::Closed:
        case Mouth::Bite:
            f.r(o.x - 1, o.y, 3, 1, line);
            break;
        case Mouth::Chew:
            f.r(o.x - 1, o.y, 2, 1, line);
            break;
        case Mouth::Open:
            f.e(o.x, o.y, 1.8, 1.6, Color::hex("2a1a26"));
            f.r(o.x - 0.5, o.y + 0.5, 1.5, 1, EAR_PINK);
            break;
        case Mouth::Smile:
            f.r(o.x - 1.5, o.y - 1, 1, 1, line);
            f.r(o.x + 1.5, o.y - 1, 1, 1, line);
            f.r(o.x - 0.5, o.y, 2, 1, line);
            break;
        }
        if (mouth != Mouth::Bite && mouth != Mouth::Chew)
            return;
        // A blade of grass hanging from the mouth.
        const double s = f.s;
        int gx = f.tx(o.x + 1.5), gy = f.ty(o.y);
        // At scale 1 the blade's tip stays put while chewing: a jaw of 1 lowers the root by one
        // pixel and shortens the drop from 2 to 1.
        int ex = gx + trunc_int(3 * s), ey = gy + trunc_int((2 - jaw) * s);
        f.p.line(gx, gy, ex, ey, Color::hex("4c9a35"));
        f.p.line(gx, gy + 1, gx + trunc_int(2 * s), gy + trunc_int((4 - jaw) * s), Color::hex("74c24a"));
        f.p.px(ex, ey, Color::hex("8fd65c"));
    }

    // Pupil and lids are set in whole pixels at either scale, and only the white of the eye grows
    // with it. Closed lids sag in the middle, happy ones arch.
    void eye(Painter& f, Eye eye, Vec2 hc, bool lamb)
    {
        Vec2 ey = hc + Vec2 { 1.6, -0.2 };
        int ex = f.rx(ey.x), eyp = f.ry(ey.y);
        Pix& p = f.p;
        switch (eye) {
        case Eye::Blink:
        case Eye::Closed:
            p.rect(ex - 1, eyp + 1, 3, 1, Color::hex("b4a9c0"));
            p.px(ex - 2, eyp, Color::hex("b4a9c0"));
            p.px(ex + 2, eyp, Color::hex("b4a9c0"));
            return;
        case Eye::Happy:
            p.rect(ex - 1, eyp - 1, 3, 1, Color::white());
            p.px(ex - 2, eyp, Color::white());
            p.px(ex + 2, eyp, Color::white());
            return;
        case Eye::Open:
        case Eye::Left:
        case Eye::Up:
            break;
        }
        Vec2 c = f.at(ey);
        p.disc(c.x + 0.5, c.y + 0.5, std::max(2.5 * f.s, 1.8), Color::white());
        int ox = eye == Eye::Left ? -1 : 0; // toward the back of the head
        int oy = eye == Eye::Up ? -1 : 0;
        p.rect(ex + ox, eyp - 1 + oy, 2, 2, INK);
        // The glint in the pupil's corner is left out on the lamb.
        p.px(ex + ox, eyp - 1 + oy, lamb ? INK : Color::white());
    }

    void bell_and_bow(Painter& f, Vec2 hd, const Color& accent)
    {
        const double s = f.s;
        // The bow hangs on the neck, so it follows just 0.55 of the head's shift: grazing moves
        // the head down 12 units and the bow 6.6.
        Vec2 w = Vec2 { 33.5, 25.5 } + 0.55 * hd;
        Vec2 b = w + Vec2 { 0.3, 3.4 };
        Vec2 bc = f.at(b);
        // The bell goes first, since the bow's lobes and knot cover its top.
        f.p.disc(bc.x, bc.y, std::max(2.6 * s, 1.6), INK);
        f.p.disc(bc.x, bc.y, std::max(1.9 * s, 1.0), Color::hex("f5c542"));
        f.p.px(f.rx(b.x - 0.8), f.ry(b.y - 0.8), Color::hex("fff2b0"));
        f.p.px(f.rx(b.x), f.ry(b.y + 1.2), Color::hex("9c6a14"));

        for (double side : { -1.0, 1.0 })
            f.e(w.x + side * 2.4, w.y - 0.4, 2.6, 2.0, accent.darkened(0.35f));
        for (double side : { -1.0, 1.0 })
            f.e(w.x + side * 2.4, w.y - 0.6, 1.9, 1.3, accent);
        f.r(w.x - 3.2, w.y - 1.6, 1, 1, accent.lightened(0.4f));
        Vec2 wc = f.at(w);
        f.p.disc(wc.x, wc.y, std::max(1.4 * s, 1.0), accent.darkened(0.2f));
        f.p.px(f.rx(w.x - 0.4), f.ry(w.y - 0.4), accent.lightened(0.2f));
    }

}

void Figure::reset(const Color& accent)
{
    // The key holds no accent, so images kept from before would still show the old bow.
    m_cache.clear();
    m_accent = accent;
}

std::shared_ptr<const Image> Figure::get(const Look& look)
{
    char key[96];
    // Each field of Look that changes the picture must be in the key, or two looks would share one
    // image. The name tables are indexed unchecked: a new enum value needs a text at its own
    // index.
    std::snprintf(key, sizeof key, "%s|%s|%s|%s|%d|%s|%s", POSE_NAMES[int(look.pose)], EYE_NAMES[int(look.eye)],
        MOUTH_NAMES[int(look.mouth)], kit::yes_no(look.ear_up), look.legph, kit::yes_no(look.lamb),
        kit::yes_no(look.flip));
    return m_cache.get(key, [&] { return paint(look, m_accent); });
}

Image Figure::paint(const Look& look, const Color& accent)
{
    Painter f(scale(look.lamb));
    // Shift of the head from its standing place; neck and bow take a share of it.
    Vec2 hd = look.pose == Pose::Graze ? Vec2 { 3, 12 } : look.pose == Pose::Lie ? Vec2 { -1, 7 } : Vec2 { 0, 0 };
    double by = look.pose == Pose::Lie ? 33 : 25;
    // The lamb's legs are two units longer against its body, which has the same proportions as the
    // sheep's.
    legs(f, look, look.lamb ? 44 : 42);
    body(f, by);
    f.wool(33 + 0.3 * hd.x, by - 4 + 0.5 * hd.y, 5.5, 0); // neck

    Vec2 hc = Vec2 { 39, 18 } + hd;
    Vec2 e = hc + Vec2 { -6, -1 };
    // The ear is painted before the face, which hides its root.
    if (look.ear_up) {
        f.e(e.x + 0.5, e.y - 3, 2.0, 3.8, FACE);
        f.e(e.x + 0.5, e.y - 3, 0.9, 2.4, EAR_PINK);
    } else {
        f.e(e.x, e.y, 4.4, 2.0, FACE);
        f.e(e.x - 0.3, e.y, 2.8, 0.9, EAR_PINK);
    }
    f.e(hc.x, hc.y + 1, 6.2, 7.2, FACE);
    f.e(hc.x - 1.5, hc.y - 1.5, 3.2, 3.4, FACE_L);

    Vec2 m = hc + Vec2 { 3.6, 5.6 };
    double jaw = look.mouth == Mouth::Chew || look.mouth == Mouth::Open ? 1 : 0;
    // With the jaw down, centre and radius both grow by 0.5, so the top edge stays and the chin
    // drops by one unit.
    f.e(m.x, m.y + 0.5 * jaw, 4.6, 3.5 + 0.5 * jaw, MUZ);
    f.e(m.x - 0.5, m.y - 0.8, 3.0, 1.6, Color::hex("7a6d86"));
    f.p.px(f.tx(m.x + 3), f.ty(m.y - 1), FACE.darkened(0.4f)); // nostril
    mouth_and_blade(f, look.mouth, m, jaw);

    f.wool(hc.x - 3, hc.y - 6, 3.3, 0); // top-knot
    f.wool(hc.x + 0.5, hc.y - 7, 3.5, 0);
    f.wool(hc.x + 3.2, hc.y - 5, 2.7, 0);
    eye(f, look.eye, hc, look.lamb);
    bell_and_bow(f, hd, accent);
    f.e(hc.x + 1, hc.y + 3.6, 1.4, 0.8, Color::hex("d97b98")); // cheek

    Image& im = *f.p.img;
    // Needs the finished silhouette: a shape added later would have no outline.
    Sprites::_outline(im);
    if (look.flip)
        im.flip_x();
    // im refers to the image held by the local Painter, so the caller gets a copy.
    return im;
}

}
