// simplex_noise_cpu.cpp: the simplex noise steps, in the grouping of 32-bit float operations that
// the terrain tools expect bit for bit.
#include "planet/resources/simplex_noise_cpu.h"

#include <cmath>

#include "planet/resources/permutation.h"

namespace planet {

namespace {
constexpr float kSkew = 0.33333334f;    // (sqrt(4) - 1) / 3
constexpr float kUnskew = 0.16666667f;  // (1 - 1 / sqrt(4)) / 3
// Twice kUnskew, for the corner two steps away. The corner three steps away would need 3 / 6 =
// 0.5, which noise() writes directly.
constexpr float kUnskew2 = 0.33333334f;
}  // namespace

SimplexNoiseCPU::SimplexNoiseCPU() {
    // Entry 300, for example, repeats entry 44.
    for (int i = 0; i < 512; ++i) perm[static_cast<size_t>(i)] = kPermutation[static_cast<size_t>(i & 255)];
}

// 2.7 gives 2 and -0.5 gives -1. The value has to fit in 32 bits, because the cast is undefined
// beyond that.
int32_t SimplexNoiseCPU::FastFloor(float x) {
    const auto whole = static_cast<int32_t>(x);
    return x > 0.0f ? whole : whole - 1;
}

// For x = -3 and m = 256 the inner remainder is -3, adding m makes 253, and the last step leaves
// it; for x = 256 that step turns 256 back into 0.
int32_t SimplexNoiseCPU::mod(int32_t x, int32_t m) { return ((x % m) + m) % m; }

// The low four bits pick two of the three coordinates and a sign for each. Hash 6 gives u = x and
// v = z with bit 1 set, so the result is x - z.
float SimplexNoiseCPU::grad(int32_t hash, float x, float y, float z) {
    const int32_t h = hash & 15;
    const float u = h < 8 ? x : y;
    const float v = h < 4 ? y : (h == 12 || h == 14 ? x : z);
    return ((h & 1) != 0 ? -u : u) + ((h & 2) != 0 ? -v : v);
}

// At the origin FastFloor puts all three cell indices at -1, and x0, y0 and z0 become 0.5. The
// fourth corner then lies on the point itself and the others fall outside the kernel, so the
// result is 0.
float SimplexNoiseCPU::noise(float x, float y, float z) const {
    const float s = (x + y + z) * kSkew;
    const int32_t i = FastFloor(x + s);
    const int32_t j = FastFloor(y + s);
    const int32_t k = FastFloor(z + s);

    // Takes the cell corner back from skewed to plain space, so that x0, y0 and z0 are the point's
    // offsets from it.
    const float t = static_cast<float>(i + j + k) * kUnskew;
    const float x0 = x - (static_cast<float>(i) - t);
    const float y0 = y - (static_cast<float>(j) - t);
    const float z0 = z - (static_cast<float>(k) - t);

    // The second and third corners of the tetrahedron that holds the point, by the order of its
    // coordinates within the cell.
    int32_t i1, j1, k1, i2, j2, k2;
    // The path steps first along the largest offset, then along the second largest. Offsets (0.5,
    // 0.25, 0.125) give the steps (1, 0, 0) and (1, 1, 0).
    if (x0 >= y0) {
        if (y0 >= z0) {
            i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
        } else if (x0 >= z0) {
            i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 0, k2 = 1;
        } else {
            i1 = 0, j1 = 0, k1 = 1, i2 = 1, j2 = 0, k2 = 1;
        }
    } else {
        if (y0 < z0) {
            i1 = 0, j1 = 0, k1 = 1, i2 = 0, j2 = 1, k2 = 1;
        } else if (x0 < z0) {
            i1 = 0, j1 = 1, k1 = 0, i2 = 0, j2 = 1, k2 = 1;
        } else {
            i1 = 0, j1 = 1, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
        }
    }

    const float x1 = x0 - static_cast<float>(i1) + kUnskew;
    const float y1 = y0 - static_cast<float>(j1) + kUnskew;
    const float z1 = z0 - static_cast<float>(k1) + kUnskew;
    const float x2 = x0 - static_cast<float>(i2) + kUnskew2;
    const float y2 = y0 - static_cast<float>(j2) + kUnskew2;
    const float z2 = z0 - static_cast<float>(k2) + kUnskew2;
    // The last corner is one step along all three axes: -1 + 3 / 6 = -0.5.
    const float x3 = x0 - 0.5f;
    const float y3 = y0 - 0.5f;
    const float z3 = z0 - 0.5f;

    // Cell indices can be negative, and the table needs 0 to 255. The noise therefore repeats
    // every 256 cells.
    const int32_t ii = mod(i, 256);
    const int32_t jj = mod(j, 256);
    const int32_t kk = mod(k, 256);
    auto p = [this](int32_t index) -> int32_t { return perm[static_cast<size_t>(index)]; };
    // The largest index these sums can reach is 255 + 1 + 255 = 511, the last entry of the doubled
    // table.
    const int32_t h0 = p(ii + p(jj + p(kk)));
    const int32_t h1 = p(ii + i1 + p(jj + j1 + p(kk + k1)));
    const int32_t h2 = p(ii + i2 + p(jj + j2 + p(kk + k2)));
    const int32_t h3 = p(ii + 1 + p(jj + 1 + p(kk + 1)));

    // One corner's share: (0.6 - |d|^2)^4 * gradient . d, or 0 outside the kernel.
    auto corner = [](int32_t hash, float cx, float cy, float cz) {
        float w = 0.6f - cx * cx - cy * cy - cz * cz;
        if (w < 0.0f) return 0.0f;
        w *= w;
        return w * w * grad(hash, cx, cy, cz);
    };
    const float n0 = corner(h0, x0, y0, z0);
    const float n1 = corner(h1, x1, y1, z1);
    const float n2 = corner(h2, x2, y2, z2);
    const float n3 = corner(h3, x3, y3, z3);
    return 32.0f * (n0 + n1 + n2 + n3);
}

float SimplexNoiseCPU::GetNoise3D(float x, float y, float z, float persistence, int32_t octaves,
                                  float frequency) const {
    // Four octaves give three terms; zero or negative counts still give one.
    const int32_t terms = octaves - 1 < 1 ? 1 : octaves - 1;
    float sum = 0.0f;
    float f = frequency;
    for (int32_t i = 1; i <= terms; ++i) {
        // The first weight is the persistence itself, not 1, and the sum is not normalized: three
        // terms at 0.5 weigh 0.5, 0.25 and 0.125, at most 0.875 together.
        sum = sum + std::pow(persistence, static_cast<float>(i)) * noise(f * x, f * y, f * z);
        f = 2.0f * f;
    }
    return sum;
}

}  // namespace planet
