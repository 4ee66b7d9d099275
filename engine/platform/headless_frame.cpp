// headless_frame.cpp: EGL context, offscreen frame, render hook.
#include "engine/platform/headless_frame.h"

#include "engine/core/engine.h"
#include "engine/gfx/device.h"
#include "engine/gfx/headless_context.h"
#include "engine/platform/frame_renderer.h"

namespace engine::platform {

HeadlessFrame::HeadlessFrame(Engine& engine, int width, int height, Drawing drawing)
    : m_engine(engine), m_context(std::make_unique<gfx::HeadlessContext>()), m_device(std::make_unique<gfx::Device>()) {
    // A run that draws only for screenshots makes the frame's images (a few MiB at a usual size)
    // when the first one is drawn: many such runs never take one.
    if (drawing == Drawing::EveryFrame) m_device->useOffscreenFrame(width, height);
    m_renderer = std::make_unique<FrameRenderer>(engine, *m_device);
    engine.setRenderHook([this, drawing, width, height](Scene& scene) {
        if (drawing == Drawing::EveryFrame || m_renderer->screenshotPending()) {
            m_device->useOffscreenFrame(width, height);  // nothing to do once made
            m_renderer->render(scene);
            ++m_drawn;
        }
        m_device->finish();
    });
}

HeadlessFrame::~HeadlessFrame() {
    m_engine.setRenderHook(nullptr);
    m_renderer.reset();
    m_device.reset();
    m_context.reset();
}

}  // namespace engine::platform
