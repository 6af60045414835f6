#pragma once

#include "art/art_theme.h"
#include "art/pix.h"
#include "art/rng.h"
#include "themes/ellipse_kit.h"

#include <array>
#include <vector>

struct PartyLayers : ThemeLayers {
    std::vector<uint8_t> base; // wall, cloth, garland, plate, crumbs and tick marks

    // The whole decorated top surface, and per row the angle fraction of each of its pixels,
    // so that a draw blends the cake that is left in runs.
    struct TopRow {
        int y = 0, x0 = 0;
        std::vector<float> frac; // pixels x0 ... x1
    };
    struct Top {
        Image img;
        std::vector<TopRow> rows;
    } top;

    // The side band under the front rim, one column at a time.
    struct Side {
        Image img;
        int x0 = 28;
        std::vector<double> fx; // angle fraction of each column's front rim point
        std::vector<int> rim; // row of each column's front rim
    } side;

    std::array<Image, 4> balloons;
    std::array<Image, 2> popper; // opening up-right, then up-left
    ShadePalette frost;
    int n = 1;
};

// The birthday table of the party theme: the scene, and a round layer cake in 2.5D that is
// removed as a wedge from 12 o'clock, slice by slice.
class PartyCake {
public:
    static constexpr double CX = 72.0, CYT = 82.0; // centre of the top surface
    static constexpr double R = 44.0; // radius, horizontally
    static constexpr double K = 0.5; // vertical squash of the top
    static constexpr int H = 18; // height of the side band
    static constexpr double PLATE_Y = 104.0;
    static constexpr double ARRIVE = 1.6; // seconds an arriving guest takes to reach the cake

    // The point at angle fraction f and radius r on the squashed cake.
    static Vec2 _top(double f, double r, double cy = CYT);
    // The angle fraction of an offset from the top's centre, on the unsquashed cake.
    static double _frac_of(double dx, double dy);
    static ShadePalette _frost(const Color& accent);

    static std::unique_ptr<PartyLayers> build(const TimerState& st);

    static void _balloons(Pix& pix, const PartyLayers& L, double t, bool finished);
    // The cake left at the remaining fraction frac; k is the current slice and es the seconds
    // spent on it.
    static void _cake(Pix& pix, const PartyLayers& L, double frac, int n, int k, double t, bool running, double es);

private:
    static void _face(Pix& pix, const PartyLayers& L, double frac);
    static void _candle(Pix& pix, int x, int y, int j, bool lit, double t, bool smoke);
    static void _bunting(Pix& p, const Color& accent);
    static void _top_layer(PartyLayers& L, Rng& rng);
    static void _side_layer(PartyLayers& L, Rng& rng);
    static Image _popper_img(const Color& c);
};
