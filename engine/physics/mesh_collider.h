// mesh_collider.h: a collision shape made from a mesh, for ray casts against scene geometry.
//
// The collider uses the triangles of the mesh it is given, placed by its object's transform.
// setMesh(nullptr) removes the shape; setting a mesh again (or the same mesh after its vertices
// changed) rebuilds it. A disabled collider or one on a hidden object is not hit.
// Depends on: engine/core/component.h, engine/gfx/mesh.h.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::gfx {
class Mesh;
}

namespace engine::physics {

class MeshCollider : public Component {
public:
    void setMesh(const gfx::Mesh* mesh);
    const gfx::Mesh* mesh() const { return m_mesh; }

private:
    const gfx::Mesh* m_mesh = nullptr;
    uint64_t m_meshVersion = 0;
};

}  // namespace engine::physics
