#pragma once

// A round food on the picture centre, seen from above and a little from the front, that is
// eaten away as a wedge clockwise from 12 o'clock while the time runs out: the cheese of the
// mouse and the meadow of the sheep. The food keeps the wedge from angle fraction 0 to the
// progress p; a cut face shows the food's thickness where the cut is, a side band its thickness
// under the lower rim that is still there. The themes paint their own colours; this kit holds
// the geometry both share.

#include "art/color.h"
#include "art/image.h"
#include "art/numeric.h"
#include "art/pix.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TimerArt;

namespace kit {

// Whether an eater on the cut at progress p faces right: while the cut stands in the upper half
// of the disc (p below a quarter or above three quarters), judged on p itself so that exactly a
// quarter faces left.
inline bool eater_faces_right(double p)
{
    return p < 0.25 || p > 0.75;
}

class EatenDisc {
public:
    struct Shape {
        double R; // radius of the food about (72, 72)
        double bite; // depth in pixels of the scallops along the moving cut
        Color edge_col; // the line along both cut edges
        double mouth_r; // radius on the cut at which the eater's mouth sits
        double push; // how far the mouth lies off the cut, into the eaten part
        Vec2 behind_below; // the anchor lies this far behind and below the mouth
        double min_x, max_x, min_y, max_y; // box the anchor is held in
    };

    // The layers of a theme with an eaten disc, plus the scratch image draw works on.
    struct Layers {
        Layers();

        std::vector<uint8_t> base; // everything under and around the food
        std::vector<uint8_t> full; // the same with the top of the whole food
        Image side; // transparent but for the side band and what lies below it
        std::shared_ptr<Image> work;
        Pix work_pix;
    };

    // Where the cut meets the rim: the point itself, and in whole pixels.
    struct Cut {
        int x1, y1;
        Vec2 at;
    };

    // Where the eater stands: on the eaten side of the cut, facing across it to the food.
    struct Eater {
        Vec2 mouth;
        Vec2 anchor;
        bool face_right;
        int dir; // +1 facing right, -1 facing left
    };

    explicit EatenDisc(const Shape& shape)
        : m_shape(shape)
    {
    }

    // --- build ---
    // Whether the pixel's centre lies on the food's top.
    bool covers(int x, int y) const;
    // The lowest row of the food in column x, for columns that meet it; the band lies below.
    std::optional<int> rim_row(int x) const;

    // --- draw ---
    // Paints the food as it stands at progress p onto the renderer's canvas: the base, the cut
    // face (painted by face(Pix&, Cut) into the working picture while a cut shows), the side
    // band under what is left of the lower rim, and the remaining wedge of the full food.
    template <typename Face> void paint(TimerArt& art, Layers& L, double p, Face&& face) const
    {
        Pix& work = restart(L);
        if (p > 0 && p < WHOLE)
            face(work, cut(p));
        finish(art, L, p);
    }

    Cut cut(double p) const;
    Eater eater(double p) const;

    // From this progress on the food is whole: no cut, no scallops, no edges.
    static constexpr double WHOLE = 0.9995;

private:
    Pix& restart(Layers& L) const;
    void finish(TimerArt& art, Layers& L, double p) const;

    Shape m_shape;
};

}
