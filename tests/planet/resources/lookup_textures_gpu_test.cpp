// The lookup textures on a real GL device: what a shader fetches from them, texel by texel, is
// the CPU bytes (row 0 of the pixels at v = 0), so the noise shaders see the hash in alpha and the
// gradient bytes in red, green and blue where they expect them.
#include <gtest/gtest.h>

#include "../gpu_fixture.h"
#include "engine/gfx/render_target.h"
#include "planet/resources/lookup_textures.h"

namespace {

using engine::gfx::Material;
using engine::gfx::RenderTarget;
using engine::gfx::RenderTargetFormat;
using engine::gfx::Texture;

using LookupTexturesGpuTest = planettest::PlanetGpuTest;

TEST_F(LookupTexturesGpuTest, ShadersFetchExactlyTheBuiltBytes) {
    for (const auto& tex : {planet::InitPermTexture(), planet::InitSimplexTexture()}) {
        RenderTarget target(tex->width(), tex->height(), RenderTargetFormat::RGBA8, false);
        RenderTarget::setActive(&target);
        Material copy("TexelCopy");
        copy.setTexture("_Tex", tex.get());
        fill(tex->width(), tex->height(), copy);
        Texture readBack(tex->width(), tex->height());
        readBack.readPixels(0, 0, tex->width(), tex->height(), 0, 0);
        RenderTarget::setActive(nullptr);
        EXPECT_EQ(readBack.bytes(), tex->bytes()) << tex->width() << " x " << tex->height();
    }
}

}  // namespace
