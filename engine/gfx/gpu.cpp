/*
 * Keeps one process-wide pointer to the current device and forwards the free quad functions to it;
 * while the pointer is null they draw nothing. The pointer does not own the device.
 */
#include "engine/gfx/gpu.h"

#include "engine/gfx/live_objects.h"
#include "engine/gfx/quad.h"

namespace engine::gfx {

namespace {
Gpu* g_current = nullptr;
}

Gpu* Gpu::current() { return g_current; }
void Gpu::setCurrent(Gpu* gpu) { g_current = gpu; }

void drawQuad(int width, int height, const Material& material, int pass, const QuadVertices& vertices) {
    if (Gpu* gpu = Gpu::current()) gpu->drawQuad(width, height, material, pass, vertices);
}

void drawCoveringQuad(int width, int height, const Material& material, int pass, const QuadVertices& vertices) {
    if (Gpu* gpu = Gpu::current()) gpu->drawCoveringQuad(width, height, material, pass, vertices);
}

LiveObjects& liveObjects() {
    // Constructed on the first call, so objects created during static initialisation can already
    // count themselves.
    static LiveObjects counts;
    return counts;
}

}  // namespace engine::gfx
