#include "art/pix.h"
#include "art/timer_art.h"
#include "themes/kit/humps.h"
#include "themes/kit/stepped_sky.h"
#include "themes/kit/sun_rays.h"

#include <array>
#include <gtest/gtest.h>
#include <initializer_list>

namespace {

const Color A = Color::hex("102030"), B = Color::hex("405060"), C = Color::hex("708090"), D = Color::hex("a0b0c0"),
            E = Color::hex("d0e0f0");

struct RowCase {
    int y, quarters; // how much of the next colour the row holds
    Color plain, next;
};

// Every pixel of the row is the next colour where the ordered-dither threshold lies below the
// row's share of it, and the plain colour elsewhere.
void expect_rows(const Image& im, std::initializer_list<RowCase> cases)
{
    for (const RowCase& c : cases)
        for (int x = 0; x < im.width(); ++x) {
            const Color& want = TimerArt::_bayer(x, c.y) < c.quarters / 4.0 ? c.next : c.plain;
            ASSERT_EQ(im.get_pixel(x, c.y).to_rgba8(), want.to_rgba8()) << "row " << c.y << ", column " << x;
        }
}

}

TEST(Humps, TakeTheHighestEllipseTopRoundedAndNothingOutside)
{
    const std::array<kit::Hump, 2> humps = { { { 20, 100, 10, 8 }, { 40, 104, 20, 12 } } };
    struct Case {
        double x;
        int y;
    };
    for (Case c : {
             Case { 20, 92 }, // the top of the first hump
             Case { 10, 999 }, // its very edge is outside, and the second does not reach it
             Case { 25, 93 }, // 100 - 8 * sqrt(0.75) = 93.07
             Case { 28, 94 }, // both cover: 100 - 4.8 = 95.2 against 104 - 9.6 = 94.4
             Case { 40, 92 }, // the second's top
             Case { 60, 999 },
         })
        EXPECT_EQ(kit::hump_y(c.x, humps), c.y) << c.x;
    // A top edge at exactly half a row goes up to the next row number.
    const std::array<kit::Hump, 1> half = { { { 0, 10.5, 4, 0 } } };
    EXPECT_EQ(kit::hump_y(0, half), 11);
}

TEST(Humps, PaintHillsFromTheirTopEdgeDownWithADitheredShade)
{
    // One flat hill, its top edge on row 5 over the whole 8-column picture.
    const std::array<kit::Hump, 1> flat = { { { 4, 25, 1000, 20 } } };
    const Color fill = Color::hex("9fcfb4"), top = Color::hex("c2e4c4"), under = Color::hex("94d870"),
                shade = Color::hex("8bbfa6");
    Pix p(8, 24);
    kit::paint_hills(p, flat,
        { .fill = fill, .top = top, .under_top = under, .shade = shade, .shade_from = 3, .shade_to = 10, .span = 8 });
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 8; ++x) {
            Color want = y < 5 ? Color::transparent() : fill;
            if (y == 5)
                want = top;
            else if (y == 6)
                want = under;
            else if (y >= 8 && y <= 15 && TimerArt::_bayer(x, y) < (y - 8) / 8.0)
                want = shade;
            EXPECT_EQ(p.img->get_pixel(x, y).to_rgba8(), want.to_rgba8()) << x << "," << y;
        }
}

TEST(SteppedSky, EndsEachBandInAQuarterAHalfAndThreeQuartersOfTheNext)
{
    // The snowman's sky: four colours, bands of 32 rows, rows 0 to 99.
    Image snow(144, 144);
    const std::array<Color, 4> four = { A, B, C, D };
    kit::stepped_sky(snow, four, 32, 100);
    expect_rows(snow,
        { { 18, 0, A, B }, { 19, 1, A, B }, { 23, 1, A, B }, { 24, 2, A, B }, { 28, 3, A, B }, { 31, 3, A, B },
            { 32, 0, B, C }, { 50, 0, B, C }, { 51, 1, B, C }, { 64, 0, C, D }, { 83, 1, C, D }, { 88, 2, C, D },
            { 92, 3, C, D }, { 99, 3, C, D } });
    EXPECT_EQ(snow.get_pixel(5, 100).a, 0) << "rows past the sky are left alone";

    // The sunset's: five colours, bands of 25 rows over every row, the last colour never alone.
    Image sun(144, 144);
    const std::array<Color, 5> five = { A, B, C, D, E };
    kit::stepped_sky(sun, five, 25, 144);
    expect_rows(sun,
        { { 14, 0, A, B }, { 15, 1, A, B }, { 18, 1, A, B }, { 19, 2, A, B }, { 21, 2, A, B }, { 22, 3, A, B },
            { 24, 3, A, B }, { 25, 0, B, C }, { 99, 3, D, E }, { 100, 3, D, E }, { 143, 3, D, E } });
}

TEST(SunRays, AlternateLongAndShortAndEndInThinnerDiscs)
{
    const kit::SunRays rays = { .from = 13, .long_to = 17, .short_to = 15, .disc = 1.5, .tip_disc = 1 };
    const Color gold = Color::hex("ffbf3a");
    // The rightmost lit column along the ray pointing right (k = 0) and the one pointing left (k = 4).
    auto reach = [&](int phase) {
        Pix p(40, 40);
        kit::sun_rays(p, { 20, 20 }, rays, phase, gold);
        int right = 0;
        for (int x = 0; x < 40; ++x)
            if (p.img->get_pixel(x, 19).a > 0 || p.img->get_pixel(x, 20).a > 0)
                right = x;
        bool centre_clear = p.img->get_pixel(20, 20).a == 0;
        return std::pair { right, centre_clear };
    };
    // Long: the last disc of radius 1 at 37 covers the pixel centres up to 37.5; short: up to 35.5.
    EXPECT_EQ(reach(0), std::pair(37, true));
    EXPECT_EQ(reach(1), std::pair(35, true));
}
