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
          maxSplitLevel(p.m_MaxSplitLevel) {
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
    float minCamDist = 0;
    CQuadtree* closer = nullptr;
    uint16_t highest = 0;
    bool splitted = false;
};

namespace {
// Where the line from the planet's centre through the camera meets `plane`: every node of a face
// has the face's plane, so it is worked out once for a walk.
Vec3 onFacePlane(const Plane& plane, Vec3 entityPos) {
    const float s = glm::dot(plane.normal, entityPos) + plane.distance;
    const float diff = plane.distance - s;
    const float t = diff == 0 ? 0.0f : -s / diff;
    return entityPos * (1 - t);
}

// Whether the node `n` across an edge of a leaf at `level` lets the leaf rejoin into its parent:
// it is coarser, or a leaf of the same level (a finer or missing neighbour keeps the leaf).
[[gnu::always_inline]] inline bool letsRejoin(const CQuadtree* n, uint16_t level) {
    return n && (n->m_SplitLevel < level || (!n->m_HasChildren && n->m_SplitLevel == level));
}
}  // namespace

bool CQuadtree::Budgeted() const { return !m_Wanted && m_Planet->HasGenerationBudget(); }

void CQuadtree::DoAnUpdate(Vec3 entityPos) {
    WalkState state(*m_Planet, entityPos, onFacePlane(m_Plane, entityPos));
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
    if (dist2 < m_Size * m_Size * s.sizeSplit) {
        if (static_cast<int32_t>(m_SplitLevel) < s.maxSplitLevel) SplitStep(s);
        return;
    }
    if (!m_Parent || parentNear) return;
    for (const TNeighbor& link : m_Neighbors) {
        if (!letsRejoin(link.node, m_SplitLevel)) return;  // a finer (or missing) neighbour keeps this leaf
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
    if (m_NeedsRejoinCount == 4) RejoinStep(s);
}

void CQuadtree::SplitStep(WalkState& s) {
    s.Store();
    Split();
    s.Load();
}

void CQuadtree::RejoinStep(WalkState& s) {
    s.Store();
    Rejoin();
    s.Load();
}

void CQuadtree::Chase(Vec3 entityPos, const CQuadtree& wanted) {
    WalkState state(*m_Planet, entityPos, onFacePlane(m_Plane, entityPos));
    if (m_HasChildren) {
        ChaseWalk(state, &wanted);
    } else {
        ChaseLeafStep(state, &wanted);
    }
    state.Store();
}

void CQuadtree::ChaseWalk(WalkState& s, const CQuadtree* wanted) {
    if (MorphAging(s)) s.planet.MarkMorphsAged();
    m_NeedsRejoinCount = 0;
    const bool wantedSplit = wanted && wanted->m_HasChildren;
    for (size_t i = 0; i < 4; ++i) {
        CQuadtree& child = *m_Children[i];
        const CQuadtree* there = wantedSplit ? wanted->m_Children[i].get() : nullptr;
        if (child.m_HasChildren) {
            child.ChaseWalk(s, there);
        } else {
            child.ChaseLeafStep(s, there);
        }
    }
    if (m_NeedsRejoinCount == 4 || m_WantsTerrain) ChaseRejoinStep(s);
}

void CQuadtree::ChaseLeafStep(WalkState& s, const CQuadtree* wanted) {
    if (const float onFace = CMath::QuickDistance(s.onPlane, m_Center); onFace < s.minCamDist) {
        s.minCamDist = onFace;
        s.closer = this;
    }
    if (m_SplitLevel > s.highest) s.highest = m_SplitLevel;
    m_LastCamDist = CMath::QuickDistance(m_SCenter, s.entityPos);

    // Splits are made as their patches come, as many a frame as are ready: the wanted tree makes
    // one a frame, and the drawn one catches up after frames that made none.
    if (wanted && wanted->m_HasChildren) {
        s.Store();
        RequestSplit();
        s.Load();
        return;
    }
    if (m_Pending[0]) DropPending();  // the wanted tree no longer has the split
    if (wanted || !m_Parent) return;
    for (const TNeighbor& link : m_Neighbors) {
        if (!letsRejoin(link.node, m_SplitLevel)) return;  // a finer (or missing) neighbour keeps this leaf
    }
    ++m_Parent->m_NeedsRejoinCount;
}

void CQuadtree::ChaseRejoinStep(WalkState& s) {
    s.Store();
    if (m_NeedsRejoinCount == 4) {
        if (m_GameObj) {
            Rejoin();
        } else if (!m_WantsTerrain) {
            m_WantsTerrain = true;  // the children stay until this node's patch is made
            s.planet.MarkTreeUnsettled();
        }
    } else {
        // The children no longer all want to go (the wanted tree split here again): the patch made
        // ahead is not needed.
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
            if (Budgeted()) {
                n->RequestSplit();
            } else {
                n->Split();
            }
            return;
        }
    }
    const bool budget = Budgeted();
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
        // The children take over from this node's patch in the same frame; the patch is kept,
        // hidden, so that rejoining them later needs none made.
        for (auto& child : m_Children) child->m_GameObj->setActive(true);
        m_GameObj->setActive(false);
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
