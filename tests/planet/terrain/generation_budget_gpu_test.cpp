// Generating patches under the viewer's limit with real patches (EGL, llvmpipe), whose highest
// points differ from patch to patch, so that each node's centre is lifted by its own: stopped just
// after leaving the ground, the limited planet ends with the leaves of the run without a limit, and
// the tree it would have without its limit holds every leaf's centre where that run has it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "budget_flight.h"

namespace {

using engine::Vec3;
using planettest::budgetFlight;
using planettest::LeafSet;
using planettest::leafSet;
using planettest::planetWithLimit;

using Place = std::tuple<float, float, float>;

// Every leaf's lifted centre by its place on the cube.
void addCentres(const planet::CQuadtree& node, std::map<Place, Vec3>& out) {
    if (node.m_HasChildren) {
        for (const auto& child : node.m_Children) addCentres(*child, out);
        return;
    }
    out[{node.m_Center.x, node.m_Center.y, node.m_Center.z}] = node.m_SCenter;
}

TEST(GenerationBudgetGpu, StoppedOnTheWayOutTheLeavesAndTheirLiftedCentresAreThoseWithoutALimit) {
    constexpr int kStop = 195, kFrames = kStop + 60;
    std::vector<LeafSet> freeLeaves;
    std::map<Place, Vec3> freeCentres;
    {
        auto free = planetWithLimit(0, 0, true);
        for (int frame = 0; frame < kFrames; ++frame) {
            free->placeCamera(budgetFlight(std::min(frame, kStop)));
            free->planet->DriveFrame();
            freeLeaves.push_back(leafSet(*free->planet));
        }
        for (const auto& root : free->planet->Quadtrees()) addCentres(*root, freeCentres);
    }
    size_t settled = freeLeaves.size() - 1;
    while (settled > 0 && freeLeaves[settled - 1] == freeLeaves.back()) --settled;
    ASSERT_LT(settled + 10, freeLeaves.size() - 20) << "the run without a limit settles";

    auto limited = planetWithLimit(4, 4 * planet::CPlanet::PatchCost(128), true);
    for (int frame = 0; frame < kFrames; ++frame) {
        limited->placeCamera(budgetFlight(std::min(frame, kStop)));
        limited->planet->DriveFrame();
        if (static_cast<size_t>(frame) >= settled + 10) {
            ASSERT_EQ(leafSet(*limited->planet), freeLeaves.back()) << "frame " << frame << ", settled at " << settled;
        }
    }
    std::map<Place, Vec3> wantedCentres;
    for (const auto& root : limited->planet->WantedRoots()) addCentres(*root, wantedCentres);
    ASSERT_EQ(wantedCentres.size(), freeCentres.size());
    int lifted = 0;
    for (const auto& [place, centre] : freeCentres) {
        const Vec3 wanted = wantedCentres.at(place);
        ASSERT_EQ(wanted, centre) << "the leaf at (" << std::get<0>(place) << ", " << std::get<1>(place) << ", "
                                  << std::get<2>(place) << ")";
        lifted += glm::length(centre) > limited->planet->m_Radius + 0.1f * limited->planet->m_HeightScale;
    }
    EXPECT_GT(lifted, 0) << "some leaves lie above the water level, lifted by their own patches";
}

}  // namespace
