#pragma once

// The pieces of the melting ice cream theme: the beach, the cone with its drips, the three
// scoops and the puddle they melt into, the gull and the cat. The theme object (glace.cpp)
// builds them into GlaceLayers and draws what moves.

#include "art/art_theme.h"
#include "art/color.h"
#include "art/image.h"
#include "art/numeric.h"
#include "art/pix.h"
#include "art/timer_art.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace glace {

inline constexpr Color INK = Color::hex(TimerArt::INK);
inline constexpr int CX = 60; // axis of the cone and of the scoops
inline constexpr int RIM = 86; // top row of the cone image
inline constexpr int TIP = 128; // row of the cone's point
inline constexpr int BASE0 = 90; // first row below the scoop column
inline constexpr int PUDDLE_Y = 131;
inline constexpr int RULER_X = 22;
inline constexpr int COLUMN = 73; // rows of ice cream, from BASE0 up
inline constexpr Color VANILLA = Color::hex("fff0c4");
inline constexpr Color MINT = Color::hex("a6e8c4");

// A scoop of the stack, bottom to top: the accent, vanilla, mint.
struct Scoop {
    double rx0; // half-width at rest
    int full; // height in rows when whole
    int overlap; // rows it sinks into the scoop below
    int share() const { return full - overlap; }
};
inline constexpr std::array<Scoop, 3> SCOOPS = { { { 22, 34, 0 }, { 16.5, 30, 9 }, { 13, 27, 9 } } };
inline constexpr int ACCENT_SCOOP = 0, VANILLA_SCOOP = 1, MINT_SCOOP = 2;

// The drawn heights of the three scoops at progress p, 0 for a scoop that is gone: the
// 73·p rows left are dealt out from the bottom, so the top scoop melts first.
std::array<int, 3> heights(double p);

struct Shades {
    Color base, light, shade, deep;
};
Color flavour(int scoop, const Color& accent);
Shades shades(int scoop, const Color& accent);

// Of five bright colours, the one farthest in hue from the accent: the bucket and the bands of
// the parasol's pole.
Color far_col(const Color& accent);

// --- the beach ---

// Calls mark(row, major) for every mark of the ruler: one per tick step, the first and last
// major, the row where the ice cream's top stands with that much time left.
template <typename Mark> void ruler_marks(double total, Mark&& mark)
{
    if (total <= 0)
        return;
    const double step = TimerArt::_tick_step(total);
    const int nt = int(std::floor(total / step + 0.001));
    for (int i = 0; i <= nt; ++i) {
        const int row = round_int(BASE0 - COLUMN * i * step / total);
        mark(row, i == 0 || i == nt || std::lround(i * step) % 300 == 0);
    }
}

// With a total, the ruler stands on the beach with a mark every tick step of that run.
std::vector<uint8_t> beach(const Color& far, std::optional<double> ruler_total);

// --- the cone and what runs down it ---

Image cone_img();
enum class Mouth : bool { Empty, Melted };
Image cone_inside(Mouth mouth, const Color& accent);
// A drip of colour c hanging from (x, y0), ln rows long, its drop swollen by wob (0 or 1).
void drip(Pix& p, int x, int y0, int ln, const Color& c, int wob);
// Whether the drops at the ends of the drips swell and shrink by turns (while running).
enum class Drops : bool { Still, Pulsing };
// The swelling of drip i at clock t: every 1/3 s, neighbours by turns.
int drop_swell(Drops drops, double t, int i);
// The four accent drips down the cone, grown with the melted share m.
void cone_drips(Pix& p, double m, const Color& accent, double t, Drops drops);

// --- the ice cream ---

Image scoop_img(int scoop, int h, const Color& accent);
// The puddle of q fortieths of the ice cream melted, 80 x 22.
Image puddle_img(int q, const Color& accent);

// --- the gull and the cat ---

struct CatImages {
    std::shared_ptr<const Image> lick, lick_in; // tongue out, tongue in
};

struct GlaceLayers : ThemeLayers {
    std::vector<uint8_t> base;
    Image cone, inside, inside_melt;
    std::shared_ptr<const Image> gull_up, gull_down;
    CatImages cat;
};

class GlaceTheme final : public ArtTheme {
public:
    GlaceTheme();
    std::unique_ptr<ThemeLayers> build(const TimerState& st) override;
    void draw(const TimerState& st, ThemeLayers& layers) override;

private:
    const Image& _scoop_img(int scoop, int h);
    const Image& _puddle_img(int q);
    void draw_sea(const GlaceLayers& L, double t);
    void draw_pennant(double t);
    void draw_puddle(const TimerState& st, double m);
    void draw_tip_drop(double m, double t);
    // Paints the scoops from the cone up and returns the top row of the highest, or nothing
    // once the ice cream is gone.
    std::optional<int> draw_scoops(const std::array<int, 3>& h, double m, double t, Drops drops);
    void draw_cherry(std::optional<int> top);
    void draw_pointer(double p);
    void _cat_finish(const GlaceLayers& L, double ft, double t);

    Color m_accent;
    std::map<std::string, Image, std::less<>> m_scoops;
    std::map<int, Image> m_puddles;
};

// The cat's licking images, made once per theme object.
CatImages cat_images(ArtTheme& theme);
enum class Wings : bool { Up, Down };
std::shared_ptr<const Image> gull(ArtTheme& theme, Wings wings);

}
