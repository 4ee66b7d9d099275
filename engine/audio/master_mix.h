// master_mix.h: the buses summed into the device's samples, with headroom, ducking and a limiter.
//
// The mixer (mixer_output.h) renders each playing voice into the float buffer of its bus; the
// master then scales each bus by its trim (the gain staging that leaves the sum headroom: the
// synthesised sounds peak near full scale each), lowers the music while a warning is spoken
// (ducking, eased in and out so it never clicks), sums the buses and passes the sum through a
// peak limiter whose ceiling is below full scale: where the sum would go over, its gain drops at
// once to meet the ceiling and recovers smoothly, so no sample reaches full scale whatever plays
// together. The result goes to every output channel as signed 16-bit samples. It keeps the duck's
// and the limiter's state from one buffer to the next; it runs on the audio thread only.
// Depends on: sound_buses.h (Bus).
#pragma once

#include <array>
#include <cstdint>

#include "engine/audio/sound_buses.h"

namespace engine::audio {

class MasterMix {
public:
    // Bus trims, indexed by Bus: the voices sit well above the music, the effects between.
    static constexpr std::array<float, kBusCount> kTrim{0.28f, 0.45f, 0.9f};
    // The music's gain while a warning is spoken (about -9 dB).
    static constexpr float kDuck = 0.35f;
    // The limiter's ceiling: about -1 dB below full scale.
    static constexpr float kCeiling = 0.89f;

    explicit MasterMix(int sampleRate);

    // Mixes `frames` frames of the three bus buffers (indexed by Bus, one float per frame) into
    // `out`, `channels` interleaved samples a frame. `speaking`: a warning is being spoken.
    void mix(const std::array<const float*, kBusCount>& buses, bool speaking, int16_t* out, int frames, int channels);

    float duckGain() const { return m_duck; }
    float limiterGain() const { return m_limit; }

private:
    float m_duckDown, m_duckUp, m_release;  // per-sample easing factors
    float m_duck = 1;
    float m_limit = 1;
};

}  // namespace engine::audio
