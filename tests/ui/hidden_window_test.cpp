#include "qt_app.h"
#include "timer/timer_fixture.h"
#include "ui/main_screen.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {

// A frame late at most, on top of the scheduler's own lateness on a busy machine.
constexpr double LATE = 1.0 / 60 + 0.025;

// The real window on its own frame loop and a settings file of its own, shown or unmapped: the
// hidden loop then sleeps until the next sound is due. It keeps the sounds asked for by name, each
// at the logic's clock of the frame that asked for it.
class LiveWindow {
public:
    enum class Shown { Yes, No };

    LiveWindow(const Cfg& cfg, Shown shown)
    {
        write_file(m_folder.path / "mirabouche.cfg", SettingsFile::format(cfg));
        screen = std::make_unique<MainScreen>(SettingsFile(m_folder.path / "mirabouche.cfg"), FrameLoop::Running);
        screen->resize(800, 600);
        screen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        if (shown == Shown::No) {
            screen->windowHandle()->hide();
            EXPECT_TRUE(wait_until([&] { return !screen->windowHandle()->isExposed(); }));
        }
        QObject::connect(screen.get(), &MainScreen::sound_played,
            [this](const QString& name) { heard[name.toStdString()].push_back(screen->logic().anim_t()); });
    }

    // Lets the loop run until done holds, for at most `seconds`.
    void run_until(double seconds, const std::function<bool()>& done)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 1000 * seconds)
            QTest::qWait(10);
    }

    std::unique_ptr<MainScreen> screen;
    Heard heard;

private:
    TempFolder m_folder;
};

// The sounds from the anchor on, by name, in seconds after it.
Heard since(const Heard& heard, double anchor)
{
    Heard after;
    for (const auto& [sound, times] : heard)
        for (double t : times)
            if (t >= anchor)
                after[sound].push_back(t - anchor);
    return after;
}

// Drives the same run once shown and once unmapped; drive returns the run's anchor, a moment that
// both loops share. From their anchors on, each sound comes as many times in both runs and each at
// the same moment, within a render period and a frame. Returns what the shown run heard.
Heard expect_unmapped_as_shown(const Cfg& cfg, const std::function<double(LiveWindow&)>& drive)
{
    const auto heard = [&](LiveWindow::Shown shown) {
        LiveWindow window(cfg, shown);
        const double anchor = drive(window);
        return since(window.heard, anchor);
    };
    const Heard shown = heard(LiveWindow::Shown::Yes);
    expect_same_sounds(shown, heard(LiveWindow::Shown::No), 0.1 + LATE);
    return shown;
}

}

TEST(HiddenWindow, TheLastSecondsTickOnTheSecondAndTheEndSoundsOnTimeWhileUnmapped)
{
    qt_app();
    Cfg cfg;
    cfg.duration = 30;
    cfg.tick_sound = true;
    cfg.end_sound = true;
    LiveWindow window(cfg, LiveWindow::Shown::No);
    MainScreen& screen = *window.screen;

    std::vector<std::pair<QString, double>> heard;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&screen, &MainScreen::sound_played,
        [&](const QString& name) { heard.emplace_back(name, double(clock.nsecsElapsed()) / 1e9); });
    screen.logic().toggle_run();
    // One long frame brings the run to its last seconds; the loop takes it from there.
    screen.frame(26.6);
    heard.clear();
    QTest::qWait(int(1000 * (screen.logic().remaining() + 1.2)));
    ASSERT_TRUE(screen.logic().finished());

    // The ticks of 3, 2 and 1 s left and the end a second apart.
    ASSERT_GE(heard.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(heard[i].first, QStringLiteral("tick")) << i;
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(heard[i].second - heard[i - 1].second, 1.0, LATE) << heard[i].first.toStdString();
    // The mouse's own end sound, then the tune 0.7 s later.
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_EQ(heard[3].first, QStringLiteral("squeak"));
    EXPECT_EQ(heard[4].first, QStringLiteral("lullaby"));
    EXPECT_NEAR(heard[4].second - heard[3].second, 0.7, LATE);
}

// The second step starts by itself 5 s after the chime that ends the first (most of the wait
// skipped in one long frame), ticks each of its three seconds, the first at once, and ends with
// the mouse's squeak and tune: unmapped as shown, counted from the chime.
TEST(HiddenWindow, AStepThatStartsByItselfSoundsAsWhenShown)
{
    qt_app();
    Cfg cfg;
    cfg.tick_sound = true;
    cfg.end_sound = true;
    cfg.warn_last = false;
    cfg.routine_on = true;
    cfg.routine = { { "Un", 2, "mouse" }, { "Deux", 3, "mouse" } };
    const Heard shown = expect_unmapped_as_shown(cfg, [](LiveWindow& window) {
        MainScreen& screen = *window.screen;
        // Right after the frame that chimed, so that the loop's clock loses nothing, and well before
        // the wait's end, so that the loop has woken once since.
        QObject::connect(&screen, &MainScreen::sound_played, [&](const QString& name) {
            if (name == QStringLiteral("chime"))
                QTimer::singleShot(0, &screen, [&] { screen.frame(3.5); });
        });
        screen.logic().toggle_run();
        window.run_until(8, [&] { return window.heard.contains("lullaby"); });
        EXPECT_EQ(window.heard["chime"].size(), 1u);
        return window.heard["chime"].at(0);
    });
    EXPECT_EQ(shown.at("tick").size(), 3u);
}

// A balloon flies off when half of a 61-s run has gone, at 30.5 s left, on no whole second: the
// pop comes as late after that moment unmapped as shown. Most of the first half goes by in one
// long frame.
TEST(HiddenWindow, AThemeSoundAtAChangeOfPartComesAsWhenShown)
{
    qt_app();
    Cfg cfg;
    cfg.theme = "ballons";
    cfg.duration = 61;
    cfg.end_sound = true;
    cfg.warn_last = false;
    const Heard shown = expect_unmapped_as_shown(cfg, [](LiveWindow& window) {
        TimerLogic& logic = window.screen->logic();
        logic.toggle_run();
        window.screen->frame(29.0);
        // Running, the clock and the time left add up to the same sum.
        const double half_at = logic.anim_t() + logic.remaining() - 30.5;
        window.run_until(4, [&] { return logic.remaining() < 30.2; });
        return half_at;
    });
    EXPECT_EQ(shown.at("pop").size(), 1u);
}
