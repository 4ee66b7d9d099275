// game_clock.h: frame time, game time and the time scale.
//
// Game time advances by the frame's time multiplied by the time scale; unscaled time by the frame's
// time alone. Times are kept in double precision so that a long session keeps exact timer
// arithmetic; the frame deltas are 32-bit like the rest of the game's numbers. The time scale is the
// game's one pause mechanism: 0 pauses game time (and so every repeating timer), 1 runs. The
// engine's clock raises the engine's timeScaleChanged() signal with every change of the scale, so
// what only moves on game time may sleep while it stands still, and its frameTimeChanged() signal
// when a frame's unscaled time differs from the one before, so what moves by the same step every
// frame may sleep while the frames keep their length.
// Depends on: wake_signal.h.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/core/wake_signal.h"

namespace engine {

class GameClock {
public:
    double gameTime() const { return m_gameTime; }
    double unscaledTime() const { return m_unscaledTime; }
    float deltaTime() const { return m_deltaTime; }
    float unscaledDeltaTime() const { return m_unscaledDeltaTime; }
    float timeScale() const { return m_timeScale; }
    // Negative scales are treated as 0.
    void setTimeScale(float scale) {
        const float kept = scale < 0 ? 0.0f : scale;
        if (std::bit_cast<uint32_t>(kept) == std::bit_cast<uint32_t>(m_timeScale)) return;
        m_timeScale = kept;
        if (m_scaleChanged) m_scaleChanged->raise();
    }
    int64_t frameCount() const { return m_frameCount; }

    // Puts the clock where another session's clock stood (a replay starts where its play started).
    void restore(double gameTime, double unscaledTime, float timeScale) {
        m_gameTime = gameTime;
        m_unscaledTime = unscaledTime;
        setTimeScale(timeScale);
    }

    // Starts a frame of `seconds` of real time.
    void advance(double seconds) {
        const auto unscaled = static_cast<float>(seconds);
        if (std::bit_cast<uint32_t>(unscaled) != std::bit_cast<uint32_t>(m_unscaledDeltaTime) && m_frameTimeChanged) {
            m_frameTimeChanged->raise();
        }
        m_unscaledDeltaTime = unscaled;
        m_deltaTime = static_cast<float>(seconds * m_timeScale);
        m_unscaledTime += seconds;
        m_gameTime += seconds * m_timeScale;
        ++m_frameCount;
    }

private:
    friend class Engine;

    double m_gameTime = 0;
    double m_unscaledTime = 0;
    float m_deltaTime = 0;
    float m_unscaledDeltaTime = 0;
    float m_timeScale = 1;
    int64_t m_frameCount = 0;
    WakeSignal* m_scaleChanged = nullptr;      // the engine's, for its own clock; copies share it
    WakeSignal* m_frameTimeChanged = nullptr;  // the same
};

}  // namespace engine
