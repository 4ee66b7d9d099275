#include "engine/physics/mesh_collider.h"

#include "engine/gfx/mesh.h"

namespace engine::physics {

void MeshCollider::setMesh(const gfx::Mesh* mesh) {
    m_mesh = mesh;
    m_meshVersion = mesh ? mesh->version() : 0;
}

}  // namespace engine::physics
