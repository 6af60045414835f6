#pragma once

#include "art/rng.h"
#include "themes/party/cake.h"

namespace party {

// Everything of the party theme that stands still, made once per layer key: the table scene,
// the decorated top and the side band of the cake with the angle fraction of each pixel, the
// balloons and the party poppers.
class PartyTable {
public:
    static std::unique_ptr<PartyLayers> build(const TimerState& st);

private:
    static void _bunting(Pix& p, const Color& accent);
    static void _top_layer(PartyLayers& L, Rng& rng);
    static void _side_layer(PartyLayers& L, Rng& rng);
    static Image _popper_img(const Color& c);
};

}
