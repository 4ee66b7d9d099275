// Patch configuration: the sizes chosen by the two qualities, the per-level resolution table
// and its last-entry rule, the shared read-back texture and render target, and Destroy.
#include "planet/terrain/patch_config.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/gfx/live_objects.h"

namespace planet {
namespace {

using engine::gfx::FilterMode;
using engine::gfx::WrapMode;

// Normal quality stays at Standard in every case, so differences between the rows come from the
// patch quality alone. The grid size is the patch size squared, for example 17 * 17 = 289 and 33 *
// 33 = 1089, while the atmosphere divisions take just two pairs of values, changing between Low
// and Standard.
TEST(PatchConfig, PatchQualityChoosesSizeGridAndAtmosphereDivisions) {
    const struct {
        en_PatchQuality quality;
        uint16_t patchSize, gridSize, slices, stacks;
    } cases[] = {
        {en_PatchQuality::Minimum, 7, 49, 96, 72},     {en_PatchQuality::Low, 11, 121, 96, 72},
        {en_PatchQuality::Standard, 17, 289, 128, 96}, {en_PatchQuality::High, 21, 441, 128, 96},
        {en_PatchQuality::Maximum, 33, 1089, 128, 96},
    };
    for (const auto& c : cases) {
        const CPatchConfig config(c.quality, en_NormalQuality::Standard, true);
        EXPECT_EQ(config.PatchSize(), c.patchSize);
        EXPECT_EQ(config.GridSize(), c.gridSize);
        EXPECT_EQ(config.AtmosSlices(), c.slices);
        EXPECT_EQ(config.AtmosStacks(), c.stacks);
        EXPECT_EQ(config.LowResHeightMapSize(), c.patchSize);
        // These two checks are ASSERTs because the lines below dereference both pointers; a null
        // one ends the test here instead of crashing it.
        ASSERT_NE(config.LowResHeightmapTex(), nullptr);
        ASSERT_NE(config.LowResHeightmapRT(), nullptr);
        EXPECT_EQ(config.LowResHeightmapTex()->width(), c.patchSize);
        EXPECT_EQ(config.LowResHeightmapTex()->height(), c.patchSize);
        // The normal pass packs into its corner: as large as the largest normal map (Standard's 257).
        EXPECT_EQ(config.LowResHeightmapRT()->width(), 257);
        EXPECT_EQ(config.LowResHeightmapRT()->height(), 257);
    }
}

// The maximum split level is the index of the last entry in the level table, and deeper levels
// repeat that entry. Low has 128, 128, 128, 64 for levels 0 to 3, so its maximum is 3 and levels 4
// to 10 read 64 again.
TEST(PatchConfig, NormalQualityChoosesTheLevelTable) {
    const struct {
        en_NormalQuality quality;
        uint16_t maxHeightMapSize, maxSplitLevel;
        std::vector<uint16_t> levels0to10;
    } cases[] = {
        {en_NormalQuality::Minimum, 64, 0, {64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64}},
        {en_NormalQuality::Low, 128, 3, {128, 128, 128, 64, 64, 64, 64, 64, 64, 64, 64}},
        {en_NormalQuality::Standard, 256, 5, {256, 256, 128, 128, 128, 64, 64, 64, 64, 64, 64}},
        {en_NormalQuality::High, 256, 3, {256, 256, 256, 128, 128, 128, 128, 128, 128, 128, 128}},
        {en_NormalQuality::Maximum, 512, 5, {512, 512, 256, 256, 256, 128, 128, 128, 128, 128, 128}},
    };
    for (const auto& c : cases) {
        const CPatchConfig config(en_PatchQuality::Standard, c.quality, true);
        EXPECT_EQ(config.MaxHeightMapSize(), c.maxHeightMapSize);
        EXPECT_EQ(config.MaxSplitLevel(), c.maxSplitLevel);
        // Level 10 lies beyond the largest maximum split level here, 5, so each row also checks
        // levels past the end of its own table.
        for (uint16_t level = 0; level <= 10; ++level) {
            EXPECT_EQ(config.LevelHeightMapRes(level), c.levels0to10[level]) << "level " << level;
        }
        // 65535 is the largest uint16_t, so the last-entry rule has to hold over the whole range
        // of the argument.
        EXPECT_EQ(config.LevelHeightMapRes(65535), c.levels0to10.back());
        // The read-back target takes the largest normal map's second image.
        EXPECT_EQ(config.LowResHeightmapRT()->width(), c.maxHeightMapSize + 1);
        EXPECT_EQ(config.LowResHeightmapRT()->height(), c.maxHeightMapSize + 1);
    }
}

// Both values of the flag are tried, and the texture and the target must follow it together; the
// other settings must not depend on it.
TEST(PatchConfig, ReadBackPairIsClampedUnmippedEightBitWithFilteringFromTheSetting) {
    for (bool filtered : {true, false}) {
        const CPatchConfig config(en_PatchQuality::Maximum, en_NormalQuality::Standard, filtered);
        const FilterMode expected = filtered ? FilterMode::Bilinear : FilterMode::Point;
        const auto& tex = *config.LowResHeightmapTex();
        const auto& rt = *config.LowResHeightmapRT();
        EXPECT_EQ(tex.filter(), expected);
        EXPECT_EQ(tex.wrap(), WrapMode::Clamp);
        EXPECT_EQ(tex.anisoLevel(), 0);
        EXPECT_EQ(rt.filter(), expected);
        EXPECT_EQ(rt.wrap(), WrapMode::Clamp);
        EXPECT_EQ(rt.anisoLevel(), 0);
        EXPECT_EQ(rt.format(), engine::gfx::RenderTargetFormat::RGBA8);
        EXPECT_FALSE(rt.hasDepth());
        // With Standard normals the target is 257 wide, one more than 256 and so not a power of
        // two.
        EXPECT_FALSE(rt.isPowerOfTwo());
    }
}

TEST(PatchConfig, DestroyReleasesTheReadBackPairOnceAndIsHarmlessAgain) {
    // The live-object counts are compared with this snapshot, not with zero, so objects that
    // already exist do not matter.
    const auto before = engine::gfx::liveObjects();
    CPatchConfig config(en_PatchQuality::Low, en_NormalQuality::Low, true);
    EXPECT_EQ(engine::gfx::liveObjects().textures, before.textures + 1);
    EXPECT_EQ(engine::gfx::liveObjects().renderTargets, before.renderTargets + 1);
    // The configuration is still in scope when the counts are read, so the drop comes from Destroy
    // and not from the destructor.
    config.Destroy();
    EXPECT_EQ(config.LowResHeightmapTex(), nullptr);
    EXPECT_EQ(config.LowResHeightmapRT(), nullptr);
    EXPECT_EQ(engine::gfx::liveObjects().textures, before.textures);
    EXPECT_EQ(engine::gfx::liveObjects().renderTargets, before.renderTargets);
    // A second release of the same texture would take the count below the snapshot.
    config.Destroy();
    EXPECT_EQ(engine::gfx::liveObjects().textures, before.textures);
    EXPECT_EQ(config.PatchSize(), 11);  // the sizes stay
}

TEST(PatchConfig, UnknownQualityIsReportedAndReadAsStandard) {
    // The capture has to exist before the configuration, whose constructor reports the unknown
    // values.
    engine::LogCapture log;
    const CPatchConfig config(static_cast<en_PatchQuality>(9), static_cast<en_NormalQuality>(-1), true);
    // 17, 256 and 5 are the Standard rows of the two tables tested above.
    EXPECT_EQ(config.PatchSize(), 17);
    EXPECT_EQ(config.MaxHeightMapSize(), 256);
    EXPECT_EQ(config.MaxSplitLevel(), 5);
    EXPECT_TRUE(log.contains("[ORRERY1] Unknown patch quality 9"));
    EXPECT_TRUE(log.contains("[ORRERY1] Unknown normal quality -1"));
}

}  // namespace
}  // namespace planet
