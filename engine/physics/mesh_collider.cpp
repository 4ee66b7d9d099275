/*
 * Turns a mesh into a Bullet triangle shape and keeps it in the collision world while the collider
 * is enabled. setMesh() checks and copies the triangles, builds the shape and enters the world if
 * the component is already active; otherwise onEnable() does so later. A non-null m_world marks
 * the shape as being in the world, so entering or leaving a second time does nothing.
 */
#include "engine/physics/mesh_collider.h"

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collision_world.h"

namespace engine::physics {

// The Bullet side of a collider: its own copy of the triangles, the tree over them, a scaled view
// of the tree (scaling the view is cheap; scaling the tree rebuilds it) and the object placed in
// the world.
struct MeshCollider::Shape {
    // Later members hold pointers to earlier ones, so this order lets destruction run from the
    // object back to the arrays.
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
    std::unique_ptr<btScaledBvhTriangleMeshShape> scaled;
    std::unique_ptr<btCollisionObject> object;
};

namespace {

// The mesh's problem as a collider, or "" when it is fit to be one.
std::string problemOf(const gfx::Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    if (t.empty()) return "it has no triangles";
    if (t.size() % 3 != 0) return "its triangle list has " + std::to_string(t.size()) + " indices, not a multiple of 3";
    // Bullet reads the vertex array at these indices unchecked, so a negative or too large one is
    // refused here; with 4 vertices only 0 to 3 pass.
    for (int32_t i : t) {
        if (i < 0 || static_cast<size_t>(i) >= v.size()) {
            return "its triangles name vertex " + std::to_string(i) + " of " + std::to_string(v.size());
        }
    }
    for (const Vec3& p : v) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return "it has a vertex that is not a number";
    }
    return {};
}

}  // namespace

MeshCollider::MeshCollider() = default;

MeshCollider::~MeshCollider() { leaveWorld(); }

void MeshCollider::setMesh(const gfx::Mesh* mesh) {
    // Leaving comes before the reset because the world removes the collider through the Bullet
    // object that the shape owns.
    leaveWorld();
    m_shape.reset();
    m_mesh = mesh;
    if (!mesh) return;
    if (const std::string problem = problemOf(*mesh); !problem.empty()) {
        logMessage("physics: the mesh given to the collider of \"" + sceneObject().name() +
                   "\" makes no shape: " + problem);
        // mesh() still returns the refused mesh, while hasShape() is false.
        return;
    }
    auto shape = std::make_unique<Shape>();
    for (const Vec3& p : mesh->vertices()) shape->vertices.insert(shape->vertices.end(), {p.x, p.y, p.z});
    shape->indices.assign(mesh->triangles().begin(), mesh->triangles().end());
    // The array view keeps pointers into the two vectors rather than copying them, so they must
    // not be resized after this.
    shape->triangles = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(shape->indices.size() / 3), shape->indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(mesh->vertices().size()), shape->vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    shape->tree = std::make_unique<btBvhTriangleMeshShape>(shape->triangles.get(), true);
    shape->scaled = std::make_unique<btScaledBvhTriangleMeshShape>(shape->tree.get(), btVector3(1, 1, 1));
    shape->object = std::make_unique<btCollisionObject>();
    shape->object->setCollisionShape(shape->scaled.get());
    // Lets a ray cast get from the Bullet object it hit back to this collider.
    shape->object->setUserPointer(this);
    // Stored before entering, since add() places the shape through m_shape.
    m_shape = std::move(shape);
    if (isActiveAndEnabled()) enterWorld();
}

// Needs a shape: bounds() checks for one first, and a collider in the world has one.
void MeshCollider::place() const {
    const Transform& t = transform();
    btTransform where;
    where.setOrigin(toBullet(t.position()));
    where.setRotation(toBullet(t.rotation()));
    m_shape->object->setWorldTransform(where);
    const btVector3 scale = toBullet(t.lossyScale());
    if (scale != m_shape->scaled->getLocalScaling()) m_shape->scaled->setLocalScaling(scale);
}

btCollisionObject* MeshCollider::bulletObject() const { return m_shape->object.get(); }

gfx::Bounds MeshCollider::bounds() const {
    if (!m_shape) return {};
    place();
    btVector3 lo, hi;
    m_shape->scaled->getAabb(m_shape->object->getWorldTransform(), lo, hi);
    // Bullet pads boxes by a collision margin; the box here is the triangles' own.
    const btScalar margin = m_shape->scaled->getMargin();
    lo += btVector3(margin, margin, margin);
    hi -= btVector3(margin, margin, margin);
    // Centre and half size: corners at 1 and 5 on an axis give 3 and 2.
    return {fromBullet((lo + hi) * 0.5f), fromBullet((hi - lo) * 0.5f)};
}

void MeshCollider::onEnable() {
    if (m_shape) enterWorld();
}

void MeshCollider::onDisable() { leaveWorld(); }

void MeshCollider::onDestroy() { leaveWorld(); }

void MeshCollider::enterWorld() {
    if (m_world) return;
    m_world = &CollisionWorld::of(engine());
    m_world->add(*this);
}

void MeshCollider::leaveWorld() {
    if (!m_world) return;
    m_world->remove(*this);
    m_world = nullptr;
}

}  // namespace engine::physics
