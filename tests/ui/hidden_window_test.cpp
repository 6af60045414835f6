#include "qt_app.h"
#include "timer/timer_fixture.h"
#include "ui/main_screen.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

// The real window on its own frame loop, unmapped: the loop then sleeps until the next sound is
// due, and every sound still comes on time.
TEST(HiddenWindow, TheLastSecondsTickOnTheSecondAndTheEndSoundsOnTimeWhileUnmapped)
{
    qt_app();
    TempFolder folder;
    const auto path = folder.path / "mirabouche.cfg";
    Cfg cfg;
    cfg.duration = 30;
    cfg.tick_sound = true;
    cfg.end_sound = true;
    write_file(path, SettingsFile::format(cfg));
    MainScreen screen(SettingsFile(path), FrameLoop::Running);
    screen.resize(800, 600);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));

    screen.windowHandle()->hide();
    QElapsedTimer wait;
    wait.start();
    while (screen.windowHandle()->isExposed() && wait.elapsed() < 3000)
        QTest::qWait(10);
    ASSERT_FALSE(screen.windowHandle()->isExposed());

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

    // The ticks of 3, 2 and 1 s left and the end a second apart, each a frame late at most, on
    // top of the scheduler's own lateness on a busy machine.
    constexpr double LATE = 1.0 / 60 + 0.025;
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
