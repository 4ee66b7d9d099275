// Morphing between levels: a split first shows its parent's surface and children about to rejoin
// already lie on it, so the drawn surface does not jump when the tree changes. The default planet's
// relief (its own noise passes on the real GL path, EGL and llvmpipe), flown down to the ground and
// back out, with and without a limit of patches per frame, at a patch size whose half is odd (Low)
// and even (Standard).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "../planet_world.h"

namespace {

using engine::Vec3;
using planet::CQuadtree;
using planettest::PlanetWorld;
using planettest::WorldOptions;

using Place = std::tuple<long, long, long>;

// A point of the cube face, rounded to 1/4096 of a unit (finer than any patch step here).
Place placeOf(Vec3 v) { return {std::lround(v.x * 4096), std::lround(v.y * 4096), std::lround(v.z * 4096)}; }

// What one leaf draws: the vertices its triangles use and the midpoints of their edges, by place on the
// cube face; with the morph (as drawn) or without (the patch's own vertices).
using Surface = std::map<Place, Vec3>;
Surface surfaceOf(const CQuadtree& leaf, Vec3 camera, bool morphed) {
    Surface out;
    const std::vector<Vec3> points = morphed ? leaf.DrawnVertices(camera) : leaf.vertices;
    const auto at = [&](size_t k) { return points[k]; };
    const std::vector<int32_t>& tris = leaf.m_Mesh->triangles();
    for (const int32_t k : tris) out[placeOf(leaf.vols[static_cast<size_t>(k)])] = at(static_cast<size_t>(k));
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        for (size_t e = 0; e < 3; ++e) {
            const auto a = static_cast<size_t>(tris[t + e]), b = static_cast<size_t>(tris[t + (e + 1) % 3]);
            out.emplace(placeOf((leaf.vols[a] + leaf.vols[b]) * 0.5f), (at(a) + at(b)) * 0.5f);
        }
    }
    return out;
}

// The largest distance between where a leaf that a split or a rejoin made in this frame draws
// its vertices and where the leaves it replaces would have drawn the same places from the same
// camera: what the change itself moves, apart from the morph's own motion as the camera moves.
struct Jumps {
    float morphed = 0, unmorphed = 0;
    int changes = 0;
    int morphedOver = 0, unmorphedOver = 0;  // changes that move some place by more than 0.05
};

void flyAndMeasure(int limit, planet::en_PatchQuality quality, Jumps& jumps) {
    WorldOptions options;
    options.configure = [&](planet::CPlanet& p) {
        p.m_MaxPatchesPerFrame = limit;
        p.m_PatchQuality = quality;
        p.m_MaxSplitLevel = 5;
    };
    PlanetWorld world(options);
    const Vec3 down = glm::normalize(Vec3(0.2f, 0.1f, 1));
    for (int frame = 0; frame < 160; ++frame) {
        // Down from 300 units to 2 over the ground in 70 frames, 10 frames there, then out.
        const float t = static_cast<float>(frame);
        const float height = frame < 70   ? 300.0f * std::pow(2.0f / 300.0f, t / 70.0f)
                             : frame < 80 ? 2.0f
                                          : 2.0f * std::pow(300.0f / 2.0f, (t - 80.0f) / 80.0f);
        const Vec3 camera = down * (64.0f + height);
        world.placeCamera(camera);
        std::map<const CQuadtree*, std::pair<Surface, Surface>> before;
        for (const CQuadtree* leaf : planettest::leavesOf(*world.planet)) {
            if (leaf->m_Mesh) before[leaf] = {surfaceOf(*leaf, camera, true), surfaceOf(*leaf, camera, false)};
        }
        world.planet->DriveFrame();
        for (const CQuadtree* leaf : planettest::leavesOf(*world.planet)) {
            if (before.empty() || before.count(leaf) || !leaf->m_Mesh) continue;
            // New this frame: its parent was drawn before it (a split), or its children were (a
            // rejoin).
            std::vector<const CQuadtree*> previous;
            if (leaf->m_Parent && before.count(leaf->m_Parent)) previous.push_back(leaf->m_Parent);
            for (const auto& child : leaf->m_Children) {
                if (child && before.count(child.get())) previous.push_back(child.get());
            }
            if (previous.empty()) continue;
            ++jumps.changes;
            const Surface morphed = surfaceOf(*leaf, camera, true), own = surfaceOf(*leaf, camera, false);
            float worstMorphed = 0, worstOwn = 0;
            for (const CQuadtree* old : previous) {
                const auto& [oldMorphed, oldOwn] = before[old];
                for (const auto& [place, drawn] : morphed) {
                    const auto m = oldMorphed.find(place);
                    if (m == oldMorphed.end()) continue;
                    const float jm = glm::length(drawn - m->second);
                    worstMorphed = std::max(worstMorphed, jm);
                    worstOwn = std::max(worstOwn, glm::length(own.at(place) - oldOwn.at(place)));
                }
            }
            jumps.morphed = std::max(jumps.morphed, worstMorphed);
            jumps.unmorphed = std::max(jumps.unmorphed, worstOwn);
            jumps.morphedOver += worstMorphed > 0.05f;
            jumps.unmorphedOver += worstOwn > 0.05f;
        }
    }
}

TEST(MorphGpu, TheSurfaceDoesNotJumpWhenPatchesSplitOrRejoin) {
    struct Case {
        const char* name;
        int limit;
        planet::en_PatchQuality quality;
    };
    const Case cases[] = {{"Low, no limit", 0, planet::en_PatchQuality::Low},
                          {"Standard, four a frame", 4, planet::en_PatchQuality::Standard}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Jumps jumps;
        flyAndMeasure(c.limit, c.quality, jumps);
        EXPECT_GT(jumps.changes, 200);
        // Without the morph the new patches' own vertices jump by a unit and more; as drawn, a
        // split made while its parent was itself still morphing (at most one split a frame, so
        // some come late) moves a little, the others not measurably.
        EXPECT_GT(jumps.unmorphed, 0.5f);
        EXPECT_LT(jumps.morphed, 0.25f * jumps.unmorphed);
        EXPECT_LT(jumps.morphedOver, jumps.unmorphedOver * 15 / 100);
        std::printf(
            "%s: largest jump %.4f as drawn, %.4f without the morph; of %d changes, %d and %d move "
            "a place by more than 0.05\n",
            c.name, static_cast<double>(jumps.morphed), static_cast<double>(jumps.unmorphed), jumps.changes,
            jumps.morphedOver, jumps.unmorphedOver);
    }
}

}  // namespace
