#include "picture_probe.h"
#include "themes/rabbit/rabbit.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace rabbit;

TimerState rabbit_state(double total, double remaining, bool running = false)
{
    return probe::at("rabbit", total, remaining, running, 1.3);
}

TimerState finished_at(double finish_t)
{
    return probe::finished("rabbit", 600, finish_t, 1.3);
}

const Color INK = Color::hex("2a2233");
const Color RULER_BROWN = Color::hex("6a4a2a");
const Color FUR_MID = Color::hex("e2b07a");

}

TEST(RabbitStage, CarrotShortensContinuouslyWhileTheRabbitStepsEveryFourPixels)
{
    // With a total of 74 s the carrot loses exactly one pixel a second: a step every 4 s.
    struct Case {
        double remaining;
        bool running;
        double end, x, y;
        Pose pose;
    };
    const Case cases[] = {
        { 74, false, 104, 123, 117, Pose::Sniff }, // ready: whole carrot, the rabbit at the tip
        { 90, false, 104, 123, 117, Pose::Sniff }, // more left than the total counts as whole
        { 73.7, true, 103.7, 123, 117, Pose::Eat }, // no hop in the first step
        { 71.95, true, 101.95, 119 + 4 * (1 - 0.05 / 0.6), 117 - 6 * std::sin(PI * 0.05 / 0.6),
            Pose::Sit }, // takes off
        { 71.7, true, 101.7, 121, 111, Pose::Hop }, // halfway through the hop after crossing 72
        { 71.7, false, 101.7, 119, 117, Pose::Sniff }, // paused: no hop
        { 69.9, true, 99.9, 119, 117, Pose::Eat }, // hop over, eating
        { 37, true, 67, 87, 117, Pose::Eat }, // half way
        { 0, false, 30, 51, 117, Pose::Sniff }, // at the leaves
        { -5, true, 30, 51, 117, Pose::Eat }, // less than nothing is the end of the carrot
    };
    for (const Case& c : cases) {
        TimerState st = rabbit_state(74, c.remaining, c.running);
        st.t = 0.2;
        const RabbitStage s = RabbitTheme::_stage(st);
        SCOPED_TRACE(testing::Message() << "remaining " << c.remaining << (c.running ? " running" : " paused"));
        EXPECT_NEAR(s.carrot_end, c.end, 1e-9);
        EXPECT_NEAR(s.anchor.x, c.x, 1e-9);
        EXPECT_NEAR(s.anchor.y, c.y, 1e-9);
        EXPECT_EQ(s.pose.pose, c.pose);
    }

    // Outside its hops the rabbit stands on one of the 19 places 51, 55, ..., 123.
    for (double remaining = 600; remaining >= 0; remaining -= 1.7) {
        const RabbitStage s = RabbitTheme::_stage(rabbit_state(600, remaining));
        EXPECT_EQ(int(s.anchor.x - 51) % 4, 0);
        EXPECT_GE(s.anchor.x, 51);
        EXPECT_LE(s.anchor.x, 123);
    }
}

TEST(RabbitRuler, LabelsReadTheMinutesLeft)
{
    struct Case {
        double total;
        std::vector<int> labelled, long_unlabelled, short_ticks;
    };
    // Ticks stand at x = 30 + 74 * sec / total.
    const Case cases[] = {
        { 600, { 67, 104 }, { 30 }, { 37, 45, 52, 60, 74, 82, 89, 97 } },
        { 300, { 45, 60, 74, 89, 104 }, { 30 }, {} },
        { 90, { 79 }, { 30 }, { 38, 46, 55, 63, 71, 88, 96, 104 } },
        { 3600, { 49, 67, 86, 104 }, { 30 }, { 36, 42, 55, 61, 73, 79, 92, 98 } },
    };
    TimerArt art;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "total " << c.total);
        const Image& im = art.render(rabbit_state(c.total, c.total));
        auto label_at = [&im](int x) { return probe::count(im.region({ x - 1, 123, 3, 5 }), RULER_BROWN) > 0; };
        for (int x : c.labelled) {
            EXPECT_EQ(im.get_pixel(x, 122), INK) << x;
            EXPECT_TRUE(label_at(x)) << x;
        }
        for (int x : c.long_unlabelled) {
            EXPECT_EQ(im.get_pixel(x, 122), INK) << x;
            EXPECT_FALSE(label_at(x)) << x;
        }
        for (int x : c.short_ticks) {
            EXPECT_EQ(im.get_pixel(x, 120), RULER_BROWN) << x;
            EXPECT_NE(im.get_pixel(x, 122), INK) << x;
            EXPECT_FALSE(label_at(x)) << x;
        }
    }

    // A zero total keeps its one tick at the carrot's top, unlabelled.
    const Image& zero = art.render(rabbit_state(0, 0));
    EXPECT_EQ(zero.get_pixel(30, 122), INK);
    EXPECT_EQ(probe::count(zero.region({ 26, 123, 82, 5 }), RULER_BROWN), 0);

    // Without the tick option there is no ruler at all.
    TimerState plain = rabbit_state(600, 600);
    plain.show_ticks = false;
    const Image& im = art.render(plain);
    EXPECT_EQ(probe::count(im.region({ 25, 118, 84, 11 }), INK), 0);
    EXPECT_EQ(probe::count(im.region({ 25, 118, 84, 11 }), RULER_BROWN), 0);
}

TEST(RabbitTheme, SubtitlesFollowTheCarrotAndTheFinale)
{
    const probe::SubtitleCase cases[] = {
        { rabbit_state(600, 590, true), "Crac, crac ! Le lapin croque la carotte…" },
        { rabbit_state(600, 400, true), "Crac, crac ! Le lapin croque la carotte…" },
        { rabbit_state(600, 390, true), "Miam ! La carotte raccourcit…" },
        { rabbit_state(600, 200, true), "Miam ! La carotte raccourcit…" },
        { rabbit_state(600, 190, true), "Encore un bon bout de carotte…" },
        { rabbit_state(600, 60, true), "Presque fini ! Plus qu'un petit bout !" },
        // Ready and paused timers show the application's own line.
        { rabbit_state(600, 600), "" },
        { rabbit_state(600, 300), "" },
        { finished_at(0), "Miam ! Le ventre est tout plein !" },
        { finished_at(2.19), "Miam ! Le ventre est tout plein !" },
        { finished_at(2.2), "Hop, hop, hop ! Le lapin est tout content !" },
        { finished_at(4.59), "Hop, hop, hop ! Le lapin est tout content !" },
        { finished_at(4.6), "Ouaaah… le lapin bâille." },
        { finished_at(5.59), "Ouaaah… le lapin bâille." },
        { finished_at(5.6), "Chut… le lapin fait la sieste sous une feuille de chou." },
        { finished_at(300), "Chut… le lapin fait la sieste sous une feuille de chou." },
    };
    probe::expect_subtitles(cases);
}

TEST(RabbitTheme, HopsFromTheLastBiteToTheNapPlace)
{
    TimerArt art;
    auto fur_near = [&art](double finish_t, int x) {
        const Image& im = art.render(finished_at(finish_t));
        return probe::count(im.region({ x - 14, 80, 29, 38 }), FUR_MID);
    };
    EXPECT_GT(fur_near(1.0, 51), 20);
    EXPECT_EQ(fur_near(1.0, 104), 0);
    EXPECT_GT(fur_near(2.2, 51), 20); // sits at the last bite, now facing right
    EXPECT_EQ(fur_near(2.2, 104), 0);
    EXPECT_GT(fur_near(4.59, 104), 20); // landed
    EXPECT_EQ(fur_near(4.59, 51), 0);
    EXPECT_GT(fur_near(20, 104), 20);
}

TEST(RabbitTheme, AnAccentChangesOnlyTheCanThePinwheelAndTheBow)
{
    TimerArt art;
    RabbitTheme theme;
    theme.art = &art;
    TimerState st = rabbit_state(600, 600);
    auto red = theme.build(st);
    st.accent = Color::hex("3f7be8");
    auto blue = theme.build(st);
    theme.art = nullptr;
    const auto& a = layers_as<RabbitLayers>(*red);
    const auto& b = layers_as<RabbitLayers>(*blue);

    // The can, top-left (115, 122) and 26 x 20, is the one part of the garden in the accent.
    int inside = 0, outside = 0;
    for (int y = 0; y < 144; ++y)
        for (int x = 0; x < 144; ++x) {
            size_t i = size_t(y * 144 + x) * 4;
            bool differs = !std::equal(&a.base[i], &a.base[i] + 4, &b.base[i]);
            bool in_can = x >= 115 && x < 141 && y >= 122 && y < 142;
            (in_can ? inside : outside) += differs;
        }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(a.carrot, b.carrot); // made once for the theme object
    EXPECT_EQ(a.leaves, b.leaves);
    for (size_t i = 0; i < a.crumbs.size(); ++i)
        EXPECT_TRUE(a.crumbs[i].x == b.crumbs[i].x && a.crumbs[i].y == b.crumbs[i].y);
    EXPECT_NE(a.pin[0], b.pin[0]);
    EXPECT_NE(*a.bow, *b.bow);
    EXPECT_EQ(a.bow->width(), 9);
    EXPECT_EQ(a.bow->height(), 7);
}

TEST(RabbitFigure, PartsAreMadeOnceAndKept)
{
    RabbitFigure figure;
    const kit::SpritePart& head = figure._part("head_0_0");
    EXPECT_EQ(figure._part("head_0_0").image, head.image);
    EXPECT_EQ(head.ox, 17);
    EXPECT_EQ(head.oy, 12);
    // A head or an ear that is not among the usual ones is made on its first request.
    const auto yawn = figure._part("head_3_3").image;
    EXPECT_EQ(figure._part("head_3_3").image, yawn);
    EXPECT_NE(yawn, head.image);
    const auto ear = figure._part("ear_f_-10").image;
    EXPECT_EQ(figure._part("ear_f_-10").image, ear);
    EXPECT_EQ(ear->width(), 36);
    EXPECT_EQ(figure._part("body_sleep").image->width(), 56);
}

TEST(RabbitFigure, EarsSnapToTheNearestDrawnAngle)
{
    const std::pair<double, int> cases[] = { { 12, 14 }, { 19, 14 }, { 29, 24 }, { 36, 34 }, { 66, 70 }, { 104, 96 },
        { -30, -10 }, { 5, 0 }, { 58, 58 } };
    for (auto [angle, snapped] : cases)
        EXPECT_EQ(RabbitFigure::_snap_ear(angle), snapped) << angle;
}
