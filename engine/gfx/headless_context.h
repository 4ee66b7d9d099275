// headless_context.h: an OpenGL context without a window, for tests, benchmarks and offscreen frames.
//
// Opens Mesa's surfaceless EGL platform, creates an OpenGL 3.3 core context and makes it current
// on the calling thread for the object's lifetime. It has no default framebuffer: whoever draws
// "frames" with it gives the Device an offscreen frame (Device::useOffscreenFrame).
// Depends on: libEGL (Mesa).
#pragma once

#include <memory>

namespace engine::gfx {

class HeadlessContext {
public:
    // Throws std::runtime_error naming the EGL step that failed (no display, no 3.3 core context).
    HeadlessContext();
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine::gfx
