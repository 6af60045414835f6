#pragma once

#include "art/timer_art.h"
#include "storage/temp_files.h"
#include "timer/screen_hooks.h"
#include "timer/timer_logic.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using Calls = std::vector<std::string>;

// Records every call of the logic on the screen as a short line ("play tick", "pop 0.6",
// "redraw"), so that tests compare whole sequences; the frame's animate_ui is not recorded.
class RecordingHooks : public ScreenHooks {
public:
    Vec2 center { 100, 100 };
    bool pickers = false;

    // The calls so far, forgotten afterwards; with kinds, only the calls of those kinds.
    Calls take(std::initializer_list<std::string_view> kinds = {})
    {
        Calls kept;
        for (std::string& call : _calls) {
            std::string_view kind = std::string_view(call).substr(0, call.find(' '));
            if (kinds.size() == 0 || std::find(kinds.begin(), kinds.end(), kind) != kinds.end())
                kept.push_back(std::move(call));
        }
        _calls.clear();
        return kept;
    }

    void play(std::string_view sound) override { add("play " + std::string(sound)); }
    void pop(double amount) override
    {
        std::ostringstream s;
        s << "pop " << amount;
        add(s.str());
    }
    void fade_from_current() override { add("fade"); }
    void show_picture(const Image&) override { add("redraw"); }
    void sync_controls() override { add("sync"); }
    void update_steps_row() override { add("chips"); }
    void rebuild_routine_editor() override { add("editor"); }
    void apply_palette() override { add("palette"); }
    void apply_layout() override { add("layout"); }
    void style_accent() override { add("accent"); }
    void set_view_style(std::string_view style) override { add("style " + std::string(style)); }
    void show_thumbnail(std::string_view theme, const Image& large, const Image& small) override
    {
        add("thumb " + std::string(theme) + " " + std::to_string(large.width()) + " " + std::to_string(small.width()));
    }
    void animate_ui(double) override { }
    Vec2 picture_center() const override { return center; }
    bool pickers_shown() const override { return pickers; }

private:
    void add(std::string call) { _calls.push_back(std::move(call)); }
    Calls _calls;
};

// A theme that paints the accent under a bar as long as the time left; the counting kind reports its part as the slice,
// and every kind says a subtitle while it runs.
class TestTheme final : public ArtTheme {
public:
    TestTheme(const std::string& theme_id, bool with_confetti, bool counts)
        : ArtTheme({ .id = theme_id, .label = theme_id, .confetti = with_confetti })
        , _counts(counts)
    {
    }
    void draw(const TimerState& st, ThemeLayers&) override
    {
        art->pix.clear(st.accent);
        art->pix.rect(0, 0, int(TimerArt::_progress(st) * TimerArt::S), 8, Color::hex("2a2233"));
        if (st.running)
            art->info.subtitle = "Miam " + entry.id;
        if (_counts) {
            int n = TimerArt::slices(st.total);
            art->info.slice = st.finished ? n : std::min(int((1 - TimerArt::_progress(st)) * n), n - 1);
        }
    }

private:
    bool _counts;
};

// The catalogue of the tests, in name order: calm "classic" and "mouse", the counting
// "ballons" and "party", and the routine's "bonhomme" and "soleil".
inline void use_test_themes()
{
    auto theme = [](std::string id, bool confetti, bool counts) {
        return ThemeModule { id + ".theme", [=] { return std::make_unique<TestTheme>(id, confetti, counts); } };
    };
    TimerArt::_use_theme_folder(ThemeFolder {
        theme("ballons", true, true),
        theme("bonhomme", true, false),
        theme("classic", false, false),
        theme("mouse", false, false),
        theme("party", true, true),
        theme("soleil", true, false),
    });
}

// The moments of each sound of a run, by name, in seconds.
using Heard = std::map<std::string, std::vector<double>>;

// A hidden window's run against the same run shown: each sound as many times, and each at the
// same moment within `tolerance`.
inline void expect_same_sounds(const Heard& shown, const Heard& hidden, double tolerance)
{
    EXPECT_FALSE(shown.empty());
    for (const auto& [sound, times] : shown) {
        const auto found = hidden.find(sound);
        if (found == hidden.end()) {
            ADD_FAILURE() << "no " << sound << " while hidden";
            continue;
        }
        EXPECT_EQ(found->second.size(), times.size()) << sound;
        for (size_t i = 0; i < std::min(times.size(), found->second.size()); ++i)
            EXPECT_NEAR(found->second[i], times[i], tolerance) << sound << " " << i;
    }
    EXPECT_EQ(hidden.size(), shown.size());
}

// A started timer screen on a settings file of its own, with the test catalogue.
class TimerTest : public ::testing::Test {
protected:
    TimerTest() { use_test_themes(); }
    ~TimerTest() override { TimerArt::_use_theme_folder(std::nullopt); }

    std::filesystem::path cfg_path() const { return folder.path / "mirabouche" / "mirabouche.cfg"; }

    // Makes and starts the screen; an optional settings text is written first.
    TimerLogic& open(std::optional<std::string_view> settings = std::nullopt)
    {
        std::filesystem::remove(cfg_path());
        if (settings)
            write_file(cfg_path(), *settings);
        logic.emplace(hooks, SettingsFile(cfg_path()));
        logic->start();
        hooks.take();
        return *logic;
    }

    // Runs frames of delta seconds until `seconds` have passed.
    void run(double seconds, double delta = 0.25)
    {
        for (double t = 0; t < seconds - 1e-9; t += delta)
            logic->_process(delta);
    }

    TempFolder folder;
    RecordingHooks hooks;
    std::optional<TimerLogic> logic;
};
