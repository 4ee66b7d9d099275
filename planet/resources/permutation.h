// permutation.h: the fixed permutation of 0 to 255 behind every hash of the planet's noise.
//
// Both the CPU simplex noise (simplex_noise_cpu.h) and the permutation-gradient lookup texture
// that the GPU noise shaders read (lookup_textures.h) hash lattice points through this one table,
// so the two kinds of noise agree on their gradients. It is Ken Perlin's reference permutation.
// Depends on: nothing.
#pragma once

#include <array>
#include <cstdint>

namespace planet {

extern const std::array<uint8_t, 256> kPermutation;

}  // namespace planet
