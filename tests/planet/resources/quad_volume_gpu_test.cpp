// The three quad passes over a bounding volume on the real GL path: each pixel of the target
// reads back what the corners' coordinates interpolate to at its centre, so the corners are where
// the table puts them (volume corner 0 at the top left, unit 0 from (0, 0) there, flip mirroring
// it), on units 0, 1 and 2 of each variant. A volume short of corners draws nothing.
#include <gtest/gtest.h>

#include <functional>

#include "../gpu_fixture.h"
#include "engine/core/log.h"
#include "engine/gfx/render_target.h"
#include "planet/resources/global.h"
#include "planet/terrain/bounding_volume.h"

namespace planet {
namespace {

using engine::Vec3;
using engine::Vec4;
using engine::gfx::Material;
using engine::gfx::RenderTarget;
using engine::gfx::RenderTargetFormat;

using QuadVolumeGpuTest = planettest::PlanetGpuTest;

// With four pixels a side, the pixel centres lie at 1/8, 3/8, 5/8 and 7/8 of the quad.
constexpr int kSize = 4;

// A parallelogram volume with small, distinct coordinates (exact in half floats).
CBoundingVolume volume() {
    // Corners run clockwise from the top left. In each list the opposite corners have equal sums,
    // for example corners 0 and 2 and corners 1 and 3 of the vertices both give (0, 2, 3). The
    // coordinates therefore vary linearly over the whole quad, and the result does not depend on
    // which diagonal splits it into triangles.
    CBoundingVolume v;
    v.vertices = {{-2, 3, 1}, {2, 3, 1.5f}, {2, -1, 2}, {-2, -1, 1.5f}};
    v.uvs = {{0.25f, 0.5f}, {0.75f, 0.5f}, {0.75f, 1}, {0.25f, 1}};
    v.exvertices = {{-3, 4, 0}, {3, 4, 1}, {3, -2, 2}, {-3, -2, 1}};
    return v;
}

// The expected values go round the other way from the volume's corners, from the top left down and
// then right, which is why the table lists volume corners 0, 3, 2, 1.
struct QuadCase {
    const char* name;
    std::function<void(const Material&, const CBoundingVolume&)> draw;
    int unit;
    Vec3 topLeft, bottomLeft, bottomRight, topRight;  // the four quad vertices' values
};

TEST_F(QuadVolumeGpuTest, EveryUnitCarriesItsCornersToTheirPlaces) {
    const CBoundingVolume v = volume();
    // The flip is captured by value, because the returned lambda is called after this one has
    // returned.
    auto plain = [](bool flip) {
        return [flip](const Material& m, const CBoundingVolume& vol) {
            CGlobal::RenderQuadVolume(kSize, kSize, m, vol, flip);
        };
    };
    auto exCoord = [](const Material& m, const CBoundingVolume& vol) {
        CGlobal::RenderQuadVolumeExCoord(kSize, kSize, m, vol, false);
    };
    // The expected v runs from 0.25 to 0.75 while the volume's own runs from 0.5 to 1, so passing
    // the volume's uvs through unchanged would fail. The u range is the same in both and could not
    // show the difference.
    auto exUv = [](bool flip) {
        return [flip](const Material& m, const CBoundingVolume& vol) {
            CGlobal::RenderQuadVolumeExUv(kSize, kSize, 4, m, vol, flip);
        };
    };
    const Vec3 uv0(0.25f, 0.5f, 0), uv1(0.75f, 0.5f, 0), uv2(0.75f, 1, 0), uv3(0.25f, 1, 0);
    const QuadCase cases[] = {
        {"unit 0", plain(false), 0, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
        {"unit 0 flipped", plain(true), 0, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}},
        {"unit 1: the corners", plain(false), 1, v.vertices[0], v.vertices[3], v.vertices[2], v.vertices[1]},
        {"unit 1 flipped is the same", plain(true), 1, v.vertices[0], v.vertices[3], v.vertices[2], v.vertices[1]},
        {"unit 2: the uvs", plain(false), 2, uv0, uv3, uv2, uv1},
        {"extended corners on unit 1", exCoord, 1, v.exvertices[0], v.exvertices[3], v.exvertices[2], v.exvertices[1]},
        {"extended corners keep unit 2", exCoord, 2, uv0, uv3, uv2, uv1},
        {"inset uvs on unit 2",
         exUv(false),
         2,
         {0.25f, 0.25f, 0},
         {0.25f, 0.75f, 0},
         {0.75f, 0.75f, 0},
         {0.75f, 0.25f, 0}},
        {"inset uvs ignore flip",
         exUv(true),
         2,
         {0.25f, 0.25f, 0},
         {0.25f, 0.75f, 0},
         {0.75f, 0.75f, 0},
         {0.75f, 0.25f, 0}},
        {"inset uvs keep the corners", exUv(false), 1, v.vertices[0], v.vertices[3], v.vertices[2], v.vertices[1]},
    };
    for (const QuadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A half-float target keeps the negative coordinates and those above 1, which an 8-bit
        // format would clamp.
        RenderTarget target(kSize, kSize, RenderTargetFormat::RGBAHalf, false);
        RenderTarget::setActive(&target);
        Material probe("UnitProbe");
        probe.setFloat("_unit", static_cast<float>(c.unit));
        c.draw(probe, v);
        // The pixels are read from the active target, so this has to come before the target is
        // released.
        const std::vector<Vec4> pixels = device->readPixelsFloat(0, 0, kSize, kSize);
        RenderTarget::setActive(nullptr);
        ASSERT_EQ(pixels.size(), static_cast<size_t>(kSize * kSize));
        for (int y = 0; y < kSize; ++y) {  // read-back row 0 is the bottom row
            for (int x = 0; x < kSize; ++x) {
                // These are the fractions from the left and from the bottom at the pixel's centre.
                // For unit 0 unflipped, pixel (0, 0) has s = t = 0.125 and expects (0, 1, 0) + (1,
                // 0, 0) * 0.125 + (0, -1, 0) * 0.125 = (0.125, 0.875, 0).
                const float s = (x + 0.5f) / kSize, t = (y + 0.5f) / kSize;
                const Vec3 expected =
                    c.bottomLeft + (c.bottomRight - c.bottomLeft) * s + (c.topLeft - c.bottomLeft) * t;
                const Vec4 got = pixels[static_cast<size_t>(y * kSize + x)];
                // Half floats between 2 and 4 are 1/512 apart, about 0.002, so the tolerance
                // allows roughly two such steps.
                EXPECT_NEAR(glm::length(Vec3(got) - expected), 0.0f, 4e-3f) << "pixel " << x << ", " << y;
            }
        }
    }
}

TEST_F(QuadVolumeGpuTest, AVolumeShortOfCornersDrawsNothing) {
    CBoundingVolume shortVolume = volume();
    shortVolume.vertices.pop_back();
    // This volume keeps its four plain corners and lacks only the extended ones, so the extended
    // pass has to check the list it draws from.
    CBoundingVolume noExtended = volume();
    noExtended.exvertices.clear();
    RenderTarget target(kSize, kSize, RenderTargetFormat::RGBAHalf, false);
    RenderTarget::setActive(&target);
    // No coordinate of the volume reaches 9, its largest being 4, so any pixel drawn would differ
    // from the clear colour.
    RenderTarget::clear(false, true, engine::Color(9, 9, 9, 9));
    Material probe("UnitProbe");
    engine::LogCapture log;
    CGlobal::RenderQuadVolume(kSize, kSize, probe, shortVolume, false);
    CGlobal::RenderQuadVolumeExCoord(kSize, kSize, probe, noExtended, false);
    CGlobal::RenderQuadVolumeExUv(kSize, kSize, 4, probe, shortVolume, false);
    // The text is the common start of the three functions' names, so a single count covers one
    // message from each call.
    EXPECT_EQ(log.count("[ORRERY1] RenderQuadVolume"), 3);
    // The comparison can be exact because a half float holds 9 without rounding.
    for (const Vec4& p : device->readPixelsFloat(0, 0, kSize, kSize)) EXPECT_EQ(p, Vec4(9));
    RenderTarget::setActive(nullptr);
}

}  // namespace
}  // namespace planet
