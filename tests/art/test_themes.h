#pragma once

#include "art/timer_art.h"

#include <functional>

// A theme for the engine's own tests: catalogue values as given, counting its builds and draws,
// painting one flat colour.
class ProbeTheme : public ArtTheme {
public:
    ProbeTheme(const std::string& theme_id, int theme_order = 100, bool with_confetti = true)
        : ArtTheme({ .id = theme_id, .label = "Sonde " + theme_id, .order = theme_order, .confetti = with_confetti })
    {
    }

    std::unique_ptr<ThemeLayers> build(const TimerState&) override
    {
        ++builds;
        saw_art_in_build = art != nullptr;
        return std::make_unique<ThemeLayers>();
    }

    void draw(const TimerState&, ThemeLayers&) override
    {
        ++draws;
        art->pix.clear(Color::hex("123456"));
        art->info.subtitle = "sonde";
    }

    int builds = 0;
    int draws = 0;
    bool saw_art_in_build = false;
};

inline ThemeModule probe_module(std::string file, std::string id, int order = 100, bool confetti = true)
{
    return { std::move(file), [id, order, confetti] { return std::make_unique<ProbeTheme>(id, order, confetti); } };
}

// Swaps the catalogue's themes folder for the length of a test.
class ScopedThemeFolder {
public:
    explicit ScopedThemeFolder(std::optional<ThemeFolder> folder) { TimerArt::_use_theme_folder(std::move(folder)); }
    ~ScopedThemeFolder() { TimerArt::_use_registered_themes(); }
};

inline TimerState plain_state(std::string theme = "probe")
{
    TimerState st;
    st.theme = std::move(theme);
    st.accent = Color::hex("e8433f");
    st.total = 600;
    st.remaining = 300;
    st.scale_sec = 600;
    return st;
}
