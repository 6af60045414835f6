#pragma once

#include "art/image.h"
#include "art/numeric.h"
#include "art/sprites.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class TimerArt;

// What the application hands the renderer for one picture.
struct TimerState {
    std::string theme;
    Color accent;
    double total = 0; // seconds
    double remaining = 0; // seconds, 0..total
    double scale_sec = 0; // seconds that a full dial turn stands for
    double t = 0; // animation clock, always running
    bool running = false;
    bool finished = false;
    double finish_t = 0; // seconds since the end
    bool show_ticks = false;
};

// What a theme's draw reports about the picture it painted.
struct RenderInfo {
    std::string subtitle;
    std::optional<int> slice;
    // The time left at which slice next changes as the run goes on; none when it stays as it is
    // to the end.
    std::optional<double> next_slice_at;
};

// The layers a theme builds once per layer key; each theme derives its own.
struct ThemeLayers {
    virtual ~ThemeLayers() = default;
};

// What the catalogue knows of a theme, written once where the theme is defined.
struct ThemeEntry {
    std::string id; // a theme with an empty id is left out of the catalogue
    std::string label;
    int order = 100; // the catalogue sorts by order, then id
    double thumb_progress = 0.62; // the fraction of the time left that its thumbnail shows
    bool confetti = true; // sparkles, confetti and the fanfare at the end; false: a calm end
    bool operator==(const ThemeEntry&) const = default;
};

// The base of every theme: its catalogue entry, given by the constructor, and build and draw.
class ArtTheme {
public:
    explicit ArtTheme(ThemeEntry catalogue_entry = {})
        : entry(std::move(catalogue_entry))
    {
    }
    virtual ~ArtTheme() = default;

    // The renderer running build or draw right now; null at all other times.
    TimerArt* art = nullptr;

    const ThemeEntry entry;

    // Everything costly: runs only when the layer key changes.
    virtual std::unique_ptr<ThemeLayers> build(const TimerState& st);
    // Paints the whole picture on `art->pix` and fills `art->info`; runs on every render.
    virtual void draw(const TimerState& st, ThemeLayers& layers);

    // A sprite made once per theme object, cached under key|scale|outline|flip: rows and
    // palette are not part of the key.
    std::shared_ptr<const Image> sprite(std::string_view key, SpriteRows rows, const Palette& pal, int scale = 1,
        Outline outline = Outline::With, Facing facing = Facing::Right);

    // Blends im over the canvas centred on center (corner rounded half away from zero), dy added.
    void blit_c(const Image& im, Vec2 center, int dy = 0);

private:
    std::unordered_map<std::string, std::shared_ptr<const Image>> m_sprites;
};

// The layers record a theme receives back in draw, as the type its build made.
template <typename Layers> Layers& layers_as(ThemeLayers& layers)
{
    return static_cast<Layers&>(layers);
}
