/*
 * Keeps the sprites and button glyphs as rows of characters and finds them by id. In a sprite each
 * character is a key into the palette stored beside the rows, and "." is an empty pixel; a glyph
 * has no palette, since its colour comes from the caller. Both lookups return a pointer into a
 * table that lives until the program ends, so the caller owns nothing and must only check for
 * null.
 */
#include "art/sprite_table.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The animals face right, head at the right end, feet on the bottom row.
// "e" is the eye and "m" the mouth: the variants recolour only those.

constexpr std::string_view MOUSE[] = {
    "..........ggg.....",
    ".........gpppg....",
    ".....ggg.gpppg....",
    "...gggggggpppgg...",
    "..ggggggggggggeg..",
    "..gggggggggggggggn",
    "t.gggGGGGGGgggmm..",
    "t.ggGGGGGGGGgg....",
    ".tt.gggggggg......",
    "....pp....pp......",
};

// "m" has the colour of the face "f" at rest, so the mouth shows only in "chew". In "blink" the
// light eye takes the face colour and vanishes.
constexpr std::string_view SHEEP[] = {
    "...ww..ww..ww.....",
    ".wwwwwwwwwwwwww...",
    "wwwwwwwwwwwwwwww..",
    "wwwwwwwwwwwwwffff.",
    "wwwwwwwwwwwffffeff",
    "wwwwwwwwwwwwffffff",
    "Wwwwwwwwwwwwwffffn",
    ".WwwwwwwwwwwwWfmf.",
    "..WWWWWWWWWWWW....",
    "...f.f....f.f.....",
    "...f.f....f.f.....",
};

constexpr std::string_view RABBIT[] = {
    "..........b...b..",
    ".........bpb.bpb.",
    ".........bpb.bpb.",
    ".........bpb.bpb.",
    ".........bpb.bpb.",
    "..........bbbbb..",
    ".....bbbb.bbbbbb.",
    "...bbbbbbbbbbbbbb",
    "..bbbbbbbbbbbbebb",
    "ttbbbbbbbbbbbbbbn",
    "ttbbbbbbbbbbbbbmb",
    ".bbbbbbbbbbcccbb.",
    ".bbbbbbbbbccccb..",
    "..cccc....cccc...",
};

constexpr std::string_view CHICK[] = {
    "......yy....",
    "....yyyy....",
    "...yyyyyy...",
    "..yyyyyyey..",
    "..yyyyyyyyoo",
    ".yyyyyyyyymo",
    "yyYYYYyyyy..",
    "yyyYYYYyyy..",
    ".yyyyyyyyy..",
    "..yyyyyyy...",
    "...o...o....",
};

constexpr std::string_view PIG[] = {
    "..........P..P...",
    ".........PP.PP...",
    "......ppppppppp..",
    "....pppppppppppp.",
    "...ppppppppppeppP",
    "..pppppppppppppPk",
    "P.pppppppppppppPP",
    "PPppppppppppppmp.",
    "..ppppppppppppp..",
    "...pppppppppppp..",
    "...PP.PP...PP.PP.",
};

constexpr std::string_view CAT[] = {
    "O..........o..o.",
    "O.........oo.oo.",
    ".O........oooooo",
    ".O........ooooeo",
    ".O.oOoOoOoooooon",
    "..ooOoOoOooooomo",
    "..oooooooooooo..",
    "..oooooooooooo..",
    "..oo.oo...oo.oo.",
    "..oo.oo...cc.cc.",
    "..oo.oo...cc.cc.",
};

// The frog alone faces the viewer.
constexpr std::string_view FROG[] = {
    ".ggg......ggg.",
    "gWWWg....gWWWg",
    "gWeWggggggWeWg",
    "gggggggggggggg",
    "gmmmmmmmmmmmmg",
    ".ggggGGGGgggg.",
    "..gGGGGGGGGg..",
    ".gggggggggggg.",
    "gg.gg....gg.gg",
};

// "h" and "H" are the darker and lighter brown of the spines. The nose "n" has the eye's colour
// but its own key, so closing the eye leaves it dark.
constexpr std::string_view HEDGEHOG[] = {
    "....h..h..h.......",
    "..h.Hh.Hh.Hh......",
    ".hHhhHhhHhhHhf....",
    "HhhHhhHhhHhhffff..",
    ".HhhHhhHhhHfffefff",
    "hhHhhHhhHhhffffffn",
    ".hhHhhHhhHhffffm..",
    ".HhhHhhHhhHfff....",
    "..ff.ff....ff.ff..",
};

constexpr std::string_view HEART[] = {
    ".r.r.",
    "rrrrr",
    "rrrrr",
    ".rrr.",
    "..r..",
};

constexpr std::string_view STAR[] = {
    "..y..",
    "..y..",
    "yyyyy",
    ".yyy.",
    ".y.y.",
};

// Two table entries share these rows and differ in id and colour alone.
constexpr std::string_view ZED[] = {
    "zzzz",
    "..z.",
    ".z..",
    "zzzz",
};

// The table is built at the first call, so it is ready whenever a caller needs it. It is const and
// never grows, which keeps pointers to its entries valid.
const std::vector<SpriteDef>& defs()
{
    // Each key used in the rows needs an entry in the first palette: a key without one is left
    // transparent. The second and third palettes list only what "chew" and "blink" change. For the
    // mouse, "chew" turns "m" from the body's a39fb2 to 5c2a3c and keeps the rest. The frog's
    // blink also replaces the white "W", so that the whole eye becomes skin. Entries with empty
    // variant palettes look the same in every variant.
    static const std::vector<SpriteDef> table = {
        { "mouse", "la souris", MOUSE,
            { { 'g', "a39fb2" }, { 'G', "dcd8e6" }, { 'p', "f4a6bf" }, { 'n', "f07a9a" }, { 'e', "2a2233" },
                { 'm', "a39fb2" }, { 't', "e98fae" } },
            { { 'm', "5c2a3c" } }, { { 'e', "6f6a80" } } },
        { "sheep", "le mouton", SHEEP,
            { { 'w', "f7f3ea" }, { 'W', "d9d1c3" }, { 'f', "4a4152" }, { 'e', "f4f0e8" }, { 'n', "6b5f75" },
                { 'm', "4a4152" } },
            { { 'm', "1c1622" } }, { { 'e', "4a4152" } } },
        { "rabbit", "le lapin", RABBIT,
            { { 'b', "c8a27a" }, { 'p', "f4a6bf" }, { 'c', "f3e6d2" }, { 't', "ffffff" }, { 'e', "2a2233" },
                { 'n', "f07a9a" }, { 'm', "c8a27a" } },
            { { 'm', "5c2a3c" } }, { { 'e', "9c7a56" } } },
        { "chick", "le poussin", CHICK,
            { { 'y', "ffd84a" }, { 'Y', "f0b52a" }, { 'o', "f08a24" }, { 'e', "2a2233" }, { 'm', "f08a24" } },
            { { 'm', "a0461a" } }, { { 'e', "d9a62a" } } },
        { "pig", "le cochon", PIG,
            { { 'p', "f6a9b8" }, { 'P', "e07c93" }, { 'k', "8a3a50" }, { 'e', "2a2233" }, { 'm', "f6a9b8" } },
            { { 'm', "7a2a40" } }, { { 'e', "c9788a" } } },
        { "cat", "le chat", CAT,
            { { 'o', "f29b38" }, { 'O', "c96a1c" }, { 'c', "fbe3c4" }, { 'n', "f07a9a" }, { 'e', "2f6b2f" },
                { 'm', "f29b38" } },
            { { 'm', "6a2a20" } }, { { 'e', "c96a1c" } } },
        { "frog", "la grenouille", FROG,
            { { 'g', "5cb85c" }, { 'G', "b9e58a" }, { 'W', "ffffff" }, { 'e', "2a2233" }, { 'm', "3d8a3d" } },
            { { 'm', "8a2a3a" } }, { { 'e', "5cb85c" }, { 'W', "5cb85c" } } },
        { "hedgehog", "le hérisson", HEDGEHOG,
            { { 'h', "7a5537" }, { 'H', "a8794f" }, { 'f', "e8c9a0" }, { 'e', "2a2233" }, { 'n', "2a2233" },
                { 'm', "e8c9a0" } },
            { { 'm', "6a3a2a" } }, { { 'e', "b8966e" } } },
        { "heart", "", HEART, { { 'r', "ef4b6c" } }, {}, {} },
        { "star", "", STAR, { { 'y', "ffe066" } }, {}, {} },
        { "z", "", ZED, { { 'z', "ffffff" } }, {}, {}, false },
        { "zk", "", ZED, { { 'z', "5a5370" } }, {}, {}, false },
    };
    return table;
}

// One-colour button glyphs: "x" is ink.
constexpr std::string_view PLAY[] = {
    ".x........",
    ".xxx......",
    ".xxxxx....",
    ".xxxxxxx..",
    ".xxxxxxxxx",
    ".xxxxxxxxx",
    ".xxxxxxx..",
    ".xxxxx....",
    ".xxx......",
    ".x........",
};

// The same 10 by 10 size as PLAY, so a button can swap the two without its icon changing size.
constexpr std::string_view PAUSE[] = {
    ".xxx..xxx.",
    ".xxx..xxx.",
    ".xxx..xxx.",
    ".xxx..xxx.",
    ".xxx..xxx.",
    ".xxx..xxx.",
    ".xxx..xxx.",
    ".xxx..xxx.",
    ".xxx..xxx.",
    ".xxx..xxx.",
};

// At 12 by 12 the largest glyph: layout code can't assume one size for all icons.
constexpr std::string_view RESET[] = {
    "....xxxx....",
    "..xxxxxxxx.x",
    ".xxx....xxxx",
    ".xx......xxx",
    "xx.....xxxxx",
    "xx..........",
    "xx..........",
    "xx........xx",
    ".xx......xx.",
    ".xxx....xxx.",
    "..xxxxxxxx..",
    "....xxxx....",
};

// The 3 by 3 hole in the middle is not inked, so the background shows through it.
constexpr std::string_view GEAR[] = {
    "....xxx....",
    ".xx.xxx.xx.",
    ".xxxxxxxxx.",
    "..xxxxxxx..",
    "xxxx...xxxx",
    "xxxx...xxxx",
    "xxxx...xxxx",
    "..xxxxxxx..",
    ".xxxxxxxxx.",
    ".xx.xxx.xx.",
    "....xxx....",
};

// The bars are three pixels wide in an odd size of 9, which leaves three pixels on each side and
// centres them exactly.
constexpr std::string_view PLUS[] = {
    "...xxx...",
    "...xxx...",
    "...xxx...",
    "xxxxxxxxx",
    "xxxxxxxxx",
    "xxxxxxxxx",
    "...xxx...",
    "...xxx...",
    "...xxx...",
};

// The blank rows count: the icon's height is the number of rows. Without them it would be 9 by 3
// and no longer line up with PLUS, whose bar is on the same rows 3 to 5.
constexpr std::string_view MINUS[] = {
    ".........",
    ".........",
    ".........",
    "xxxxxxxxx",
    "xxxxxxxxx",
    "xxxxxxxxx",
    ".........",
    ".........",
    ".........",
};

constexpr std::string_view CLOSE[] = {
    "xx.....xx",
    "xxx...xxx",
    ".xxx.xxx.",
    "..xxxxx..",
    "...xxx...",
    "..xxxxx..",
    ".xxx.xxx.",
    "xxx...xxx",
    "xx.....xx",
};

struct IconDef {
    std::string_view id;
    SpriteRows rows;
};

// The count must follow the list: one entry too many does not compile, and one too few leaves an
// entry with no rows.
constexpr std::array<IconDef, 7> ICONS = { {
    { "play", PLAY },
    { "pause", PAUSE },
    { "reset", RESET },
    { "gear", GEAR },
    { "plus", PLUS },
    { "minus", MINUS },
    { "close", CLOSE },
} };

}

// A linear search for the exact id, case included; the first match wins, so a second entry with
// the same id would never be reached.
const SpriteDef* find_sprite_def(std::string_view id)
{
    for (const SpriteDef& d : defs())
        if (d.id == id)
            return &d;
    return nullptr;
}

// Icons are searched apart from sprites, so an id could stand in both tables without a clash.
const SpriteRows* find_icon_rows(std::string_view id)
{
    auto it = std::find_if(ICONS.begin(), ICONS.end(), [&](const IconDef& d) { return d.id == id; });
    // The address is that of the element in ICONS, not of a copy, so it outlives the call.
    return it == ICONS.end() ? nullptr : &it->rows;
}
