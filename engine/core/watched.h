// watched.h: a plain value that raises a signal when a write changes it.
//
// Reads and writes look like those of the value itself (`source.pitch = 2`, `float p =
// source.pitch`), so a field can become watched without touching the code that uses it. A write
// of the value already held raises nothing; floating-point values are compared by their bits.
// What depends on the value may then sleep on changed() instead of looking at it every frame.
// Depends on: wake_signal.h.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

#include "engine/core/wake_signal.h"

namespace engine {

template <class T>
class Watched {
public:
    Watched(T value = T{}) : m_value(value) {}  // NOLINT(google-explicit-constructor): reads as a T
    Watched(const Watched&) = delete;
    Watched& operator=(const Watched& other) { return *this = other.m_value; }
    Watched& operator=(T value) {
        if (!same(value, m_value)) {
            m_value = value;
            m_changed.raise();
        }
        return *this;
    }
    operator T() const { return m_value; }  // NOLINT(google-explicit-constructor)

    // Raised by every write that changes the value.
    WakeSignal& changed() { return m_changed; }

private:
    static bool same(T a, T b) {
        if constexpr (std::is_same_v<T, float>) {
            return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
        } else if constexpr (std::is_same_v<T, double>) {
            return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
        } else {
            return a == b;
        }
    }

    T m_value;
    WakeSignal m_changed;
};

}  // namespace engine
