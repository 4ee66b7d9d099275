// window.cpp: SDL window and GL context, the input and render hooks, the real-time frame loop.
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/audio/sound_buses.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/gfx/device.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/frame_renderer.h"
#include "engine/platform/input.h"
#include "engine/platform/interface_keys.h"
#include "engine/platform/interface_pad.h"
#include "engine/platform/sdl_gamepad.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/shader_warm_up.h"
#include "engine/ui/interface_system.h"

namespace engine::platform {

namespace {
[[noreturn]] void fail(const std::string& step) {
    const std::string reason = SDL_GetError();
    throw std::runtime_error("game window: " + step + " failed: " + reason);
}
// What the environment says about the missing display: no display named, or the one named.
std::string missingDisplay() {
    std::string named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        // Unset and empty variables count alike. With DISPLAY=:0 and WAYLAND_DISPLAY empty, the
        // text names only DISPLAY=:0.
        if (!value || !*value) continue;
        named += (named.empty() ? "" : ", ") + std::string(variable) + "=" + value;
    }
    if (named.empty()) return "no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return "no display to open a window on: " + named + " could not be opened";
}

// SDL falls back to its offscreen driver when no display answers: a window there shows nothing,
// and the game would run unseen. Only a player who asks for it through SDL_VIDEODRIVER gets it.
bool showsNothing(const char* driver) {
    if (!driver) return true;
    if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // SDL_VIDEODRIVER may hold a comma-separated list, so the driver is searched for within it:
    // "x11,offscreen" counts as asking for offscreen.
    return !asked || !std::strstr(asked, driver);
}

}  // namespace

GameWindow::GameWindow(Engine& engine, const WindowOptions& options)
    : m_engine(engine),
      m_options(options),
      m_windowedW(std::max(options.width, 1)),
      m_windowedH(std::max(options.height, 1)) {
    // Touches stay touches and the mouse stays the mouse: the interface gets both, once each.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplayError(missingDisplay() + " (" + SDL_GetError() + ")");
    if (showsNothing(SDL_GetCurrentVideoDriver())) {
        // The subsystem did start, and the destructor does not run for a constructor that throws,
        // so it is shut down here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplayError(missingDisplay());
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(options.width, 1), std::max(options.height, 1), flags);
    if (!m_window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("opening the window");
    }
    // The surface below reads iconSize rows of iconSize * 4 bytes straight from the vector, so the
    // size must match exactly: an icon of 32 needs 4096 bytes. Any other size leaves the window
    // without this icon.
    if (!options.icon.empty() && options.icon.size() == static_cast<size_t>(options.iconSize) * options.iconSize * 4) {
        // SDL copies the pixels into the window's own icon.
        if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(options.icon.data()),
                                                                   options.iconSize, options.iconSize, 32,
                                                                   options.iconSize * 4, SDL_PIXELFORMAT_RGBA32)) {
            SDL_SetWindowIcon(m_window, icon);
            SDL_FreeSurface(icon);
        }
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("creating an OpenGL 3.3 core context");
    }
    SDL_GL_SetSwapInterval(1);  // vsync where the driver offers it
    // Creating the context also made it current on this thread, and the device works on the
    // current context, so it cannot be built earlier.
    m_device = std::make_unique<gfx::Device>();
    m_warmUp = std::make_unique<ShaderWarmUp>(m_window);
    const Vec2 size = pixelSize();
    m_device->setWindowFrame(static_cast<int>(size.x), static_cast<int>(size.y));
    m_renderer = std::make_unique<FrameRenderer>(engine, *m_device);
    m_input = std::make_unique<SdlInput>();
    // Pads are a bonus: without the subsystem the game plays with keys, mouse and touch.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) m_pads = std::make_unique<SdlGamepads>();
    // An Input service that is already there is kept, together with its state.
    if (!engine.service<Input>()) engine.emplaceService<Input>();

    // Both hooks capture this object, so they must not outlive it; the destructor takes them out
    // of the engine.
    engine.setInputHook([this](Scene& scene) { pumpEvents(scene); });
    engine.setRenderHook([this](Scene& scene) {
        const Vec2 pixels = pixelSize();
        // The size is read anew for each frame, so a resized window is drawn at its new size.
        m_device->setWindowFrame(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        m_renderer->render(scene);
        SDL_GL_SwapWindow(m_window);
    });
}

// The order matters. The worker is joined first because it uses the window, and the hooks go
// before the objects they call. The renderer refers to the device, and the device's GL work needs
// the context, so they are released in that order, with the context and window after them.
GameWindow::~GameWindow() {
    m_warmUp.reset();
    m_engine.setInputHook(nullptr);
    m_engine.setRenderHook(nullptr);
    m_renderer.reset();
    m_device.reset();
    if (m_pads) {
        m_pads.reset();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::waitForShaderWarmUp() { return m_warmUp->wait(); }

Vec2 GameWindow::pixelSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test covers the
// desktop mode used here.
bool GameWindow::isFullscreen() const { return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0; }

void GameWindow::setFullscreen(bool on) {
    if (on != isFullscreen()) {
        // Saved before the switch, since afterwards SDL reports the full-screen size. Leaving full
        // screen restores these values, or the size from the options if the window was opened in
        // full screen.
        if (on) SDL_GetWindowSize(m_window, &m_windowedW, &m_windowedH);
        if (SDL_SetWindowFullscreen(m_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            logMessage(std::string("game window: cannot switch full screen: ") + SDL_GetError());
        } else if (!on) {
            SDL_SetWindowSize(m_window, m_windowedW, m_windowedH);  // not every desktop gives it back
        }
    }
    // Stored because followSettings() runs right after windowKeys() in the same frame: with the
    // old value still in the settings it would undo the switch at once.
    if (!m_options.fullscreenKey.empty()) m_engine.settings().setInt(m_options.fullscreenKey, on ? 1 : 0);
}

float GameWindow::interfaceScale() const {
    const int percent =
        m_options.interfaceScaleKey.empty() ? 0 : m_engine.settings().getInt(m_options.interfaceScaleKey);
    // A percentage outside 100 to 200, including the 0 used when no key is configured, means the
    // scale is derived from the display.
    if (percent >= 100 && percent <= 200) return static_cast<float>(percent) / 100.0f;
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(m_window);
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !(dpi > 0)) return 1.0f;
    // 96 dpi is scale 1. A display of 110 dpi gives 1.146, times 4 is 4.58, which rounds to 5 and
    // yields 1.25; 300 dpi would give 3.25 and is held at 2.
    return std::clamp(std::round(dpi / 96.0f * 4.0f) / 4.0f, 1.0f, 2.0f);  // in steps of 25 %
}

void GameWindow::windowKeys(const Input& input) {
    // Enter counts only if Alt was down when that key was typed. Since keysPressed leaves out
    // repeats, holding the keys switches once, not on every repeat.
    const bool altEnter = (input.keysPressed.count(SDLK_RETURN) > 0 && input.typedWith(SDLK_RETURN, Input::kAlt)) ||
                          (input.keysPressed.count(SDLK_KP_ENTER) > 0 && input.typedWith(SDLK_KP_ENTER, Input::kAlt));
    if (input.keysPressed.count(SDLK_F11) > 0 || altEnter) setFullscreen(!isFullscreen());
}

void GameWindow::followSettings() {
    // As long as the key has never been stored, the window keeps the mode it was opened in.
    if (!m_options.fullscreenKey.empty() && m_engine.settings().hasKey(m_options.fullscreenKey)) {
        const bool wanted = m_engine.settings().getInt(m_options.fullscreenKey) != 0;
        if (wanted != isFullscreen()) setFullscreen(wanted);
    }
    // Set in every frame, so a changed setting or a move to a display with another density takes
    // effect without a restart.
    m_engine.service<ui::InterfaceSystem>()->setScale(interfaceScale(), kMinTextPixels);
}

// Runs as the engine's input hook. It drains SDL's queue into the input collectors, publishes
// their state in the Input service, lets the window's own keys and the settings act, and hands the
// result to the interface last, so the interface already works with this frame's scale.
void GameWindow::pumpEvents(Scene& scene) {
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(m_window, &pointsW, &pointsH);
    const Vec2 pixels = pixelSize();
    // Mouse events come in window units and the interface works in pixels: 1280 units over 2560
    // pixels give a factor of 2. A zero size falls back to 1 instead of dividing by zero.
    const Vec2 perPoint(pointsW > 0 ? pixels.x / static_cast<float>(pointsW) : 1.0f,
                        pointsH > 0 ? pixels.y / static_cast<float>(pointsH) : 1.0f);
    m_input->beginFrame();
    if (m_pads) m_pads->beginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Keys, text, mouse, controllers, touches and gestures; not window or device notices.
        if (event.type >= SDL_KEYDOWN && event.type < SDL_CLIPBOARDUPDATE) m_lastInputTicks = SDL_GetTicks64();
        if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            m_open = false;
        }
        if (event.type == SDL_WINDOWEVENT) {
            const auto what = event.window.event;
            if (what == SDL_WINDOWEVENT_FOCUS_LOST || what == SDL_WINDOWEVENT_MINIMIZED) m_focused = false;
            if (what == SDL_WINDOWEVENT_FOCUS_GAINED || what == SDL_WINDOWEVENT_RESTORED) m_focused = true;
        }
        // With scripted input the real devices are not passed on, but the close, focus and
        // input-time handling above still applies.
        if (m_options.scriptedInput) continue;
        // Pads are asked first, and every event they take, plugging in or out included, makes the
        // gamepad the last device.
        if (m_pads && m_pads->handle(event)) {
            m_lastDevice = Input::Device::Gamepad;
            continue;
        }
        // Finger events lie above this range, so touching the screen leaves the last device as it
        // was.
        if (event.type >= SDL_KEYDOWN && event.type <= SDL_MOUSEWHEEL) m_lastDevice = Input::Device::KeyboardMouse;
        m_input->handle(event, pixels, perPoint);
    }
    audio::SoundBuses::of(m_engine).setMuted(!m_focused);
    Input& input = *m_engine.service<Input>();
    m_input->writeTo(input);
    // Must follow m_input->writeTo(), which assigns the scroll; the pads add the right stick's
    // share to it.
    if (m_pads) m_pads->writeTo(input);
    input.lastDevice = m_lastDevice;
    // A scripted run counts as focused even while its window is in the background. The muting
    // above still follows the real focus.
    input.windowFocused = m_focused || m_options.scriptedInput;
    windowKeys(input);
    followSettings();
    auto& interface = *m_engine.service<ui::InterfaceSystem>();
    interface.handlePointer(scene, m_input->pointer(), pixels);
    applyInterfaceKeys(input, scene, interface, pixels);
    applyInterfacePad(input, scene, interface, pixels);
}

// Each pass runs one engine frame, which reaches the window through the two hooks, and then waits
// as long as the pacer says. Closing the window and a quit request are both noticed only between
// frames.
void GameWindow::run() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto seconds = [frequency] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(m_window);
    // A refresh rate of 0 tells the pacer that the display's rate is unknown.
    FramePacer pacer(display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0);
    double last = seconds();
    while (m_open && !m_engine.quitRequested()) {
        const double now = seconds();
        // After a long stall the game advances by at most MaxFrameSeconds; the rest is dropped,
        // not caught up, because last moves to now in full.
        const double dt = std::min(now - last, MaxFrameSeconds);
        last = now;
        m_engine.frame(dt);
        // In the background, or paused or in a menu with no input for a while, the game idles at a
        // low frame rate; input brings the full rate back at once.
        const Scene* scene = m_engine.activeScene();
        const bool waiting = m_engine.clock().timeScale() == 0 || (scene && scene->waitsForInput());
        const bool quiet = SDL_GetTicks64() - m_lastInputTicks > QuietMilliseconds;
        // Losing the input focus idles at once, while a paused or waiting game must also have been
        // without input for QuietMilliseconds.
        const bool idle = !(SDL_GetWindowFlags(m_window) & SDL_WINDOW_INPUT_FOCUS) || (waiting && quiet);
        // The clock is read again so that the pacer gets the time the frame ended, not the time it
        // began.
        const double wait = pacer.waitAfterFrame(seconds(), idle);
        // The wait is in seconds and SDL takes whole milliseconds, so 0.0125 becomes 12. The idle
        // branch passes no event pointer, which leaves the waking event in the queue for the next
        // pumpEvents().
        if (wait <= 0) continue;
        // An idle wait ends early when input comes, so the game answers at once.
        if (idle)
            SDL_WaitEventTimeout(nullptr, static_cast<int>(wait * 1000));
        else
            SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
}

}  // namespace engine::platform
