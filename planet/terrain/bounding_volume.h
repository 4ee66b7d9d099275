// bounding_volume.h: the four corners of one quadtree node.
//
// Corners are kept in the face's corner order: 0 on the +front/-right side, 1 +front/+right,
// 2 -front/+right, 3 -front/-right (so 0-1 is the node's top edge, 1-2 its right, 2-3 its bottom,
// 3-0 its left). `vertices` are the corners on the cube face (or, in a node's sphere volume, on
// the planet sphere), `uvs` their face coordinates in [0, 1], `exvertices` the corners pushed out
// by one patch grid step. The volume is what every full-target drawing pass of a patch reads.
// Depends on: engine/core/math.h.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace planet {

class CBoundingVolume {
public:
    CBoundingVolume() {
        vertices.reserve(4);
        uvs.reserve(4);
        exvertices.reserve(4);
    }

    std::vector<engine::Vec3> vertices;
    std::vector<engine::Vec2> uvs;
    std::vector<engine::Vec3> exvertices;
};

}  // namespace planet
