// Mesh colliders and ray casts: hits where the mesh stands (moved, turned, scaled), the closest of
// several, misses once the collider is disabled, hidden, destroyed or given another mesh, the
// rebuild when the mesh is set again, world bounds, and meshes that make no shape.
#include "engine/physics/mesh_collider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/gfx/mesh.h"
#include "engine/physics/collision_world.h"

namespace {

using engine::Engine;
using engine::Scene;
using engine::SceneObject;
using engine::Vec3;
using engine::gfx::Mesh;
using engine::physics::CollisionWorld;
using engine::physics::MeshCollider;
using engine::physics::RayHit;

// A square of side 2*half in the object's x-z plane, centred on its origin, raised by `y`.
void makeSquare(Mesh& mesh, float half, float y = 0) {
    // The corners run round the square in order, and the two triangles share the diagonal from
    // corner 0 to corner 2, where x equals z. Casts at (0, 0), (0.2, 0.2) or (0.8, 0.8) therefore
    // land on the shared edge, so a ray through that seam has to count as a hit.
    mesh.setVertices({{-half, y, -half}, {half, y, -half}, {half, y, half}, {-half, y, half}});
    mesh.setTriangles({0, 1, 2, 0, 2, 3});
}

struct ColliderTest : ::testing::Test {
    Engine engine;
    Mesh square, other;
    SceneObject* ground = nullptr;
    MeshCollider* collider = nullptr;

    // The half sizes 1 and 0.25 are chosen so that a ray at 0.8 meets the first square but not the
    // second, while one at 0.2 meets both.
    ColliderTest() {
        makeSquare(square, 1);
        makeSquare(other, 0.25f);
    }
    // One object "Ground" with a collider over the square, placed as given.
    void load(Vec3 position = {0, 0, 0}, Vec3 euler = {0, 0, 0}, Vec3 scale = {1, 1, 1}) {
        // The placement is captured by value because the scene keeps this builder beyond the
        // registering call. ground and collider stay null until the builder has run, so a test
        // calls load() before it touches either.
        engine.scenes().registerScene("world", [=, this](Scene& s) {
            ground = &s.createObject("Ground");
            ground->transform().setLocalPosition(position);
            ground->transform().setLocalEulerAngles(euler);
            ground->transform().setLocalScale(scale);
            collider = &ground->addComponent<MeshCollider>();
            collider->setMesh(&square);
        });
        engine.scenes().loadScene("world");
        engine.frame(0.02);
    }
    std::optional<RayHit> down(float x, float z, float from = 5) {
        // An empty result means a miss, which is what EXPECT_FALSE(down(...)) tests. Use the arrow
        // form just for a column where a hit is expected. From the default height a square at y =
        // 0 is 5 away.
        return CollisionWorld::of(engine).rayCast({x, from, z}, {0, -1, 0});
    }
};

// The rows below fill this by position, so the order of the fields matters. direction need not
// have length 1, and point and distance are left empty in rows that expect a miss, since the test
// returns before reading them.
struct Ray {
    const char* what;
    Vec3 position, euler, scale;
    Vec3 origin, direction;
    float maxDistance;
    bool hits;
    Vec3 point;
    float distance;
};

class RayCase : public ColliderTest, public ::testing::WithParamInterface<Ray> {};

TEST_P(RayCase, HitsTheMeshWhereItsObjectStands) {
    const Ray& r = GetParam();
    load(r.position, r.euler, r.scale);
    const auto hit = CollisionWorld::of(engine).rayCast(r.origin, r.direction, r.maxDistance);
    // This has to be an ASSERT: an unexpected miss must stop the test here, before the lines below
    // dereference the empty result.
    ASSERT_EQ(hit.has_value(), r.hits);
    if (!r.hits) return;
    EXPECT_NEAR(hit->point.x, r.point.x, 1e-4);
    EXPECT_NEAR(hit->point.y, r.point.y, 1e-4);
    EXPECT_NEAR(hit->point.z, r.point.z, 1e-4);
    EXPECT_NEAR(hit->distance, r.distance, 1e-4);
    EXPECT_EQ(hit->collider, collider);
    // Turning the local up axis gives the expected normal: a 90 degree turn about z lays it along
    // the x axis. The absolute value accepts either sign, because the rays reach the square from
    // both sides and the test does not fix which way the normal points.
    const Vec3 squareNormal = engine::quatFromEuler(r.euler) * Vec3(0, 1, 0);
    EXPECT_NEAR(std::fabs(glm::dot(hit->normal, squareNormal)), 1.0f, 1e-4) << "the normal is the square's";
}

// Far beyond the 3 to 5 units that the hitting rows expect, so the length limit decides the result
// in the tooShort row alone.
const float kFar = 1e6f;

// The square at x = 10 spans 9 to 11, so a ray at 11.5 misses until a scale of 3 widens it to 7 to
// 13. Turned by 90 degrees it stands in the plane x = 10: a ray from x = 15 meets it after 5,
// while one falling at 10.2 runs parallel to it and would hit if the turn were ignored. The
// slanting ray starts at (-3, 4, 0), which is 5 from the origin, and tooShort stops at 4.9 of the
// 5 it needs.
INSTANTIATE_TEST_SUITE_P(
    Rays, RayCase,
    ::testing::Values(
        Ray{"straightDown",
            {10, 0, 0},
            {0, 0, 0},
            {1, 1, 1},
            {10.5f, 5, 0.5f},
            {0, -1, 0},
            kFar,
            true,
            {10.5f, 0, 0.5f},
            5},
        Ray{"fromBelow", {10, 0, 0}, {0, 0, 0}, {1, 1, 1}, {10, -3, 0}, {0, 2, 0}, kFar, true, {10, 0, 0}, 3},
        Ray{"besideTheSquare", {10, 0, 0}, {0, 0, 0}, {1, 1, 1}, {11.5f, 5, 0}, {0, -1, 0}, kFar, false, {}, 0},
        Ray{"scaledUpToReachIt",
            {10, 0, 0},
            {0, 0, 0},
            {3, 1, 3},
            {11.5f, 5, 0},
            {0, -1, 0},
            kFar,
            true,
            {11.5f, 0, 0},
            5},
        Ray{"turnedUpright",
            {10, 0, 0},
            {0, 0, 90},
            {1, 1, 1},
            {15, 0.5f, 0.5f},
            {-1, 0, 0},
            kFar,
            true,
            {10, 0.5f, 0.5f},
            5},
        Ray{"turnedEdgeOn", {10, 0, 0}, {0, 0, 90}, {1, 1, 1}, {10.2f, 5, 0}, {0, -1, 0}, kFar, false, {}, 0},
        Ray{"slanting", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {-3, 4, 0}, {3, -4, 0}, kFar, true, {0, 0, 0}, 5},
        Ray{"tooShort", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 5, 0}, {0, -1, 0}, 4.9f, false, {}, 0},
        Ray{"zeroDirection", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 5, 0}, {0, 0, 0}, kFar, false, {}, 0}),
    [](const auto& p) { return std::string(p.param.what); });

TEST_F(ColliderTest, TheClosestOfSeveralCollidersIsHit) {
    load();
    // No frame runs between adding the roof and the first cast, so a new collider has to be
    // hittable at once.
    SceneObject& roof = engine.activeScene()->createObject("Roof");
    roof.transform().setLocalPosition({0, 2, 0});
    auto& roofCollider = roof.addComponent<MeshCollider>();
    roofCollider.setMesh(&square);
    // From y = 5 the roof at y = 2 is 3 away and the ground 5. From y = -5 the ground is 5 away
    // and the roof 7. Casting both ways shows that distance decides, not the order in which the
    // colliders were added.
    EXPECT_EQ(down(0, 0)->collider, &roofCollider);
    EXPECT_FLOAT_EQ(down(0, 0)->distance, 3);
    EXPECT_EQ(CollisionWorld::of(engine).rayCast({0, -5, 0}, {0, 1, 0})->collider, collider);
    EXPECT_EQ(CollisionWorld::of(engine).colliderCount(), 2);
}

// The component's switch and the object's switch are tried separately, and no frame runs in
// between, so each change must already count in the next cast.
TEST_F(ColliderTest, ADisabledColliderOrAHiddenObjectIsNotHitUntilBack) {
    load();
    collider->setEnabled(false);
    EXPECT_FALSE(down(0, 0));
    collider->setEnabled(true);
    EXPECT_TRUE(down(0, 0));
    ground->setActive(false);
    EXPECT_FALSE(down(0, 0));
    ground->setActive(true);
    EXPECT_TRUE(down(0, 0));
}

TEST_F(ColliderTest, RayCastsFollowTheObjectAndItsParentAfterTheColliderWasAdded) {
    load();
    SceneObject& base = engine.activeScene()->createObject("Base");
    ground->transform().setParent(&base.transform(), false);
    // Just the parent moves here; the ground and its collider are not touched. The square now
    // spans z from 19 to 21, so the column at z = 0 is empty and the one at z = 20 hits.
    base.transform().setLocalPosition({0, 0, 20});
    EXPECT_FALSE(down(0, 0));
    EXPECT_NEAR(down(0, 20)->point.z, 20, 1e-5);
}

TEST_F(ColliderTest, SettingTheMeshAgainRebuildsFromItsCurrentVertices) {
    load();
    makeSquare(square, 1, 1);  // the square is lifted by 1; the collider still has the old copy
    EXPECT_NEAR(down(0, 0)->point.y, 0, 1e-5);
    // Clearing the mesh drops the old shape. The pointer set next is the same as before, so a hit
    // at y = 1 instead of 0 proves that the vertices were read anew.
    collider->setMesh(nullptr);
    EXPECT_FALSE(collider->hasShape());
    EXPECT_FALSE(down(0, 0));
    collider->setMesh(&square);
    EXPECT_EQ(collider->mesh(), &square);
    EXPECT_NEAR(down(0, 0)->point.y, 1, 1e-5);
}

TEST_F(ColliderTest, AnotherMeshReplacesTheShape) {
    load();
    EXPECT_TRUE(down(0.8f, 0.8f));
    collider->setMesh(&other);
    EXPECT_FALSE(down(0.8f, 0.8f));
    EXPECT_TRUE(down(0.2f, 0.2f));
    // A count of 1 shows that the new shape took the old one's place and was not added beside it.
    EXPECT_EQ(CollisionWorld::of(engine).colliderCount(), 1);
}

TEST_F(ColliderTest, DestroyingTheObjectTakesItsColliderOutOfTheWorld) {
    load();
    engine.activeScene()->destroy(*ground);
    // The checks wait for a whole frame after destroy(). The fixture's ground and collider
    // pointers must not be used from here on.
    engine.frame(0.02);
    EXPECT_FALSE(down(0, 0));
    EXPECT_EQ(CollisionWorld::of(engine).colliderCount(), 0);
}

TEST_F(ColliderTest, BoundsAreTheWorldBoxOfTheShapeAsItStands) {
    // Extents are half sizes: the square's half of 1 becomes 3 along x and 2 along z, and stays 0
    // along y because the mesh is flat.
    load({10, 2, 0}, {0, 0, 0}, {3, 1, 2});
    const auto b = collider->bounds();
    EXPECT_NEAR(b.center.x, 10, 1e-4);
    EXPECT_NEAR(b.center.y, 2, 1e-4);
    EXPECT_NEAR(b.extents.x, 3, 1e-4);
    EXPECT_NEAR(b.extents.y, 0, 1e-4);
    EXPECT_NEAR(b.extents.z, 2, 1e-4);
}

struct BadMesh {
    const char* what;
    std::vector<Vec3> vertices;
    std::vector<int32_t> triangles;
    const char* logged;
};

class BadMeshCase : public ColliderTest, public ::testing::WithParamInterface<BadMesh> {};

TEST_P(BadMeshCase, MakesNoShapeAndSaysWhy) {
    // The collider starts with a good shape, so the final cast also proves that a refused mesh
    // does not leave the earlier square in the world.
    load();
    const BadMesh& m = GetParam();
    Mesh bad;
    bad.setVertices(m.vertices);
    bad.setTriangles(m.triangles);
    // Capturing starts after load(), so the messages checked below come from setting the bad mesh.
    engine::LogCapture log;
    collider->setMesh(&bad);
    EXPECT_FALSE(collider->hasShape());
    EXPECT_TRUE(log.contains("\"Ground\"")) << "the message names the object";
    EXPECT_TRUE(log.contains(m.logged));
    EXPECT_FALSE(down(0, 0));
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// With three vertices the valid indices are 0 to 2, so 3 is just past the end. In brokenList the
// first three indices form a proper triangle under the test ray, yet the whole mesh must be
// refused because a fourth index is left over.
INSTANTIATE_TEST_SUITE_P(
    Meshes, BadMeshCase,
    ::testing::Values(BadMesh{"noTriangles", {{0, 0, 0}}, {}, "no triangles"},
                      BadMesh{"missingVertex", {{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}}, {0, 1, 3}, "vertex 3 of 3"},
                      BadMesh{"negativeIndex", {{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}}, {0, -1, 2}, "vertex -1 of 3"},
                      BadMesh{"brokenList", {{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}}, {0, 1, 2, 0}, "not a multiple of 3"},
                      BadMesh{"notANumber", {{-1, 0, -1}, {1, kNaN, -1}, {0, 0, 1}}, {0, 1, 2}, "not a number"}),
    [](const auto& p) { return std::string(p.param.what); });

}  // namespace
