#pragma once

#include "art/art_theme.h"
#include "art/color.h"
#include "art/numeric.h"
#include "art/pix.h"
#include "art/theme_registry.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ThemeGroup {
    std::string title;
    std::vector<ThemeEntry> rows;
};

// The renderer: turns one TimerState into one 144x144 picture through the theme it names,
// rebuilding the theme's layers only when the layer key changes. Its static side is the
// theme catalogue; it also holds the drawing helpers that themes share.
class TimerArt {
public:
    static constexpr int S = 144;
    static constexpr double C = 72.0;
    static constexpr int RAW_SIZE = S * S * 4;
    static constexpr std::string_view INK = Sprites::OUTLINE;
    static constexpr std::array<int, 16> BAYER = { 0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5 };
    // The 3x5 digit font of _text, "0" to "9": five rows of three cells, '1' lit.
    static constexpr std::array<std::array<std::string_view, 5>, 10> DIG = { {
        { "111", "101", "101", "101", "111" },
        { "010", "110", "010", "010", "111" },
        { "111", "001", "111", "100", "111" },
        { "111", "001", "111", "001", "111" },
        { "101", "101", "111", "001", "001" },
        { "111", "100", "111", "001", "111" },
        { "111", "100", "111", "101", "111" },
        { "111", "001", "001", "001", "001" },
        { "111", "101", "111", "101", "111" },
        { "111", "101", "111", "001", "111" },
    } };
    static constexpr std::array<std::string_view, 8> ANIMALS
        = { "mouse", "rabbit", "sheep", "chick", "pig", "cat", "frog", "hedgehog" };

    TimerArt();
    ~TimerArt();
    TimerArt(const TimerArt&) = delete;
    TimerArt& operator=(const TimerArt&) = delete;

    // Renders st and returns the canvas image: the same object on every call.
    const Image& render(const TimerState& st);

    Pix pix;
    RenderInfo info;

    // --- catalogue (process-wide) ---
    static const std::vector<ThemeEntry>& theme_list();
    static std::vector<ThemeGroup> theme_groups();
    // The catalogue's entry of a theme; null for an id it lacks.
    static const ThemeEntry* theme_entry(std::string_view id);
    static bool has_theme(std::string_view id);
    static bool is_calm(std::string_view id);
    static int slices(double total);
    // Replaces the themes folder (nullopt: a folder that cannot be opened) and forgets the
    // catalogue, so that the next call scans it; the second goes back to the registered themes.
    // For tests.
    static void _use_theme_folder(std::optional<ThemeFolder> folder);
    static void _use_registered_themes();
    // The object this renderer keeps for a theme, made on its first use; null for an id the
    // catalogue lacks.
    ArtTheme* theme_object(std::string_view id);

    // --- disc geometry ---
    static double _progress(const TimerState& st);
    // The fraction of the run gone, 0 to 1, taken from the seconds elapsed so that a decision at
    // a whole second (a third of 600 s gone) falls exactly there; a total of 0 is the end.
    static double _elapsed(const TimerState& st);
    // The seconds of the run gone, 0 to total, for what lasts a few seconds after a moment of the
    // run (a guest's arrival, a climb aboard). A run of next to no seconds is at its end with all
    // of that long over: infinity.
    static double _elapsed_sec(const TimerState& st);
    // Which of n equal parts of the run is under way, 0 to n - 1: part j begins as soon as
    // j * total / n seconds have gone (to a millionth of a part, for totals that do not divide).
    static int _part(const TimerState& st, int n);
    // The time left at which _part reaches j, 0 < j < n.
    static double _part_start(const TimerState& st, int n, int j);
    static Vec2 _polar(double frac, double r);
    // Offset of the centre of pixel (x, y) from the picture centre.
    static Vec2 _from_centre(int x, int y) { return { x + 0.5 - C, y + 0.5 - C }; }
    // Ordered-dither threshold (BAYER + 0.5) / 16 of a pixel.
    static double _bayer(int x, int y) { return (BAYER[(x & 3) + 4 * (y & 3)] + 0.5) / 16.0; }
    void _set_base(const std::vector<uint8_t>& data);
    // edge_mask, when given (one byte a pixel), keeps the edge line to the pixels where it is
    // non-zero; elsewhere on the cut the pixel shows full.
    void _compose(const std::vector<uint8_t>& full, const std::vector<uint8_t>& base, double frac, double R,
        double bite, double edge_mul, const Color& edge_col = Color::transparent(),
        const std::vector<uint8_t>* edge_mask = nullptr);

    // --- shared drawing helpers, painting into pix ---
    std::shared_ptr<const Image> _spr(
        std::string_view id, std::string_view variant, Facing facing, Vec2 center, int dy = 0, int sc = 2);
    // Whether a sleeper has two `zid` marks rising beside it.
    enum class Snore : bool { Quiet, Zzz };
    void _sleeper(std::string_view id, Vec2 center, Facing facing, double t, Snore snore = Snore::Zzz,
        std::string_view zid = "z", int sc = 2);
    void _sparkles(double t);
    void _confetti(const TimerState& st);
    void _butterfly(Vec2 p, double t, const Color& col);
    void _bird(double x, double y, double t);
    void _cloud(double cx, double cy);
    void _ring_ticks(const TimerState& st, double r, const Color& col);
    void _text(Pix& p, std::string_view s, int cx, int cy, const Color& col);
    static void _round_rect(Pix& p, int x, int y, int rw, int rh, int rad, const Color& c);
    static void _ring(Pix& p, double cx, double cy, double r_in, double r_out, const Color& c);

    // The minute-mark spacing shared by the tick ring and the themes.
    static double _tick_step(double total);
    // Calls mark(f, major) for each minute mark of a run of `total` seconds, one every
    // _tick_step: f is the angle fraction where the cut stands when that much time is left, from
    // 0 (noon) on, the mark a whole turn on left out; major marks fall on whole five minutes.
    // A total of zero or less has none.
    template <typename Mark> static void _minute_marks(double total, Mark&& mark)
    {
        if (total <= 0)
            return;
        const double step = _tick_step(total);
        const int n = int(std::floor(total / step + 0.001));
        for (int i = 0; i <= n; ++i) {
            const double f = i * step / total;
            if (f >= 0.9999 && i > 0)
                continue;
            mark(f, std::lround(i * step) % 300 == 0 || step >= 300);
        }
    }

private:
    static void write_layer_key(const TimerState& st, std::string& key);

    std::map<std::string, std::unique_ptr<ArtTheme>, std::less<>> m_themes;
    std::unique_ptr<ThemeLayers> m_layers;
    std::string m_layer_key;
    std::string m_next_key;

    // Polar tables of the pixels of the disc of radius 70, for the compositor.
    struct DiscTables {
        std::vector<int32_t> index; // y * S + x
        std::vector<float> radius;
        std::vector<float> angle; // fraction of a turn counter-clockwise from noon
        std::vector<float> edge; // the width of an edge line, in fractions of a turn
        std::vector<double> scallop; // the scallops of a bitten cut, a turn's fraction per pixel of bite
    };
    DiscTables m_disc;
};
