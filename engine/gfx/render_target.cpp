/*
 * Passes target operations on to the current Gpu and skips the GPU work when there is none, while
 * g_active and the live-object count are kept up either way.
 */
#include "engine/gfx/render_target.h"

#include "engine/gfx/gpu.h"
#include "engine/gfx/live_objects.h"

namespace engine::gfx {

namespace {
RenderTarget* g_active = nullptr;
}

RenderTarget::RenderTarget(int width, int height, RenderTargetFormat format, bool depth)
    : SampledImage(width, height, WrapMode::Clamp), m_format(format), m_depth(depth) {
    ++liveObjects().renderTargets;
}

RenderTarget::~RenderTarget() {
    --liveObjects().renderTargets;
    // Done before the image is released, so g_active does not go on pointing at a destroyed
    // target.
    if (g_active == this) setActive(nullptr);
    if (m_gpu.texture != 0) {
        if (Gpu* gpu = Gpu::current()) gpu->releaseRenderTarget(m_gpu);
    }
}

void RenderTarget::create() {
    // The created() test makes a repeated call harmless: an image that exists is not allocated
    // again.
    if (Gpu* gpu = Gpu::current(); gpu && !created()) gpu->allocate(*this);
}

RenderTarget* RenderTarget::active() { return g_active; }

void RenderTarget::setActive(RenderTarget* target) {
    g_active = target;
    if (Gpu* gpu = Gpu::current()) gpu->setActive(target);
}

void RenderTarget::setActivePair(RenderTarget* target, RenderTarget* second) {
    g_active = target;
    if (Gpu* gpu = Gpu::current()) gpu->setActivePair(target, second);
}

void RenderTarget::clear(bool clearDepth, bool clearColor, Color color) {
    if (Gpu* gpu = Gpu::current()) gpu->clear(clearDepth, clearColor, color);
}

}  // namespace engine::gfx
