// planet.cpp: the planet's default relief, the cost of its patches' heights and the making of its
// patch grids.
#include "planet/terrain/planet.h"

#include <algorithm>

#include "planet/terrain/quadtree.h"

namespace planet {

// Gives a new planet one turbulence layer, prices height work by octaves and builds the patch
// grids. The slots come from m_PatchFrameValues, which is declared before them and so exists when
// add() runs.
CPlanet::CPlanet()
    : m_FrameSlot(m_PatchFrameValues.add("_frame")),
      m_SunDirSlot(m_PatchFrameValues.add("_sunDir")),
      m_CamPosSlot(m_PatchFrameValues.add("_camPos")) {
    layers.emplace_back(NoiseLayerType::Turbulence, engine::Vec3(0, 0, 0), 16, 0.52f, 0.1f, 0.0f, 2.0f, 2, 1.0f);
}

int32_t CPlanet::TotalOctaves() const {
    int32_t total = 0;
    for (const CNoiseLayer& layer : layers) total += std::max(layer.m_Octaves, 0);
    return total;
}

int32_t CPlanet::HeightsCost(int res, int32_t octaves) const {
    const int64_t texels = static_cast<int64_t>(HeightMapSize(res)) * HeightMapSize(res);
    const int32_t total = TotalOctaves();
    if (total == 0) return 0;
    // The 64-bit product is taken before the division: at res 64, 4 of 16 octaves cost 4489 * 4 /
    // 16 = 1122, the fraction dropped.
    return static_cast<int32_t>(texels * std::clamp(octaves, 0, total) / total);
}

void CPlanet::BuildPatchGrids() {
    m_PatchConfig = std::make_unique<CPatchConfig>(m_PatchQuality, m_NormalQuality, m_FilteredHeights);
    m_PatchManager = std::make_unique<CPatchManager>(*m_PatchConfig);
}

}  // namespace planet
