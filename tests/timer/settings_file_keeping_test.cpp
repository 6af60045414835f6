/*
 * Sets links, special files, hand-made text, another group or a missing home in the way of the
 * settings, then checks what a run leaves on disk. The tests build their state under the fixture's
 * folder, go through SettingsFile, TimerLogic or keep_beside, and compare bytes, modes, link
 * targets and often the full list of names, so that a stray copy or temporary file fails them too.
 * Where nothing can be saved, the change must still hold in memory. random_record and random_label
 * feed the round trip of saving and loading, which needs records that load back exactly equal.
 */
#include "settings_fixture.h"
#include "storage/kept_copy.h"
#include "timer/looks.h"
#include "timer/styles.h"

#include <functional>
#include <optional>
#include <pwd.h>
#include <random>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

// Keeps the real file in a folder apart from the one that holds the link, so that what a save
// leaves beside the one and beside the other can be checked separately.
class SettingsLinkTest : public SettingsFileTest {
protected:
    // Only names the folder. The first link test leaves it to save() to make it; a test that needs
    // it before any save makes it itself.
    fs::path dotfiles() const { return folder.path / "dotfiles"; }
    fs::path target() const { return dotfiles() / "mirabouche.toml"; }
};

TEST_F(SettingsLinkTest, ALinkAndALinkToALinkStayLinksAndTheFileTheyLeadToTakesTheChange)
{
    struct Case {
        const char* what;
        std::vector<std::pair<fs::path, fs::path>> links; // made in this order: where, pointing to
    };
    // A third folder, so that each relative link starts from a different place: a link's text is
    // resolved from the folder that holds the link, not from the one the app runs in or the one
    // the chain began in.
    const fs::path chain = folder.path / "liens" / "reglages";
    const Case cases[] = {
        { "absolute link", { { cfg_path(), target() } } },
        { "relative link to a relative link",
            { { chain, "../dotfiles/mirabouche.toml" }, { cfg_path(), "../liens/reglages" } } },
    };
    for (const Case& c : cases) {
        fs::remove_all(folder.path / "mirabouche");
        fs::remove_all(folder.path / "liens");
        fs::create_directories(cfg_path().parent_path());
        fs::create_directories(chain.parent_path());
        Cfg made = defaults();
        made.duration = 600;
        // Written by the app itself and not by hand, so the run below has no reason to keep an
        // original, and the target must be alone in its folder at the end.
        ASSERT_TRUE(SettingsFile(target()).save(made));
        for (const auto& [where, to] : c.links)
            fs::create_symlink(to, where);

        // Adds one minute to the 600 seconds and turns night on, so both changes must arrive in
        // the target: 600 + 60 = 660.
        run_with_two_changes(cfg_path());

        const Cfg saved = SettingsFile(target()).load();
        EXPECT_EQ(saved.duration, 660) << c.what;
        EXPECT_TRUE(saved.night) << c.what;
        // read_symlink gives the link's own text, so a relative link rewritten as an absolute one
        // would fail here even though it leads to the same file.
        for (const auto& [where, to] : c.links)
            EXPECT_EQ(fs::read_symlink(where), to) << c.what << ": " << where;
        EXPECT_EQ(names_in(dotfiles()), Names { "mirabouche.toml" }) << c.what << ": nothing left beside the target";
        EXPECT_EQ(names_in(cfg_path().parent_path()), Names { "mirabouche.cfg" }) << c.what;
    }
}

TEST_F(SettingsLinkTest, ALinkToNoFileYetMakesItsTarget)
{
    fs::create_directories(cfg_path().parent_path());
    fs::create_directories(dotfiles());
    fs::create_symlink(target(), cfg_path());
    run_with_two_changes(cfg_path());
    EXPECT_TRUE(fs::is_symlink(cfg_path()));
    // With no file behind the link the run starts from the defaults, 300 seconds, and one minute
    // more makes 360.
    EXPECT_EQ(SettingsFile(target()).load().duration, 360);
}

TEST_F(SettingsLinkTest, ALoopOfLinksIsNeverReplaced)
{
    const fs::path other = cfg_path().parent_path() / "autre.cfg";
    fs::create_directories(cfg_path().parent_path());
    fs::create_symlink(other, cfg_path());
    // Each link now points to the other, so opening either fails and there is no final target to
    // write to. A save that renamed its new file over the link would break the loop and lose the
    // link.
    fs::create_symlink(cfg_path(), other);
    RecordingHooks hooks;
    TimerLogic logic(hooks, SettingsFile(cfg_path()));
    EXPECT_EQ(logic.cfg(), defaults());
    logic.add_minutes(+1);
    EXPECT_EQ(logic.cfg().duration, 360) << "the choices last for the run";
    EXPECT_EQ(fs::read_symlink(cfg_path()), other);
    EXPECT_EQ(fs::read_symlink(other), cfg_path());
}

// Opening a FIFO to read waits for a writer, for ever when none comes; a start that tried would
// never return here.
TEST_F(SettingsFileTest, AFifoASocketOrAFolderAtThePlaceIsNeitherReadNorReplaced)
{
    struct Case {
        const char* what;
        // Must return void, as the ASSERT macros return from the lambda they stand in. A failure
        // there ends the lambda, not the test.
        std::function<void(const fs::path&)> make;
        bool (*is_still)(mode_t);
    };
    const Case cases[] = {
        { "FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
            [](mode_t m) { return S_ISFIFO(m); } },
        { "socket",
            [](const fs::path& p) {
                sockaddr_un address { .sun_family = AF_UNIX, .sun_path = {} };
                // A longer path would be cut by the copy below, and the socket would be made at
                // some other place. The zeroed array and the copy of at most one byte less than
                // its size keep the final null.
                ASSERT_LT(p.string().size(), sizeof address.sun_path);
                p.string().copy(address.sun_path, sizeof address.sun_path - 1);
                const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
                // bind makes the socket's file, which stays after the descriptor is closed.
                ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
                ::close(s);
            },
            [](mode_t m) { return S_ISSOCK(m); } },
        { "folder", [](const fs::path& p) { fs::create_directory(p); }, [](mode_t m) { return S_ISDIR(m); } },
    };
    for (const Case& c : cases) {
        fs::remove_all(cfg_path().parent_path());
        fs::create_directories(cfg_path().parent_path());
        c.make(cfg_path());
        {
            // The block ends the logic before the place is looked at, so that a write made on its
            // way out would be seen as well.
            RecordingHooks hooks;
            TimerLogic logic(hooks, SettingsFile(cfg_path()));
            logic.start();
            EXPECT_EQ(logic.cfg(), defaults()) << c.what;
            logic.add_minutes(+1);
            logic._on_check(true, "night");
            EXPECT_EQ(logic.cfg().duration, 360) << c.what << ": the choices last for the run";
            EXPECT_FALSE(SettingsFile(cfg_path()).save(logic.cfg())) << c.what;
        }
        EXPECT_TRUE(c.is_still(stat_of(cfg_path()).st_mode)) << c.what;
        EXPECT_EQ(names_in(cfg_path().parent_path()), Names { "mirabouche.cfg" }) << c.what;
    }
}

// Files made by hand that read well but that the settings cannot hold as they are.
TEST_F(SettingsFileTest, AHandMadeFileIsKeptWholeBeforeTheFirstSaveOverItAndNotAgain)
{
    std::string ten_steps = "# La routine du soir, faite à la main\n[reglages]\nroutine_on = true\nroutine = [\n";
    for (int i = 1; i <= 10; ++i)
        ten_steps += "  { label = \"Étape numéro " + std::to_string(i) + " avant d'aller se coucher\", sec = 60 },\n";
    ten_steps += "]\n";
    const std::string files[] = {
        "[Reglages]\nduration = 600\nroutine_on = true\nroutine = [{ label = \"Ranger\", sec = 120 }]\n",
        "theme = \"party\"\nduration = 900\nroutine = [{ label = \"Goûter\", sec = 300, theme = \"party\" }]\n",
        ten_steps,
    };
    // Grows over the rounds, as the folder is not emptied between files. The settings file comes
    // first, so the copy of files[k] is names[k + 1].
    Names names = { "mirabouche.cfg" };
    for (size_t i = 0; i < std::size(files); ++i) {
        write_file(cfg_path(), files[i]);
        // The first copy has the bare suffix and later ones count from 2: i = 0 gives
        // mirabouche.cfg.original, i = 1 gives mirabouche.cfg.original-2.
        const std::string kept = "mirabouche.cfg.original" + (i == 0 ? "" : "-" + std::to_string(i + 1));
        {
            RecordingHooks hooks;
            TimerLogic logic(hooks, SettingsFile(cfg_path()));
            EXPECT_EQ(read_file(cfg_path()), files[i]) << "nothing is written at start";
            logic.add_minutes(+1);
            // Looked at between the two changes: the first must already have made the copy, and
            // the second must not add another.
            EXPECT_EQ(read_file(cfg_path().parent_path() / kept), files[i]) << "kept before the first save";
            logic._on_check(true, "night");
        }
        names.push_back(kept);
        EXPECT_EQ(names_in(cfg_path().parent_path()), names) << "one copy, every earlier one kept";

        // What the app wrote is kept as it is: no copy at the next run.
        run_with_two_changes(cfg_path());
        EXPECT_EQ(names_in(cfg_path().parent_path()), names);
        for (size_t earlier = 0; earlier <= i; ++earlier)
            EXPECT_EQ(read_file(cfg_path().parent_path() / names[earlier + 1]), files[earlier]);
    }
}

// Any text a step's name can hold, with what TOML must escape: quotes, backslashes, controls.
std::string random_label(std::mt19937& random)
{
    using namespace std::string_literals;
    // The s suffix keeps the length of the literal. Without it the string would end at the \0 in
    // the middle, and the characters after it would never be drawn.
    const std::u32string pool = U"aZ é\"\\\t\n\r\0\x01\x1f\x7f\u00a0\u00ff\u2028\ufeff\U0001f9b7\U0010ffff'#=[]{}"s;
    // Half of the letters from the pool, half from anywhere.
    std::uniform_int_distribution<size_t> length(0, MAX_LABEL_CHARS), pick(0, 2 * pool.size());
    std::uniform_int_distribution<char32_t> any(0x20, 0x10ffff);
    std::string label;
    // Counts characters, not bytes: one can take up to four bytes in UTF-8. Zero is possible and
    // gives an empty name.
    for (size_t n = length(random); n > 0; --n) {
        size_t i = pick(random);
        char32_t c = i < pool.size() ? pool[i] : any(random);
        // The range of any spans the surrogates, which UTF-8 cannot encode, so they are swapped
        // for a letter that it can.
        if (c >= 0xd800 && c < 0xe000)
            c = U'ß';
        // UTF-8 by hand, with the lead byte holding the top bits and each further byte six more.
        // For é, 0xe9: 0xc0 | 3 is 0xc3 and 0x80 | 0x29 is 0xa9.
        if (c < 0x80)
            label += char(c);
        else if (c < 0x800)
            label += { char(0xc0 | c >> 6), char(0x80 | (c & 0x3f)) };
        else if (c < 0x10000)
            label += { char(0xe0 | c >> 12), char(0x80 | (c >> 6 & 0x3f)), char(0x80 | (c & 0x3f)) };
        else
            label += { char(0xf0 | c >> 18), char(0x80 | (c >> 12 & 0x3f)), char(0x80 | (c >> 6 & 0x3f)),
                char(0x80 | (c & 0x3f)) };
    }
    // The editor and the loader make every control character of a name a space.
    space_controls(label);
    return label;
}

// A record the app could hold: what the controls and the routine editor make.
Cfg random_record(std::mt19937& random)
{
    const std::vector<std::string> themes = { "ballons", "bonhomme", "classic", "mouse", "party", "soleil" };
    auto among = [&random](const auto& list) {
        // The bounds are inclusive, hence the - 1, and an empty list would wrap it round. The
        // element is returned by value, so a temporary list can be passed.
        return list[std::uniform_int_distribution<size_t>(0, std::size(list) - 1)(random)];
    };
    auto any_int = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    Cfg cfg;
    cfg.theme = among(themes);
    cfg.color = any_int(0, int(COLORS.size()) - 1);
    cfg.duration = any_int(MIN_SEC, MAX_SEC);
    // flag() gives null for a key that is not a yes or no, so the table itself decides which flags
    // are drawn, and one added there is covered too.
    for (const CfgKey& key : CFG_KEYS)
        if (bool* flag = cfg.flag(key.name))
            *flag = any_int(0, 1);
    cfg.style = among(Styles::LIST).id;
    cfg.layout = among(LAYOUTS).id;
    // At least one step, so an empty routine is not drawn. A step may last longer than MAX_SEC and
    // still has to load unchanged. Braces evaluate from left to right, which keeps the draws in a
    // fixed order. About two steps in three have no theme of their own, and "licorne" is not in
    // the list above.
    for (int n = any_int(1, MAX_STEPS); n > 0; --n)
        cfg.routine.push_back({ random_label(random), any_int(0, 2 * MAX_SEC),
            any_int(0, 2) ? "" : among(std::vector<std::string> { "mouse", "party", "licorne" }) });
    return cfg;
}

TEST_F(SettingsFileTest, AFileTheAppWroteReadsBackToTheSameBytesAndIsReplacedWithoutACopy)
{
    // A fixed seed repeats the same records on the same standard library, so a failure can be run
    // again.
    std::mt19937 random(2027);
    for (int i = 0; i < 300; ++i) {
        const Cfg cfg = random_record(random);
        ASSERT_TRUE(SettingsFile(cfg_path()).save(cfg));
        const std::string written = *read_file(cfg_path());

        // A second object, which knows of the record only what it reads from the file.
        SettingsFile again(cfg_path());
        ASSERT_EQ(again.load(), cfg) << written;
        ASSERT_TRUE(again.save(cfg));
        ASSERT_EQ(read_file(cfg_path()), written);
        ASSERT_EQ(names_in(cfg_path().parent_path()), Names { "mirabouche.cfg" }) << written;
    }
}

TEST_F(SettingsFileTest, WhereHardLinksAreRefusedTheFileIsKeptAsACopyOfItsBytesAndMode)
{
    const std::string broken = "[reglages\nroutine = [{ label = \"Étape\" ";
    write_file(cfg_path(), broken);
    fs::permissions(cfg_path(), fs::perms(0640));
    const fs::path earlier = cfg_path().string() + ".illisible";
    // Takes the first name a copy would have, so the new one must go to -2 and leave this one as
    // it was.
    write_file(earlier, "la copie d'avant");

    // Makes the hard link fail, which leaves keep_beside only the way of copying the bytes.
    system_steps().link = refuse_link;
    ASSERT_TRUE(keep_beside(cfg_path(), ".illisible"));
    const fs::path kept = cfg_path().string() + ".illisible-2";
    EXPECT_EQ(read_file(kept), broken);
    EXPECT_EQ(mode_of(kept), fs::perms(0640));
    EXPECT_EQ(stat_of(cfg_path()).st_nlink, 1u) << "a copy, not a link";
    EXPECT_EQ(read_file(earlier), "la copie d'avant");
    EXPECT_EQ(read_file(cfg_path()), broken);
}

// A group other than our own that we may give a file: any for root, else one we belong to.
std::optional<gid_t> another_group()
{
    // Root may give a file any group number, whether or not a group has it.
    if (::geteuid() == 0)
        return ::getegid() + 4242;
    // The first call only counts, the second fills. A failure returns -1, which max turns into 0
    // before it can become a huge size, so the list is then empty and the test is skipped.
    std::vector<gid_t> groups(size_t(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(size_t(std::max(::getgroups(int(groups.size()), groups.data()), 0)));
    for (gid_t g : groups)
        if (g != ::getegid())
            return g;
    return std::nullopt;
}

TEST_F(SettingsFileTest, ASaveKeepsTheFilesGroupAndMode)
{
    const std::optional<gid_t> group = another_group();
    if (!group)
        GTEST_SKIP() << "no group of ours to give the file";
    ASSERT_TRUE(SettingsFile(cfg_path()).save(defaults()));
    // An owner of -1 leaves the owner as it is; only the group changes.
    ASSERT_EQ(::chown(cfg_path().c_str(), uid_t(-1), *group), 0);
    fs::permissions(cfg_path(), fs::perms(0660));

    run_with_two_changes(cfg_path());
    EXPECT_EQ(stat_of(cfg_path()).st_gid, *group);
    EXPECT_EQ(mode_of(cfg_path()), fs::perms(0660));
    EXPECT_EQ(SettingsFile(cfg_path()).load().duration, 360);
}

// Without a home, the data folder would be under whatever folder the app started in; a home that
// is not there (/nonexistent, the home of system users) is nobody's to make.
TEST_F(SettingsFileTest, WithoutAHomeThereIsNoFileAndTheChoicesLastForTheRun)
{
    // The passwd entry can name a home even when HOME is unset, so the case needs a user without
    // one, and only root can become another user.
    const bool has_passwd_entry = ::getpwuid(::getuid()) != nullptr;
    if (has_passwd_entry && ::geteuid() != 0)
        GTEST_SKIP() << "a user without a passwd entry needs root to be";
    // Open to all, so that the stranger below could write here: an empty result then shows that
    // nothing was tried, not that it was refused.
    fs::permissions(folder.path, fs::perms::all);
    const std::string absent = (folder.path / "absent").string(), a_file = (folder.path / "fichier").string();
    write_file(a_file, "");
    // Changing user, folder and environment would spoil the tests that follow, so a child does it.
    // Its failed checks would not reach the parent, so exit codes tell which step failed, and
    // _Exit skips the clean-up that belongs to the parent.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        uid_t nobody = 40000;
        while (has_passwd_entry && ::getpwuid(nobody))
            ++nobody;
        // Into the folder first: its parents need not be open to a stranger.
        if (::chdir(folder.path.c_str()) != 0)
            std::_Exit(11);
        if (has_passwd_entry && ::setuid(nobody) != 0)
            std::_Exit(10);
        ::unsetenv("XDG_DATA_HOME");
        // In turn: no HOME, an empty one, a relative one that would land in the current folder,
        // one that does not exist, and one that is a file.
        for (const char* home : { static_cast<const char*>(nullptr), "", "maison", absent.c_str(), a_file.c_str() }) {
            home ? ::setenv("HOME", home, 1) : ::unsetenv("HOME");
            if (!SettingsFile::default_path().empty())
                std::_Exit(12);
            RecordingHooks hooks;
            TimerLogic logic(hooks, SettingsFile(SettingsFile::default_path()));
            logic.add_minutes(+1);
            if (logic.cfg().duration != 360 || SettingsFile(SettingsFile::default_path()).save(logic.cfg()))
                std::_Exit(13);
        }
        std::_Exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Fails if a signal ended the child, in which case there is no exit code to read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(names_in(folder.path), Names { "fichier" }) << "nothing written where the app started, nor at home";
}

} // namespace
