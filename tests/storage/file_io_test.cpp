#include "storage/file_io.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace {

// Whether `text` is whole UTF-8 characters: no lead byte without its continuations, and no
// continuation without its lead.
bool is_whole_utf8(std::string_view text)
{
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1
            : (lead >> 5) == 0x6          ? 2
            : (lead >> 4) == 0xe          ? 3
            : (lead >> 3) == 0x1e         ? 4
                                          : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

std::string repeated(std::string_view piece, size_t bytes)
{
    std::string text;
    while (text.size() + piece.size() <= bytes)
        text += piece;
    return text;
}

// Long names of letters of 1 to 4 bytes, cut for every room a suffix may need: each cut falls
// between whole letters and leaves a name that fits.
TEST(NameWithin, CutsALongNameBetweenWholeLettersToFitWithItsDigest)
{
    const std::string names[] = {
        std::string(255, 'a'),
        repeated("é", 255),
        "x" + repeated("é", 254),
        repeated("€", 255),
        "ab" + repeated("🦷", 253),
        "x" + repeated("🦷", 254),
    };
    for (const std::string& name : names)
        for (size_t room = 1; room <= 246; ++room) {
            const std::string within = name_within(name, room);
            if (name.size() + room <= NAME_MAX) {
                EXPECT_EQ(within, name);
                continue;
            }
            ASSERT_LE(within.size() + room, size_t(NAME_MAX)) << name << " room " << room;
            const size_t tilde = within.rfind('~');
            ASSERT_NE(tilde, std::string::npos);
            const std::string start = within.substr(0, tilde);
            EXPECT_TRUE(is_whole_utf8(start)) << name << " room " << room << ": " << start;
            EXPECT_TRUE(name.starts_with(start)) << name << " room " << room;
            EXPECT_GT(start.size() + 4, NAME_MAX - room - 9) << "cut no shorter than a letter needs";
        }
}

TEST(NameWithin, ANameThatFitsStaysAndNamesThatDifferStayApart)
{
    EXPECT_EQ(name_within("mirabouche.cfg", 15), "mirabouche.cfg");
    EXPECT_EQ(name_within(std::string(240, 'a'), 15), std::string(240, 'a'));
    const std::string a = std::string(250, 'a') + "1", b = std::string(250, 'a') + "2";
    EXPECT_NE(name_within(a, 15), name_within(b, 15));
    EXPECT_EQ(name_within(a, 15).substr(0, 10), std::string(10, 'a'));
}

// A room that leaves no place for the digest gives the digest alone, never a read past the name.
TEST(NameWithin, ARoomWithoutPlaceForTheDigestGivesTheDigestAlone)
{
    const std::string name = repeated("é", 254);
    const std::string at_edge = name_within(name, 246);
    EXPECT_EQ(at_edge.size(), 9u) << at_edge;
    for (size_t room : { size_t(247), size_t(250), size_t(NAME_MAX), size_t(NAME_MAX) + 1, size_t(100000), SIZE_MAX })
        EXPECT_EQ(name_within(name, room), at_edge) << room;
    EXPECT_EQ(name_within("court", 250), "court");
    EXPECT_EQ(name_within("court", 251).size(), 9u);
    EXPECT_EQ(name_within("court", SIZE_MAX), name_within("court", 251));
}

} // namespace
