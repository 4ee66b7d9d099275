// sphere_mesh.h: latitude-longitude sphere meshes for the atmosphere shells.
//
// A sphere of `divh` points per meridian (both poles included) and `divr` vertices per ring: the
// two poles on the y axis (vertex 0 north, vertex 1 south), then divh - 2 rings of divr + 1
// vertices each, the last of a ring repeating its first so that u can run from 0 to 1 across the
// seam. Every triangle winds so that (b - a) x (c - a) points away from the centre. The caller
// owns the returned mesh.
// Depends on: engine/gfx/mesh.h.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/gfx/mesh.h"

namespace planet {

// Values of divr and divh below 3 are raised to 3. Vertices: divh + divr * (divh - 2);
// triangles: 2 * divr * (divh - 2). Bounds and smooth normals are computed.
std::unique_ptr<engine::gfx::Mesh> MakeSphere(float radius, int32_t divr, int32_t divh);

}  // namespace planet
