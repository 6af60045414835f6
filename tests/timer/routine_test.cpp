#include "timer_fixture.h"

namespace {

using Chip = TimerLogic::Chip;
using State = TimerLogic::ChipState;

class Routine : public TimerTest {
protected:
    // The default routine, switched on.
    void open_routine(std::string_view more = "")
    {
        open("[reglages]\nroutine_on = true\nwarn_last = false\n" + std::string(more));
    }
    // Runs the current step to its end; the last frame is short, as frames are, so that it
    // does not eat into the wait that follows.
    void end_step()
    {
        logic->_process(logic->remaining() - 0.25);
        logic->_process(0.25);
    }
};

TEST_F(Routine, SwitchingItOnGoesToTheFirstStepStopped)
{
    open();
    logic->_on_check(true, "routine_on");
    EXPECT_EQ(hooks.take(), (Calls { "play blip", "sync", "chips", "redraw", "redraw" }));
    EXPECT_EQ(logic->routine_idx(), 0);
    EXPECT_EQ(logic->total(), 300.0);
    EXPECT_FALSE(logic->running());
    EXPECT_EQ(logic->_cur_theme(), "mouse");
    EXPECT_EQ(logic->chips(),
        (std::vector<Chip> {
            { State::Current, "Ranger" }, { State::Pending, "Se laver les mains" }, { State::Pending, "Histoire" } }));
    EXPECT_TRUE(SettingsFile(cfg_path()).load().routine_on);
}

TEST_F(Routine, StartUpOpensOnTheFirstStep)
{
    write_file(cfg_path(),
        "[reglages]\nroutine_on = true\nduration = 60\n"
        "routine = [{ label = \"Lire\", sec = 45, theme = \"party\" }]");
    logic.emplace(hooks, SettingsFile(cfg_path()));
    EXPECT_EQ(logic->total(), 60.0);
    logic->start();
    EXPECT_EQ(
        hooks.take(), (Calls { "palette", "layout", "style pixel", "sync", "chips", "redraw", "sync", "redraw" }));
    EXPECT_EQ(logic->total(), 45.0);
    EXPECT_EQ(logic->_state().theme, "party");
}

TEST_F(Routine, AnInnerStepEndsWithTheChimeAndTheNextStartsFiveSecondsLater)
{
    open_routine();
    logic->toggle_run();
    logic->_process(299.75);
    hooks.take();
    logic->_process(0.25);
    EXPECT_EQ(hooks.take(), (Calls { "pop 1", "play chime", "sync", "chips", "redraw" }));
    EXPECT_EQ(logic->chips(),
        (std::vector<Chip> {
            { State::Done, "Ranger" }, { State::Pending, "Se laver les mains" }, { State::Pending, "Histoire" } }));

    Calls banners { logic->banner_text() };
    for (int i = 0; i < 18; ++i) {
        logic->_process(0.25);
        banners.push_back(logic->banner_text());
    }
    EXPECT_EQ(hooks.take({ "play", "pop", "fade" }), Calls {});
    for (const char* n : { "5", "4", "3", "2", "1" })
        EXPECT_EQ(
            std::count(banners.begin(), banners.end(), "Bravo ! Ensuite : Se laver les mains (" + std::string(n) + ")"),
            n[0] == '5' ? 3 : 4)
            << n;

    logic->_process(0.25); // 5 s after the end
    EXPECT_EQ(hooks.take(), (Calls { "fade", "pop 1", "sync", "chips", "redraw", "redraw" }));
    EXPECT_TRUE(logic->running());
    EXPECT_EQ(logic->routine_idx(), 1);
    EXPECT_EQ(logic->total(), 120.0);
    EXPECT_EQ(logic->_state().theme, "bonhomme");
    EXPECT_EQ(logic->chips()[1].state, State::Current);
}

TEST_F(Routine, TheLastStepEndsLikeASingleTimerAndAPressRunsItAgain)
{
    open_routine();
    logic->_goto_step(2, true);
    hooks.take();
    end_step();
    EXPECT_EQ(hooks.take({ "play", "pop" }), (Calls { "pop 1", "play fanfare" })) << "soleil has confetti";
    EXPECT_EQ(logic->banner_text(), "Bravo ! Tout est fini !");
    for (const Chip& chip : logic->chips())
        EXPECT_EQ(chip.state, State::Done) << chip.name;
    logic->_process(10);
    EXPECT_TRUE(logic->finished()) << "it stays finished";

    logic->toggle_run();
    EXPECT_EQ(logic->routine_idx(), 0);
    EXPECT_TRUE(logic->running());
    EXPECT_EQ(logic->total(), 300.0);
}

TEST_F(Routine, WithoutEndSoundTheNextStepStillComes)
{
    open_routine("end_sound = false");
    logic->toggle_run();
    end_step();
    logic->_process(5);
    EXPECT_EQ(hooks.take({ "play" }), (Calls { "play blip" }));
    EXPECT_EQ(logic->routine_idx(), 1);
    EXPECT_TRUE(logic->running());
}

TEST_F(Routine, AStepWithoutANameIsCalledByItsNumber)
{
    open_routine();
    logic->cfg().routine[1].label.clear();
    logic->_on_routine_changed();
    EXPECT_EQ(logic->chips()[1], (Chip { State::Pending, "Étape 2" }));
    logic->toggle_run();
    end_step();
    EXPECT_EQ(logic->banner_text(), "Bravo ! Ensuite : Étape 2 (5)");
}

TEST_F(Routine, EditsRefillAStoppedStepAndLeaveARunningOneAlone)
{
    open_routine();
    logic->toggle_run();
    logic->_process(100);
    logic->toggle_run(); // paused, 200 s left
    hooks.take();
    logic->cfg().routine[0].label = "Ranger vite";
    logic->_on_routine_changed();
    EXPECT_EQ(hooks.take(), (Calls { "sync", "chips", "redraw", "chips" }));
    EXPECT_EQ(logic->remaining(), 300.0);

    logic->toggle_run();
    logic->_process(100);
    hooks.take();
    logic->cfg().routine[0].sec = 60;
    logic->cfg().routine[0].theme = "party";
    logic->_on_routine_changed();
    EXPECT_EQ(hooks.take(), (Calls { "chips" }));
    EXPECT_EQ(logic->remaining(), 200.0);
    EXPECT_EQ(logic->total(), 300.0);
    EXPECT_EQ(SettingsFile(cfg_path()).load().routine[0].sec, 60) << "saved all the same";
}

TEST_F(Routine, AnEditOfAFinishedStepMakesItReady)
{
    open_routine();
    logic->_goto_step(2, true);
    end_step();
    logic->cfg().routine[2].sec = 30;
    logic->_on_routine_changed();
    EXPECT_FALSE(logic->finished());
    EXPECT_EQ(logic->remaining(), 30.0);
}

TEST_F(Routine, TheDurationControlsMakeAFinishedLastStepReadyAndRebuildItsChip)
{
    struct Way {
        const char* what;
        std::function<void(TimerLogic&, RecordingHooks&)> act;
    };
    const Way ways[] = {
        { "one minute more", [](TimerLogic& l, RecordingHooks&) { l.add_minutes(+1); } },
        { "a preset", [](TimerLogic& l, RecordingHooks&) { l.set_duration(600); } },
        { "a drag",
            [](TimerLogic& l, RecordingHooks& h) {
                l._on_view_drag(h.center + Vec2 { 0, 50 });
                l._on_view_drag_end();
            } },
    };
    for (const Way& way : ways) {
        open_routine();
        logic->_goto_step(2, true);
        end_step();
        ASSERT_EQ(logic->chips()[2].state, State::Done);
        hooks.take();
        way.act(*logic, hooks);
        EXPECT_FALSE(logic->finished()) << way.what;
        EXPECT_EQ(logic->chips()[2].state, State::Current) << way.what;
        Calls calls = hooks.take();
        EXPECT_NE(std::find(calls.begin(), calls.end(), "chips"), calls.end()) << way.what;
    }
}

TEST_F(Routine, NDuringTheWaitGoesToTheNextStepStopped)
{
    open_routine();
    logic->toggle_run();
    end_step();
    logic->_process(2);
    hooks.take();
    logic->key(TimerLogic::Key::NextStep);
    EXPECT_EQ(hooks.take(), (Calls { "play blip", "fade", "sync", "chips", "redraw" }));
    EXPECT_EQ(logic->routine_idx(), 1);
    EXPECT_FALSE(logic->running());
    EXPECT_FALSE(logic->finished());
    logic->_process(10);
    EXPECT_EQ(logic->routine_idx(), 1) << "the wait was cancelled";
    EXPECT_FALSE(logic->running());
}

TEST_F(Routine, NKeepsARunRunningAndDoesNothingAtTheLastStep)
{
    open_routine();
    logic->toggle_run();
    hooks.take();
    logic->key(TimerLogic::Key::NextStep);
    EXPECT_EQ(hooks.take({ "play", "pop" }), (Calls { "play blip", "pop 1" }));
    EXPECT_TRUE(logic->running());

    logic->key(TimerLogic::Key::NextStep);
    EXPECT_EQ(logic->routine_idx(), 2);
    hooks.take();
    logic->key(TimerLogic::Key::NextStep);
    EXPECT_EQ(hooks.take(), Calls {});
    EXPECT_EQ(logic->routine_idx(), 2);

    logic->_on_check(false, "routine_on");
    hooks.take();
    logic->key(TimerLogic::Key::NextStep);
    EXPECT_EQ(hooks.take(), Calls {}) << "routine off";
}

TEST_F(Routine, PressAndResetDuringTheWait)
{
    open_routine();
    logic->toggle_run();
    end_step();
    logic->key(TimerLogic::Key::Restart);
    EXPECT_EQ(logic->routine_idx(), 0);
    EXPECT_FALSE(logic->running());
    EXPECT_EQ(logic->remaining(), 300.0);

    logic->toggle_run();
    end_step();
    logic->toggle_run();
    EXPECT_EQ(logic->routine_idx(), 0);
    EXPECT_TRUE(logic->running());
    logic->_process(10);
    EXPECT_EQ(logic->routine_idx(), 0) << "no wait is left";
}

TEST_F(Routine, AStepThemeTheCatalogueLacksShowsTheChosenTheme)
{
    open_routine(
        "theme = \"party\"\nroutine = [{ label = \"A\", sec = 60, theme = \"licorne\" }, { label = \"B\", sec = 60 }]");
    EXPECT_EQ(logic->_state().theme, "party");
    logic->_on_theme("classic");
    EXPECT_EQ(logic->_state().theme, "classic");
    EXPECT_EQ(logic->cfg().routine[0].theme, "licorne");
    EXPECT_EQ(SettingsFile(cfg_path()).load().routine[0].theme, "licorne");
    logic->key(TimerLogic::Key::NextStep);
    EXPECT_EQ(logic->_state().theme, "classic");
}

TEST_F(Routine, DurationControlsWriteTheCurrentStep)
{
    open_routine();
    logic->key(TimerLogic::Key::NextStep);
    hooks.take();
    logic->add_minutes(+1);
    EXPECT_EQ(hooks.take(), (Calls { "play blip", "editor", "chips", "sync" }));
    EXPECT_EQ(logic->cfg().routine[1].sec, 180);
    EXPECT_EQ(logic->cfg().duration, 300);

    logic->set_duration(600);
    EXPECT_EQ(hooks.take(), (Calls { "play blip", "sync", "editor", "chips" }));
    EXPECT_EQ(logic->routine_idx(), 1) << "on the same step";
    EXPECT_EQ(logic->cfg().routine[1].sec, 600);

    logic->_on_view_drag(hooks.center + Vec2 { 0, 50 });
    logic->_on_view_drag_end();
    EXPECT_EQ(hooks.take(), (Calls { "play tick", "redraw", "sync", "editor", "chips", "play blip" }));
    EXPECT_EQ(SettingsFile(cfg_path()).load().routine[1].sec, 1800);
    EXPECT_EQ(SettingsFile(cfg_path()).load().duration, 300);
}

TEST_F(Routine, SwitchingItOffKeepsTheStepsDuration)
{
    open_routine();
    logic->key(TimerLogic::Key::NextStep);
    hooks.take();
    logic->_on_check(false, "routine_on");
    EXPECT_EQ(hooks.take(), (Calls { "play blip", "chips", "sync", "redraw" }));
    EXPECT_EQ(logic->total(), 120.0);
    EXPECT_EQ(logic->chips(), std::vector<Chip> {});
    EXPECT_EQ(logic->banner_text(), "Bravo !");
    EXPECT_EQ(logic->cfg().duration, 300);
}

TEST_F(Routine, DeletedStepsAreReadClamped)
{
    open_routine();
    logic->key(TimerLogic::Key::NextStep);
    logic->key(TimerLogic::Key::NextStep);
    logic->toggle_run();
    logic->cfg().routine.resize(1);
    logic->_on_routine_changed();
    EXPECT_EQ(logic->_cur_theme(), "mouse");
    end_step();
    EXPECT_EQ(logic->banner_text(), "Bravo ! Tout est fini !");
    logic->add_minutes(+1);
    EXPECT_EQ(logic->cfg().routine[0].sec, 660) << "the last step left takes the duration";
}

} // namespace
