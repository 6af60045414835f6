// The app's first words, on the real binary: as root in another user's home, and where Qt's
// window system cannot be opened or has something to say.
#include "app_run.h"
#include "qt_app.h"

#include <QTest>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <pwd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A pupil's uid, which no passwd entry names.
constexpr uid_t PUPIL = 54321;

QString text_of(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// The exact text the app must print on its error output for a folder owned by PUPIL, final newline
// included, since expect_refused compares the whole output. As the uid has no name, the advice
// uses sudo's "#54321" form, quoted so that a shell does not take the # for the start of a
// comment.
std::string refusal_for(const std::string& place)
{
    return "Mirabouche ne démarre pas en tant que root dans les dossiers d'un autre utilisateur (" + place
        + " est à l'uid 54321, sans nom d'utilisateur) : il faut lancer Mirabouche sous son compte, avec « sudo -u "
          "'#54321' mirabouche ».\n";
}

// Whatever is opened, read, written, made, removed or changed in the folders watched.
class FileWatch {
public:
    // Non-blocking, so that the read in events() fails once the queue is empty and the loop there
    // ends instead of waiting. Close-on-exec keeps the descriptor out of the app that the test
    // starts.
    FileWatch()
        : _fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
    }
    ~FileWatch() { ::close(_fd); }

    // The folder and every folder under it (links are not followed: what they lead to is watched
    // on its own).
    void watch(const fs::path& top)
    {
        // Listed first, as listing them opens them.
        std::vector<fs::path> folders { top };
        // The iterator does not go down into links by default, but is_directory() follows them, so
        // a link to a folder has to be ruled out first.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top))
            if (!entry.is_symlink() && entry.is_directory())
                folders.push_back(entry.path());
        for (const fs::path& folder : folders)
            add(folder);
    }

    // Empties the queue as it reads: a second call gives just what has happened since the first.
    std::vector<std::string> events()
    {
        std::vector<std::string> seen;
        alignas(inotify_event) char buffer[8192];
        for (ssize_t got; (got = ::read(_fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // An event on the watched folder itself carries no name and has a len of 0. Its
                // name must not be read then, as those bytes belong to the next record or to none.
                seen.push_back((_folders[event->wd] / (event->len ? event->name : "")).string() + " mask "
                    + std::to_string(event->mask));
                // Records vary in length: len counts the name with its padding of null bytes, so a
                // step by the name's own length would land short of the next record.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return seen;
    }

private:
    void add(const fs::path& folder)
    {
        // A watch on a folder also reports on the files directly in it. Looking up an owner with
        // stat raises none of these events, so the app can examine the folders and still leave the
        // queue empty.
        const int wd = ::inotify_add_watch(_fd, folder.c_str(),
            IN_OPEN | IN_ACCESS | IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO);
        ASSERT_GE(wd, 0) << folder;
        _folders[wd] = folder;
    }

    int _fd;
    std::map<int, fs::path> _folders;
};

void give_all_to(const fs::path& top, uid_t owner)
{
    // lchown changes a link itself and not what it leads to: chown would hand root's own "shadow"
    // to the pupil through the link in the home. The top is done apart, as the iterator lists what
    // is under a folder and not the folder itself.
    ASSERT_EQ(::lchown(top.c_str(), owner, owner), 0);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top))
        ASSERT_EQ(::lchown(entry.path().c_str(), owner, owner), 0) << entry.path();
}

// Run as root, the test may give folders to another uid; else it says why it cannot.
class StartAsRoot : public ::testing::Test {
protected:
    void SetUp() override
    {
        qt_app();
        if (::geteuid() != 0)
            GTEST_SKIP() << "the pupil's folders are made for another uid, which needs root";
        // A skip in SetUp keeps the test body from running. A uid with a name would be told in
        // other words, and refusal_for is written for an owner without one.
        if (::getpwuid(PUPIL))
            GTEST_SKIP() << "uid 54321 has a name on this machine";
    }
};

void expect_refused(AppRun& run, const std::string& line)
{
    // Waiting for the end first makes the output read below complete. A timeout leaves this helper
    // but not the test that called it.
    ASSERT_TRUE(run.app.waitForFinished(60000));
    EXPECT_EQ(run.app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.app.exitCode(), 1);
    EXPECT_EQ(run.app.readAllStandardError().toStdString(), line);
    EXPECT_EQ(run.app.readAllStandardOutput(), QByteArray());
}

// A pupil's home laid as a trap for root, and a root-only file (a stand-in for /etc/shadow)
// beside a folder only root may write in.
TEST_F(StartAsRoot, InAPupilsHomeNothingIsReadLoadedOrWritten)
{
    struct Case {
        const char* what;
        std::function<void(const fs::path& home, const fs::path& roots)> lay;
    };
    const fs::path settings = fs::path(".local") / "share" / "mirabouche";
    const std::vector<Case> cases = {
        { "the settings file a link to a root-only file",
            [&](const fs::path& home, const fs::path& roots) {
                fs::create_directories(home / settings);
                fs::create_symlink(roots / "shadow", home / settings / "mirabouche.cfg");
            } },
        { "the settings file a dangling link into a root-only folder",
            [&](const fs::path& home, const fs::path& roots) {
                fs::create_directories(home / settings);
                // Nothing named ld.so.preload exists in that folder. An app that saved its
                // settings through the link would create it there, which the watch reports.
                fs::create_symlink(roots / "ld.so.preload", home / settings / "mirabouche.cfg");
            } },
        { "the settings folder a link to a root-only folder",
            [&](const fs::path& home, const fs::path& roots) {
                fs::create_directories(home / ".local" / "share");
                fs::create_symlink(roots, home / settings);
            } },
        { "ALSA's configuration naming a library",
            [&](const fs::path& home, const fs::path& roots) {
                // The two libraries exist but hold plain text: an attempt to load them is enough
                // for the test, as it opens them and so shows in the watch.
                write_file(home / ".asoundrc",
                    "pcm.!default { type trap }\n"
                    "pcm_type.trap { lib \""
                        + (roots / "libasound_module_pcm_trap.so").string()
                        + "\" }\n"
                          "ctl.!default { type trap }\n"
                          "ctl_type.trap { lib \""
                        + (roots / "libasound_module_ctl_trap.so").string() + "\" }\n");
            } },
        { "OpenAL's configuration sending the sound over a root-only file",
            [&](const fs::path& home, const fs::path& roots) {
                // OpenAL's wave driver writes the sound to a file, so starting the sound would
                // write over "shadow".
                write_file(home / ".alsoftrc",
                    "[general]\ndrivers = wave\n[wave]\nfile = " + (roots / "shadow").string() + "\n");
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder home;
        TempFolder roots;
        write_file(roots.path / "shadow", "root:$y$j9T$secret:19000:0:99999:7:::\n");
        ::chmod((roots.path / "shadow").c_str(), 0600);
        for (const char* library : { "libasound_module_pcm_trap.so", "libasound_module_ctl_trap.so" })
            write_file(roots.path / library, "not a library\n");
        ::chmod(roots.path.c_str(), 0700);
        // The trap is laid before the home is given away, so that its files and links belong to
        // the pupil too, while the other folder stays root's.
        c.lay(home.path, roots.path);
        give_all_to(home.path, PUPIL);
        const fs::file_time_type written = fs::last_write_time(roots.path / "shadow");
        // Started after the traps are laid, so that the test's own writes raise no event.
        FileWatch watch;
        watch.watch(home.path);
        watch.watch(roots.path);
        {
            // Offscreen, the app would start whole, its sound too.
            AppRun run(home.path, { { "QT_QPA_PLATFORM", "offscreen" }, { "ALSOFT_DRIVERS", QString() } });
            expect_refused(run, refusal_for("HOME"));
        }
        // Comes before the checks below, as read_file opens "shadow" and would itself raise
        // events.
        EXPECT_EQ(watch.events(), std::vector<std::string>());
        EXPECT_EQ(read_file(roots.path / "shadow"), "root:$y$j9T$secret:19000:0:99999:7:::\n");
        EXPECT_EQ(fs::last_write_time(roots.path / "shadow"), written);
    }
}

// Root's own home, with one of the user's folders set to, or through, a stranger's.
TEST_F(StartAsRoot, AStrangersDataConfigurationCacheOrRuntimeFolderIsRefused)
{
    struct Case {
        const char* variable;
        const char* under;
        std::string place;
    };
    // The second row names a folder that does not exist, so its owner has to be judged from the
    // part of the path that does, which is the stranger's.
    const std::vector<Case> cases = {
        { "XDG_DATA_HOME", "", "XDG_DATA_HOME" },
        { "XDG_DATA_HOME", "not-made-yet/data", "XDG_DATA_HOME" },
        { "XDG_CONFIG_HOME", "", "XDG_CONFIG_HOME" },
        { "XDG_CACHE_HOME", "", "XDG_CACHE_HOME" },
        { "XDG_RUNTIME_DIR", "", "XDG_RUNTIME_DIR" },
        { "XDG_DATA_HOME", "", "~/.local/share" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place + " " + c.under);
        TempFolder roots_home;
        TempFolder stranger;
        ::chmod(stranger.path.c_str(), 0700);
        give_all_to(stranger.path, PUPIL);
        // In the last row "~/.local/share" differs from "XDG_DATA_HOME", so set is false: the
        // variable gets no path, and the stranger's folder is reached through the link at
        // ~/.local. In the other rows the variable itself points there.
        const bool set = c.place == c.variable;
        if (!set)
            fs::create_symlink(stranger.path, roots_home.path / ".local");
        AppRun run(roots_home.path,
            { { "QT_QPA_PLATFORM", "offscreen" }, { c.variable, set ? text_of(stranger.path / c.under) : QString() } });
        expect_refused(run, refusal_for(c.place));
        // Root can write there whatever the mode, so an empty folder shows that the app held back,
        // not that permissions stopped it.
        EXPECT_TRUE(fs::is_empty(stranger.path)) << "nothing made in the stranger's folder";
    }
}

TEST_F(StartAsRoot, TheOwnerIsNamedWhereTheyHaveAName)
{
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        GTEST_SKIP() << "no user nobody on this machine";
    TempFolder runtime;
    ::chmod(runtime.path.c_str(), 0700);
    ASSERT_EQ(::chown(runtime.path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    AppRun run({ { "QT_QPA_PLATFORM", "offscreen" }, { "XDG_RUNTIME_DIR", text_of(runtime.path) } });
    // With a name to give, the refusal uses it twice, for the owner and after "sudo -u", and drops
    // both the uid and the words on a missing user name.
    expect_refused(run,
        "Mirabouche ne démarre pas en tant que root dans les dossiers d'un autre utilisateur (XDG_RUNTIME_DIR est à "
        "nobody) : il faut lancer Mirabouche sous son compte, avec « sudo -u nobody mirabouche ».\n");
}

// The counterpart of the refusals: with a home and a runtime folder of its own, root is let in, so
// it is the folders' owner that decides and not root alone.
TEST_F(StartAsRoot, InItsOwnHomeRootStartsAsEver)
{
    TempFolder runtime;
    ::chmod(runtime.path.c_str(), 0700);
    AppRun run({ { "QT_QPA_PLATFORM", "offscreen" }, { "XDG_RUNTIME_DIR", text_of(runtime.path) } });
    fs::create_directories(run.home.path / ".local" / "share" / "mirabouche");
    expect_running(run);
}

TEST(StartWords, AWindowSystemThatCannotBeOpenedIsToldWithQtsReason)
{
    qt_app();
    AppRun run({ { "DISPLAY", qEnvironmentVariable("DISPLAY") }, { "QT_QPA_PLATFORM", "nosuch" } });
    ASSERT_TRUE(run.app.waitForFinished(60000));
    EXPECT_EQ(run.app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.app.exitCode(), 1);
    const QString said = QString::fromUtf8(run.app.readAllStandardError());
    EXPECT_TRUE(said.startsWith(QString::fromUtf8("Mirabouche n'a pas pu ouvrir le système de fenêtres :\n")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Could not find the Qt platform plugin \"nosuch\"")))
        << said.toStdString();
    // A missing plugin must not be told as a missing screen.
    EXPECT_FALSE(said.contains(QString::fromUtf8("aucun écran"))) << said.toStdString();
}

// What Qt says while the window system opens is held back, and goes out once it is open: here
// its warning on a runtime folder that others may read.
TEST(StartWords, WhatQtSaidWhileOpeningGoesOutOnceTheWindowSystemIsOpen)
{
    qt_app();
    TempFolder runtime;
    ::chmod(runtime.path.c_str(), 0755);
    AppRun run({ { "DISPLAY", qEnvironmentVariable("DISPLAY") }, { "XDG_RUNTIME_DIR", text_of(runtime.path) } });
    QByteArray said;
    // qWaitFor lets events run, so that QProcess takes in the output and notices the app's end. An
    // app that ends early stops the wait at once, and warned is then true as well: the checks on
    // the text and on the state tell the two apart.
    const bool warned = QTest::qWaitFor(
        [&] {
            // Each read takes away what it returns, and the warning may come in pieces, so they
            // are added up before the search.
            said += run.app.readAllStandardError();
            return said.contains("wrong permissions on runtime directory") || run.app.state() == QProcess::NotRunning;
        },
        60000);
    EXPECT_TRUE(warned);
    EXPECT_TRUE(said.contains(
        "QStandardPaths: wrong permissions on runtime directory " + runtime.path.string() + ", 0755 instead of 0700"))
        << said.toStdString();
    EXPECT_EQ(run.app.state(), QProcess::Running) << said.toStdString();
}

}
