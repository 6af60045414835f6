#pragma once

#include "art/art_theme.h"
#include "art/pix.h"
#include "themes/kit/ellipse_kit.h"

#include <array>
#include <vector>

namespace party {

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
    kit::ShadePalette frost;
    int n = 1;
};

// The birthday cake of the party theme, round and in 2.5D, removed as a wedge from 12 o'clock
// slice by slice: its geometry, and the painters that blend what is left of it each frame.
class PartyCake {
public:
    static constexpr double CX = 72.0, CYT = 82.0; // centre of the top surface
    static constexpr double R = 44.0; // radius, horizontally
    static constexpr double K = 0.5; // vertical squash of the top
    static constexpr int H = 18; // height of the side band
    static constexpr double ARRIVE = 1.6; // seconds an arriving guest takes to reach the cake
    static constexpr Color SHADE = { 0.2f, 0.3f, 0.45f, 1.0f }; // shadows on the cloth, at their own alpha
    static constexpr Color HOLE = Color::hex("7a4a2e"); // holes in the sponge

    // The cake's strata from the top down, 18 rows in all; the frosting takes its tones from
    // the accent.
    struct Stratum {
        int rows;
        Color light, dark;
    };
    static constexpr std::array<Stratum, 7> LAYERS = { {
        { 3, {}, {} },
        { 4, Color::hex("9c6643"), Color::hex("7a4a2e") },
        { 1, Color::hex("fffaf0"), Color::hex("e9dccb") },
        { 2, Color::hex("e5485f"), Color::hex("b8324a") },
        { 1, Color::hex("fffaf0"), Color::hex("e9dccb") },
        { 5, Color::hex("9c6643"), Color::hex("7a4a2e") },
        { 2, Color::hex("6e4128"), Color::hex("553020") },
    } };

    // The point at angle fraction f and radius r on the squashed cake.
    static Vec2 _top(double f, double r, double cy = CYT);
    // The angle fraction of an offset from the top's centre, on the unsquashed cake.
    static double _frac_of(double dx, double dy);
    static kit::ShadePalette _frost(const Color& accent);

    static void _balloons(Pix& pix, const PartyLayers& L, double t, bool finished);
    // The cake left at the remaining fraction frac; k is the current slice and es the seconds
    // spent on it.
    static void _cake(Pix& pix, const PartyLayers& L, double frac, int n, int k, double t, bool running, double es);

private:
    static void _face(Pix& pix, const PartyLayers& L, double frac);
    static void _candle(Pix& pix, int x, int y, int j, bool lit, double t, bool smoke);
};

}
