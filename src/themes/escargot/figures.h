#pragma once

// The figures of the snail race, painted pixel by pixel once per layer build: the snail in all
// its frames, the strawberry as it is eaten, the trophy and the butterfly.

#include "art/color.h"
#include "art/image.h"
#include "art/pix.h"
#include "art/timer_art.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace escargot {

inline constexpr Color INK = Color::hex(TimerArt::INK);

// A transparent canvas of that size to paint one figure on.
inline Pix canvas(int w, int h)
{
    return Pix(std::make_shared<Image>(w, h));
}

inline constexpr int SW = 52, SH = 42; // a snail frame's size
inline constexpr int FOOT = 37; // the row the snail's foot rests on

enum class Face { Open, Blink, Munch, Chew, Yawn, Happy, Sleepy, Peek, Hidden };

// The body's four colours: a green snail under an orange or yellow shell, else a beige one.
struct BodyColours {
    Color light, base, shade, mark;
};
BodyColours body_cols(const Color& accent);

// One snail frame facing right, SW x SH: its head pushed forward by ext (0 to 3) px as it crawls,
// its eyes moved by eye (-1, 0, +1) px on their stalks; withdrawn into its shell for Hidden,
// with peek (0 to 1) telling how far the eyes are out for Peek.
Image snail_img(const Color& accent, int ext, int eye, Face face, double peek = 0);

// Every frame the theme shows, by key: "ext|eye|face" ("2|-1|open") for the crawling and
// resting faces, and "hide0" to "hide3" for the snail withdrawn and peeping out.
struct SnailSet {
    std::map<std::string, Image, std::less<>> r; // facing right
    std::map<std::string, Image, std::less<>> l; // the same, mirrored
};
SnailSet snail_set(const Color& accent);
// The key of a crawling or resting frame, written into buf.
std::string_view snail_key(std::array<char, 16>& buf, int ext, int eye, Face face);

inline constexpr int BERRY_STAGES = 5;
// The strawberry, 30 x 32, whole at stage 0 and bitten from its left side up to stage 4.
Image berry_img(int stage);
std::array<Image, BERRY_STAGES> berry_set();

// The winner's cup on its plinth, 28 x 30.
Image trophy();
// The butterfly, 15 x 12, wings open or closed.
Image butterfly_img(bool open);

}
