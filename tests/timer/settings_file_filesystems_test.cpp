// The settings file on filesystems and accounts as people have them: without locks, on NFS,
// unreadable, shared through an ACL, under a very long name.
#include "settings_fixture.h"
#include "storage/atomic_file.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

bool is_temp_name(const std::string& name)
{
    return name.starts_with(".") && name.find(".saving-") != std::string::npos;
}

Names temp_files_in(const fs::path& folder)
{
    Names temps;
    for (const std::string& name : names_in(folder))
        if (is_temp_name(name))
            temps.push_back(name);
    return temps;
}

// A lock step that fails as the filesystem of the case does.
int lock_error = 0;
int refuse_lock(int, int)
{
    errno = lock_error;
    return -1;
}

// How an NFS client takes a flock: a byte-range lock of the whole file, shared or exclusive, that
// needs the file open for reading or for writing. Open file description locks work so, and two
// opens in one process meet as two windows do.
int nfs_lock(int fd, int operation)
{
    struct flock range { };
    range.l_type = short((operation & LOCK_UN) ? F_UNLCK : (operation & LOCK_SH) ? F_RDLCK : F_WRLCK);
    range.l_whence = SEEK_SET;
    return ::fcntl(fd, (operation & LOCK_NB) ? F_OFD_SETLK : F_OFD_SETLKW, &range);
}

TEST_F(SettingsFileTest, WhereTheFilesystemHasNoLocksTheFileIsSavedAndNoTemporaryFileStays)
{
    struct Case {
        const char* what;
        int error;
        bool saved;
    };
    const Case cases[] = {
        { "ENOLCK (NFS without its lock service)", ENOLCK, true },
        { "EOPNOTSUPP", EOPNOTSUPP, true },
        { "EINVAL", EINVAL, true },
        { "EIO, a lock that failed", EIO, false },
    };
    const fs::path crashed = cfg_path().parent_path() / ".mirabouche.cfg.saving-Ab12cD";
    for (const Case& c : cases) {
        fs::remove_all(cfg_path().parent_path());
        ASSERT_TRUE(SettingsFile(cfg_path()).save(defaults()));
        fs::permissions(cfg_path(), fs::perms(0640));
        write_file(crashed, "[reglages]\nduration =");
        lock_error = c.error;
        system_steps().lock = refuse_lock;
        for (int duration : { 360, 420, 480 }) {
            Cfg cfg = defaults();
            cfg.duration = duration;
            EXPECT_EQ(replace_file(cfg_path(), SettingsFile::format(cfg), stat_of(cfg_path())), c.saved) << c.what;
            EXPECT_EQ(SettingsFile::parse(*read_file(cfg_path())).duration, c.saved ? duration : 300) << c.what;
        }
        EXPECT_EQ(mode_of(cfg_path()), fs::perms(0640)) << c.what;
        // Without locks, nothing tells a crash's leftover from another window's save in the making.
        remove_leftovers(cfg_path());
        EXPECT_EQ(names_in(cfg_path().parent_path()), (Names { crashed.filename(), "mirabouche.cfg" })) << c.what;
    }
}

TEST_F(SettingsFileTest, WithTheLocksOfNfsTheCleanUpRemovesLeftoversAndNeverASaveInTheMaking)
{
    ASSERT_TRUE(SettingsFile(cfg_path()).save(defaults()));
    const fs::path crashed = cfg_path().parent_path() / ".mirabouche.cfg.saving-Ab12cD";
    const fs::path saving = cfg_path().parent_path() / ".mirabouche.cfg.saving-Zz98yX";
    write_file(crashed, "[reglages]\nduration =");
    write_file(saving, "[reglages]\n");
    const int other_window = ::open(saving.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(other_window, 0);
    ASSERT_EQ(nfs_lock(other_window, LOCK_EX), 0);

    system_steps().lock = nfs_lock;
    remove_leftovers(cfg_path());
    EXPECT_EQ(names_in(cfg_path().parent_path()), (Names { saving.filename(), "mirabouche.cfg" }));
    ::close(other_window);
    remove_leftovers(cfg_path());
    EXPECT_EQ(names_in(cfg_path().parent_path()), Names { "mirabouche.cfg" }) << "its writer is gone";

    Cfg cfg = defaults();
    cfg.duration = 900;
    ASSERT_TRUE(replace_file(cfg_path(), SettingsFile::format(cfg), stat_of(cfg_path())));
    EXPECT_EQ(SettingsFile(cfg_path()).load().duration, 900);
    EXPECT_EQ(names_in(cfg_path().parent_path()), Names { "mirabouche.cfg" });
}

// Root reads and writes anything: the owner's bits say what the person made of the file.
TEST_F(SettingsFileTest, AFileItsOwnerCannotReadIsLeftAloneAndTheChoicesLastForTheRun)
{
    const std::string made = "[reglages]\nduration = 600\n";
    for (unsigned mode : { 0200u, 0220u, 0300u, 0000u }) {
        fs::remove_all(cfg_path().parent_path());
        write_file(cfg_path(), made);
        fs::permissions(cfg_path(), fs::perms(mode));
        for (int run = 0; run < 2; ++run) {
            RecordingHooks hooks;
            TimerLogic logic(hooks, SettingsFile(cfg_path()));
            const int start = logic.cfg().duration;
            logic.add_minutes(+1);
            logic._on_check(true, "night");
            EXPECT_EQ(logic.cfg().duration, start + 60) << std::oct << mode;
        }
        EXPECT_EQ(mode_of(cfg_path()), fs::perms(mode)) << std::oct << mode;
        EXPECT_EQ(names_in(cfg_path().parent_path()), Names { "mirabouche.cfg" }) << std::oct << mode;
        fs::permissions(cfg_path(), fs::perms(0600));
        EXPECT_EQ(read_file(cfg_path()), made) << std::oct << mode;

        // Readable again, the next change writes the whole record.
        run_with_two_changes(cfg_path());
        EXPECT_EQ(SettingsFile(cfg_path()).load().duration, 660) << std::oct << mode;
    }
}

// A teacher's file that one pupil may write, in a group that may only read it; and one without
// an ACL in a folder whose default ACL would give new files one.
TEST_F(SettingsFileTest, AFileSharedThroughAnAclKeepsItAndGivesNoOneMoreThanTheyHad)
{
    constexpr uint32_t PUPIL = 54321;
    const std::string shared = acl_of({ { USER_OBJ, R | W, ANYONE }, { USER, R | W, PUPIL }, { GROUP_OBJ, R, ANYONE },
        { MASK, R | W, ANYONE }, { OTHER, 0, ANYONE } });
    ASSERT_TRUE(SettingsFile(cfg_path()).save(defaults()));
    if (::setxattr(cfg_path().c_str(), ACCESS_ACL, shared.data(), shared.size(), 0) != 0)
        GTEST_SKIP() << "no ACLs on " << folder.path << ": " << std::strerror(errno);
    ASSERT_EQ(mode_of(cfg_path()), fs::perms(0660)) << "the group bits show the mask";

    run_with_two_changes(cfg_path());
    EXPECT_EQ(SettingsFile(cfg_path()).load().duration, 360);
    EXPECT_EQ(xattr_of(cfg_path(), ACCESS_ACL), shared);
    EXPECT_EQ(mode_of(cfg_path()), fs::perms(0660));

    const fs::path shared_folder = cfg_path().parent_path();
    ASSERT_EQ(::setxattr(shared_folder.c_str(), "system.posix_acl_default", shared.data(), shared.size(), 0), 0);
    ASSERT_EQ(::removexattr(cfg_path().c_str(), ACCESS_ACL), 0);
    fs::permissions(cfg_path(), fs::perms(0640));
    run_with_two_changes(cfg_path());
    EXPECT_EQ(SettingsFile(cfg_path()).load().duration, 420);
    EXPECT_EQ(xattr_of(cfg_path(), ACCESS_ACL), std::nullopt);
    EXPECT_EQ(mode_of(cfg_path()), fs::perms(0640));
}

// A save killed as soon as its temporary file is made, which stays as a crash leaves it.
void crash_while_saving(const fs::path& file)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        system_steps().lock = [](int, int) { return ::raise(SIGKILL); };
        replace_file(file, "[reglages]\n", std::nullopt);
        std::_Exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// Names a dotfiles folder may give its files, up to the 255 bytes a name can have.
TEST_F(SettingsFileTest, AFileOfAnyNameLengthAtTheEndOfALinkIsSavedAndItsLeftoversKnown)
{
    const std::string e_acute = "é";
    std::string accents;
    while (accents.size() + e_acute.size() <= 254)
        accents += e_acute;
    const std::string names[] = {
        std::string(240, 'a'),
        std::string(241, 'a'),
        std::string(250, 'b') + ".toml",
        std::string(255, 'c'),
        accents + "x",
        "x" + accents,
    };
    const fs::path dotfiles = folder.path / "dotfiles";
    const std::string hand_made = "# à moi\n[reglages]\nduration = 600\n";
    for (const std::string& name : names) {
        ASSERT_LE(name.size(), 255u);
        fs::remove_all(dotfiles);
        fs::remove_all(cfg_path().parent_path());
        fs::create_directories(dotfiles);
        fs::create_directories(cfg_path().parent_path());
        const fs::path target = dotfiles / name;
        write_file(target, hand_made);
        fs::create_symlink(target, cfg_path());

        run_with_two_changes(cfg_path());
        EXPECT_EQ(SettingsFile(target).load().duration, 660) << name.size();
        const Names kept = names_in(dotfiles);
        ASSERT_EQ(kept.size(), 2u) << name.size();
        const fs::path copy = dotfiles / (kept[0] == name ? kept[1] : kept[0]);
        EXPECT_TRUE(copy.string().ends_with(".original")) << copy;
        EXPECT_EQ(read_file(copy), hand_made) << name.size();

        // A leftover of this name goes at the next start; one of a name that begins alike stays.
        const fs::path alike = dotfiles / (name.substr(0, name.size() - 1) + (name.back() == 'z' ? "y" : "z"));
        crash_while_saving(target);
        crash_while_saving(alike);
        const Names leftovers = temp_files_in(dotfiles);
        ASSERT_EQ(leftovers.size(), 2u) << name.size();
        for (const std::string& leftover : leftovers)
            EXPECT_LE(leftover.size(), 255u);
        {
            RecordingHooks hooks;
            TimerLogic logic(hooks, SettingsFile(cfg_path()));
        }
        EXPECT_EQ(temp_files_in(dotfiles).size(), 1u) << name.size() << ": the alike name's leftover stays";
        remove_leftovers(alike);
        EXPECT_EQ(temp_files_in(dotfiles), Names {}) << name.size();
    }
}

} // namespace
