/*
 * Steps a TimerLogic through frames of chosen length and compares what it tells its hooks, shows
 * and saves with exact expectations. A case opens a settings text, makes a timer, starts it with
 * toggle_run and feeds _process; only the deltas passed in move time. hooks.take hands over the
 * calls recorded since the last take and forgets them, and a filtered take also forgets the calls
 * it leaves out, so an expectation covers just the steps since the take before it. Loops whose
 * cases must not affect each other call open again for each case.
 */
#include "timer_fixture.h"

namespace {

using Countdown = TimerTest;

// Sets a stopped timer of `sec` seconds and forgets the calls of doing so.
void set_up_run(TimerLogic& logic, RecordingHooks& hooks, int sec)
{
    // This also saves the duration and records a blip and a sync, which would otherwise head the
    // first list a test compares.
    logic.set_duration(sec);
    hooks.take();
}

// Half of 120 s is 60 s, which is also where the warning is due. One frame reaches both points, so
// both sound, half time first, but there is a single pop of 0.6 and not one for each signal.
TEST_F(Countdown, HalfTimeAndTheLastMinuteFallTogetherInATwoMinuteRun)
{
    open("[reglages]\nhalf_signal = true\nwarn_last = true\nend_sound = false");
    set_up_run(*logic, hooks, 120);
    logic->toggle_run();
    EXPECT_EQ(hooks.take(), (Calls { "pop 1", "play blip", "sync" }));

    // Leaves 60.5 s, just short of both points. Halves add up exactly in binary, so the next frame
    // lands on 60 and not beside it.
    logic->_process(59.5);
    EXPECT_EQ(hooks.take({ "play", "pop" }), Calls {});
    logic->_process(0.5);
    EXPECT_EQ(hooks.take({ "play", "pop" }), (Calls { "play half", "play warn", "pop 0.6" }));
}

// Half time needs a run of at least 120 s, the warning one of more than 90 s. The settings leave
// warn_last out, so this also relies on it being on by default.
TEST_F(Countdown, SignalsDependOnTheLengthOfTheRun)
{
    struct Case {
        int total;
        Calls signals; // "<seconds left> <sound>"
    };
    // Each limit is tried from both sides: 90 s gives no warning and 91 s does, 119 s has no half
    // time and 120 s has. In 300 s the two come apart, at 150 s and 60 s left.
    const Case cases[] = {
        { 90, {} },
        { 91, { "60 warn" } },
        { 119, { "60 warn" } },
        { 120, { "60 half", "60 warn" } },
        { 300, { "150 half", "60 warn" } },
    };
    for (const Case& c : cases) {
        open("[reglages]\nhalf_signal = true\nend_sound = false");
        set_up_run(*logic, hooks, c.total);
        logic->toggle_run();
        // Drops the blip of the start, which the loop would collect as a signal.
        hooks.take();
        Calls signals;
        // The run stops itself at 0, and with end_sound off the end adds nothing to the list.
        while (logic->running()) {
            logic->_process(0.5);
            // Cutting the five characters of "play " leaves the name of the sound, so "play half"
            // at 150.0 s left becomes "150 half".
            for (const std::string& call : hooks.take({ "play" }))
                signals.push_back(std::to_string(int(logic->remaining())) + " " + call.substr(5));
        }
        EXPECT_EQ(signals, c.signals) << c.total << " s";
    }
}

// Each signal sounds once in a run. Whatever refills the timer must arm both again, or the second
// run would be silent at its half and in its last minute.
TEST_F(Countdown, EveryWayBackToAFullTimerBringsHalfTimeAndTheLastMinuteAgain)
{
    struct Way {
        const char* what;
        bool to_the_end; // the first run ends, else it is paused with 50 s left
        std::function<void(TimerLogic&, RecordingHooks&)> act;
    };
    // Every way leads to a run of 240 s or more, long enough for both signals. A paused timer is
    // refilled by one minute more or less: 300 s with 50 s left becomes a full 360 s or 240 s.
    const Way ways[] = {
        { "one minute more after a pause", false, [](TimerLogic& l, RecordingHooks&) { l.add_minutes(+1); } },
        { "one minute less after a pause", false, [](TimerLogic& l, RecordingHooks&) { l.add_minutes(-1); } },
        { "one minute more after the end", true, [](TimerLogic& l, RecordingHooks&) { l.add_minutes(+1); } },
        { "restart", false, [](TimerLogic& l, RecordingHooks&) { l.reset(); } },
        { "a preset", false, [](TimerLogic& l, RecordingHooks&) { l.set_duration(300); } },
        { "a drag", false,
            [](TimerLogic& l, RecordingHooks& h) {
                // 50 px to the left is 9 o'clock, 15 minutes, so the second run lasts 900 s.
                l._on_view_drag(h.center + Vec2 { -50, 0 });
                l._on_view_drag_end();
            } },
        { "a press after the end", true, [](TimerLogic&, RecordingHooks&) {} },
    };
    for (const Way& way : ways) {
        open("[reglages]\nhalf_signal = true\nwarn_last = true\nend_sound = false");
        set_up_run(*logic, hooks, 300);
        logic->toggle_run();
        // 250 s leaves 50 s, past half time at 150 s and the warning at 60 s, so both have been
        // used up; 301 s goes beyond the end.
        logic->_process(way.to_the_end ? 301 : 250);
        // A run that has ended has already stopped, and a toggle would start a new one, so only
        // the unfinished run is paused here.
        if (logic->running())
            logic->toggle_run();
        way.act(*logic, hooks);
        // Forgets the first run's signals and the sounds of the way itself; the blip expected
        // below is that of the second start.
        hooks.take();
        logic->toggle_run();
        while (logic->running())
            logic->_process(0.5);
        EXPECT_EQ(hooks.take({ "play" }), (Calls { "play blip", "play half", "play warn" })) << way.what;
    }
}

// A signal belongs to the moment its point is crossed. Switching it on later must not make it
// sound late.
TEST_F(Countdown, SignalsSwitchedOnAfterTheirPointStaySilent)
{
    open("[reglages]\nhalf_signal = false\nwarn_last = false\nend_sound = false");
    set_up_run(*logic, hooks, 120);
    logic->toggle_run();
    // 59 s are left, so the point at 60 s that both signals share was crossed while they were off.
    logic->_process(61);
    logic->cfg().half_signal = true;
    logic->cfg().warn_last = true;
    logic->_process(30);
    EXPECT_EQ(hooks.take({ "play", "pop" }), (Calls { "pop 1", "play blip" }));
}

// The count is the remaining time rounded up, and a running frame ticks when its count differs
// from the one seen last. Pauses and resets keep that last count; the end clears it.
TEST_F(Countdown, TicksFollowTheWholeSecondCountAcrossPausesResetsAndEnds)
{
    open("[reglages]\ntick_sound = true\nend_sound = false");
    set_up_run(*logic, hooks, 30);
    struct Step {
        const char* what;
        std::function<void()> act;
        bool ticks;
    };
    // The returned closure copies d, because the parameter of the outer lambda is gone by the time
    // the step is carried out.
    auto frame = [&](double d) { return [this, d] { logic->_process(d); }; };
    auto toggle = [&] { return [this] { logic->toggle_run(); }; };
    // The steps share one timer, so their order matters. After the second reset 29.75 s counts as
    // 30, the count seen last, and is silent; after the end the same 29.75 s ticks. The long frame
    // from 29.75 s to 1.5 s ticks once, not once for each second it skips.
    const Step steps[] = {
        { "start", toggle(), false },
        { "first frame of a run: 30 is new", frame(0.4), true },
        { "still 30", frame(0.4), false },
        { "pause", toggle(), false },
        { "paused frames", frame(5), false },
        { "go on", toggle(), false },
        { "29.1 is still 30", frame(0.1), false },
        { "28.9 is 29", frame(0.2), true },
        { "reset to 30", [this] { logic->reset(); }, false },
        { "start again", toggle(), false },
        { "30 differs from 29", frame(0.25), true },
        { "reset again", [this] { logic->reset(); }, false },
        { "and start", toggle(), false },
        { "30 is the count seen last", frame(0.25), false },
        { "down to 1.5", frame(28.25), true },
        { "0.75 shows 1", frame(0.75), true },
        { "the end, at 0", frame(0.75), false },
        { "a new run after the end", toggle(), false },
        { "counts from 30 again", frame(0.25), true },
    };
    for (const Step& s : steps) {
        s.act();
        Calls ticks = hooks.take({ "play" });
        // Starting and pausing play a blip, which says nothing about ticks.
        std::erase(ticks, "play blip");
        EXPECT_EQ(ticks, s.ticks ? Calls { "play tick" } : Calls {}) << s.what;
    }
}

// The end sound depends on the theme, and some themes let a piece of music follow it once. With
// end_sound off both are silent and only the pop remains.
TEST_F(Countdown, EndsWithTheThemesSoundThenItsMusic)
{
    struct Case {
        const char* theme;
        bool end_sound;
        Calls at_end;
        Calls music_at_0_7s; // nothing comes before
    };
    const Case cases[] = {
        { "mouse", true, { "pop 1", "play squeak" }, { "play lullaby" } },
        { "classic", true, { "pop 1", "play lullaby" }, {} },
        { "party", true, { "pop 1", "play fanfare" }, {} },
        { "ballons", true, { "pop 1", "play meow" }, { "play fanfare" } },
        { "mouse", false, { "pop 1" }, {} },
    };
    for (const Case& c : cases) {
        open("[reglages]\ntheme = \"" + std::string(c.theme) + "\"\nend_sound = " + (c.end_sound ? "true" : "false"));
        set_up_run(*logic, hooks, 30);
        logic->toggle_run();
        // Leaves exactly 0.25 s, so that the end falls in a frame of its own.
        logic->_process(29.75);
        hooks.take();
        logic->_process(0.25);
        EXPECT_TRUE(logic->finished());
        EXPECT_EQ(hooks.take({ "play", "pop" }), c.at_end) << c.theme;
        // The delay of the music also counts the frame that ended the run: 0.25 + 0.4 = 0.65 s is
        // still too early, and the next 0.1 s makes it 0.75 s.
        logic->_process(0.4);
        EXPECT_EQ(hooks.take({ "play", "pop" }), Calls {}) << c.theme;
        logic->_process(0.1);
        EXPECT_EQ(hooks.take({ "play", "pop" }), c.music_at_0_7s) << c.theme;
        // A long frame shows that the music is not played a second time.
        logic->_process(10);
        EXPECT_EQ(hooks.take({ "play", "pop" }), Calls {}) << c.theme;
    }
}

// The calls at the end have a fixed order, with the pop before the controls and the picture are
// refreshed.
TEST_F(Countdown, TheEndStopsTheTimerAndRefreshesTheControls)
{
    open("[reglages]\nend_sound = false");
    set_up_run(*logic, hooks, 30);
    logic->toggle_run();
    logic->_process(29.75);
    hooks.take();
    // Goes 0.25 s past the end; the remaining time stops at 0 and does not turn negative.
    logic->_process(0.5);
    EXPECT_EQ(hooks.take(), (Calls { "pop 1", "sync", "chips", "redraw" }));
    EXPECT_EQ(logic->remaining(), 0.0);
    EXPECT_FALSE(logic->running());
    // finish_t starts at 0 in the frame that ends the run, whatever its length, and grows only
    // with the frames after it.
    EXPECT_EQ(logic->finish_t(), 0.0);
    logic->_process(0.5);
    EXPECT_EQ(logic->finish_t(), 0.5);

    // A press after the end starts a full run.
    logic->toggle_run();
    EXPECT_TRUE(logic->running());
    EXPECT_FALSE(logic->finished());
    EXPECT_EQ(logic->remaining(), 30.0);
}

// A theme may have a sound for each change of slice. Neither the start nor the end plays it: three
// minutes of party give two chimes and then the fanfare of the end.
TEST_F(Countdown, SliceChangesSoundOnlyWhileRunning)
{
    struct Case {
        const char* theme;
        Calls run; // a three-minute run, one frame a second
    };
    const Case cases[] = {
        { "party", { "play chime", "play chime", "play fanfare" } },
        { "ballons", { "play pop", "play pop", "play meow", "play fanfare" } },
        { "classic", { "play lullaby" } },
    };
    for (const Case& c : cases) {
        open("[reglages]\nwarn_last = false\ntheme = \"" + std::string(c.theme) + "\"");
        set_up_run(*logic, hooks, 180);
        logic->toggle_run();
        hooks.take();
        // Ten seconds beyond the end leave room for the music that follows the end sound of
        // ballons.
        run(190, 1.0);
        EXPECT_EQ(hooks.take({ "play" }), c.run) << c.theme;
    }

    open("[reglages]\nwarn_last = false\ntheme = \"party\"\nend_sound = false");
    set_up_run(*logic, hooks, 180);
    logic->toggle_run();
    // party changes its slice after 60 s, so a change has passed by now; end_sound off silences
    // that sound as well, and only the blip of the start is left.
    run(100, 1.0);
    EXPECT_EQ(hooks.take({ "play" }), (Calls { "play blip" })) << "end_sound off";
}

// A pause forgets the slice seen last. The first slice after it is only noted, even when it
// differs from the one before the pause.
TEST_F(Countdown, TheFirstSliceAfterAPauseIsTakenSilently)
{
    for (bool pause : { false, true }) {
        open("[reglages]\nwarn_last = false\ntheme = \"party\"");
        set_up_run(*logic, hooks, 180);
        logic->toggle_run();
        run(59, 1.0);
        if (pause) {
            // No frame runs between the two presses, so it is the toggling itself that forgets the
            // slice.
            logic->toggle_run();
            logic->toggle_run();
        }
        // Goes from 59 s to 61 s, across the change at 60 s.
        logic->_process(2);
        Calls sounds = hooks.take({ "play" });
        std::erase(sounds, "play blip");
        EXPECT_EQ(sounds, pause ? Calls {} : Calls { "play chime" }) << (pause ? "paused" : "straight");
    }
}

// The duration stays between 30 s and 5940 s. In a run the remaining time moves by the same minute
// but never below 1 s, so a press cannot end the run.
TEST_F(Countdown, AddingMinutesClampsTheDurationAndKeepsARunGoing)
{
    struct Case {
        int total;
        double run_for; // seconds run before the press; 0 leaves it stopped
        int d;
        double total_after, remaining_after;
    };
    // With 40 s left, one minute less would give -20 s, which becomes 1 s. From 60 s one minute
    // less would be 0 s, which becomes 30 s.
    const Case cases[] = {
        { 300, 260, -1, 240, 1 }, // 40 s left
        { 300, 100, +1, 360, 260 }, // still running
        { 5940, 0, +1, 5940, 5940 },
        { 60, 0, -1, 30, 30 },
        { 30, 0, -1, 30, 30 },
        { 300, 0, +1, 360, 360 },
    };
    for (const Case& c : cases) {
        open();
        set_up_run(*logic, hooks, c.total);
        if (c.run_for > 0) {
            logic->toggle_run();
            logic->_process(c.run_for);
        }
        hooks.take();
        logic->add_minutes(c.d);
        EXPECT_EQ(logic->total(), c.total_after) << c.total << " " << c.d;
        EXPECT_EQ(logic->remaining(), c.remaining_after) << c.total << " " << c.d;
        EXPECT_EQ(logic->running(), c.run_for > 0);
        // A press at a limit, as at 5940 s, answers and saves like any other although the duration
        // stays the same.
        EXPECT_EQ(hooks.take(), (Calls { "play blip", "sync" }));
        EXPECT_EQ(SettingsFile(cfg_path()).load().duration, int(c.total_after));
    }
}

// The new total fills the timer: 30 + 60 gives 90 s to run, not the 60 s that adding to the 0 s
// left would give.
TEST_F(Countdown, AddingAMinuteToAFinishedTimerMakesItReady)
{
    open("[reglages]\nend_sound = false");
    set_up_run(*logic, hooks, 30);
    logic->toggle_run();
    logic->_process(31);
    logic->add_minutes(+1);
    EXPECT_FALSE(logic->finished());
    EXPECT_EQ(logic->remaining(), 90.0);
}

// Unlike add_minutes, set_duration stops a run and drops its progress.
TEST_F(Countdown, SettingADurationStopsTheTimerFullAndSavesIt)
{
    open();
    logic->toggle_run();
    logic->_process(10);
    hooks.take();
    logic->set_duration(600);
    EXPECT_EQ(hooks.take(), (Calls { "play blip", "sync" }));
    EXPECT_FALSE(logic->running());
    EXPECT_EQ(logic->remaining(), 600.0);
    EXPECT_EQ(SettingsFile(cfg_path()).load().duration, 600);
}

// The angle becomes minutes, rounded up after an allowance of 0.15, with 1 as the lowest result.
// Offsets closer than 8 px to the centre are ignored, as their angle would jump with the smallest
// move.
TEST_F(Countdown, TheDialDragMapsTheAngleToWholeMinutes)
{
    // The point 50 px out at m minutes of a 60-minute dial, counter-clockwise from 12 o'clock.
    auto at_minute = [](double m) { return Vec2 { -std::sin(TAU * m / 60) * 50, -std::cos(TAU * m / 60) * 50 }; };
    struct Case {
        Vec2 offset; // from the picture's centre, y downward
        int minutes; // 0: nothing happens
    };
    // The point just left of 12 o'clock is at about 0.1 minutes, which the allowance would take to
    // 0, so the lower limit gives 1. The one just right of it is at about 59.9 and gives 60.
    const Case cases[] = {
        { { 3, 4 }, 0 }, // in the dead zone
        { { -0.5, -50 }, 1 }, // just left of 12 o'clock
        { { 0.5, -50 }, 60 }, // just right of it
        { { -50, 0 }, 15 }, // 9 o'clock
        { { 0, 50 }, 30 }, // 6 o'clock
        { { 50, 0 }, 45 }, // 3 o'clock
        { { -50, -50 }, 8 }, // 7.5 minutes round up
        { { -8, 0 }, 15 }, // on the edge of the dead zone
        { at_minute(1.15), 1 }, // minute k reaches from k - 0.85 to k + 0.15
        { at_minute(1.2), 2 },
        { at_minute(15.1), 15 },
        { at_minute(15.2), 16 },
        { at_minute(59.9), 60 },
    };
    for (const Case& c : cases) {
        // A fresh timer of 300 s for each offset, as a drag remembers its last minute and would
        // not tick for the same one again.
        open();
        logic->_on_view_drag(hooks.center + c.offset);
        if (c.minutes == 0) {
            EXPECT_EQ(hooks.take(), Calls {}) << c.offset.x << "," << c.offset.y;
            EXPECT_EQ(logic->total(), 300.0);
        } else {
            EXPECT_EQ(hooks.take(), (Calls { "play tick", "redraw", "sync" })) << c.offset.x << "," << c.offset.y;
            EXPECT_EQ(logic->total(), 60.0 * c.minutes) << c.offset.x << "," << c.offset.y;
        }
    }
}

TEST_F(Countdown, ADragTicksOncePerMinuteAndSavesOnRelease)
{
    open("[reglages]\ntick_sound = false");
    logic->_on_view_drag(hooks.center + Vec2 { -50, 0 });
    // This is about minute 14.84, which still rounds to 15, so it adds no calls to the list below.
    logic->_on_view_drag(hooks.center + Vec2 { -60, -1 });
    // The tick of a drag does not depend on tick_sound, which is off here.
    EXPECT_EQ(hooks.take(), (Calls { "play tick", "redraw", "sync" }));
    EXPECT_EQ(SettingsFile(cfg_path()).load().duration, 300) << "nothing is written before the release";
    logic->_on_view_drag(hooks.center + Vec2 { 0, 50 });
    EXPECT_EQ(hooks.take(), (Calls { "play tick", "redraw", "sync" }));
    // Only the release writes the file, so a drag across many minutes saves once.
    logic->_on_view_drag_end();
    EXPECT_EQ(hooks.take(), (Calls { "play blip" }));
    EXPECT_EQ(SettingsFile(cfg_path()).load().duration, 1800);

    // Another drag's first minute ticks even when it equals the last one.
    logic->_on_view_drag(hooks.center + Vec2 { 0, 50 });
    EXPECT_EQ(hooks.take({ "play" }), (Calls { "play tick" }));
}

TEST_F(Countdown, ADragWhileRunningDoesNothing)
{
    open();
    logic->toggle_run();
    hooks.take();
    logic->_on_view_drag(hooks.center + Vec2 { 0, 50 });
    // The release is ignored too: with no drag accepted there is neither a blip nor a save.
    logic->_on_view_drag_end();
    EXPECT_EQ(hooks.take(), Calls {});
    EXPECT_EQ(logic->total(), 300.0);
    // Holds only because open without a text leaves no file and starting a timer saves nothing.
    EXPECT_FALSE(std::filesystem::exists(cfg_path()));
}

// The hour appears at 3600 s, and from then on the minutes keep two digits after it.
TEST_F(Countdown, TheTimeLabelShowsMinutesOrHours)
{
    struct Case {
        int total;
        const char* text;
    };
    const Case cases[] = { { 30, "00:30" }, { 300, "05:00" }, { 3599, "59:59" }, { 3600, "1:00:00" },
        { 5400, "1:30:00" }, { 5940, "1:39:00" } };
    open();
    for (const Case& c : cases) {
        logic->set_duration(c.total);
        // A frame of no length refreshes the labels without letting time pass.
        logic->_process(0);
        EXPECT_EQ(logic->labels().time, c.text);
    }
}

// The pulse and the blinking follow a clock that adds up every frame, stopped or paused ones
// included, while the digits follow the remaining time. The steps are chosen so that both stand at
// known values.
TEST_F(Countdown, TheLabelsFollowTheTimersState)
{
    open("[reglages]\nend_sound = false\nwarn_last = true");
    set_up_run(*logic, hooks, 120);
    logic->_process(0.5);
    EXPECT_EQ(logic->labels().subtitle, "Touche l'image pour démarrer · tourne autour pour régler");
    logic->toggle_run();
    logic->_process(0.5);
    EXPECT_EQ(logic->labels().subtitle, "Miam mouse") << "the theme's own subtitle while running";
    EXPECT_EQ(logic->labels().time_color, PALETTE_DAY.ink);
    EXPECT_EQ(logic->labels().time_scale, 1.0);

    // 60.25 s left are rounded up and shown as 61 s, so the warning colour comes just when the
    // label reaches 01:00.
    logic->_process(59.25); // 60.25 s left, the clock at 60.25 s
    EXPECT_EQ(logic->labels().time, "01:01");
    logic->_process(0.25); // 60 s left, the clock at 60.5 s: in the second half of its second
    EXPECT_EQ(logic->labels().time_color, Color::hex("f0584a"));
    EXPECT_NEAR(logic->labels().time_scale, 1.0, 1e-9);
    // The digits are largest a quarter into each second of the clock and back at their normal size
    // by its middle.
    logic->_process(0.75); // the clock at 61.25 s
    EXPECT_DOUBLE_EQ(logic->labels().time_scale, 1.06);

    logic->toggle_run();
    // With 59.25 s left the pause still takes the warning colour away.
    logic->_process(0.1);
    EXPECT_EQ(logic->labels().subtitle, "En pause");
    EXPECT_EQ(logic->labels().time_color, PALETTE_DAY.ink);
    EXPECT_EQ(logic->labels().time_opacity, 1.0);

    logic->toggle_run();
    logic->_process(59.25 + 0.15); // the end, the clock at 120.75 s
    EXPECT_TRUE(logic->finished());
    EXPECT_EQ(logic->labels().time, "00:00");
    EXPECT_EQ(logic->labels().subtitle, "Bravo ! Le temps est fini.");
    EXPECT_EQ(logic->labels().time_opacity, 0.3) << "int(120.75 * 2.5) is odd";
    // The clock reaches 120.95 s, and int(120.95 * 2.5) is 302, which is even, so the digits are
    // fully visible again.
    logic->_process(0.2);
    EXPECT_EQ(logic->labels().time_opacity, 1.0);

    logic->cfg().digits = false;
    logic->_process(0.1);
    EXPECT_FALSE(logic->labels().time_shown);
}

// Only the classic theme with dial60 on gets a scale of at least 3600 s; a longer total widens it,
// as 5400 s does. Otherwise the scale is the total itself.
TEST_F(Countdown, TheStateGivesTheClassicDialAnHourWhenAsked)
{
    struct Case {
        const char* theme;
        bool dial60;
        int total;
        double scale;
    };
    const Case cases[] = {
        { "classic", true, 3600, 3600 },
        { "classic", true, 600, 3600 },
        { "classic", true, 5400, 5400 },
        { "classic", false, 600, 600 },
        { "mouse", true, 600, 600 },
    };
    for (const Case& c : cases) {
        open("[reglages]\ntheme = \"" + std::string(c.theme) + "\"\ndial60 = " + (c.dial60 ? "true" : "false"));
        logic->set_duration(c.total);
        EXPECT_EQ(logic->_state().scale_sec, c.scale) << c.theme << " " << c.total;
    }
    open("[reglages]\ncolor = 3\nticks = false");
    TimerState st = logic->_state();
    EXPECT_EQ(st.accent, COLORS[3]);
    EXPECT_FALSE(st.show_ticks);
    EXPECT_EQ(st.theme, "mouse");
}

// Frame times add up until they reach 0.1 s. The fractions are powers of two, so their sums are
// exact: 0.09375 s does not render and 0.1015625 s does.
TEST_F(Countdown, ThePictureIsRenderedEveryTenthOfASecond)
{
    open();
    logic->_process(0.0625);
    EXPECT_EQ(hooks.take({ "redraw" }), Calls { "redraw" }) << "the first frame renders";
    logic->_process(0.0625);
    logic->_process(0.03125);
    EXPECT_EQ(hooks.take({ "redraw" }), Calls {});
    logic->_process(0.0078125);
    EXPECT_EQ(hooks.take({ "redraw" }), Calls { "redraw" });
    // Were the clock reduced by 0.1 s, the 0.2 s left over would make the next short frame render
    // too.
    logic->_process(0.3);
    logic->_process(0.05);
    EXPECT_EQ(hooks.take({ "redraw" }), Calls { "redraw" }) << "the clock restarts from 0, it is not reduced";
    // Ends the test here on a null picture, which the next line would dereference.
    ASSERT_NE(logic->picture(), nullptr);
    EXPECT_EQ(logic->picture()->width(), 144);
}

} // namespace
