// quadtree_links.cpp: neighbour links, the edge mask and the seam repair of quadtree nodes.
//
// Patch vertices are numbered row by row (index = row * P + column, row 0 along the top edge);
// the corners are 0 (corner 0), c = P - 1 (corner 1), e = P * P - 1 (corner 2) and
// d = P * (P - 1) (corner 3). A seam repair walks this node's edge clockwise and the neighbour's
// matching edge the other way round, which runs along the shared edge in the same direction, and
// copies positions pair by pair: inner vertices always from this node to the neighbour, each
// corner from whichever side has already repaired the adjacent edge (so that a corner shared by
// several seams keeps the position the first repair gave it).
#include "engine/physics/mesh_collider.h"
#include "planet/terrain/planet.h"
#include "planet/terrain/quadtree.h"

namespace planet {

namespace {
uint8_t bit(int direction) { return static_cast<uint8_t>(1 << direction); }
}  // namespace

TNeighbor CQuadtree::GetNeighbor(en_NeighborDirection direction) const { return m_Neighbors[direction]; }

void CQuadtree::SetNeighbor(en_NeighborDirection direction, CQuadtree* pToNode,
                            en_NeighborDirection directionFromThere) {
    if (!pToNode) return;
    if (!pToNode->m_HasChildren) {
        m_Neighbors[direction].node = pToNode;
        m_Neighbors[direction].directionThere = directionFromThere;
        pToNode->m_NeedsReedge = true;
        m_NeedsReedge = true;
        m_GapFixMask |= bit(direction);
        m_Neighbors[direction].isFixed = false;
        return;
    }

    // The split node's child on this side is the one that already names this node, or else (for
    // a node whose parent was the link's target so far) the nearest one that names the parent.
    CQuadtree* best = nullptr;
    int bestJ = 0;
    float bestDist = 0;
    bool searching = true;
    for (size_t i = 0; i < 4 && searching; ++i) {
        CQuadtree* ch = pToNode->m_Children[i].get();
        if (!ch) continue;
        for (int j = 0; j < 4; ++j) {
            CQuadtree* named = ch->m_Neighbors[static_cast<size_t>(j)].node;
            if (m_Parent && named == m_Parent) {
                const float dist = CMath::QuickDistance(ch->m_Center, m_Center);
                if (!best) {
                    best = ch, bestJ = j, bestDist = dist;
                    break;  // on to the next child
                }
                if (dist < bestDist) {
                    best = ch, bestJ = j;
                    searching = false;
                    break;
                }
            } else if (named == this) {
                m_Neighbors[direction].node = ch;
                m_Neighbors[direction].directionThere = static_cast<en_NeighborDirection>(j);
                m_NeedsReedge = true;
                return;
            }
        }
    }
    if (!best) return;

    m_Neighbors[direction].node = best;
    m_Neighbors[direction].directionThere = static_cast<en_NeighborDirection>(bestJ);
    TNeighbor& back = best->m_Neighbors[static_cast<size_t>(bestJ)];
    back.node = this;
    back.directionThere = direction;
    back.isFixed = false;
    m_NeedsReedge = true;
    best->m_NeedsReedge = true;
    best->m_GapFixMask |= bit(bestJ);
}

void CQuadtree::Relink() {
    struct OuterEdge {
        int child;
        en_NeighborDirection direction;
    };
    static constexpr OuterEdge kOuterEdges[8] = {{0, NB_Top},    {0, NB_Left},  {1, NB_Top},    {1, NB_Right},
                                                 {2, NB_Bottom}, {2, NB_Right}, {3, NB_Bottom}, {3, NB_Left}};
    for (const OuterEdge& e : kOuterEdges) {
        const TNeighbor& link = m_Neighbors[e.direction];
        m_Children[static_cast<size_t>(e.child)]->SetNeighbor(e.direction, link.node, link.directionThere);
    }
}

void CQuadtree::Reedge() {
    const uint8_t old = m_Edges;
    m_Edges = 0;
    for (int i = 0; i < 4; ++i) {
        const CQuadtree* n = m_Neighbors[static_cast<size_t>(i)].node;
        if (n && n->m_SplitLevel < m_SplitLevel) m_Edges |= bit(i);
    }
    if (m_Edges != old && m_Mesh) m_Mesh->shareTriangles(m_Planet->PatchManager()->SharedPatch(m_Edges));
    m_NeedsReedge = false;
    // The links changed: so may the edges' morph targets and factors.
    RefreshMorphTargets();
    RefreshMorphSources();
}

void CQuadtree::GapFix(uint8_t directionsMask) {
    for (uint8_t i = 0; i < 4; ++i) {
        const CQuadtree* n = m_Neighbors[i].node;
        if ((directionsMask & bit(i)) != 0 && n && !n->m_HasChildren) GapFixEdge(i);
    }
}

void CQuadtree::GapFixEdge(uint8_t i) {
    TNeighbor& link = m_Neighbors[i];
    CQuadtree& other = *link.node;
    const auto p = static_cast<int16_t>(m_Planet->PatchConfig()->PatchSize());
    const auto gridSize = static_cast<size_t>(p * p);
    if (vertices.size() != gridSize || other.vertices.size() != gridSize) return;  // no patch to stitch
    const auto c = static_cast<int16_t>(p - 1);
    const auto d = static_cast<int16_t>(p * (p - 1));
    const auto e = static_cast<int16_t>(p * p - 1);

    // This node's edge, clockwise.
    const int16_t ownStart[4] = {0, c, e, d};
    const int16_t ownStep[4] = {1, p, -1, static_cast<int16_t>(-p)};
    // The neighbour's edge, anticlockwise.
    const int16_t otherStart[4] = {c, e, d, 0};
    const int16_t otherStep[4] = {-1, static_cast<int16_t>(-p), 1, p};
    const int t = link.directionThere;
    int16_t a = ownStart[i], sa = ownStep[i];
    int16_t b = otherStart[t];
    const int16_t sb = otherStep[t];

    // Along a coarser neighbour this node covers one half of its edge: the first half in the
    // walking direction when the next node clockwise is a sibling bordering the same neighbour.
    const CQuadtree* next = m_Neighbors[NEXT_EDGE(i)].node;
    const bool firstHalf = next && m_Parent && next->m_Parent == m_Parent && next->m_Neighbors[i].node == &other;
    const int16_t f = firstHalf ? int16_t{0} : static_cast<int16_t>(p >> 1);

    int16_t count = p;
    if ((m_Edges & bit(i)) != 0) {
        b = static_cast<int16_t>(b + sb * f);
        sa = static_cast<int16_t>(2 * sa);
        count = static_cast<int16_t>((p >> 1) + 1);
    }

    std::vector<engine::Vec3>& own = vertices;
    std::vector<engine::Vec3>& theirs = other.vertices;
    auto at = [](int16_t index) { return static_cast<size_t>(index); };
    auto copyCorner = [&](bool ownWins) {
        if (ownWins) {
            theirs[at(b)] = own[at(a)];
        } else {
            own[at(a)] = theirs[at(b)];
        }
    };

    copyCorner(m_Neighbors[PREV_EDGE(i)].isFixed);
    a = static_cast<int16_t>(a + sa), b = static_cast<int16_t>(b + sb);
    for (int16_t k = 0; k < count - 2; ++k) {
        theirs[at(b)] = own[at(a)];
        a = static_cast<int16_t>(a + sa), b = static_cast<int16_t>(b + sb);
    }
    copyCorner(m_Neighbors[NEXT_EDGE(i)].isFixed);

    RefreshMeshVertices();
    other.RefreshMeshVertices();
    link.isFixed = true;
    other.m_Neighbors[static_cast<size_t>(t)].isFixed = true;
}

void CQuadtree::RefreshMeshVertices() {
    if (!m_Mesh) return;
    m_Mesh->setVertices(vertices);
    m_Mesh->recalculateBounds();
    RefreshMorphTargets();
    if (m_MeshCollider) {
        // The collider copies the triangles when its mesh is set, so set it afresh.
        m_MeshCollider->setMesh(nullptr);
        m_MeshCollider->setMesh(m_Mesh.get());
    }
}

void CQuadtree::RefreshGaps() {
    if (m_HasChildren) {
        for (auto& child : m_Children) child->RefreshGaps();
        return;
    }
    if (!m_Mesh) return;  // a root still waiting for its patch under a budget keeps its flags
    if (m_NeedsReedge) Reedge();
    if (m_GapFixMask != 0) {
        GapFix(m_GapFixMask);
        m_GapFixMask = 0;
    }
}

}  // namespace planet
