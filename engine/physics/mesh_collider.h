// mesh_collider.h: a collision shape made from a mesh, for ray casts against scene geometry.
//
// The collider uses the triangles of the mesh it is given, placed by its object's transform
// (position, rotation and scale, read at each ray cast). It copies the triangles when the mesh is
// set, so later edits of the mesh reach the collider only when the mesh is set again:
// setMesh(nullptr) removes the shape, and setting a mesh again (or the same mesh after its
// vertices changed) rebuilds it. A disabled collider or one on a hidden object is not hit. The
// shapes live in the engine's collision world (collision_world.h), which ray casts use.
// A mesh whose triangle list names a vertex it does not have gives no shape, with a log line.
// Depends on: engine/core/component.h, engine/gfx/mesh.h; Bullet inside the .cpp.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/gfx/mesh.h"

class btCollisionObject;

namespace engine::physics {

class CollisionWorld;

class MeshCollider : public Component {
public:
    MeshCollider();
    ~MeshCollider() override;

    void setMesh(const gfx::Mesh* mesh);
    const gfx::Mesh* mesh() const { return m_mesh; }
    // Whether a shape was built from the mesh (a mesh with triangles that are all valid).
    bool hasShape() const { return m_shape != nullptr; }
    // The world-space box around the shape as its object stands now; zero-sized without a shape.
    gfx::Bounds bounds() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class CollisionWorld;
    struct Shape;

    void enterWorld();
    void leaveWorld();
    // Moves the shape to where the object stands now.
    void place() const;
    btCollisionObject* bulletObject() const;

    const gfx::Mesh* m_mesh = nullptr;
    uint64_t m_meshVersion = 0;
    std::unique_ptr<Shape> m_shape;
    CollisionWorld* m_world = nullptr;  // set while the shape is in the world
};

}  // namespace engine::physics
