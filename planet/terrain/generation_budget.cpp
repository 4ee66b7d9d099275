// generation_budget.cpp: making patches under a limit of patches, or of their cost, per frame.
//
// Without a limit a split makes its four patches, and a rejoin its one, in the frame it happens,
// so a frame that splits or rejoins much costs many patches at once. With m_MaxPatchesPerFrame or
// m_MaxPatchCostPerFrame set, the drawn tree follows the wanted tree (wanted_tree.cpp: the tree
// without a limit, as far as the patches made let it step) and changes only when the patches it
// needs exist; those are made ahead, at most the limits per frame (one waiting patch a frame at
// least, whatever its size):
//   - a leaf where the wanted tree has split makes its four children aside (m_Pending); it stays
//     drawn, and splits once all four have patches (as many splits a frame as are ready, so that
//     the drawn tree catches up after frames that made none); where the wanted tree no longer has
//     the split, the children made aside are freed;
//   - a node keeps its patch, hidden, while it is split, so four leaves where the wanted tree has
//     rejoined go in the same frame; a node without one (a patch freed, or never made) keeps its
//     leaves drawn until its patch is made (m_WantsTerrain), and a patch made ahead for a rejoin
//     that is no longer wanted is freed;
//   - the patches waiting are made in order of their size on screen: the node's size over its
//     distance from the camera, largest first; a split's four children together (in the order of
//     their parent's size on screen), so that the patches made complete splits, one a frame at
//     four patches a frame, the pace of the run without a limit;
//   - under a cost limit, a patch that costs more than a frame may spend (a root's under half a
//     root's limit) is spread over frames: its heights are drawn ahead, some octaves a frame, into
//     a float map the node keeps, and the patch is finished (the last octaves, normals, read-back,
//     mesh) in the frame where the rest fits; it comes out bit for bit as one made at once;
//   - the six roots of a new planet are drawn once all six have patches; the first is made whole
//     in the planet's first frame, whatever the limit.
// So every frame draws a whole surface of leaves with patches, and the seams are repaired as
// without a limit. Once the camera stops, the wanted tree catches up with the camera and the
// drawn tree with it: the same leaves as without a limit, a few frames later.
// Depends on: planet.h, quadtree.h, wanted_tree.cpp.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/scene_object.h"
#include "planet/terrain/patch_maps.h"
#include "planet/terrain/planet.h"
#include "planet/terrain/quadtree.h"

namespace planet {

using engine::Vec3;

void CQuadtree::RequestSplit() {
    for (const TNeighbor& link : m_Neighbors) {
        CQuadtree* n = link.node;
        if (n && n->m_SplitLevel < m_SplitLevel && !n->m_HasChildren) {
            n->RequestSplit();
            return;
        }
    }
    if (!m_GameObj) return;  // not drawn yet: nothing to take over from
    if (!m_Pending[0]) {
        auto volumes = ChildVolumes();
        for (size_t i = 0; i < 4; ++i) m_Pending[i] = std::make_unique<CQuadtree>(this, std::move(volumes[i]));
        m_Planet->MarkTreeUnsettled();
        return;
    }
    if (PendingReady()) Split();
}

bool CQuadtree::PendingReady() const {
    return std::all_of(m_Pending.begin(), m_Pending.end(),
                       [](const auto& child) { return child && !child->m_NeedsTerrain; });
}

void CQuadtree::DropPending() {
    for (auto& child : m_Pending) {
        if (child) child->DestroyTree();
        child.reset();
    }
}

void CQuadtree::CollectPatchRequests(std::vector<CQuadtree*>& out) {
    if (m_HasChildren) {
        if (m_WantsTerrain && !m_GameObj) out.push_back(this);
        for (auto& child : m_Children) child->CollectPatchRequests(out);
        return;
    }
    if (m_NeedsTerrain) out.push_back(this);
    for (auto& child : m_Pending) {
        if (child && child->m_NeedsTerrain) out.push_back(child.get());
    }
}

void CPlanet::GenerateWithinBudget(Vec3 entityPos) {
    std::vector<CQuadtree*> requests;
    for (auto& root : m_Quadtrees) root->CollectPatchRequests(requests);
    const auto onScreen = [&](const CQuadtree* node) {
        const float d2 = CMath::QuickDistance(node->m_SCenter, entityPos);
        return node->m_Size * node->m_Size / std::max(d2, 1e-12f);
    };
    // A split's four children are made together, in the order of their parent's size on screen (a
    // child's share of it), so that the frames' work completes splits rather than parts of many.
    // Groups of equal size on screen keep the walk's order (a split's children are collected one
    // after another, so a group is known by the place of its first request), never the nodes'
    // addresses, so that the order is the same in every run.
    struct Request {
        CQuadtree* node;
        size_t groupFirst;
        float groupOnScreen, ownOnScreen;
    };
    std::vector<Request> order;
    order.reserve(requests.size());
    const CQuadtree* lastGroup = nullptr;
    for (CQuadtree* node : requests) {
        const bool pending = node->m_Parent && !node->m_Parent->m_HasChildren;
        const CQuadtree* group = pending ? node->m_Parent : node;
        const size_t groupFirst = group == lastGroup ? order.back().groupFirst : order.size();
        lastGroup = group;
        const float own = onScreen(node);
        order.push_back({node, groupFirst, pending ? onScreen(group) / 4 : own, own});
    }
    std::stable_sort(order.begin(), order.end(), [](const Request& a, const Request& b) {
        if (a.groupOnScreen != b.groupOnScreen) return a.groupOnScreen > b.groupOnScreen;
        if (a.groupFirst != b.groupFirst) return a.groupFirst < b.groupFirst;
        return a.ownOnScreen > b.ownOnScreen;
    });
    for (size_t i = 0; i < order.size(); ++i) requests[i] = order[i].node;
    // As much work as both limits let through, nearest and largest first. A patch that fits what
    // is left of the frame is made; one that costs more than a whole frame may has its heights
    // drawn ahead, as many octaves as fit beside the step's own cost (if they cost at least as
    // much as the step itself); any other waits for the next frame. A frame does at least one octave or one patch. The
    // planet's first frame makes its first patch whole: that frame builds the planet, and its first patch the device's
    // programs for the generation passes, a cost that would otherwise fall on a later frame.
    const bool firstFrame = m_FrameNumber == 1;
    const int32_t limit = m_MaxPatchCostPerFrame > 0 ? m_MaxPatchCostPerFrame : INT32_MAX;
    const int32_t total = TotalOctaves();
    int64_t spent = 0;
    int made = 0;
    for (CQuadtree* node : requests) {
        if (m_MaxPatchesPerFrame > 0 && made >= m_MaxPatchesPerFrame) break;
        const int res = m_PatchConfig->LevelHeightMapRes(node->m_SplitLevel);
        const int32_t done = node->m_OctavesAhead;
        const int64_t room = limit - spent;
        const int64_t left = PatchCost(res) - HeightsCost(res, done);
        if (left <= room || (firstFrame && spent == 0)) {
            node->GenTerrain();
            spent += left;
            ++made;
            continue;
        }
        if (PatchCost(res) > limit && done < total) {
            int32_t upTo = done;
            while (upTo < total && HeightsCost(res, upTo + 1) - HeightsCost(res, done) + kHeightsAheadCost <= room)
                ++upTo;
            // A step is worth its pass only if it draws at least as much as the pass costs.
            const bool worth = HeightsCost(res, upTo) - HeightsCost(res, done) >= kHeightsAheadCost;
            if (spent == 0) upTo = std::max(upTo, done + 1);
            if (upTo > done && (worth || spent == 0)) node->DrawHeightsAhead(upTo - done);
        } else if (spent == 0) {
            node->GenTerrain();
        }
        break;
    }

    // A new planet's roots appear together.
    const bool allRoots = std::all_of(m_Quadtrees.begin(), m_Quadtrees.end(),
                                      [](const auto& root) { return root->m_GameObj || root->m_HasChildren; });
    if (!allRoots) return;
    for (auto& root : m_Quadtrees) {
        if (!root->m_HasChildren && root->m_GameObj && !root->m_GameObj->activeSelf()) root->m_GameObj->setActive(true);
    }
}

}  // namespace planet
