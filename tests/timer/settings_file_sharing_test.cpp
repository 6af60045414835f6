// A settings file shared between people: a teacher's file that one pupil may write through an ACL,
// in the folders a class has, and on filesystems that show ACLs but set none.
#include "settings_fixture.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

// The teacher and the pupil, each with a group of their own, both of the class's group.
constexpr uid_t TEACHER = 54320, PUPIL = 54321;
constexpr gid_t TEACHERS = 54330, PUPILS = 54331, CLASS = 54332;

// Runs `body` in a child process as `uid` of the group `gid` and the class's; true when it gave
// true.
bool as_user(uid_t uid, gid_t gid, const std::function<bool()>& body)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const gid_t groups[] = { gid, CLASS };
        if (::setgroups(std::size(groups), groups) != 0 || ::setresgid(gid, gid, gid) != 0
            || ::setresuid(uid, uid, uid) != 0)
            std::_Exit(2);
        std::_Exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The teacher's own file that one pupil may read and write, the class may read, no one else.
const std::string SHARED = acl_of({ { USER_OBJ, R | W, ANYONE }, { USER, R | W, PUPIL }, { GROUP_OBJ, R, ANYONE },
    { MASK, R | W, ANYONE }, { OTHER, 0, ANYONE } });

class SharedFileTest : public SettingsFileTest {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root, to be a teacher and a pupil";
        fs::permissions(folder.path, fs::perms(0755));
        // A folder above may be closed to others (a system unpacked with its root at 0700).
        if (!as_user(PUPIL, PUPILS, [&] { return ::access(folder.path.c_str(), X_OK) == 0; }))
            GTEST_SKIP() << "another user cannot reach " << folder.path << " on this system";
        write_file(folder.path / "essai", "");
        if (::setxattr((folder.path / "essai").c_str(), ACCESS_ACL, SHARED.data(), SHARED.size(), 0) != 0)
            GTEST_SKIP() << "no ACLs on " << folder.path << ": " << std::strerror(errno);
        fs::remove(folder.path / "essai");
    }

    // The class's folder, made anew, and the teacher's file in it.
    fs::path teachers_file(uid_t folder_owner, unsigned folder_mode, std::string_view text)
    {
        const fs::path classe = folder.path / "classe";
        fs::remove_all(classe);
        fs::create_directory(classe);
        EXPECT_EQ(::chown(classe.c_str(), folder_owner, folder_owner == TEACHER ? TEACHERS : 0), 0);
        EXPECT_EQ(::chmod(classe.c_str(), folder_mode), 0);
        const fs::path file = classe / "mirabouche.cfg";
        write_file(file, text);
        EXPECT_EQ(::chown(file.c_str(), TEACHER, CLASS), 0);
        EXPECT_EQ(::setxattr(file.c_str(), ACCESS_ACL, SHARED.data(), SHARED.size(), 0), 0);
        return file;
    }
};

struct ClassFolder {
    const char* what;
    uid_t owner;
    unsigned mode;
};
const ClassFolder CLASS_FOLDERS[] = {
    { "a folder the pupil may write in", TEACHER, 0777 },
    { "a folder only the teacher may write in", TEACHER, 0755 },
    { "a sticky shared folder", 0, 01777 },
};

TEST_F(SharedFileTest, APupilsSaveLeavesTheTeachersFileHersAndSharedAsItWas)
{
    for (const ClassFolder& c : CLASS_FOLDERS) {
        const fs::path file = teachers_file(c.owner, c.mode, SettingsFile::format(defaults()));
        const struct stat before = stat_of(file);
        ASSERT_EQ(before.st_mode & 07777, 0660u) << c.what << ": the group bits show the mask";

        EXPECT_TRUE(as_user(PUPIL, PUPILS, [&] {
            run_with_two_changes(file);
            return true;
        })) << c.what;
        const struct stat after = stat_of(file);
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what << ": written in place";
        EXPECT_EQ(after.st_uid, TEACHER) << c.what;
        EXPECT_EQ(after.st_gid, CLASS) << c.what;
        EXPECT_EQ(after.st_mode & 07777, 0660u) << c.what;
        EXPECT_EQ(xattr_of(file, ACCESS_ACL), SHARED) << c.what;
        EXPECT_EQ(names_in(file.parent_path()), Names { "mirabouche.cfg" }) << c.what;
        const Cfg saved = SettingsFile::parse(*read_file(file));
        EXPECT_EQ(saved.duration, 360) << c.what;
        EXPECT_TRUE(saved.night) << c.what;
        EXPECT_EQ(SettingsFile::format(saved), read_file(file)) << c.what << ": the whole record, nothing of the old";

        // The teacher reads and changes her file, which the pupil then reads.
        EXPECT_TRUE(as_user(TEACHER, TEACHERS, [&] {
            RecordingHooks hooks;
            TimerLogic logic(hooks, SettingsFile(file));
            if (logic.cfg().duration != 360 || !logic.cfg().night)
                return false;
            logic.add_minutes(+1);
            return true;
        })) << c.what;
        EXPECT_EQ(stat_of(file).st_uid, TEACHER) << c.what;
        EXPECT_EQ(stat_of(file).st_gid, CLASS) << c.what;
        EXPECT_EQ(xattr_of(file, ACCESS_ACL), SHARED) << c.what;
        EXPECT_TRUE(as_user(PUPIL, PUPILS, [&] { return SettingsFile(file).load().duration == 420; })) << c.what;
    }
}

// Her words are kept only where a copy can be hers, with her ACL: nowhere the pupil can make one.
TEST_F(SharedFileTest, ATeachersHandMadeFileIsNotWrittenOverByAPupil)
{
    const std::string hand_made = "# Réglages de la classe\n[reglages]\nduration = 600\n";
    for (const ClassFolder& c : CLASS_FOLDERS) {
        const fs::path file = teachers_file(c.owner, c.mode, hand_made);
        EXPECT_TRUE(as_user(PUPIL, PUPILS, [&] {
            RecordingHooks hooks;
            TimerLogic logic(hooks, SettingsFile(file));
            logic.add_minutes(+1);
            return logic.cfg().duration == 660; // the choices last for the run
        })) << c.what;
        EXPECT_EQ(read_file(file), hand_made) << c.what;
        EXPECT_EQ(names_in(file.parent_path()), Names { "mirabouche.cfg" }) << c.what;
    }
}

// A filesystem that shows ACLs but refuses to set one (some network shares and FUSE filesystems).
int refuse_xattr(int, const char*, const void*, size_t, int)
{
    errno = EOPNOTSUPP;
    return -1;
}

TEST_F(SettingsFileTest, WhereNoAclCanBeSetASharedFileIsWrittenInPlaceAndAHandMadeOneLeftAsItIs)
{
    const std::string shared = SHARED;
    ASSERT_TRUE(SettingsFile(cfg_path()).save(defaults()));
    if (::setxattr(cfg_path().c_str(), ACCESS_ACL, shared.data(), shared.size(), 0) != 0)
        GTEST_SKIP() << "no ACLs on " << folder.path << ": " << std::strerror(errno);
    const struct stat before = stat_of(cfg_path());
    system_steps().set_xattr = refuse_xattr;

    run_with_two_changes(cfg_path());
    EXPECT_EQ(stat_of(cfg_path()).st_ino, before.st_ino);
    EXPECT_EQ(xattr_of(cfg_path(), ACCESS_ACL), shared);
    EXPECT_EQ(mode_of(cfg_path()), fs::perms(0660));
    EXPECT_EQ(SettingsFile(cfg_path()).load().duration, 360);
    EXPECT_EQ(names_in(cfg_path().parent_path()), Names { "mirabouche.cfg" });

    // No copy beside could have the file's ACL: the person's words stay where they are.
    const std::string hand_made = "# à moi\n[reglages]\nduration = 600\n";
    write_file(cfg_path(), hand_made);
    run_with_two_changes(cfg_path());
    EXPECT_EQ(read_file(cfg_path()), hand_made);
    EXPECT_EQ(names_in(cfg_path().parent_path()), Names { "mirabouche.cfg" });
}

// A save in place cut short between its write and its trim leaves the new text followed by blank
// lines where the old one ran longer: the app's own, which is replaced with no copy kept.
TEST_F(SettingsFileTest, WhatASaveInPlaceCutBeforeItsTrimLeavesReadsAsTheNewSettings)
{
    Cfg cfg = defaults();
    cfg.duration = 900;
    write_file(cfg_path(), SettingsFile::format(cfg) + std::string(300, '\n'));
    run_with_two_changes(cfg_path());
    EXPECT_EQ(SettingsFile(cfg_path()).load().duration, 960);
    EXPECT_EQ(names_in(cfg_path().parent_path()), Names { "mirabouche.cfg" });
}

// The modes a save's hidden file had, seen from the lock step while the save goes on.
std::vector<unsigned> temp_modes;
fs::path temp_folder;
int lock_and_look(int fd, int operation)
{
    for (const std::string& name : names_in(temp_folder))
        if (name.find(".saving-") != std::string::npos)
            temp_modes.push_back(stat_of(temp_folder / name).st_mode & 07777);
    return ::flock(fd, operation);
}

// Another local user could open a hidden file more open than the old one, and read what the save
// writes into it later.
TEST_F(SettingsFileTest, ASavesHiddenFileIsNeverMoreOpenThanTheFileItReplaces)
{
    const Umask umask(002);
    temp_folder = cfg_path().parent_path();
    for (unsigned mode : { 0600u, 0640u, 0604u, 0660u }) {
        ASSERT_TRUE(SettingsFile(cfg_path()).save(defaults()));
        fs::permissions(cfg_path(), fs::perms(mode));
        temp_modes.clear();
        system_steps().lock = lock_and_look;
        run_with_two_changes(cfg_path());
        system_steps() = {};
        ASSERT_FALSE(temp_modes.empty()) << std::oct << mode;
        for (unsigned seen : temp_modes)
            EXPECT_EQ(seen, 0600u) << std::oct << mode << ": the hidden file starts private";
        EXPECT_EQ(mode_of(cfg_path()), fs::perms(mode)) << std::oct << mode;
    }
}

// Two windows on one file written in place: one saving as fast as it can, the other starting
// again and again; every start reads a whole record.
TEST_F(SettingsFileTest, AWindowStartingWhileAnotherSavesInPlaceReadsWholeSettings)
{
    const std::string shared = SHARED;
    const fs::path path = cfg_path();
    Cfg first = defaults();
    first.duration = 100;
    ASSERT_TRUE(SettingsFile(path).save(first));
    if (::setxattr(path.c_str(), ACCESS_ACL, shared.data(), shared.size(), 0) != 0)
        GTEST_SKIP() << "no ACLs on " << folder.path << ": " << std::strerror(errno);
    const ino_t inode = stat_of(path).st_ino;
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        system_steps().set_xattr = refuse_xattr;
        SettingsFile file(path);
        Cfg cfg = defaults();
        int failed = 0;
        for (int i = 0; i < 2000; ++i) {
            // Longer and shorter texts in turn, as names change.
            cfg.duration = 60 + i % 100;
            cfg.routine[0].label = std::string(size_t(i % 3) * 10, 'a');
            failed += !file.save(cfg);
        }
        std::_Exit(std::min(failed, 100));
    }
    int status = 0;
    int torn = 0, starts = 0;
    while (::waitpid(saver, &status, WNOHANG) == 0) {
        const Cfg cfg = SettingsFile(path).load();
        torn += cfg.duration < 60 || cfg.duration >= 160;
        ++starts;
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed";
    EXPECT_EQ(torn, 0) << "starts of " << starts << " that read a part of a save";
    EXPECT_EQ(stat_of(path).st_ino, inode);
    EXPECT_EQ(names_in(path.parent_path()), Names { "mirabouche.cfg" });
}

} // namespace
