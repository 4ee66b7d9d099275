// Render targets and quad passes on the real GL path: formats and clears, allocation, the quad's
// units and orientation, the viewport, passes that read their own target, read-back into textures.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/gfx/material.h"
#include "engine/gfx/render_target.h"
#include "gpu_fixture.h"

namespace {

using engine::Color;
using engine::Vec3;
using engine::Vec4;
using engine::gfx::Material;
using engine::gfx::RenderTarget;
using engine::gfx::RenderTargetFormat;
using gfxtest::fullQuad;
using gfxtest::GpuTest;

using TargetQuadTest = GpuTest;

// One row of the table below: `clear` goes in through RenderTarget::clear, and `expected` is
// compared with each pixel that readPixelsFloat returns, so the two differ where a format rounds,
// clamps or drops channels.
struct ClearCase {
    const char* name;
    RenderTargetFormat format;
    Color clear;
    Vec4 expected;  // what reads back
};

// The values are picked to tell the formats apart. In 8 bits 0.25 * 255 = 63.75 is stored as 64
// and 0.5 * 255 = 127.5 as 128. A half float holds 1000.5 exactly, as its step there is 0.5, but
// above 1024 its step is 1, so 1234.5678 comes back intact only from a full float.
TEST_F(TargetQuadTest, TargetsKeepTheirPrecisionAfterAClear) {
    const ClearCase cases[] = {
        {"8-bit rounds to 1/255 and clamps",
         RenderTargetFormat::RGBA8,
         {0.25f, -3.0f, 7.0f, 0.5f},
         {64 / 255.0f, 0, 1, 128 / 255.0f}},
        {"half float keeps negatives, large values and fractions",
         RenderTargetFormat::RGBAHalf,
         {-2.5f, 1000.5f, 0.125f, 1.0f},
         {-2.5f, 1000.5f, 0.125f, 1.0f}},
        {"one float keeps the red to the bit and reads it in every channel",
         RenderTargetFormat::GreyFloat,
         {1234.5678f, -3.0f, 7.0f, 0.5f},
         {1234.5678f, 1234.5678f, 1234.5678f, 1234.5678f}},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.name);
        RenderTarget target(8, 4, c.format, false);
        RenderTarget::setActive(&target);
        RenderTarget::clear(false, true, c.clear);
        const auto pixels = device->readPixelsFloat(0, 0, 8, 4);
        // 8 x 4 pixels. Without the count an empty read-back would pass the loop below unchecked.
        ASSERT_EQ(pixels.size(), 32u);
        for (const Vec4& p : pixels) {
            EXPECT_NEAR(p.x, c.expected.x, 1e-6);
            EXPECT_NEAR(p.y, c.expected.y, 1e-6);
            EXPECT_NEAR(p.z, c.expected.z, 1e-6);
            EXPECT_NEAR(p.w, c.expected.w, 1e-6);
        }
        // The target dies at the end of this iteration, so it is made inactive while it still
        // exists.
        RenderTarget::setActive(nullptr);
    }
}

// The two targets take the two ways to an image: `made` through create(), `lazy` by being made
// active. Neither has one straight after construction.
TEST_F(TargetQuadTest, TargetIsAllocatedByCreateOrAtFirstUseAndStartsTransparentBlack) {
    RenderTarget made(4, 4, RenderTargetFormat::RGBA8, true);
    RenderTarget lazy(4, 4, RenderTargetFormat::RGBAHalf, false);
    EXPECT_FALSE(made.created());
    made.create();
    EXPECT_TRUE(made.created());
    EXPECT_FALSE(lazy.created());
    RenderTarget::setActive(&lazy);
    EXPECT_TRUE(lazy.created());
    // Nothing has cleared `lazy`, so these zeros come from the allocation itself.
    for (const Vec4& p : device->readPixelsFloat(0, 0, 4, 4)) EXPECT_EQ(p, Vec4(0));
    RenderTarget::setActive(nullptr);
}

// Affine fields over the quad (so both triangles interpolate the same plane), one per unit.
Vec3 field(int unit, float x, float y) {
    // The units' values lie far apart so that a pass reading the wrong unit shows up: at the
    // centre (0, 0) they are (0.5, 0.5, 0.25), (100, 50, 7) and (0, 1, 0).
    switch (unit) {
        case 0:
            return {0.5f * (x + 1), 0.5f * (1 - y), 0.25f};
        case 1:
            return {100 + 8 * x, 50 + 4 * y, 7 - 2 * x + y};
        default:
            return {-3 * x, 2 * y + 1, 0.5f * x - 0.5f * y};
    }
}

// The quad carries all three fields at once and the pass index chooses which one is drawn, so pass
// `unit` has to reproduce field(unit, ...) at every pixel. The fields leave the range 0..1, which
// is why the target is half float.
TEST_F(TargetQuadTest, EachPassReadsItsOwnUnitInterpolatedOverTheTarget) {
    RenderTarget target(4, 4, RenderTargetFormat::RGBAHalf, false);
    auto quad = fullQuad();
    for (auto& v : quad) {
        // Each corner gets the field's exact value at its own position. Linear interpolation of an
        // affine function gives that function back, so the expected value inside the quad can be
        // computed by calling field() again.
        v.unit0 = field(0, v.position.x, v.position.y);
        v.unit1 = field(1, v.position.x, v.position.y);
        v.unit2 = field(2, v.position.x, v.position.y);
    }
    Material material("QuadUnits");
    for (int unit = 0; unit < 3; ++unit) {
        SCOPED_TRACE("unit " + std::to_string(unit));
        RenderTarget::setActive(&target);
        RenderTarget::clear(false, true, Color(0, 0, 0, 0));
        engine::gfx::drawQuad(4, 4, material, unit, quad);
        const auto pixels = device->readPixelsFloat(0, 0, 4, 4);
        RenderTarget::setActive(nullptr);
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                // Row 0 is the bottom row, where the quad's y = -1 edge lies.
                const float x = (col + 0.5f) / 4 * 2 - 1, y = (row + 0.5f) / 4 * 2 - 1;
                // x and y are the pixel's centre in the quad's -1..1 range: columns 0 to 3 lie at
                // -0.75, -0.25, 0.25 and 0.75. For unit 1 the pixel at row 0, column 0 expects
                // (94, 47, 7.75).
                const Vec3 want = field(unit, x, y);
                const Vec4 got = pixels[static_cast<size_t>(row * 4 + col)];
                // The tolerance follows from the half float: between 64 and 128, where unit 1's x
                // component lies, neighbouring values are 0.0625 apart, so 0.07 allows for one
                // step.
                EXPECT_NEAR(got.x, want.x, 0.07) << "row " << row << " col " << col;
                EXPECT_NEAR(got.y, want.y, 0.07) << "row " << row << " col " << col;
                EXPECT_NEAR(got.z, want.z, 0.07) << "row " << row << " col " << col;
                EXPECT_EQ(got.w, 1.0f);
            }
        }
    }
}

// The width and height given to drawQuad set the viewport, and the unit square is stretched over
// just that part of the target. The cases take the whole target, a corner of it and a single
// column.
TEST_F(TargetQuadTest, QuadCoversOnlyItsViewportInTheUnitOrthographicProjection) {
    struct Case {
        int width, height;
    };
    RenderTarget target(8, 8, RenderTargetFormat::RGBA8, false);
    Material red("UnitOrtho");
    red.setColor(Color(1, 0, 0, 1));
    engine::gfx::QuadVertices quad;
    // Corners of the unit square, counter-clockwise from the bottom left. They stay the same in
    // each case; only the viewport changes.
    quad[0].position = {0, 0, 0};
    quad[1].position = {1, 0, 0};
    quad[2].position = {1, 1, 0};
    quad[3].position = {0, 1, 0};
    for (const Case c : {Case{8, 8}, Case{4, 2}, Case{1, 8}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        RenderTarget::setActive(&target);
        // The whole target is blue again before each case; otherwise the red of the 8x8 case would
        // still stand outside the smaller viewports.
        RenderTarget::clear(false, true, Color(0, 0, 1, 1));
        engine::gfx::drawQuad(c.width, c.height, red, 0, quad);
        const auto bytes = readBytes();
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // The viewport starts at pixel (0, 0), the bottom left. For 4x2 the pixel (3, 1)
                // is red, while (4, 1) and (3, 2) keep the blue of the clear.
                const bool inside = x < c.width && y < c.height;
                const uint8_t* p = &bytes[static_cast<size_t>(y * 8 + x) * 4];
                EXPECT_EQ(p[0], inside ? 255 : 0) << x << "," << y;
                EXPECT_EQ(p[2], inside ? 0 : 255) << x << "," << y;
            }
        }
        // The viewport is the whole target again for what follows.
        EXPECT_EQ(device->targetWidth(), 8);
    }
    RenderTarget::setActive(nullptr);
}

// Each pass adds _amount to what it samples from the very target it draws into. Three passes from
// zero give 3 * (0.5, 1, 2, -0.25) = (1.5, 3, 6, -0.75). A pass that missed the result of the one
// before would leave a smaller sum. Every step is exact in half floats, hence the comparison for
// equality.
TEST_F(TargetQuadTest, PassesThatSampleTheirOwnTargetAccumulate) {
    RenderTarget target(4, 4, RenderTargetFormat::RGBAHalf, false);
    target.setFilter(engine::gfx::FilterMode::Point);
    Material add("Accumulate");
    add.setTexture("_previous", &target);
    add.setVector("_amount", Vec4(0.5f, 1, 2, -0.25f));
    RenderTarget::setActive(&target);
    RenderTarget::clear(false, true, Color(0, 0, 0, 0));
    for (int octave = 0; octave < 3; ++octave) engine::gfx::drawQuad(4, 4, add, 0, fullQuad());
    for (const Vec4& p : device->readPixelsFloat(0, 0, 4, 4)) EXPECT_EQ(p, Vec4(1.5f, 3, 6, -0.75f));
    RenderTarget::setActive(nullptr);
}

// A one-float target keeps the red of what a pass writes; a pass that reads it (a copy, or the
// spare image a covering pass swaps in) and any later sampler see that value in all four channels.
TEST_F(TargetQuadTest, AOneFloatTargetKeepsTheRedOfEachPassAndIsSampledInEveryChannel) {
    // Both ways of reading one's own target have to give the same sum: 0.25 from the clear plus
    // three times the red amount 0.5 is 1.75.
    for (const bool covering : {false, true}) {
        SCOPED_TRACE(covering ? "covering passes" : "copied passes");
        RenderTarget target(4, 4, RenderTargetFormat::GreyFloat, false);
        target.setFilter(engine::gfx::FilterMode::Point);
        Material add("Accumulate");
        add.setTexture("_previous", &target);
        add.setVector("_amount", Vec4(0.5f, 1, 2, -0.25f));
        RenderTarget::setActive(&target);
        // The nines must vanish, since the format stores the red alone; one that survived would
        // show in the read-back.
        RenderTarget::clear(false, true, Color(0.25f, 9, 9, 9));
        for (int octave = 0; octave < 3; ++octave) {
            if (covering) {
                engine::gfx::drawCoveringQuad(4, 4, add, 0, fullQuad());
            } else {
                engine::gfx::drawQuad(4, 4, add, 0, fullQuad());
            }
        }
        for (const Vec4& p : device->readPixelsFloat(0, 0, 4, 4)) EXPECT_EQ(p, Vec4(1.75f));
        RenderTarget reader(4, 4, RenderTargetFormat::RGBAFloat, false);
        RenderTarget::setActive(&reader);
        // `add` still samples `target` but now draws into `reader`, which has four channels. Each
        // channel therefore shows 1.75 plus its own amount: 2.25, 2.75, 3.75 and 1.5. Had only red
        // been sampled, the others would differ.
        engine::gfx::drawQuad(4, 4, add, 0, fullQuad());
        for (const Vec4& p : device->readPixelsFloat(0, 0, 4, 4)) EXPECT_EQ(p, Vec4(2.25f, 2.75f, 3.75f, 1.5f));
        RenderTarget::setActive(nullptr);
    }
}

// Covering quads draw into a spare image and swap it in; plain quads sample a copy. Over several
// passes with either filter the two must agree to the bit, and what later samples the target
// (another material) must see its final content.
TEST_F(TargetQuadTest, CoveringPassesThatReadTheirTargetMatchCopiedPassesBitForBit) {
    // Round t = 0 draws plain quads into `copied`, round t = 1 covering quads into `swapped`; all
    // else is the same, so any difference in the results comes from how the target is read while
    // it is drawn.
    for (const engine::gfx::FilterMode filter : {engine::gfx::FilterMode::Point, engine::gfx::FilterMode::Bilinear}) {
        SCOPED_TRACE(filter == engine::gfx::FilterMode::Point ? "point" : "bilinear");
        RenderTarget copied(16, 8, RenderTargetFormat::RGBAHalf, false),
            swapped(16, 8, RenderTargetFormat::RGBAHalf, false);
        std::vector<Vec4> results[2];
        RenderTarget* targets[2] = {&copied, &swapped};
        std::vector<uint32_t> images;  // the GL images the swapped target had, pass after pass
        for (int t = 0; t < 2; ++t) {
            RenderTarget& target = *targets[t];
            target.setFilter(filter);
            Material pass("AccumulateShifted");
            pass.setTexture("_previous", &target);
            RenderTarget::setActive(&target);
            RenderTarget::clear(false, true, Color(0.25f, -1, 2, 0.5f));
            for (int octave = 0; octave < 5; ++octave) {
                if (t == 0) {
                    engine::gfx::drawQuad(16, 8, pass, 0, fullQuad());
                } else {
                    engine::gfx::drawCoveringQuad(16, 8, pass, 0, fullQuad());
                    // Taken after the draw, so this is the image that holds the pass's result, not
                    // the one it read.
                    images.push_back(target.gpu().texture);
                }
            }
            RenderTarget::setActive(nullptr);
            // Read through a second target: the final image is what a later pass samples.
            RenderTarget reader(16, 8, RenderTargetFormat::RGBAHalf, false);
            Material sample("Accumulate");
            sample.setTexture("_previous", &target);
            RenderTarget::setActive(&reader);
            engine::gfx::drawQuad(16, 8, sample, 0, fullQuad());
            results[t] = device->readPixelsFloat(0, 0, 16, 8);
            RenderTarget::setActive(nullptr);
        }
        ASSERT_EQ(results[0].size(), 128u);
        // Exact equality, with no tolerance: the two paths must run the same arithmetic on the
        // same texels.
        EXPECT_EQ(results[0], results[1]);
        // Index 17 is row 1, column 1 of the 16 wide image and 18 its right-hand neighbour. On a
        // flat image a pass that sampled the wrong texel would go unnoticed.
        EXPECT_NE(results[0][17], results[0][18]);  // the passes left a pattern, not a flat colour
        // Two images take turns: each pass wrote the one the pass before read.
        ASSERT_EQ(images.size(), 5u);
        EXPECT_NE(images[0], images[1]);
        EXPECT_EQ(images[0], images[2]);
        EXPECT_EQ(images[1], images[3]);
    }
}

// One draw into a target and a larger second image of another format: each output lands in its
// own image, the second image's pixels beyond the target's size are left alone, and once another
// target is current the first draws into itself alone again.
TEST_F(TargetQuadTest, APassWritesItsSecondOutputIntoTheSecondImageOfThePair) {
    RenderTarget first(4, 4, RenderTargetFormat::RGBAHalf, false), second(6, 5, RenderTargetFormat::RGBA8, false);
    RenderTarget::setActive(&second);
    // Blue marks the pixels of the second image that the pair's draw must not reach.
    RenderTarget::clear(false, true, Color(0, 0, 1, 1));
    Material both("TwoOutputs");
    both.setVector("_first", Vec4(-2.5f, 0.125f, 3, 1));
    both.setVector("_second", Vec4(0.2f, 0.4f, 0.6f, 0.8f));
    RenderTarget::setActivePair(&first, &second);
    engine::gfx::drawCoveringQuad(4, 4, both, 0, fullQuad());
    EXPECT_EQ(RenderTarget::active(), &first);
    for (const Vec4& p : device->readPixelsFloat(0, 0, 4, 4)) EXPECT_EQ(p, Vec4(-2.5f, 0.125f, 3, 1));
    // Read-back takes the active target, and after the pair that is `first`, so `second` has to be
    // made active to be read.
    RenderTarget::setActive(&second);
    const auto seconds = device->readPixelsFloat(0, 0, 6, 5);
    ASSERT_EQ(seconds.size(), 30u);
    for (size_t i = 0; i < seconds.size(); ++i) {
        // The second image is 6 wide: i = 9 is column 3, row 1 and drawn; i = 10 is column 4 and i
        // = 24 is row 4, both beyond the 4x4 target and still blue.
        const bool drawn = i % 6 < 4 && i / 6 < 4;
        // 0.2, 0.4, 0.6 and 0.8 are whole steps of 1/255 (51, 102, 153, 204), so storing them in 8
        // bits loses nothing.
        const Vec4 expected = drawn ? Vec4(51, 102, 153, 204) / 255.0f : Vec4(0, 0, 1, 1);
        EXPECT_NEAR(glm::length(seconds[i] - expected), 0, 1e-6) << i;
    }

    // Alone again: the second image keeps what the pair drew.
    both.setVector("_first", Vec4(1, 2, 3, 4));
    // Zeros would overwrite the second image's colours if it were still attached in the next draw.
    both.setVector("_second", Vec4(0, 0, 0, 0));
    RenderTarget::setActive(&first);
    engine::gfx::drawCoveringQuad(4, 4, both, 0, fullQuad());
    for (const Vec4& p : device->readPixelsFloat(0, 0, 4, 4)) EXPECT_EQ(p, Vec4(1, 2, 3, 4));
    RenderTarget::setActive(&second);
    EXPECT_NEAR(glm::length(device->readPixelsFloat(0, 0, 1, 1).at(0) - Vec4(51, 102, 153, 204) / 255.0f), 0, 1e-6);
    RenderTarget::setActive(nullptr);
}

// GL limits drawing to the area shared by all attached images, so a second image 2 wide would cut
// the 4 wide target down to its left half. The pair is refused with one log line instead, and
// `first` is drawn alone at full size.
TEST_F(TargetQuadTest, ASecondImageSmallerThanTheTargetIsRefusedAndOnlyTheTargetDrawn) {
    RenderTarget first(4, 4, RenderTargetFormat::RGBA8, false), small(2, 4, RenderTargetFormat::RGBA8, false);
    engine::LogCapture log;
    Material both("TwoOutputs");
    both.setVector("_first", Vec4(1, 0, 0, 1));
    both.setVector("_second", Vec4(0, 1, 0, 1));
    RenderTarget::setActivePair(&first, &small);
    EXPECT_EQ(log.lines().size(), 1u);
    engine::gfx::drawCoveringQuad(4, 4, both, 0, fullQuad());
    for (const Vec4& p : device->readPixelsFloat(0, 0, 4, 4)) EXPECT_EQ(p, Vec4(1, 0, 0, 1));  // all four columns
    RenderTarget::setActive(&small);
    for (const Vec4& p : device->readPixelsFloat(0, 0, 2, 4)) EXPECT_EQ(p, Vec4(0, 0, 0, 0));  // untouched
    RenderTarget::setActive(nullptr);
}

// A swapped-in image does not hold the old pixels outside a partial quad, so a covering draw
// smaller than its target must still bring them through.
TEST_F(TargetQuadTest, ACoveringQuadSmallerThanItsTargetKeepsThePixelsOutsideIt) {
    RenderTarget target(4, 4, RenderTargetFormat::RGBAHalf, false);
    target.setFilter(engine::gfx::FilterMode::Point);
    Material add("Accumulate");
    add.setTexture("_previous", &target);
    add.setVector("_amount", Vec4(1, 0, 0, 0));
    RenderTarget::setActive(&target);
    RenderTarget::clear(false, true, Color(0, 0, 0, 0.5f));
    engine::gfx::drawCoveringQuad(2, 4, add, 0, fullQuad());  // the left half only
    const auto pixels = device->readPixelsFloat(0, 0, 4, 4);
    RenderTarget::setActive(nullptr);
    // Only red is added, and only in columns 0 and 1: pixel 5 expects (1, 0, 0, 0.5), while pixel
    // 6 keeps the cleared (0, 0, 0, 0.5).
    for (size_t i = 0; i < pixels.size(); ++i) EXPECT_EQ(pixels[i], Vec4(i % 4 < 2 ? 1 : 0, 0, 0, 0.5f)) << i;
}

// The target gets a red bottom row under green ones, so a copy turned upside down would swap the
// two colours in the texture.
TEST_F(TargetQuadTest, ReadPixelsCopiesTheTargetBottomRowFirstIntoTheTexture) {
    RenderTarget target(4, 4, RenderTargetFormat::RGBA8, false);
    Material red("UnitOrtho");
    red.setColor(Color(1, 0, 0, 1));
    engine::gfx::QuadVertices quad;
    quad[0].position = {0, 0, 0};
    quad[1].position = {1, 0, 0};
    quad[2].position = {1, 1, 0};
    quad[3].position = {0, 1, 0};
    RenderTarget::setActive(&target);
    RenderTarget::clear(false, true, Color(0, 1, 0, 1));
    engine::gfx::drawQuad(4, 1, red, 0, quad);  // the bottom row only

    engine::gfx::Texture texture(6, 6);
    // Takes 4x2 pixels from the target's (0, 0) to the texture's (1, 2): the red row 0 lands in
    // texture row 2 and the green row 1 in row 3, in columns 1 to 4. It reads the active target,
    // so it has to come before the target is deactivated.
    texture.readPixels(0, 0, 4, 2, 1, 2);
    RenderTarget::setActive(nullptr);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            const uint8_t* p = texture.pixelBytes(x, y);
            const bool copied = x >= 1 && x < 5 && (y == 2 || y == 3);
            // Outside the copied block even alpha is expected to be 0, as in a new texture that
            // nothing has written.
            const int r = copied && y == 2 ? 255 : 0, g = copied && y == 3 ? 255 : 0, a = copied ? 255 : 0;
            EXPECT_EQ(p[0], r) << x << "," << y;
            EXPECT_EQ(p[1], g) << x << "," << y;
            EXPECT_EQ(p[3], a) << x << "," << y;
        }
    }
}

TEST_F(TargetQuadTest, ReadPixelsKeepsToTheTargetAndTheTexture) {
    RenderTarget target(4, 4, RenderTargetFormat::RGBA8, false);
    RenderTarget::setActive(&target);
    RenderTarget::clear(false, true, Color(1, 1, 1, 1));
    engine::gfx::Texture texture(3, 3);
    // Cutting the rectangle must not move what is left. Source column 2 goes to texture column 1
    // and source row -1 to texture row 0, so that row stays empty and target row 0 still lands in
    // row 1.
    texture.readPixels(2, -1, 10, 10, 1, 0);  // runs off the target and off the texture
    RenderTarget::setActive(nullptr);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const bool copied = x >= 1 && y >= 1;  // target columns 2-3, rows 0-1 land at (1..2, 1..2)
            EXPECT_EQ(texture.pixelBytes(x, y)[0], copied ? 255 : 0) << x << "," << y;
        }
    }
}

}  // namespace
