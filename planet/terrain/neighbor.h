// neighbor.h: the four edge directions of a quadtree node and the record of the node across each.
//
// The directions follow each other clockwise: top (corners 0-1), right (1-2), bottom (2-3),
// left (3-0). Direction i owns bit 1 << i of a node's edge mask and gap-fix mask. A neighbour
// record names the node across the edge (of the same split level or coarser), the direction under
// which that node sees the shared edge, and whether the seam along it has been repaired since the
// link was last made.
// Depends on: nothing.
#pragma once

#include <cstdint>

namespace planet {

class CQuadtree;

enum en_NeighborDirection : int32_t { NB_Top = 0, NB_Right = 1, NB_Bottom = 2, NB_Left = 3 };

struct TNeighbor {
    CQuadtree* node = nullptr;
    en_NeighborDirection directionThere = NB_Top;
    bool isFixed = false;
};

}  // namespace planet
