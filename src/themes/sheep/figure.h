#pragma once

// The sheep of the sheep-and-meadow theme, and the lamb that joins it at the end: figures
// painted from shaded wool balls, ellipses and lines, with a bell on a bow of the accent colour.
// Each look is painted once per layer build; a new build brings a new accent and a new cache.

#include "art/color.h"
#include "art/image.h"
#include "art/numeric.h"
#include "art/timer_art.h"
#include "themes/kit/figure_kit.h"

#include <memory>

namespace sheep {

inline constexpr Color INK = Color::hex(TimerArt::INK);
// The shadow of everything that stands on the grass.
inline constexpr Color GRASS_SHADOW = { 0.15f, 0.2f, 0.05f };

enum class Pose { Stand, Graze, Lie, Walk };
enum class Eye { Open, Left, Up, Blink, Closed, Happy };
enum class Mouth { Closed, Bite, Chew, Open, Smile };

struct Look {
    Pose pose = Pose::Stand;
    Eye eye = Eye::Open;
    Mouth mouth = Mouth::Closed;
    bool ear_up = false;
    int legph = 0; // the walk's leg phase, 0 or 1
    bool lamb = false;
    bool flip = false; // facing left
};

class Figure {
public:
    // The drawing scale of the sheep and of the lamb.
    static double scale(bool lamb) { return lamb ? 0.66 : 1.0; }
    // The feet point, between the four hooves, in image coordinates.
    static Vec2 feet(bool lamb) { return { 24 * scale(lamb) + 1, 42 * scale(lamb) + 1 }; }

    // Forgets every figure: the next ones carry this accent on their bow.
    void reset(const Color& accent);
    // The figure of that look: painted on the first request after a reset, the same image after.
    std::shared_ptr<const Image> get(const Look& look);

    static Image paint(const Look& look, const Color& accent);

private:
    kit::FigureCache m_cache;
    Color m_accent;
};

}
