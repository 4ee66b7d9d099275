// CPU simplex noise: the permutation table, the floor and remainder helpers, the gradients, and
// noise values and octave sums against a plain double-precision reference written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "planet/resources/simplex_noise_cpu.h"

namespace planet {

struct SimplexNoiseCPUProbe {
    static float noise(const SimplexNoiseCPU& n, float x, float y, float z) { return n.noise(x, y, z); }
    static float grad(int32_t h, float x, float y, float z) { return SimplexNoiseCPU::grad(h, x, y, z); }
    static int32_t FastFloor(float x) { return SimplexNoiseCPU::FastFloor(x); }
    static int32_t mod(int32_t x, int32_t m) { return SimplexNoiseCPU::mod(x, m); }
};

namespace {

using Probe = SimplexNoiseCPUProbe;

// Reference simplex noise, written out in double from the textbook construction: skew the point
// into the cube lattice, find its cell with a floor that sends integers <= 0 one cell lower (as the
// game's noise does), rank the in-cell coordinates to walk from corner (0,0,0) to (1,1,1) one
// axis at a time, and sum (0.6 - r^2)^4 * g . r over the four corners, g from a table of vectors.
struct ReferenceNoise {
    explicit ReferenceNoise(const std::array<uint8_t, 512>& p) : perm(p) {}

    static double cellFloor(double v) {
        const double f = std::floor(v);
        return (f == v && v <= 0) ? v - 1 : f;
    }

    double noise(double x, double y, double z) const {
        const double skew = (x + y + z) / 3.0;
        const double cell[3] = {cellFloor(x + skew), cellFloor(y + skew), cellFloor(z + skew)};
        const double unskew = (cell[0] + cell[1] + cell[2]) / 6.0;
        const double local[3] = {x - cell[0] + unskew, y - cell[1] + unskew, z - cell[2] + unskew};

        // Axes in the order of decreasing local coordinate; ties keep x before y before z, as
        // the ">=" comparisons of the walk do.
        std::array<int, 3> order = {0, 1, 2};
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return local[a] > local[b]; });

        std::array<int, 3> offset = {0, 0, 0};
        double sum = 0;
        for (int corner = 0; corner < 4; ++corner) {
            if (corner > 0) offset[static_cast<size_t>(order[static_cast<size_t>(corner - 1)])] = 1;
            double d[3];
            for (int a = 0; a < 3; ++a) d[a] = local[a] - offset[static_cast<size_t>(a)] + corner / 6.0;
            const double t = 0.6 - (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
            if (t < 0) continue;
            int lattice[3];
            for (int a = 0; a < 3; ++a) {
                const int c = static_cast<int>(cell[a]) + offset[static_cast<size_t>(a)];
                lattice[a] = ((c % 256) + 256) % 256;
            }
            const int hash = perm[static_cast<size_t>(
                lattice[0] + perm[static_cast<size_t>(lattice[1] + perm[static_cast<size_t>(lattice[2])])])];
            const auto& g = kGradient[static_cast<size_t>(hash % 16)];
            sum += std::pow(t, 4) * (g[0] * d[0] + g[1] * d[1] + g[2] * d[2]);
        }
        return 32.0 * sum;
    }

    double octaves(double x, double y, double z, double persistence, int count, double frequency) const {
        double sum = 0;
        const int terms = std::max(count - 1, 1);
        for (int i = 1; i <= terms; ++i) {
            const double f = frequency * std::pow(2.0, i - 1);
            sum += std::pow(persistence, i) * noise(f * x, f * y, f * z);
        }
        return sum;
    }

    // Gradient vector of each hash value mod 16 (the twelve cube edges, four of them twice).
    static constexpr int kGradient[16][3] = {{1, 1, 0},  {-1, 1, 0},  {1, -1, 0}, {-1, -1, 0}, {1, 0, 1},  {-1, 0, 1},
                                             {1, 0, -1}, {-1, 0, -1}, {0, 1, 1},  {0, -1, 1},  {0, 1, -1}, {0, -1, -1},
                                             {1, 1, 0},  {0, -1, 1},  {-1, 1, 0}, {0, -1, -1}};
    const std::array<uint8_t, 512>& perm;
};

// Deterministic spread of sample points over several cells on both sides of the origin.
std::vector<std::array<float, 3>> samplePoints() {
    std::vector<std::array<float, 3>> points = {
        {0, 0, 0},          {0.5f, 0.5f, 0.5f}, {-0.5f, -0.5f, -0.5f},   {1.25f, -3.5f, 7.75f},
        {0, 0.25f, -0.25f}, {-2, -2, -2},       {100.3f, -45.1f, 12.9f}, {-300.7f, 255.5f, 256.25f}};
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 400; ++i) {
        const float scale = i < 200 ? 4.0f : 600.0f;
        points.push_back({(next() - 0.5f) * scale, (next() - 0.5f) * scale, (next() - 0.5f) * scale});
    }
    return points;
}

TEST(SimplexNoiseCPU, PermIsThePermutationTwiceOver) {
    const SimplexNoiseCPU n;
    EXPECT_EQ(n.perm[0], 151);
    EXPECT_EQ(n.perm[256], 151);
    EXPECT_EQ(n.perm[255], 180);
    EXPECT_EQ(n.perm[511], 180);
    const std::array<uint8_t, 8> head = {151, 160, 137, 91, 90, 15, 131, 13};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), n.perm.begin()));
    std::array<int, 256> seen{};
    for (int i = 0; i < 256; ++i) {
        ++seen[n.perm[static_cast<size_t>(i)]];
        EXPECT_EQ(n.perm[static_cast<size_t>(i)], n.perm[static_cast<size_t>(i + 256)]) << i;
    }
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int c) { return c == 1; }));
}

TEST(SimplexNoiseCPU, FastFloorTruncatesAndSendsZeroAndBelowOneLower) {
    const struct {
        float x;
        int32_t expected;
    } cases[] = {{0.5f, 0}, {0.0f, -1}, {-0.5f, -1}, {-2.0f, -3}, {1.0f, 1}, {2.75f, 2}, {-2.5f, -3}, {1e-7f, 0}};
    for (const auto& c : cases) EXPECT_EQ(Probe::FastFloor(c.x), c.expected) << c.x;
}

TEST(SimplexNoiseCPU, ModLandsInZeroToMMinusOne) {
    const struct {
        int32_t x, m, expected;
    } cases[] = {{-1, 256, 255}, {0, 256, 0},      {255, 256, 255}, {256, 256, 0},
                 {-256, 256, 0}, {-257, 256, 255}, {300, 256, 44},  {-7, 3, 2}};
    for (const auto& c : cases) EXPECT_EQ(Probe::mod(c.x, c.m), c.expected) << c.x << " mod " << c.m;
}

TEST(SimplexNoiseCPU, GradIsTheDotProductWithTheHashsGradient) {
    const float x = 0.375f, y = -1.25f, z = 2.5f;
    for (int32_t h = 0; h < 64; ++h) {
        const auto& g = ReferenceNoise::kGradient[h % 16];
        const float expected =
            static_cast<float>(g[0]) * x + static_cast<float>(g[1]) * y + static_cast<float>(g[2]) * z;
        EXPECT_FLOAT_EQ(Probe::grad(h, x, y, z), expected) << "hash " << h;
    }
}

TEST(SimplexNoiseCPU, NoiseMatchesThePlainReference) {
    const SimplexNoiseCPU n;
    const ReferenceNoise ref(n.perm);
    float largest = 0;
    for (const auto& p : samplePoints()) {
        const float got = Probe::noise(n, p[0], p[1], p[2]);
        // 32-bit coordinates resolve about 6e-8 of their size: allow for that in the cell position.
        const double size = std::max({std::abs(p[0]), std::abs(p[1]), std::abs(p[2])});
        EXPECT_NEAR(got, ref.noise(p[0], p[1], p[2]), 1e-5 + 5e-7 * size) << p[0] << ", " << p[1] << ", " << p[2];
        largest = std::max(largest, std::abs(got));
    }
    // The samples reach well into the noise's range, so the comparison is not one of near-zeros.
    EXPECT_GT(largest, 0.5f);
    EXPECT_LE(largest, 1.0f);
}

TEST(SimplexNoiseCPU, NoiseAtTheOriginIsTakenFromTheCellBelow) {
    const SimplexNoiseCPU n;
    const ReferenceNoise ref(n.perm);
    // On the plane x + y + z = 0 with x = 0 the skewed x is exactly 0: the cell is -1 there, not
    // 0. Both cells give the same value only by chance, so check a few such points.
    for (const auto& p : std::vector<std::array<float, 3>>{{0, 0, 0}, {0, 0.25f, -0.25f}, {0, -0.625f, 0.625f}}) {
        EXPECT_NEAR(Probe::noise(n, p[0], p[1], p[2]), ref.noise(p[0], p[1], p[2]), 1e-6);
    }
}

TEST(SimplexNoiseCPU, GetNoise3DSumsOctavesFromPersistenceToTheFirst) {
    const SimplexNoiseCPU n;
    const ReferenceNoise ref(n.perm);
    const struct {
        float x, y, z, persistence;
        int32_t octaves;
        float frequency;
    } cases[] = {{1.5f, -2.25f, 0.75f, 0.5f, 1, 1.0f},   {1.5f, -2.25f, 0.75f, 0.5f, 2, 1.0f},
                 {1.5f, -2.25f, 0.75f, 0.5f, 3, 1.0f},   {10.0f, 20.0f, -30.0f, 0.52f, 8, 0.01f},
                 {1.5f, -3.0f, 2.25f, 0.9f, 16, 0.001f}, {2.0f, 2.0f, 2.0f, 0.6f, 0, 1.0f},
                 {2.0f, 2.0f, 2.0f, 0.6f, -4, 1.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(n.GetNoise3D(c.x, c.y, c.z, c.persistence, c.octaves, c.frequency),
                    ref.octaves(c.x, c.y, c.z, c.persistence, c.octaves, c.frequency), 1e-5)
            << c.octaves << " octaves";
    }
}

TEST(SimplexNoiseCPU, OneTwoAndNoOctavesGiveTheSameSingleTerm) {
    const SimplexNoiseCPU n;
    const float one = n.GetNoise3D(0.3f, 1.7f, -2.2f, 0.5f, 1, 2.0f);
    EXPECT_EQ(n.GetNoise3D(0.3f, 1.7f, -2.2f, 0.5f, 2, 2.0f), one);
    EXPECT_EQ(n.GetNoise3D(0.3f, 1.7f, -2.2f, 0.5f, 0, 2.0f), one);
    EXPECT_EQ(one, 0.5f * Probe::noise(n, 0.6f, 3.4f, -4.4f));
    EXPECT_NE(one, 0.0f);
}

}  // namespace
}  // namespace planet
