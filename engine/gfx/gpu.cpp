#include "engine/gfx/gpu.h"

#include "engine/gfx/live_objects.h"

namespace engine::gfx {

namespace {
Gpu* g_current = nullptr;
}

Gpu* Gpu::current() { return g_current; }
void Gpu::setCurrent(Gpu* gpu) { g_current = gpu; }

LiveObjects& liveObjects() {
    static LiveObjects counts;
    return counts;
}

}  // namespace engine::gfx
