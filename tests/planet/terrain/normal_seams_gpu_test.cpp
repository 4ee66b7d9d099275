// Normal maps of neighbouring patches agree where the patches meet: on one face, across a cube
// edge and at a cube corner. The default planet (sixteen octaves of turbulence) at Standard, on the
// real GL path (EGL, llvmpipe): its own noise, normal and pack passes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../planet_world.h"
#include "planet/terrain/cube_faces.h"

namespace {

using engine::Vec3;
using engine::Vec4;
using planet::CQuadtree;
using planettest::PlanetWorld;
using planettest::WorldOptions;

// Half-float storage of a unit vector rounds each component by up to 2^-11 of its size; the two
// sides also evaluate the noise at points whose face positions were rounded differently.
constexpr float kTolerance = 2e-3f;

// The normal (planet frame) a patch's map holds for its mesh vertex k: the texel the patch
// shader samples there (the map's first row is the node's bottom edge).
struct NormalMap {
    int size = 0;
    std::vector<Vec4> texels;

    Vec3 at(const CQuadtree& node, size_t k) const {
        const int x = static_cast<int>(std::floor(node.uvs[k].x * static_cast<float>(size)));
        const int y = static_cast<int>(std::floor((1.0f - node.uvs[k].y) * static_cast<float>(size)));
        return Vec3(texels[static_cast<size_t>(y * size + x)]);
    }
};

NormalMap readNormals(PlanetWorld& world, const CQuadtree& node) {
    NormalMap map;
    map.size = node.m_NormalMapRT->width();
    engine::gfx::RenderTarget::setActive(node.m_NormalMapRT.get());
    map.texels = world.device().readPixelsFloat(0, 0, map.size, map.size);
    engine::gfx::RenderTarget::setActive(nullptr);
    return map;
}

// The vertices of `b` at the cube-face position of vertex k of `a`, if any.
std::vector<std::pair<size_t, size_t>> sharedVertices(const CQuadtree& a, const CQuadtree& b) {
    std::vector<std::pair<size_t, size_t>> out;
    for (size_t k = 0; k < a.vols.size(); ++k) {
        for (size_t m = 0; m < b.vols.size(); ++m) {
            if (glm::length(a.vols[k] - b.vols[m]) < 1e-3f) out.emplace_back(k, m);
        }
    }
    return out;
}

class NormalSeamsGpu : public ::testing::Test {
protected:
    void SetUp() override {
        // The front root splits (the camera is within its split distance only); the other faces
        // stay roots.
        // Shaded four times as steep as the default multiplier has it, so that the seams cross
        // relief whose normals lean well away from the sphere's.
        WorldOptions options;
        options.configure = [](planet::CPlanet& p) { p.m_NormalMultiplier = 4; };
        world = std::make_unique<PlanetWorld>(options);
        world->placeCamera(Vec3(0, 0, 300));
        world->planet->DriveFrame();
        ASSERT_TRUE(world->root(planet::FaceFront).m_HasChildren);
    }
    std::unique_ptr<PlanetWorld> world;
};

struct SeamCase {
    const char* name;
    // Face and child index (-1: the root itself) of the two patches.
    size_t faceA;
    int childA;
    size_t faceB;
    int childB;
    size_t expectedShared;
};

const CQuadtree& patchOf(PlanetWorld& world, size_t face, int child) {
    const CQuadtree& root = world.root(face);
    return child < 0 ? root : *root.m_Children[static_cast<size_t>(child)];
}

TEST_F(NormalSeamsGpu, NeighboursHoldTheSameNormalWhereTheyMeet) {
    using namespace planet;
    const SeamCase cases[] = {
        {"one face, side by side", FaceFront, 0, FaceFront, 1, 17},
        {"one face, one above the other", FaceFront, 0, FaceFront, 3, 17},
        {"across the cube edge of top and right", FaceTop, -1, FaceRight, -1, 17},
        {"across the cube edge of left and back", FaceLeft, -1, FaceBack, -1, 17},
        {"across the cube edge of bottom and back", FaceBottom, -1, FaceBack, -1, 17},
    };
    for (const SeamCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CQuadtree& a = patchOf(*world, c.faceA, c.childA);
        const CQuadtree& b = patchOf(*world, c.faceB, c.childB);
        const NormalMap mapA = readNormals(*world, a), mapB = readNormals(*world, b);
        const auto shared = sharedVertices(a, b);
        ASSERT_EQ(shared.size(), c.expectedShared);
        float worst = 0, relief = 0;
        for (const auto& [k, m] : shared) {
            const Vec3 na = mapA.at(a, k), nb = mapB.at(b, m);
            worst = std::max(worst, glm::length(na - nb));
            relief = std::max(relief, glm::length(na - glm::normalize(a.vols[k])));
        }
        EXPECT_LT(worst, kTolerance);
        // The seam runs over real relief: its normals lean much farther from the sphere's than
        // the tolerance, so a one-sided difference on either side would show.
        EXPECT_GT(relief, 20 * kTolerance);
    }
}

TEST_F(NormalSeamsGpu, TheThreeFacesAtACubeCornerHoldOneNormalThere) {
    using namespace planet;
    const size_t corners[][3] = {{FaceTop, FaceRight, FaceBack}, {FaceBottom, FaceLeft, FaceBack}};
    for (const auto& faces : corners) {
        SCOPED_TRACE(testing::Message() << "faces " << faces[0] << ", " << faces[1] << ", " << faces[2]);
        std::vector<Vec3> normals;
        Vec3 where(0);
        for (size_t f : faces) {
            const CQuadtree& node = world->root(f);
            const NormalMap map = readNormals(*world, node);
            // The cube corner is the one vertex shared with both other faces.
            const CQuadtree& other1 = world->root(f == faces[0] ? faces[1] : faces[0]);
            const CQuadtree& other2 = world->root(f == faces[2] ? faces[1] : faces[2]);
            size_t corner = node.vols.size();
            for (const auto& [k, m] : sharedVertices(node, other1)) {
                for (const auto& [k2, m2] : sharedVertices(node, other2)) {
                    if (k == k2) corner = k;
                }
            }
            ASSERT_LT(corner, node.vols.size());
            where = node.vols[corner];
            normals.push_back(map.at(node, corner));
        }
        EXPECT_NEAR(std::abs(where.x), 64.0f, 1e-4f);
        EXPECT_NEAR(std::abs(where.y), 64.0f, 1e-4f);
        EXPECT_NEAR(std::abs(where.z), 64.0f, 1e-4f);
        EXPECT_LT(glm::length(normals[0] - normals[1]), kTolerance);
        EXPECT_LT(glm::length(normals[0] - normals[2]), kTolerance);
        EXPECT_LT(glm::length(normals[1] - normals[2]), kTolerance);
    }
}

}  // namespace
