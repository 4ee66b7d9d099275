// headless_frame.h: frames drawn offscreen through EGL, for runs without a window.
//
// A HeadlessFrame opens a surfaceless GL context and a device with an offscreen frame of the given
// size and installs the engine's render hook. Drawing every frame is optional: a scripted run
// that only needs screenshots draws just the frames that have one pending, and has no offscreen
// frame (the device's frame size is 0 x 0) until it draws the first. Screenshots work as in
// a window (see screenshot.h). Every frame, drawn or not, ends once the GPU has done the work the
// frame asked of it, as a window's frame does at its swap: so a frame's time holds its own GPU
// work (work that nothing reads back would otherwise run, and be timed, in the frames after it).
// The render hook is removed when the frame source goes.
// Depends on: engine/gfx (headless context, device), frame_renderer.h.
#pragma once

#include <memory>

namespace engine {
class Engine;
namespace gfx {
class Device;
class HeadlessContext;
}  // namespace gfx
}  // namespace engine

namespace engine::platform {

class FrameRenderer;

class HeadlessFrame {
public:
    enum class Drawing { EveryFrame, OnlyForScreenshots };
    // Throws std::runtime_error when no headless GL context can be had.
    HeadlessFrame(Engine& engine, int width, int height, Drawing drawing = Drawing::EveryFrame);
    ~HeadlessFrame();
    HeadlessFrame(const HeadlessFrame&) = delete;
    HeadlessFrame& operator=(const HeadlessFrame&) = delete;

    gfx::Device& device() { return *m_device; }
    FrameRenderer& renderer() { return *m_renderer; }
    // Frames drawn so far.
    int framesDrawn() const { return m_drawn; }

private:
    Engine& m_engine;
    std::unique_ptr<gfx::HeadlessContext> m_context;
    std::unique_ptr<gfx::Device> m_device;
    std::unique_ptr<FrameRenderer> m_renderer;
    int m_drawn = 0;
};

}  // namespace engine::platform
