// The keepsakes of the room: the birthday balloon tied to the bed, the two photos of the frame
// and the teddy bear.

#include "themes/child/child.h"

namespace child {
namespace {

    // A blue balloon against the warm accents, a yellow one against the cool ones.
    Color balloon_colour(const Color& accent)
    {
        const float h = accent.hue();
        const bool warm = h < 0.12f || h > 0.85f || (h < 0.2f && accent.saturation() > 0.3f);
        return warm ? Color::hex("7cc8f2") : Color::hex("ffd23f");
    }

    constexpr Color SKIN = Color::hex("f7c9a3");

    // The sky and the grass of both photos.
    Pix photo_background()
    {
        Pix p(20, 17);
        p.clear(Color::hex("c8e4f4"));
        p.rect(0, 11, 20, 6, Color::hex("a6d68a"));
        return p;
    }

    struct Person {
        int x, y;
        Color shirt, hair;
    };

    void person(Pix& p, const Person& who)
    {
        p.rect(who.x - 3, who.y + 6, 7, p.h - (who.y + 6), who.shirt);
        p.disc(who.x + 0.5, who.y + 3, 3, SKIN);
        p.rect(who.x - 2, who.y, 5, 2, who.hair);
        p.px(who.x - 1, who.y + 3, INK);
        p.px(who.x + 1, who.y + 3, INK);
        p.px(who.x, who.y + 5, Color::hex("b3474a"));
    }

}

Image balloon_img(const Color& accent)
{
    const Color c = balloon_colour(accent);
    Pix p(23, 26);
    p.ellipse(11.5, 10.5, 10.5, 10.5, INK);
    p.ellipse(11.5, 10.5, 9.5, 9.6, c.darkened(0.12f));
    p.ellipse(11, 10, 8.7, 8.8, c);
    p.ellipse(7.5, 6, 2.5, 3, c.lightened(0.45f));
    p.px(6, 5, Color::white());
    p.rect(10, 21, 3, 2, INK);
    p.px(11, 21, c.darkened(0.12f));
    p.rect(9, 22, 5, 1, INK);
    p.rect(10, 22, 3, 1, c.darkened(0.2f));
    return std::move(*p.img);
}

Image baby_photo()
{
    Pix p = photo_background();
    p.disc(10, 8, 5.5, SKIN);
    p.rect(8, 2, 4, 2, Color::hex("6b3e26"));
    p.px(10, 1, Color::hex("6b3e26"));
    p.px(8, 8, INK);
    p.px(12, 8, INK);
    p.rect(9, 11, 3, 1, Color::hex("b3474a"));
    p.px(6, 10, Color::hex("f29a9a"));
    p.px(14, 10, Color::hex("f29a9a"));
    p.rect(5, 14, 10, 3, Color::white());
    return std::move(*p.img);
}

Image family_photo(const Color& accent)
{
    Pix p = photo_background();
    for (const Person& who : { Person { 4, 3, Color::hex("5a7fc0"), Color::hex("4e2a1a") },
             Person { 16, 3, Color::hex("e07a9a"), Color::hex("8a5436") },
             Person { 10, 6, accent, Color::hex("6b3e26") } })
        person(p, who);
    return std::move(*p.img);
}

// A seated bear: fur f, inner ears and paws p, eyes e, muzzle m, nose n, belly b, a red dot r.
const std::array<std::string_view, 13> TEDDY_ROWS = {
    ".ff.....ff.",
    "fpfffffffpf",
    ".fffffffff.",
    ".fefffffef.",
    ".ffmmnmmff.",
    ".ffmmmmmff.",
    "..fffffff..",
    ".fffbbbfff.",
    "fpfbbbbbfpf",
    "fpfbbrbbfpf",
    ".ffbbbbbff.",
    ".fffffffff.",
    "ppff...ffpp",
};

const Palette& teddy_palette()
{
    static const Palette PAL = { { 'f', "b9844e" }, { 'p', "f2c7a0" }, { 'e', "2a2233" }, { 'm', "e8c8a0" },
        { 'n', "4a2e22" }, { 'b', "d9a56c" }, { 'r', "e8584a" } };
    return PAL;
}

}
