#pragma once

// The pieces of the rocket-to-the-Moon theme: the night sky with the Earth, the Moon and a
// ringed planet, the rocket's flight path, and the rocket, its flame and the flag. The theme
// object (fusee.cpp) builds them into FuseeLayers and draws what moves.

#include "art/art_theme.h"
#include "art/color.h"
#include "art/image.h"
#include "art/numeric.h"
#include "art/pix.h"
#include "art/rng.h"
#include "art/sprites.h"
#include "art/timer_art.h"
#include "themes/fusee/path.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace fusee {

inline constexpr Color INK = Color::hex(TimerArt::INK);
inline constexpr Vec2 EARTH = { 18, 170 }; // below the picture
inline constexpr double ER = 58;
inline constexpr Vec2 MOON = { 104, 80 };
inline constexpr double MR = 27;
inline constexpr Vec2 RINGED = { 128, 127 };
inline constexpr double LAUNCH_A = 6; // degrees: the tilt of the launch pad and of the rocket on it
inline constexpr Vec2 LANDED = { 104, 37 }; // the landed rocket's centre
inline constexpr double TAIL = 17; // from the rocket's centre to its nozzle end
inline constexpr double DOT_GAP = 5; // px of arc between the trail dots
inline constexpr double ANG_STEP = 7.5; // degrees between the rocket's images
inline constexpr int ROCKET_IMAGES = 10; // 0 to 67.5 degrees
// Light comes from the upper left onto every shaded body.
inline constexpr Vec2 LITE = { -0.62, -0.78 };

// The unit vector at deg degrees clockwise from straight up.
inline Vec2 dir_of(double deg)
{
    const double a = deg * PI / 180;
    return { std::sin(a), -std::cos(a) };
}

inline double dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}

struct Twinkler {
    int x = 0, y = 0;
    double phase = 0;
};

struct FuseeLayers : ThemeLayers {
    std::vector<uint8_t> base; // sky, stars, Moon, Earth with its pad, ringed planet
    FlightPath path;
    std::vector<Twinkler> tw;
    std::array<Image, ROCKET_IMAGES> rk; // index k leans k * ANG_STEP degrees to the right
    std::array<std::shared_ptr<const Image>, 2> flags; // the cloth's two flutters
    std::vector<double> dots; // each trail dot's distance along the path, as a fraction of its length
    std::vector<Vec2> dotp;
    std::vector<double> marks; // the elapsed fraction at which the rocket passes each tick mark
    std::vector<Vec2> markp;
};

// --- the sky ---

// Sky, Milky Way and stars, the Moon, the Earth with its launch pad and the ringed planet.
// The stars come from rng, which the twinkler places then go on drawing from.
void paint_sky(Image& im, Rng& rng);
void paint_moon(Image& im);
void paint_earth(Image& im);
void paint_ringed(Image& im);
// Up to 14 places clear of the bodies, the flight path and each other.
std::vector<Twinkler> twinkler_places(const FlightPath& path, Rng& rng);

// --- the rocket ---

// The rocket leaning deg degrees to the right of upright, 48 x 48, centred.
Image rocket_img(const Color& accent, double deg);
// The flame from the nozzle's end `base` out against the rocket's axis `dir`; power scales it.
void flame(Pix& p, Vec2 base, Vec2 dir, double t, double power = 1);
// The flag's two frames as sprite rows and their palette.
SpriteRows flag_rows(int frame);
Palette flag_palette(const Color& accent);

}
