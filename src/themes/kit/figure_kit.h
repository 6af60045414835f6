#pragma once

// What the mouse and the sheep figures share: a cache of figure images keyed by the text of
// their parameters, the soft shadow they stand on, and the little heart of their finales.

#include "art/image.h"
#include "art/numeric.h"
#include "art/pix.h"
#include "art/sprites.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace kit {

// Figures painted once per parameter set; the same key gives the same object. A cache given a
// limit drops every figure it holds before it adds one more when it already holds more than that.
template <typename Figure> class FigureCacheOf {
public:
    explicit FigureCacheOf(size_t limit = SIZE_MAX)
        : m_limit(limit)
    {
    }

    template <typename Paint> std::shared_ptr<const Figure> get(std::string_view key, Paint&& paint)
    {
        auto found = m_figures.find(key);
        if (found != m_figures.end())
            return found->second;
        if (m_figures.size() > m_limit)
            m_figures.clear();
        auto figure = std::make_shared<const Figure>(paint());
        m_figures.emplace(std::string(key), figure);
        return figure;
    }

    void clear() { m_figures.clear(); }
    size_t size() const { return m_figures.size(); }

private:
    size_t m_limit;
    std::map<std::string, std::shared_ptr<const Figure>, std::less<>> m_figures;
};

// Figure images.
using FigureCache = FigureCacheOf<Image>;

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
