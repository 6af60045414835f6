/*
 * Tests the sprite drawings through text: colour_at turns a pixel into a hex string, picture turns
 * an image into rows of characters, and changed_colours sums up how two images differ. The table
 * sprites come from get_img, which shares cached images, while build, scale2x and _outline are
 * tried on tiny drawings whose result can be written out in full. Comparing the returned handles
 * tests the cache; comparing what they point to tests the pixels.
 */
#include "art/sprites.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string INK = "2a2233";

// "" for a transparent pixel, six hex digits for an opaque one, eight for a translucent one.
std::string colour_at(const Image& im, int x, int y)
{
    // The last two of the eight digits are the alpha. A clear pixel's colour is dropped, so two
    // clear pixels are equal whatever their red, green and blue.
    std::string hex = im.get_pixel(x, y).to_hex8();
    if (hex.substr(6) == "00")
        return "";
    return hex.substr(6) == "ff" ? hex.substr(0, 6) : hex;
}

// The image as text: '.' transparent, the key's character for its colour, '?' for any other.
std::vector<std::string> picture(const Image& im, const std::map<std::string, char>& key)
{
    std::vector<std::string> rows;
    for (int y = 0; y < im.height(); ++y) {
        std::string row;
        for (int x = 0; x < im.width(); ++x) {
            std::string c = colour_at(im, x, y);
            auto it = key.find(c);
            // Transparent is tested before the key, so an entry for "" in the key has no effect.
            row += c.empty() ? '.' : it == key.end() ? '?' : it->second;
        }
        rows.push_back(row);
    }
    return rows;
}

// The colours, in `b`, of the pixels where the two images differ.
std::map<std::string, int> changed_colours(const Image& a, const Image& b)
{
    // The loops run over b, so a must have the same size. Calling it with the images swapped gives
    // the colours that were there before the change.
    std::map<std::string, int> out;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (colour_at(a, x, y) != colour_at(b, x, y))
                ++out[colour_at(b, x, y)];
    return out;
}

// Takes the image by value because flip_x works in place and the cached image is shared with other
// callers.
Image mirrored(Image im)
{
    im.flip_x();
    return im;
}

}

TEST(Sprites, TableSpritesHaveTheirSizeWithOutlineMarginAndDoubling)
{
    // Width and height are those of the bare drawing, before doubling and outline.
    struct Case {
        const char* id;
        int w, h;
        bool outline;
    } cases[] = {
        { "mouse", 18, 10, true },
        { "sheep", 18, 11, true },
        { "rabbit", 17, 14, true },
        { "chick", 12, 11, true },
        { "pig", 17, 11, true },
        { "cat", 16, 11, true },
        { "frog", 14, 9, true },
        { "hedgehog", 18, 9, true },
        { "heart", 5, 5, true },
        { "star", 5, 5, true },
        { "z", 4, 4, false },
        { "zk", 4, 4, false },
    };
    for (const Case& c : cases) {
        // One pixel of margin on each side, added after the doubling and so not doubled itself:
        // the mouse is 18 + 2 = 20 wide at scale 1 and 2 * 18 + 2 = 38 at scale 2.
        const int m = c.outline ? 2 : 0;
        for (int scale : { 0, 1, 2, 3, 4 }) {
            auto im = Sprites::get_img(c.id, "idle", Facing::Right, scale);
            // Scales 0 and 1 give the drawing as it is, and 2, 3 and 4 all double it once. The
            // scale is a choice between two sizes, not a factor.
            const int k = scale >= 2 ? 2 : 1;
            EXPECT_EQ(im->width(), k * c.w + m) << c.id << " at scale " << scale;
            EXPECT_EQ(im->height(), k * c.h + m) << c.id << " at scale " << scale;
        }
    }
}

TEST(Sprites, ChewDarkensOnlyTheMouthThatMatchesTheFaceAtRest)
{
    struct Case {
        const char* id;
        const char* rest;
        const char* chew;
    } cases[] = {
        { "mouse", "a39fb2", "5c2a3c" },
        { "sheep", "4a4152", "1c1622" },
        { "rabbit", "c8a27a", "5c2a3c" },
        { "chick", "f08a24", "a0461a" },
        { "pig", "f6a9b8", "7a2a40" },
        { "cat", "f29b38", "6a2a20" },
        { "frog", "3d8a3d", "8a2a3a" },
        { "hedgehog", "e8c9a0", "6a3a2a" },
    };
    for (const Case& c : cases)
        for (int scale : { 1, 2 }) {
            auto idle = Sprites::get_img(c.id, "idle", Facing::Right, scale);
            auto chew = Sprites::get_img(c.id, "chew", Facing::Right, scale);
            // Looking both ways pins the change down: the pixels that differ have one colour in
            // the chewing image and one in the idle image, the mouth's and the face's.
            auto in_chew = changed_colours(*idle, *chew);
            auto at_rest = changed_colours(*chew, *idle);
            // Stops the test here, since begin() of an empty map must not be read.
            ASSERT_EQ(in_chew.size(), 1u) << c.id << " at scale " << scale;
            EXPECT_EQ(in_chew.begin()->first, c.chew) << c.id;
            ASSERT_EQ(at_rest.size(), 1u) << c.id;
            EXPECT_EQ(at_rest.begin()->first, c.rest) << c.id;
        }
}

TEST(Sprites, BlinkAndSleepShutTheEyesAlike)
{
    // The colour that covers the open eye, one for each animal.
    struct Case {
        const char* id;
        const char* shut;
    } cases[] = {
        { "mouse", "6f6a80" },
        { "sheep", "4a4152" },
        { "rabbit", "9c7a56" },
        { "chick", "d9a62a" },
        { "pig", "c9788a" },
        { "cat", "c96a1c" },
        { "frog", "5cb85c" },
        { "hedgehog", "b8966e" },
    };
    for (const Case& c : cases) {
        auto idle = Sprites::get_img(c.id, "idle", Facing::Right, 2);
        auto blink = Sprites::get_img(c.id, "blink", Facing::Right, 2);
        auto sleep = Sprites::get_img(c.id, "sleep", Facing::Right, 2);
        auto changed = changed_colours(*idle, *blink);
        ASSERT_EQ(changed.size(), 1u) << c.id;
        EXPECT_EQ(changed.begin()->first, c.shut) << c.id;
        // This compares the handles and the next line the pixels: two cache entries with the same
        // picture.
        EXPECT_NE(blink, sleep) << "each variant has its own key";
        EXPECT_EQ(*blink, *sleep) << c.id;
    }
}

TEST(Sprites, FrogBlinkPaintsEyeWhitesAndPupilsInBodyGreen)
{
    auto idle = Sprites::get_img("frog");
    auto blink = Sprites::get_img("frog", "blink");
    std::map<std::string, int> before, after;
    for (int y = 0; y < idle->height(); ++y)
        for (int x = 0; x < idle->width(); ++x) {
            // Pupils and outline share the ink colour, so a pupil cannot be told by its colour.
            // Counting the ink in both images shows that some of it went.
            ++before[colour_at(*idle, x, y)];
            ++after[colour_at(*blink, x, y)];
            if (colour_at(*idle, x, y) == "ffffff") {
                EXPECT_EQ(colour_at(*blink, x, y), "5cb85c");
            }
        }
    EXPECT_GT(before["ffffff"], 0);
    // A colour that was not counted reads as 0, because operator[] adds the missing entry.
    EXPECT_EQ(after["ffffff"], 0);
    EXPECT_LT(after[INK], before[INK]) << "the pupils are gone, the outline stays";
}

TEST(Sprites, UnknownVariantIsThePlainSprite)
{
    // Compares pixels, not handles: a variant without a drawing of its own falls back to the plain
    // one.
    EXPECT_EQ(*Sprites::get_img("pig", "hop"), *Sprites::get_img("pig", "idle"));
}

TEST(Sprites, CachedImagesAreSharedAndMirrorsHaveTheirOwnKey)
{
    auto chew = Sprites::get_img("mouse", "chew", Facing::Right, 2);
    EXPECT_EQ(chew, Sprites::get_img("mouse", "chew", Facing::Right, 2));
    EXPECT_EQ(chew->width(), 38);
    EXPECT_EQ(chew->height(), 22);

    auto flipped = Sprites::get_img("mouse", "chew", Facing::Left, 2);
    EXPECT_NE(flipped, chew);
    EXPECT_EQ(flipped, Sprites::get_img("mouse", "chew", Facing::Left, 2));
    // The left-facing image is the exact mirror of the right-facing one, outline included.
    EXPECT_EQ(*flipped, mirrored(*chew));

    auto three = Sprites::get_img("mouse", "chew", Facing::Right, 3);
    EXPECT_NE(three, chew) << "scale 3 is a key of its own";
    EXPECT_EQ(*three, *chew) << "but doubles only once";
}

TEST(Sprites, SleepMarksAreBareLetterZ)
{
    // Four by four with no margin, unlike the outlined sprites; the two marks differ in colour
    // alone.
    const std::vector<std::string> z = { "zzzz", "..z.", ".z..", "zzzz" };
    EXPECT_EQ(picture(*Sprites::get_img("z"), { { "ffffff", 'z' } }), z);
    EXPECT_EQ(picture(*Sprites::get_img("zk"), { { "5a5370", 'z' } }), z);
}

TEST(Sprites, StarIsYellowInsideItsOutline)
{
    auto star = Sprites::get_img("star");
    auto rows = picture(*star, { { "ffe066", 'y' }, { INK, 'o' } });
    EXPECT_EQ(rows.front().find('y'), std::string::npos);
    EXPECT_EQ(rows.back().find('y'), std::string::npos);
    // The star is 5 by 5 and its margin makes it 7 by 7, so row 3 is the middle one: five yellow
    // pixels between two of ink.
    EXPECT_EQ(rows[3], "oyyyyyo") << "the arms reach the margin";
    for (const std::string& row : rows)
        EXPECT_EQ(row.find('?'), std::string::npos);
}

TEST(Sprites, SinglePixelGetsAPlusShapedOutline)
{
    const std::string_view rows[] = { "r" };
    // The 1 by 1 drawing grows to 3 by 3. The four pixels beside the red one take ink, and the
    // corners stay clear because diagonal neighbours do not count.
    Image im = Sprites::build(rows, { { 'r', "ef4b6c" } });
    EXPECT_EQ(picture(im, { { "ef4b6c", 'r' }, { INK, 'o' } }), (std::vector<std::string> { ".o.", "oro", ".o." }));
}

TEST(Sprites, CharacterMissingFromThePaletteIsAHoleThatTakesTheOutline)
{
    // The hole between the two pixels is outlined; the pixels above it are not, because fresh
    // outline pixels are not solid for their neighbours.
    const std::string_view rows[] = { "rqr" };
    Image im = Sprites::build(rows, { { 'r', "ef4b6c" } });
    EXPECT_EQ(
        picture(im, { { "ef4b6c", 'r' }, { INK, 'o' } }), (std::vector<std::string> { ".o.o.", "ororo", ".o.o." }));
}

TEST(Sprites, ShortRowsAreTransparentOnTheRight)
{
    const std::string_view rows[] = { "rrr", "r" };
    // Without an outline there is no margin either, so the image is exactly 3 by 2.
    Image im = Sprites::build(rows, { { 'r', "ef4b6c" } }, 1, Outline::Without);
    EXPECT_EQ(picture(im, { { "ef4b6c", 'r' } }), (std::vector<std::string> { "rrr", "r.." }));
}

TEST(Sprites, OutlineCountsOnlyPixelsAboveHalfAlphaAndKeepsToTheImage)
{
    Image im(4, 1);
    // 127 of 255 is just under half and 128 just over, so only the pixel at x 2 is solid and inks
    // its neighbours at 1 and 3. The fresh ink at 1 does not spread to 0, and translucent pixels
    // keep their own colour.
    im.set_pixel(0, 0, Color::from_rgba8(255, 0, 0, 127));
    im.set_pixel(2, 0, Color::from_rgba8(255, 0, 0, 128));
    Sprites::_outline(im);
    EXPECT_EQ(colour_at(im, 0, 0), "ff00007f") << "not solid, and no solid neighbour";
    EXPECT_EQ(colour_at(im, 1, 0), INK);
    EXPECT_EQ(colour_at(im, 2, 0), "ff000080");
    EXPECT_EQ(colour_at(im, 3, 0), INK);
}

TEST(Sprites, Scale2xRoundsDiagonalsAndComparesCharacters)
{
    struct Case {
        std::vector<std::string_view> rows;
        std::vector<std::string> doubled;
    } cases[] = {
        { { "a.", ".a" }, { "aa..", "aaa.", ".aaa", "..aa" } },
        { { "a", ".a" }, { "aa..", "aaa.", ".aaa", "..aa" } }, // beyond a short row reads as '.'
        { { "aaa", "aba" }, { ".aaaa.", "aaaaaa", "aabbaa", ".abba." } }, // a lone pixel stays whole
        { { "ab", ".a" }, { "aab.", "aaab", ".aaa", "..aa" } },
        { { "aaa", "a.a", "aaa" }, { ".aaaa.", "aaaaaa", "aa..aa", "aa..aa", "aaaaaa", ".aaaa." } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sprites::scale2x(c.rows), c.doubled);

    // The shape only depends on the characters, so a mouth coloured like the face keeps its place.
    const std::string_view rows[] = { "a.", ".b" };
    // With 'a' in both places this corner would be filled, as in the first case above. Here the
    // neighbours are 'a' and 'b', which differ as characters although their colours are equal, so
    // it stays clear.
    EXPECT_EQ(
        Sprites::build(rows, { { 'a', "ef4b6c" }, { 'b', "ef4b6c" } }, 2, Outline::Without).get_pixel(2, 1).a, 0.0f);
}

TEST(Sprites, IconsAreInkGlyphsEnlargedByNearestNeighbour)
{
    struct Case {
        const char* id;
        int size;
    } cases[] = { { "play", 10 }, { "pause", 10 }, { "reset", 12 }, { "gear", 11 }, { "plus", 9 }, { "minus", 9 },
        { "close", 9 } };
    const Color ink = Color::hex("4fc3f7");
    for (const Case& c : cases)
        for (int scale : { 2, 3, 4 }) {
            Image im = Sprites::icon(c.id, ink, scale);
            // Here the scale is a true factor and there is no outline: the 10 pixel play icon is
            // 30 wide at scale 3.
            ASSERT_EQ(im.width(), c.size * scale) << c.id;
            ASSERT_EQ(im.height(), c.size * scale) << c.id;
            int inked = 0;
            for (int y = 0; y < im.height(); ++y)
                for (int x = 0; x < im.width(); ++x) {
                    const std::string col = colour_at(im, x, y);
                    EXPECT_TRUE(col.empty() || col == "4fc3f7") << c.id;
                    // Integer division finds the first pixel of the block: at scale 3, x 7 gives 7
                    // / 3 * 3 = 6.
                    EXPECT_EQ(col, colour_at(im, x / scale * scale, y / scale * scale)) << "blocks of one colour";
                    inked += !col.empty();
                }
            // An image left wholly clear would pass the colour checks above.
            EXPECT_GT(inked, 0) << c.id;
        }

    Image plus = Sprites::icon("plus", Color::white(), 4);
    EXPECT_EQ(plus.width(), 36);
    // Pixel 18 at scale 4 belongs to cell 4, the middle of the nine, where the two bars cross.
    EXPECT_EQ(colour_at(plus, 18, 18), "ffffff");
    EXPECT_EQ(colour_at(plus, 0, 0), "");
}

TEST(Sprites, AnimalNameIsTheFrenchNameOrTheId)
{
    struct Case {
        const char* id;
        const char* name;
    } cases[] = {
        { "hedgehog", "le hérisson" },
        { "mouse", "la souris" },
        { "frog", "la grenouille" },
        { "chick", "le poussin" },
        { "star", "star" },
        { "zk", "zk" },
    };
    // An id without a French name comes back unchanged.
    for (const Case& c : cases)
        EXPECT_EQ(Sprites::animal_name(c.id), c.name);
}

TEST(Sprites, UnknownIdsGiveEmptyImages)
{
    // The result can be dereferenced even for an unknown id: it points to an empty image and is
    // not null.
    EXPECT_TRUE(Sprites::get_img("dragon")->empty());
    EXPECT_TRUE(Sprites::icon("rewind", Color::white()).empty());
}

TEST(Palette, LaterEntriesAndMergedEntriesReplaceEarlierOnes)
{
    Palette pal { { 'a', "ff0000" }, { 'b', "00ff00" }, { 'a', "0000ff" } };
    EXPECT_EQ(*pal.find('a'), Color::hex("0000ff"));
    // merged returns a new palette and leaves pal as it was, so 'c' is found in the result and
    // find gives null for it in pal.
    Palette over = pal.merged({ { 'b', "ffffff" }, { 'c', "000000" } });
    EXPECT_EQ(*over.find('a'), Color::hex("0000ff"));
    EXPECT_EQ(*over.find('b'), Color::white());
    EXPECT_NE(over.find('c'), nullptr);
    EXPECT_EQ(pal.find('c'), nullptr);
}
