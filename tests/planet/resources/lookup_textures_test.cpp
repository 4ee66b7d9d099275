// The permutation-gradient and simplex traversal textures of the GPU noise: their pixel
// examples, their byte sets and how they were derived, and their sampling settings.
#include "planet/resources/lookup_textures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "planet/resources/permutation.h"

namespace planet {
namespace {

using engine::gfx::FilterMode;
using engine::gfx::Texture;
using engine::gfx::WrapMode;

std::array<int, 4> bytesAt(const Texture& t, int x, int y) {
    const uint8_t* p = t.pixelBytes(x, y);
    return {p[0], p[1], p[2], p[3]};
}

TEST(PermTexture, PixelExamples) {
    const auto tex = InitPermTexture();
    const struct {
        int x, y;
        std::array<int, 4> bytes;
    } cases[] = {
        {0, 0, {64, 128, 0, 17}},   // h = P[P[0]] = P[151] = 17, gradient G[1] = (0, 1, -1)
        {1, 0, {0, 64, 128, 182}},  // h = 182, G[6] = (-1, 0, 1)
        {0, 1, {0, 64, 0, 119}},    // h = 119, G[7] = (-1, 0, -1)
    };
    for (const auto& c : cases) EXPECT_EQ(bytesAt(*tex, c.x, c.y), c.bytes) << c.x << ", " << c.y;
}

TEST(PermTexture, EachRowIsTheHashOfItsRowAndEachColourTheHashsGradient) {
    // The gradient table as given for the GPU noise: hash mod 16 -> (x, y, z) in -1, 0, 1.
    const int gradients[16][3] = {{0, 1, 1},  {0, 1, -1},  {0, -1, 1}, {0, -1, -1}, {1, 0, 1},  {1, 0, -1},
                                  {-1, 0, 1}, {-1, 0, -1}, {1, 1, 0},  {1, -1, 0},  {-1, 1, 0}, {-1, -1, 0},
                                  {1, 0, -1}, {-1, 0, -1}, {0, -1, 1}, {0, 1, 1}};
    const auto tex = InitPermTexture();
    ASSERT_EQ(tex->width(), 256);
    ASSERT_EQ(tex->height(), 256);
    std::set<int> alphas;
    int mismatches = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const auto b = bytesAt(*tex, x, y);
            const int h = kPermutation[static_cast<size_t>((x + kPermutation[static_cast<size_t>(y)]) % 256)];
            const int* g = gradients[h % 16];
            const std::array<int, 4> expected = {64 * g[0] + 64, 64 * g[1] + 64, 64 * g[2] + 64, h};
            if (b != expected) ++mismatches;
            alphas.insert(b[3]);
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(alphas.size(), 256u);
}

TEST(PermTexture, ColourBytesAreOnlyZeroSixtyFourOrOneTwentyEight) {
    const auto tex = InitPermTexture();
    const auto& bytes = tex->bytes();
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % 4 == 3) continue;
        ASSERT_TRUE(bytes[i] == 0 || bytes[i] == 64 || bytes[i] == 128) << "byte " << i << " is " << int(bytes[i]);
    }
}

TEST(SimplexTexture, PixelExamples) {
    const auto tex = InitSimplexTexture();
    ASSERT_EQ(tex->width(), 64);
    ASSERT_EQ(tex->height(), 1);
    EXPECT_EQ(bytesAt(*tex, 0, 0), (std::array<int, 4>{0, 64, 128, 192}));
    EXPECT_EQ(bytesAt(*tex, 2, 0), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(bytesAt(*tex, 63, 0), (std::array<int, 4>{192, 128, 64, 0}));
}

// The traversal table, derived from its meaning: for four distinct coordinates the index is
// 32 (x > y) + 16 (x > z) + 8 (y > z) + 4 (x > w) + 2 (y > w) + (z > w), and the entry holds
// each coordinate's rank (0 smallest, 3 largest) times 64. Indices no ordering produces are zero.
TEST(SimplexTexture, EveryEntryIsTheRankOfEachAxisForItsOrdering) {
    std::array<std::array<int, 4>, 64> expected{};
    std::array<int, 4> values = {0, 1, 2, 3};
    do {
        const int x = values[0], y = values[1], z = values[2], w = values[3];
        const int index = 32 * (x > y) + 16 * (x > z) + 8 * (y > z) + 4 * (x > w) + 2 * (y > w) + (z > w);
        expected[static_cast<size_t>(index)] = {64 * x, 64 * y, 64 * z, 64 * w};
    } while (std::next_permutation(values.begin(), values.end()));

    const auto tex = InitSimplexTexture();
    int nonZero = 0;
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(bytesAt(*tex, i, 0), expected[static_cast<size_t>(i)]) << "entry " << i;
        if (expected[static_cast<size_t>(i)] != std::array<int, 4>{}) ++nonZero;
    }
    EXPECT_EQ(nonZero, 24);
}

TEST(LookupTextures, SampleBilinearlyWithRepeatAndNoAnisotropy) {
    for (const auto& tex : {InitPermTexture(), InitSimplexTexture()}) {
        EXPECT_EQ(tex->filter(), FilterMode::Bilinear);
        EXPECT_EQ(tex->wrap(), WrapMode::Repeat);
        EXPECT_EQ(tex->anisoLevel(), 0);
    }
}

}  // namespace
}  // namespace planet
