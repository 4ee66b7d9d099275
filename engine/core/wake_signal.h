// wake_signal.h: something that sleeping components wait for.
//
// A component whose update would do nothing until a certain thing happens sleeps on a signal
// (Component::sleepUntil, on it alone or on it and others) and leaves the per-frame calls; raise()
// wakes every component sleeping on it, in time for the next of its calls (this frame's, when that
// is still to come). The owner of the signal raises it whenever the thing it stands for happens:
// a value changed, input arrived, a transform was written.
// Depends on: nothing but the standard library.
#pragma once

#include <vector>

namespace engine {

class Component;

class WakeSignal {
public:
    WakeSignal() = default;
    // The components still sleeping on it are woken: what they waited for is gone.
    ~WakeSignal();
    WakeSignal(const WakeSignal&) = delete;
    WakeSignal& operator=(const WakeSignal&) = delete;

    // Wakes every component sleeping on this signal.
    void raise() {
        if (!m_sleepers.empty()) wakeAll();
    }
    bool hasSleepers() const { return !m_sleepers.empty(); }

private:
    friend class Component;
    void wakeAll();

    std::vector<Component*> m_sleepers;
};

}  // namespace engine
