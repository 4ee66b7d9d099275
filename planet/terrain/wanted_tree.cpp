// wanted_tree.cpp: under a generation budget, the tree the planet would have without a limit.
//
// Without a limit a leaf splits the frame the camera comes near enough, one split a frame in the
// walk's order (a coarser neighbour first), and four leaves rejoin the frame they are all far
// enough; a leaf's distance is taken from its centre lifted to its patch's highest point, which is
// known from the frame after its patch is made. Where the camera only passes, what it split then
// stays split (between the split and the rejoin distances), so the leaves once it stops depend on
// the whole flight. A limited planet keeps that tree of its own, the wanted tree: nodes without
// patches walked by the same rules (DoAnUpdate) over the camera positions of the frames, one
// position a step, the step taken only once every leaf it has is lifted. A leaf is lifted by the
// highest point of the patch made at its place, which is the same wherever and whenever it is
// made; the new leaves of a step wait for the drawn tree to make theirs, a
// rejoined node keeps its lift and is lifted again as a node whose patch is made again. So after
// its step for frame f the wanted tree is the tree without a limit at frame f, and the drawn tree
// follows it (CQuadtree::Chase) as its patches come.
// Depends on: planet.h, quadtree.h, cube_faces.h.
#include <array>
#include <memory>

#include "planet/terrain/cube_faces.h"
#include "planet/terrain/planet.h"
#include "planet/terrain/quadtree.h"

namespace planet {

using engine::Vec3;

namespace {

std::array<float, 3> placeOf(const CQuadtree& node) { return {node.m_Center.x, node.m_Center.y, node.m_Center.z}; }

// Lifts the leaves under `node` whose patch tops are known; whether every leaf is lifted.
bool liftLeaves(CQuadtree& node, const std::map<std::array<float, 3>, float>& tops, float radius) {
    if (node.m_HasChildren) {
        bool all = true;
        for (auto& child : node.m_Children) all = liftLeaves(*child, tops, radius) && all;
        return all;
    }
    if (!node.m_NeedsTerrain) return true;
    const auto top = tops.find(placeOf(node));
    if (top == tops.end()) return false;
    // As the patch's generation lifts it (quadtree_terrain.cpp).
    node.m_SCenter = CMath::ProjectToSphere(node.m_SCenter, top->second + radius);
    node.m_NeedsTerrain = false;
    return true;
}

}  // namespace

void CPlanet::RecordPatchTop(const CQuadtree& node, float top) { m_PatchTops[placeOf(node)] = top; }

bool CPlanet::LiftWantedLeaves() {
    bool all = true;
    for (auto& root : m_WantedRoots) all = liftLeaves(*root, m_PatchTops, m_Radius) && all;
    return all;
}

void CPlanet::StepWantedTree(Vec3 entityPos) {
    if (m_WantedRoots.empty()) {
        AddLinkedFaceRoots(*this, FaceShapes(), m_WantedRoots);
        for (auto& root : m_WantedRoots) root->m_Wanted = true;
        m_WantedSteps.clear();
        m_WantedStepsTaken = 0;
    }
    m_WantedSteps.push_back(entityPos);
    // The walks write the frame's statistics and counts; those of the drawn tree are kept.
    const float minCamDist = m_MinCamDist;
    CQuadtree* const closer = m_CloserNode;
    const uint16_t highest = m_HighestSplitLevel;
    const bool splitted = m_Splitted, rejoined = m_Rejoined, morphsAged = m_MorphsAged;
    const FrameCounts counts = m_FrameCounts;
    // The first step walks roots without patches, as the first frame without a limit does.
    while (!m_WantedSteps.empty() && (m_WantedStepsTaken == 0 || LiftWantedLeaves())) {
        const Vec3 at = m_WantedSteps.front();
        m_WantedSteps.pop_front();
        m_MinCamDist = 9999999;
        m_CloserNode = nullptr;
        m_HighestSplitLevel = 0;
        m_Splitted = false;
        for (auto& root : m_WantedRoots) root->DoAnUpdate(at);
        ++m_WantedStepsTaken;
    }
    m_MinCamDist = minCamDist;
    m_CloserNode = closer;
    m_HighestSplitLevel = highest;
    m_Splitted = splitted;
    m_Rejoined = rejoined;
    m_MorphsAged = morphsAged;
    m_FrameCounts = counts;
}

}  // namespace planet
