/*
 * Checks how the settings file is read, written and recovered, both straight through SettingsFile
 * and through a TimerLogic that loads at construction and saves when a choice changes. The state
 * carried from one run to the next is the file on disk, so a test plays a restart by building a
 * new TimerLogic or SettingsFile on the same path. Crashes and concurrent windows are played with
 * forked children, which leave through _Exit or a kill and so never return into the test runner.
 * Comparisons lean on parse and format being inverses for text the app wrote itself.
 */
#include "settings_fixture.h"

#include <csignal>
#include <functional>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST_F(SettingsFileTest, FirstStartHasTheDefaultsAndWritesNothing)
{
    RecordingHooks hooks;
    TimerLogic logic(hooks, SettingsFile(cfg_path()));
    logic.start();
    // Thirty ticks of 0.1 make three seconds of running, so a write put off to a later tick would
    // show as well as one made at start.
    for (int i = 0; i < 30; ++i)
        logic._process(0.1);

    EXPECT_EQ(logic.cfg(), defaults());
    EXPECT_EQ(logic.cfg().theme, "mouse");
    EXPECT_EQ(logic.cfg().routine.size(), 3u);
    EXPECT_EQ(logic.total(), 300.0);
    EXPECT_FALSE(std::filesystem::exists(cfg_path()));
    // Even the folder must not appear: it is made by a first save, not by a look at the path.
    EXPECT_FALSE(std::filesystem::exists(folder.path / "mirabouche"));
}

// One text and what it should change. The expectation edits a fresh copy of the defaults, so an
// empty lambda says that the text has no effect at all.
struct LoadCase {
    const char* what;
    std::string_view text;
    std::function<void(Cfg&)> expect; // applied to the defaults
};

TEST_F(SettingsFileTest, LoadingClampsAndFallsBack)
{
    // Numbers out of range go to the nearest bound (color 12 gives 7, duration 10 gives 30 and
    // 10000 gives 5940), while a value of the wrong type or an unknown name falls back to the
    // default. One bad key costs only itself; a text that does not parse costs everything.
    const LoadCase cases[] = {
        { "colour above the last", "[reglages]\ncolor = 12", [](Cfg& c) { c.color = 7; } },
        { "negative colour", "[reglages]\ncolor = -3", [](Cfg& c) { c.color = 0; } },
        { "real colour truncates", "[reglages]\ncolor = 2.9", [](Cfg& c) { c.color = 2; } },
        { "short duration", "[reglages]\nduration = 10", [](Cfg& c) { c.duration = 30; } },
        { "long duration", "[reglages]\nduration = 10000", [](Cfg& c) { c.duration = 5940; } },
        { "huge duration", "[reglages]\nduration = 9223372036854775807", [](Cfg& c) { c.duration = 5940; } },
        { "unknown theme", "[reglages]\ntheme = \"licorne\"", [](Cfg&) {} },
        { "known theme", "[reglages]\ntheme = \"party\"", [](Cfg& c) { c.theme = "party"; } },
        { "unknown style", "[reglages]\nstyle = \"aquarelle\"", [](Cfg&) {} },
        { "unknown layout", "[reglages]\nlayout = \"grand\"", [](Cfg&) {} },
        { "some keys only", "[reglages]\nnight = true\nstyle = \"craie\"\nduration = 600",
            [](Cfg& c) {
                c.night = true;
                c.style = "craie";
                c.duration = 600;
            } },
        { "empty routine", "[reglages]\nroutine_on = true\nroutine = []", [](Cfg& c) { c.routine_on = true; } },
        { "routine not a list", "[reglages]\nroutine = 5", [](Cfg&) {} },
        { "routine of no records", "[reglages]\nroutine = [1, \"a\"]", [](Cfg&) {} },
        { "steps of wrong kinds",
            "[reglages]\nroutine = [{ label = 5, sec = \"long\", theme = 3 }, 7, { label = \"Lire\" }]",
            [](Cfg& c) {
                // The two records stay, with 300 seconds and empty texts for what is missing or of
                // the wrong kind; the bare 7 between them is dropped without leaving an empty
                // step.
                c.routine = { { "", 300, "" }, { "Lire", 300, "" } };
            } },
        { "unknown step theme kept", "[reglages]\nroutine = [{ label = \"A\", sec = 45, theme = \"licorne\" }]",
            [](Cfg& c) {
                // Unlike the theme of the settings themselves, a step's unknown theme is not
                // replaced, so it survives a load followed by a save.
                c.routine = { { "A", 45, "licorne" } };
            } },
        { "wrong types", "[reglages]\ndigits = \"oui\"\ncolor = \"rouge\"\nduration = [1]\ntheme = 4\nnight = 1",
            [](Cfg&) {} },
        { "not TOML at all", "\x89PNG\r\n\x1a\n this = is [ not", [](Cfg&) {} },
        { "keys outside the section", "theme = \"party\"\n[autre]\ncolor = 3", [](Cfg&) {} },
        { "empty file", "", [](Cfg&) {} },
        { "a letter toml++ trips on", "[reglages]\n\xd0\x8f\xdb\xa4 = 1\ncolor = 3", [](Cfg&) {} },
        { "the first eight records of a long routine",
            "[reglages]\nroutine = [0, { sec = 1 }, { sec = 2 }, \"x\", { sec = 3 }, { sec = 4 }, { sec = 5 }, "
            "{ sec = 6 }, { sec = 7 }, [], { sec = 8 }, { sec = 9 }, { sec = 10 }]",
            [](Cfg& c) {
                // Entries that are not records do not count towards the eight: the 0, the "x" and
                // the [] are passed over, so the steps kept are sec 1 to 8, and 9 and 10 fall off.
                // A sec of 1 also shows that steps are not raised to the 30 seconds that bound
                // duration.
                c.routine.clear();
                for (int sec = 1; sec <= 8; ++sec)
                    c.routine.push_back({ "", sec, "" });
            } },
        { "long names keep 24 characters",
            "[reglages]\nroutine = [{ label = \"Brosser les dents du haut et du bas\" }, "
            "{ label = \"éééééééééééééééééééééééééééé\" }, { label = "
            "\"🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷\" "
            "}, "
            "{ label = \"Exactement vingt-quatre.\" }]",
            [](Cfg& c) {
                // The limit counts characters, not bytes: é takes two bytes in UTF-8 and the tooth
                // four, so a cut at 24 bytes would keep only six teeth. The last label has exactly
                // 24 characters and stays whole.
                c.routine = { { "Brosser les dents du hau", 300, "" }, { "éééééééééééééééééééééééé", 300, "" },
                    { "🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷🦷"
                      "🦷",
                        300, "" },
                    { "Exactement vingt-quatre.", 300, "" } };
            } },
    };
    for (const LoadCase& c : cases) {
        Cfg expected = defaults();
        c.expect(expected);
        EXPECT_EQ(SettingsFile::parse(c.text), expected) << c.what;
    }
}

// The quotes and backslash in a label check the escaping, and the empty label and theme check that
// blanks come back as blanks and not as fallbacks.
TEST_F(SettingsFileTest, WritesEveryKeyInOrderAndReadsItBack)
{
    Cfg cfg = defaults();
    cfg.theme = "party";
    cfg.color = 5;
    cfg.duration = 1234;
    cfg.night = true;
    cfg.style = "tele";
    cfg.layout = "epure";
    cfg.routine_on = true;
    cfg.routine = { { "Ranger \"vite\" \\ ici", 45, "licorne" }, { "", 3600, "" }, { "Goûter é", 90, "mouse" } };
    SettingsFile file(cfg_path());
    ASSERT_TRUE(file.save(cfg));

    EXPECT_EQ(file.load(), cfg);
    std::istringstream text(*read_file(cfg_path()));
    std::string line;
    std::getline(text, line);
    EXPECT_EQ(line, "[reglages]");
    // Gathers the names of the top-level keys. The routine's records are on indented lines, which
    // the test on the first character leaves out; it comes after the search for " = ", so front()
    // is never called on an empty line.
    std::vector<std::string> keys;
    while (std::getline(text, line))
        if (line.find(" = ") != std::string::npos && line.front() != ' ')
            keys.push_back(line.substr(0, line.find(" = ")));
    // The expected order comes from the key table itself, so a key in the table that the writer
    // forgets, or writes elsewhere, fails here.
    std::vector<std::string> order;
    for (const CfgKey& k : CFG_KEYS)
        order.emplace_back(k.name);
    EXPECT_EQ(keys, order);
}

// A file-size limit makes every write stop after a few bytes, as a full disk would.
class FileSizeLimit {
public:
    // Past the limit the kernel sends SIGXFSZ, which by default ends the process. It is ignored
    // before the limit is set, so that write fails with an error instead. Only the soft limit is
    // lowered: an unprivileged process could not raise a lowered hard limit again.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &_old);
        _old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted before the signal gets its old handler back, so there is no moment when
    // a long write could kill the test.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _old_handler);
    }

private:
    rlimit _old {};
    void (*_old_handler)(int) = nullptr;
};

TEST_F(SettingsFileTest, AWriteThatFailsHalfwayLeavesThePreviousFileAndTheAppGoesOn)
{
    RecordingHooks hooks;
    TimerLogic logic(hooks, SettingsFile(cfg_path()));
    logic.start();
    logic.add_minutes(+1);
    const std::string before = *read_file(cfg_path());
    ASSERT_EQ(SettingsFile::parse(before).duration, 360);

    {
        // 64 bytes are less than a whole record, so a save starts and then fails partway. The
        // limit holds for the whole process and ends with this block, before the save that must
        // succeed.
        FileSizeLimit limit(64);
        logic.add_minutes(+1);
        logic._process(0.1);
        EXPECT_FALSE(SettingsFile(cfg_path()).save(logic.cfg())) << "a failed write is told as one";
    }
    EXPECT_EQ(read_file(cfg_path()), before);
    // The choice stays in memory although its save failed: 300 at start, 360 saved, 420 not saved.
    // That is what lets the next save bring it to disk.
    EXPECT_EQ(logic.cfg().duration, 420);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cfg_path().parent_path()), {}), 1)
        << "the half-written file is gone";

    // The next change writes the whole record, the failed change included.
    logic._on_check(true, "night");
    Cfg saved = SettingsFile(cfg_path()).load();
    EXPECT_EQ(saved.duration, 420);
    EXPECT_TRUE(saved.night);
}

TEST_F(SettingsFileTest, AFileOfThousandsOfStepsGivesEightShortOnes)
{
    std::string text = "[reglages]\nroutine_on = true\nroutine = [\n";
    for (int i = 0; i < 5000; ++i)
        text += "  { label = \"" + std::string(300, char('a' + i % 26)) + "\", sec = 60, theme = \"mouse\" },\n";
    text += "]\n";
    ASSERT_GT(text.size(), 1'500'000u);
    write_file(cfg_path(), text);

    const Cfg cfg = SettingsFile(cfg_path()).load();
    ASSERT_EQ(cfg.routine.size(), MAX_STEPS);
    // Each label was 300 times one letter, starting at 'a' for the first step, so the first eight
    // run from 'a' to 'h' and a skipped or reordered step would show.
    for (size_t i = 0; i < MAX_STEPS; ++i)
        EXPECT_EQ(cfg.routine[i], (RoutineStep { std::string(24, char('a' + i)), 60, "mouse" }));
}

// A process that saves a burst of changes as fast as it can, until it is killed.
pid_t start_saving_changes(const std::filesystem::path& data_home)
{
    // The parent returns at once with the child's pid, or with -1 for the caller to check. The
    // environment is changed after the fork, so only the child sees the new data folder.
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    ::setenv("XDG_DATA_HOME", data_home.c_str(), 1);
    RecordingHooks hooks;
    TimerLogic logic(hooks, SettingsFile(SettingsFile::default_path()));
    logic.start();
    // The count is a ceiling, so that a child nobody kills still ends. Minutes go down and up in
    // turn, which keeps the duration near its start instead of at a bound where nothing would
    // change, and the label's number varies the length of the text.
    for (int i = 0; i < 100'000; ++i) {
        logic.add_minutes(i % 2 ? +1 : -1);
        logic._on_check(i % 3 == 0, "night");
        logic.cfg().routine[0].label = "Ranger " + std::to_string(i % 1000);
        logic._on_routine_changed();
        hooks.take();
    }
    std::_Exit(0);
}

TEST_F(SettingsFileTest, AKillAtAnyMomentOfABurstOfChangesLeavesOneWholeFile)
{
    const std::filesystem::path data_home = folder.path / "data";
    const std::filesystem::path settings = data_home / "mirabouche" / "mirabouche.cfg";
    // The fixed seed repeats the same delays from run to run, though where in a save the kill
    // lands still depends on the scheduler.
    std::mt19937 random(12);
    std::uniform_int_distribution<int> micros(0, 40'000);
    for (int round = 0; round < 40; ++round) {
        const pid_t child = start_saving_changes(data_home);
        ASSERT_GT(child, 0);
        ::usleep(useconds_t(micros(random)));
        ::kill(child, SIGKILL);
        // Waiting for the child's end comes before looking at the folder, so nothing is still
        // being written. A child that finished by itself would make the round prove nothing, hence
        // the check that a signal ended it.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the burst ended before the kill, round " << round;

        // The app starts again on what the kill left.
        RecordingHooks hooks;
        // Built before the folder is listed, because it is this start that clears a hidden file
        // left by the kill. The data folder is shared by the rounds, so later ones also start over
        // an existing file.
        TimerLogic logic(hooks, SettingsFile(settings));
        if (!std::filesystem::exists(settings))
            continue; // killed before its first write
        const std::string text = *read_file(settings);
        // A record cut short would parse to the defaults or to fewer values, and formatting those
        // would not give the same text back.
        EXPECT_EQ(SettingsFile::format(SettingsFile::parse(text)), text) << "round " << round;
        EXPECT_EQ(logic.cfg(), SettingsFile::parse(text)) << "round " << round;
        EXPECT_EQ(names_in(settings.parent_path()), std::vector<std::string> { "mirabouche.cfg" }) << "round " << round;
    }
}

TEST_F(SettingsFileTest, FiveKeystrokesInAStepNameWriteTheFileFiveTimes)
{
    RecordingHooks hooks;
    TimerLogic logic(hooks, SettingsFile(cfg_path()));
    logic.start();
    // A reference into the live settings, edited in place; the file changes only at
    // _on_routine_changed, so the clear() below writes nothing by itself.
    std::string& label = logic.cfg().routine[0].label;
    label.clear();
    for (char c : std::string("Jouer")) {
        label.push_back(c);
        logic._on_routine_changed();
        EXPECT_EQ(SettingsFile(cfg_path()).load().routine[0].label, label);
    }
}

TEST_F(SettingsFileTest, APersonsOwnCopiesSurviveAStartAndOnlyTheWritersLeftoversGo)
{
    write_file(cfg_path(), "[reglages]\nduration = 600\n");
    // Near misses of the writer's own pattern: a hidden name with too short an ending, and a
    // six-character ending without the hidden prefix. Only the full form, as in .saving-Ab12cD
    // below, is removed. The list is in the order names_in gives.
    const std::vector<std::string> theirs = { ".mirabouche.cfg.saving-ab", "mirabouche.cfg", "mirabouche.cfg.2024-1",
        "mirabouche.cfg.a1B2c3", "mirabouche.cfg.backup", "mirabouche.cfg.copie1" };
    for (const std::string& name : theirs)
        if (name != "mirabouche.cfg")
            write_file(cfg_path().parent_path() / name, "# mes réglages\n");
    write_file(cfg_path().parent_path() / ".mirabouche.cfg.saving-Ab12cD", "[reglages]\nduration =");

    RecordingHooks hooks;
    TimerLogic logic(hooks, SettingsFile(cfg_path()));
    EXPECT_EQ(logic.cfg().duration, 600);
    EXPECT_EQ(names_in(cfg_path().parent_path()), theirs);
    EXPECT_EQ(read_file(cfg_path().parent_path() / "mirabouche.cfg.backup"), "# mes réglages\n");
}

// A second window that starts while the first saves as fast as it can clears the leftovers of
// earlier runs, never the first window's file in the making.
TEST_F(SettingsFileTest, AWindowStartingWhileAnotherSavesLeavesItsSavesWhole)
{
    const std::filesystem::path path = cfg_path();
    ASSERT_TRUE(SettingsFile(path).save(defaults()));
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        SettingsFile file(path);
        Cfg cfg = defaults();
        int failed = 0;
        for (int i = 0; i < 500; ++i) {
            cfg.duration = 60 + i % 100;
            failed += !file.save(cfg);
        }
        // An exit status keeps only eight bits, so 256 failures would read as 0; the cap keeps a
        // failing count from looking like success.
        std::_Exit(std::min(failed, 100));
    }
    int status = 0;
    int starts = 0;
    // With WNOHANG, waitpid gives 0 while the saver runs, and its pid once it has ended, which
    // also fills in the status. Each turn is one more window starting on the file.
    while (::waitpid(saver, &status, WNOHANG) == 0) {
        EXPECT_GE(SettingsFile(path).load().duration, 60);
        ++starts;
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed while " << starts << " windows started";
    EXPECT_EQ(names_in(path.parent_path()), std::vector<std::string> { "mirabouche.cfg" });
}

TEST_F(SettingsFileTest, AFileThatDoesNotParseIsKeptBesideBeforeTheFirstSaveOverIt)
{
    // A hand-made routine of seven steps, one quote missing.
    std::string broken = "[reglages]\nroutine_on = true\nroutine = [\n";
    // Only the fourth label lacks its closing quote, which is enough to make the whole text
    // unparseable.
    for (int i = 1; i <= 7; ++i)
        broken += "  { label = \"Étape " + std::to_string(i) + (i == 4 ? "" : "\"") + ", sec = 60, theme = \"\" },\n";
    broken += "]\n";
    write_file(cfg_path(), broken);
    std::filesystem::permissions(cfg_path(), std::filesystem::perms(0640));
    const std::filesystem::path kept = cfg_path().string() + ".illisible";
    {
        RecordingHooks hooks;
        TimerLogic logic(hooks, SettingsFile(cfg_path()));
        EXPECT_EQ(logic.cfg(), defaults());
        EXPECT_EQ(read_file(cfg_path()), broken) << "nothing is written at start";
        logic.add_minutes(+1);
        // A second save in the same run: by then the file is the app's own, so no second copy is
        // made.
        logic._on_check(true, "night");
    }
    EXPECT_EQ(read_file(kept), broken);
    EXPECT_EQ(mode_of(kept), std::filesystem::perms(0640));
    EXPECT_EQ(SettingsFile(cfg_path()).load().duration, 360);
    EXPECT_EQ(
        names_in(cfg_path().parent_path()), (std::vector<std::string> { "mirabouche.cfg", "mirabouche.cfg.illisible" }))
        << "one copy, at the first save only";

    // Broken again later: a second copy, the first one untouched.
    write_file(cfg_path(), "[reglages\n");
    {
        RecordingHooks hooks;
        TimerLogic logic(hooks, SettingsFile(cfg_path()));
        logic.add_minutes(+1);
    }
    EXPECT_EQ(read_file(kept), broken);
    // The first name is taken, so the new copy gets a number rather than replacing the earlier
    // one.
    EXPECT_EQ(read_file(cfg_path().string() + ".illisible-2"), "[reglages\n");

    // A file that parses is readable, however wrong its values: kept as the person's original.
    write_file(cfg_path(), "[reglages]\ndigits = \"oui\"\nroutine = 5\n");
    {
        RecordingHooks hooks;
        TimerLogic logic(hooks, SettingsFile(cfg_path()));
        logic.add_minutes(+1);
    }
    EXPECT_EQ(names_in(cfg_path().parent_path()),
        (std::vector<std::string> {
            "mirabouche.cfg", "mirabouche.cfg.illisible", "mirabouche.cfg.illisible-2", "mirabouche.cfg.original" }));
}

TEST_F(SettingsFileTest, SavesKeepTheFilesModeAndANewFileHasTheUsualOne)
{
    for (unsigned mode : { 0600u, 0640u, 0664u, 0606u }) {
        write_file(cfg_path(), "[reglages]\n");
        std::filesystem::permissions(cfg_path(), std::filesystem::perms(mode));
        // Two saves, because the second one replaces a file the first has written: the mode must
        // carry over from one to the next.
        SettingsFile file(cfg_path());
        file.load();
        ASSERT_TRUE(file.save(defaults()));
        ASSERT_TRUE(file.save(defaults()));
        EXPECT_EQ(mode_of(cfg_path()), std::filesystem::perms(mode)) << std::oct << mode;
    }
    // A new file gets 0666 without the bits of the umask: 022 gives 0644, 077 gives 0600 and 002
    // gives 0664. The old file is removed first, or its mode would be kept instead.
    for (auto [mask, mode] : { std::pair { 022u, 0644u }, { 077u, 0600u }, { 002u, 0664u } }) {
        std::filesystem::remove(cfg_path());
        Umask umask(mask);
        ASSERT_TRUE(SettingsFile(cfg_path()).save(defaults()));
        EXPECT_EQ(mode_of(cfg_path()), std::filesystem::perms(mode)) << "umask " << std::oct << mask;
    }
}

TEST_F(SettingsFileTest, AReadOnlyFileIsLeftAsItIsAndTheChoicesLastForThisRun)
{
    const std::string locked = "[reglages]\nduration = 600\nnight = true\n";
    write_file(cfg_path(), locked);
    std::filesystem::permissions(cfg_path(), std::filesystem::perms(0444));
    RecordingHooks hooks;
    TimerLogic logic(hooks, SettingsFile(cfg_path()));
    logic.add_minutes(+1);
    logic._on_check(false, "night");
    EXPECT_EQ(logic.cfg().duration, 660);
    EXPECT_FALSE(logic.cfg().night);
    EXPECT_EQ(read_file(cfg_path()), locked);
    EXPECT_EQ(mode_of(cfg_path()), std::filesystem::perms(0444));
    EXPECT_EQ(names_in(cfg_path().parent_path()), std::vector<std::string> { "mirabouche.cfg" });

    // Unlocked, the next change writes the whole record.
    std::filesystem::permissions(cfg_path(), std::filesystem::perms(0644));
    // From the 660 held in memory to 720. The night choice made while the file was locked is saved
    // along with it.
    logic.add_minutes(+1);
    const Cfg saved = SettingsFile(cfg_path()).load();
    EXPECT_EQ(saved.duration, 720);
    EXPECT_FALSE(saved.night);
}

TEST(SettingsPath, FollowsXdgDataHomeElseHome)
{
    const TempFolder home;
    const std::string share = (home.path / ".local/share/mirabouche/mirabouche.cfg").string();
    struct Case {
        const char* xdg;
        std::string expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset, and the path then comes from HOME.
    const Case cases[] = {
        { "/data/moi", "/data/moi/mirabouche/mirabouche.cfg" },
        { nullptr, share },
        { "", share },
        { "relatif/donnees", share },
    };
    // Copies the value, since a later setenv may invalidate what getenv returned, and keeps unset
    // apart from empty so that restore can put back either.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& v) {
        v ? setenv(name, v->c_str(), 1) : unsetenv(name);
    };
    const auto old_xdg = saved("XDG_DATA_HOME"), old_home = saved("HOME");
    setenv("HOME", home.path.c_str(), 1);
    for (const Case& c : cases) {
        c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
        // A mismatch is recorded without leaving the test, so the two variables are still restored
        // for the tests that follow in this process.
        EXPECT_EQ(SettingsFile::default_path(), c.expected) << (c.xdg ? c.xdg : "unset");
    }
    restore("XDG_DATA_HOME", old_xdg);
    restore("HOME", old_home);
}

} // namespace
