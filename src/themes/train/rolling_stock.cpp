/*
 * Paints the rolling stock from code as separate images: wheels by radius and turning frame, and
 * the bodies of the locomotive and the wagon, which hold no wheels. The bodies are built from flat
 * rectangles in a frame inset by one pixel, where later shapes cover earlier ones, and are
 * outlined at the end. The accent colour drives the paintwork, and trim() picks a metal that
 * stands out from it.
 */
#include "themes/train/rolling_stock.h"

#include "art/pix.h"
#include "art/sprites.h"
#include "art/timer_art.h"

#include <cmath>
#include <memory>

namespace train {

namespace {

    constexpr Color INK = Color::hex(TimerArt::INK);
    constexpr Color DARK = Color::hex("3b3346");
    constexpr Color GREY = Color::hex("625a78");

    // Paints in a frame one pixel in from the image's corner, which leaves room for the outline.
    struct Framed {
        // Held by reference, so a Framed must not outlive the Pix it paints on.
        Pix& p;
        void rect(int x, int y, int w, int h, const Color& c) const { p.rect(x + 1, y + 1, w, h, c); }
        void px(int x, int y, const Color& c) const { p.px(x + 1, y + 1, c); }
        void disc(double x, double y, double r, const Color& c) const { p.disc(x + 1, y + 1, r, c); }
    };

    struct Trim {
        Color band, shade, shine;
    };

    // Gold would melt into an orange or yellow engine, so those get silver.
    Trim trim(const Color& accent)
    {
        const float h = accent.hue();
        // The bounds take in orange and yellow; pure yellow, at a sixth of the hue circle, is
        // about 0.167. An accent with a saturation of 0.4 or less keeps the gold even in this
        // range.
        if (h > 0.05f && h < 0.2f && accent.saturation() > 0.4f)
            return { Color::hex("f3f0fa"), Color::hex("b7b0c8"), Color::hex("ffffff") };
        return { Color::hex("ffd84a"), Color::hex("d99a1f"), Color::hex("fff3a6") };
    }

    // Paints one eye, a cheek and a mouth at fixed places on the front of the boiler, so the
    // boiler must already be there. Idle and Whistle share the open eye and differ only in the
    // mouth.
    void eye_and_mouth(const Framed& f, Face face)
    {
        switch (face) {
        case Face::Blink:
            f.rect(31, 15, 3, 1, INK);
            break;
        case Face::Happy:
            f.px(31, 15, INK);
            f.px(32, 14, INK);
            f.px(33, 15, INK);
            break;
        case Face::Idle:
        case Face::Whistle:
            f.rect(31, 13, 3, 4, Color::white());
            f.rect(32, 14, 2, 2, INK);
            break;
        }
        f.rect(30, 17, 2, 1, Color::hex("ff8fa3"));
        if (face == Face::Whistle) {
            f.rect(34, 17, 2, 2, Color::hex("5c2a3c"));
            f.rect(33, 17, 1, 2, INK);
            f.rect(36, 17, 1, 2, INK);
        } else {
            f.px(33, 18, INK);
            f.px(36, 18, INK);
            f.rect(34, 19, 2, 1, INK);
        }
    }

}

Image wheel_image(double r, int frame)
{
    // Always odd, with room for the ink ring of radius r + 1: r = 5 gives a side of 13 and a
    // centre of 6.5, the middle of a pixel.
    const int side = 2 * int(std::ceil(r + 1)) + 1;
    const double c = side / 2.0;
    const Color rim = DARK, face = Color::hex("f3efe6");
    auto im = std::make_shared<Image>(side, side);
    Pix p(im);
    p.disc(c, c, r + 1, INK);
    p.disc(c, c, r, rim);
    p.disc(c, c, r - 1, face);
    for (int k = 0; k < 2; ++k) {
        // Two lines through the centre make four spokes. A frame turns them by 45 degrees, so
        // frame 2 puts them where frame 0 had them and two frames are enough for a rolling wheel.
        const double a = (frame * 45 + k * 90) * PI / 180;
        const Vec2 d = Vec2 { std::cos(a), std::sin(a) } * (r - 1.2);
        p.line(int(std::floor(c - d.x)), int(std::floor(c - d.y)), int(std::floor(c + d.x)), int(std::floor(c + d.y)),
            face.darkened(0.3f));
    }
    const int hub = int(std::floor(c));
    p.rect(hub - 1, hub - 1, 2, 2, rim);
    // The Pix still shares this image, but it paints nothing more, so the pixels can be moved out
    // instead of copied.
    return std::move(*im);
}

Image loco_body(const Color& accent, Face face)
{
    // The shapes fill columns 0 to 43 and rows 0 to 27 of the frame, which leaves exactly one free
    // pixel on each side for the outline. A part that reaches further needs a larger image.
    auto im = std::make_shared<Image>(46, 30);
    Pix p(im);
    const Framed f { p };
    const Color a = accent, light = accent.lightened(0.32f), shade = accent.darkened(0.22f),
                deep = accent.darkened(0.45f);
    const Trim t = trim(accent);

    f.rect(0, 22, 43, 4, DARK); // chassis
    f.rect(0, 22, 43, 1, GREY);
    f.rect(1, 5, 16, 18, a); // cab
    f.rect(1, 5, 2, 18, light);
    f.rect(14, 5, 3, 18, shade);
    f.rect(1, 19, 16, 1, shade);
    f.rect(4, 8, 10, 8, deep); // cab window
    f.rect(5, 9, 8, 6, Color::hex("a8dcf5"));
    f.rect(5, 9, 3, 2, Color::white());
    f.rect(5, 14, 8, 1, Color::hex("86c3e6"));
    f.rect(0, 1, 19, 4, deep); // cab roof
    f.rect(0, 1, 19, 1, shade);
    f.rect(1, 1, 6, 1, a);
    f.rect(17, 10, 21, 12, a); // boiler
    f.rect(17, 10, 21, 2, light);
    f.rect(17, 19, 21, 3, shade);
    f.rect(17, 10, 1, 12, INK);
    f.rect(21, 10, 2, 12, t.band); // band
    f.rect(21, 19, 2, 3, t.shade);
    f.disc(27.5, 10.5, 3.6, INK); // dome
    f.disc(27.5, 10.5, 2.7, t.band);
    f.rect(25, 11, 6, 1, t.shade);
    f.px(26, 8, t.shine);
    // Redraws the boiler's top edge across the band and the dome, so it has to follow both. The
    // next line then darkens the stretch under the dome.
    f.rect(17, 10, 21, 1, light);
    f.rect(24, 10, 7, 1, t.shade);
    f.rect(38, 9, 4, 13, DARK); // smokebox
    f.rect(38, 9, 4, 2, GREY);
    f.rect(37, 9, 1, 13, INK);
    f.rect(31, 0, 6, 2, DARK); // chimney
    f.rect(31, 0, 6, 1, GREY);
    f.rect(32, 2, 4, 8, DARK);
    f.rect(32, 2, 1, 8, GREY);
    f.rect(39, 5, 3, 4, INK); // headlamp
    f.rect(40, 6, 2, 2, Color::hex("ffd84a"));
    f.px(40, 6, Color::hex("fff6c0"));
    f.rect(42, 18, 2, 5, t.band); // buffer
    f.rect(42, 21, 2, 1, t.shade);
    eye_and_mouth(f, face);
    f.rect(38, 26, 5, 1, DARK); // cowcatcher
    f.rect(40, 27, 3, 1, DARK);
    // Comes last so that it follows the finished silhouette, chimney and buffer included.
    Sprites::_outline(*im);
    return std::move(*im);
}

Image wagon_body(const Color& accent)
{
    // The same fit as the locomotive: 32 by 12 painted pixels and a margin of one.
    auto im = std::make_shared<Image>(34, 14);
    Pix p(im);
    const Framed f { p };
    const Color wood = Color::hex("e3a865"), light = Color::hex("f3c98c"), plank = Color::hex("b8783f");
    f.rect(0, 0, 32, 10, wood);
    f.rect(0, 2, 32, 1, light);
    f.rect(0, 5, 32, 1, plank);
    f.rect(0, 8, 32, 1, plank);
    f.rect(0, 0, 3, 10, plank); // end posts
    f.rect(29, 0, 3, 10, plank);
    f.rect(1, 0, 1, 10, wood);
    f.rect(30, 0, 1, 10, wood);
    // Painted after the end posts, so the accent stripe runs unbroken over their tops.
    f.rect(0, 0, 32, 2, accent);
    f.rect(0, 0, 32, 1, accent.lightened(0.35f));
    f.px(3, 3, light);
    f.rect(1, 10, 30, 2, DARK); // chassis
    f.rect(1, 10, 30, 1, GREY);
    Sprites::_outline(*im);
    return std::move(*im);
}

}
