// noise_layer.h: one layer of the planet's relief, as set in the scene.
//
// A planet's heights are the sum of its noise layers. Each layer names a noise kind and the
// fractal parameters of its octave passes: octave o (from 0) is drawn at frequency
// m_Frequency * m_Lacunarity^o with amplitude m_Persistence^o, shaped by m_Offset and m_HPower,
// and the layer enters the sum weighted by m_Contribution. Cell noise is not drawn as such: it is
// reported and drawn as ridged noise.
// Depends on: engine/core/math.h.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace planet {

enum class NoiseLayerType : int32_t { Cell = 0, Turbulence = 1, Ridged = 2 };

class CNoiseLayer {
public:
    // A layer as the scene creates it: the initial values below.
    CNoiseLayer() = default;
    CNoiseLayer(NoiseLayerType layerType, engine::Vec3 noiseOffset, int32_t octaves, float persistence, float frequency,
                float offset, float lacunarity, int32_t hPower, float contribution)
        : m_LayerType(layerType),
          m_NoiseOffset(noiseOffset),
          m_Octaves(octaves),
          m_Persistence(persistence),
          m_Frequency(frequency),
          m_Offset(offset),
          m_Lacunarity(lacunarity),
          m_HPower(hPower),
          m_Contribution(contribution) {}

    NoiseLayerType m_LayerType = NoiseLayerType::Turbulence;
    engine::Vec3 m_NoiseOffset{0, 0, 0};  // shift of the noise domain, "_noiseOffset"
    int32_t m_Octaves = 1;
    float m_Persistence = 0.6f;  // amplitude factor from one octave to the next
    float m_Frequency = 0.001f;  // frequency of the first octave
    float m_Offset = 0;          // shaping offset, "_offset"
    float m_Lacunarity = 1;      // frequency factor from one octave to the next
    int32_t m_HPower = 2;        // shaping exponent, "_hpower"
    float m_Contribution = 1;    // weight of the layer in the sum, "_contribution"
};

}  // namespace planet
