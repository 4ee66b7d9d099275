// primitives.h: simple solid meshes built on the CPU: box, cylinder, sphere, torus.
//
// Each is centred on the origin, with normals (flat on the box's faces and the cylinder's caps,
// smooth elsewhere) and texture coordinates, and its triangles are wound so that they face
// outwards in the left-handed world: (b - a) x (c - a) points out of the solid, which is clockwise
// as seen from outside. The caller owns the mesh (a scene keeps it in a ResourceHolder).
// Depends on: mesh.h.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/gfx/mesh.h"

namespace engine::gfx {

// A box of the given edge lengths; each face has its own four vertices.
std::unique_ptr<Mesh> makeBox(Vec3 size);
// A cylinder along y from -height/2 to +height/2, with `segments` (at least 3) around and two caps.
std::unique_ptr<Mesh> makeCylinder(float radius, float height, int segments);
// A sphere of `rings` (at least 2) from pole to pole along y and `segments` (at least 3) around.
std::unique_ptr<Mesh> makeSphere(float radius, int rings, int segments);
// A ring around the y axis: its tube of radius `minorRadius` runs at `majorRadius` from the axis.
std::unique_ptr<Mesh> makeTorus(float majorRadius, float minorRadius, int majorSegments, int minorSegments);

}  // namespace engine::gfx
