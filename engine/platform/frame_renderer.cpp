// frame_renderer.cpp: 3D view, interface, screenshots.
#include "engine/platform/frame_renderer.h"

#include "engine/core/engine.h"
#include "engine/gfx/device.h"
#include "engine/gfx/render_target.h"
#include "engine/platform/screenshot.h"
#include "engine/ui/interface_system.h"

namespace engine::platform {

namespace {
// Gives the engine's service of this type, attaching a default-constructed one if there is none.
template <class T>
T& serviceOf(Engine& engine) {
    if (T* existing = engine.service<T>()) return *existing;
    return engine.emplaceService<T>();
}
}  // namespace

FrameRenderer::FrameRenderer(Engine& engine, gfx::Device& device)
    : m_device(device),
      m_interface(serviceOf<ui::InterfaceSystem>(engine)),
      m_screenshots(serviceOf<ScreenshotService>(engine)),
      m_scene(device),
      m_overlay(device) {
    // The destructor undoes this, so the renderer counts as a frame source only while it exists.
    m_screenshots.addFrameSource();
}

FrameRenderer::~FrameRenderer() { m_screenshots.removeFrameSource(); }

bool FrameRenderer::screenshotPending() const { return m_screenshots.pending(); }

void FrameRenderer::render(Scene& scene) {
    // A render target left active by earlier drawing would otherwise receive this frame.
    gfx::RenderTarget::setActive(nullptr);
    const int width = m_device.frameWidth(), height = m_device.frameHeight();
    m_scene.render(scene);
    // Drawn after the scene so that the interface lies over it.
    m_overlay.draw(m_interface.draw(scene, Vec2(width, height)), width, height);
    // Read back last, so the picture holds both scene and interface, and only when a screenshot is
    // waiting.
    if (m_screenshots.pending()) m_screenshots.writePending(width, height, m_device.readFrame());
}

}  // namespace engine::platform
