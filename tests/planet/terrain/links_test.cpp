// Neighbour links and seams: the cube's face links, SetNeighbor's plain and search cases,
// Relink, edge masks, and GapFix between equal neighbours, onto a coarser one and across the
// whole cube.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/mesh_collider.h"
#include "quadtree_fixture.h"

namespace planet {
namespace {

using engine::Vec3;

// The corners an edge runs between, in the node's clockwise sense.
std::pair<Vec3, Vec3> edgeCorners(const CQuadtree& n, int direction) {
    const auto& c = n.m_Volume.vertices;
    return {c[static_cast<size_t>(direction)], c[static_cast<size_t>((direction + 1) % 4)]};
}

// p lies on the segment a-b (the cube's corner coordinates are exact in floats).
bool onSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a, ap = p - a;
    if (glm::length(glm::cross(ab, ap)) > 1e-3f) return false;
    const float t = glm::dot(ap, ab) / glm::dot(ab, ab);
    return t >= -1e-6f && t <= 1 + 1e-6f;
}

void forEachLeaf(CQuadtree& n, const std::function<void(CQuadtree&)>& f) {
    if (n.m_HasChildren) {
        for (auto& c : n.m_Children) forEachLeaf(*c, f);
    } else {
        f(n);
    }
}

// Every link of every leaf names a node of the same level or coarser whose edge, seen from
// there, contains the leaf's edge.
void expectLinksMatchTheGeometry(CubePlanet& cube) {
    for (auto& root : cube.roots) {
        forEachLeaf(*root, [](CQuadtree& leaf) {
            for (int d = 0; d < 4; ++d) {
                const TNeighbor nb = leaf.GetNeighbor(static_cast<en_NeighborDirection>(d));
                ASSERT_NE(nb.node, nullptr);
                EXPECT_LE(nb.node->m_SplitLevel, leaf.m_SplitLevel);
                const auto [a, b] = edgeCorners(leaf, d);
                const auto [c, e] = edgeCorners(*nb.node, nb.directionThere);
                EXPECT_TRUE(onSegment(a, c, e) && onSegment(b, c, e))
                    << "level " << leaf.m_SplitLevel << " edge " << d << " does not lie on its neighbour's edge";
            }
        });
    }
}

TEST(Edges, NextAndPreviousGoClockwiseAndWrap) {
    const int next[4] = {1, 2, 3, 0}, prev[4] = {3, 0, 1, 2};
    for (uint8_t e = 0; e < 4; ++e) {
        EXPECT_EQ(CQuadtree::NEXT_EDGE(e), next[e]);
        EXPECT_EQ(CQuadtree::PREV_EDGE(e), prev[e]);
    }
}

TEST(CubeFaces, LinksAreSymmetricAndJoinFacesAlongTheirCommonEdge) {
    CubePlanet cube;
    for (size_t f = 0; f < 6; ++f) {
        for (int d = 0; d < 4; ++d) {
            const CQuadtree& face = *cube.roots[f];
            const TNeighbor there = face.GetNeighbor(static_cast<en_NeighborDirection>(d));
            ASSERT_NE(there.node, nullptr);
            EXPECT_NE(there.node, &face);
            const TNeighbor back = there.node->GetNeighbor(there.directionThere);
            EXPECT_EQ(back.node, &face) << "face " << f << " edge " << d;
            EXPECT_EQ(back.directionThere, d) << "face " << f << " edge " << d;
            // Both sides walk the shared edge clockwise, so they meet corner to opposite corner.
            const auto [a, b] = edgeCorners(face, d);
            const auto [c, e] = edgeCorners(*there.node, there.directionThere);
            EXPECT_EQ(a, e) << "face " << f << " edge " << d;
            EXPECT_EQ(b, c) << "face " << f << " edge " << d;
        }
        EXPECT_EQ(cube.roots[f]->m_GapFixMask, 15);
        EXPECT_TRUE(cube.roots[f]->m_NeedsReedge);
    }
}

TEST(SetNeighbor, PlainLinkSetsThisSideOnly) {
    CubePlanet cube;
    CQuadtree& a = cube.root(FaceTop);
    CQuadtree& b = cube.root(FaceBottom);  // not really adjacent: only the records matter here
    a.m_GapFixMask = 0, a.m_NeedsReedge = false, b.m_NeedsReedge = false, b.m_GapFixMask = 0;
    a.m_Neighbors[NB_Right].isFixed = true;
    const TNeighbor bBefore = b.GetNeighbor(NB_Left);
    a.SetNeighbor(NB_Right, &b, NB_Left);
    const TNeighbor link = a.GetNeighbor(NB_Right);
    EXPECT_EQ(link.node, &b);
    EXPECT_EQ(link.directionThere, NB_Left);
    EXPECT_FALSE(link.isFixed);
    EXPECT_EQ(a.m_GapFixMask, 2);
    EXPECT_TRUE(a.m_NeedsReedge);
    EXPECT_TRUE(b.m_NeedsReedge);
    EXPECT_EQ(b.m_GapFixMask, 0);
    EXPECT_EQ(b.GetNeighbor(NB_Left).node, bBefore.node);
}

TEST(SetNeighbor, FromARootOntoASplitNodeLinksTheChildThatNamesTheRoot) {
    CubePlanet cube;
    CQuadtree& top = cube.root(FaceTop);
    CQuadtree& back = cube.root(FaceBack);
    split(back);  // back's children 0 and 1 take back's top link: the top face root
    ASSERT_EQ(back.m_Children[0]->GetNeighbor(NB_Top).node, &top);
    top.m_GapFixMask = 0, top.m_NeedsReedge = false;
    top.m_Neighbors[NB_Top].isFixed = true;
    back.m_Children[0]->m_NeedsReedge = false;

    top.SetNeighbor(NB_Top, &back, NB_Top);
    const TNeighbor link = top.GetNeighbor(NB_Top);
    EXPECT_EQ(link.node, back.m_Children[0].get());  // the first child, in order, that names the root
    EXPECT_EQ(link.directionThere, NB_Top);
    EXPECT_TRUE(top.m_NeedsReedge);
    EXPECT_EQ(top.m_GapFixMask, 0);  // no seam flagged in this case
    EXPECT_TRUE(link.isFixed);       // and the repair state is kept
    EXPECT_FALSE(back.m_Children[0]->m_NeedsReedge);
}

TEST(SetNeighbor, OntoASplitNodeWithNoChildNamingThisNodeOrItsParentChangesNothing) {
    CubePlanet cube;
    CQuadtree& top = cube.root(FaceTop);
    CQuadtree& bottom = cube.root(FaceBottom);
    split(bottom);  // its children name the four side faces, never the top face
    split(top);
    CQuadtree& child = *top.m_Children[0];  // its parent, the top root, is not named either
    for (CQuadtree* n : {&top, &child}) {
        n->m_NeedsReedge = false;
        n->m_GapFixMask = 0;
        const TNeighbor before = n->GetNeighbor(NB_Left);
        n->SetNeighbor(NB_Left, &bottom, NB_Right);
        const TNeighbor after = n->GetNeighbor(NB_Left);
        EXPECT_EQ(after.node, before.node);
        EXPECT_EQ(after.directionThere, before.directionThere);
        EXPECT_FALSE(n->m_NeedsReedge);
        EXPECT_EQ(n->m_GapFixMask, 0);
    }
}

TEST(SetNeighbor, AChildFindsTheNearestChildThatNamesItsParentAndLinksBothWays) {
    CubePlanet cube;
    CQuadtree& top = cube.root(FaceTop);
    CQuadtree& back = cube.root(FaceBack);
    split(back);
    for (auto& c : back.m_Children) c->m_GapFixMask = 0, c->m_Neighbors[NB_Top].isFixed = true;
    split(top);  // Relink: top's children 0 and 1 search back's children for links to the top root

    // Back's right axis is -x, so its child 0 sits at +x and its child 1 at -x: top's child 0
    // (at -x) meets back's child 1, top's child 1 meets back's child 0.
    const std::pair<int, int> pairs[2] = {{0, 1}, {1, 0}};
    for (const auto& [mine, theirs] : pairs) {
        CQuadtree& a = *top.m_Children[static_cast<size_t>(mine)];
        CQuadtree& b = *back.m_Children[static_cast<size_t>(theirs)];
        EXPECT_EQ(a.GetNeighbor(NB_Top).node, &b) << "top child " << mine;
        EXPECT_EQ(a.GetNeighbor(NB_Top).directionThere, NB_Top);
        EXPECT_EQ(b.GetNeighbor(NB_Top).node, &a) << "back child " << theirs;
        EXPECT_EQ(b.GetNeighbor(NB_Top).directionThere, NB_Top);
        EXPECT_FALSE(b.GetNeighbor(NB_Top).isFixed);
        EXPECT_EQ(b.m_GapFixMask, 1);
        EXPECT_TRUE(b.m_NeedsReedge);
    }
    expectLinksMatchTheGeometry(cube);
}

TEST(Relink, ChildrenTakeTheirParentsOuterLinksAndLinkTheirSiblings) {
    CubePlanet cube;
    CQuadtree& front = cube.root(FaceFront);
    split(front);
    const struct {
        int child;
        en_NeighborDirection d;
        CQuadtree* expected;
    } outer[] = {{0, NB_Top, &cube.root(FaceTop)},       {0, NB_Left, &cube.root(FaceLeft)},
                 {1, NB_Top, &cube.root(FaceTop)},       {1, NB_Right, &cube.root(FaceRight)},
                 {2, NB_Bottom, &cube.root(FaceBottom)}, {2, NB_Right, &cube.root(FaceRight)},
                 {3, NB_Bottom, &cube.root(FaceBottom)}, {3, NB_Left, &cube.root(FaceLeft)}};
    for (const auto& o : outer) {
        const TNeighbor link = front.m_Children[static_cast<size_t>(o.child)]->GetNeighbor(o.d);
        EXPECT_EQ(link.node, o.expected) << "child " << o.child << " edge " << o.d;
        EXPECT_EQ(link.directionThere, front.GetNeighbor(o.d).directionThere);
    }
    EXPECT_EQ(front.m_Children[0]->GetNeighbor(NB_Right).node, front.m_Children[1].get());
    EXPECT_EQ(front.m_Children[0]->GetNeighbor(NB_Bottom).node, front.m_Children[3].get());
    EXPECT_EQ(front.m_Children[2]->GetNeighbor(NB_Left).node, front.m_Children[3].get());
    EXPECT_EQ(front.m_Children[2]->GetNeighbor(NB_Top).node, front.m_Children[1].get());
    // The coarser side still names the split node.
    EXPECT_EQ(cube.root(FaceTop).GetNeighbor(NB_Bottom).node, &front);
}

TEST(Relink, LinksStayConsistentThroughSeveralLevelsAndFaces) {
    CubePlanet cube;
    split(cube.root(FaceTop));
    refine(*cube.root(FaceTop).m_Children[2]);  // splits the front and right faces first
    refine(*cube.root(FaceTop).m_Children[2]->m_Children[3]);
    refine(*cube.root(FaceFront).m_Children[1]);
    refine(cube.root(FaceBack));
    refine(*cube.root(FaceBack).m_Children[3]);
    expectLinksMatchTheGeometry(cube);
}

TEST(Reedge, MaskMarksEdgesWithACoarserNeighbourAndSwapsTheTriangleList) {
    CubePlanet cube;
    CQuadtree& top = cube.root(FaceTop);
    split(top);
    const int p = cube.p();
    const uint8_t expected[4] = {1 | 8, 1 | 2, 2 | 4, 4 | 8};
    const auto& grids = cube.planet.PatchManager()->Patches();
    for (size_t i = 0; i < 4; ++i) {
        CQuadtree& child = *top.m_Children[i];
        givePatch(child, p);
        ASSERT_EQ(child.m_Mesh->triangles(), grids[0]);
        QuadtreeProbe::Reedge(child);
        EXPECT_EQ(child.m_Edges, expected[i]) << "child " << i;
        EXPECT_EQ(child.m_Mesh->triangles(), grids[expected[i]]);
        EXPECT_FALSE(child.m_NeedsReedge);
        // Unchanged links: the mesh is left alone.
        const uint64_t version = child.m_Mesh->version();
        QuadtreeProbe::Reedge(child);
        EXPECT_EQ(child.m_Mesh->version(), version);
    }
    // A neighbour of the same level that is split does not reduce the edge.
    CQuadtree& back = cube.root(FaceBack);
    givePatch(back, p);
    QuadtreeProbe::Reedge(back);
    EXPECT_EQ(back.GetNeighbor(NB_Top).node, &top);
    EXPECT_EQ(back.m_Edges, 0);
}

// Marks vertex k of a node with a position that names the node and the index.
void mark(CQuadtree& n, int p, float id) {
    n.vertices.resize(static_cast<size_t>(p * p));
    for (int k = 0; k < p * p; ++k) n.vertices[static_cast<size_t>(k)] = Vec3(id, static_cast<float>(k), 0);
    n.m_Mesh = std::make_unique<engine::gfx::Mesh>();
    n.m_Mesh->setVertices(n.vertices);
}

Vec3 marker(float id, int k) { return Vec3(id, static_cast<float>(k), 0); }

// Repairs one edge through the per-frame pass, as the planet does.
void repair(CQuadtree& n, en_NeighborDirection d) {
    n.m_GapFixMask = static_cast<uint8_t>(1 << d);
    n.RefreshGaps();
}

TEST(GapFix, EqualNeighboursShareAllSeventeenVerticesAndCornersFollowTheAdjacentRepairs) {
    // The top face's top edge runs along the back face's top edge the other way round.
    const struct { bool prevFixed, nextFixed; } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        CubePlanet cube;
        CQuadtree& top = cube.root(FaceTop);
        CQuadtree& back = cube.root(FaceBack);
        const int p = cube.p();
        ASSERT_EQ(p, 17);
        mark(top, p, 1);
        mark(back, p, 2);
        top.m_NeedsReedge = false;
        top.m_Neighbors[NB_Left].isFixed = c.prevFixed;
        top.m_Neighbors[NB_Right].isFixed = c.nextFixed;
        repair(top, NB_Top);
        SCOPED_TRACE(std::string("prev fixed ") + (c.prevFixed ? "yes" : "no") + ", next fixed " +
                     (c.nextFixed ? "yes" : "no"));

        // Inner vertices 1 ... 15 of the top face's row 0 go to the back face's row 0, reversed.
        for (int k = 1; k <= 15; ++k) {
            EXPECT_EQ(back.vertices[static_cast<size_t>(16 - k)], marker(1, k));
            EXPECT_EQ(top.vertices[static_cast<size_t>(k)], marker(1, k));
        }
        const Vec3 first = c.prevFixed ? marker(1, 0) : marker(2, 16);
        const Vec3 last = c.nextFixed ? marker(1, 16) : marker(2, 0);
        EXPECT_EQ(top.vertices[0], first);
        EXPECT_EQ(back.vertices[16], first);
        EXPECT_EQ(top.vertices[16], last);
        EXPECT_EQ(back.vertices[0], last);
        // Nothing off the seam moves.
        for (int k = 17; k < p * p; ++k) {
            ASSERT_EQ(top.vertices[static_cast<size_t>(k)], marker(1, k));
            ASSERT_EQ(back.vertices[static_cast<size_t>(k)], marker(2, k));
        }
        EXPECT_TRUE(top.GetNeighbor(NB_Top).isFixed);
        EXPECT_TRUE(back.GetNeighbor(NB_Top).isFixed);
        EXPECT_EQ(top.m_GapFixMask, 0);
        EXPECT_EQ(top.m_Mesh->vertices(), top.vertices);
        EXPECT_EQ(back.m_Mesh->vertices(), back.vertices);
    }
}

// The neighbour's collider is built anew over its repaired mesh.
TEST(GapFix, RebuildsTheCollidersOverTheRepairedVertices) {
    engine::Engine engine;
    engine::physics::MeshCollider* collider = nullptr;
    engine.scenes().registerScene("seam", [&](engine::Scene& s) {
        collider = &s.createObject("patch").addComponent<engine::physics::MeshCollider>();
    });
    engine.scenes().loadScene("seam");
    engine.frame(0.02);
    ASSERT_NE(collider, nullptr);

    CubePlanet cube;
    CQuadtree& top = cube.root(FaceTop);
    CQuadtree& back = cube.root(FaceBack);
    const int p = cube.p();
    givePatch(top, p);
    givePatch(back, p);
    back.m_MeshCollider = collider;
    collider->setMesh(back.m_Mesh.get());
    ASSERT_TRUE(collider->hasShape());
    EXPECT_FLOAT_EQ(collider->bounds().max().y, 64.0f);
    // Lift the top face's row 0: the repair carries its inner vertices over to the back face.
    for (int k = 0; k < p; ++k) top.vertices[static_cast<size_t>(k)].y += 10.0f;
    top.m_NeedsReedge = false;
    repair(top, NB_Top);
    ASSERT_TRUE(collider->hasShape());
    EXPECT_EQ(collider->mesh(), back.m_Mesh.get());
    EXPECT_FLOAT_EQ(collider->bounds().max().y, 74.0f);
    EXPECT_FLOAT_EQ(back.m_Mesh->bounds().max().y, 74.0f);
}

TEST(GapFix, OntoACoarserNeighbourEveryOtherVertexMeetsOneHalfOfItsEdge) {
    // The top face's children 0 and 1 border the unsplit back face: child 0 covers the first half
    // of the back face's edge in its walking direction (f = 0), child 1 the second (f = 8).
    const struct {
        int child;
        int firstOfTheirs;
    } cases[] = {{0, 16}, {1, 8}};
    for (const auto& c : cases) {
        CubePlanet cube;
        CQuadtree& top = cube.root(FaceTop);
        CQuadtree& back = cube.root(FaceBack);
        split(top);
        const int p = cube.p();
        CQuadtree& fine = *top.m_Children[static_cast<size_t>(c.child)];
        mark(fine, p, 1);
        mark(back, p, 2);
        fine.m_Neighbors[NB_Left].isFixed = true;  // both corners go from the fine node
        fine.m_Neighbors[NB_Right].isFixed = true;
        repair(fine, NB_Top);
        SCOPED_TRACE("child " + std::to_string(c.child));
        ASSERT_EQ(fine.m_Edges & 1, 1);

        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(back.vertices[static_cast<size_t>(c.firstOfTheirs - k)], marker(1, 2 * k)) << "pair " << k;
        }
        int changed = 0;
        for (int k = 0; k < p * p; ++k) changed += back.vertices[static_cast<size_t>(k)] != marker(2, k);
        EXPECT_EQ(changed, 9);
        for (int k = 0; k < p * p; ++k) ASSERT_EQ(fine.vertices[static_cast<size_t>(k)], marker(1, k));
    }
}

TEST(GapFix, CoarserNeighbourCornersComeFromTheNeighbourUntilTheAdjacentEdgeIsRepaired) {
    CubePlanet cube;
    CQuadtree& top = cube.root(FaceTop);
    CQuadtree& back = cube.root(FaceBack);
    split(top);
    const int p = cube.p();
    CQuadtree& fine = *top.m_Children[1];
    mark(fine, p, 1);
    mark(back, p, 2);
    fine.m_Neighbors[NB_Left].isFixed = false;
    fine.m_Neighbors[NB_Right].isFixed = true;
    repair(fine, NB_Top);
    EXPECT_EQ(fine.vertices[0], marker(2, 8));   // first corner taken from the back face
    EXPECT_EQ(back.vertices[0], marker(1, 16));  // last corner given to it
    EXPECT_EQ(back.vertices[7], marker(1, 2));
}

TEST(GapFix, EdgesWhoseNeighbourHasChildrenAreSkippedButTheirBitsCleared) {
    CubePlanet cube;
    CQuadtree& top = cube.root(FaceTop);
    CQuadtree& back = cube.root(FaceBack);
    CQuadtree& left = cube.root(FaceLeft);
    split(back);
    const int p = cube.p();
    mark(top, p, 1);
    mark(left, p, 3);
    for (auto& c : back.m_Children) mark(*c, p, 2);
    top.m_NeedsReedge = false;
    top.m_GapFixMask = 1 | 8;  // top edge (split back face) and left edge (unsplit left face)
    top.RefreshGaps();
    EXPECT_EQ(top.m_GapFixMask, 0);
    EXPECT_FALSE(top.GetNeighbor(NB_Top).isFixed);
    EXPECT_TRUE(top.GetNeighbor(NB_Left).isFixed);
    for (auto& c : back.m_Children) {
        for (int k = 0; k < p * p; ++k) ASSERT_EQ(c->vertices[static_cast<size_t>(k)], marker(2, k));
    }
    int changed = 0;
    for (int k = 0; k < p * p; ++k) changed += left.vertices[static_cast<size_t>(k)] != marker(3, k);
    EXPECT_GT(changed, 0);
}

TEST(RefreshGaps, ANodeWithChildrenPassesToItsLeaves) {
    CubePlanet cube;
    CQuadtree& top = cube.root(FaceTop);
    split(top);
    const int p = cube.p();
    for (auto& c : top.m_Children) givePatch(*c, p);
    top.RefreshGaps();
    for (auto& c : top.m_Children) {
        EXPECT_FALSE(c->m_NeedsReedge);
        EXPECT_EQ(c->m_GapFixMask, 0);
        EXPECT_NE(c->m_Edges, 0);
    }
    EXPECT_TRUE(top.m_NeedsReedge);  // the split node itself is not a patch any more
}

// With every leaf's patch on its flat face grid, the vertices that seams pair already coincide:
// repairing every seam of the cube, across levels, must not move a single vertex.
TEST(RefreshGaps, SeamsAcrossTheWholeCubePairCoincidingVertices) {
    for (en_PatchQuality q : {en_PatchQuality::Minimum, en_PatchQuality::Standard, en_PatchQuality::Maximum}) {
        CubePlanet cube(q);
        split(cube.root(FaceTop));
        refine(*cube.root(FaceTop).m_Children[3]);
        refine(*cube.root(FaceTop).m_Children[3]->m_Children[1]);
        refine(cube.root(FaceBottom));
        refine(*cube.root(FaceBottom).m_Children[0]);
        const int p = cube.p();
        std::vector<std::pair<CQuadtree*, std::vector<Vec3>>> before;
        for (auto& root : cube.roots) {
            forEachLeaf(*root, [&](CQuadtree& leaf) {
                givePatch(leaf, p);
                before.emplace_back(&leaf, leaf.vertices);
            });
        }
        for (int pass = 0; pass < 2; ++pass) {
            for (auto& root : cube.roots) {
                forEachLeaf(*root, [](CQuadtree& leaf) { leaf.m_GapFixMask = 15; });
                root->RefreshGaps();
            }
        }
        for (const auto& [leaf, original] : before) {
            // Grid steps such as 128 / 6 are inexact, so faces built from different corners agree
            // only to rounding; a wrong pairing would move a vertex by a grid step or more.
            float moved = 0;
            for (size_t k = 0; k < original.size(); ++k)
                moved = std::max(moved, glm::length(leaf->vertices[k] - original[k]));
            EXPECT_LT(moved, 1e-4f) << "patch size " << p << ", level " << leaf->m_SplitLevel;
            EXPECT_EQ(leaf->m_Mesh->triangles(), cube.planet.PatchManager()->Patches()[leaf->m_Edges]);
        }
    }
}

}  // namespace
}  // namespace planet
