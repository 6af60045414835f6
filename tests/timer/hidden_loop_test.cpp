// The hidden window's frame loop sleeps as long as seconds_to_sleep says. Stepped that way, the
// logic must sound what it sounds at 60 frames a second, each sound within a render period and a
// frame of its moment there.

#include "timer_fixture.h"

#include <cmath>

namespace {

constexpr double FRAME = 1.0 / 60;

class HiddenLoop : public TimerTest {
protected:
    HiddenLoop() { TimerArt::_use_registered_themes(); }

    enum class Loop { Shown, Hidden };

    // Starts the timer and runs it for `seconds`, stepped as the loop steps it.
    Heard run_for(double seconds, Loop loop)
    {
        logic->toggle_run();
        hooks.take();
        Heard heard;
        for (double now = 0;;) {
            const double delta = loop == Loop::Shown ? FRAME : std::ceil(1000 * logic->seconds_to_sleep(FRAME)) / 1000;
            now += delta;
            if (now > seconds)
                return heard;
            logic->_process(delta);
            for (const std::string& call : hooks.take({ "play" }))
                heard[call.substr(5)].push_back(now);
        }
    }

    // The same settings twice, once shown and once hidden; a duration other than 0 is then set
    // as a preset sets it.
    void expect_hidden_as_shown(const std::string& settings, int duration, double seconds, const std::string& what)
    {
        SCOPED_TRACE(what);
        const auto heard = [&](Loop loop) {
            open(settings);
            if (duration)
                logic->set_duration(duration);
            return run_for(seconds, loop);
        };
        expect_same_sounds(heard(Loop::Shown), heard(Loop::Hidden), 0.1 + FRAME);
    }
};

}

// The parts of a run and the train's passengers change on no whole second: 61 s in two parts of
// 30.5 s, 125 s in three of 41.67 s, and the train's boardings where its wagons pass the quay.
TEST_F(HiddenLoop, EveryPartSoundComesAsOnScreen)
{
    struct Case {
        const char* theme;
        int total;
    };
    for (const Case& c : { Case { "ballons", 61 }, { "ballons", 150 }, { "pommes", 125 }, { "bougies", 190 },
             { "party", 61 }, { "train", 30 }, { "train", 7 } }) {
        const std::string what = std::string(c.theme) + " " + std::to_string(c.total) + " s";
        expect_hidden_as_shown("[reglages]\ntick_sound = true\nwarn_last = true\nhalf_signal = true\ntheme = \""
                + std::string(c.theme) + "\"",
            c.total, c.total + 1.5, what);
    }
}

// The next step starts by itself 5 s after the end of the one before, its first second ticking
// at once, or, stored with no seconds, ending at once; the last step's end sound and tune follow.
TEST_F(HiddenLoop, AStepThatStartsByItselfTicksEachOfItsSeconds)
{
    for (int second_step : { 3, 1, 0 })
        expect_hidden_as_shown(
            "[reglages]\ntick_sound = true\nroutine_on = true\nroutine = [{ label = \"Un\", sec = 2, "
            "theme = \"mouse\" }, { label = \"Deux\", sec = "
                + std::to_string(second_step) + ", theme = \"train\" }]",
            0, 2 + 5 + second_step + 1.5, "a second step of " + std::to_string(second_step) + " s");
}
