/*
 * Turns seconds, note numbers and cutoffs into the values synthesis works with, and mixes, scales
 * and fades sample buffers in place.
 */
#include "engine/audio/dsp.h"

#include <algorithm>
#include <cmath>

namespace engine::audio::dsp {

int samplesFor(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

double noteHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

// The share of the gap to the input closed per sample: 1000 Hz gives about 0.133.
void LowPass::setCutoff(double cutoffHz) { m_a = static_cast<float>(1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate)); }

void addWrapped(std::vector<float>& dst, const std::vector<float>& src, int64_t offset, float gain) {
    const auto n = static_cast<int64_t>(dst.size());
    if (n == 0) return;
    // The second modulo brings negative offsets into range: with n = 10, -3 becomes 7.
    int64_t at = ((offset % n) + n) % n;
    for (float v : src) {
        dst[static_cast<size_t>(at)] += v * gain;
        if (++at == n) at = 0;
    }
}

void normalize(std::vector<float>& x, float peak) {
    float largest = 0;
    for (float v : x) largest = std::max(largest, std::fabs(v));
    if (largest <= 0) return;
    const float k = peak / largest;
    for (float& v : x) v *= k;
}

void fadeEnds(std::vector<float>& x, int samples) {
    const int n = static_cast<int>(x.size());
    // Capped at half the buffer so the two fades never overlap; at 0 the loop and its division are
    // skipped.
    const int len = std::min(samples, n / 2);
    for (int i = 0; i < len; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(len);
        x[static_cast<size_t>(i)] *= k;
        x[static_cast<size_t>(n - 1 - i)] *= k;
    }
}

}  // namespace engine::audio::dsp
