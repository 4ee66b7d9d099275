// Terrain generation on the real GL path (EGL, llvmpipe). A stand-in for the turbulence pass
// (tests/planet/shaders/heights) writes known heights, so every step after it is the game's own:
// the normal pass, the packing into the 8-bit read-back target, the read-back, the decoding and
// the mesh, its scene object, material copy, collider and shadows.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "../planet_world.h"
#include "engine/gfx/forward_renderer.h"
#include "engine/gfx/live_objects.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/physics/mesh_collider.h"
#include "planet/resources/global.h"
#include "planet/terrain/cube_faces.h"
#include "planet/terrain/height_packing.h"
#include "quadtree_fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using planet::CPlanet;
using planet::CQuadtree;
using planet::en_NormalQuality;
using planet::en_PatchQuality;
using planettest::PlanetWorld;
using planettest::WorldOptions;

const Vec3 kFar(0, 0, 5000);  // every face stays a root
// Only the front root (face 4) is within split distance: sqrt(81920) = 286.2 of its centre
// (0, 0, 64), and farther than that from the centres of the other faces.
const Vec3 kNear(0, 0, 300);

// A planet at Minimum quality whose relief is one stand-in layer: height = offset + slope . point.
WorldOptions knownHeights(float offset, Vec3 slope = Vec3(0), const std::function<void(CPlanet&)>& more = {}) {
    WorldOptions options;
    options.shaderFolders = {"heights"};
    options.configure = [=](CPlanet& p) {
        p.m_PatchQuality = en_PatchQuality::Minimum;
        p.m_NormalQuality = en_NormalQuality::Minimum;
        p.layers = {planet::CNoiseLayer(planet::NoiseLayerType::Turbulence, slope, 1, 1, 1, offset, 1, 1, 1)};
        if (more) more(p);
    };
    return options;
}

float radiusOf(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

struct DecodeCase {
    const char* name;
    float written;             // height the stand-in pass writes
    uint8_t red, green, blue;  // what the read-back holds for it
    double decoded;            // the height those bytes stand for
    float waterLevel, heightScale;
    double surface;  // height of every vertex: decoded, raised to the water level
};

TEST(TerrainGpu, PackedHeightsDecodeAndLiftTheVertices) {
    const double top = 16777215.0 / 8355840.0 - 1.0;
    const DecodeCase cases[] = {
        {"(127, 128, 0) is height 0", 0.0f, 127, 128, 0, 0.0, -2.0f, 1.0f, 0.0},
        {"(0, 0, 0) is -1, raised to the water level", -1.0f, 0, 0, 0, -1.0, 0.1f, 1.0f, 0.1},
        {"white is the highest height", 2.0f, 255, 255, 255, top, -2.0f, 1.0f, top},
        {"half way up", 0.5f, 191, 64, 0, 0.5, -2.0f, 1.0f, 0.5},
        {"all under water lies flat at the water level", -0.5f, 63, 192, 0, -0.5, 0.1f, 3.0f, 0.1},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlanetWorld world(knownHeights(c.written, Vec3(0), [&](CPlanet& p) {
            p.m_WaterLevel = c.waterLevel;
            p.m_HeightScale = c.heightScale;
        }));
        world.placeCamera(kFar);
        world.planet->DriveFrame();

        const engine::gfx::Texture& readBack = *world.planet->PatchConfig()->LowResHeightmapTex();
        int wrongBytes = 0;
        for (int y = 0; y < readBack.height(); ++y) {
            for (int x = 0; x < readBack.width(); ++x) {
                const uint8_t* b = readBack.pixelBytes(x, y);
                wrongBytes += b[0] != c.red || b[1] != c.green || b[2] != c.blue;
            }
        }
        EXPECT_EQ(wrongBytes, 0);
        EXPECT_NEAR(planet::DecodeHeight(readBack.getPixel(0, 0)), c.decoded, 1e-6);

        const float expected = 64.0f + static_cast<float>(c.surface) * c.heightScale;
        for (const auto& root : world.planet->Quadtrees()) {
            ASSERT_EQ(root->vertices.size(), 49u);
            for (const Vec3& v : root->vertices) ASSERT_NEAR(radiusOf(v), expected, 2e-5f);
            EXPECT_NEAR(radiusOf(root->m_SCenter), expected, 2e-5f);
            EXPECT_FALSE(root->m_NeedsTerrain);
        }
    }
}

TEST(TerrainGpu, ReadBackPixelKIsTheHeightOfVertexK) {
    // A height that slopes differently along the three axes (from -0.375 to 0.775 over the cube,
    // inside the packable range): a patch read back mirrored, turned or transposed would put the
    // heights of other points on its vertices.
    const Vec3 slope = Vec3(0.125f, -0.2f, 0.25f) / 64.0f;
    PlanetWorld world(knownHeights(0.2f, slope, [](CPlanet& p) { p.m_WaterLevel = -2; }));
    world.placeCamera(kFar);
    world.planet->DriveFrame();
    for (size_t face = 0; face < 6; ++face) {
        SCOPED_TRACE(face);
        const CQuadtree& root = world.root(face);
        float worst = 0;
        for (size_t k = 0; k < root.vertices.size(); ++k) {
            const float expected = 0.2f + glm::dot(slope, root.vols[k]);
            worst = std::max(worst, std::abs(radiusOf(root.vertices[k]) - 64.0f - expected));
        }
        // One texel of the 64 x 64 map spans 2 units, over which the height changes by < 0.01.
        EXPECT_LT(worst, 0.008f);
    }
}

TEST(TerrainGpu, PatchVerticesRunRowByRowFromCornerZero) {
    PlanetWorld world(knownHeights(0.3f, Vec3(0), [](CPlanet& p) { p.m_PatchQuality = en_PatchQuality::Standard; }));
    world.placeCamera(kFar);
    world.planet->DriveFrame();
    const CQuadtree& top = world.root(planet::FaceTop);
    const std::vector<Vec3>& c = top.m_Volume.vertices;
    ASSERT_EQ(top.vertices.size(), 289u);
    const std::pair<size_t, size_t> corners[] = {{0, 0}, {16, 1}, {288, 2}, {272, 3}};
    for (const auto& [vertex, corner] : corners) {
        SCOPED_TRACE(vertex);
        EXPECT_EQ(top.vols[vertex], c[corner]);
        const Vec3 dir = glm::normalize(c[corner]);
        EXPECT_NEAR(glm::length(glm::normalize(top.vertices[vertex]) - dir), 0.0f, 1e-6f);
        EXPECT_EQ(top.uvvols[vertex], top.m_Volume.uvs[corner]);
    }
    // The corners are the centres of the first and last texels of the level's 65 x 65 normal map.
    const float b = 0.5f / 65;
    EXPECT_EQ(top.uvs[0], Vec2(b, b));
    EXPECT_NEAR(top.uvs[288].x, 1 - b, 1e-6f);
    EXPECT_NEAR(top.uvs[288].y, 1 - b, 1e-6f);
    // The tangent is the face's right axis, on the sphere.
    EXPECT_NEAR(glm::length(Vec3(top.tangents[144]) - top.m_Right), 0.0f, 1e-6f);
    EXPECT_EQ(top.tangents[144].w, 1.0f);
}

struct NormalPassCase {
    en_NormalQuality quality;
    float heightScale, multiplier;
    int resolution;
    float reliefScale;
};

TEST(TerrainGpu, NormalPassFollowsTheLevelsMap) {
    const NormalPassCase cases[] = {
        {en_NormalQuality::Standard, 1, 16, 256, 1.0f / 16},
        {en_NormalQuality::Minimum, 2, 1, 64, 2},
    };
    for (const NormalPassCase& c : cases) {
        PlanetWorld world(knownHeights(0.3f, Vec3(0), [&](CPlanet& p) {
            p.m_NormalQuality = c.quality;
            p.m_HeightScale = c.heightScale;
            p.m_NormalMultiplier = c.multiplier;
        }));
        world.placeCamera(kFar);
        world.planet->DriveFrame();
        const engine::gfx::Material& normals = *planet::CGlobal::GetInstance().GenNormalMaterial;
        EXPECT_EQ(normals.getFloat("_reliefScale"), c.reliefScale);
        const CQuadtree& root = world.root(planet::FaceBack);  // the last face generated
        // One texel along the map's x runs from corner 3 towards corner 2, along y towards corner 0.
        const std::vector<Vec3>& v = root.m_Volume.vertices;
        const float texel = 128.0f / static_cast<float>(c.resolution);
        EXPECT_EQ(Vec3(normals.getVector("_texelX")), (v[2] - v[3]) / static_cast<float>(c.resolution));
        EXPECT_NEAR(glm::length(Vec3(normals.getVector("_texelY"))), texel, 1e-6f);
        EXPECT_EQ(Vec3(normals.getVector("_origin")), v[3]);
        EXPECT_EQ(root.m_HeightMapRes, c.resolution);
        EXPECT_EQ(root.m_NormalMapRT->width(), c.resolution + 1);
        EXPECT_EQ(root.m_NormalMapRT->format(), engine::gfx::RenderTargetFormat::RGBAHalf);
    }
}

TEST(TerrainGpu, NormalMapOfAFlatPatchKeepsTheHeightAndPointsOutFromTheCentre) {
    // Texel (x, y) of a root's 65 x 65 map is the point x / 64 of the way from corner 3 to corner 2
    // and y / 64 towards corner 0; a relief of one height everywhere has the sphere's normals.
    PlanetWorld world(knownHeights(0.3f));
    world.placeCamera(kFar);
    world.planet->DriveFrame();
    for (size_t face = 0; face < 6; ++face) {
        SCOPED_TRACE(face);
        const CQuadtree& root = world.root(face);
        engine::gfx::RenderTarget::setActive(root.m_NormalMapRT.get());
        const auto texels = world.device().readPixelsFloat(0, 0, 65, 65);
        engine::gfx::RenderTarget::setActive(nullptr);
        ASSERT_EQ(texels.size(), 65u * 65u);
        const std::vector<Vec3>& v = root.m_Volume.vertices;
        float worstNormal = 0, worstHeight = 0;
        for (int y = 0; y < 65; ++y) {
            for (int x = 0; x < 65; ++x) {
                const engine::Vec4& t = texels[static_cast<size_t>(y * 65 + x)];
                const Vec3 point = v[3] + (v[2] - v[3]) * (x / 64.0f) + (v[0] - v[3]) * (y / 64.0f);
                worstNormal = std::max(worstNormal, glm::length(Vec3(t) - glm::normalize(point)));
                worstHeight = std::max(worstHeight, std::abs(t.w - 0.3f));
            }
        }
        EXPECT_LT(worstNormal, 2e-3f);  // half-float storage
        EXPECT_LT(worstHeight, 1e-3f);
    }
}

struct PatchObjectCase {
    bool physics;
    int minPhysicsLevel, minShadowsLevel;
};

TEST(TerrainGpu, CollidersAndShadowsStartAtTheirSplitLevels) {
    const PatchObjectCase cases[] = {{false, 0, 10}, {true, 1, 1}, {true, 0, 0}};
    for (const PatchObjectCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "physics " << c.physics << " from " << c.minPhysicsLevel << ", shadows from "
                                        << c.minShadowsLevel);
        PlanetWorld world(knownHeights(0.3f, Vec3(0), [&](CPlanet& p) {
            p.m_EnablePhysics = c.physics;
            p.m_MinPhysicsSplitLevel = c.minPhysicsLevel;
            p.m_MinShadowsSplitLevel = c.minShadowsLevel;
        }));
        world.placeCamera(kNear);
        world.planet->DriveFrame();
        const auto leaves = planettest::leavesOf(*world.planet);
        ASSERT_EQ(leaves.size(), 9u);  // five roots and the front root's four children
        for (const CQuadtree* leaf : leaves) {
            const bool collider = c.physics && leaf->m_SplitLevel >= c.minPhysicsLevel;
            const bool shadows = leaf->m_SplitLevel >= c.minShadowsLevel;
            auto* found = leaf->m_GameObj->getComponent<engine::physics::MeshCollider>();
            EXPECT_EQ(found != nullptr, collider) << "level " << leaf->m_SplitLevel;
            EXPECT_EQ(leaf->m_MeshCollider, found);
            if (found) {
                EXPECT_TRUE(found->hasShape() && found->enabled());
            }
            const auto* renderer = leaf->m_GameObj->getComponent<engine::gfx::MeshRenderer>();
            EXPECT_EQ(renderer->castShadows, shadows);
            EXPECT_EQ(renderer->receiveShadows, shadows);
        }
    }
}

TEST(TerrainGpu, APatchHangsUnderThePlanetWithItsOwnMaterial) {
    PlanetWorld world(knownHeights(0.3f));
    world.placeCamera(kNear);
    world.planet->DriveFrame();
    const CPlanet& p = *world.planet;
    const CQuadtree& top = world.root(planet::FaceTop);
    const CQuadtree& frontChild = *world.root(planet::FaceFront).m_Children[2];
    EXPECT_EQ(top.m_GameObj->name(), "lvl 0 : (0.0, 1.0, 0.0)");
    EXPECT_EQ(frontChild.m_GameObj->name(), "lvl 1 : (0.0, 0.0, 1.0)");
    EXPECT_EQ(world.root(planet::FaceBottom).m_GameObj->name(), "lvl 0 : (0.0, -1.0, 0.0)");

    for (const CQuadtree* node : {&top, &frontChild}) {
        const engine::SceneObject& obj = *node->m_GameObj;
        EXPECT_EQ(obj.transform().parent(), &p.transform());
        EXPECT_EQ(obj.transform().localPosition(), Vec3(0));
        EXPECT_EQ(obj.hideFlags, 11u);
        EXPECT_EQ(obj.getComponent<engine::gfx::MeshFilter>()->mesh, node->m_Mesh.get());
        const engine::gfx::Mesh& mesh = *node->m_Mesh;
        EXPECT_EQ(mesh.vertices(), node->vertices);
        EXPECT_EQ(mesh.uv(), node->uvs);
        EXPECT_EQ(mesh.uv2(), node->uvvols);
        EXPECT_EQ(mesh.normals(), node->vols);  // cube-face positions, not unit normals
        EXPECT_EQ(mesh.triangles(), p.PatchManager()->Patches()[node->m_Edges]);

        const engine::gfx::Material* m = obj.getComponent<engine::gfx::MeshRenderer>()->material;
        ASSERT_EQ(m, node->m_PatchMaterial.get());
        EXPECT_EQ(m->shaderName(), "TexNormalSplat");
        EXPECT_NE(m, planet::CGlobal::GetInstance().PatchMaterial.get());
        using engine::gfx::TextureRef;
        EXPECT_EQ(m->getTexture("_hmap"),
                  TextureRef(static_cast<const engine::gfx::RenderTarget*>(node->m_NormalMapRT.get())));
        EXPECT_EQ(m->getTexture("_rndmap"),
                  TextureRef(static_cast<const engine::gfx::Texture*>(planet::CGlobal::GetInstance().PermTex.get())));
        EXPECT_EQ(m->getTexture("_blendLut"),
                  TextureRef(static_cast<const engine::gfx::Texture*>(p.LutGen()->m_LutTex.get())));
        EXPECT_EQ(m->getFloat("_planetRadius"), 64.0f);
        EXPECT_EQ(m->getFloat("_atmosRadius"), 65.0f);
        EXPECT_EQ(m->getFloat("_waterLevel"), 0.1f);
        EXPECT_EQ(m->getFloat("_tiling3"), 32.0f);
        EXPECT_EQ(m->getColor("_color2"), p.m_AtmosColor2);
        EXPECT_EQ(m->getFloat("_fogFar"), 50.0f);
        // Per-frame values: the camera in the planet's frame, the sun of the frame before.
        EXPECT_EQ(m->getVector("_camPos"), engine::Vec4(kNear, 0));
        EXPECT_EQ(m->getVector("_sunDir"), engine::Vec4(0));
    }
    world.planet->DriveFrame();
    EXPECT_EQ(top.m_PatchMaterial->getVector("_sunDir"), engine::Vec4(1, 0, 0, 0));  // the sun is at +x
}

// In play a leaf hands its uv, cube-face and tangent arrays over to its mesh instead of keeping a
// second copy: the meshes get exactly what a leaf that keeps them holds, the positions stay with
// the leaf for the seams.
struct LeafArrays {
    std::vector<Vec3> vertices, vols;
    std::vector<Vec2> uvs, uvvols;
    std::vector<engine::Vec4> tangents;
    bool operator==(const LeafArrays&) const = default;
};

// Each leaf's own arrays and its mesh's, after two frames near the front face.
std::pair<std::vector<LeafArrays>, std::vector<LeafArrays>> leafAndMeshArrays(bool keep) {
    WorldOptions options = knownHeights(0.3f, Vec3(0.1f, -0.2f, 0.05f));
    options.keepPatchArrays = keep;
    PlanetWorld world(options);
    world.placeCamera(kNear);
    world.planet->DriveFrame();
    world.planet->DriveFrame();
    std::vector<LeafArrays> own, meshes;
    for (const CQuadtree* leaf : planettest::leavesOf(*world.planet)) {
        own.push_back({leaf->vertices, leaf->vols, leaf->uvs, leaf->uvvols, leaf->tangents});
        const engine::gfx::Mesh& m = *leaf->m_Mesh;
        meshes.push_back({m.vertices(), m.normals(), m.uv(), m.uv2(), m.tangents()});
    }
    return {own, meshes};
}

TEST(TerrainGpu, WithoutKeptArraysALeafsMeshHoldsWhatAKeepingLeafHolds) {
    const auto [playLeaves, playMeshes] = leafAndMeshArrays(false);
    const auto [keptLeaves, keptMeshes] = leafAndMeshArrays(true);
    ASSERT_GT(playLeaves.size(), 6u);
    ASSERT_EQ(playLeaves.size(), keptLeaves.size());
    for (size_t i = 0; i < playLeaves.size(); ++i) {
        const LeafArrays& leaf = playLeaves[i];
        EXPECT_TRUE(leaf.uvs.empty() && leaf.vols.empty() && leaf.uvvols.empty() && leaf.tangents.empty())
            << "leaf " << i;
        EXPECT_EQ(leaf.vertices, keptLeaves[i].vertices) << "leaf " << i;
        EXPECT_EQ(keptLeaves[i].uvs.size(), 49u) << "leaf " << i;
        EXPECT_TRUE(playMeshes[i] == keptLeaves[i]) << "leaf " << i;
        EXPECT_TRUE(keptMeshes[i] == keptLeaves[i]) << "leaf " << i;
    }
}

TEST(TerrainGpu, WithoutTheSphereThePatchStaysOnItsFacePushedAlongUp) {
    PlanetWorld world(knownHeights(0.5f, Vec3(0), [](CPlanet& p) {
        p.m_Sphere = false;
        p.m_HeightScale = 4;
    }));
    world.placeCamera(kFar);
    world.planet->DriveFrame();
    // Inside each patch; along the cube's edges the seam repair gives each pair of faces the same
    // vertices, taken from one of the two.
    const int p = 7;
    for (size_t face = 0; face < 6; ++face) {
        const CQuadtree& root = world.root(face);
        for (int i = 1; i < p - 1; ++i) {
            for (int j = 1; j < p - 1; ++j) {
                const auto k = static_cast<size_t>(i * p + j);
                ASSERT_EQ(root.vertices[k], root.vols[k] + root.m_Up * 2.0f) << "face " << face << " vertex " << k;
            }
        }
        const Vec3 corner = root.vertices[0];
        EXPECT_TRUE(corner == root.vols[0] + root.m_Up * 2.0f || glm::length(corner - root.vols[0]) == 2.0f);
    }
}

TEST(TerrainGpu, TheFourChildrenFreeTheirParentsPatchOnce) {
    PlanetWorld world(knownHeights(0.3f));
    world.placeCamera(kFar);
    world.frame();
    const engine::gfx::LiveObjects before = engine::gfx::liveObjects();
    CQuadtree& front = world.root(planet::FaceFront);
    const engine::SceneObject* oldPatch = front.m_GameObj;
    ASSERT_NE(oldPatch, nullptr);

    world.placeCamera(kNear);
    world.frame();
    ASSERT_TRUE(front.m_HasChildren);
    EXPECT_EQ(front.m_GameObj, nullptr);
    EXPECT_EQ(front.m_Mesh, nullptr);
    EXPECT_EQ(front.m_NormalMapRT, nullptr);
    EXPECT_EQ(front.m_PatchMaterial, nullptr);
    for (const auto& child : front.m_Children) EXPECT_NE(child->m_GameObj, nullptr);
    // Four new patches, one freed: each kind of object is up by three.
    const engine::gfx::LiveObjects after = engine::gfx::liveObjects();
    EXPECT_EQ(after.renderTargets, before.renderTargets + 3);
    EXPECT_EQ(after.meshes, before.meshes + 3);
    EXPECT_EQ(after.materials, before.materials + 3);
    const auto& objects = world.eng.activeScene()->objects();
    EXPECT_TRUE(std::none_of(objects.begin(), objects.end(), [&](const auto& o) { return o.get() == oldPatch; }));

    planet::QuadtreeProbe::DestroyNode(front);  // nothing left to free
    EXPECT_EQ(engine::gfx::liveObjects().meshes, after.meshes);
}

// The bits of every channel of every texel of a patch's normal map.
std::vector<uint32_t> normalMapBits(PlanetWorld& world, const CQuadtree& node) {
    const engine::gfx::RenderTarget& map = *node.m_NormalMapRT;
    engine::gfx::RenderTarget::setActive(node.m_NormalMapRT.get());
    const std::vector<engine::Vec4> texels = world.device().readPixelsFloat(0, 0, map.width(), map.height());
    engine::gfx::RenderTarget::setActive(nullptr);
    std::vector<uint32_t> bits;
    for (const engine::Vec4& t : texels) {
        for (int c = 0; c < 4; ++c) bits.push_back(std::bit_cast<uint32_t>(t[c]));
    }
    return bits;
}

void regenerate(PlanetWorld& world, CQuadtree& node) {
    node.DestroyTree();
    world.eng.activeScene()->flushDestroyed();
    node.m_NeedsTerrain = true;
    node.RefreshTerrain();
}

TEST(TerrainGpu, APatchRedrawsTheNormalMapThatAGonePatchHandedBack) {
    // The game's own relief (not the stand-in), so that every face's map differs.
    WorldOptions options;
    options.configure = [](CPlanet& p) { p.m_NormalQuality = en_NormalQuality::Minimum; };
    PlanetWorld world(options);
    world.placeCamera(kFar);
    world.planet->DriveFrame();
    planet::CPatchConfig& config = *world.planet->PatchConfig();
    CQuadtree& back = world.root(planet::FaceBack);
    CQuadtree& front = world.root(planet::FaceFront);
    const std::vector<uint32_t> drawnIntoANewMap = normalMapBits(world, back);
    ASSERT_NE(drawnIntoANewMap, normalMapBits(world, front));
    const engine::gfx::RenderTarget* frontsMap = front.m_NormalMapRT.get();

    // The back face's patch goes, then the front's: the back's new patch takes the front's map,
    // which still holds the front's normals, and must draw it as it drew its new one.
    back.DestroyTree();
    front.DestroyTree();
    EXPECT_EQ(config.KeptNormalMaps(), 2u);
    const engine::gfx::LiveObjects before = engine::gfx::liveObjects();
    regenerate(world, back);
    EXPECT_EQ(back.m_NormalMapRT.get(), frontsMap);
    EXPECT_EQ(engine::gfx::liveObjects().renderTargets, before.renderTargets);   // none allocated
    EXPECT_EQ(back.m_NormalMapRT->filter(), engine::gfx::FilterMode::Bilinear);  // the planet's setting
    EXPECT_EQ(normalMapBits(world, back), drawnIntoANewMap);

    // At most kKeptNormalMaps a size are kept; a rebuild, which tears the old patches down after
    // making the new configuration, keeps none of them.
    for (size_t face = 0; face < 6; ++face) world.root(face).DestroyTree();
    EXPECT_EQ(config.KeptNormalMaps(), planet::CPatchConfig::kKeptNormalMaps);
    world.planet->Rebuild();
    EXPECT_EQ(world.planet->PatchConfig()->KeptNormalMaps(), 0u);
}

TEST(TerrainGpu, RebuildingTwiceLeavesOnePlanetsWorthOfObjects) {
    PlanetWorld world(knownHeights(0.3f, Vec3(0), [](CPlanet& p) { p.hasAtmosphere = true; }));
    engine::gfx::ForwardRenderer renderer(world.device());
    world.device().useOffscreenFrame(64, 64);
    const auto frameAndDraw = [&] {
        world.frame();
        renderer.render(*world.eng.activeScene());  // uploads meshes and textures too
        world.frame();                              // and lets the scene free what went
    };
    world.placeCamera(Vec3(0, 0, 100));  // near enough for the shells and a split
    frameAndDraw();
    const engine::gfx::LiveObjects first = engine::gfx::liveObjects();
    const int firstGl = world.device().liveGpuObjects();
    const size_t firstObjects = world.eng.activeScene()->objects().size();

    world.planet->Rebuild();
    frameAndDraw();
    EXPECT_EQ(world.planet->Quadtrees().size(), 6u);
    for (size_t set = 0; set < 2; ++set) EXPECT_EQ(world.planet->LodSphere(set)->m_Spheres.size(), 3u);
    const engine::gfx::LiveObjects second = engine::gfx::liveObjects();
    EXPECT_EQ(second.textures, first.textures);
    EXPECT_EQ(second.renderTargets, first.renderTargets);
    EXPECT_EQ(second.meshes, first.meshes);
    EXPECT_EQ(second.materials, first.materials);
    EXPECT_EQ(world.device().liveGpuObjects(), firstGl);
    EXPECT_EQ(world.eng.activeScene()->objects().size(), firstObjects);
    EXPECT_GT(renderer.lastDrawCount(), 6);
}

}  // namespace
