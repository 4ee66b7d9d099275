// patch_maps.h: where the texels of a patch's height map and normal map lie on the patch.
//
// A node of map resolution n (the level table of patch_config.h) is sampled at n + 1 points along
// each edge, one every 1/n of the node, corner to corner. Its normal map holds exactly those
// points: (n + 1) x (n + 1) texels, texel (x, y) at the fraction (x / n, y / n) of the node, x from
// its left edge, y from its bottom edge. The height map, which only lives while the patch is
// generated, has one texel more on every side: (n + 3) x (n + 3), texel (x, y) at the fraction
// ((x - 1) / n, (y - 1) / n). So every texel of the normal map, its border included, finds the
// four heights around it and takes central differences, and two patches of one level that share
// an edge sample the same points of the surface along it and one step beyond it.
//
// The height passes draw over BorderedVolume, the node's corners pushed out by 1.5 texels, so that
// the quad's pixel centres fall on those points. Beyond a cube edge the pushed-out points leave the
// face's square; the noise passes fold them over the edge onto the next face (planet_noise.inc).
// Depends on: bounding_volume.h, engine/core/math.h.
#pragma once

#include "engine/core/math.h"
#include "planet/terrain/bounding_volume.h"

namespace planet {

constexpr int HeightMapSize(int res) { return res + 3; }
constexpr int NormalMapSize(int res) { return res + 1; }

// The volume whose quad puts height texel (x, y)'s centre on the node's fraction ((x - 1) / res,
// (y - 1) / res): corners and uvs pushed out by 1.5 texels along both edges that meet there.
CBoundingVolume BorderedVolume(const CBoundingVolume& volume, int res);

// The normal-map coordinate (0 to 1, not flipped: v = 0 at the bottom row) of the node's fraction
// `along` (0 to 1 from the left edge, 0 to 1 from the bottom edge).
engine::Vec2 NormalMapUv(engine::Vec2 along, int res);

}  // namespace planet
