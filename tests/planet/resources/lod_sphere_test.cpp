// A planet's atmosphere shell sets, built by its Rebuild in a scene: three shells per set under
// the planet with the set's own material, their sizes and names, Select's showing and values, and
// Destroy.
#include "planet/resources/lod_sphere.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../planet_world.h"
#include "engine/gfx/live_objects.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/mesh_renderer.h"

namespace planet {
namespace {

using engine::Vec3;
using engine::Vec4;
using engine::gfx::MeshFilter;
using engine::gfx::MeshRenderer;

// No GPU is needed, as the tests read scene objects, mesh data and material values, not pixels.
// The callback's values must be set before the planet builds its shells, since the first test
// expects them in the materials.
planettest::WorldOptions atmosphereOf100() {
    planettest::WorldOptions options;
    options.gpu = false;
    options.configure = [](CPlanet& p) {
        p.m_Radius = 99;  // atmosphere radius 99 + 1 * 1 = 100
        p.m_AtmosColor1 = engine::Color(0.1f, 0.2f, 0.3f, 0.4f);
        p.m_MinAtmosAlpha = 0.6f;
        p.m_HorizonPower = 3;
    };
    return options;
}

TEST(LodSphere, EachSetHasThreeShellsOfItsRadiusUnderThePlanet) {
    planettest::PlanetWorld world(atmosphereOf100());
    struct Lod {
        size_t vertices, triangles;
    };
    // The shells get finer as the lod number rises, from 5040 triangles to 46800, and both sets
    // must match the same table.
    const Lod lods[] = {{2564, 5040}, {10408, 20640}, {23532, 46800}};
    // Set 1 is a quarter larger than the atmosphere: 100 * 1.25 = 125.
    const float radii[] = {100, 125};
    for (size_t set = 0; set < 2; ++set) {
        const CLodSphere& shells = *world.planet->LodSphere(set);
        ASSERT_EQ(shells.m_Spheres.size(), 3u);
        for (size_t lod = 0; lod < 3; ++lod) {
            SCOPED_TRACE(testing::Message() << "set " << set << " lod " << lod);
            const engine::SceneObject& shell = *shells.m_Spheres[lod];
            EXPECT_EQ(shell.name(), "atmos lod " + std::to_string(lod));
            EXPECT_EQ(shell.transform().parent(), &world.planet->transform());
            EXPECT_EQ(shell.transform().localPosition(), Vec3(0));
            EXPECT_EQ(shell.hideFlags, 11u);
            const engine::gfx::Mesh& mesh = *shell.getComponent<MeshFilter>()->mesh;
            EXPECT_EQ(mesh.vertices().size(), lods[lod].vertices);
            EXPECT_EQ(mesh.triangles().size(), 3 * lods[lod].triangles);
            EXPECT_FLOAT_EQ(mesh.bounds().extents.y, radii[set]);
            const auto* renderer = shell.getComponent<MeshRenderer>();
            // One material object serves the set's three shells, so a value written to it once
            // reaches whichever shell is showing.
            EXPECT_EQ(renderer->material, shells.m_Material.get());
            EXPECT_FALSE(renderer->castShadows);
        }
        const engine::gfx::Material& m = *shells.m_Material;
        EXPECT_EQ(m.getFloat("_planetRadius"), 99.0f);
        // Both materials hold 100, even in the set whose meshes reach 125: the value is the
        // atmosphere's radius, not the shell's.
        EXPECT_EQ(m.getFloat("_atmosRadius"), 100.0f);
        EXPECT_EQ(m.getColor("_color1"), engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
        EXPECT_EQ(m.getColor("_color2"), world.planet->m_AtmosColor2);
        EXPECT_EQ(m.getFloat("_sunIntensity"), 2.0f);
        EXPECT_EQ(m.getFloat("_horizonHeight"), 1.0f);
        EXPECT_EQ(m.getFloat("_horizonIntensity"), 32.0f);
        EXPECT_EQ(m.getFloat("_horizonPower"), 3.0f);
        EXPECT_EQ(m.getFloat("_minAlpha"), 0.6f);
    }
    EXPECT_NE(world.planet->LodSphere(0)->m_Material, world.planet->LodSphere(1)->m_Material);
}

struct SelectCase {
    bool hasAtmosphere;
    int32_t lod;
    int shown;  // -1: none
};

TEST(LodSphere, SelectShowsAtMostTheChosenShellAndAlwaysWritesTheValues) {
    planettest::PlanetWorld world(atmosphereOf100());
    CLodSphere& shells = *world.planet->LodSphere(0);
    // The order matters because one set goes through all the cases. The case without an atmosphere
    // must hide shell 2, shown just before it, and lod 3, one past the last shell, must hide shell
    // 1.
    const SelectCase cases[] = {{true, 0, 0}, {true, 2, 2},  {false, 1, -1},
                                {true, 1, 1}, {true, 3, -1}, {true, -1, -1}};
    int i = 0;
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "atmosphere " << c.hasAtmosphere << " lod " << c.lod);
        // The camera's z counts from 0 to 5, so a case that skipped the write would keep the
        // previous case's value and fail, even where no shell is shown.
        const Vec3 sun(0, 0, 1), camera(1, 2, static_cast<float>(i++));
        shells.Select(c.hasAtmosphere, c.lod, sun, camera);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(shells.m_Spheres[static_cast<size_t>(k)]->activeSelf(), k == c.shown);
        EXPECT_EQ(shells.m_Material->getVector("_sunDir"), Vec4(sun, 0));
        EXPECT_EQ(shells.m_Material->getVector("_camPos"), Vec4(camera, 0));
    }
}

TEST(LodSphere, DestroyTakesTheShellsAwayOnce) {
    planettest::PlanetWorld world(atmosphereOf100());
    CLodSphere& shells = *world.planet->LodSphere(1);
    // This is a copy because Destroy empties the list, and the objects are still inspected
    // afterwards.
    const std::vector<engine::SceneObject*> objects = shells.m_Spheres;
    // The count also includes the other set's meshes, so only the difference from it means
    // anything.
    const int meshes = engine::gfx::liveObjects().meshes;
    shells.Destroy();
    EXPECT_TRUE(shells.m_Spheres.empty());
    EXPECT_EQ(engine::gfx::liveObjects().meshes, meshes - 3);
    // The objects are still there to read at this point: Destroy only marks and hides them, while
    // their meshes are already gone.
    for (engine::SceneObject* o : objects) {
        EXPECT_TRUE(o->destroyPending());
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(o->getComponent<MeshFilter>()->mesh, nullptr);  // nothing draws the freed meshes
    }
    EXPECT_NE(shells.m_Material, nullptr);
    // A second Destroy must not lower the mesh count again, and Select must cope with an empty
    // list even for a lod that was valid before.
    shells.Destroy();
    shells.Select(true, 0, Vec3(1, 0, 0), Vec3(0));
    EXPECT_EQ(engine::gfx::liveObjects().meshes, meshes - 3);
    world.frame();
    // After the frame the saved pointers may dangle, so they are only compared as addresses and
    // not followed.
    for (const auto& o : world.eng.activeScene()->objects()) {
        EXPECT_EQ(std::count(objects.begin(), objects.end(), o.get()), 0) << o->name();
    }
}

}  // namespace
}  // namespace planet
