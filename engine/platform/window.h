// window.h: the game in a window: SDL2, an OpenGL 3.3 core context, the device, and the frame loop.
//
// A GameWindow opens a resizable, hi-DPI aware window (or a fullscreen one at the desktop's size)
// with vsync, creates the GPU device on its context, has the shaders of the first frames prepared
// beside it (shader_warm_up.h) and installs two engine hooks:
//   input:  SDL's events -> the engine's platform::Input service (touches, mouse, keys), then
//           ui::InterfaceSystem::handlePointer for this frame's pointer;
//   render: the frame renderer (3D view, interface, screenshots), then the buffer swap.
// Each frame the window also applies the interface keys (interface_keys.h) and its own:
//   F11, Alt+Enter  window <-> full screen (kept in the settings under fullscreenKey, if given;
//                   a change of that setting by the game switches the window too);
// and scales the whole interface by the setting under interfaceScaleKey (percent, 100 to 200;
// 0 or missing: from the display's DPI, 96 dpi being 100 %), its text never below kMinTextPixels.
// Losing the keyboard focus or being minimised mutes the game's sound (audio/sound_buses.h) and
// tells the scene through Input::windowFocused (unless its input is scripted); coming back
// unmutes it.
// run() drives engine frames with the real elapsed time, at most MaxFrameSeconds per frame, until
// the window is closed or engine.requestQuit(); frames start no more often than the display
// refreshes, and five times a second (woken early by input) while the window has no focus, or while the game is paused
// or in a scene that waits for input (a menu) and no input came for QuietMilliseconds
// (frame_pacer.h). Code that drives frames itself (a scripted run in
// a window) calls the engine's frame functions and checks isOpen().
// Depends on: engine/core/engine.h, engine/gfx/device.h, frame_renderer.h, sdl_input.h,
// shader_warm_up.h, SDL2.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/input.h"

struct SDL_Window;

namespace engine {
class Engine;
class Scene;
namespace gfx {
class Device;
}
}  // namespace engine

namespace engine::platform {

class FrameRenderer;
class SdlInput;
class ShaderWarmUp;
class SdlGamepads;

// No display to show a window on: SDL found none (or only its offscreen and dummy drivers, which
// show nothing, when nobody asked for them through SDL_VIDEODRIVER). what() names the cause.
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Fission Control";
    int width = 1280, height = 720;  // window units; ignored when fullscreen
    bool fullscreen = false;
    // The window's own icon: iconSize x iconSize RGBA pixels, top row first; none when empty.
    std::vector<uint8_t> icon;
    int iconSize = 0;
    // Settings keys of the display mode and the interface scale; empty: not kept.
    std::string fullscreenKey;
    std::string interfaceScaleKey;
    // The scene's input comes from a script (a scenario or a replay watched in the window): the
    // viewer's keys, pointer, touches and pads reach nothing, and the scene is told the window has
    // the focus whichever window has it.
    bool scriptedInput = false;
};

class GameWindow {
public:
    static constexpr double MaxFrameSeconds = 0.25;
    static constexpr uint64_t QuietMilliseconds = 1000;
    static constexpr int kMinTextPixels = 14;

    // Throws NoDisplayError when there is no display, std::runtime_error with SDL's reason when no
    // window or GL 3.3 context can be made.
    GameWindow(Engine& engine, const WindowOptions& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Runs frames until the window closes or the engine is asked to quit.
    void run();
    bool isOpen() const { return m_open; }

    bool isFullscreen() const;
    // Switches to full screen at the desktop's size, or back to the window.
    void setFullscreen(bool on);
    // The interface scale the window applies now (1 = 100 %).
    float interfaceScale() const;

    // The drawable size in pixels.
    Vec2 pixelSize() const;
    gfx::Device& device() { return *m_device; }
    // Waits until the shaders of the first frames are prepared (shader_warm_up.h); true when they were.
    bool waitForShaderWarmUp();
    FrameRenderer& renderer() { return *m_renderer; }

private:
    void pumpEvents(Scene& scene);
    void windowKeys(const class Input& input);
    void followSettings();
    Engine& m_engine;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;  // SDL_GLContext
    std::unique_ptr<gfx::Device> m_device;
    std::unique_ptr<FrameRenderer> m_renderer;
    std::unique_ptr<SdlInput> m_input;
    std::unique_ptr<SdlGamepads> m_pads;  // game controllers; none when SDL cannot offer them
    std::unique_ptr<ShaderWarmUp> m_warmUp;
    WindowOptions m_options;
    bool m_open = true;
    uint64_t m_lastInputTicks = 0;  // SDL ticks of the last input event
    bool m_focused = true;
    Input::Device m_lastDevice = Input::Device::KeyboardMouse;  // what the player used last
    int m_windowedW = 0, m_windowedH = 0;                       // the window's size before it went full screen
};

}  // namespace engine::platform
