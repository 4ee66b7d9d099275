// noise_factory.h: a node's relief drawn into its height map, octave by octave, on the GPU.
//
// Execute draws one noise layer (noise_layer.h) into a height-map render target as m_Octaves quad
// passes over the node's volume, with the ridged or turbulence material of CGlobal. Octave o
// (from 0) has frequency m_Frequency * m_Lacunarity^o and amplitude m_Persistence^o, both products
// kept in 32-bit floats. Each pass reads the target's content so far ("_previousPass") and writes
// it back with its octave added, so layers and octaves accumulate into one height. Cell noise is
// not drawn as such: Execute logs that and draws the layer as ridged noise. ShapeNoise then
// combines the height with a cube face's shape texture. Both leave no render target current.
// Depends on: global.h, noise_layer.h, bounding_volume.h (planet/terrain), engine/gfx.
#pragma once

#include "engine/gfx/render_target.h"
#include "engine/gfx/texture.h"

namespace planet {

class CBoundingVolume;
class CNoiseLayer;

class CNoiseFactory {
public:
    static void Execute(const CNoiseLayer& layer, engine::gfx::RenderTarget& noiseRT, const CBoundingVolume& volume,
                        bool flip, float planetRadius);
    static void ShapeNoise(engine::gfx::RenderTarget& noiseRT, const engine::gfx::Texture& shapeTex,
                           const CBoundingVolume& volume);
};

}  // namespace planet
