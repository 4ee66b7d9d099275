// collision_world.h: the engine's collision world, where mesh colliders are found by ray casts.
//
// One world per engine, attached as a service the first time a collider needs it. Colliders that
// are enabled on shown objects and have a shape are in it; ray casts move every shape to where
// its object stands at that moment and report the closest hit.
// Depends on: mesh_collider.h, engine/core/math.h; Bullet (btCollisionWorld) inside the .cpp.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Engine;
}

namespace engine::physics {

class MeshCollider;

struct RayHit {
    Vec3 point{0, 0, 0};   // world position of the hit
    Vec3 normal{0, 0, 0};  // world normal of the triangle hit, unit length
    float distance = 0;    // from the ray's origin
    MeshCollider* collider = nullptr;
};

class CollisionWorld {
public:
    CollisionWorld();
    ~CollisionWorld();
    CollisionWorld(const CollisionWorld&) = delete;
    CollisionWorld& operator=(const CollisionWorld&) = delete;

    // The world of `engine`, attached as a service on first use.
    static CollisionWorld& of(Engine& engine);

    // The closest collider hit by the ray from `origin` along `direction` (any length but zero)
    // within `maxDistance`; none when nothing is hit or the direction is zero.
    std::optional<RayHit> rayCast(Vec3 origin, Vec3 direction, float maxDistance = 1e6f);

    // Colliders in the world now.
    int colliderCount() const { return static_cast<int>(m_colliders.size()); }

private:
    friend class MeshCollider;
    struct Bullet;

    void add(MeshCollider& collider);
    void remove(MeshCollider& collider);

    std::unique_ptr<Bullet> m_bullet;
    std::vector<MeshCollider*> m_colliders;
};

}  // namespace engine::physics
