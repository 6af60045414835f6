/*
 * Draws a rabbit from small cached sprites: a body per posture, heads by eye and mouth, ears by
 * angle, and loose paws. A string key names each sprite and also carries its numbers, which
 * _make() reads back by position. _rabbit() combines a pose's fixed offsets with the shifts in a
 * PoseRecord, snaps the ears to a short list of angles and blits the parts from back to front.
 * Parts come from m_parts, filled with a starting set on first use and extended when a new key
 * turns up. The rabbit faces left unless mirrored.
 */
#include "themes/rabbit/figure.h"

#include "art/timer_art.h"
#include "themes/rabbit/garden.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace rabbit {

namespace {

    constexpr Color INK = Color::hex(TimerArt::INK);
    constexpr kit::ShadePalette FUR = { Color::hex("f8e0bb"), Color::hex("e2b07a"), Color::hex("ba8452") };
    constexpr kit::ShadePalette FUR_FAR = { Color::hex("d8ae80"), Color::hex("c18e5c"), Color::hex("9c6b40") };
    // The soft line between overlapping parts of the fur.
    constexpr Color FUR_LINE = Color::hex("8f5d38");
    constexpr kit::ShadePalette CREAM = { Color::hex("ffffff"), Color::hex("f8ecd9"), Color::hex("dcc4a2") };
    constexpr kit::ShadePalette PINK = { Color::hex("ffc9d6"), Color::hex("f59ab3"), Color::hex("d9748f") };
    // PINK moved one step darker, with its last shade used twice, so the far ear recedes.
    constexpr kit::ShadePalette PINK_FAR = { Color::hex("f59ab3"), Color::hex("d9748f"), Color::hex("d9748f") };
    constexpr Color NOSE = Color::hex("ee6f93");

    // Offsets count from the rabbit's ground point, with negative y upwards. The ear angle is in
    // degrees: 0 stands upright and larger values lean back, away from the face. Without a bow
    // position no bow is drawn.
    struct PoseDef {
        const char* body;
        Vec2 head;
        std::optional<Vec2> bow;
        double ear;
    };

    const PoseDef& pose_def(Pose pose)
    {
        // Indexed by the value of Pose, so the rows must keep the enum's order. The first two
        // share the body "sit" and differ in the head, 2 px higher, and the upright ears.
        static const std::array<PoseDef, 6> POSES = { {
            { "sit", { -8, -27 }, Vec2 { -5, -18 }, 14 },
            { "sit", { -8, -29 }, Vec2 { -5, -18 }, 0 },
            { "eat", { -10, -25 }, Vec2 { -6, -16 }, 24 },
            { "hop", { -12, -28 }, Vec2 { -7, -20 }, 58 },
            { "belly", { -4, -32 }, Vec2 { -3, -22 }, 10 },
            { "sleep", { -12, -9 }, std::nullopt, 96 },
        } };
        return POSES[size_t(pose)];
    }

    // Ears are drawn only at these angles, which bounds the number of ear sprites the cache can
    // hold.
    constexpr std::array<int, 10> EAR_ANGLES = { -10, 0, 10, 14, 24, 34, 46, 58, 70, 96 };

    kit::PaintOptions inner_line()
    {
        return { .inner = FUR_LINE };
    }

    // A cache key of a head or an ear, formatted without touching the heap.
    struct PartKey {
        // view() points into this buffer, so the key has to outlive it. A temporary is fine as an
        // argument, since it lives until the call has ended.
        char text[24];
        std::string_view view() const { return text; }
    };

    // _make() reads the eye at position 5 and the mouth at 7, as in "head_2_1", so the eye has to
    // stay a single digit.
    PartKey head_key(int eye, int mouth)
    {
        PartKey k;
        std::snprintf(k.text, sizeof k.text, "head_%d_%d", eye, mouth);
        return k;
    }

    enum class Ear { Far, Near };

    // The letter sits at position 4 and the angle starts at 6. A negative angle such as
    // "ear_n_-10" reads back correctly, because from_chars accepts the minus sign.
    PartKey ear_key(Ear ear, int angle)
    {
        PartKey k;
        std::snprintf(k.text, sizeof k.text, "ear_%c_%d", ear == Ear::Near ? 'n' : 'f', angle);
        return k;
    }

    // Parsing stops at the first character that is no digit, so position 5 of "head_2_1" gives 2.
    // If no number is found the result stays 0.
    int number_at(std::string_view text, size_t at)
    {
        int value = 0;
        std::from_chars(text.data() + at, text.data() + text.size(), value);
        return value;
    }

}

// Picks the nearest drawn angle: 66 becomes 70, and anything beyond the ends gets the end value,
// so 104 becomes 96. Only a strictly nearer angle replaces the current one, so 12, midway between
// 10 and 14, stays at 14.
int RabbitFigure::_snap_ear(double angle)
{
    int best = 14;
    for (int a : EAR_ANGLES)
        if (std::abs(a - angle) < std::abs(best - angle))
            best = a;
    return best;
}

// Lists ellipses from back to front: the tail, the trunk, the pale chest, the thigh, then the
// feet. Each is a centre, two radii and an optional tilt. The feet of the sitting poses end at
// about y = 0, the ground.
Image RabbitFigure::_body(Pose pose)
{
    std::vector<kit::ShapeLayer> layers;
    // The sitting chest reaches x = -11.5 while the trunk ends at -10, so without clipping it
    // would stick out in front.
    auto chest_clip = kit::PaintOptions { .clip = true };
    switch (pose) {
    case Pose::Sit:
    case Pose::Sniff:
        layers = {
            { { { 15, -12, 4.6, 4.4 } }, CREAM },
            { { { 2, -13, 12, 11.5 } }, FUR },
            { { { -7, -12, 4.5, 7.5 } }, CREAM, chest_clip },
            { { { 6.5, -9, 8.5, 8 } }, FUR, inner_line() },
            { { { 0, -2.3, 8, 2.4 } }, CREAM, inner_line() },
            { { { -9, -2.2, 2.8, 2.2 }, { -4.5, -1.8, 2.8, 2.2 } }, CREAM, inner_line() },
        };
        break;
    case Pose::Eat:
        layers = {
            { { { 14, -11, 4.6, 4.4 } }, CREAM },
            { { { 1, -12.5, 12.5, 11, -12 } }, FUR },
            { { { -8, -10, 4.5, 6.5 } }, CREAM, chest_clip },
            { { { 6, -8.5, 8.5, 8 } }, FUR, inner_line() },
            { { { 0, -2.3, 8, 2.4 } }, CREAM, inner_line() },
        };
        break;
    case Pose::Hop:
        layers = {
            { { { 15, -14, 4.4, 4.2 } }, CREAM },
            { { { 1, -17, 13.5, 8.5, 18 } }, FUR },
            { { { -8, -19, 5, 4, 18 } }, CREAM, chest_clip },
            { { { 8, -12, 8, 7, 18 } }, FUR, inner_line() },
            { { { 15, -5, 8, 2.4, 40 } }, CREAM, inner_line() },
            { { { -13, -11, 3.2, 2.2, -40 } }, CREAM, inner_line() },
        };
        break;
    case Pose::Belly:
        layers = {
            { { { 14, -10, 4.5, 4.3 } }, CREAM },
            { { { 2, -15, 11.5, 14 } }, FUR },
            { { { -4.5, -13, 7.5, 9 } }, CREAM, inner_line() },
            { { { 7.5, -8, 8, 7.5 } }, FUR, inner_line() },
            { { { 0, -2.3, 8, 2.4 } }, CREAM, inner_line() },
        };
        break;
    case Pose::Sleep:
        layers = {
            { { { 19, -8, 4.2, 4 } }, CREAM },
            { { { 4, -7.5, 15, 7.5 } }, FUR },
            { { { 10, -6.5, 8, 6.2 } }, FUR, inner_line() },
            { { { -16, -1.8, 3.2, 1.8 } }, CREAM, inner_line() },
        };
        break;
    }
    // The origin (28, 42) is repeated in _make() as the body's anchor; the two have to agree or
    // the body shifts against the head.
    return kit::EllipseKit::_layered(56, 46, 28, 42, layers);
}

Image RabbitFigure::_head(int eye, int mouth)
{
    // Mouth 2 goes with a fuller cheek, which pushes the face out a little.
    kit::EllipseShape cheek
        = mouth == 2 ? kit::EllipseShape { -4.5, 4.0, 8.2, 6.2 } : kit::EllipseShape { -5, 3.5, 7, 5.2 };
    auto im = std::make_shared<Image>(kit::EllipseKit::_layered(34, 26, 17, 12,
        {
            { { { 0, 0, 10, 8.5 }, cheek }, FUR },
            { { { -9.5, 3.5, 4.2, 3.4 } }, CREAM, { .clip = true } },
        }));
    // Pix paints into the shared image itself, so the face is already in *im when it is moved out
    // at the end.
    Pix p(im);
    // These are image pixels, not offsets from the head's centre at (17, 12): the eye at (13, 10)
    // lies 4 left of it and 2 above.
    const int ex = 13, ey = 10, mx = 5, my = 15;
    const Color white = Color::white();
    switch (eye) {
    case 0:
        p.rect(ex, ey - 3, 3, 4, INK);
        p.rect(ex, ey - 3, 2, 1, white);
        p.px(ex + 2, ey, Color::hex("6a5a8a"));
        p.rect(ex - 1, ey - 4, 4, 1, FUR_LINE);
        break;
    case 1:
        p.rect(ex - 1, ey - 1, 4, 1, INK);
        p.px(ex + 2, ey, INK);
        break;
    // The middle pixels sit above the ends and make an arch. The default turns the curve over for
    // a closed lid, and it also catches any other number.
    case 2:
        for (auto [dx, dy] : { std::pair { -1, -1 }, { 0, -2 }, { 1, -2 }, { 2, -1 } })
            p.px(ex + dx, ey + dy, INK);
        break;
    default:
        for (auto [dx, dy] : { std::pair { -1, -2 }, { 0, -1 }, { 1, -1 }, { 2, -2 } })
            p.px(ex + dx, ey + dy, INK);
        break;
    }
    const Color blush = Color::hex("f7a3b5");
    p.rect(16, 15, 3, 1, blush);
    p.px(17, 16, blush);
    const Color mouth_dark = Color::hex("4a2d3a");
    switch (mouth) {
    case 0:
        for (auto [dx, dy] : { std::pair { 0, 0 }, { 0, 1 }, { 1, 2 }, { 2, 2 } })
            p.px(mx + dx, my + dy, INK);
        break;
    case 1:
        p.rect(mx - 1, my + 1, 4, 3, mouth_dark);
        p.rect(mx - 1, my, 2, 2, white);
        p.px(mx + 2, my + 1, Color::hex("c0506a"));
        break;
    case 2:
        for (auto [dx, dy] : { std::pair { 0, 0 }, { 1, 1 }, { 2, 1 }, { 3, 0 } })
            p.px(mx + dx, my + dy, INK);
        break;
    default:
        p.rect(mx - 1, my, 4, 4, mouth_dark);
        p.rect(mx, my + 2, 2, 2, Color::hex("f07a9a"));
        break;
    }
    return std::move(*im);
}

// The ellipse's centre lies 9.5 along the ear's direction with a half-length of 10.5, so the ear
// runs from 1 px behind its root to 20 px out and overlaps the head without a gap. Subtracting 90
// turns the ellipse's horizontal long axis upright at angle 0.
Image RabbitFigure::_ear(int angle, bool near, bool plain)
{
    double th = angle * PI / 180.0;
    Vec2 d { std::sin(th), -std::cos(th) };
    double rot = angle - 90.0;
    std::vector<kit::ShapeLayer> layers = { { { { 9.5 * d.x, 9.5 * d.y, 10.5, 3.6, rot } }, near ? FUR : FUR_FAR } };
    if (!plain)
        layers.push_back({ { { 10.5 * d.x, 10.5 * d.y, 7, 1.5, rot } }, near ? PINK : PINK_FAR,
            { .clip = true, .lw = 0, .dw = 1 } });
    return kit::EllipseKit::_layered(36, 34, 12, 25, layers);
}

Image RabbitFigure::_leafy()
{
    std::vector<kit::EllipseShape> stalk;
    // Thirty overlapping discs form a stalk that bends from the origin to (-9, -24), where u
    // reaches 1.
    for (int i = 0; i <= 29; ++i) {
        double u = i / 29.0;
        stalk.push_back({ -7 * u - 2 * u * u, -24 * u, 1.6, 1.6 });
    }
    std::vector<kit::EllipseShape> blade = {
        { -21, -27, 20, 7.5, 5 },
        { -37, -23, 5.5, 4.5 },
        { -27, -31, 6, 4 },
        { -12, -32, 6, 4 },
        { -4, -28, 5, 4 },
    };
    auto im = std::make_shared<Image>(kit::EllipseKit::_layered(
        52, 44, 44, 41, { { stalk, RabbitGarden::CABBAGE }, { blade, RabbitGarden::CABBAGE } }));
    const Color vein = Color::hex("eefbd8");
    const std::array<std::array<int, 4>, 6> VEINS = { {
        { 39, 15, 6, 18 },
        { 32, 15, 28, 9 },
        { 24, 16, 19, 10 },
        { 16, 17, 11, 12 },
        { 28, 16, 24, 22 },
        { 20, 17, 15, 23 },
    } };
    for (const auto& [x0, y0, x1, y1] : VEINS) {
        // One step per pixel of the longer direction leaves no holes: the vein from (39, 15) to
        // (6, 18) takes 33 steps. A vein needs two different ends, since n divides below.
        int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= n; ++i) {
            double s = double(i) / n;
            int x = round_int(x0 + (x1 - x0) * s), y = round_int(y0 + (y1 - y0) * s);
            const uint8_t* px = im->pixel_unchecked(x, y);
            // Colours only opaque pixels that are not ink, so a vein neither spills past the leaf
            // nor breaks its outline. The pixel is read without a bounds check, so the ends must
            // lie inside the 52 by 44 image.
            if (px[3] == 255 && !kit::EllipseKit::_is_ink(px))
                im->set_pixel(x, y, vein);
        }
    }
    return std::move(*im);
}

// Turns a key into an image and the pixel in it that serves as anchor. Whatever matches no earlier
// test is read as an ear, so a new kind of key needs its own test above the last line.
kit::SpritePart RabbitFigure::_make(std::string_view key)
{
    auto part = [](Image im, int ox, int oy) {
        return kit::SpritePart { std::make_shared<const Image>(std::move(im)), ox, oy };
    };
    if (key.starts_with("body_")) {
        std::string_view name = key.substr(5);
        // Sniff is left out because its body key is the same "body_sit".
        for (Pose pose : { Pose::Sit, Pose::Eat, Pose::Hop, Pose::Belly, Pose::Sleep })
            if (name == pose_def(pose).body)
                return part(_body(pose), 28, 42);
    }
    if (key == "paws_up")
        return part(kit::EllipseKit::_layered(16, 14, 8, 8,
                        { { { { -6.5, -6, 2.8, 2.2, -30 } }, CREAM },
                            { { { -3, -4.5, 2.8, 2.2, -30 } }, CREAM, inner_line() } }),
            8, 8);
    if (key == "paw")
        return part(kit::EllipseKit::_layered(10, 10, 5, 5, { { { { 0, 0, 3, 2.3 } }, CREAM } }), 5, 5);
    if (key == "leafy")
        return part(_leafy(), 44, 41);
    // Has to be tested before the general ear case, which would look for a number behind the name.
    // This ear has no pink, as it lies folded on the sleeping rabbit.
    if (key == "ear_s")
        return part(_ear(96, true, true), 12, 25);
    if (key.starts_with("head_"))
        return part(_head(number_at(key, 5), number_at(key, 7)), 17, 12);
    // "ear_n_<angle>" or "ear_f_<angle>"
    return part(_ear(number_at(key, 6), key[4] == 'n', false), 12, 25);
}

void RabbitFigure::_rabbit_parts()
{
    // Any entry counts as already filled, so this must run before a single part is added; _part()
    // calls it first for that reason.
    if (!m_parts.empty())
        return;
    for (std::string_view key : { "body_sit", "body_eat", "body_hop", "body_belly", "body_sleep", "paws_up", "paw",
             "leafy", "ear_s", "head_0_0", "head_1_0", "head_0_1", "head_0_2", "ear_n_14", "ear_f_24", "ear_n_24",
             "ear_f_34", "ear_n_0", "ear_f_10" })
        m_parts.emplace(std::string(key), _make(key));
}

const kit::SpritePart& RabbitFigure::_part(std::string_view key)
{
    _rabbit_parts();
    auto found = m_parts.find(key);
    // Combinations outside the starting set are drawn once, on first request, and kept.
    if (found == m_parts.end())
        found = m_parts.emplace(std::string(key), _make(key)).first;
    return found->second;
}

void RabbitFigure::_place(Pix& pix, std::string_view key, Vec2 a, Vec2 offset, Mirror mirror)
{
    m_kit._part_blit(pix, _part(key), a, offset, mirror == Mirror::Yes);
}

// Paints from back to front around the ground point a. Head, ears and nose all hang on h, so
// head_d moves them together, while body, bow and paws stay put.
void RabbitFigure::_rabbit(
    Pix& pix, Vec2 a, Mirror mirror, const PoseRecord& r, const std::shared_ptr<const Image>& bow)
{
    const bool flip = mirror == Mirror::Yes;
    const PoseDef& pd = pose_def(r.pose);
    const Vec2 h = pd.head + r.head_d;
    // The far ear leans 8 degrees more, so both remain visible. Sitting without shifts gives 14
    // for the near one and 22, snapped to 24, for the far one; both sprites are in the starting
    // set.
    const int near = _snap_ear(pd.ear + r.ear_n), far = _snap_ear(pd.ear + 8 + r.ear_f);
    const bool sleeping = r.pose == Pose::Sleep;
    char body_key[16];
    std::snprintf(body_key, sizeof body_key, "body_%s", pd.body);

    if (!sleeping) {
        _place(pix, ear_key(Ear::Far, far).view(), a, h + Vec2 { 4, -6 }, mirror);
        _place(pix, ear_key(Ear::Near, near).view(), a, h + Vec2 { 1, -6 }, mirror);
    }
    _place(pix, body_key, a, { 0, 0 }, mirror);
    // Asleep, the ears lie along the back and have to cover the body, whereas awake they rise from
    // behind it. The head comes later in both cases and hides their roots.
    if (sleeping) {
        _place(pix, ear_key(Ear::Far, far).view(), a, h + Vec2 { 4, -5 }, mirror);
        _place(pix, "ear_s", a, h + Vec2 { 1, -6 }, mirror);
    }
    // Needs both a place in the pose and an image, which may be null. Half the size as anchor
    // centres the bow, and the head painted next overlaps it.
    if (pd.bow && bow)
        m_kit._part_blit(pix, { bow, bow->width() / 2, bow->height() / 2 }, a, *pd.bow, flip);
    _place(pix, head_key(r.eye, r.mouth).view(), a, h, mirror);

    // The nose is set pixel by pixel on top of the head, so r.nose can make it twitch without
    // another head sprite.
    const double ny = h.y - 1 + r.nose;
    kit::EllipseKit::_lpx(pix, a, flip, h.x - 14, ny, NOSE);
    kit::EllipseKit::_lpx(pix, a, flip, h.x - 13, ny, NOSE);
    kit::EllipseKit::_lpx(pix, a, flip, h.x - 14, ny + 1, Color::hex("c94a72"));
    kit::EllipseKit::_lpx(pix, a, flip, h.x - 13, ny - 1, Color::hex("ffc0d0"));

    // Painted after the head, so that the raised paws lie in front of the face.
    if (r.pose == Pose::Eat)
        _place(pix, "paws_up", a, Vec2 { -10, -12 } + r.paw_d, mirror);
    // The paw changes between two heights 3 px apart, driven by r.paw.
    if (r.pose == Pose::Belly)
        _place(pix, "paw", a, { -8, r.paw == 1 ? -15.0 : -12.0 }, mirror);
}

}
