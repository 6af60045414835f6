#include "art/sprites.h"

#include <algorithm>
#include <array>
#include <string>
#include <map>
#include <tuple>

Palette::Palette(std::initializer_list<PaletteEntry> entries)
{
    for (const PaletteEntry& e : entries)
        set(e.key, e.color);
}

void Palette::set(char key, const Color& c)
{
    for (PaletteEntry& e : m_entries)
        if (e.key == key) {
            e.color = c;
            return;
        }
    m_entries.emplace_back(key, c);
}

Palette Palette::merged(const Palette& over) const
{
    Palette out = *this;
    for (const PaletteEntry& e : over.m_entries)
        out.set(e.key, e.color);
    return out;
}

const Color* Palette::find(char key) const
{
    for (const PaletteEntry& e : m_entries)
        if (e.key == key)
            return &e.color;
    return nullptr;
}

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

constexpr std::string_view ZED[] = {
    "zzzz",
    "..z.",
    ".z..",
    "zzzz",
};

struct SpriteDef {
    std::string_view id;
    std::string_view name;
    SpriteRows rows;
    Palette pal;
    Palette chew;
    Palette blink;
    bool outline = true;
};

const std::vector<SpriteDef>& defs()
{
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

const SpriteDef* find_def(std::string_view id)
{
    for (const SpriteDef& d : defs())
        if (d.id == id)
            return &d;
    return nullptr;
}

Palette variant_palette(const SpriteDef& def, std::string_view variant)
{
    if (variant == "chew")
        return def.pal.merged(def.chew);
    if (variant == "blink" || variant == "sleep")
        return def.pal.merged(def.blink);
    return def.pal;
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

constexpr std::array<IconDef, 7> ICONS = { {
    { "play", PLAY },
    { "pause", PAUSE },
    { "reset", RESET },
    { "gear", GEAR },
    { "plus", PLUS },
    { "minus", MINUS },
    { "close", CLOSE },
} };

int longest(SpriteRows rows)
{
    size_t w = 0;
    for (std::string_view r : rows)
        w = std::max(w, r.size());
    return int(w);
}

} // namespace

namespace {

// The cache is keyed by id, variant, flip and scale; lookups compare views, so that the themes
// that draw table sprites on every frame allocate nothing.
struct SpriteKey {
    std::string id;
    std::string variant;
    bool flip;
    int scale;
};

struct SpriteKeyView {
    std::string_view id;
    std::string_view variant;
    bool flip;
    int scale;
};

struct SpriteKeyLess {
    using is_transparent = void;

    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const
    {
        return std::tuple(std::string_view(a.id), std::string_view(a.variant), a.flip, a.scale)
            < std::tuple(std::string_view(b.id), std::string_view(b.variant), b.flip, b.scale);
    }
};

}

std::shared_ptr<const Image> Sprites::get_img(std::string_view id, std::string_view variant, bool flip, int scale)
{
    // Never emptied: the table is small and every user shares its images.
    static std::map<SpriteKey, std::shared_ptr<const Image>, SpriteKeyLess> cache;

    if (auto it = cache.find(SpriteKeyView {id, variant, flip, scale}); it != cache.end())
        return it->second;

    Image im;
    if (const SpriteDef* def = find_def(id))
        im = build(def->rows, variant_palette(*def, variant), scale, def->outline);
    if (flip)
        im.flip_x();
    auto shared = std::make_shared<const Image>(std::move(im));
    cache.emplace(SpriteKey {std::string(id), std::string(variant), flip, scale}, shared);
    return shared;
}

Image Sprites::build(SpriteRows rows, const Palette& pal, int scale, bool outline)
{
    std::vector<std::string> doubled;
    std::vector<std::string_view> views;
    if (scale >= 2) {
        doubled = scale2x(rows);
        views.assign(doubled.begin(), doubled.end());
        rows = views;
    }
    const int m = outline ? 1 : 0;
    Image im(longest(rows) + 2 * m, int(rows.size()) + 2 * m);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (const Color* c = rows[y][x] == '.' ? nullptr : pal.find(rows[y][x]))
                im.set_pixel(int(x) + m, int(y) + m, *c);
    if (outline)
        _outline(im);
    return im;
}

void Sprites::_outline(Image& im)
{
    const int w = im.width();
    const int h = im.height();
    std::vector<bool> solid(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            solid[size_t(y) * w + x] = im.pixel_unchecked(x, y)[3] > 127;
    auto is_solid = [&](int x, int y) { return im.contains(x, y) && solid[size_t(y) * w + x]; };

    const auto ink = Color::hex(OUTLINE).to_rgba8();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!is_solid(x, y)
                && (is_solid(x - 1, y) || is_solid(x + 1, y) || is_solid(x, y - 1) || is_solid(x, y + 1)))
                std::copy(ink.begin(), ink.end(), im.pixel_unchecked(x, y));
}

Image Sprites::icon(std::string_view id, const Color& col, int scale)
{
    auto it = std::find_if(ICONS.begin(), ICONS.end(), [&](const IconDef& d) { return d.id == id; });
    if (it == ICONS.end())
        return {};
    const int w = longest(it->rows);
    const int h = int(it->rows.size());
    Image glyph(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < int(it->rows[y].size()); ++x)
            if (it->rows[y][x] == 'x')
                glyph.set_pixel(x, y, col);
    return glyph.resized(w * scale, h * scale, Interpolation::Nearest);
}

std::string Sprites::animal_name(std::string_view id)
{
    const SpriteDef* def = find_def(id);
    return std::string(def && !def->name.empty() ? def->name : id);
}

std::vector<std::string> Sprites::scale2x(SpriteRows rows)
{
    const int w = longest(rows);
    const int h = int(rows.size());
    auto at = [&](int x, int y) -> char {
        if (y < 0 || y >= h || x < 0 || x >= int(rows[y].size()))
            return '.';
        return rows[y][x];
    };
    std::vector<std::string> out(size_t(2 * h), std::string(size_t(2 * w), '.'));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const char p = at(x, y);
            const char a = at(x, y - 1); // above
            const char b = at(x + 1, y); // right
            const char c = at(x - 1, y); // left
            const char d = at(x, y + 1); // below
            out[2 * y][2 * x] = (c == a && c != d && a != b) ? a : p;
            out[2 * y][2 * x + 1] = (a == b && a != c && b != d) ? b : p;
            out[2 * y + 1][2 * x] = (d == c && d != b && c != a) ? c : p;
            out[2 * y + 1][2 * x + 1] = (b == d && b != a && d != c) ? d : p;
        }
    return out;
}
