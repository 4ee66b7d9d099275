// patch_maps.cpp: the bordered volume of a node's height passes and normal-map coordinates.
#include "planet/terrain/patch_maps.h"

namespace planet {

using engine::Vec2;
using engine::Vec3;

CBoundingVolume BorderedVolume(const CBoundingVolume& volume, int res) {
    const float t = 1.5f / static_cast<float>(res);
    // Corner i moves away from its two neighbours along the edges: corners (i + 1) and (i + 3) mod 4.
    CBoundingVolume out;
    for (size_t i = 0; i < 4; ++i) {
        const size_t a = (i + 1) % 4, b = (i + 3) % 4;
        const Vec3& c = volume.vertices[i];
        out.vertices.push_back(c + (c - volume.vertices[a]) * t + (c - volume.vertices[b]) * t);
        const Vec2& u = volume.uvs[i];
        out.uvs.push_back(u + (u - volume.uvs[a]) * t + (u - volume.uvs[b]) * t);
    }
    return out;
}

Vec2 NormalMapUv(Vec2 along, int res) {
    const float n = static_cast<float>(res);
    return (along * n + Vec2(0.5f)) / (n + 1.0f);
}

}  // namespace planet
