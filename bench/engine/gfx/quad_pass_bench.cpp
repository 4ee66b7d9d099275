// Speed of one full-target quad pass into a 256x256 half-float target, the inner step of terrain
// generation (one pass per noise octave), on the headless GL device. glFinish() inside the loop
// makes the measured time include the GPU's work, not just the command submission.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "engine/core/paths.h"
#include "engine/gfx/device.h"
#include "engine/gfx/headless_context.h"
#include "engine/gfx/material.h"
#include "engine/gfx/quad.h"
#include "engine/gfx/render_target.h"

namespace {

using namespace engine::gfx;

void quadPassIntoHalfFloatTarget(benchmark::State& state, int pass, bool readsItself) {
    HeadlessContext context;
    Device device;
    device.shaders().addFolder(engine::dataDir() / "tests" / "engine" / "gfx" / "shaders");
    RenderTarget target(256, 256, RenderTargetFormat::RGBAHalf, false);
    Material material(readsItself ? "Accumulate" : "QuadUnits");
    if (readsItself) material.setTexture("_previous", &target);
    QuadVertices quad;
    const engine::Vec3 corners[4] = {{-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {1, 1, 0}};
    for (int i = 0; i < 4; ++i) {
        quad[i].position = corners[i];
        quad[i].unit1 = corners[i] * 100.0f;
    }
    RenderTarget::setActive(&target);
    drawQuad(256, 256, material, pass, quad);  // builds the program outside the timing
    glFinish();
    for (auto _ : state) {
        drawQuad(256, 256, material, pass, quad);
        glFinish();
    }
    RenderTarget::setActive(nullptr);
    state.SetItemsProcessed(state.iterations() * 256 * 256);
}

void BM_QuadPassWritingUnitCoordinates(benchmark::State& state) { quadPassIntoHalfFloatTarget(state, 1, false); }
void BM_QuadPassReadingItsOwnTarget(benchmark::State& state) { quadPassIntoHalfFloatTarget(state, 0, true); }

BENCHMARK(BM_QuadPassWritingUnitCoordinates)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuadPassReadingItsOwnTarget)->Unit(benchmark::kMicrosecond);

}  // namespace
