/*
 * Turns the text rows of the sprite table into images. For a sprite, get_img merges the variant's
 * palette, has build double, colour and outline the rows, mirrors the result if asked, and keeps
 * it in a cache for the rest of the run. Icons take a shorter path: one colour, plain enlargement
 * and no cache.
 */
#include "art/sprites.h"

#include "art/sprite_table.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <tuple>

Palette::Palette(std::initializer_list<PaletteEntry> entries)
{
    // Going through set keeps each key once: a repeated key takes the last colour given.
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

// Works on a copy, so the table's own palette stays as it was for the other variants. Keys found
// only in over are added.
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

// An unknown variant gives the plain palette. "blink" and "sleep" give equal palettes, though the
// cache stores their images separately.
Palette variant_palette(const SpriteDef& def, std::string_view variant)
{
    if (variant == "chew")
        return def.pal.merged(def.chew);
    if (variant == "blink" || variant == "sleep")
        return def.pal.merged(def.blink);
    return def.pal;
}

// Rows may differ in length; the widest sets the image width, and no rows give 0.
int longest(SpriteRows rows)
{
    size_t w = 0;
    for (std::string_view r : rows)
        w = std::max(w, r.size());
    return int(w);
}

// The cache is keyed by id, variant, flip and scale; lookups compare views, so that the themes
// that draw table sprites on every frame allocate nothing.
struct SpriteKey {
    // Owned strings, because the cache outlives the views a caller passes in.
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

// is_transparent lets find take a SpriteKeyView. Both key types are compared as the same tuple of
// views, so a lookup follows the very order in which the keys were stored.
struct SpriteKeyLess {
    using is_transparent = void;

    template <typename A, typename B> bool operator()(const A& a, const B& b) const
    {
        return std::tuple(std::string_view(a.id), std::string_view(a.variant), a.flip, a.scale)
            < std::tuple(std::string_view(b.id), std::string_view(b.variant), b.flip, b.scale);
    }
};

}

std::shared_ptr<const Image> Sprites::get_img(std::string_view id, std::string_view variant, Facing facing, int scale)
{
    const bool flip = facing == Facing::Left;
    // Never emptied: the table is small and every user shares its images.
    static std::map<SpriteKey, std::shared_ptr<const Image>, SpriteKeyLess> cache;

    if (auto it = cache.find(SpriteKeyView { id, variant, flip, scale }); it != cache.end())
        return it->second;

    // An unknown id leaves this image empty, and it is cached like any other: the caller gets an
    // empty image, never a null pointer.
    Image im;
    if (const SpriteDef* def = find_sprite_def(id))
        im = build(def->rows, variant_palette(*def, variant), scale, def->outline ? Outline::With : Outline::Without);
    if (flip)
        im.flip_x();
    auto shared = std::make_shared<const Image>(std::move(im));
    cache.emplace(SpriteKey { std::string(id), std::string(variant), flip, scale }, shared);
    return shared;
}

Image Sprites::build(SpriteRows rows, const Palette& pal, int scale, Outline outline)
{
    // rows may end up viewing these strings, so both vectors must live until the pixels are
    // written. Any scale from 2 up doubles once.
    std::vector<std::string> doubled;
    std::vector<std::string_view> views;
    if (scale >= 2) {
        doubled = scale2x(rows);
        views.assign(doubled.begin(), doubled.end());
        rows = views;
    }
    // The margin makes room for the outline and is added after doubling, so the line stays one
    // pixel wide: the 18 by 10 mouse becomes 20 by 12, or 38 by 22 at scale 2.
    const int m = outline == Outline::With ? 1 : 0;
    Image im(longest(rows) + 2 * m, int(rows.size()) + 2 * m);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (const Color* c = rows[y][x] == '.' ? nullptr : pal.find(rows[y][x]))
                im.set_pixel(int(x) + m, int(y) + m, *c);
    if (outline == Outline::With)
        _outline(im);
    return im;
}

void Sprites::_outline(Image& im)
{
    const int w = im.width();
    const int h = im.height();
    // Solidity is recorded before any ink is written; otherwise new outline pixels could count as
    // solid and the line would spread as the scan goes on.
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
    const SpriteRows* rows = find_icon_rows(id);
    if (!rows)
        return {};
    const int w = longest(*rows);
    const int h = int(rows->size());
    Image glyph(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < int((*rows)[y].size()); ++x)
            if ((*rows)[y][x] == 'x')
                glyph.set_pixel(x, y, col);
    // Nearest keeps the pixels as hard squares: the 10 by 10 "play" at scale 3 is 30 by 30.
    return glyph.resized(w * scale, h * scale, Interpolation::Nearest);
}

std::string Sprites::animal_name(std::string_view id)
{
    const SpriteDef* def = find_sprite_def(id);
    return std::string(def && !def->name.empty() ? def->name : id);
}

std::vector<std::string> Sprites::scale2x(SpriteRows rows)
{
    const int w = longest(rows);
    const int h = int(rows.size());
    // Anything outside, or past the end of a short row, reads as empty, so edge pixels need no
    // special case.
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
            // A quarter takes its two adjoining neighbours' key if they agree and the others
            // differ. An empty pixel with "g" above and left, empty right and below, gets "g" in
            // its top-left quarter only. Keys are compared, not colours, so every variant keeps
            // the same shape.
            out[2 * y][2 * x] = (c == a && c != d && a != b) ? a : p;
            out[2 * y][2 * x + 1] = (a == b && a != c && b != d) ? b : p;
            out[2 * y + 1][2 * x] = (d == c && d != b && c != a) ? c : p;
            out[2 * y + 1][2 * x + 1] = (b == d && b != a && d != c) ? d : p;
        }
    return out;
}
