// quadtree_lod.cpp: the level-of-detail walks: split, rejoin, pending patches, and freeing a
// subtree.
#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "planet/terrain/planet.h"
#include "planet/terrain/quadtree.h"

namespace planet {

using engine::Vec3;

struct CQuadtree::WalkState {
    WalkState(CPlanet& p, Vec3 camera, Vec3 plane)
        : planet(p),
          entityPos(camera),
          onPlane(plane),
          frame(p.FrameNumber()),
          sizeSplit(p.m_SizeSplit),
          sizeRejoin(p.m_SizeRejoin),
          splitDistScale(std::sqrt(p.m_SizeSplit)),
          maxSplitLevel(p.m_MaxSplitLevel),
          budget(p.HasGenerationBudget()) {
        Load();
    }
    // The frame statistics, to the planet and back from it.
    void Store() const {
        planet.SetMinCamDist(minCamDist);
        planet.SetCloserNode(closer);
        planet.SetHighestSplitLevel(highest);
        planet.SetSplitted(splitted);
    }
    void Load() {
        minCamDist = planet.MinCamDist();
        closer = planet.CloserNode();
        highest = planet.HighestSplitLevel();
        splitted = planet.Splitted();
    }

    CPlanet& planet;
    const Vec3 entityPos;
    const Vec3 onPlane;  // where the line from the planet's centre through the camera meets the face's plane
    const uint64_t frame;
    const float sizeSplit, sizeRejoin;
    const float splitDistScale;  // the split distance of a node over its size
    const int32_t maxSplitLevel;
    const bool budget;
    float minCamDist = 0;
    CQuadtree* closer = nullptr;
    uint16_t highest = 0;
    bool splitted = false;
};

void CQuadtree::DoAnUpdate(Vec3 entityPos) {
    // Every node of a face has the face's plane, so where the camera's line meets it is worked out
    // once for the walk.
    const float s = glm::dot(m_Plane.normal, entityPos) + m_Plane.distance;
    const float diff = m_Plane.distance - s;
    const float t = diff == 0 ? 0.0f : -s / diff;
    WalkState state(*m_Planet, entityPos, entityPos * (1 - t));
    // Whether the camera is close enough to the parent that its children stay (a root has none).
    const bool parentNear = m_Parent && CMath::QuickDistance(m_Parent->m_SCenter, entityPos) <=
                                            m_Parent->m_Size * m_Parent->m_Size * state.sizeRejoin;
    if (m_HasChildren) {
        Walk(state);
    } else {
        LeafStep(state, parentNear);
    }
    state.Store();
}

// Inlined into the walk: a call per leaf is a good part of what the walk costs.
[[gnu::always_inline]] inline void CQuadtree::LeafStep(WalkState& s, bool parentNear) {
    if (const float onFace = CMath::QuickDistance(s.onPlane, m_Center); onFace < s.minCamDist) {
        s.minCamDist = onFace;
        s.closer = this;
    }
    if (m_SplitLevel > s.highest) s.highest = m_SplitLevel;

    if (s.splitted) return;
    const float dist2 = CMath::QuickDistance(m_SCenter, s.entityPos);
    m_LastCamDist = dist2;
    if (s.budget && m_Pending[0] && PendingStep(s, dist2)) return;
    if (dist2 < m_Size * m_Size * s.sizeSplit) {
        if (static_cast<int32_t>(m_SplitLevel) < s.maxSplitLevel) SplitStep(s);
        return;
    }
    if (!m_Parent || parentNear) return;
    for (const TNeighbor& link : m_Neighbors) {
        const CQuadtree* n = link.node;
        const bool coarser = n && n->m_SplitLevel < m_SplitLevel;
        const bool sameLevelLeaf = n && !n->m_HasChildren && n->m_SplitLevel == m_SplitLevel;
        if (!coarser && !sameLevelLeaf) return;  // a finer (or missing) neighbour keeps this leaf
    }
    ++m_Parent->m_NeedsRejoinCount;
}

void CQuadtree::Walk(WalkState& s) {
    if (MorphAging(s)) s.planet.MarkMorphsAged();
    m_NeedsRejoinCount = 0;
    const bool near = CMath::QuickDistance(m_SCenter, s.entityPos) <= m_Size * m_Size * s.sizeRejoin;
    // Leaves take their step here rather than in a call of their own: most nodes are leaves.
    for (auto& child : m_Children) {
        if (child->m_HasChildren) {
            child->Walk(s);
        } else {
            child->LeafStep(s, near);
        }
    }
    if (m_NeedsRejoinCount == 4 || (m_WantsTerrain && !s.splitted)) RejoinStep(s);
}

bool CQuadtree::PendingStep(WalkState& s, float dist2) {
    // A split asked for earlier is made once its patches exist, even if the camera has moved on
    // since (without a limit it was made at once), unless its children would at once vote to
    // rejoin: then it is dropped, as a split made and undone.
    s.Store();
    bool split = false;
    if (dist2 > m_Size * m_Size * s.sizeRejoin) {
        DropPending();
    } else if (PendingReady()) {
        Split();
        split = true;
    }
    s.Load();
    return split;
}

void CQuadtree::SplitStep(WalkState& s) {
    s.Store();
    if (s.budget) {
        RequestSplit();
    } else {
        Split();
    }
    s.Load();
}

void CQuadtree::RejoinStep(WalkState& s) {
    s.Store();
    if (m_NeedsRejoinCount == 4) {
        if (!s.budget || m_GameObj) {
            Rejoin();
        } else if (!m_WantsTerrain) {
            m_WantsTerrain = true;  // the children stay until this node's patch is made
            s.planet.MarkTreeUnsettled();
        }
    } else {
        // The children no longer all want to go (a split this frame stops the votes, so only a
        // frame without one says so): the patch made ahead is not needed.
        m_WantsTerrain = false;
        DestroyNode();
    }
    s.Load();
}

bool CQuadtree::MorphAging(const WalkState& s) const {
    // The frame count first: it rules out almost every node without a square root.
    return s.frame - m_MorphFrame <= kMorphFrames && m_MorphTop < s.splitDistScale * m_Size;
}

void CQuadtree::Split() {
    for (const TNeighbor& link : m_Neighbors) {
        CQuadtree* n = link.node;
        if (n && n->m_SplitLevel < m_SplitLevel && !n->m_HasChildren) {
            if (m_Planet->HasGenerationBudget()) {
                n->RequestSplit();
            } else {
                n->Split();
            }
            return;
        }
    }
    const bool budget = m_Planet->HasGenerationBudget();
    // The children's morph starts from here (at most the split distance, for a split made early
    // for a finer neighbour).
    const float splitDist = std::sqrt(m_Planet->m_SizeSplit) * m_Size;
    m_MorphTop = std::min(splitDist, std::sqrt(CMath::QuickDistance(m_SCenter, m_Planet->FrameCamPos())));
    m_MorphFrame = m_Planet->FrameNumber();
    if (budget) {
        m_Children = std::move(m_Pending);
    } else {
        auto volumes = ChildVolumes();
        for (size_t i = 0; i < 4; ++i) m_Children[i] = std::make_unique<CQuadtree>(this, std::move(volumes[i]));
    }
    CQuadtree* c0 = m_Children[0].get();
    CQuadtree* c1 = m_Children[1].get();
    CQuadtree* c2 = m_Children[2].get();
    CQuadtree* c3 = m_Children[3].get();
    c0->SetNeighbor(NB_Bottom, c3, NB_Top);
    c0->SetNeighbor(NB_Right, c1, NB_Left);
    c1->SetNeighbor(NB_Bottom, c2, NB_Top);
    c1->SetNeighbor(NB_Left, c0, NB_Right);
    c2->SetNeighbor(NB_Top, c1, NB_Bottom);
    c2->SetNeighbor(NB_Left, c3, NB_Right);
    c3->SetNeighbor(NB_Top, c0, NB_Bottom);
    c3->SetNeighbor(NB_Right, c2, NB_Left);
    m_Planet->SetSplitted(true);
    m_HasChildren = true;
    ++m_Planet->m_FrameCounts.splits;
    Relink();
    if (budget) {
        // The children take over from this node's patch in the same frame.
        for (auto& child : m_Children) child->m_GameObj->setActive(true);
        DestroyNode();
    }
}

void CQuadtree::Rejoin() {
    m_NeedsReedge = true;
    m_HasChildren = false;
    struct OuterEdge {
        size_t child;
        en_NeighborDirection direction;
    };
    static constexpr OuterEdge kOuterEdges[8] = {{0, NB_Top},    {0, NB_Left},  {1, NB_Top},    {1, NB_Right},
                                                 {2, NB_Bottom}, {2, NB_Right}, {3, NB_Bottom}, {3, NB_Left}};
    for (const OuterEdge& edge : kOuterEdges) {
        const TNeighbor& link = m_Children[edge.child]->m_Neighbors[edge.direction];
        CQuadtree* n = link.node;
        if (!n) continue;
        TNeighbor& back = n->m_Neighbors[link.directionThere];
        back.node = this;
        back.isFixed = false;
        n->m_GapFixMask |= static_cast<uint8_t>(1 << link.directionThere);
        n->m_NeedsReedge = true;
    }
    for (auto& child : m_Children) {
        if (m_Planet->CloserNode() == child.get()) m_Planet->SetCloserNode(this);
        child->DestroyTree();
        child.reset();
    }
    if (m_Parent) m_Parent->Relink();
    m_Planet->SetRejoined(true);
    ++m_Planet->m_FrameCounts.rejoins;
    // Under a budget the patch was made ahead and is shown now; otherwise it is made in this
    // frame's second walk.
    m_WantsTerrain = false;
    m_NeedsTerrain = m_GameObj == nullptr;
    if (m_GameObj) m_GameObj->setActive(true);
}

void CQuadtree::RefreshTerrain() {
    if (m_HasChildren) {
        for (auto& child : m_Children) child->RefreshTerrain();
        return;
    }
    if (m_NeedsTerrain) GenTerrain();
}

void CQuadtree::DestroyTree() {
    DropPending();
    if (m_HasChildren) {
        for (auto& child : m_Children) {
            if (child) child->DestroyTree();
            child.reset();
        }
        m_HasChildren = false;
    }
    DestroyNode();
}

}  // namespace planet
