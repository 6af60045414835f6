#include "timer_fixture.h"

#include <algorithm>

namespace {

// The timer screen with the real themes of the program.
class PartSounds : public TimerTest {
protected:
    PartSounds() { TimerArt::_use_registered_themes(); }
};

Calls sounds_of(const Calls& calls)
{
    Calls sounds;
    for (const std::string& call : calls)
        if (call.starts_with("play "))
            sounds.push_back(call);
    return sounds;
}

}

// One run of each real theme that counts parts, frame by frame at 60 frames a second, once
// straight through and once with a pause just before a change of part. After every picture the
// part sound must have played once exactly when its slice changed from a value already seen since
// the last start or pause while running, and never otherwise; the end plays the end sound alone.
TEST_F(PartSounds, EachChangeOfSliceWhileRunningSoundsOnce)
{
    struct Case {
        const char* theme;
        int total;
        double pause_at; // elapsed seconds; negative: no pause
        const char* part_sound;
        const char* end_sound;
        int part_sounds;
    };
    const Case cases[] = {
        { "ballons", 180, -1, "play pop", "play meow", 2 },
        { "ballons", 180, 119.98, "play pop", "play meow", 1 }, // the second balloon goes just after the pause
        { "train", 30, -1, "play whistle", "play whistle", 3 },
        { "train", 30, 17.59, "play whistle", "play whistle", 2 }, // the chick boards just after it, at 17.61 s
    };
    constexpr double FRAME = 1.0 / 60;
    for (const Case& c : cases) {
        const std::string what = std::string(c.theme) + (c.pause_at < 0 ? " straight" : " with a pause");
        open("[reglages]\ntick_sound = false\nwarn_last = false\nhalf_signal = false\nend_sound = true\ntheme = \""
            + std::string(c.theme) + "\"");
        logic->set_duration(c.total);
        logic->toggle_run();
        hooks.take();

        int part_sounds = 0, silent_firsts = 0;
        int last = -1; // the slice last seen since the last start or pause, -1 for none
        bool paused = false;
        for (int frame = 0;; ++frame) {
            ASSERT_LT(frame, (c.total + 1) * 60) << what;
            if (!paused && c.pause_at >= 0 && c.total - logic->remaining() >= c.pause_at) {
                paused = true;
                logic->toggle_run();
                for (int i = 0; i < 30; ++i)
                    logic->_process(FRAME);
                logic->toggle_run();
                last = -1;
                EXPECT_EQ(sounds_of(hooks.take()), (Calls { "play blip", "play blip" })) << what << ": paused";
            }
            const bool was_running = logic->running();
            logic->_process(FRAME);
            const Calls calls = hooks.take();
            const Calls played = sounds_of(calls);
            if (logic->finished()) {
                // The end shows the last slice while the timer no longer runs: only the end sound.
                EXPECT_EQ(played, (Calls { c.end_sound })) << what << ": the end";
                break;
            }
            if (std::find(calls.begin(), calls.end(), "redraw") == calls.end()) {
                EXPECT_TRUE(played.empty()) << what << " frame " << frame;
                continue;
            }
            const int slice = logic->info().slice.value_or(-1);
            const bool sounds_now = was_running && last >= 0 && last != slice;
            if (last < 0 && slice != 0)
                ++silent_firsts;
            EXPECT_EQ(played, sounds_now ? Calls { c.part_sound } : Calls {})
                << what << " frame " << frame << ", slice " << slice;
            part_sounds += sounds_now;
            last = slice;
        }
        EXPECT_EQ(part_sounds, c.part_sounds) << what;
        EXPECT_EQ(silent_firsts, c.pause_at < 0 ? 0 : 1) << what << ": the first value after the pause";

        // The lullaby of these calm themes follows 0.7 s after the end sound.
        logic->_process(0.6);
        EXPECT_EQ(hooks.take({ "play" }), Calls {}) << what;
        logic->_process(0.1);
        EXPECT_EQ(hooks.take({ "play" }), (Calls { "play lullaby" })) << what;
    }
}
