// primitives.h: simple meshes that scenes build in code (boxes, floors, domes, pipes and rings of
// the plant).
//
// Every mesh has positions, uv, normals and tangents and its bounds computed; triangles face
// outwards as the renderer expects (clockwise seen from the front in the left-handed world, that
// is (b - a) x (c - a) points out of the surface).
// Depends on: mesh.h.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/gfx/mesh.h"

namespace engine::gfx {

// A box centred on the origin with the given edge lengths; 24 vertices, flat faces.
std::unique_ptr<Mesh> makeBox(Vec3 size);
// A flat square in the x-z plane facing +y, centred on the origin.
std::unique_ptr<Mesh> makePlane(float size);
// A sphere of `rings` latitude bands and `segments` longitude segments (at least 3 each).
std::unique_ptr<Mesh> makeSphere(float radius, int rings, int segments);
// A cylinder along y from -height / 2 to +height / 2 with `segments` (at least 3) around, smooth
// sides and two flat caps.
std::unique_ptr<Mesh> makeCylinder(float radius, float height, int segments);
// A ring around the y axis: a tube of radius `minorRadius` whose centre runs at `majorRadius`
// from the axis (at least 3 segments each way).
std::unique_ptr<Mesh> makeTorus(float majorRadius, float minorRadius, int majorSegments, int minorSegments);

}  // namespace engine::gfx
