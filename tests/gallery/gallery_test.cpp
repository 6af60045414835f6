// The gallery as a newcomer runs it: the real binary, in a folder of its own, its status, what it
// says and what it leaves on disk.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Makes one shell word of the text. Inside single quotes the quote itself alone is special, so it
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'. An empty
// text becomes '' and still counts as an argument, which the cases with an empty name need.
std::string quoted(const std::string& text)
{
    std::string q = "'";
    for (char c : text)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison and not as an exception.
std::string read_file(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> names_in(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // The order of a directory listing is not specified, so the names are sorted for comparison.
    // Links are listed under their own names.
    std::sort(names.begin(), names.end());
    return names;
}

// Width and height of a whole PNG file, or nothing when it is not one.
std::optional<std::array<uint32_t, 2>> png_size(const fs::path& p)
{
    const std::string bytes = read_file(p);
    static const std::string SIGNATURE = "\x89PNG\r\n\x1a\n";
    // The explicit length is needed: the literal starts with zero bytes, and without it the string
    // would end at the first.
    static const std::string END = std::string("\0\0\0\0IEND", 8);
    // 33 bytes are the signature, 8, and the whole IHDR chunk, 25, so the reads below stay inside
    // the string. Looking for the empty IEND chunk rules out a file cut off before its end.
    if (bytes.size() < 33 || !bytes.starts_with(SIGNATURE) || bytes.compare(12, 4, "IHDR") != 0
        || bytes.find(END) == std::string::npos)
        return std::nullopt;
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        // The cast to an unsigned byte matters where char is signed: 144 is stored as 00 00 00 90,
        // and 0x90 would otherwise be extended to a negative number and spoil the upper bytes.
        for (size_t i = 0; i < 4; ++i)
            v = v << 8 | uint8_t(bytes[at + i]);
        return v;
    };
    return std::array { be32(16), be32(20) };
}

struct Outcome {
    // -1 stands for a run that did not end with an exit status, such as one killed by a signal.
    int status = -1;
    std::string out, err;
};

// Runs the gallery in a folder of its own, what it writes there kept apart from what it says.
class Gallery : public testing::Test {
protected:
    Gallery()
    {
        // mkdtemp replaces the X's in the buffer it is given, so it needs a string of its own that
        // it may change. Each test gets a new folder.
        std::string tmpl = (fs::temp_directory_path() / "mirabouche-gallery-XXXXXX").string();
        m_root = ::mkdtemp(tmpl.data());
        // The gallery runs one level below the root. The files that catch its output lie beside
        // this folder, so a listing of it shows just what the gallery and the test put there.
        fs::create_directory(folder());
    }
    // remove_all deletes a link itself and does not follow it, so the link to /dev/full is removed
    // and the device is left alone.
    ~Gallery() override { fs::remove_all(m_root); }

    fs::path folder() const { return m_root / "here"; }

    // `before` comes ahead of the gallery in the shell: a limit, a trap.
    Outcome run(const std::vector<std::string>& args, const std::string& before = "") const
    {
        // exec puts the gallery in the shell's place, so the status is the gallery's own, and a
        // limit or an ignored signal set by `before` carries over to it.
        std::string command = "cd " + quoted(folder()) + " && " + before + " exec " + quoted(GALLERY);
        for (const std::string& a : args)
            command += " " + quoted(a);
        // The outputs have full paths because the command has already changed folder. Input comes
        // from /dev/null, so a run cannot wait for the terminal.
        command += " >" + quoted(m_root / "out") + " 2>" + quoted(m_root / "err") + " </dev/null";
        const int status = std::system(command.c_str());
        Outcome r;
        // system returns a wait status, not the exit code, so the code has to be taken out of it.
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = read_file(m_root / "out");
        r.err = read_file(m_root / "err");
        return r;
    }

private:
    fs::path m_root;
};

struct Refusal {
    const char* name;
    std::vector<std::string> args;
    // The beginning of what must follow the program's name on the error output; more text may come
    // after it.
    std::string message;
};

class GalleryRefuses : public Gallery, public testing::WithParamInterface<Refusal> { };

// Every theme, a state of the app's, the longest run a routine step can hold: what lies outside
// is refused before anything is drawn.
TEST_P(GalleryRefuses, WhatItCannotDrawWithAMessageAndStatusTwo)
{
    const Outcome r = run(GetParam().args);
    EXPECT_EQ(r.status, 2);
    // rfind from position 0 tries that place alone, so 0 means that the text starts with the
    // message.
    EXPECT_EQ(r.err.rfind("mirabouche-gallery: " + GetParam().message, 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(fs::is_empty(folder()));
}

// Just the start of the list, so the messages match whatever ids follow these two.
const std::string THEMES = " (one of mouse, sheep, ";

// The numbers sit at the limits: 600.5 is just past a total of 600, which is also the total when
// none is given, and 2147483648 is one more than the largest 32-bit int. A message repeats the
// argument as typed, '6e11' for instance. The last function names the cases; GoogleTest wants such
// names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Arguments, GalleryRefuses,
    testing::Values(Refusal { "UnknownThemeSheet", { "--theme", "nosuch" }, "unknown theme 'nosuch'" + THEMES },
        Refusal {
            "ThemeInCapitals", { "--theme", "CLASSIC", "--remaining", "30" }, "unknown theme 'CLASSIC'" + THEMES },
        Refusal { "EmptyTheme", { "--theme", "" }, "unknown theme ''" + THEMES },
        Refusal { "RemainingPastTheTotal", { "--total", "600", "--remaining", "600.5" },
            "--remaining wants seconds from 0 to the total, 600, not '600.5'\n" },
        Refusal { "RemainingPastTheDefaultTotal", { "--remaining", "900" },
            "--remaining wants seconds from 0 to the total, 600, not '900'\n" },
        Refusal { "RemainingBelowZero", { "--remaining", "-0.1" },
            "--remaining wants seconds from 0 to the total, 600, not '-0.1'\n" },
        Refusal { "TimeLeftOfNoTime", { "--total", "0", "--remaining", "1" },
            "--remaining wants seconds from 0 to the total, 0, not '1'\n" },
        Refusal { "TotalBelowZero", { "--total", "-60", "--remaining", "0" },
            "--total wants seconds from 0 to 2147483647, not '-60'\n" },
        Refusal { "TotalPastTheLongestStep", { "--total", "2147483648" },
            "--total wants seconds from 0 to 2147483647, not '2147483648'\n" },
        Refusal { "TotalFarPast", { "--total", "6e11", "--remaining", "0" },
            "--total wants seconds from 0 to 2147483647, not '6e11'\n" },
        Refusal {
            "ScaleOfNoTime", { "--scale-sec", "0" }, "--scale-sec wants seconds above 0 up to 2147483647, not '0'\n" },
        Refusal { "ScaleBelowZero", { "--total", "0", "--scale-sec", "-3600" },
            "--scale-sec wants seconds above 0 up to 2147483647, not '-3600'\n" },
        Refusal { "ScalePastTheLongestStep", { "--scale-sec", "3e9" },
            "--scale-sec wants seconds above 0 up to 2147483647, not '3e9'\n" },
        Refusal { "TotalNotANumber", { "--total", "nan" }, "--total wants a number, not 'nan'\n" },
        Refusal { "UnknownKey", { "--totl", "60" }, "unknown argument '--totl' (see --help)\n" },
        Refusal { "FileOfNoName", { "--out", "" }, "--out wants a file name\n" }),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

struct Edge {
    const char* name;
    std::vector<std::string> args;
};

// Each case gives --total, which asks for one state and not a sheet; with no --out the picture
// goes to picture.png.
class GalleryDraws : public Gallery, public testing::WithParamInterface<Edge> { };

TEST_P(GalleryDraws, TheEdgesOfWhatItTakes)
{
    const Outcome r = run(GetParam().args);
    ASSERT_EQ(r.status, 0) << r.err;
    // Only the start is compared, the file's name and then the subtitle line, since the subtitle
    // itself depends on theme and state.
    EXPECT_EQ(r.out.rfind("picture.png\nsubtitle: ", 0), 0u) << r.out;
    EXPECT_EQ(png_size(folder() / "picture.png"), (std::array<uint32_t, 2> { 144, 144 }));
    EXPECT_EQ(names_in(folder()), std::vector<std::string> { "picture.png" });
}

// These are the accepted side of the limits refused above: a total of 0, with and without a
// remaining time, all the time left, and the full 2147483647 seconds. The last one puts 60 seconds
// on a scale of 0.001, a ratio of 60000.
INSTANTIATE_TEST_SUITE_P(States, GalleryDraws,
    testing::Values(Edge { "RunOfNoTime", { "--total", "0" } },
        Edge { "RunOfNoTimeRunning", { "--total", "0", "--remaining", "0", "--running", "1", "--theme", "train" } },
        Edge { "AllLeft", { "--total", "60", "--remaining", "60", "--theme", "classic" } },
        Edge { "LongestStepFull", { "--total", "2147483647", "--theme", "classic" } },
        Edge { "LongestStepNearItsEnd",
            { "--total", "2147483647", "--remaining", "0.5", "--running", "1", "--theme", "escargot" } },
        Edge { "HourDialOfFiveMinutes", { "--total", "300", "--scale-sec", "3600", "--theme", "classic" } },
        Edge { "SmallestScale", { "--total", "60", "--scale-sec", "0.001", "--theme", "classic" } }),
    [](const testing::TestParamInfo<Edge>& info) { return std::string(info.param.name); });

// What really fails as root too: a device that is always full, and the limit of a file's size.
struct Failure {
    const char* name;
    const char* before; // ahead of the gallery in the shell
    std::vector<std::string> state;
    // Passed to --out as it stands and expected again, unchanged, in the message.
    std::string out;
    // The system's own wording of the error, compared word for word.
    const char* reason;
};

// Its picture has to stay larger than one block of ulimit -f, or the case with the size limit
// would succeed.
const std::vector<std::string> MOUSE = { "--theme", "mouse", "--remaining", "30" };

class GalleryFailsToWrite : public Gallery, public testing::WithParamInterface<Failure> { };

TEST_P(GalleryFailsToWrite, ExitsOneAndLeavesNoPartOfThePicture)
{
    const Failure& f = GetParam();
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this machine";
    // Opening the device through the link works and writing to it fails, so the error comes after
    // the file has been opened.
    fs::create_symlink("/dev/full", folder() / "full.png");
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the gallery starts.
    std::ofstream(folder() / "old.png") << "the picture before";
    const std::vector<std::string> before = names_in(folder());

    std::vector<std::string> args = f.state;
    args.insert(args.end(), { "--out", f.out });
    const Outcome r = run(args, f.before);
    // 1 is for a picture that could not be written, 2 for arguments that are refused.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "mirabouche-gallery: cannot write " + f.out + ": " + f.reason + "\n");
    EXPECT_EQ(r.out, "");
    // The same names as before the run: neither a partial picture nor a helper file may remain.
    EXPECT_EQ(names_in(folder()), before);
    // For the case that writes to old.png itself, this demands that a failed write leaves the
    // earlier contents whole.
    EXPECT_EQ(read_file(folder() / "old.png"), "the picture before");
    EXPECT_TRUE(fs::is_symlink(folder() / "full.png"));
}

// By default the signal XFSZ ends a process that writes past its limit. The trap makes the shell
// ignore it, the gallery inherits that through exec, and the write then fails with an error it can
// report.
INSTANTIATE_TEST_SUITE_P(Writes, GalleryFailsToWrite,
    testing::Values(Failure { "ThroughALinkToAFullDevice", "", MOUSE, "full.png", "No space left on device" },
        // Small enough to wait whole in the stream's buffer: only the last flush fails.
        Failure { "ThroughALinkToAFullDeviceAtTheLastFlush", "", { "--theme", "classic", "--remaining", "0" },
            "full.png", "No space left on device" },
        Failure { "PastTheFileSizeLimit", "trap '' XFSZ; ulimit -f 1;", MOUSE, "old.png", "File too large" },
        Failure { "IntoAFolderThatIsNotThere", "", MOUSE, "gone/picture.png", "No such file or directory" }),
    [](const testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

// A picture written over keeps its mode, and one written through a link leaves the link in place.
TEST_F(Gallery, WritesOverAPictureInPlaceAndThroughALink)
{
    std::ofstream(folder() / "kept.png") << "before";
    // A mode that a newly created file would not normally get, so replacing the file with a new
    // one would show.
    fs::permissions(folder() / "kept.png", fs::perms(0640));
    // A relative target is looked up from the link's own folder.
    fs::create_symlink("kept.png", folder() / "link.png");

    const Outcome r = run({ "--theme", "bain", "--remaining", "30", "--out", "link.png" });
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(folder() / "link.png"));
    // The text "before" is no PNG, so a size here proves that the picture went through the link
    // into this file.
    EXPECT_TRUE(png_size(folder() / "kept.png").has_value());
    EXPECT_EQ(fs::status(folder() / "kept.png").permissions(), fs::perms(0640));
    EXPECT_EQ(names_in(folder()), (std::vector<std::string> { "kept.png", "link.png" }));
}

// The README's commands one after the other: the whole sheet, then one theme's, then one state,
// each under its own name.
TEST_F(Gallery, EachKindOfPictureHasItsOwnDefaultName)
{
    struct Case {
        std::vector<std::string> args;
        std::string name;
        std::array<uint32_t, 2> size;
    };
    // The whole sheet is 3072 by 19278 and the single theme's 3072 by 882: the same width, 22
    // times the 2 * 438 in height, and the 6 added once in each direction.
    const Case cases[] = {
        { {}, "gallery.png", { 7 * 438 + 6, 22 * 2 * 438 + 6 } },
        { { "--theme", "sheep" }, "gallery-sheep.png", { 7 * 438 + 6, 2 * 438 + 6 } },
        { { "--theme", "sheep", "--remaining", "30" }, "picture.png", { 144, 144 } },
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
        // Compares the first line with its line break. Without any break, npos + 1 wraps to 0, the
        // substring is empty and the check fails.
        EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1), c.name + "\n");
        EXPECT_EQ(png_size(folder() / c.name), c.size) << c.name;
    }
    // The three runs share one folder, so this also shows that no run replaced or removed the
    // picture of another.
    EXPECT_EQ(names_in(folder()), (std::vector<std::string> { "gallery-sheep.png", "gallery.png", "picture.png" }));
}

TEST_F(Gallery, HelpSaysEveryKeyWithItsDefault)
{
    const Outcome r = run({ "--help" });
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    for (const char* key : { "--theme ID", "--out FILE", "--total S", "--remaining S", "--scale-sec S", "--t S",
             "--running 0|1", "--finished 0|1", "--finish-t S", "--ticks 0|1", "--accent RRGGBB" }) {
        // The line break and two spaces tie the match to the start of an entry, and the value name
        // keeps "--t S" from matching "--total S".
        const size_t at = r.out.find(std::string("\n  ") + key);
        ASSERT_NE(at, std::string::npos) << key;
        // An entry runs to the next key. The last one has none, and the length counted from npos
        // then reaches the end of the text.
        const size_t next = r.out.find("\n  --", at + 1);
        EXPECT_NE(r.out.substr(at, next - at).find("default"), std::string::npos) << key;
    }
    // Checks the text as it is wrapped, so a change to the help's line breaks or indentation must
    // be made here too.
    EXPECT_NE(r.out.find("for one state the app's own,\n                   mouse)"), std::string::npos);
}

}
