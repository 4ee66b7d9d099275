// The level-of-detail walk on a planet of six linked roots, without drawing (nodes have no
// patches): when a leaf splits, when a coarser neighbour splits in its place, the one split of a
// frame, when four children rejoin and what the rejoin does to the links, flags and frame
// statistics around it.
#include <gtest/gtest.h>

#include "planet/terrain/cube_faces.h"
#include "quadtree_fixture.h"

namespace planet {
namespace {

using engine::Vec3;

// One first walk as the planet's driver runs it: frame statistics reset, then every root.
void walk(CubePlanet& cube, Vec3 camera) {
    CPlanet& p = cube.planet;
    p.SetMinCamDist(9999999);
    p.SetCloserNode(nullptr);
    p.SetHighestSplitLevel(0);
    p.SetSplitted(false);
    p.SetRejoined(false);
    p.m_FrameCounts = {};
    for (auto& root : cube.roots) root->DoAnUpdate(camera);
}

int splitRoots(CubePlanet& cube) {
    int n = 0;
    for (auto& root : cube.roots) n += root->m_HasChildren;
    return n;
}

struct SplitDistanceCase {
    float distance;  // from the front root's centre (0, 0, 64), along +z
    bool splits;
};

TEST(LevelOfDetail, ARootSplitsInsideTheSquaredDistance81920) {
    // 128 * 128 * 5 = 81920, and sqrt(81920) = 286.217.
    // (Nearer than 230 the top, bottom, left and right centres come within reach too.)
    const SplitDistanceCase cases[] = {{286.21f, true}, {286.23f, false}, {230, true}, {400, false}};
    for (const SplitDistanceCase& c : cases) {
        SCOPED_TRACE(c.distance);
        CubePlanet cube;
        CQuadtree& front = cube.root(FaceFront);
        walk(cube, Vec3(0, 0, 64 + c.distance));
        EXPECT_EQ(front.m_HasChildren, c.splits);
        EXPECT_EQ(cube.planet.Splitted(), c.splits);
        EXPECT_EQ(splitRoots(cube), c.splits ? 1 : 0);
        EXPECT_FLOAT_EQ(front.m_LastCamDist, c.distance * c.distance);
    }
}

TEST(LevelOfDetail, ASplitMakesFourLinkedChildrenAndCountsThem) {
    CubePlanet cube;
    CQuadtree& front = cube.root(FaceFront);
    walk(cube, Vec3(0, 0, 300));
    ASSERT_TRUE(front.m_HasChildren);
    EXPECT_EQ(cube.planet.m_FrameCounts.splits, 1);
    EXPECT_EQ(cube.planet.HighestSplitLevel(), 1);
    CQuadtree* c[4];
    for (size_t i = 0; i < 4; ++i) {
        c[i] = front.m_Children[i].get();
        EXPECT_EQ(c[i]->m_SplitLevel, 1);
        EXPECT_EQ(c[i]->m_Volume.vertices, front.ChildVolumes()[i].vertices);
    }
    struct Link {
        int child;
        en_NeighborDirection direction;
        CQuadtree* node;
        en_NeighborDirection there;
    };
    const Link links[] = {
        {0, NB_Bottom, c[3], NB_Top},
        {0, NB_Right, c[1], NB_Left},
        {1, NB_Bottom, c[2], NB_Top},
        {1, NB_Left, c[0], NB_Right},
        {2, NB_Top, c[1], NB_Bottom},
        {2, NB_Left, c[3], NB_Right},
        {3, NB_Top, c[0], NB_Bottom},
        {3, NB_Right, c[2], NB_Left},
        // Outer edges take the front root's links: top face above, right face to the right ...
        {0, NB_Top, &cube.root(FaceTop), NB_Bottom},
        {1, NB_Right, &cube.root(FaceRight), NB_Left},
        {2, NB_Bottom, &cube.root(FaceBottom), NB_Top},
        {3, NB_Left, &cube.root(FaceLeft), NB_Right},
    };
    for (const Link& l : links) {
        const TNeighbor n = c[l.child]->GetNeighbor(l.direction);
        EXPECT_EQ(n.node, l.node) << "child " << l.child << " direction " << l.direction;
        EXPECT_EQ(n.directionThere, l.there) << "child " << l.child << " direction " << l.direction;
    }
}

TEST(LevelOfDetail, OnlyTheFirstLeafOfTheWalkSplitsInAFrame) {
    CubePlanet cube;
    // 136^2 + 200^2 = 58496 from both the top and the front centre: both are inside 81920.
    walk(cube, Vec3(0, 200, 200));
    EXPECT_TRUE(cube.root(FaceTop).m_HasChildren);
    EXPECT_FALSE(cube.root(FaceFront).m_HasChildren);
    EXPECT_FLOAT_EQ(cube.root(FaceTop).m_LastCamDist, 58496);
    EXPECT_EQ(cube.root(FaceFront).m_LastCamDist, 0);  // not even measured after the split
    walk(cube, Vec3(0, 200, 200));
    EXPECT_TRUE(cube.root(FaceFront).m_HasChildren);  // its turn in the next frame
}

TEST(LevelOfDetail, ALeafNextToACoarserLeafSplitsThatOneInstead) {
    CubePlanet cube;
    cube.planet.m_SizeSplit = 0.1f;  // tight ranges: a level-1 node splits within 20 of its centre
    split(cube.root(FaceFront));
    CQuadtree& child = *cube.root(FaceFront).m_Children[0];  // borders the top face
    walk(cube, child.m_SCenter);
    EXPECT_FALSE(child.m_HasChildren);
    EXPECT_TRUE(cube.root(FaceTop).m_HasChildren);  // the top root was too far to split by itself
    EXPECT_EQ(cube.planet.m_FrameCounts.splits, 1);
}

TEST(LevelOfDetail, NoLeafSplitsWhenTheMaximumLevelIsZero) {
    CubePlanet cube;
    cube.planet.m_MaxSplitLevel = 0;
    walk(cube, Vec3(0, 0, 64.5f));
    EXPECT_EQ(splitRoots(cube), 0);
    EXPECT_FALSE(cube.planet.Splitted());
    EXPECT_FLOAT_EQ(cube.root(FaceFront).m_LastCamDist, 0.25f);
}

TEST(LevelOfDetail, ChildrenNextToAFinerNeighbourWaitBeforeRejoining) {
    CubePlanet cube;
    CQuadtree& front = cube.root(FaceFront);
    split(front);
    refine(*front.m_Children[1]);  // splits the top and right roots beside it first
    const Vec3 far(0, 0, 2000);
    walk(cube, far);
    // Child 1's own children rejoin; child 0 was visited while child 1 still had children, so
    // only children 2 and 3 voted.
    EXPECT_FALSE(front.m_Children[1]->m_HasChildren);
    EXPECT_TRUE(front.m_HasChildren);
    EXPECT_EQ(front.m_NeedsRejoinCount, 2);
    walk(cube, far);
    EXPECT_FALSE(front.m_HasChildren);
    EXPECT_TRUE(cube.planet.Rejoined());
    EXPECT_EQ(cube.planet.m_FrameCounts.rejoins, 3);  // the top and right roots' children, then front's
}

TEST(LevelOfDetail, NoRejoinInsideTheRejoinDistance) {
    CubePlanet cube;
    CQuadtree& front = cube.root(FaceFront);
    split(front);
    // 128 * 128 * 8 = 131072, sqrt = 362.04: between the split and the rejoin distance nothing changes.
    walk(cube, Vec3(0, 0, 64 + 350));
    EXPECT_TRUE(front.m_HasChildren);
    EXPECT_EQ(front.m_NeedsRejoinCount, 0);
    walk(cube, Vec3(0, 0, 64 + 363));
    EXPECT_FALSE(front.m_HasChildren);
}

TEST(LevelOfDetail, ARejoinPointsTheNeighboursAtTheRejoinedNodeAndFlagsTheirSeams) {
    CubePlanet cube;
    CQuadtree& front = cube.root(FaceFront);
    CQuadtree& top = cube.root(FaceTop);
    split(top);
    split(front);
    split(cube.root(FaceBack));
    // Top children 2 and 3 lie along the front face, and link to front's children 1 and 0.
    CQuadtree* alongFront[] = {top.m_Children[2].get(), top.m_Children[3].get()};
    for (CQuadtree* n : alongFront) {
        ASSERT_EQ(n->GetNeighbor(NB_Bottom).node->m_Parent, &front);
        n->m_GapFixMask = 0;
        n->m_NeedsReedge = false;
        n->m_Neighbors[NB_Bottom].isFixed = true;
    }
    // Far enough from the front root for its children to rejoin (> 362), near enough to the top
    // and back roots for theirs to stay, and out of every leaf's split range.
    walk(cube, Vec3(0, 200, -250));
    ASSERT_FALSE(front.m_HasChildren);
    EXPECT_TRUE(top.m_HasChildren);
    for (const auto& child : front.m_Children) EXPECT_EQ(child, nullptr);
    EXPECT_TRUE(front.m_NeedsTerrain);
    EXPECT_TRUE(front.m_NeedsReedge);
    for (CQuadtree* n : alongFront) {
        const TNeighbor link = n->GetNeighbor(NB_Bottom);
        EXPECT_EQ(link.node, &front);
        EXPECT_FALSE(link.isFixed);
        EXPECT_EQ(n->m_GapFixMask, 1 << NB_Bottom);
        EXPECT_TRUE(n->m_NeedsReedge);
    }
    // The roots beside the rejoined node were linked to it already and are flagged the same way.
    EXPECT_EQ(cube.root(FaceRight).GetNeighbor(NB_Left).node, &front);
    EXPECT_NE(cube.root(FaceRight).m_GapFixMask & (1 << NB_Left), 0);
}

TEST(LevelOfDetail, TheCloserNodeMovesFromARemovedChildToTheRejoinedNode) {
    CubePlanet cube;
    CQuadtree& front = cube.root(FaceFront);
    split(front);
    cube.planet.SetMinCamDist(9999999);
    cube.planet.SetCloserNode(nullptr);
    cube.planet.SetSplitted(false);
    front.DoAnUpdate(Vec3(0, 0, 1000));  // the children measure themselves, vote and are removed
    EXPECT_FALSE(front.m_HasChildren);
    EXPECT_EQ(cube.planet.CloserNode(), &front);
    EXPECT_FLOAT_EQ(cube.planet.MinCamDist(), 32 * 32 * 2);  // child 0's centre (-32, 32, 64) to (0, 0, 64)
}

}  // namespace
}  // namespace planet
