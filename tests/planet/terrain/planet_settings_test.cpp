// The planet's settings record: defaults, the noise-layer record, and the patch grids it builds
// from its quality settings.
#include <gtest/gtest.h>

#include "engine/gfx/live_objects.h"
#include "planet/terrain/planet.h"

namespace planet {
namespace {

TEST(PlanetSettings, Defaults) {
    // Only the constructor runs here; nothing is built, so these are the plain member defaults.
    const CPlanet p;
    EXPECT_EQ(p.m_Radius, 64.0f);
    EXPECT_EQ(p.m_PatchQuality, en_PatchQuality::Standard);
    EXPECT_EQ(p.m_NormalQuality, en_NormalQuality::Standard);
    EXPECT_TRUE(p.m_Sphere);
    EXPECT_TRUE(p.m_FilteredHeights);
    EXPECT_FALSE(p.hasAtmosphere);
    EXPECT_EQ(p.m_MaxSplitLevel, 10);
    EXPECT_EQ(p.m_SizeSplit, 5.0f);
    EXPECT_EQ(p.m_SizeRejoin, 8.0f);
    EXPECT_EQ(p.m_WaterLevel, 0.1f);
    EXPECT_EQ(p.m_MinShadowsSplitLevel, 10);
    EXPECT_EQ(p.m_SnowTexTile, 16.0f);
    EXPECT_EQ(p.m_Diffuse4TexTile, 32.0f);
    EXPECT_EQ(p.m_Diffuse3LutLayer.aperture, 0.0f);
    EXPECT_EQ(p.m_SunTransform, nullptr);
    EXPECT_EQ(p.m_Camera, nullptr);

    const engine::Color c1 = p.m_AtmosColor1, c2 = p.m_AtmosColor2;
    EXPECT_FLOAT_EQ(c1.r, 0.32f);
    EXPECT_FLOAT_EQ(c1.g, 0.32f);
    EXPECT_FLOAT_EQ(c1.b, 0.44f);
    EXPECT_FLOAT_EQ(c1.a, 0.4f);
    EXPECT_FLOAT_EQ(c2.r, 0.09f);
    EXPECT_FLOAT_EQ(c2.b, 0.39f);
    EXPECT_FLOAT_EQ(c2.a, 0.3f);

    // Stops the test before layers[0] is read from an empty list.
    ASSERT_EQ(p.layers.size(), 1u);
    const CNoiseLayer& relief = p.layers[0];
    EXPECT_EQ(relief.m_LayerType, NoiseLayerType::Turbulence);
    EXPECT_EQ(relief.m_NoiseOffset, engine::Vec3(0, 0, 0));
    EXPECT_EQ(relief.m_Octaves, 16);
    EXPECT_EQ(relief.m_Persistence, 0.52f);
    EXPECT_EQ(relief.m_Frequency, 0.1f);
    EXPECT_EQ(relief.m_Offset, 0.0f);
    EXPECT_EQ(relief.m_Lacunarity, 2.0f);
    EXPECT_EQ(relief.m_HPower, 2);
    EXPECT_EQ(relief.m_Contribution, 1.0f);

    // Shared state before the planet is built.
    EXPECT_EQ(p.PatchConfig(), nullptr);
    // The quality settings have defaults, but the grids are made only when BuildPatchGrids is
    // called, so both pointers are still null.
    EXPECT_EQ(p.PatchManager(), nullptr);
    EXPECT_EQ(p.LutGen(), nullptr);
    EXPECT_EQ(p.CloserNode(), nullptr);
    EXPECT_EQ(p.HighestSplitLevel(), 0);
    EXPECT_FALSE(p.Splitted());
    EXPECT_FALSE(p.Rejoined());
}

TEST(NoiseLayer, SceneCreatedLayerAndTheNineValueConstructor) {
    // A layer made on its own does not match the planet's first layer: it has 1 octave rather than
    // 16, and lacunarity 1 rather than 2.
    const CNoiseLayer plain;
    EXPECT_EQ(plain.m_LayerType, NoiseLayerType::Turbulence);
    EXPECT_EQ(plain.m_Octaves, 1);
    EXPECT_EQ(plain.m_Persistence, 0.6f);
    EXPECT_EQ(plain.m_Frequency, 0.001f);
    EXPECT_EQ(plain.m_Offset, 0.0f);
    EXPECT_EQ(plain.m_Lacunarity, 1.0f);
    EXPECT_EQ(plain.m_HPower, 2);
    EXPECT_EQ(plain.m_Contribution, 1.0f);

    // The numbers are all different, so two swapped constructor arguments would show up. The
    // fractions are exact in binary, which suits the exact comparisons.
    const CNoiseLayer given(NoiseLayerType::Ridged, engine::Vec3(1, 2, 3), 7, 0.25f, 0.5f, 0.75f, 3.5f, 4, 0.125f);
    EXPECT_EQ(given.m_LayerType, NoiseLayerType::Ridged);
    EXPECT_EQ(given.m_NoiseOffset, engine::Vec3(1, 2, 3));
    EXPECT_EQ(given.m_Octaves, 7);
    EXPECT_EQ(given.m_Persistence, 0.25f);
    EXPECT_EQ(given.m_Frequency, 0.5f);
    EXPECT_EQ(given.m_Offset, 0.75f);
    EXPECT_EQ(given.m_Lacunarity, 3.5f);
    EXPECT_EQ(given.m_HPower, 4);
    EXPECT_EQ(given.m_Contribution, 0.125f);
    // Pins the numbers behind the names, so reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int>(NoiseLayerType::Cell), 0);
    EXPECT_EQ(static_cast<int>(NoiseLayerType::Ridged), 2);
}

TEST(PlanetSettings, PatchGridsFollowTheQualitySettingsAndReplaceTheOldOnes) {
    CPlanet p;
    p.m_PatchQuality = en_PatchQuality::High;
    p.m_NormalQuality = en_NormalQuality::Low;
    p.m_FilteredHeights = false;
    // The settings have to be in place before this call; changing them later has no effect on the
    // grids until it is called again.
    p.BuildPatchGrids();
    ASSERT_NE(p.PatchConfig(), nullptr);
    ASSERT_NE(p.PatchManager(), nullptr);
    EXPECT_EQ(p.PatchConfig()->PatchSize(), 21);
    // This is the configuration's own limit, separate from the planet's m_MaxSplitLevel, which
    // defaults to 10.
    EXPECT_EQ(p.PatchConfig()->MaxSplitLevel(), 3);
    // Point filtering follows from m_FilteredHeights being switched off above.
    EXPECT_EQ(p.PatchConfig()->LowResHeightmapTex()->filter(), engine::gfx::FilterMode::Point);
    // List 0 has no reduced edge, so it holds two triangles for each of the 20 x 20 cells: 2400
    // indices.
    EXPECT_EQ(p.PatchManager()->Patches()[0].size(), 6u * 20 * 20);

    // Taken while the first grids exist, so the counts already include their textures and render
    // targets.
    const auto live = engine::gfx::liveObjects();
    p.m_PatchQuality = en_PatchQuality::Minimum;
    p.BuildPatchGrids();
    EXPECT_EQ(p.PatchConfig()->PatchSize(), 7);
    EXPECT_EQ(p.PatchManager()->Patches()[0].size(), 6u * 6 * 6);
    // The second build makes its own textures, so equal counts mean that as many were released; a
    // pair left alive would raise them. Comparing with the earlier count also cancels out objects
    // that belong to anything else.
    EXPECT_EQ(engine::gfx::liveObjects().textures, live.textures);  // the old read-back pair is gone
    EXPECT_EQ(engine::gfx::liveObjects().renderTargets, live.renderTargets);
}

}  // namespace
}  // namespace planet
