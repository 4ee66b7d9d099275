// Repairing one seam: the top edge of a leaf against its one-level-coarser neighbour, and against
// an equal neighbour, with Standard patches (17 vertices per edge) and their meshes.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "engine/gfx/mesh.h"
#include "planet/terrain/cube_faces.h"
#include "planet/terrain/planet.h"
#include "planet/terrain/quadtree.h"

namespace {

using planet::CQuadtree;

struct Seam {
    Seam() {
        planet.BuildPatchGrids();
        std::array<CQuadtree*, 6> raw{};
        for (size_t f = 0; f < 6; ++f) {
            roots[f] = std::make_unique<CQuadtree>(planet::kCubeFaceAxes[f].up, planet::kCubeFaceAxes[f].front, &planet,
                                                   nullptr);
            raw[f] = roots[f].get();
        }
        planet::LinkCubeFaces(raw);
    }
    static void givePatch(CQuadtree& n) {
        n.vertices.assign(17 * 17, engine::Vec3(1, 2, 3));
        n.m_Mesh = std::make_unique<engine::gfx::Mesh>();
        n.m_Mesh->setVertices(n.vertices);
        n.m_NeedsReedge = false;
    }
    planet::CPlanet planet;
    std::array<std::unique_ptr<CQuadtree>, 6> roots;
};

void BM_GapFixOneEdgeEqualNeighbours(benchmark::State& state) {
    Seam seam;
    CQuadtree& top = *seam.roots[planet::FaceTop];
    Seam::givePatch(top);
    Seam::givePatch(*seam.roots[planet::FaceBack]);
    for (auto _ : state) {
        top.m_GapFixMask = 1;
        top.RefreshGaps();
    }
}
BENCHMARK(BM_GapFixOneEdgeEqualNeighbours);

void BM_GapFixOneEdgeCoarserNeighbour(benchmark::State& state) {
    Seam seam;
    CQuadtree& back = *seam.roots[planet::FaceBack];
    CQuadtree& top = *seam.roots[planet::FaceTop];
    // One child of the top face, linked to the unsplit back face above it.
    auto volumes = top.ChildVolumes();
    auto child = std::make_unique<CQuadtree>(&top, std::move(volumes[0]));
    child->SetNeighbor(planet::NB_Top, &back, planet::NB_Top);
    child->m_Edges = 1;
    Seam::givePatch(*child);
    Seam::givePatch(back);
    for (auto _ : state) {
        child->m_GapFixMask = 1;
        child->RefreshGaps();
    }
}
BENCHMARK(BM_GapFixOneEdgeCoarserNeighbour);

}  // namespace
