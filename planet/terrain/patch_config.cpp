// patch_config.cpp: the quality tables and the shared read-back pair.
#include "planet/terrain/patch_config.h"

#include <array>
#include <string>

#include "engine/core/log.h"
#include "planet/resources/global.h"
#include "planet/terrain/patch_maps.h"

namespace planet {

using engine::gfx::FilterMode;
using engine::gfx::WrapMode;

namespace {

// The quality's numeric value is the row index, so the rows must stay in the order of those
// values, here and in the normal-quality table.
struct PatchQualityRow {
    uint16_t patchSize, atmosSlices, atmosStacks;
};
constexpr std::array<PatchQualityRow, 5> kPatchQualities = {{
    {7, 96, 72},    // Minimum
    {11, 96, 72},   // Low
    {17, 128, 96},  // Standard
    {21, 128, 96},  // High
    {33, 128, 96},  // Maximum
}};

// Only the first levelCount entries of levels count; the rest are zero-filled by the initialiser
// and must not be read as resolutions.
struct NormalQualityRow {
    uint16_t maxHeightMapSize;
    std::array<uint16_t, 6> levels;
    size_t levelCount;
};
constexpr std::array<NormalQualityRow, 5> kNormalQualities = {{
    {64, {64}, 1},                             // Minimum
    {128, {128, 128, 128, 64}, 4},             // Low
    {256, {256, 256, 128, 128, 128, 64}, 6},   // Standard
    {256, {256, 256, 256, 128}, 4},            // High
    {512, {512, 512, 256, 256, 256, 128}, 6},  // Maximum
}};

// Index of a quality value into its table; unknown values are logged and read as Standard.
size_t qualityIndex(int32_t value, const char* what) {
    // The bound 5 is the row count of both tables, so a row added to either needs it raised.
    if (value >= 0 && value < 5) return static_cast<size_t>(value);
    engine::logMessage(std::string("[ORRERY1] Unknown ") + what + " " + std::to_string(value) +
                       "; Standard is used instead.");
    // Row 2 is Standard in both tables, so one fallback index serves both callers.
    return 2;
}

}  // namespace

CPatchConfig::CPatchConfig(en_PatchQuality patchQuality, en_NormalQuality normalQuality, bool filteredHeights) {
    const PatchQualityRow& p = kPatchQualities[qualityIndex(static_cast<int32_t>(patchQuality), "patch quality")];
    m_PatchSize = p.patchSize;
    m_AtmosSlices = p.atmosSlices;
    m_AtmosStacks = p.atmosStacks;

    const NormalQualityRow& n = kNormalQualities[qualityIndex(static_cast<int32_t>(normalQuality), "normal quality")];
    m_MaxHeightMapSize = n.maxHeightMapSize;
    // Copying just levelCount entries keeps the zero padding out, so the vector's length alone
    // tells how many levels there are: High gives 256, 256, 256, 128 and a deepest level of 3.
    m_LevelHeightMapRes.assign(n.levels.begin(), n.levels.begin() + static_cast<std::ptrdiff_t>(n.levelCount));

    m_LowResHeightMapSize = m_PatchSize;
    // The product is computed as int and narrowed; the largest patch, 33 x 33 = 1089 vertices,
    // fits 16 bits easily.
    m_GridSize = static_cast<uint16_t>(m_PatchSize * m_PatchSize);

    const FilterMode filter = filteredHeights ? FilterMode::Bilinear : FilterMode::Point;
    m_LowResHeightmapTex = std::make_unique<engine::gfx::Texture>(m_LowResHeightMapSize, m_LowResHeightMapSize);
    m_LowResHeightmapTex->setAnisoLevel(0);
    m_LowResHeightmapTex->setFilter(filter);
    m_LowResHeightmapTex->setWrap(WrapMode::Clamp);
    m_LowResHeightmapTex->apply();

    // The normal pass packs the heights into this target's corner as its second image, so it is
    // as large as the largest normal map.
    const int packedSize = NormalMapSize(m_MaxHeightMapSize);
    m_LowResHeightmapRT = std::make_unique<engine::gfx::RenderTarget>(packedSize, packedSize,
                                                                      engine::gfx::RenderTargetFormat::RGBA8, false);
    m_LowResHeightmapRT->setAnisoLevel(0);
    m_LowResHeightmapRT->setPowerOfTwo(false);
    m_LowResHeightmapRT->setWrap(WrapMode::Clamp);
    m_LowResHeightmapRT->setFilter(filter);
    m_LowResHeightmapRT->create();
}

// Relies on the table holding at least one entry, which each quality row provides; an empty one
// would wrap the subtraction.
uint16_t CPatchConfig::MaxSplitLevel() const { return static_cast<uint16_t>(m_LevelHeightMapRes.size() - 1); }

// With the Low table (last index 3), level 1 gives 128, while level 7 is clamped to entry 3 and
// gives 64.
uint16_t CPatchConfig::LevelHeightMapRes(uint16_t level) const {
    const size_t last = m_LevelHeightMapRes.size() - 1;
    return m_LevelHeightMapRes[level < last ? level : last];
}

std::unique_ptr<engine::gfx::RenderTarget> CPatchConfig::NewHeightMap(int size) {
    auto map = std::make_unique<engine::gfx::RenderTarget>(size, size, CGlobal::HEIGHT_TEXTURE_FORMAT, false);
    map->setAnisoLevel(0);
    map->setWrap(CGlobal::WRAP_MODE);
    map->create();
    return map;
}

engine::gfx::RenderTarget& CPatchConfig::ScratchHeightMap(int size) {
    // The lookup inserts an empty slot for a new size, and the reference lets the next line fill
    // it in place. Callers may hold the returned map until Destroy() clears the slots.
    std::unique_ptr<engine::gfx::RenderTarget>& map = m_ScratchHeightMaps[size];
    if (!map) map = NewHeightMap(size);
    return *map;
}

std::unique_ptr<engine::gfx::RenderTarget> CPatchConfig::TakeNormalMap(int size, FilterMode filter) {
    std::unique_ptr<engine::gfx::RenderTarget> map;
    // Uses find rather than indexing, so asking for a size that was never handed back adds no
    // empty list.
    if (auto kept = m_KeptNormalMaps.find(size); kept != m_KeptNormalMaps.end() && !kept->second.empty()) {
        map = std::move(kept->second.back());
        kept->second.pop_back();
    } else {
        map = std::make_unique<engine::gfx::RenderTarget>(size, size, CGlobal::RENDER_TEXTURE_FORMAT, false);
        map->setAnisoLevel(0);
        map->setWrap(CGlobal::WRAP_MODE);
    }
    // Set on reused maps too, since a kept one still has the filter its previous patch asked for.
    map->setFilter(filter);
    map->create();
    return map;
}

void CPatchConfig::HandBackNormalMap(std::unique_ptr<engine::gfx::RenderTarget> map) {
    if (!map) return;
    // Filed under width alone, which suffices because the maps are made square.
    std::vector<std::unique_ptr<engine::gfx::RenderTarget>>& kept = m_KeptNormalMaps[map->width()];
    // When the list is full, the map stays in the parameter and is freed as the function returns.
    if (kept.size() < kKeptNormalMaps) kept.push_back(std::move(map));
}

size_t CPatchConfig::KeptNormalMaps() const {
    size_t n = 0;
    for (const auto& [size, maps] : m_KeptNormalMaps) n += maps.size();
    return n;
}

// The sizes and the level table stay readable afterwards; only the textures and targets go. A
// normal map handed back later is kept again, until the next release or the end of this object.
void CPatchConfig::Destroy() {
    m_LowResHeightmapTex.reset();
    m_LowResHeightmapRT.reset();
    m_ScratchHeightMaps.clear();
    ReleaseKeptNormalMaps();
}

}  // namespace planet
