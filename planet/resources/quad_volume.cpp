// quad_volume.cpp: the three quad passes over a node's bounding volume.
#include <string>

#include "engine/core/log.h"
#include "engine/gfx/quad.h"
#include "planet/resources/global.h"
#include "planet/terrain/bounding_volume.h"

namespace planet {

using engine::Vec3;
using engine::gfx::QuadVertices;

namespace {

// The volume corner shown at each quad vertex: top left, bottom left, bottom right, top right.
constexpr int kCornerAt[4] = {0, 3, 2, 1};

// Guards the unchecked indexing in volumeQuad and withVolumeUvs, which read entries 0 to 3. A null
// `uvs` means that the pass does not use them; the message then counts them as 0.
bool hasCorners(const std::vector<Vec3>& corners, const std::vector<engine::Vec2>* uvs, const char* pass) {
    if (corners.size() >= 4 && (!uvs || uvs->size() >= 4)) return true;
    engine::logMessage(std::string("[ORRERY1] ") + pass + ": the volume has " + std::to_string(corners.size()) +
                       " corners and " + std::to_string(uvs ? uvs->size() : 0) +
                       " uvs where four are needed; nothing is drawn.");
    return false;
}

// Positions and unit 0 of the four vertices; unit 1 and unit 2 from the given corner lists.
QuadVertices volumeQuad(const std::vector<Vec3>& unit1Corners, bool flip) {
    // Leaves unit 2 to the caller. The three arrays below share one vertex order, that of
    // kCornerAt, and have to be changed together.
    QuadVertices q;
    const Vec3 positions[4] = {{-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {1, 1, 0}};
    const Vec3 unit0[4] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    // Only the second coordinate is mirrored: the top left vertex reads (0, 1) instead of (0, 0).
    // Positions and corners stay put, so a flip turns the sampled source and not the volume.
    const Vec3 unit0Flipped[4] = {{0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    for (size_t v = 0; v < 4; ++v) {
        q[v].position = positions[v];
        q[v].unit0 = flip ? unit0Flipped[v] : unit0[v];
        // Vertex 1, at the bottom left (-1, -1), takes corner 3, and vertex 3, at the top right
        // (1, 1), takes corner 1.
        q[v].unit1 = unit1Corners[static_cast<size_t>(kCornerAt[v])];
    }
    return q;
}

// Uses the same corner order as unit 1, so both units describe the same corner at each vertex.
void withVolumeUvs(QuadVertices& q, const CBoundingVolume& volume) {
    for (size_t v = 0; v < 4; ++v) {
        const engine::Vec2 uv = volume.uvs[static_cast<size_t>(kCornerAt[v])];
        q[v].unit2 = Vec3(uv.x, uv.y, 0);
    }
}

}  // namespace

// Unit 1 carries the node's own corners and unit 2 their face coordinates; the other two passes
// each replace one of these.
void CGlobal::RenderQuadVolume(int32_t width, int32_t height, const engine::gfx::Material& material,
                               const CBoundingVolume& volume, bool flip) {
    if (!hasCorners(volume.vertices, &volume.uvs, "RenderQuadVolume")) return;
    QuadVertices q = volumeQuad(volume.vertices, flip);
    withVolumeUvs(q, volume);
    engine::gfx::drawCoveringQuad(width, height, material, 0, q);
}

// Only unit 1 moves out to the pushed-out corners. Unit 2 still holds the face coordinates of the
// node itself, so the two units do not cover the same area here.
void CGlobal::RenderQuadVolumeExCoord(int32_t width, int32_t height, const engine::gfx::Material& material,
                                      const CBoundingVolume& volume, bool flip) {
    if (!hasCorners(volume.exvertices, &volume.uvs, "RenderQuadVolumeExCoord")) return;
    QuadVertices q = volumeQuad(volume.exvertices, flip);
    withVolumeUvs(q, volume);
    engine::gfx::drawCoveringQuad(width, height, material, 0, q);
}

// Never reads the volume's uvs, hence the null in the check. `sourceWidth` has to be positive, as
// it is divided by.
void CGlobal::RenderQuadVolumeExUv(int32_t width, int32_t height, int32_t sourceWidth,
                                   const engine::gfx::Material& material, const CBoundingVolume& volume, bool flip) {
    if (!hasCorners(volume.vertices, nullptr, "RenderQuadVolumeExUv")) return;
    QuadVertices q = volumeQuad(volume.vertices, flip);
    const float s = 1.0f / static_cast<float>(sourceWidth);
    // Pulls unit 2 in by one source texel on each side: for a width of 256, s is 0.00390625 and
    // the coordinates run from 0.00390625 to 0.99609375. The one width serves both directions, and
    // `flip` does not touch this unit.
    const Vec3 inset[4] = {{s, s, 0}, {s, 1 - s, 0}, {1 - s, 1 - s, 0}, {1 - s, s, 0}};
    for (size_t v = 0; v < 4; ++v) q[v].unit2 = inset[v];
    engine::gfx::drawCoveringQuad(width, height, material, 0, q);
}

}  // namespace planet
