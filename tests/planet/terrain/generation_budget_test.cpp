// Generating patches under a limit per frame: a flight down to the ground and back out, on the
// planet's own level-of-detail walks (without a device: every patch lies at the water level, and
// the seams are stitched all the same).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "budget_flight.h"
#include "engine/core/scene_object.h"
#include "planet/terrain/cube_faces.h"

namespace {

using engine::Vec3;
using planet::CQuadtree;
using planettest::LeafSet;
using planettest::leafSet;
using planettest::planetWithLimit;
using planettest::PlanetWorld;

Vec3 flight(int frame) { return planettest::budgetFlight(frame); }

// What the frame draws is a closed surface: every leaf shows its patch, nothing else of the planet
// is shown, and every vertex that a leaf's triangles use on its border is a vertex of another
// shown leaf drawn at the same place, morphing included. An empty string when it holds; counts
// the shared border vertices drawn part way between two levels in `midMorph`.
std::string drawnSurfaceProblem(PlanetWorld& world, int& midMorph) {
    const auto leaves = planettest::leavesOf(*world.planet);
    std::set<const engine::SceneObject*> leafObjects;
    for (const CQuadtree* leaf : leaves) {
        if (!leaf->m_GameObj || !leaf->m_GameObj->activeSelf()) return "a leaf without a shown patch";
        leafObjects.insert(leaf->m_GameObj);
    }
    engine::Transform& body = world.planet->transform();
    for (int i = 0; i < body.childCount(); ++i) {
        const engine::SceneObject& o = body.child(i)->sceneObject();
        if (o.name().rfind("lvl ", 0) == 0 && o.activeSelf() && !leafObjects.count(&o))
            return "a patch shown that is not a leaf's: " + o.name();
    }
    // Vertices by their place on the cube (rounded to 1/1024 of a unit), with their leaf.
    std::multimap<std::tuple<long, long, long>, std::pair<const CQuadtree*, Vec3>> byPlace;
    const auto key = [](Vec3 v) {
        return std::make_tuple(std::lround(v.x * 1024), std::lround(v.y * 1024), std::lround(v.z * 1024));
    };
    const Vec3 camera = world.planet->FrameCamPos();
    std::map<const CQuadtree*, std::vector<Vec3>> drawnOf;
    for (const CQuadtree* leaf : leaves) {
        const std::vector<Vec3>& drawn = drawnOf[leaf] = leaf->DrawnVertices(camera);
        for (size_t k = 0; k < leaf->vols.size(); ++k)
            byPlace.emplace(key(leaf->vols[k]), std::make_pair(leaf, drawn[k]));
    }
    const int p = world.planet->PatchConfig()->PatchSize();
    for (const CQuadtree* leaf : leaves) {
        std::set<int32_t> used(leaf->m_Mesh->triangles().begin(), leaf->m_Mesh->triangles().end());
        for (const int32_t k : used) {
            const int i = k / p, j = k % p;
            if (i != 0 && j != 0 && i != p - 1 && j != p - 1) continue;
            const auto [first, last] = byPlace.equal_range(key(leaf->vols[static_cast<size_t>(k)]));
            bool met = false;
            const Vec3 drawn = drawnOf[leaf][static_cast<size_t>(k)];
            const Vec3 target(leaf->morphs[static_cast<size_t>(k)]);
            for (auto it = first; it != last; ++it) {
                if (it->second.first == leaf) continue;
                if (it->second.second != drawn)
                    return "an open seam at vertex " + std::to_string(k) + " of " + leaf->m_GameObj->name();
                met = true;
            }
            if (drawn != leaf->vertices[static_cast<size_t>(k)] && drawn != target) ++midMorph;
            if (!met) return "a border vertex that no other leaf has, at " + leaf->m_GameObj->name();
        }
    }
    return {};
}

TEST(GenerationBudget, EveryFrameDrawsAClosedSurfaceAndMakesNoMoreThanTheLimit) {
    using planet::CPlanet;
    // Limits of patches, and of their cost: one root's (256-texel map) a frame, which takes one
    // patch of any size (two of the smallest cost more); the viewer's, four 128-texel patches,
    // which takes two roots or four of any smaller patch; and half a root's, which takes one of the
    // 128-texel patches, and under which the roots' heights are drawn ahead over frames: the first
    // root is made whole in the first frame, each of the other five in five (its heights in four
    // steps, five octaves three times and then the last, each step's own cost keeping them short,
    // then the patch), so they appear in frame 25.
    struct Case {
        int patches, cost;
        int most;       // patches in the busiest frame
        int rootFrame;  // the frame in which the six roots appear
    };
    const int oneRoot = CPlanet::PatchCost(256);
    const int halfRoot = oneRoot / 2;
    const int viewers = 4 * CPlanet::PatchCost(128);
    const Case cases[] = {{1, 0, 1, 5},       {2, 0, 2, 2},         {4, 0, 4, 1},        {0, oneRoot, 1, 5},
                          {4, viewers, 4, 2}, {0, halfRoot, 1, 25}, {4, halfRoot, 1, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at most " << c.patches << " patches, cost " << c.cost);
        auto world = planetWithLimit(c.patches, c.cost);
        int most = 0, shownFrom = -1, midMorph = 0, aheadFrames = 0;
        for (int frame = 0; frame < 300; ++frame) {
            world->placeCamera(flight(frame));
            world->planet->DriveFrame();
            const CPlanet::FrameCounts& did = world->planet->m_FrameCounts;
            most = std::max(most, did.patches);
            aheadFrames += did.heightsAhead > 0;
            // Over the limit only with one piece of work, which no piece is under half a root,
            // except in the first frame, which makes its first root whole.
            if (c.cost > 0 && (did.patches + did.heightsAhead > 1 || (c.cost < oneRoot && frame > 0))) {
                ASSERT_LE(did.cost, c.cost) << "frame " << frame;
            }
            const bool rootsShown =
                world->root(0).m_HasChildren || (world->root(0).m_GameObj && world->root(0).m_GameObj->activeSelf());
            if (!rootsShown) {
                ASSERT_LT(frame, c.rootFrame) << "the roots appear by frame " << c.rootFrame;
                continue;
            }
            if (shownFrom < 0) shownFrom = frame;
            const std::string problem = drawnSurfaceProblem(*world, midMorph);
            ASSERT_EQ(problem, "") << "frame " << frame;
        }
        EXPECT_GT(midMorph, 0) << "the flight draws seams in the middle of a morph";
        // Heights are drawn ahead exactly when a root costs more than a frame may.
        EXPECT_EQ(aheadFrames > 0, c.cost > 0 && c.cost < oneRoot) << aheadFrames << " frames drew heights ahead";
        EXPECT_EQ(most, c.most);
        EXPECT_EQ(shownFrom, c.rootFrame);  // the six roots appear together
    }
}

TEST(GenerationBudget, OnceTheCameraStopsTheLeavesAreThoseWithoutALimitWithinTenFrames) {
    // Stopped on the way down, at the ground, just after leaving it and further out; at four
    // patches a frame, and at the viewer's limits (four patches, and the cost of four 128-texel
    // ones). Stopped at the ground the run without a limit goes on splitting for 108 frames, one
    // split a frame; the limited run keeps up as long as it completes a split a frame, which is why
    // it makes a split's four patches together. Between the split and the rejoin distances both
    // trees are stable, and which leaves a stable tree holds depends on the whole flight: stopped
    // just after leaving the ground (185 to 205) the run without a limit keeps splits it made one
    // a frame in its walk's order on the way out, which the limited run reaches only by following
    // the same rules over the same camera positions (its wanted tree), and rejoins that it makes
    // in the same frames from the parents' kept patches.
    const std::pair<int, int> limits[] = {{4, 0}, {4, 4 * planet::CPlanet::PatchCost(128)}};
    const int stopAt[] = {30, 60, 90, 120, 150, 185, 190, 195, 200, 205, 210, 220, 240, 270};
    for (const auto& [limit, cost] : limits) {
        for (const int stop : stopAt) {
            SCOPED_TRACE(testing::Message()
                         << "limit " << limit << ", cost " << cost << ", camera stopped at frame " << stop);
            auto free = planetWithLimit(0);
            auto limited = planetWithLimit(limit, cost);
            std::vector<LeafSet> freeLeaves, limitedLeaves;
            for (int frame = 0; frame < stop + 200; ++frame) {
                const Vec3 at = flight(std::min(frame, stop));
                free->placeCamera(at);
                free->planet->DriveFrame();
                limited->placeCamera(at);
                limited->planet->DriveFrame();
                freeLeaves.push_back(leafSet(*free->planet));
                limitedLeaves.push_back(leafSet(*limited->planet));
            }
            // The frame from which the run without a limit no longer changes.
            size_t settled = freeLeaves.size() - 1;
            while (settled > 0 && freeLeaves[settled - 1] == freeLeaves.back()) --settled;
            ASSERT_LT(settled + 10, limitedLeaves.size() - 50) << "the run without a limit settles";
            for (size_t frame = settled + 10; frame < limitedLeaves.size(); ++frame) {
                ASSERT_EQ(limitedLeaves[frame], freeLeaves.back()) << "frame " << frame << ", settled at " << settled;
            }
        }
    }
}

TEST(GenerationBudget, TheWantedTreePassesThroughTheTreesWithoutALimitInTurn) {
    // At every frame of the flight (stopped on the way out) the tree a limited planet would have
    // without its limit is the tree of the run without a limit at a frame no later than the
    // camera's, and no earlier than the one it was at the frame before. Under one patch a frame it
    // falls behind, waiting for its new leaves' patches (a step taken before they are made would
    // measure their distances from the unlifted centres, and split or rejoin otherwise); once the
    // camera stops it catches up.
    constexpr int kStop = 200, kFrames = 3000;
    auto free = planetWithLimit(0);
    std::vector<LeafSet> freeLeaves;
    for (int frame = 0; frame < kStop + 200; ++frame) {
        free->placeCamera(flight(std::min(frame, kStop)));
        free->planet->DriveFrame();
        freeLeaves.push_back(leafSet(*free->planet));
    }
    const std::pair<int, int> limits[] = {{1, 0}, {4, 0}, {4, 4 * planet::CPlanet::PatchCost(128)}};
    for (const auto& [limit, cost] : limits) {
        SCOPED_TRACE(testing::Message() << "limit " << limit << ", cost " << cost);
        auto limited = planetWithLimit(limit, cost);
        size_t at = 0;
        int behind = 0, frame = 0;
        for (; frame < kFrames; ++frame) {
            limited->placeCamera(flight(std::min(frame, kStop)));
            limited->planet->DriveFrame();
            const LeafSet wanted = planettest::wantedLeafSet(*limited->planet);
            const size_t upTo = std::min<size_t>(static_cast<size_t>(frame), freeLeaves.size() - 1);
            while (at <= upTo && freeLeaves[at] != wanted) ++at;
            ASSERT_LE(at, upTo) << "frame " << frame << ": a tree the run without a limit never had then";
            behind = std::max(behind, frame - static_cast<int>(at));
            if (frame > kStop && wanted == freeLeaves.back()) break;
        }
        EXPECT_LT(frame, kFrames) << "the wanted tree catches up once the camera stops";
        if (limit == 1) {
            EXPECT_GT(behind, 10) << "one patch a frame holds the wanted tree back";
        }
    }
}

TEST(GenerationBudget, ACameraThatStandsStillGetsEveryWaitingPatchMade) {
    // From the first frame at the ground: far more patches wait than the limit makes in a frame.
    // Every frame until the leaves are those of the run without a limit makes patches, splits or
    // rejoins (a frame that left patches waiting and then skipped the walks would stall here for
    // good, the camera giving the walks no other reason to run).
    const Vec3 ground = flight(150);
    auto free = planetWithLimit(0);
    free->placeCamera(ground);
    for (int frame = 0; frame < 300; ++frame) free->planet->DriveFrame();
    const auto expected = leafSet(*free->planet);
    free->planet->DriveFrame();
    ASSERT_EQ(leafSet(*free->planet), expected) << "the run without a limit settles";
    const std::pair<int, int> limits[] = {{1, 0}, {3, 0}, {0, planet::CPlanet::PatchCost(256) / 2}};
    for (const auto& [limit, cost] : limits) {
        SCOPED_TRACE(testing::Message() << "limit " << limit << ", cost " << cost);
        auto limited = planetWithLimit(limit, cost);
        limited->placeCamera(ground);
        int frame = 0;
        for (; frame < 3000 && leafSet(*limited->planet) != expected; ++frame) {
            limited->planet->DriveFrame();
            const planet::CPlanet::FrameCounts& did = limited->planet->m_FrameCounts;
            ASSERT_GT(did.patches + did.heightsAhead + did.splits + did.rejoins, 0)
                << "frame " << frame << " does nothing";
        }
        EXPECT_EQ(leafSet(*limited->planet), expected) << "after " << frame << " frames";
        EXPECT_GT(frame, 20);  // the limit really holds the patches back
    }
}

TEST(GenerationBudget, TheLargestPatchOnScreenIsMadeFirst) {
    // Near the front face, off its centre towards +x: the front root wants to split; with one
    // patch a frame its children come in order of their size over distance, nearest first.
    // (Without a limit the top, bottom, left and right roots split before it, one a frame in the
    // walk's order, and the limited run makes their splits first.)
    auto world = planetWithLimit(1);
    const Vec3 at(40, 0, 200);
    world->placeCamera(at);
    for (int frame = 0; frame < 6; ++frame) world->planet->DriveFrame();  // the six roots
    CQuadtree& front = world->root(planet::FaceFront);
    ASSERT_FALSE(front.m_HasChildren);
    // Until the frame that asks for the split and makes the first child.
    for (int frame = 0; frame < 100 && !front.m_Pending[0]; ++frame) world->planet->DriveFrame();
    ASSERT_TRUE(front.m_Pending[0]) << "the front root asks for its split";
    std::vector<const CQuadtree*> order;
    for (int frame = 0; frame < 4 && !front.m_HasChildren; ++frame) {
        for (const auto& child : front.m_Pending) {
            if (child && !child->m_NeedsTerrain && std::find(order.begin(), order.end(), child.get()) == order.end())
                order.push_back(child.get());
        }
        world->planet->DriveFrame();
    }
    ASSERT_TRUE(front.m_HasChildren);
    ASSERT_EQ(order.size(), 4u);
    for (size_t i = 1; i < order.size(); ++i) {
        EXPECT_LE(glm::length(order[i - 1]->m_SCenter - at), glm::length(order[i]->m_SCenter - at));
    }
    // The root's patch, drawn while the children were made aside, is kept hidden for a rejoin.
    ASSERT_NE(front.m_GameObj, nullptr);
    EXPECT_FALSE(front.m_GameObj->activeSelf());
}

}  // namespace
