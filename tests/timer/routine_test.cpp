/*
 * Takes a TimerLogic through a routine, a list of steps with their own length and theme, and
 * checks which step is current, what runs next and what is saved. Between two steps lies a wait of
 * five seconds that frames count down, and a press, a reset or a change of step cancels it. Tests
 * that edit change cfg().routine directly and then call the handler for the change; until then the
 * logic has not been told. The second fixture removes steps in each state of the timer and follows
 * the routine on from there.
 */
#include "timer_fixture.h"

namespace {

using Chip = TimerLogic::Chip;
using State = TimerLogic::ChipState;

// The default steps are Ranger with 300 s, Se laver les mains with 120 s and Histoire with 600 s.
// The expected totals in the tests below rest on these.
class Routine : public TimerTest {
protected:
    // The default routine, switched on.
    void open_routine(std::string_view more = "")
    {
        // The extra text comes last and so adds its keys to the same block. The warning is off, so
        // it cannot mix with the sounds of a step's end.
        open("[reglages]\nroutine_on = true\nwarn_last = false\n" + std::string(more));
    }
    // Runs the current step to its end; the last frame is short, as frames are, so that it
    // does not eat into the wait that follows.
    void end_step()
    {
        // Needs a running step with more than 0.25 s left. The wait also counts the frame that
        // ends the step, so one long frame would use up the wait at once.
        logic->_process(logic->remaining() - 0.25);
        logic->_process(0.25);
    }
};

// The first step brings its own duration and theme, and the choice is saved at once. Nothing
// starts to run.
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
    // Construction alone takes the plain duration of 60 s; only start() goes to the first step
    // with its 45 s.
    logic.emplace(hooks, SettingsFile(cfg_path()));
    EXPECT_EQ(logic->total(), 60.0);
    logic->start();
    EXPECT_EQ(
        hooks.take(), (Calls { "palette", "layout", "style pixel", "sync", "chips", "redraw", "sync", "redraw" }));
    EXPECT_EQ(logic->total(), 45.0);
    EXPECT_EQ(logic->_state().theme, "party");
}

// An inner step ends with a chime in place of its theme's end sound. Its chip turns to Done at
// once, while the next one stays Pending until the wait is over.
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

    // The banner right after the end is counted too, which makes 19 banners with the 18 frames
    // that follow.
    Calls banners { logic->banner_text() };
    for (int i = 0; i < 18; ++i) {
        logic->_process(0.25);
        banners.push_back(logic->banner_text());
    }
    EXPECT_EQ(hooks.take({ "play", "pop", "fade" }), Calls {});
    // The seconds are rounded up. The ending frame has already taken 0.25 s, so the banner shows 5
    // at 4.75, 4.5 and 4.25 s, three times; each later number lasts four frames.
    for (const char* n : { "5", "4", "3", "2", "1" })
        EXPECT_EQ(
            std::count(banners.begin(), banners.end(), "Bravo ! Ensuite : Se laver les mains (" + std::string(n) + ")"),
            n[0] == '5' ? 3 : 4)
            << n;

    // The ending frame, the 18 before and this one make 20 frames of 0.25 s. The next step starts
    // without a blip, as nobody pressed anything.
    logic->_process(0.25); // 5 s after the end
    EXPECT_EQ(hooks.take(), (Calls { "fade", "pop 1", "sync", "chips", "redraw", "redraw" }));
    EXPECT_TRUE(logic->running());
    EXPECT_EQ(logic->routine_idx(), 1);
    EXPECT_EQ(logic->total(), 120.0);
    EXPECT_EQ(logic->_state().theme, "bonhomme");
    EXPECT_EQ(logic->chips()[1].state, State::Current);
}

// After the last step there is no wait and no next step, so the timer stays finished until a
// press, which starts the routine over at its first step.
TEST_F(Routine, TheLastStepEndsLikeASingleTimerAndAPressRunsItAgain)
{
    open_routine();
    // The second argument starts the step, so that end_step has a run to finish.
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

// The setting silences the chime but must not hold up the wait; the only sound is the blip of the
// first press.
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

// The number is the index plus one, so the step at index 1 is called 2, on its chip and in the
// banner alike.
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

// Any edit refills a step that is not running, even a new label alone: 200 s left become 300 s. A
// running step keeps its time and total, and only the chips are rebuilt.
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
    // The new length of 60 s is saved but not applied, as the 200 s still to run would exceed it.
    logic->_on_routine_changed();
    EXPECT_EQ(hooks.take(), (Calls { "chips" }));
    EXPECT_EQ(logic->remaining(), 200.0);
    EXPECT_EQ(logic->total(), 300.0);
    EXPECT_EQ(SettingsFile(cfg_path()).load().routine[0].sec, 60) << "saved all the same";
}

// The step is filled with its new length of 30 s and is no longer finished, so the next press runs
// this step and not the whole routine again.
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

// Leaving the finished state turns the last chip from Done to Current. The controls must therefore
// rebuild the chips, or the old state would stay on screen.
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
        // The ways record different calls around it, so only the presence of the rebuild is
        // checked.
        EXPECT_NE(std::find(calls.begin(), calls.end(), "chips"), calls.end()) << way.what;
    }
}

// The key takes the next step at once but leaves it stopped, since nothing runs during the wait.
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
    // Longer than what was left of the wait; a wait still counting would have started a step by
    // now.
    logic->_process(10);
    EXPECT_EQ(logic->routine_idx(), 1) << "the wait was cancelled";
    EXPECT_FALSE(logic->running());
}

// Going on from a running step starts the next one running, hence the pop after the blip. Where
// there is no next step, or no routine, the key is ignored without even a blip.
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

// Both go back to the first step, the reset leaving it stopped and the press running it.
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
    // Passes the end of the old wait, while the first step of 300 s is far from its own end.
    logic->_process(10);
    EXPECT_EQ(logic->routine_idx(), 0) << "no wait is left";
}

// An unknown theme name is kept in the settings and the file, and the chosen theme stands in for
// display only. A step with no theme falls back in the same way.
TEST_F(Routine, AStepThemeTheCatalogueLacksShowsTheChosenTheme)
{
    open_routine(
        "theme = \"party\"\nroutine = [{ label = \"A\", sec = 60, theme = \"licorne\" }, { label = \"B\", sec = 60 }]");
    EXPECT_EQ(logic->_state().theme, "party");
    // With a step's theme unknown, a new choice shows at once.
    logic->_on_theme("classic");
    EXPECT_EQ(logic->_state().theme, "classic");
    EXPECT_EQ(logic->cfg().routine[0].theme, "licorne");
    EXPECT_EQ(SettingsFile(cfg_path()).load().routine[0].theme, "licorne");
    logic->key(TimerLogic::Key::NextStep);
    EXPECT_EQ(logic->_state().theme, "classic");
}

// With the routine on, the duration controls change the current step and leave the plain duration
// at 300 s.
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
    // The first three calls come from the drag itself; the editor and the chips follow with the
    // release, when the step is written.
    EXPECT_EQ(hooks.take(), (Calls { "play tick", "redraw", "sync", "editor", "chips", "play blip" }));
    EXPECT_EQ(SettingsFile(cfg_path()).load().routine[1].sec, 1800);
    EXPECT_EQ(SettingsFile(cfg_path()).load().duration, 300);
}

// The timer goes on with the 120 s of the step it was on, but they are not copied into the plain
// duration. The banner no longer speaks of steps.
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

// The list is cut to one step while the third one runs, so the current index points past its end.
// Reads must then take the last step there is.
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
    // The run kept the 600 s of the removed step as its total, so one minute more writes 660 s
    // into the step that is left.
    logic->add_minutes(+1);
    EXPECT_EQ(logic->cfg().routine[0].sec, 660) << "the last step left takes the duration";
}

// Four steps of their own length and theme, and what the editor's delete button does to them.
class RoutineDeletion : public Routine {
protected:
    // The order matters: the test below uses these values as indexes into its array of names.
    enum class Before { Ready, Paused, Running, Waiting, Finished };

    void open_steps()
    {
        // Each step has its own length and theme, so a mix-up of two steps shows in the remaining
        // time, the picture and the file.
        open_routine("half_signal = true\nroutine = [{ label = \"A\", sec = 60, theme = \"classic\" }, "
                     "{ label = \"B\", sec = 120, theme = \"bonhomme\" }, "
                     "{ label = \"C\", sec = 180, theme = \"party\" }, "
                     "{ label = \"D\", sec = 240, theme = \"soleil\" }]");
    }
    // Step `current` ready, 10 s into its run (paused or running), 2 s into the wait after it, or
    // finished as the last step.
    void bring(int current, Before before)
    {
        // Only Ready leaves the step stopped; the other states all begin with a run.
        logic->_goto_step(current, before != Before::Ready);
        if (before == Before::Paused || before == Before::Running)
            run(10);
        if (before == Before::Paused)
            logic->toggle_run();
        // The same two frames lead to both states: a wait begins after an inner step, while the
        // last step is finished.
        if (before == Before::Waiting || before == Before::Finished)
            end_step();
        if (before == Before::Waiting)
            run(2);
        hooks.take();
    }
    void remove_step(int i)
    {
        logic->cfg().routine.erase(logic->cfg().routine.begin() + i);
        // The list is already shorter when the logic hears of the removal, and i is the place the
        // step had before.
        logic->_on_step_removed(i);
    }
    // The name of the chip that shows current; empty when none does.
    std::string current_chip() const
    {
        for (const Chip& chip : logic->chips())
            if (chip.state == State::Current)
                return chip.name;
        return "";
    }
    // The steps in the file, as "A 60, B 120".
    std::string saved_steps() const
    {
        // Read from the file and not from cfg(), so that a change which was not saved shows.
        std::string text;
        for (const RoutineStep& step : SettingsFile(cfg_path()).load().routine)
            text += (text.empty() ? "" : ", ") + step.label + " " + std::to_string(step.sec);
        return text;
    }
    // What runs after the current step, started if it does not run, has ended: the next step's
    // name, or "fini" after the last.
    std::string what_comes_next()
    {
        if (!logic->running())
            logic->toggle_run();
        // Passes over whatever is left of the step, 110 s or a full length alike.
        end_step();
        if (logic->banner_text() == "Bravo ! Tout est fini !")
            return "fini";
        // The ending frame has already taken 0.25 s of the wait, so this is long enough to reach
        // the next step.
        run(TimerLogic::NEXT_WAIT);
        return logic->running() ? current_chip() : "nothing runs";
    }
};

// Removing an earlier step moves the current index down with its step. Removing the current one
// hands its place to the step after it, or to the one before when it was the last.
TEST_F(RoutineDeletion, TheCurrentStepFollowsItsStepAndTheDurationControlsWriteIt)
{
    using B = Before;
    struct Case {
        Before before;
        int current;
        int removed;
        const char* chip; // the chip shown current, empty for none
        bool running;
        double remaining;
        const char* theme;
        bool fades;
        const char* after_one_more; // the file after +1 min
        const char* next;
    };
    // For example, B runs at index 1 with 110 of 120 s left. Deleting A moves it to index 0 and it
    // runs on at 110 s; deleting B itself puts C there, full at 180 s and running. Any state other
    // than running ends with a full, stopped step.
    const Case cases[] = {
        // A step deleted before the current one: the same step, running on or made ready.
        { B::Running, 1, 0, "B", true, 110, "bonhomme", false, "B 180, C 180, D 240", "C" },
        { B::Paused, 1, 0, "B", false, 120, "bonhomme", false, "B 180, C 180, D 240", "C" },
        { B::Ready, 1, 0, "B", false, 120, "bonhomme", false, "B 180, C 180, D 240", "C" },
        { B::Waiting, 1, 0, "B", false, 120, "bonhomme", false, "B 180, C 180, D 240", "C" },
        { B::Finished, 3, 0, "D", false, 240, "soleil", false, "B 120, C 180, D 300", "fini" },
        // The current step deleted: the one that took its place, running if it ran.
        { B::Running, 1, 1, "C", true, 180, "party", true, "A 60, C 240, D 240", "D" },
        { B::Paused, 1, 1, "C", false, 180, "party", true, "A 60, C 240, D 240", "D" },
        { B::Ready, 1, 1, "C", false, 180, "party", true, "A 60, C 240, D 240", "D" },
        { B::Waiting, 1, 1, "C", false, 180, "party", true, "A 60, C 240, D 240", "D" },
        // A step deleted after the current one.
        { B::Running, 1, 2, "B", true, 110, "bonhomme", false, "A 60, B 180, D 240", "D" },
        { B::Paused, 1, 2, "B", false, 120, "bonhomme", false, "A 60, B 180, D 240", "D" },
        { B::Ready, 1, 2, "B", false, 120, "bonhomme", false, "A 60, B 180, D 240", "D" },
        { B::Waiting, 1, 2, "B", false, 120, "bonhomme", false, "A 60, B 180, D 240", "D" },
        // The last step deleted while current: running, the routine is over; else the step
        // before it is ready.
        { B::Running, 3, 3, "", false, 0, "party", true, "A 60, B 120, C 240", "fini" },
        { B::Paused, 3, 3, "C", false, 180, "party", true, "A 60, B 120, C 240", "fini" },
        { B::Ready, 3, 3, "C", false, 180, "party", true, "A 60, B 120, C 240", "fini" },
        { B::Finished, 3, 3, "C", false, 180, "party", true, "A 60, B 120, C 240", "fini" },
    };
    const std::vector<std::string> names = { "A 60", "B 120", "C 180", "D 240" };
    for (const Case& c : cases) {
        const char* states[] = { "ready", "paused", "running", "waiting", "finished" };
        SCOPED_TRACE(std::string(states[int(c.before)]) + " at " + std::to_string(c.current) + ", deleting "
            + std::to_string(c.removed));
        open_steps();
        bring(c.current, c.before);
        remove_step(c.removed);

        const Calls calls = hooks.take({ "play", "pop", "fade" });
        // The picture fades only when another step takes over, not when the same step has merely
        // moved to a new index.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "fade"), c.fades ? 1 : 0);
        const bool ran_and_went = c.before == B::Running && c.removed == c.current;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "pop 1"), ran_and_went ? 1 : 0)
            << "what takes a running step's place starts or ends with a pop";
        EXPECT_EQ(
            std::count_if(calls.begin(), calls.end(), [](const std::string& k) { return k.starts_with("play"); }), 0)
            << "the editor's buttons do not click, and an end by deletion is silent";
        EXPECT_EQ(current_chip(), c.chip);
        EXPECT_EQ(logic->running(), c.running);
        EXPECT_EQ(logic->remaining(), c.remaining);
        EXPECT_EQ(logic->_state().theme, c.theme);
        // Built from the original lengths, so this fails if the removal also wrote a duration into
        // some step.
        std::string kept;
        for (size_t i = 0; i < names.size(); ++i)
            if (int(i) != c.removed)
                kept += (kept.empty() ? "" : ", ") + names[i];
        EXPECT_EQ(saved_steps(), kept) << "the deletion alone is written";
        // An empty name marks the routine that ended because its last step was removed while
        // running.
        if (!*c.chip) {
            for (const Chip& chip : logic->chips())
                EXPECT_EQ(chip.state, State::Done) << chip.name;
            EXPECT_EQ(logic->banner_text(), "Bravo ! Tout est fini !");
            EXPECT_TRUE(logic->finished());
        }

        // Shows which step the logic takes for current: an index that had not followed would write
        // the minute into a neighbour.
        logic->add_minutes(+1);
        EXPECT_EQ(saved_steps(), c.after_one_more);
        EXPECT_EQ(current_chip(), *c.chip ? c.chip : "C") << "the step that +1 min wrote shows current";
        EXPECT_EQ(what_comes_next(), c.next);
    }
}

// The removal must leave the run as it is. Arming the signals again would repeat half time, and
// refilling the step would move its end.
TEST_F(RoutineDeletion, AStepDeletedBeforeARunningOneLeavesItsSignalsToCome)
{
    open_steps();
    bring(1, Before::Running);
    // B has run 70 of its 120 s, so half time at 60 s left is over and 50 s remain.
    run(60); // half time passed
    hooks.take();
    remove_step(0);
    // Stops 0.25 s before the end, which the next frame then reaches exactly.
    run(49.75);
    EXPECT_EQ(hooks.take({ "play" }), Calls {}) << "half time is not heard twice";
    logic->_process(0.25);
    EXPECT_EQ(hooks.take({ "play" }), (Calls { "play chime" })) << "its end when it was due";
}

// The step that takes over starts full and with its own signals. It is now at index 0, and the
// step after it must still be waiting its turn.
TEST_F(RoutineDeletion, ARunningStepDeletedHandsOverAsNWouldAndTheStepAfterItStillFollows)
{
    open_steps();
    bring(0, Before::Running);
    remove_step(0);
    EXPECT_EQ(hooks.take({ "fade", "pop", "chips", "sync" }), (Calls { "fade", "pop 1", "sync", "chips" }));
    EXPECT_EQ(logic->chips(),
        (std::vector<Chip> { { State::Current, "B" }, { State::Pending, "C" }, { State::Pending, "D" } }));
    // B started at 120 s, so 60 s later it is at its half, whatever the removed step had already
    // run.
    run(60);
    EXPECT_EQ(hooks.take({ "play" }), (Calls { "play half" })) << "the new step's own half time";
}

} // namespace
