/*
 * Turns the three bus buffers into interleaved 16-bit samples frame by frame: duck gain, trimmed
 * sum, limiter gain, conversion. The easing factors are per sample, so they hold only for the rate
 * given at construction.
 */
#include "engine/audio/master_mix.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

namespace {

// The per-sample factor of a one-pole easing that covers about 63 % of the way in `seconds`.
float easing(double seconds, int rate) { return static_cast<float>(1.0 - std::exp(-1.0 / (seconds * rate))); }

constexpr float trim(Bus bus) { return MasterMix::kTrim[static_cast<size_t>(bus)]; }

}  // namespace

MasterMix::MasterMix(int sampleRate)
    : m_duckDown(easing(0.08, sampleRate)), m_duckUp(easing(0.6, sampleRate)), m_release(easing(0.25, sampleRate)) {}

void MasterMix::mix(const std::array<const float*, kBusCount>& buses, bool speaking, int16_t* out, int frames,
                    int channels) {
    const float* music = buses[static_cast<size_t>(Bus::Music)];
    const float* effects = buses[static_cast<size_t>(Bus::Effects)];
    const float* voices = buses[static_cast<size_t>(Bus::Voices)];
    const float duckTarget = speaking ? kDuck : 1.0f;
    // The music drops faster than it returns: after 0.08 s of speech its gain has gone from 1 to
    // about 0.59 on the way to 0.35.
    const float duckRate = speaking ? m_duckDown : m_duckUp;
    for (int f = 0; f < frames; ++f) {
        m_duck += (duckTarget - m_duck) * duckRate;
        const float sum =
            music[f] * trim(Bus::Music) * m_duck + effects[f] * trim(Bus::Effects) + voices[f] * trim(Bus::Voices);
        const float level = std::fabs(sum);
        const float needed = level > kCeiling ? kCeiling / level : 1.0f;
        // Taking the smaller value makes the drop immediate and the recovery gradual: a sum of 1.2
        // forces 0.89 / 1.2 = 0.74 at once, and later samples ease back towards 1.
        m_limit = std::min(needed, m_limit + (1.0f - m_limit) * m_release);
        const float v = std::clamp(sum * m_limit, -kCeiling, kCeiling);
        const auto sample = static_cast<int16_t>(std::lround(v * 32767.0f));
        for (int c = 0; c < channels; ++c) out[f * channels + c] = sample;
    }
}

}  // namespace engine::audio
