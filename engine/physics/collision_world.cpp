/*
 * Keeps a Bullet collision world and a matching list of the colliders in it, and answers ray
 * casts. Colliders add and remove themselves as they gain or lose a shape or are switched on and
 * off; the list lets a ray cast move them all before Bullet searches.
 */
#include "engine/physics/collision_world.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/mesh_collider.h"

namespace engine::physics {

// The order of members matters: the world is built from pointers to the three before it and, being
// last, is destroyed first.
struct CollisionWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

CollisionWorld::CollisionWorld() : m_bullet(std::make_unique<Bullet>()) {}

CollisionWorld::~CollisionWorld() {
    // Colliders outliving the world (not possible in a running engine, whose scenes go first)
    // must not point at it.
    for (MeshCollider* c : m_colliders) c->m_world = nullptr;
}

CollisionWorld& CollisionWorld::of(Engine& engine) {
    if (CollisionWorld* w = engine.service<CollisionWorld>()) return *w;
    return engine.emplaceService<CollisionWorld>();
}

void CollisionWorld::add(MeshCollider& collider) {
    // Placed first, because Bullet computes the object's box from its transform when it is added.
    collider.place();
    m_bullet->world.addCollisionObject(collider.bulletObject());
    m_colliders.push_back(&collider);
}

void CollisionWorld::remove(MeshCollider& collider) {
    m_bullet->world.removeCollisionObject(collider.bulletObject());
    m_colliders.erase(std::remove(m_colliders.begin(), m_colliders.end(), &collider), m_colliders.end());
}

std::optional<RayHit> CollisionWorld::rayCast(Vec3 origin, Vec3 direction, float maxDistance) {
    const float length = glm::length(direction);
    // Negated comparisons refuse NaN as well as zero.
    if (!(length > 0) || !(maxDistance > 0) || !std::isfinite(length)) return std::nullopt;
    for (MeshCollider* c : m_colliders) c->place();
    m_bullet->world.updateAabbs();

    const btVector3 from = toBullet(origin);
    // The direction's length is divided out: with direction (0, 0, 2) and maxDistance 10 the
    // factor is 5, so the ray ends 10 units away and a hit fraction of 0.25 means distance 2.5.
    const btVector3 to = toBullet(origin + direction * (maxDistance / length));
    btCollisionWorld::ClosestRayResultCallback closest(from, to);
    m_bullet->world.rayTest(from, to, closest);
    if (!closest.hasHit()) return std::nullopt;
    RayHit hit;
    hit.point = fromBullet(closest.m_hitPointWorld);
    hit.normal = glm::normalize(fromBullet(closest.m_hitNormalWorld));
    hit.distance = static_cast<float>(closest.m_closestHitFraction) * maxDistance;
    hit.collider = static_cast<MeshCollider*>(closest.m_collisionObject->getUserPointer());
    return hit;
}

}  // namespace engine::physics
