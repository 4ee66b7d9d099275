// height_packing.h: how a terrain height travels from the GPU to the CPU.
//
// The planet's shared read-back target has four 8-bit channels, so the "GenNormal" pass spreads a
// height h (normalised, -1 to about 1) over red, green and blue as the 24-bit number
// N = (h + 1) * 8355840, red being the high byte (8355840 = 255 * 32768). The CPU decodes the
// channels read back as fractions 0 to 1: h = ((r * 65536 + g * 256 + b) * 255) / 8355840 - 1,
// in 32-bit floats. Heights run from -1 (black) to (2^24 - 1) / 8355840 - 1, about 1.00784
// (white), in steps of 1 / 8355840; the pixel (127, 128, 0) is height 0.
// Depends on: engine/core/math.h.
#pragma once

#include "engine/core/math.h"

namespace planet {

inline constexpr float kHeightPackScale = 8355840.0f;

inline float DecodeHeight(const engine::Color& c) {
    return ((c.r * 65536.0f + c.g * 256.0f + c.b) * 255.0f) / kHeightPackScale + (-1.0f);
}

}  // namespace planet
