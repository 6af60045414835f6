#pragma once

// What the mouse and the sheep figures share: a cache of figure images keyed by the text of
// their parameters, the soft shadow they stand on, and the little heart of their finales.

#include "art/image.h"
#include "art/numeric.h"
#include "art/pix.h"
#include "art/sprites.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace kit {

// Figure images painted once per parameter set; the same key gives the same image object.
class FigureCache {
public:
    template <typename Paint> std::shared_ptr<const Image> get(std::string_view key, Paint&& paint)
    {
        auto found = m_images.find(key);
        if (found != m_images.end())
            return found->second;
        auto image = std::make_shared<const Image>(paint());
        m_images.emplace(std::string(key), image);
        return image;
    }

    void clear() { m_images.clear(); }

private:
    std::map<std::string, std::shared_ptr<const Image>, std::less<>> m_images;
};

// How a flag reads in a figure's cache key.
inline const char* yes_no(bool b)
{
    return b ? "true" : "false";
}

// A flat ellipse of shadow under a figure, in rgb at the given alpha.
inline void ground_shadow(Pix& pix, Vec2 centre, double rx, double ry, const Color& rgb, double alpha)
{
    pix.ellipse(centre.x, centre.y, rx, ry, rgb.with_alpha(float(alpha)));
}

// The heart that rises over a happy figure, its top-left corner at (x, y).
inline void heart(Pix& pix, int x, int y)
{
    pix.blit(*Sprites::get_img("heart"), x, y);
}

}
