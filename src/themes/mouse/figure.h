#pragma once

// The mouse of the mouse-and-cheese theme: a figure painted from discs and ellipses in many
// looks, each painted once and kept for the theme object's life, and the sleeping mouse under
// its blanket in an accent-coloured nightcap.

#include "art/color.h"
#include "art/image.h"
#include "art/numeric.h"
#include "art/timer_art.h"
#include "themes/kit/figure_kit.h"

#include <memory>

namespace mouse {

inline constexpr Color INK = Color::hex(TimerArt::INK);
inline constexpr Color CRUMB = Color::hex("ffd451");
inline constexpr Color CRUMB_D = Color::hex("dc9b2c");
// The shadow the mouse casts on the cheese and the plate.
inline constexpr Color SHADOW = { 0.2f, 0.16f, 0.3f };

enum class Eye { Open, Up, Blink, Happy, Closed };
enum class Mouth { Closed, Nibble, Chew, Wide, Smile };
enum class Arm { Hold, Down, Pat1, Pat2, Up };

struct Look {
    Eye eye = Eye::Open;
    Mouth mouth = Mouth::Closed;
    bool puff = false; // a cheek full of cheese
    bool twitch = false; // the near ear laid back
    Arm arm = Arm::Hold;
    bool full = false; // a round belly
    bool flip = false; // facing left
};

class Figure {
public:
    static constexpr int W = 46;
    static constexpr int H = 44;
    // The point between the feet, in image coordinates.
    static constexpr Vec2 ANCHOR = { 23, 42 };
    // The sleeping mouse is drawn at this scale.
    static constexpr double K = 1.35;

    // The figure of that look: painted on the first request, the same image object afterwards.
    std::shared_ptr<const Image> get(const Look& look);

    static Image paint(const Look& look);
    // Lying on its belly under the blanket; breath 0 to 1 lifts the body and the blanket's hem.
    static Image sleeping(const Color& accent, double breath);

private:
    kit::FigureCache m_cache;
};

}
