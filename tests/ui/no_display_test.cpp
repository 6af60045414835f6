/*
 * Starts the application as a separate process under chosen window system variables and checks how
 * it ends or that it runs. Without a reachable display it must give up with one fixed message and
 * exit code 1; with the offscreen platform or a headless Wayland compositor it must start. The
 * tests call qt_app() before they launch any process, and the last one needs its compositor to
 * outlive the application it serves.
 */
#include "app_run.h"
#include "qt_app.h"
#include "server_process.h"

#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Compared with the whole error output, line break included, so any extra message from Qt or a
// platform plugin fails the test.
const QString NO_DISPLAY = QString::fromUtf8("Mirabouche n'a trouvé aucun écran où s'ouvrir : il lui faut une "
                                             "session graphique (DISPLAY ou WAYLAND_DISPLAY).\n");

TEST(NoDisplay, AStartWithoutADisplaySaysSoInOneFrenchLineAndExitsWithOne)
{
    qt_app();
    // From nothing set at all, through a platform forced without a display, to displays that are
    // named but that nothing is expected to serve, alone and together.
    const std::vector<Variables> cases = {
        {},
        { { "DISPLAY", ":999" } },
        { { "QT_QPA_PLATFORM", "xcb" } },
        { { "WAYLAND_DISPLAY", "wayland-999" }, { "XDG_SESSION_TYPE", "wayland" } },
        { { "WAYLAND_DISPLAY", "wayland-999" }, { "DISPLAY", ":999" } },
        { { "QT_QPA_PLATFORM", "wayland" }, { "WAYLAND_DISPLAY", "wayland-999" } },
    };
    for (const auto& window_system : cases) {
        std::string what;
        for (const auto& [name, value] : window_system)
            what += name.toStdString() + "=" + value.toStdString() + " ";
        SCOPED_TRACE(what.empty() ? "nothing set" : what);
        AppRun run(window_system);
        ASSERT_TRUE(run.app.waitForFinished(60000));
        // Checked along with the code because an exit code means something only after a normal
        // exit, not after a crash.
        EXPECT_EQ(run.app.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.app.exitCode(), 1);
        EXPECT_EQ(QString::fromUtf8(run.app.readAllStandardError()), NO_DISPLAY);
        EXPECT_EQ(run.app.readAllStandardOutput(), QByteArray());
        EXPECT_TRUE(std::filesystem::is_empty(run.home.path)) << "nothing written in the home";
    }
}

TEST(NoDisplay, TheOffscreenPlatformNeedsNone)
{
    qt_app();
    AppRun run(Variables { { "QT_QPA_PLATFORM", "offscreen" } });
    expect_running(run);
}

TEST(NoDisplay, AWaylandCompositorIsADisplay)
{
    qt_app();
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty())
        GTEST_SKIP() << "no Wayland compositor (weston) on this machine";
    TempFolder runtime;
    // The runtime folder of a Wayland session must be open to its owner alone.
    std::filesystem::permissions(runtime.path, std::filesystem::perms::owner_all);
    const QString folder = QString::fromStdString(runtime.path.string());
    // Declared after the folder, so it is destroyed first, also when the test is skipped halfway.
    ServerProcess compositor;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    compositor.setProcessEnvironment(env);
    compositor.setStandardOutputFile(QProcess::nullDevice());
    compositor.setStandardErrorFile(QProcess::nullDevice());
    compositor.start(weston, { "--backend=headless-backend.so", "--socket=mirabouche-test" });
    // A started process is not yet a listening one: the socket's file appearing in the folder is
    // the sign that clients can connect.
    const bool ready = QTest::qWaitFor([&] { return QFile::exists(folder + "/mirabouche-test"); }, 30000);
    if (!ready)
        GTEST_SKIP() << "weston did not start its headless compositor";
    {
        // The inner block ends this run before the compositor is stopped, so the application does
        // not lose its display while it is being checked.
        AppRun run(Variables { { "XDG_RUNTIME_DIR", folder }, { "WAYLAND_DISPLAY", "mirabouche-test" } });
        expect_running(run);
    }
    compositor.end();
    EXPECT_FALSE(QFile::exists(folder + "/mirabouche-test")) << "weston left its socket behind";
}

}
