// simplex_noise_cpu.h: three-dimensional simplex noise and its octave sum on the main processor.
//
// Simplex noise splits space into tetrahedra (a skewed cube lattice cut six ways), sums a radial
// kernel (0.6 - r^2)^4 times a pseudo-random gradient from each of the four corners around the
// point and scales the sum to roughly [-1, 1]. Corners are hashed through `perm`, the noise
// permutation twice over, so that sums of hashes need no wrap. All arithmetic is 32-bit float.
// The object never changes after construction.
// Depends on: permutation.h.
#pragma once

#include <array>
#include <cstdint>

namespace planet {

class SimplexNoiseCPU {
public:
    // Fills `perm` with the permutation followed by the same 256 values again.
    SimplexNoiseCPU();

    // Sum over max(octaves - 1, 1) terms: term i (from 1) is persistence^i * noise at frequency
    // frequency * 2^(i-1). One and two octaves give the same single term.
    float GetNoise3D(float x, float y, float z, float persistence, int32_t octaves, float frequency) const;

    std::array<uint8_t, 512> perm{};

private:
    friend struct SimplexNoiseCPUProbe;  // tests check the private steps one by one

    float noise(float x, float y, float z) const;
    static float grad(int32_t hash, float x, float y, float z);
    // Integer part toward zero, minus one for x <= 0 (so 0 gives -1 and -2 gives -3).
    static int32_t FastFloor(float x);
    // Remainder of x by m in 0 ... m - 1, also for negative x.
    static int32_t mod(int32_t x, int32_t m);
};

}  // namespace planet
