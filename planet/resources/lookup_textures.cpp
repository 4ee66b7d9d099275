// lookup_textures.cpp: the gradient and traversal tables and the two textures built from them.
#include "planet/resources/lookup_textures.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "planet/resources/permutation.h"

namespace planet {

using engine::Color;
using engine::gfx::FilterMode;
using engine::gfx::Texture;
using engine::gfx::WrapMode;

namespace {

// The twelve cube-edge gradients, with four of them repeated to fill sixteen slots.
// clang-format off
constexpr std::array<std::array<int32_t, 3>, 16> kGradients = {{
    {0, 1, 1},  {0, 1, -1},  {0, -1, 1},  {0, -1, -1},
    {1, 0, 1},  {1, 0, -1},  {-1, 0, 1},  {-1, 0, -1},
    {1, 1, 0},  {1, -1, 0},  {-1, 1, 0},  {-1, -1, 0},
    {1, 0, -1}, {-1, 0, -1}, {0, -1, 1},  {0, 1, 1},
}};
// clang-format on

// Axis ranks per coordinate ordering, already times 64; orderings that cannot occur are zero.
constexpr std::array<std::array<uint8_t, 4>, 64> kSimplexTraversal = [] {
    std::array<std::array<uint8_t, 4>, 64> t{};
    // One row for each of the 24 orderings of four ranks, paired with its slot in the table. The
    // other 40 slots keep the zeros that `t{}` gave them.
    constexpr std::array<std::pair<int, std::array<uint8_t, 4>>, 24> ranks = {{
        {0, {0, 1, 2, 3}},  {1, {0, 1, 3, 2}},  {3, {0, 2, 3, 1}},  {7, {1, 2, 3, 0}},  {8, {0, 2, 1, 3}},
        {10, {0, 3, 1, 2}}, {11, {0, 3, 2, 1}}, {15, {1, 3, 2, 0}}, {24, {1, 2, 0, 3}}, {26, {1, 3, 0, 2}},
        {30, {2, 3, 0, 1}}, {31, {2, 3, 1, 0}}, {32, {1, 0, 2, 3}}, {33, {1, 0, 3, 2}}, {37, {2, 0, 3, 1}},
        {39, {2, 1, 3, 0}}, {48, {2, 0, 1, 3}}, {52, {3, 0, 1, 2}}, {53, {3, 0, 2, 1}}, {55, {3, 1, 2, 0}},
        {56, {2, 1, 0, 3}}, {60, {3, 1, 0, 2}}, {62, {3, 2, 0, 1}}, {63, {3, 2, 1, 0}},
    }};
    for (const auto& [index, rank] : ranks) {
        // The largest rank, 3, becomes 192, so every product fits in a byte.
        for (size_t c = 0; c < 4; ++c) t[static_cast<size_t>(index)][c] = static_cast<uint8_t>(rank[c] * 64);
    }
    return t;
}();

// `pixels` must hold width times height colours, row after row. Repeat wrapping lets a coordinate
// past one edge carry on at the opposite one, in step with the modulo 256 used to fill the
// permutation texture.
std::unique_ptr<Texture> makeLookupTexture(int width, int height, const std::vector<Color>& pixels) {
    auto tex = std::make_unique<Texture>(width, height);
    tex->setAnisoLevel(0);
    tex->setFilter(FilterMode::Bilinear);
    tex->setWrap(WrapMode::Repeat);
    tex->setPixels(pixels);
    tex->apply();
    return tex;
}

}  // namespace

std::unique_ptr<Texture> InitPermTexture() {
    std::vector<Color> pixels(256 * 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            // Hashes x and y together: the entry for y shifts x, and the modulo keeps the sum
            // inside the table's 256 entries. With an entry of 200 for y and x = 100, the lookup
            // is at 300 % 256 = 44.
            const int h = kPermutation[static_cast<size_t>((x + kPermutation[static_cast<size_t>(y)]) % 256)];
            const auto& g = kGradients[static_cast<size_t>(h % 16)];
            // Gradient components -1, 0 and 1 become 0, 64 and 128, which keeps them from going
            // negative in a colour. Alpha carries the hash itself, so a single texel yields both
            // the gradient and the value for a next lookup.
            pixels[static_cast<size_t>(y * 256 + x)] =
                Color(static_cast<float>(64 * g[0] + 64) / 255.0f, static_cast<float>(64 * g[1] + 64) / 255.0f,
                      static_cast<float>(64 * g[2] + 64) / 255.0f, static_cast<float>(h) / 255.0f);
        }
    }
    return makeLookupTexture(256, 256, pixels);
}

std::unique_ptr<Texture> InitSimplexTexture() {
    std::vector<Color> pixels(64);
    for (size_t i = 0; i < 64; ++i) {
        const auto& t = kSimplexTraversal[i];
        // Dividing by 255 turns the stored bytes into colour fractions: a rank of 2 is held as 128
        // and written as 128/255, about 0.502.
        pixels[i] = Color(static_cast<float>(t[0]) / 255.0f, static_cast<float>(t[1]) / 255.0f,
                          static_cast<float>(t[2]) / 255.0f, static_cast<float>(t[3]) / 255.0f);
    }
    return makeLookupTexture(64, 1, pixels);
}

}  // namespace planet
