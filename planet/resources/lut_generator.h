// lut_generator.h: bakes up to four lookup layers into the terrain's colour lookup texture.
//
// The texture is 256 x 256: row j stands for height j / 256, column k for slope k / 256, and
// channel i (red, green, blue, alpha) holds the weight of layer i, the share of diffuse texture
// i + 1 at that height and slope. The patch shader samples it as "_blendLut". The generator owns
// the texture; it lives as long as the planet that made the generator.
// Depends on: lut_layer.h, engine/gfx/texture.h.
#pragma once

#include <memory>
#include <span>

#include "engine/gfx/texture.h"
#include "planet/resources/lut_layer.h"

namespace planet {

class CLutGenerator {
public:
    // Creates the 256 x 256 texture; its pixels mean nothing until the first UpdateLutTex.
    CLutGenerator();

    // Rewrites every pixel from the first four layers (the rest are ignored; channels without a
    // layer stay 0), sets anisotropy 0, bilinear filtering and clamping, and schedules the upload.
    void UpdateLutTex(std::span<const CLutLayer> lutLayers);

    std::unique_ptr<engine::gfx::Texture> m_LutTex;
};

}  // namespace planet
