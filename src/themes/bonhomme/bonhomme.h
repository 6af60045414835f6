#pragma once

// The pieces of the snowman theme: the winter field in its four stages of thaw and its finished
// scene with the rainbow, the sun and the cloud, the snowman that melts, and the puddle he leaves.
// The theme object (bonhomme.cpp) builds them into BonhommeLayers and draws what moves.

#include "art/art_theme.h"
#include "art/color.h"
#include "art/image.h"
#include "art/numeric.h"
#include "art/pix.h"
#include "art/timer_art.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace bonhomme {

inline constexpr int S = TimerArt::S;
inline constexpr Color INK = Color::hex(TimerArt::INK);

inline constexpr int GX = 60, GY = 124; // the snowman's foot: centre column, ground row
inline constexpr double RB = 21, RM = 15, RH = 11; // full radii of the bottom and middle balls and the head
inline constexpr int NK = 4; // stages of thaw painted ahead
inline constexpr int TX = 131; // the thermometer tube's axis
inline constexpr int T_TOP = 48, T_BOT = 108; // ends of its scale

inline constexpr Color SNOW = Color::hex("f2f7fd"), SNOW_S = Color::hex("d3e1f3"), SNOW_D = Color::hex("b4c8e6");
inline constexpr Color B_SH = Color::hex("c3d3ee"), B_LIT = Color::hex("f3f8ff"), B_HI = Color::hex("ffffff"),
                       B_RIM = Color::hex("a3b8dd");
inline constexpr Color COAL = Color::hex("3a3344"), COAL_HI = Color::hex("6e6680");
inline constexpr Color STICK = Color::hex("7a4a2a");
inline constexpr Color WATER = Color::hex("8ccff2"), WATER_D = Color::hex("67b5e6"), WATER_HI = Color::hex("d4f2fd");

struct Flake {
    double x, y, speed, phase;
};

// A mark of the thermometer's scale.
struct Mark {
    int y;
    bool long_mark;
};

// The top hat in the accent, and its copy sheared to the right.
struct HatSprites {
    std::shared_ptr<const Image> straight, tilted;
};

struct BonhommeLayers : ThemeLayers {
    std::array<std::vector<uint8_t>, NK> bases; // the field at melt 0, 1/3, 2/3 and 1
    std::vector<uint8_t> end; // the finished field: thawed, with the rainbow and the flowers
    HatSprites hat;
    std::shared_ptr<const Image> carrot;
    Image cloud;
    std::array<Image, 2> sun; // plain, happy
    std::array<Flake, 30> flakes;
    std::vector<Mark> ticks;
    Image ghost; // the dotted outline of the whole snowman
};

// --- the field (scene.cpp) ---

// The background at a melt fraction; the finished one adds the rainbow, bares the pines and
// lets the grass flower.
std::vector<uint8_t> scene(double melt, bool finished);
Image cloud_img();
Image sun_img(bool happy);
Image ghost_img();
HatSprites hats(ArtTheme& theme, const Color& accent);
// The carrot nose.
std::shared_ptr<const Image> carrot(ArtTheme& theme);

// --- the snowman and the water (snowman.cpp) ---

// One row of a ball: columns x0 to x1, both included.
struct Span {
    int y, x0, x1;
};

// The rows of one ball, held without allocating.
class Spans {
public:
    void add(Span s)
    {
        if (m_n < int(m_rows.size()))
            m_rows[m_n++] = s;
    }
    std::span<const Span> rows() const { return { m_rows.data(), size_t(m_n) }; }

private:
    std::array<Span, 64> m_rows;
    int m_n = 0;
};

// A lumpy, sagging ellipse cut after row ymax.
struct Ball {
    double cx, cy, rx, ry;
    double lump = 0, droop = 0, phase = 0;
    int ymax = 1 << 20;
};
Spans spans(const Ball& b);
void ball_ink(Pix& p, const Spans& s);
void ball_fill(Pix& p, const Spans& s, const Ball& b);

void puddle(Pix& p, double cx, double cy, double rx, double ry, double t);
void coal(Pix& p, int x, int y);
// A stick arm from the shoulder a; angle 0 points outward along dir (-1 left, +1 right), up is
// positive.
void arm(Pix& p, Vec2 a, double angle, int dir, double length);

struct Figure {
    const BonhommeLayers& layers;
    Color accent;
};
// The snowman as he stands with the fraction f of the time left.
void snowman(Pix& p, const Figure& fig, double f, double t, bool running);

// --- the end (finale.cpp) ---

// The puddle with what is left of the snowman floating in it, and a chick splashing.
void draw_end(TimerArt& art, const Figure& fig, double t);

}
