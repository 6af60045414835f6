#pragma once

#include "timer/timer_fixture.h"

#include <QProcess>
#include <filesystem>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

// Variables for the app's environment; a null value leaves the variable out.
using Variables = std::vector<std::pair<QString, QString>>;

// The app itself, started with only the window system's variables given, its home (one of its
// own, empty, unless given) holding every folder of its user.
struct AppRun {
    explicit AppRun(const Variables& variables) { start(home.path, variables); }
    AppRun(const std::filesystem::path& home_given, const Variables& variables) { start(home_given, variables); }
    ~AppRun()
    {
        app.kill();
        app.waitForFinished();
    }

    TempFolder home;
    QProcess app;

private:
    void start(const std::filesystem::path& home_used, const Variables& variables)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM",
                 "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME" })
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), QString::fromStdString(home_used.string()));
        for (const auto& [name, value] : variables) {
            if (value.isNull())
                env.remove(name);
            else
                env.insert(name, value);
        }
        app.setProcessEnvironment(env);
        app.start(QStringLiteral(MIRABOUCHE_APP), {});
    }
};

// Started where it can open a window, the app runs until it is stopped.
inline void expect_running(AppRun& run)
{
    ASSERT_TRUE(run.app.waitForStarted());
    EXPECT_FALSE(run.app.waitForFinished(3000)) << run.app.readAllStandardError().toStdString();
}
