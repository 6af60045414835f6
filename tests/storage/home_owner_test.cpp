// Whose folders a path goes through, on real folders and links owned by real uids.
#include "storage/home_owner.h"
#include "storage/temp_files.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A uid that no passwd entry names, as a pupil's from a school's directory can be.
constexpr uid_t PUPIL = 54321;

TEST(HomeOwner, APathIsAStrangersWhereverItGoesThroughTheirsLinkOrFolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving folders and links to another uid needs root";
    TempFolder base;
    const fs::path& b = base.path;
    fs::create_directories(b / "root-only");
    fs::create_directories(b / "pupil" / "root-inside");
    // Not recursive, so `root-inside` stays root's: a path into it meets the pupil's uid only on
    // the way, not at its end.
    ASSERT_EQ(::chown((b / "pupil").c_str(), PUPIL, PUPIL), 0);
    const auto link = [&](const fs::path& to, const std::string& name, uid_t owner) {
        fs::create_symlink(to, b / name);
        // lchown changes the link itself; chown would follow it, hand its target to `owner`, and
        // fail on the dangling and looping links.
        ASSERT_EQ(::lchown((b / name).c_str(), owner, owner), 0);
    };
    link(b / "root-only", "pupils-link", PUPIL);
    link(b / "pupil" / "root-inside", "roots-link", 0);
    // A relative target is resolved from the folder that holds the link, here `b`, not from the
    // working directory.
    link("pupil", "relative-link", 0);
    link(b / "nothing", "dangling", 0);
    link(b / "loop-b", "loop-a", 0);
    link(b / "loop-a", "loop-b", 0);
    // Both links and the final folder are root's: chain leads to roots-link, then to
    // pupil/root-inside, so only the pupil folder in between gives PUPIL.
    link("roots-link", "chain", 0);

    // `pupil/..` comes back to `b` yet expects PUPIL, so shortening the path by its text
    // beforehand would lose the answer. Missing parts add no owner: `not/yet` gives what the
    // folder above it gives.
    const std::vector<std::pair<fs::path, std::optional<uid_t>>> cases = {
        { b / "root-only", std::nullopt },
        { b / "root-only" / "not" / "yet", std::nullopt },
        { b / "pupil", PUPIL },
        { b / "pupil" / "root-inside", PUPIL },
        { b / "pupil" / "not" / "yet", PUPIL },
        { b / "pupils-link", PUPIL },
        { b / "pupils-link" / "share", PUPIL },
        { b / "roots-link", PUPIL },
        { b / "relative-link" / "x", PUPIL },
        { b / "chain", PUPIL },
        { b / "pupil" / "..", PUPIL },
        { b / "root-only" / ".." / "root-only", std::nullopt },
        { b / "dangling", std::nullopt },
        { b / "dangling" / "mirabouche", std::nullopt },
        { b / "loop-a", std::nullopt },
    };
    for (const auto& [path, owner] : cases) {
        SCOPED_TRACE(path.string());
        EXPECT_EQ(stranger_on_the_way(path), owner);
    }
}

TEST(HomeOwner, TheRefusalNamesTheAccountAndACommandSudoTakes)
{
    const std::string unnamed = refusal_line("HOME", PUPIL);
    // Without an account name, sudo takes the uid after a `#`; the quotes keep a shell from
    // reading that as a comment.
    EXPECT_NE(unnamed.find("(HOME est à l'uid 54321, sans nom d'utilisateur)"), std::string::npos) << unnamed;
    EXPECT_NE(unnamed.find("« sudo -u '#54321' mirabouche »"), std::string::npos) << unnamed;
    EXPECT_EQ(unnamed.find('\n'), std::string::npos);
    const passwd* pw = ::getpwuid(::getuid());
    ASSERT_NE(pw, nullptr);
    const std::string named = refusal_line("XDG_RUNTIME_DIR", ::getuid());
    EXPECT_NE(named.find("(XDG_RUNTIME_DIR est à " + std::string(pw->pw_name) + ")"), std::string::npos) << named;
    EXPECT_NE(named.find("« sudo -u " + std::string(pw->pw_name) + " mirabouche »"), std::string::npos) << named;
}

}
