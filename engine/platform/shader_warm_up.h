// shader_warm_up.h: has the driver prepare the shaders of the first frames on a worker thread.
//
// A driver may compile a shader for each render state it is drawn in, on the draw that first needs
// it; Mesa's llvmpipe does, taking about a tenth of a second for the lit material and most of one
// for the interface, and keeps what it compiled in its disk cache. Every frame draws the 3D view
// first, then the interface. A ShaderWarmUp opens a GL context of its own on the game's window,
// in a thread of its own, and draws there, onto no pixels (a triangle of three equal corners),
// the interface's triangles in the very state a frame draws them in (through the same
// InterfacePass), so that the interface's shader is compiled while the game thread compiles the
// 3D view's, and the first frame finds it in the cache. The game's own context is not touched;
// where the second context cannot be made, nothing is prepared and the first frame compiles as
// it would have.
// Depends on: engine/gfx/device.h, engine/ui (interface pass, draw list), SDL2.
#pragma once

#include <atomic>
#include <thread>

struct SDL_Window;

namespace engine::platform {

class ShaderWarmUp {
public:
    // Starts the worker on `window`, which must outlive this object.
    explicit ShaderWarmUp(SDL_Window* window);
    // Waits for the worker.
    ~ShaderWarmUp();
    ShaderWarmUp(const ShaderWarmUp&) = delete;
    ShaderWarmUp& operator=(const ShaderWarmUp&) = delete;

    // Waits until the worker is done; true when it drew everything it prepares.
    bool wait();

private:
    std::thread m_worker;
    std::atomic<bool> m_prepared{false};
};

}  // namespace engine::platform
