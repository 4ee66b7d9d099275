// quadtree_morph.cpp: where a patch's vertices morph from, and the nodes whose camera distances
// give the morph factors ("planet_morph.inc" moves the vertices).
//
// A vertex's target is its parent's drawn surface under it: itself at the parent's vertices, the
// mean of two of its neighbours elsewhere (CPatchManager::MorphSources). A root has no parent and
// does not morph. Along an edge the factor is the larger of two: those of the two nodes of one
// level that meet there, the finer side's parent standing in for it next to a coarser neighbour.
// Both sides name the same two nodes, and hold equal positions (GapFix), so they move a shared
// vertex alike:
//   - beside a neighbour of the same level, an odd edge vertex goes to the mean of the two edge
//     vertices beside it, which both sides have;
//   - beside a coarser neighbour, the edge is the neighbour's: the vertices the neighbour has
//     there move as the neighbour moves them (its odd ones to the mean of the vertices two steps
//     away on this side), the others are not drawn;
//   - a vertex where a finer neighbour's corner lies stays in place, as patch corners do.
// Depends on: planet.h, quadtree.h, patch_manager.h.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "planet/terrain/planet.h"
#include "planet/terrain/quadtree.h"

namespace planet {

using engine::Vec3;
using engine::Vec4;

namespace {

// The morph source of a node: its centre and where its children's morph begins (w = 0: none).
Vec4 morphSource(const CQuadtree* node) { return node ? Vec4(node->m_SCenter, node->MorphEnd()) : Vec4(0); }

const std::string kEdgeSources[4][2] = {{"_morphTop0", "_morphTop1"},
                                        {"_morphRight0", "_morphRight1"},
                                        {"_morphBottom0", "_morphBottom1"},
                                        {"_morphLeft0", "_morphLeft1"}};

// 1 at the source's distance and beyond, 0 nearer than kMorphStart of it, linear between.
float morphFactor(Vec4 source, Vec3 camera) {
    if (source.w <= 0) return 0;
    const float start = source.w * CQuadtree::kMorphStart;
    return std::clamp((glm::length(camera - Vec3(source)) - start) / (source.w - start), 0.0f, 1.0f);
}

}  // namespace

void CQuadtree::RefreshMorphTargets() {
    const int32_t p = m_Planet->PatchConfig()->PatchSize();
    const auto n = static_cast<size_t>(p * p);
    if (vertices.size() != n) return;
    std::vector<Vec4> targets(n);
    const auto at = [&](int32_t k) { return vertices[static_cast<size_t>(k)]; };
    if (!m_Parent) {
        for (size_t k = 0; k < n; ++k) targets[k] = Vec4(vertices[k], 0);
    } else {
        // Which quarter of the parent this node is: its corner i is the parent's corner i.
        size_t quarter = 0;
        while (quarter < 3 && m_Volume.vertices[quarter] != m_Parent->m_Volume.vertices[quarter]) ++quarter;
        const auto& sources = m_Planet->PatchManager()->MorphSources(quarter);
        for (size_t k = 0; k < n; ++k) targets[k] = Vec4((at(sources[k][0]) + at(sources[k][1])) * 0.5f, 0);
    }

    // The edges, each walked from its first corner clockwise (the layout of quadtree_links.cpp).
    const int32_t start[4] = {0, p - 1, p * p - 1, p * (p - 1)};
    const int32_t step[4] = {1, p, -1, -p};
    for (int32_t i = 0; i < 4; ++i) {
        const CQuadtree* across = m_Neighbors[static_cast<size_t>(i)].node;
        const auto vertex = [&](int32_t t) { return start[i] + t * step[i]; };
        const float tag = static_cast<float>(1 + i);
        for (int32_t t = 1; t < p - 1; ++t) targets[static_cast<size_t>(vertex(t))].w = tag;
        if (across && across->m_HasChildren) {
            // A finer neighbour's corner lies on this edge's midpoint.
            const auto mid = static_cast<size_t>(vertex((p - 1) / 2));
            targets[mid] = Vec4(vertices[mid], tag);
        }
        if (!across || across->m_SplitLevel >= m_SplitLevel || !m_Parent) continue;
        // Beside a coarser neighbour: vertex t is the neighbour's vertex `offset + t / 2`, where
        // offset is where this node's half of the edge begins in the parent's (and the
        // neighbour's) grid, counted in the same direction.
        const Vec3 edgeStart = m_Volume.vertices[static_cast<size_t>(i)];
        const Vec3 parentStart = m_Parent->m_Volume.vertices[static_cast<size_t>(i)];
        const int32_t offset = edgeStart == parentStart ? 0 : (p - 1) / 2;
        for (int32_t t = 0; t < p; ++t) {
            const auto k = static_cast<size_t>(vertex(t));
            const bool theirsOdd = t % 2 == 0 && (offset + t / 2) % 2 == 1;
            const bool moves = theirsOdd && t >= 2 && t + 2 <= p - 1;
            targets[k] = Vec4(moves ? (at(vertex(t - 2)) + at(vertex(t + 2))) * 0.5f : vertices[k], tag);
        }
    }
    if (targets == morphs) return;  // the mesh is left alone when nothing moved
    morphs = targets;
    if (m_Mesh) m_Mesh->setColors(std::move(targets));
}

float CQuadtree::MorphEnd() const {
    // A split made late (nearer than a node of this size splits) begins its morph where it was
    // made, and the beginning moves out to the usual distance over kMorphFrames frames, so that
    // the morph also ends when the camera stands still.
    const float usual = std::sqrt(m_Planet->m_SizeSplit) * m_Size;
    const uint64_t age = std::min<uint64_t>(kMorphFrames, m_Planet->FrameNumber() - m_MorphFrame);
    return m_MorphTop + (usual - m_MorphTop) * (static_cast<float>(age) / static_cast<float>(kMorphFrames));
}

void CQuadtree::RefreshMorphSources() {
    if (!m_PatchMaterial) return;
    engine::gfx::Material& m = *m_PatchMaterial;
    m.setVector("_morphOwn", morphSource(m_Parent));
    for (size_t i = 0; i < 4; ++i) {
        const CQuadtree* across = m_Neighbors[i].node;
        // The node of this side at the level of the node across.
        const CQuadtree* here = across && across->m_SplitLevel < m_SplitLevel ? m_Parent : this;
        m.setVector(kEdgeSources[i][0], morphSource(here ? here->m_Parent : nullptr));
        m.setVector(kEdgeSources[i][1], morphSource(across ? across->m_Parent : nullptr));
    }
}

void CQuadtree::RefreshAllMorphSources() {
    if (!m_HasChildren) return RefreshMorphSources();
    for (auto& child : m_Children) child->RefreshAllMorphSources();
}

std::vector<Vec3> CQuadtree::DrawnVertices(Vec3 camera) const {
    if (!m_PatchMaterial || morphs.size() != vertices.size()) return vertices;
    const engine::gfx::Material& m = *m_PatchMaterial;
    // The factor of the patch's own vertices, then those of its four edges.
    float factors[5];
    factors[0] = morphFactor(m.getVector("_morphOwn"), camera);
    for (size_t i = 0; i < 4; ++i) {
        factors[i + 1] = std::max(morphFactor(m.getVector(kEdgeSources[i][0]), camera),
                                  morphFactor(m.getVector(kEdgeSources[i][1]), camera));
    }
    std::vector<Vec3> out(vertices.size());
    for (size_t k = 0; k < vertices.size(); ++k) {
        const Vec4 morph = morphs[k];
        const float f = factors[static_cast<size_t>(std::clamp(morph.w + 0.5f, 0.0f, 4.0f))];
        out[k] = vertices[k] + (Vec3(morph) - vertices[k]) * f;  // exactly the vertex where it does not move
    }
    return out;
}

}  // namespace planet
