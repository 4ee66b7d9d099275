// planet.cpp: the planet's default relief and the making of its patch grids.
#include "planet/terrain/planet.h"

#include "planet/terrain/quadtree.h"

namespace planet {

CPlanet::CPlanet()
    : m_FrameSlot(m_PatchFrameValues.add("_frame")),
      m_SunDirSlot(m_PatchFrameValues.add("_sunDir")),
      m_CamPosSlot(m_PatchFrameValues.add("_camPos")) {
    layers.emplace_back(NoiseLayerType::Turbulence, engine::Vec3(0, 0, 0), 16, 0.52f, 0.1f, 0.0f, 2.0f, 2, 1.0f);
}

void CPlanet::BuildPatchGrids() {
    m_PatchConfig = std::make_unique<CPatchConfig>(m_PatchQuality, m_NormalQuality, m_FilteredHeights);
    m_PatchManager = std::make_unique<CPatchManager>(*m_PatchConfig);
}

}  // namespace planet
