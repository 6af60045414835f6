#pragma once

// The still scene of the little train: sky, sun, hills and meadow, the station, the track along
// the rail path and the quay, as one background; the tunnel hill and the tree as images of
// their own, since the train passes behind the one and in front of or behind the other.

#include "art/image.h"

#include <cstdint>
#include <vector>

namespace train {

class RailPath;

std::vector<uint8_t> paint_background(const RailPath& path);
// 52 x 72, laid at the picture's corner.
Image tunnel_image();
// 26 x 30, laid with its foot on the tree's place.
Image tree_image();

}
