// The interface pass: the draw list's triangles in window pixels (y down), colour = vertex colour
// * texture, alpha blended over the 3D view, each batch inside its clip rectangle.
#include "engine/ui/interface_pass.h"

#include <gtest/gtest.h>

#include "engine/gfx/render_target.h"
#include "engine/ui/draw_list.h"
#include "tests/engine/gfx/gpu_fixture.h"

namespace {

using engine::Color;
using engine::Vec2;
using engine::gfx::Texture;
using engine::ui::ClipRect;
using engine::ui::DrawList;

constexpr int W = 16, H = 8;

// Appends a rectangle in window pixels as one batch.
void rect(DrawList& list, float x, float y, float w, float h, Color c, const Texture* tex = nullptr,
          ClipRect clip = {}) {
    const auto first = static_cast<uint32_t>(list.vertices.size());
    const auto firstIndex = static_cast<uint32_t>(list.indices.size());
    list.vertices.push_back({{x, y}, {0, 0}, c});
    list.vertices.push_back({{x + w, y}, {1, 0}, c});
    list.vertices.push_back({{x + w, y + h}, {1, 1}, c});
    list.vertices.push_back({{x, y + h}, {0, 1}, c});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(first + i);
    list.batches.push_back({tex, firstIndex, 6, clip});
}

class InterfacePassTest : public gfxtest::GpuTest {
protected:
    void SetUp() override {
        GpuTest::SetUp();
        device->useOffscreenFrame(W, H);
        engine::gfx::RenderTarget::setActive(nullptr);
        engine::gfx::RenderTarget::clear(true, true, Color(0, 0, 1, 1));
    }
    // Pixel (x, y) of the frame, top-left origin.
    glm::ivec4 at(int x, int y) {
        const uint8_t* p = &frame[(static_cast<size_t>(y) * W + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    void draw(const DrawList& list) {
        engine::ui::InterfacePass pass(*device);
        pass.draw(list, W, H);
        frame = device->readFrame();
    }
    std::vector<uint8_t> frame;
};

TEST_F(InterfacePassTest, RectanglesLandWherePixelsSayWithTopLeftOrigin) {
    DrawList list;
    rect(list, 0, 0, 4, 2, Color(1, 0, 0, 1));  // top left corner
    draw(list);
    EXPECT_EQ(at(0, 0), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(at(3, 1), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(at(4, 0), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(at(0, 2), glm::ivec4(0, 0, 255, 255));
}

TEST_F(InterfacePassTest, VertexColourTimesTextureBlendedByAlpha) {
    Texture glyph(1, 1);
    glyph.setPixels({{1, 1, 1, 0.5f}});  // white with half coverage, as the font atlas has it
    DrawList list;
    rect(list, 0, 0, 4, 4, Color(1, 1, 0, 1), &glyph);   // yellow at half coverage over blue
    rect(list, 4, 0, 4, 4, Color(0, 1, 0, 0.25f));       // a quarter of green, no texture
    rect(list, 8, 0, 4, 4, Color(1, 0, 0, 1), nullptr);  // opaque red
    rect(list, 8, 0, 4, 4, Color(0, 0, 0, 0), nullptr);  // fully transparent on top: no change
    draw(list);
    const glm::ivec4 half = at(1, 1), quarter = at(5, 1), red = at(9, 1);
    EXPECT_NEAR(half.x, 128, 2);
    EXPECT_NEAR(half.y, 128, 2);
    EXPECT_NEAR(half.z, 128, 2);
    EXPECT_NEAR(quarter.y, 64, 2);
    EXPECT_NEAR(quarter.z, 191, 2);
    EXPECT_EQ(red, glm::ivec4(255, 0, 0, 255));
}

TEST_F(InterfacePassTest, BatchesStayInsideTheirClipRectangles) {
    struct Case {
        ClipRect clip;
        int firstColumn, lastColumn;  // red columns on row 1; -1 = none
    };
    const Case cases[] = {{{0, 0, 0, 0}, 0, 15}, {{2.0f, 0, 3.0f, 8}, 2, 4}, {{20, 0, 4, 8}, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.clip.x) + " " + std::to_string(c.clip.width));
        engine::gfx::RenderTarget::clear(true, true, Color(0, 0, 1, 1));
        DrawList list;
        rect(list, 0, 0, W, H, Color(1, 0, 0, 1), nullptr, c.clip);
        draw(list);
        for (int x = 0; x < W; ++x) {
            const bool red = c.firstColumn >= 0 && x >= c.firstColumn && x <= c.lastColumn;
            EXPECT_EQ(at(x, 1).x, red ? 255 : 0) << "column " << x;
        }
    }
    // The next batch after a clipped one is not clipped.
    engine::gfx::RenderTarget::clear(true, true, Color(0, 0, 1, 1));
    DrawList list;
    rect(list, 0, 0, W, H, Color(1, 0, 0, 1), nullptr, {0, 0, 1, 1});
    rect(list, 0, 4, W, 4, Color(0, 1, 0, 1));
    draw(list);
    EXPECT_EQ(at(15, 7), glm::ivec4(0, 255, 0, 255));
}

}  // namespace
