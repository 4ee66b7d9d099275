// The colour lookup texture: each layer's ridge of weights in its own channel, the band limits,
// layers past the fourth, and the defined values of zero-width bands.
#include "planet/resources/lut_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace planet {
namespace {

using engine::gfx::Texture;

int byteAt(const Texture& t, int column, int row, int channel) { return t.pixelBytes(column, row)[channel]; }

int expectedByte(float weight) { return Texture::toByte(weight); }

TEST(LutGenerator, RidgeOfOneLayerPeaksAtItsSlopeAndLowestHeight) {
    CLutGenerator gen;
    const std::vector<CLutLayer> layers = {CLutLayer(0, 1, 0.5f, 0.25f)};
    gen.UpdateLutTex(layers);
    const Texture& t = *gen.m_LutTex;
    const struct {
        int row, column, red;
    } cases[] = {
        {0, 128, 255},    // the peak
        {0, 96, 128},     // halfway to the aperture: 0.5
        {0, 64, 0},       // at the aperture
        {0, 160, 128},    // the other side of the ridge
        {0, 0, 0},        // beyond the aperture
        {128, 128, 128},  // halfway up the band: 0.5
        {255, 128, 1},    // near the top of the band: 1 - 255/256
    };
    for (const auto& c : cases) EXPECT_EQ(byteAt(t, c.column, c.row, 0), c.red) << c.row << ", " << c.column;
    for (int row = 0; row < 256; ++row) {
        for (int column = 0; column < 256; ++column) {
            for (int channel = 1; channel < 4; ++channel) ASSERT_EQ(byteAt(t, column, row, channel), 0);
        }
    }
}

TEST(LutGenerator, RowsOutsideTheBandStayZero) {
    CLutGenerator gen;
    // Second channel, so the first must stay empty too.
    const std::vector<CLutLayer> layers = {CLutLayer(2, 3, 0, 1), CLutLayer(0.5f, 0.75f, 0, 1)};
    gen.UpdateLutTex(layers);
    const Texture& t = *gen.m_LutTex;
    for (int row = 0; row < 256; ++row) {
        for (int column = 0; column < 256; ++column) {
            const int g = byteAt(t, column, row, 1);
            ASSERT_EQ(byteAt(t, column, row, 0), 0);
            if (row < 128 || row >= 192) {
                ASSERT_EQ(g, 0) << row << ", " << column;  // row 192 is maxh itself: weight 0
            } else {
                const double weight = (1.0 - column / 256.0) * (1.0 - (row / 256.0 - 0.5) / 0.25);
                ASSERT_NEAR(g, weight * 255.0, 0.51) << row << ", " << column;
            }
        }
    }
    for (int column = 0; column < 256; ++column) {
        EXPECT_EQ(byteAt(t, column, 128, 1), expectedByte(1.0f - static_cast<float>(column) / 256.0f));
    }
}

TEST(LutGenerator, FourLayersFillFourChannelsAndAFifthIsIgnored) {
    const std::vector<CLutLayer> four = {CLutLayer(0, 0.5f, 0.1f, 0.2f), CLutLayer(0.2f, 0.9f, 0.4f, 0.3f),
                                         CLutLayer(0.4f, 1, 0.7f, 0.1f), CLutLayer(0, 1, 0.9f, 0.5f)};
    std::vector<CLutLayer> five = four;
    five.emplace_back(0, 1, 0.5f, 1);
    CLutGenerator a, b;
    a.UpdateLutTex(four);
    b.UpdateLutTex(five);
    EXPECT_EQ(a.m_LutTex->bytes(), b.m_LutTex->bytes());
    // Each channel peaks where its own layer does.
    const int peaks[4][2] = {{0, 26}, {52, 102}, {103, 179}, {0, 230}};  // row, column (first rows in band)
    for (int ch = 0; ch < 4; ++ch) EXPECT_GT(byteAt(*a.m_LutTex, peaks[ch][1], peaks[ch][0], ch), 240) << ch;
}

TEST(LutGenerator, HeightOneIsNeverReached) {
    CLutGenerator gen;
    const std::vector<CLutLayer> layers = {CLutLayer(1, 2, 0.5f, 1)};
    gen.UpdateLutTex(layers);
    const auto& bytes = gen.m_LutTex->bytes();
    for (size_t i = 0; i < bytes.size(); i += 4) ASSERT_EQ(bytes[i], 0) << "pixel " << i / 4;
}

TEST(LutGenerator, ZeroWidthBandsAreFullOnTheirOneRowOrColumn) {
    const struct {
        CLutLayer layer;
        int peakRow, peakColumn, besideRow, besideColumn;
    } cases[] = {
        {CLutLayer(0.5f, 0.5f, 0.5f, 0.25f), 128, 128, 129, 128},  // maxh = minh: only row 128
        {CLutLayer(0, 1, 0.25f, 0), 0, 64, 0, 65},                 // aperture 0: only column 64
        {CLutLayer(0.25f, 0.25f, 0.75f, 0), 64, 192, 64, 191},     // both
    };
    for (const auto& c : cases) {
        CLutGenerator gen;
        gen.UpdateLutTex(std::vector<CLutLayer>{c.layer});
        EXPECT_EQ(byteAt(*gen.m_LutTex, c.peakColumn, c.peakRow, 0), 255);
        EXPECT_EQ(byteAt(*gen.m_LutTex, c.besideColumn, c.besideRow, 0), 0);
        int lit = 0;
        for (size_t i = 0; i < gen.m_LutTex->bytes().size(); i += 4) lit += gen.m_LutTex->bytes()[i] != 0;
        EXPECT_GT(lit, 0);
        EXPECT_LE(lit, 256);  // one row or one column at most
    }
}

TEST(LutGenerator, EveryUpdateRewritesAllPixelsAndSetsClampedBilinearSampling) {
    CLutGenerator gen;
    gen.UpdateLutTex(std::vector<CLutLayer>{CLutLayer(0, 1, 0.5f, 1)});
    gen.UpdateLutTex({});
    const auto& bytes = gen.m_LutTex->bytes();
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(gen.m_LutTex->width(), 256);
    EXPECT_EQ(gen.m_LutTex->height(), 256);
    EXPECT_EQ(gen.m_LutTex->filter(), engine::gfx::FilterMode::Bilinear);
    EXPECT_EQ(gen.m_LutTex->wrap(), engine::gfx::WrapMode::Clamp);
    EXPECT_EQ(gen.m_LutTex->anisoLevel(), 0);
}

}  // namespace
}  // namespace planet
