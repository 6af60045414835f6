/*
 * Gives themes an empty default build and draw, and two sprite helpers: one builds a sprite on
 * first request and keeps it, the other draws an image centred through the renderer.
 */
#include "art/art_theme.h"

#include "art/pix.h"
#include "art/timer_art.h"

std::unique_ptr<ThemeLayers> ArtTheme::build(const TimerState&)
{
    // An empty record and not null, since draw takes its layers by reference.
    return std::make_unique<ThemeLayers>();
}

void ArtTheme::draw(const TimerState&, ThemeLayers&) { }

std::shared_ptr<const Image> ArtTheme::sprite(
    std::string_view key, SpriteRows rows, const Palette& pal, int scale, Outline outline, Facing facing)
{
    const bool flip = facing == Facing::Left;
    std::string cache_key = std::string(key) + "|" + std::to_string(scale) + "|"
        + (outline == Outline::With ? "true" : "false") + "|" + (flip ? "true" : "false");
    auto found = m_sprites.find(cache_key);
    if (found != m_sprites.end())
        return found->second;
    Image im = Sprites::build(rows, pal, scale, outline);
    // Turned before it is stored, so a cache hit needs no further work.
    if (flip)
        im.flip_x();
    auto shared = std::make_shared<const Image>(std::move(im));
    m_sprites.emplace(std::move(cache_key), shared);
    return shared;
}

void ArtTheme::blit_c(const Image& im, Vec2 center, int dy)
{
    // A 5-wide image centred on 10 starts at 7.5, rounded to 8.
    int x = round_int(center.x - im.width() / 2.0);
    int y = round_int(center.y - im.height() / 2.0) + dy;
    art->pix.blit(im, x, y);
}
