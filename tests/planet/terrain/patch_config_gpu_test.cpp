// The shared read-back pair on a real GL device: the render target is allocated as soon as the
// configuration is made, a P x P pass drawn into it comes back pixel for pixel into the read-back
// texture, and Destroy frees the GL objects.
#include <gtest/gtest.h>

#include "../gpu_fixture.h"
#include "engine/gfx/render_target.h"
#include "planet/terrain/patch_config.h"

namespace {

using engine::gfx::Material;
using engine::gfx::RenderTarget;

using PatchConfigGpuTest = planettest::PlanetGpuTest;

TEST_F(PatchConfigGpuTest, PackedHeightsComeBackPixelForPixel) {
    for (auto quality : {planet::en_PatchQuality::Minimum, planet::en_PatchQuality::Maximum}) {
        planet::CPatchConfig config(quality, planet::en_NormalQuality::Standard, true);
        const int p = config.LowResHeightMapSize();
        RenderTarget& rt = *config.LowResHeightmapRT();
        EXPECT_TRUE(rt.created());

        RenderTarget::setActive(&rt);
        Material coords("PixelCoord");
        fill(p, p, coords);
        config.LowResHeightmapTex()->readPixels(0, 0, p, p, 0, 0);
        RenderTarget::setActive(nullptr);

        int wrong = 0;
        for (int y = 0; y < p; ++y) {
            for (int x = 0; x < p; ++x) {
                const uint8_t* b = config.LowResHeightmapTex()->pixelBytes(x, y);
                wrong += b[0] != x || b[1] != y || b[2] != 128 || b[3] != 255;
            }
        }
        EXPECT_EQ(wrong, 0) << "patch size " << p;
    }
}

TEST_F(PatchConfigGpuTest, DestroyFreesTheGlObjects) {
    const int before = device->liveGpuObjects();
    planet::CPatchConfig config(planet::en_PatchQuality::Standard, planet::en_NormalQuality::Standard, false);
    EXPECT_EQ(device->liveGpuObjects(), before + 1);  // the target; the texture uploads when first used
    config.Destroy();
    EXPECT_EQ(device->liveGpuObjects(), before);
}

}  // namespace
