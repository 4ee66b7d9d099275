// Transforms: local and world placement through parents, Euler angles, rotation about an axis,
// moving along an axis, world-to-local conversion, re-parenting and the count of writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "tests/engine/core/transform_writes.h"

namespace {

using engine::Quat;
using engine::Scene;
using engine::Space;
using engine::Vec3;

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct TransformTest : ::testing::Test {
    engine::Engine eng;
    Scene scene{eng, "t"};
};

TEST_F(TransformTest, ARootObjectsWorldPositionIsItsLocalPositionExactly) {
    auto& t = scene.createObject("rods").transform();
    t.setPosition({0.1f, 0.3f, -2.0f});
    Vec3 p = t.position();
    p.y = p.y + (1.32f - p.y) * 0.04f;
    t.setPosition(p);
    EXPECT_EQ(t.localPosition().y, 0.3f + (1.32f - 0.3f) * 0.04f);
}

TEST_F(TransformTest, WorldPlacementComposesThroughParentsAndConvertsBack) {
    auto& parent = scene.createObject("planet").transform();
    parent.setLocalPosition({10, 0, 0});
    parent.setLocalEulerAngles({0, 90, 0});
    parent.setLocalScale({2, 2, 2});
    auto& child = scene.createObject("patch", &parent.sceneObject()).transform();
    child.setLocalPosition({1, 0, 0});
    // Turning +x by 90 degrees about y gives -z in a left-handed frame.
    expectNear(child.position(), {10, 0, -2});
    expectNear(parent.inverseTransformPoint({10, 0, -2}), {1, 0, 0});
    child.setPosition({10, 4, 0});
    expectNear(child.localPosition(), {0, 2, 0});
}

TEST_F(TransformTest, EulerAnglesReadBackAsSetAndFromTheRotation) {
    auto& needle = scene.createObject("needle").transform();
    needle.setLocalEulerAngles({0, 0, -110});
    EXPECT_EQ(needle.localEulerAngles(), Vec3(0, 0, -110));  // the angles as given
    needle.setLocalRotation(needle.localRotation());         // now derived from the rotation
    expectNear(needle.localEulerAngles(), {0, 0, 250}, 1e-3f);
    needle.setLocalEulerAngles({30, 45, 60});
    needle.setLocalRotation(needle.localRotation());
    expectNear(needle.localEulerAngles(), {30, 45, 60}, 1e-3f);
}

// Setting the angles the rotation was made from again keeps it; after a turn by other means the
// same angles must set the rotation anew.
TEST_F(TransformTest, TheSameEulerAnglesAgainOnlyMatterAfterTheRotationChangedOtherwise) {
    auto& needle = scene.createObject("needle").transform();
    needle.setLocalEulerAngles({10, 20, 30});
    const Quat made = needle.localRotation();
    needle.setLocalEulerAngles({10, 20, 30});
    EXPECT_EQ(needle.localRotation(), made);
    needle.rotate({0, 0, 1}, 15);
    ASSERT_NE(needle.localRotation(), made);
    needle.setLocalEulerAngles({10, 20, 30});
    EXPECT_EQ(needle.localRotation(), made);
    needle.setLocalRotation(Quat(1, 0, 0, 0));
    needle.setLocalEulerAngles({10, 20, 30});
    EXPECT_EQ(needle.localRotation(), made);
}

// A rotation set from angles is made when first read: whichever read comes first, and whatever
// was set before it unread, the result is the rotation of the last angles, bit for bit.
TEST_F(TransformTest, AnglesSetUnreadGiveTheLastAnglesRotationToEveryRead) {
    const Vec3 first{5, 6, 7}, last{30, -45, 200};
    const Quat made = engine::quatFromEuler(last);
    const Vec3 point{1, 2, 3};
    auto& reference = scene.createObject("reference").transform();
    reference.setLocalRotation(made);
    for (int read = 0; read < 5; ++read) {
        SCOPED_TRACE(read);
        auto& parent = scene.createObject("dial").transform();
        auto& child = scene.createObject("mark").transform();
        child.setParent(&parent, false);
        child.setLocalPosition(point);
        parent.setLocalEulerAngles(first);
        parent.setLocalEulerAngles(last);
        switch (read) {
            case 0:
                EXPECT_EQ(parent.localRotation(), made);
                break;
            case 1:
                EXPECT_EQ(child.rotation(), made);
                break;
            case 2:
                EXPECT_EQ(child.position(), reference.transformPoint(point));
                break;
            case 3:
                EXPECT_EQ(parent.inverseTransformPoint(point), reference.inverseTransformPoint(point));
                break;
            case 4:
                EXPECT_EQ(parent.localToWorldMatrix(), reference.localToWorldMatrix());
                break;
        }
        EXPECT_EQ(parent.localEulerAngles(), last);
        // A turn applies to the rotation of those angles, and a rotation set afterwards replaces it.
        parent.rotate({0, 1, 0}, 20);
        EXPECT_EQ(parent.localRotation(), made * engine::axisTurn({0, 1, 0}, 20));
        parent.setLocalEulerAngles(first);
        parent.setLocalRotation(made);
        EXPECT_EQ(parent.localRotation(), made);
    }
}

TEST_F(TransformTest, RotateAboutOwnAxisAccumulates) {
    auto& pump = scene.createObject("pump").transform();
    pump.setLocalEulerAngles({90, 0, 0});
    for (int i = 0; i < 9; ++i) pump.rotate({0, 0, 1}, 10.0f);
    // Own z after x = 90 is the world's -y: the turn stays about the object's own axis.
    const Quat expected = engine::quatFromEuler({90, 0, 90});
    EXPECT_NEAR(std::abs(glm::dot(pump.localRotation(), expected)), 1.0f, 1e-5f);
}

TEST_F(TransformTest, TranslateInOwnFrameMovesAlongTheViewingAxis) {
    auto& cam = scene.createObject("Main Camera").transform();
    cam.setPosition({-1.97f, 7.2f, -13.34f});
    cam.translate({0, 0, 1});
    expectNear(cam.position(), {-1.97f, 7.2f, -12.34f});
    cam.setLocalEulerAngles({0, 90, 0});
    cam.translate({0, 0, 1});
    expectNear(cam.position(), {-0.97f, 7.2f, -12.34f});
    cam.translate({0, 0, 1}, Space::World);
    expectNear(cam.position(), {-0.97f, 7.2f, -11.34f});
}

TEST_F(TransformTest, ReparentingKeepsOrDropsTheWorldPlacement) {
    auto& planet = scene.createObject("planet").transform();
    planet.setPosition({5, 5, 5});
    auto& a = scene.createObject("a").transform();
    a.setPosition({1, 2, 3});
    a.setParent(&planet, true);
    expectNear(a.position(), {1, 2, 3});
    expectNear(a.localPosition(), {-4, -3, -2});
    auto& b = scene.createObject("b").transform();
    b.setPosition({1, 2, 3});
    b.setParent(&planet, false);
    expectNear(b.position(), {6, 7, 8});
    EXPECT_EQ(planet.childCount(), 2);
    b.setParent(nullptr, true);
    EXPECT_EQ(planet.childCount(), 1);
    expectNear(b.position(), {6, 7, 8});
    planet.setParent(&a, true);  // a cycle is refused
    EXPECT_EQ(planet.parent(), nullptr);
}

// A reader that keeps changes() may skip work while it holds: so every write of the placement or
// the parent must move it, and reads (even one that makes a pending rotation) must not.
TEST_F(TransformTest, EveryWriteOfThePlacementOrTheParentIsCountedAndNoRead) {
    auto& other = scene.createObject("other").transform();
    auto& t = scene.createObject("t").transform();
    const auto writes = core_test::everyTransformWrite(other);
    for (const core_test::TransformWrite& w : writes) {
        SCOPED_TRACE(w.what);
        const uint64_t before = t.changes();
        w.write(t);
        EXPECT_GT(t.changes(), before);
        const uint64_t after = t.changes();
        (void)t.localRotation();
        (void)t.position();
        (void)t.localToWorldMatrix();
        (void)t.localEulerAngles();
        EXPECT_EQ(t.changes(), after) << "reads change nothing";
    }
    t.setLocalEulerAngles({0, 0, 30});
    const uint64_t before = t.changes();
    t.setLocalEulerAngles({0, 0, 30});  // the angles already set: the rotation stays as made
    EXPECT_EQ(t.changes(), before);
}

}  // namespace

namespace {

// Turns kept for the next read give, bit for bit, the rotation of turns made one by one, whatever
// reads them (the rotation, a child's world place, the angles, the matrix), across changes of the
// step and writes of the rotation or the angles between them; and every turn counts as a write.
TEST_F(TransformTest, TurnsKeptForTheNextReadMatchTurnsMadeOneByOne) {
    auto& kept = scene.createObject("kept").transform();
    auto& made = scene.createObject("made").transform();
    auto& keptChild = scene.createObject("keptChild").transform();
    auto& madeChild = scene.createObject("madeChild").transform();
    keptChild.setParent(&kept, false);
    madeChild.setParent(&made, false);
    keptChild.setLocalPosition({1, 2, 3});
    madeChild.setLocalPosition({1, 2, 3});
    const Quat steps[] = {engine::axisTurn({0, 0, 1}, 7.5f), engine::axisTurn({0, 0, 1}, 0.3f),
                          engine::axisTurn({1, 2, 3}, 33)};
    using Read = std::function<bool()>;
    const Read reads[] = {
        [&] { return kept.localRotation() == made.localRotation(); },
        [&] { return keptChild.rotation() == madeChild.rotation(); },
        [&] { return keptChild.position() == madeChild.position(); },
        [&] { return kept.localEulerAngles() == made.localEulerAngles(); },
        [&] { return kept.localToWorldMatrix() == made.localToWorldMatrix(); },
        [&] {
            return kept.inverseTransformPoint({4, 5, 6}) == made.inverseTransformPoint({4, 5, 6});
        },
    };
    for (int i = 1; i <= 3000; ++i) {
        const Quat step = steps[(i / 400) % 3];
        kept.turnLocal(step);
        made.setLocalRotation(made.localRotation() * step);
        if (i % 997 == 0) {
            kept.setLocalEulerAngles({10, 20, 30});
            made.setLocalEulerAngles({10, 20, 30});
        }
        if (i % 1499 == 0) {
            kept.setLocalRotation(steps[2]);
            made.setLocalRotation(steps[2]);
        }
        if (i % 701 == 0) {
            kept.rotate({0, 1, 0}, 4);
            made.rotate({0, 1, 0}, 4);
        }
        ASSERT_EQ(kept.changes(), made.changes()) << "turn " << i;
        if (i % 37 == 0) {  // so that turns of two steps are often due at once
            const size_t r = static_cast<size_t>(i / 37) % std::size(reads);
            ASSERT_TRUE(reads[r]()) << "turn " << i << ", read " << r;
        }
    }
    for (const Read& read : reads) EXPECT_TRUE(read());
}

}  // namespace
