// noise_factory.h: a node's relief drawn into its height map on the GPU.
//
// Execute draws one noise layer (noise_layer.h) into a height-map render target over the node's
// volume, with the ridged or turbulence material of CGlobal. Octave o (from 0) has frequency
// m_Frequency * m_Lacunarity^o and amplitude m_Persistence^o, both products kept in 32-bit floats.
// The octaves are drawn in quad passes of `octavesPerPass` octaves each (0: all of them in one);
// a pass gets its first octave's frequency and amplitude ("_frequency", "_amp"), the factors to
// the next ("_lacunarity", "_persistence") and how many it adds ("_octaves"). Each pass reads the
// target's content so far ("_previousPass") and writes it back with its octaves added, so layers
// and octaves accumulate into one height; the heights come out the same however the octaves are
// grouped, and fewer passes cost less (a pass is a full-target draw). Only the octaves from
// `firstOctave` up to `endOctave` (-1: the last) are drawn, so a layer can be drawn over several
// calls, one after the other into the same target, with the heights of one call. With
// NoiseStart::FromZero the call's first pass starts from a height of 0 instead of the target's
// content ("_fromZero"), which gives the same heights as a target cleared to zero without the
// clear. Execute says whether it drew anything (a layer without octaves, or an empty range of
// them, draws nothing). Cell noise is not drawn as such: Execute logs that and draws the layer as
// ridged noise. ShapeNoise then combines the height with a cube face's shape texture. Both leave
// no render target current.
// Depends on: global.h, noise_layer.h, bounding_volume.h (planet/terrain), engine/gfx.
#pragma once

#include <cstdint>

#include "engine/gfx/render_target.h"
#include "engine/gfx/texture.h"

namespace planet {

class CBoundingVolume;
class CNoiseLayer;

enum class NoiseStart { OnTarget, FromZero };

class CNoiseFactory {
public:
    static bool Execute(const CNoiseLayer& layer, engine::gfx::RenderTarget& noiseRT, const CBoundingVolume& volume,
                        bool flip, float planetRadius, int32_t octavesPerPass = 0,
                        NoiseStart start = NoiseStart::OnTarget, int32_t firstOctave = 0, int32_t endOctave = -1);
    static void ShapeNoise(engine::gfx::RenderTarget& noiseRT, const engine::gfx::Texture& shapeTex,
                           const CBoundingVolume& volume);
};

}  // namespace planet
