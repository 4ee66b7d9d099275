// frame_renderer.h: one frame of the game on the GPU: the 3D view, then the interface over it,
// then any screenshot asked for.
//
// Made by whoever gives the engine a frame (the window, or a headless frame). It attaches the
// engine's InterfaceSystem and ScreenshotService if they are missing, and counts as the engine's
// frame source for screenshots while it lives.
// Depends on: engine/gfx (device, forward renderer), engine/ui (interface system, interface pass),
// screenshot.h.
#pragma once

#include "engine/gfx/forward_renderer.h"
#include "engine/ui/interface_pass.h"

namespace engine {
class Engine;
class Scene;
namespace gfx {
class Device;
}
namespace ui {
class InterfaceSystem;
}
}  // namespace engine

namespace engine::platform {

class ScreenshotService;

class FrameRenderer {
public:
    FrameRenderer(Engine& engine, gfx::Device& device);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Draws the scene into the device's frame and serves pending screenshots.
    void render(Scene& scene);
    // Whether a screenshot waits for the next frame (a headless frame draws only then).
    bool screenshotPending() const;

    gfx::ForwardRenderer& sceneRenderer() { return m_scene; }

private:
    gfx::Device& m_device;
    ui::InterfaceSystem& m_interface;
    ScreenshotService& m_screenshots;
    gfx::ForwardRenderer m_scene;
    ui::InterfacePass m_overlay;
};

}  // namespace engine::platform
