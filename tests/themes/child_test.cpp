#include "art/timer_art.h"
#include "picture_probe.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using probe::is;
using probe::picture;

const Color ACCENT = Color::hex("e8433f");
const Color INK = Color::hex(TimerArt::INK);

// `left` of 600 s to go at clock 0: the balloon's top on row 18, neither blinking nor idle eyes
// to the side that a test reads.
TimerState at(double left, bool running = false, double t = 0)
{
    return probe::at("child", 600, left, running, t);
}

TimerState finished_at(double finish_t)
{
    return probe::finished("child", 600, finish_t, 20);
}

// The child's height, read from the chart's column: its accent columns run one row short of it,
// under the lighter top row.
int height_of(const Image& im)
{
    int rows = 0;
    for (int y = 0; y < 144; ++y)
        rows += is(im, 98, y, ACCENT);
    return rows + 1;
}

// The number on the balloon at clock 0, read cell by cell from the digit font at double size.
int balloon_number(const Image& im)
{
    auto digit_at = [&](int x0) {
        for (int d = 0; d <= 9; ++d) {
            bool same = true;
            for (int row = 0; row < 5 && same; ++row)
                for (int col = 0; col < 3 && same; ++col)
                    same = (TimerArt::DIG[d][row][col] == '1') == is(im, x0 + 2 * col, 23 + 2 * row, INK);
            if (same)
                return d;
        }
        return -1;
    };
    const int tens = digit_at(128), ones = digit_at(136);
    return tens >= 0 && ones >= 0 ? 10 * tens + ones : digit_at(132);
}

// Whether the rattle's yellow head shows on the sill (above row 72, left of the bars' end).
bool rattle_on_sill(const Image& im)
{
    for (int y = 55; y < 72; ++y)
        for (int x = 5; x < 20; ++x)
            if (is(im, x, y, Color::hex("ffd84a")))
                return true;
    return false;
}

struct Marks {
    std::vector<int> major, minor;
};

// The chart's marks as the difference the tick option makes: major ones reach column 92, left of
// the board; minor ones lie on the board only.
Marks chart_marks(double total)
{
    const probe::TickMarkPixels marked(probe::state("child", total, total));
    Marks m;
    for (int y = 0; y < 144; ++y) {
        if (marked.at(92, y))
            m.major.push_back(y);
        else if (marked.at(95, y))
            m.minor.push_back(y);
    }
    return m;
}

TEST(ChildChart, MarksClimbWithTheChildsHeightAfterEachStep)
{
    struct Case {
        double total;
        std::vector<int> major, minor;
    };
    const Case cases[] = {
        { 30, {}, { 44, 63, 81 } },
        { 600, { 44, 72 }, { 50, 55, 61, 66, 78, 83, 89, 94 } },
        { 3600, { 44, 58, 72, 86 }, { 49, 53, 63, 67, 77, 81, 91, 95 } },
        { 0, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("total " + std::to_string(c.total));
        Marks m = chart_marks(c.total);
        EXPECT_EQ(m.major, c.major);
        EXPECT_EQ(m.minor, c.minor);
    }
    // 99 minutes: nineteen marks of 300 s, none at the full height; the first, on row 97, lies
    // under the measuring bar of the start.
    Marks m = chart_marks(5940);
    EXPECT_EQ(m.major, (std::vector<int> { 49, 58, 66, 75, 83, 92 }));
    EXPECT_EQ(m.major.size() + m.minor.size(), 18u);
    EXPECT_EQ(m.minor.front(), 46);
}

TEST(ChildGrowth, HeightStageAndSillFollowTheElapsedTime)
{
    struct Case {
        double left;
        int height;
        bool rattle_put_away;
        std::string subtitle;
    };
    const Case cases[] = {
        { 600, 24, false, "Bébé secoue son hochet…" },
        { 481, 35, false, "Bébé secoue son hochet…" },
        { 480, 35, true, "Petit enfant joue aux cubes…" },
        { 360, 46, true, "L'enfant joue au ballon…" },
        { 240, 58, true, "Le grand enfant lit un livre…" },
        { 120, 69, true, "L'ado écoute de la musique…" },
        { 1, 80, true, "L'ado écoute de la musique…" },
    };
    TimerArt art;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " s left");
        const Image& im = art.render(at(c.left, true));
        EXPECT_EQ(height_of(im), c.height);
        EXPECT_EQ(rattle_on_sill(im), c.rattle_put_away);
        EXPECT_EQ(art.info.subtitle, c.subtitle);
        EXPECT_FALSE(art.info.slice.has_value());
    }
    EXPECT_EQ(height_of(picture(at(0))), 80);
}

// A year more every fifteenth of the run, from its exact start: 40 s of 600 is one year more.
TEST(ChildBalloon, CountsTheYearsFromOneToFifteen)
{
    struct Case {
        double left;
        int years;
    };
    for (Case c : { Case { 600, 1 }, Case { 561, 1 }, Case { 560, 2 }, Case { 330, 7 }, Case { 41, 14 },
             Case { 40, 15 }, Case { 0.5, 15 } })
        EXPECT_EQ(balloon_number(picture(at(c.left))), c.years) << c.left << " s left";
    TimerState end = finished_at(3);
    end.t = 0;
    EXPECT_EQ(balloon_number(picture(end)), 15);
}

// The thumbnail's moment: 45 % of the time left.
TEST(ChildThumbnail, ShowsTheChildWithTheBallAtRestAndTheStageThreeSill)
{
    const Image im = picture(at(270, false, 0.5));
    EXPECT_EQ(height_of(im), 55);
    EXPECT_EQ(balloon_number(picture(at(270))), 9);
    EXPECT_TRUE(rattle_on_sill(im));
    EXPECT_TRUE(is(im, 18, 64, Color::hex("f2b84b"))) << "block A on the sill";
    // The one ball lies on the floor, at rest, round (38, 128).
    const probe::Box ball = probe::box_of(im, Color::hex("f2f2f2"));
    EXPECT_NEAR((ball.x0 + ball.x1) / 2.0, 38, 1);
    EXPECT_NEAR((ball.y0 + ball.y1) / 2.0, 128, 1);
}

TEST(ChildWindow, PassesFromMorningToDusk)
{
    EXPECT_TRUE(is(picture(at(600)), 8, 24, Color::hex("8fcbee")));
    EXPECT_TRUE(is(picture(finished_at(3)), 8, 24, Color::hex("3a3a7c")));
}

TEST(ChildAccent, ChoosesTheBalloonTrousersAndShoesThatStandApart)
{
    struct Case {
        const char* accent;
        Color balloon, trousers, shoes;
    };
    const Color blue = Color::hex("7cc8f2"), yellow = Color::hex("ffd23f");
    const Color navy = Color::hex("41609e"), brown = Color::hex("6b5a4a");
    const Color red = Color::hex("e8433f"), gold = Color::hex("f2c94c");
    const Case cases[] = {
        { "e8433f", blue, navy, gold },
        { "f28c28", blue, navy, red },
        { "f5c542", blue, navy, red },
        { "4caf50", yellow, navy, red },
        { "2bb3a3", yellow, navy, red },
        { "3d7be0", yellow, brown, red },
        { "8e5bd6", yellow, brown, red },
        { "ec6aa8", blue, navy, red },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accent);
        TimerState st = at(450); // the toddler in shoes of colour
        st.accent = Color::hex(c.accent);
        const Image toddler = picture(st);
        EXPECT_GT(probe::count(toddler, c.balloon), 50);
        EXPECT_GT(probe::count(toddler, c.shoes), 4);
        st.remaining = 300; // trousers
        EXPECT_GT(probe::count(picture(st), c.trousers), 20);
    }
}

// The figure's lowest row, the sole of the shoes, stands on row 123 less the hop.
int hop_of(const Image& im)
{
    return 123 - probe::box_of(im, Color::hex("a89a92")).y1;
}

TEST(ChildFinale, CrouchesJumpsAndBouncesWhileTheFlashRevealsTheFamilyPhoto)
{
    EXPECT_EQ(hop_of(picture(finished_at(0.1))), -2);
    EXPECT_EQ(hop_of(picture(finished_at(0.7))), 16);
    EXPECT_EQ(hop_of(picture(finished_at(1.1 + PI / 9))), 4);
    EXPECT_EQ(hop_of(picture(finished_at(1.1 + PI / 4.5))), 0);

    // The flash opens 2k of every 16 pixels at level k.
    const Color flash = Color::hex("fffbf0");
    struct Case {
        double ft;
        int level;
    };
    for (Case c : { Case { 1.99, 0 }, Case { 2.0, 5 }, Case { 2.1, 5 }, Case { 2.2, 4 }, Case { 2.3, 3 },
             Case { 2.4, 2 }, Case { 2.55, 1 }, Case { 2.6, 0 } }) {
        const int n = probe::count(picture(finished_at(c.ft)), flash);
        EXPECT_NEAR(n, 144 * 144 * 2 * c.level / 16, 144 * 144 / 16 / 2) << c.ft;
    }
    // The child of the family photo wears the accent, from 2.2 s on.
    EXPECT_FALSE(is(picture(finished_at(2.19)), 122, 69, ACCENT));
    EXPECT_TRUE(is(picture(finished_at(2.6)), 122, 69, ACCENT));

    const probe::SubtitleCase cases[] = {
        { finished_at(0), "Hourra ! Tout grand !" },
        { finished_at(1.99), "Hourra ! Tout grand !" },
        { finished_at(2.0), "Photo de famille ! C'est fini, bravo !" },
    };
    probe::expect_subtitles(cases);
}

}
