// Quadtree nodes: the vector routines, root nodes of the six faces (corners, uvs, centres,
// planes, extended corners), children and grandchildren, and the quarters a split cuts.
#include <gtest/gtest.h>

#include <cmath>

#include "quadtree_fixture.h"

namespace planet {
namespace {

using engine::Vec2;
using engine::Vec3;

// Pins down the geometry of quadtree nodes on a cube planet of radius 64, comparing stored
// corners, uvs, centres, planes and directions with values worked out by hand. The vector routines
// come first because projection and normals rest on them, then the face roots, then nodes one to
// three levels deeper. Child pointers of a new node are null, so the tests split a root before
// reaching into its children, and refine each child before going a level further. Coordinates that
// are multiples of powers of two are compared exactly; results that pass through a square root or
// an inexact step get a tolerance.
TEST(CMath, VectorRoutines) {
    // The result is the squared distance, with no root taken: 3 * 3 + 4 * 4 = 25, not 5. Limits
    // compared with it must be squared too.
    EXPECT_EQ(CMath::QuickDistance(Vec3(0, 0, 0), Vec3(3, 4, 0)), 25.0f);
    EXPECT_EQ(CMath::QuickDistance(Vec3(1, 2, 3), Vec3(1, 2, 3)), 0.0f);
    // The input has length 3, so reaching radius 6 scales it by 2: (2, 2, 1) becomes (4, 4, 2).
    const Vec3 projected = CMath::ProjectToSphere(Vec3(2, 2, 1), 6);
    EXPECT_FLOAT_EQ(projected.x, 4);
    EXPECT_FLOAT_EQ(projected.y, 4);
    EXPECT_FLOAT_EQ(projected.z, 2);
    // A zero vector has no direction to scale along; it must come back as zero and not as NaN from
    // a division by its length.
    EXPECT_EQ(CMath::ProjectToSphere(Vec3(0, 0, 0), 6), Vec3(0, 0, 0));
    // The normal follows the winding: edges (1, 0, 0) and (1, 1, 0) give +z, and swapping the last
    // two points turns it to -z.
    EXPECT_EQ(CMath::TriNormal(Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(1, 1, 0)), Vec3(0, 0, 1));
    EXPECT_EQ(CMath::TriNormal(Vec3(0, 0, 0), Vec3(1, 1, 0), Vec3(1, 0, 0)), Vec3(0, 0, -1));
    EXPECT_EQ(CMath::TriNormal(Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(2, 0, 0)), Vec3(0, 0, 0));  // collinear
}

// The limit applies to the length, not to single components: (6e-6, 0, 8e-6) has length 1e-5 and
// still gives zero, as does a negative component of that size, while 2e-5 is normalised.
TEST(CMath, NormalisingAVectorOfLengthUpTo1e5GivesZero) {
    const struct {
        Vec3 v;
        bool zero;
    } cases[] = {{Vec3(1e-6f, 0, 0), true},
                 {Vec3(0, -1e-5f, 0), true},
                 {Vec3(6e-6f, 0, 8e-6f), true},
                 {Vec3(2e-5f, 0, 0), false},
                 {Vec3(0, 0, -3), false}};
    for (const auto& c : cases) {
        const Vec3 n = Normalized(c.v);
        if (c.zero) {
            EXPECT_EQ(n, Vec3(0, 0, 0)) << c.v.x << ", " << c.v.y << ", " << c.v.z;
        } else {
            EXPECT_NEAR(glm::length(n), 1.0f, 1e-6f);
        }
    }
}

TEST(QuadtreeRoot, TopFaceExample) {
    CubePlanet cube;
    const CQuadtree& top = cube.root(FaceTop);
    EXPECT_EQ(top.m_Right, Vec3(1, 0, 0));
    const float r = 64;
    const Vec3 corners[4] = {r * Vec3(-1, 1, -1), r * Vec3(1, 1, -1), r * Vec3(1, 1, 1), r * Vec3(-1, 1, 1)};
    const Vec2 uvs[4] = {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    ASSERT_EQ(top.m_Volume.vertices.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(top.m_Volume.vertices[i], corners[i]) << "corner " << i;
        EXPECT_EQ(top.m_Volume.uvs[i], uvs[i]) << "corner " << i;
    }
    EXPECT_EQ(top.m_Plane.normal, Vec3(0, 1, 0));
    // Points p of the plane satisfy dot(normal, p) + distance = 0, so a face 64 out along its
    // normal stores -64.
    EXPECT_EQ(top.m_Plane.distance, -64.0f);
}

TEST(QuadtreeRoot, EveryFaceRootOfRadius64) {
    CubePlanet cube;
    for (size_t f = 0; f < 6; ++f) {
        const CQuadtree& n = *cube.roots[f];
        const Vec3 up = kCubeFaceAxes[f].up, front = kCubeFaceAxes[f].front;
        SCOPED_TRACE("face " + std::to_string(f));
        EXPECT_EQ(n.m_SplitLevel, 0);
        EXPECT_EQ(n.m_Size, 128.0f);
        EXPECT_EQ(n.m_Parent, nullptr);
        // The operand order matters: cross(up, front) would point the other way and mirror the
        // face.
        EXPECT_EQ(n.m_Right, glm::cross(front, up));
        EXPECT_EQ(n.m_Up, up);
        EXPECT_EQ(n.m_Normal, up);
        EXPECT_EQ(n.m_SUp, up);
        EXPECT_EQ(n.m_SFront, front);
        EXPECT_EQ(n.m_Center, up * 64.0f);
        EXPECT_EQ(n.m_SCenter, up * 64.0f);
        EXPECT_EQ(n.m_Plane.normal, up);
        EXPECT_EQ(n.m_Plane.distance, -64.0f);
        // Corner 0 on the +front/-right side, u along right, v along -front.
        const auto& c = n.m_Volume.vertices;
        EXPECT_EQ(c[0], (-n.m_Right + front + up) * 64.0f);
        EXPECT_EQ(c[1] - c[0], n.m_Right * 128.0f);
        EXPECT_EQ(c[3] - c[0], -front * 128.0f);
        EXPECT_EQ(c[2] - c[1], -front * 128.0f);
        for (size_t i = 0; i < 4; ++i) {
            // A cube corner lies 64 * sqrt(3), about 110.9, from the centre and is pulled in to 64
            // here.
            EXPECT_FLOAT_EQ(glm::length(n.m_SVolume.vertices[i]), 64.0f);
            // The cross product of parallel vectors vanishes. With lengths of 64 and about 110.9,
            // the tolerance allows an angle of only about 1.4e-7 radians.
            EXPECT_NEAR(glm::length(glm::cross(n.m_SVolume.vertices[i], c[i])), 0.0f, 1e-3f);  // same direction
            EXPECT_EQ(n.m_Plane.normal.x * c[i].x + n.m_Plane.normal.y * c[i].y + n.m_Plane.normal.z * c[i].z +
                          n.m_Plane.distance,
                      0.0f);
        }
    }
}

TEST(QuadtreeRoot, NewNodeHasNoLinksAndEverythingToDo) {
    CPlanet planet;
    planet.BuildPatchGrids();
    const engine::gfx::Texture shape(4, 4);
    const CQuadtree n(Vec3(0, 0, 1), Vec3(0, 1, 0), &planet, &shape);
    // The node holds the very pointers it was given, so the planet and the texture are declared
    // before it and outlive it.
    EXPECT_EQ(n.m_ShapeTex, &shape);
    EXPECT_EQ(n.m_Planet, &planet);
    EXPECT_TRUE(n.m_NeedsTerrain);
    EXPECT_TRUE(n.m_NeedsReedge);
    EXPECT_FALSE(n.m_HasChildren);
    EXPECT_EQ(n.m_GapFixMask, 15);
    EXPECT_EQ(n.m_Edges, 0);
    EXPECT_EQ(n.m_NeedsRejoinCount, 0);
    EXPECT_EQ(n.m_NormalMapRT, nullptr);
    for (const auto& nb : n.m_Neighbors) {
        EXPECT_EQ(nb.node, nullptr);
        EXPECT_FALSE(nb.isFixed);
        EXPECT_EQ(nb.directionThere, NB_Top);
    }
    for (const auto& child : n.m_Children) EXPECT_EQ(child, nullptr);
}

TEST(QuadtreeRoot, ExtendedCornersStepOneGridSpacingOutAlongRightAndUp) {
    {
        CubePlanet cube(en_PatchQuality::Standard);  // 17 vertices: step 128 / 16 = 8
        const auto& ex = cube.root(FaceTop).m_Volume.exvertices;
        ASSERT_EQ(ex.size(), 4u);
        // Corner 0 is (-64, 64, -64): 8 against right and 8 along up give (-72, 72, -64). z stays,
        // since the step leaves the face's plane and never runs along front.
        EXPECT_EQ(ex[0], Vec3(-72, 72, -64));
        EXPECT_EQ(ex[1], Vec3(72, 72, -64));
        EXPECT_EQ(ex[2], Vec3(72, 56, 64));
        EXPECT_EQ(ex[3], Vec3(-72, 56, 64));
    }
    // Each step is the root's size over the intervals in a grid row: 128 / 10 = 12.8, 128 / 20 =
    // 6.4 and 128 / 32 = 4.
    const struct {
        en_PatchQuality quality;
        float step;
    } cases[] = {{en_PatchQuality::Minimum, 128.0f / 6},
                 {en_PatchQuality::Low, 12.8f},
                 {en_PatchQuality::High, 6.4f},
                 {en_PatchQuality::Maximum, 4.0f}};
    for (const auto& c : cases) {
        CubePlanet cube(c.quality);
        for (const auto& root : cube.roots) {
            const auto& v = root->m_Volume.vertices;
            const auto& ex = root->m_Volume.exvertices;
            const Vec3 r = root->m_Right * c.step, u = root->m_Up * c.step;
            // Corners 0 and 1 rise along up while 2 and 3 sink; 0 and 3 move against right, 1 and
            // 2 along it.
            const Vec3 expected[4] = {v[0] - r + u, v[1] + r + u, v[2] + r - u, v[3] - r - u};
            for (size_t i = 0; i < 4; ++i) {
                EXPECT_NEAR(glm::length(ex[i] - expected[i]), 0.0f, 1e-4f) << "corner " << i;
            }
        }
    }
}

TEST(QuadtreeChild, QuartersHalveTheSizeAndRaiseTheLevel) {
    CubePlanet cube;
    CQuadtree& root = cube.root(FaceFront);
    split(root);
    CQuadtree& child = *root.m_Children[2];
    EXPECT_EQ(cube.planet.HighestSplitLevel(), 1);
    refine(child);
    CQuadtree& grandchild = *child.m_Children[1];
    EXPECT_EQ(cube.planet.HighestSplitLevel(), 2);
    refine(*root.m_Children[0]);  // another level-1 split does not lower it
    EXPECT_EQ(cube.planet.HighestSplitLevel(), 2);

    EXPECT_EQ(child.m_Size, 64.0f);
    EXPECT_EQ(grandchild.m_Size, 32.0f);
    EXPECT_EQ(child.m_SplitLevel, 1);
    EXPECT_EQ(grandchild.m_SplitLevel, 2);
    EXPECT_EQ(grandchild.m_Parent, &child);
    for (const CQuadtree* n : {&child, &grandchild}) {
        // A quarter is cut within its parent's flat face, so plane and axes pass down unchanged;
        // only size, level and corners differ.
        EXPECT_EQ(n->m_Plane.normal, root.m_Plane.normal);
        EXPECT_EQ(n->m_Plane.distance, root.m_Plane.distance);
        EXPECT_EQ(n->m_Up, root.m_Up);
        EXPECT_EQ(n->m_Front, root.m_Front);
        EXPECT_EQ(n->m_Right, root.m_Right);
        EXPECT_EQ(n->m_Normal, root.m_Normal);
        EXPECT_TRUE(n->m_NeedsTerrain);
        EXPECT_EQ(n->m_GapFixMask, 15);
    }
    // The extended-corner step follows the node's own size: 64 / 16 = 4 for the child.
    const auto& v = child.m_Volume.vertices;
    const auto& ex = child.m_Volume.exvertices;
    ASSERT_EQ(ex.size(), 4u);
    EXPECT_EQ(ex[0], v[0] - child.m_Right * 4.0f + child.m_Up * 4.0f);
    EXPECT_EQ(ex[2], v[2] + child.m_Right * 4.0f - child.m_Up * 4.0f);
}

TEST(QuadtreeChild, CentresAndDirectionsOnTheSphere) {
    CubePlanet cube;
    CQuadtree& root = cube.root(FaceRight);
    split(root);
    refine(*root.m_Children[3]);
    for (const CQuadtree* n : {root.m_Children[3].get(), root.m_Children[3]->m_Children[0].get()}) {
        const auto& c = n->m_Volume.vertices;
        const Vec3 centre = (c[0] + c[1] + c[2] + c[3]) / 4.0f;
        // Exact comparison works because the corners are multiples of 32 and their mean a multiple
        // of 16, which floats hold without rounding.
        EXPECT_EQ(n->m_Center, centre);
        EXPECT_NEAR(glm::length(n->m_SCenter), 64.0f, 1e-4f);
        EXPECT_NEAR(glm::length(glm::cross(n->m_SCenter, centre)), 0.0f, 1e-2f);
        // m_SUp points out from the planet's centre through this node, so away from the middle of
        // the face it differs from the flat m_Up.
        EXPECT_NEAR(glm::length(n->m_SUp - glm::normalize(centre)), 0.0f, 1e-6f);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(glm::length(n->m_SVolume.vertices[i] - glm::normalize(c[i]) * 64.0f), 0.0f, 1e-4f);
            // Projection moves the corners but leaves their uvs alone.
            EXPECT_EQ(n->m_SVolume.uvs[i], n->m_Volume.uvs[i]);
        }
        // From the centre towards the middle of the top edge, on the sphere.
        const Vec3 towardsTop = (n->m_SVolume.vertices[0] + n->m_SVolume.vertices[1]) * 0.5f - n->m_SCenter;
        EXPECT_NEAR(glm::length(n->m_SFront - glm::normalize(towardsTop)), 0.0f, 1e-6f);
        // A dot product above 0.9 keeps the tangent direction within about 26 degrees of the flat
        // front axis, which rules out a flipped or sideways one.
        EXPECT_GT(glm::dot(n->m_SFront, n->m_Front), 0.9f);
    }
}

// uv of a point of a face: u along m_Right, v along -m_Front, each 0 to 1 over the face.
Vec2 faceUv(const CQuadtree& n, Vec3 p, float radius) {
    // The part of p along the face normal drops out of both dot products. For the top face's
    // corner 0, right gives -64 / 128 + 0.5 = 0 and front gives -(64 / 128) + 0.5 = 0, hence uv
    // (0, 0).
    return Vec2(glm::dot(p, n.m_Right) / (2 * radius) + 0.5f, -glm::dot(p, n.m_Front) / (2 * radius) + 0.5f);
}

TEST(QuadtreeChild, ChildVolumesCutCornersAndUvsIntoQuartersInCornerOrder) {
    CubePlanet cube;
    const CQuadtree& top = cube.root(FaceTop);
    // The cut is only computed here: the root is const and has not been split.
    const auto q = top.ChildVolumes();
    const Vec3 c[4] = {Vec3(-64, 64, -64), Vec3(64, 64, -64), Vec3(64, 64, 64), Vec3(-64, 64, 64)};
    const Vec3 m01(0, 64, -64), m12(64, 64, 0), m23(0, 64, 64), m30(-64, 64, 0), C(0, 64, 0);
    // Child i keeps the parent's corner i at its own index i, and the centre C sits at the
    // opposite index, (i + 2) % 4. This keeps corner order the same at every depth.
    const std::vector<Vec3> corners[4] = {
        {c[0], m01, C, m30}, {m01, c[1], m12, C}, {C, m12, c[2], m23}, {m30, C, m23, c[3]}};
    const std::vector<Vec2> uvs[4] = {{Vec2(0, 0), Vec2(0.5f, 0), Vec2(0.5f, 0.5f), Vec2(0, 0.5f)},
                                      {Vec2(0.5f, 0), Vec2(1, 0), Vec2(1, 0.5f), Vec2(0.5f, 0.5f)},
                                      {Vec2(0.5f, 0.5f), Vec2(1, 0.5f), Vec2(1, 1), Vec2(0.5f, 1)},
                                      {Vec2(0, 0.5f), Vec2(0.5f, 0.5f), Vec2(0.5f, 1), Vec2(0, 1)}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(q[i].vertices, corners[i]) << "child " << i;
        EXPECT_EQ(q[i].uvs, uvs[i]) << "child " << i;
        // The cut leaves the extended corners empty; a child node has its own four, since their
        // step depends on its size.
        EXPECT_TRUE(q[i].exvertices.empty());
    }

    // Deeper down the uvs keep matching the corners' place on the face.
    CubePlanet deep;
    CQuadtree& back = deep.root(FaceBack);
    split(back);
    refine(*back.m_Children[1]);
    refine(*back.m_Children[1]->m_Children[2]);
    const CQuadtree& n = *back.m_Children[1]->m_Children[2]->m_Children[3];
    // Child 1 covers u 0.5 to 1 and v 0 to 0.5; its child 2 covers u 0.75 to 1 and v 0.25 to 0.5;
    // child 3 of that covers u 0.75 to 0.875 and v 0.375 to 0.5.
    EXPECT_EQ(n.m_Volume.uvs,
              (std::vector<Vec2>{Vec2(0.75f, 0.375f), Vec2(0.875f, 0.375f), Vec2(0.875f, 0.5f), Vec2(0.75f, 0.5f)}));
    for (const auto& v : n.ChildVolumes()) {
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(v.uvs[i], faceUv(n, v.vertices[i], 64)) << "corner " << i;
        EXPECT_EQ(v.vertices[1] - v.vertices[0], n.m_Right * (n.m_Size / 2));
        EXPECT_EQ(v.vertices[3] - v.vertices[0], -n.m_Front * (n.m_Size / 2));
    }
}

}  // namespace
}  // namespace planet
