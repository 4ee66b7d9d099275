// input_activity.h: wakes the components that wait for the player.
//
// A component that only answers input (a key, a touch, the wheel, the pad, the window losing its
// focus, another kind of device) sleeps on InputActivity::of(engine).signal() while nothing of the
// kind comes. Before each frame's updates, once the frame's input is in (read from the window or
// scripted), the signal is raised if the Input service holds any of it, so the component gets its
// update in that frame as it would have awake.
// Depends on: engine/core (engine, wake_signal), input.h.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/wake_signal.h"
#include "engine/platform/input.h"

namespace engine::platform {

class InputActivity : public FrameObserver {
public:
    // The engine's, attached as a service on first use.
    static InputActivity& of(Engine& engine);

    explicit InputActivity(Engine& engine);
    ~InputActivity() override;
    InputActivity(const InputActivity&) = delete;
    InputActivity& operator=(const InputActivity&) = delete;

    WakeSignal& signal() { return m_signal; }

    // Whether `input` holds anything that a waiting component may answer, given the device used
    // in the frame before.
    static bool active(const Input& input, Input::Device deviceBefore);

    void frameBegun(const GameClock& /*before*/, double /*dt*/) override {}
    void updatesBeginning() override;
    void frameEnded() override {}

private:
    Engine& m_engine;
    const Input* m_input = nullptr;
    size_t m_servicesLookedAt = SIZE_MAX;  // the engine's service count at the last look for input
    WakeSignal m_signal;
    Input::Device m_device = Input::Device::KeyboardMouse;  // as the last frame left it
};

}  // namespace engine::platform
