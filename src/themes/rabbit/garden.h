#pragma once

#include "art/art_theme.h"
#include "art/pix.h"
#include "art/rng.h"
#include "themes/kit/ellipse_kit.h"

#include <array>

class TimerArt;

namespace rabbit {

// The vegetable garden of the carrot theme and the still images it is made of: the carrot,
// its leafy tops, clouds, the pinwheel and the watering can.
class RabbitGarden {
public:
    static constexpr int CX0 = 30; // x of the carrot's leafy end
    static constexpr int CLEN = 74; // carrot length; the tip is at x 104
    static constexpr int CY = 98; // y of the carrot's axis
    static constexpr double HALF = 14.0; // largest half-thickness of the carrot
    static constexpr int GROUND = 117; // the rabbit's feet and every cast shadow
    static constexpr int RULER_Y = 119; // top row of the ruler's face
    static constexpr int CARROT_X = 29; // top-left of the carrot image
    static constexpr int CARROT_Y = 81;
    static constexpr int LOX = 40, LOY = 54; // where the tops image meets the carrot's end

    // Lightest to darkest.
    static constexpr std::array<Color, 5> CARROT = { Color::hex("ffd08a"), Color::hex("ffad4d"), Color::hex("f5891f"),
        Color::hex("dc6a16"), Color::hex("b9530f") };
    static constexpr kit::ShadePalette LEAF = { Color::hex("9fe06a"), Color::hex("55b43c"), Color::hex("2f7d2c") };
    static constexpr kit::ShadePalette CABBAGE = { Color::hex("d4f0aa"), Color::hex("98d073"), Color::hex("5f9f4a") };
    static constexpr Color SHADOW = { 0.1f, 0.25f, 0.05f, 0.25f };

    // Half-thickness of the carrot at x: a rounded top, a slight wave, a 0.7-px tip.
    static double _half(double x);
    // _half at the centre of each carrot column, x from CX0 to CX0 + CLEN.
    static const std::array<double, CLEN + 1>& half_by_column();

    // Everything below the moving parts, on canvas p; the decoration draws from rng in a
    // fixed order so that the garden is the same on every build.
    static void _garden(TimerArt& art, Pix& p, const TimerState& st, Rng& rng);

    static Image _carrot_img();
    // The tops swayed by (f - 1) * 3 degrees, f = 0, 1, 2.
    static Image _leaves(int f);
    static Image _cloud(double s);
    static Image _pinwheel(const Color& accent, double rot);

private:
    static Image _can(const Color& accent);
    static void _ruler(TimerArt& art, Pix& p, double total);
    static void _kit_sprite(Pix& p, const Image& im, int ox, int oy, int x, int y);
};

}
