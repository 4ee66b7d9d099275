// The planet component in a scene, without a graphics device: what Rebuild builds, the messages
// about a missing camera or sun, and the per-frame driver's choice of atmosphere shells, sun
// direction and camera position. (Without a device the passes draw nothing and every patch lies
// at the water level; the GPU tests look at the terrain itself.)
#include <gtest/gtest.h>

#include "../planet_world.h"
#include "budget_flight.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "planet/resources/global.h"
#include "planet/resources/lod_sphere.h"
#include "planet/terrain/cube_faces.h"

namespace {

using engine::Vec3;
using engine::Vec4;
using planet::CPlanet;
using planettest::PlanetWorld;
using planettest::WorldOptions;

WorldOptions withoutGpu(const std::function<void(CPlanet&)>& configure = {}) {
    WorldOptions options;
    options.gpu = false;
    options.configure = [=](CPlanet& p) {
        p.m_PatchQuality = planet::en_PatchQuality::Minimum;
        p.m_NormalQuality = planet::en_NormalQuality::Minimum;
        if (configure) configure(p);
    };
    return options;
}

// Index of the shown shell of a set, or -1.
int shownShell(const planet::CLodSphere& set) {
    int shown = -1;
    for (size_t i = 0; i < set.m_Spheres.size(); ++i) {
        if (set.m_Spheres[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    }
    return shown;
}

TEST(PlanetComponent, RebuildMakesSixLinkedFacesAndTwoShellSets) {
    PlanetWorld world(withoutGpu());
    const CPlanet& p = *world.planet;
    ASSERT_EQ(p.Quadtrees().size(), 6u);
    for (size_t face = 0; face < 6; ++face) {
        const planet::CQuadtree& root = *p.Quadtrees()[face];
        EXPECT_EQ(root.m_Up, planet::kCubeFaceAxes[face].up);
        EXPECT_EQ(root.m_Size, 128.0f);
        EXPECT_EQ(root.m_SplitLevel, 0);
        for (int d = 0; d < 4; ++d) {
            const planet::TNeighbor there = root.GetNeighbor(static_cast<planet::en_NeighborDirection>(d));
            ASSERT_NE(there.node, nullptr);
            EXPECT_EQ(there.node->GetNeighbor(there.directionThere).node, &root) << "face " << face << " edge " << d;
        }
    }
    EXPECT_EQ(p.AtmosRadius(), 65.0f);
    ASSERT_NE(p.LutGen(), nullptr);
    ASSERT_NE(p.PatchManager(), nullptr);
    for (size_t set = 0; set < 2; ++set) ASSERT_EQ(p.LodSphere(set)->m_Spheres.size(), 3u);
    EXPECT_EQ(p.LodSphere(0)->m_Material->shaderName(), "Surf_AtmosOut");
    EXPECT_EQ(p.LodSphere(1)->m_Material->shaderName(), "Surf_AtmosIn");
}

TEST(PlanetComponent, RebuildingAgainReplacesFacesAndShellsByTheEndOfTheFrame) {
    PlanetWorld world(withoutGpu());
    world.placeCamera(Vec3(0, 0, 5000));
    world.frame();
    const engine::Scene& scene = *world.eng.activeScene();
    const size_t objects = scene.objects().size();
    const planet::CQuadtree* oldTop = world.planet->Quadtrees()[0].get();
    const planet::CLodSphere* oldOuter = world.planet->LodSphere(0);

    world.planet->Rebuild();
    EXPECT_NE(world.planet->Quadtrees()[0].get(), oldTop);
    EXPECT_NE(world.planet->LodSphere(0), oldOuter);
    world.frame();
    EXPECT_EQ(world.planet->Quadtrees().size(), 6u);
    EXPECT_EQ(scene.objects().size(), objects);
    int shells = 0;
    for (const auto& o : scene.objects()) shells += o->name().rfind("atmos lod ", 0) == 0;
    EXPECT_EQ(shells, 6);
}

TEST(PlanetComponent, AMissingCameraOrSunIsReportedAtRebuild) {
    struct Case {
        bool camera, sun;
        int messages;
    };
    for (const Case& c : {Case{true, true, 0}, Case{false, true, 1}, Case{true, false, 1}, Case{false, false, 2}}) {
        engine::LogCapture log;
        WorldOptions options = withoutGpu();
        options.camera = c.camera;
        options.sun = c.sun;
        PlanetWorld world(options);
        EXPECT_EQ(log.count("[ORRERY1] "), c.messages);
        EXPECT_EQ(log.contains("[ORRERY1] Planet Planet had no associated Camera. Main Camera is being selected as the "
                               "Camera for this Planet."),
                  !c.camera);
        EXPECT_EQ(log.contains("[ORRERY1] Planet Planet has no Sun. Please select a Light as the Sun for this Planet."),
                  !c.sun);
        EXPECT_EQ(world.planet->m_Camera, world.camera);  // the main camera when none was set
    }
}

struct AtmosphereCase {
    const char* name;
    Vec3 camera;
    bool hasAtmosphere;
    int outer, inner;  // shell shown (-1: none)
};

TEST(PlanetComponent, TheDriverShowsTheShellsByTheCameraDistance) {
    // Atmosphere radius R = 65: lod 2 nearer than 2R, 1 up to 4R, 0 beyond; the outer set beyond
    // R, the inner one up to 2R.
    const AtmosphereCase cases[] = {
        {"at the centre", Vec3(0), true, -1, 2},
        {"on the atmosphere's edge", Vec3(0, 65, 0), true, -1, 2},
        {"just outside it", Vec3(0, 0, 66), true, 2, 2},
        {"at exactly 2R", Vec3(130, 0, 0), true, 1, 1},
        {"between 2R and 4R", Vec3(0, -200, 0), true, 1, -1},
        {"beyond 4R", Vec3(0, 0, 600), true, 0, -1},
        {"no atmosphere, near", Vec3(0, 0, 66), false, -1, -1},
        {"no atmosphere, far", Vec3(0, 0, 600), false, -1, -1},
    };
    for (const AtmosphereCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlanetWorld world(withoutGpu([&](CPlanet& p) { p.hasAtmosphere = c.hasAtmosphere; }));
        world.placeCamera(c.camera);
        world.planet->DriveFrame();
        for (size_t set = 0; set < 2; ++set) {
            const planet::CLodSphere& shells = *world.planet->LodSphere(set);
            EXPECT_EQ(shownShell(shells), set == 0 ? c.outer : c.inner) << "set " << set;
            // Written whether or not a shell shows.
            EXPECT_EQ(shells.m_Material->getVector("_camPos"), Vec4(c.camera, 0));
            EXPECT_EQ(shells.m_Material->getVector("_sunDir"), Vec4(1, 0, 0, 0));
        }
    }
}

TEST(PlanetComponent, TheSunDirectionComesFromTheSunOrElseFromTheCamera) {
    PlanetWorld lit(withoutGpu());
    lit.sun->transform().setPosition(Vec3(0, 300, 400));
    lit.placeCamera(Vec3(0, 0, 500));
    lit.planet->DriveFrame();
    EXPECT_EQ(lit.planet->InvSunPos(), Vec3(0, 300, 400));
    EXPECT_EQ(lit.planet->SunDir(), Vec3(0, 0.6f, 0.8f));

    engine::LogCapture quiet;
    WorldOptions options = withoutGpu();
    options.sun = false;
    PlanetWorld headlamp(options);
    headlamp.placeCamera(Vec3(0, 0, 500));
    headlamp.planet->DriveFrame();
    EXPECT_EQ(headlamp.planet->SunDir(), Vec3(0, 0, 1));
}

TEST(PlanetComponent, TheCameraIsSeenInThePlanetsFrame) {
    PlanetWorld world(withoutGpu());
    engine::Transform& body = world.planet->transform();
    body.setPosition(Vec3(100, 0, 0));
    body.setLocalScale(Vec3(2));
    world.placeCamera(Vec3(100, 0, 700));  // 350 planet units out along +z
    world.planet->DriveFrame();
    EXPECT_EQ(world.planet->LodSphere(0)->m_Material->getVector("_camPos"), Vec4(0, 0, 350, 0));
    EXPECT_EQ(world.planet->LodSphere(0)->m_Spheres[0]->transform().parent(), &body);
}

TEST(PlanetComponent, WithoutACameraThePlanetIsSeenFromFarAway) {
    PlanetWorld world(withoutGpu());
    world.planet->m_Camera = nullptr;
    world.planet->DriveFrame();
    EXPECT_EQ(world.planet->LodSphere(1)->m_Material->getVector("_camPos"), Vec4(65535, 65535, 65535, 0));
    for (const auto& root : world.planet->Quadtrees()) EXPECT_FALSE(root->m_HasChildren);
}

TEST(PlanetComponent, AnotherPlanetsRebuildLeavesThePatchesOfThisOneWithLiveTextures) {
    PlanetWorld world(withoutGpu());
    world.placeCamera(Vec3(0, 0, 5000));
    world.planet->DriveFrame();
    engine::gfx::Texture& permutation = *planet::CGlobal::GetInstance().PermTex;
    permutation.setAnisoLevel(7);  // marks the texture the patches were given
    CPlanet& second = world.eng.activeScene()->createObject("Second Planet").addComponent<CPlanet>();
    second.m_Camera = world.camera;
    second.m_SunTransform = &world.sun->transform();  // awoken at once: it rebuilds, setting CGlobal up again
    ASSERT_EQ(second.Quadtrees().size(), 6u);
    const engine::gfx::Material& patch = *world.planet->Quadtrees()[0]->m_PatchMaterial;
    EXPECT_EQ(patch.getTexture("_rndmap"),
              engine::gfx::TextureRef(static_cast<const engine::gfx::Texture*>(&permutation)));
    EXPECT_EQ(planet::CGlobal::GetInstance().PermTex.get(), &permutation);
    EXPECT_EQ(permutation.anisoLevel(), 7);
}

TEST(PlanetComponent, WithoutADeviceThePatchesLieAtTheWaterLevel) {
    engine::LogCapture log;
    PlanetWorld world(withoutGpu([](CPlanet& p) { p.m_WaterLevel = 0.25f; }));
    world.placeCamera(Vec3(0, 0, 5000));
    world.frame();
    for (const auto& root : world.planet->Quadtrees()) {
        ASSERT_EQ(root->vertices.size(), 49u);
        for (const Vec3& v : root->vertices) ASSERT_NEAR(glm::length(v), 64.25f, 1e-4f);
    }
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST(PlanetComponent, APatchMadeAgainByARejoinCarriesItsMorphTargets) {
    // Down to the ground and back out without a limit: a leaf made again by a rejoin often has
    // the neighbours it had when it split, so its morph targets come out as they were; its new
    // mesh must still get them (the patch shader reads them from the mesh, the leaf's own copy is
    // what seams and DrawnVertices work from).
    auto world = planettest::planetWithLimit(0);
    int rejoins = 0;
    for (int frame = 0; frame < 300; ++frame) {
        world->placeCamera(planettest::budgetFlight(frame));
        world->planet->DriveFrame();
        rejoins += world->planet->m_FrameCounts.rejoins;
        for (const planet::CQuadtree* leaf : planettest::leavesOf(*world->planet)) {
            ASSERT_TRUE(leaf->m_Mesh);
            ASSERT_TRUE(leaf->m_Mesh->colors() == leaf->morphs)
                << "frame " << frame << ", a leaf of level " << leaf->m_SplitLevel << ": its mesh holds "
                << leaf->m_Mesh->colors().size() << " morph targets, the leaf " << leaf->morphs.size();
        }
    }
    EXPECT_GT(rejoins, 50);
}

}  // namespace
