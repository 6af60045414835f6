/*
 * Calls the handlers behind clicks, checks and keys directly and compares, in order, the calls
 * TimerLogic makes on its recording hooks. The logic is first built by open() or from a settings
 * file written beforehand, then acted on, then hooks.take() hands over the calls made since the
 * last take. Saving is checked by loading the same path through a fresh SettingsFile. Thumbnails
 * and the countdown advance with frames, so those tests step _process() or run(). The tests at the
 * end ask plain lookups and need no fixture.
 */
#include "timer/styles.h"
#include "timer_fixture.h"

namespace {

using Controls = TimerTest;
using Key = TimerLogic::Key;

TEST_F(Controls, StartUpInTheFreeLayoutMakesOneThumbnailAFrameTheCurrentThemeFirst)
{
    // Set before start(), because no thumbnails are made while no picker shows.
    hooks.pickers = true;
    write_file(cfg_path(), "[reglages]\nlayout = \"libre\"\ntheme = \"party\"\nstyle = \"craie\"");
    logic.emplace(hooks, SettingsFile(cfg_path()));
    logic->start();
    EXPECT_EQ(hooks.take(), (Calls { "palette", "layout", "style craie", "sync", "redraw" }));
    // Eight frames for six thumbnails: the two spare ones show that the queue runs dry, and that
    // party, moved to the front, does not come round again at its usual place.
    for (int i = 0; i < 8; ++i)
        logic->_process(0.01);
    EXPECT_EQ(hooks.take({ "thumb" }),
        (Calls { "thumb party 108 84", "thumb ballons 108 84", "thumb bonhomme 108 84", "thumb classic 108 84",
            "thumb mouse 108 84", "thumb soleil 108 84" }));
}

TEST_F(Controls, ThumbnailsAreMadeAgainOnlyAfterAColourOrTickChange)
{
    open();
    logic->_queue_thumbs();
    logic->_process(0.01);
    EXPECT_EQ(hooks.take({ "thumb" }), Calls {}) << "no picker shows";

    hooks.pickers = true;
    logic->_queue_thumbs();
    run(1, 0.1);
    EXPECT_EQ(hooks.take({ "thumb" }).size(), 6u);
    // Queued again with nothing stale, and then with another palette: neither makes a new picture,
    // since the night setting leaves thumbnails valid.
    logic->_queue_thumbs();
    logic->_on_check(true, "night");
    run(1, 0.1);
    EXPECT_EQ(hooks.take({ "thumb" }), Calls {}) << "fresh thumbnails stay";

    // A colour makes all six stale and queues them by itself, with no call to _queue_thumbs()
    // here.
    logic->_on_color(4);
    run(1, 0.1);
    EXPECT_EQ(hooks.take({ "thumb" }).size(), 6u);
    logic->_on_check(false, "ticks");
    run(1, 0.1);
    EXPECT_EQ(hooks.take({ "thumb" }).size(), 6u);

    // With the pickers hidden the change is remembered but nothing is drawn; the next queueing
    // with a picker showing catches up.
    hooks.pickers = false;
    logic->_on_color(5);
    run(1, 0.1);
    EXPECT_EQ(hooks.take({ "thumb" }), Calls {});
    hooks.pickers = true;
    logic->_queue_thumbs();
    run(1, 0.1);
    EXPECT_EQ(hooks.take({ "thumb" }).size(), 6u) << "stale ones wait for a picker";
}

TEST_F(Controls, AThumbnailShowsItsThemeStoppedAtItsOwnProgress)
{
    // Keeps the two images themselves, where the base class would leave just a line of text to
    // compare.
    struct Seen : RecordingHooks {
        Image large, small;
        void show_thumbnail(std::string_view, const Image& l, const Image& s) override
        {
            large = l;
            small = s;
        }
    };
    // Declared before the timer, which calls back into it, so that it is destroyed after it.
    Seen seen;
    seen.pickers = true;
    // A duration other than the 600 s expected below, so a thumbnail drawn from the timer's own
    // time would not match.
    write_file(cfg_path(), "[reglages]\ncolor = 2\nduration = 60");
    TimerLogic timer(seen, SettingsFile(cfg_path()));
    timer.start();
    // Exactly one frame: a second would overwrite the images with those of the next theme.
    timer._process(0.01); // the current theme's thumbnail

    TimerState st = timer._state();
    st.total = st.scale_sec = 600;
    // 372 of 600 s left, so the picture stands at 0.38 of the run.
    st.remaining = 600 * 0.62;
    st.t = 0.5;
    TimerArt art;
    const Image& expected = art.render(st);
    EXPECT_EQ(seen.large, expected.resized(108, 108, Interpolation::Lanczos));
    // The small size is also scaled from the full picture; shrinking the 108 px one again would
    // give other pixels.
    EXPECT_EQ(seen.small, expected.resized(84, 84, Interpolation::Lanczos));
    EXPECT_EQ(st.accent, COLORS[2]);
}

TEST_F(Controls, ChoosingAThemeFadesSavesAndRenders)
{
    open();
    logic->_on_theme("mouse");
    EXPECT_EQ(hooks.take(), (Calls { "play blip" })) << "the theme already chosen only clicks";
    logic->_on_theme("party");
    EXPECT_EQ(hooks.take(), (Calls { "play blip", "fade", "sync", "redraw" }));
    EXPECT_EQ(logic->_state().theme, "party");
    EXPECT_EQ(SettingsFile(cfg_path()).load().theme, "party");
}

TEST_F(Controls, ChoosingAStyleSetsTheViewsStyle)
{
    open();
    logic->_on_style("pixel");
    EXPECT_EQ(hooks.take(), (Calls { "play blip" }));
    logic->_on_style("perles");
    EXPECT_EQ(hooks.take(), (Calls { "play blip", "style perles", "sync" }));
    EXPECT_EQ(SettingsFile(cfg_path()).load().style, "perles");
}

TEST_F(Controls, ChoosingTheCurrentLayoutSavesAndAppliesItAgain)
{
    open();
    logic->_on_layout("classique");
    EXPECT_EQ(hooks.take(), (Calls { "play blip", "layout", "sync" }));
    // The layout's value has not changed, so the presence of the file is what shows the save.
    EXPECT_TRUE(std::filesystem::exists(cfg_path()));
}

TEST_F(Controls, AColourChangeRestylesTheAccentAndRenders)
{
    open();
    logic->_on_color(6);
    EXPECT_EQ(hooks.take(), (Calls { "play blip", "accent", "redraw" }));
    EXPECT_EQ(logic->accent(), COLORS[6]);
    EXPECT_EQ(SettingsFile(cfg_path()).load().color, 6);
}

TEST_F(Controls, EveryOptionCheckSetsItsSettingAndSaves)
{
    struct Case {
        const char* key;
        Calls between; // the calls between the save and the render
    };
    // Night is the one option that has the view change its palette, and it must do so before the
    // redraw.
    const Case cases[] = {
        { "digits", {} },
        { "ticks", {} },
        { "dial60", {} },
        { "tick_sound", {} },
        { "end_sound", {} },
        { "night", { "palette" } },
        { "warn_last", {} },
        { "half_signal", {} },
    };
    for (const Case& c : cases) {
        for (bool on : { true, false }) {
            open();
            logic->_on_check(on, c.key);
            Calls expected { "play blip" };
            expected.insert(expected.end(), c.between.begin(), c.between.end());
            expected.push_back("redraw");
            EXPECT_EQ(hooks.take(), expected) << c.key;
            EXPECT_EQ(*logic->cfg().flag(c.key), on) << c.key;
            Cfg saved = SettingsFile(cfg_path()).load();
            EXPECT_EQ(*saved.flag(c.key), on) << c.key;
        }
    }
}

TEST_F(Controls, NightTurnsThePaletteAndTheTimesColour)
{
    open();
    // Compares addresses: _pal() has to return one of the two shared palettes, not a copy.
    EXPECT_EQ(&logic->_pal(), &PALETTE_DAY);
    logic->_on_check(true, "night");
    logic->_process(0.1);
    EXPECT_EQ(&logic->_pal(), &PALETTE_NIGHT);
    EXPECT_EQ(logic->labels().time_color, Color::hex("f3ecff"));
}

TEST_F(Controls, KeysStepThroughThemesStylesAndLayoutsAndWrapAround)
{
    open("[reglages]\ntheme = \"soleil\"\nstyle = \"tele\"");
    logic->key(Key::NextTheme);
    EXPECT_EQ(logic->cfg().theme, "ballons") << "from the last theme to the first";
    logic->key(Key::NextTheme);
    EXPECT_EQ(logic->cfg().theme, "bonhomme");
    logic->key(Key::NextStyle);
    EXPECT_EQ(logic->cfg().style, "pixel");
    logic->key(Key::NextStyle);
    EXPECT_EQ(logic->cfg().style, "lisse");
    std::vector<std::string> layouts;
    // Three layouts and four presses, so the last press repeats the first answer and closes the
    // circle.
    for (int i = 0; i < 4; ++i) {
        logic->key(Key::NextLayout);
        layouts.push_back(logic->cfg().layout);
    }
    EXPECT_EQ(layouts, (std::vector<std::string> { "libre", "epure", "classique", "libre" }));
}

TEST_F(Controls, KeysStartRestartAndChangeTheMinutes)
{
    open();
    logic->key(Key::StartPause);
    EXPECT_TRUE(logic->running());
    logic->_process(10);
    logic->key(Key::OneMore);
    // 300 s at the start, less the 10 s run, plus one minute: the time already spent stays spent.
    EXPECT_EQ(logic->remaining(), 350.0);
    logic->key(Key::OneLess);
    logic->key(Key::OneLess);
    // The total went from 300 to 360 and then down twice by 60.
    EXPECT_EQ(logic->total(), 240.0);
    // Drops the calls of the keys so far, so that the next comparison sees Restart alone.
    hooks.take();
    logic->key(Key::Restart);
    EXPECT_EQ(hooks.take(), (Calls { "play blip", "sync" }));
    EXPECT_FALSE(logic->running());
    // Back to the total as the keys changed it, not to the 300 s it opened with.
    EXPECT_EQ(logic->remaining(), 240.0);
}

TEST(Cycle, TakesTheNextOneAndWrapsAround)
{
    const std::vector<std::string> list { "a", "b", "c" };
    EXPECT_EQ(TimerLogic::_cycle(list, "a"), "b");
    EXPECT_EQ(TimerLogic::_cycle(list, "c"), "a");
    // A name that is not in the list leads to the first entry, so an unknown current choice still
    // steps to a valid one.
    EXPECT_EQ(TimerLogic::_cycle(list, "z"), "a");
}

TEST(Styles, KnowsItsTwelveStylesAndWhichScaleByWholeNumbers)
{
    // Gathers the ids in list order, so the comparison fails on a changed order as well as on a
    // wrong flag.
    std::string integer;
    for (const StyleRow& row : Styles::LIST) {
        EXPECT_TRUE(Styles::has(row.id));
        if (Styles::is_integer(row.id))
            integer += std::string(row.id) + " ";
    }
    EXPECT_EQ(integer, "pixel perles brode tricot briques console ");
    EXPECT_FALSE(Styles::has("aquarelle"));
    // An unknown style counts as whole-number scaling although has() denies it; callers that care
    // must ask has() first.
    EXPECT_TRUE(Styles::is_integer("aquarelle"));
}

TEST(ThemeSounds, NameTheThemesOwnSounds)
{
    EXPECT_EQ(theme_sound("mouse", FxEvent::End), "squeak");
    // The lookup goes by theme and event together: a theme with a sound for the end may have none
    // for a slice, and no value means it has no sound of its own there.
    EXPECT_EQ(theme_sound("mouse", FxEvent::Slice), std::nullopt);
    EXPECT_EQ(theme_sound("train", FxEvent::Slice), "whistle");
    EXPECT_EQ(theme_sound("pommes", FxEvent::End), std::nullopt);
    EXPECT_EQ(theme_sound("classic", FxEvent::End), std::nullopt);
}

} // namespace
