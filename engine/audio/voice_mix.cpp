/*
 * Resamples a clip and adds it to what the buffer already holds, the cursor carrying the
 * fractional position from one call to the next.
 */
#include "engine/audio/voice_mix.h"

#include <cmath>
#include <cstddef>

namespace engine::audio {

void renderVoice(const Clip& clip, VoiceCursor& cursor, double step, float volume, bool loop, float* bus, int frames) {
    const std::vector<float>& s = clip.samples;
    const auto n = static_cast<double>(s.size());
    if (n == 0) {
        cursor.ended = true;
        return;
    }
    if (step <= 0) return;
    for (int f = 0; f < frames && !cursor.ended; ++f) {
        const double pos = cursor.position;
        const auto i = static_cast<size_t>(pos);
        const float frac = static_cast<float>(pos - static_cast<double>(i));
        const float a = s[i];
        // At position 2.25 this blends s[2] and s[3] by a quarter; the last sample blends towards
        // silence unless looping.
        const float b = i + 1 < s.size() ? s[i + 1] : (loop ? s[0] : 0.0f);
        bus[f] += (a + (b - a) * frac) * volume;
        cursor.position += step;
        if (cursor.position >= n) {
            // Keeps the fraction and survives steps longer than the clip: with n 4, 9.5 becomes
            // 1.5.
            if (loop)
                cursor.position = std::fmod(cursor.position, n);
            else
                cursor.ended = true;
        }
    }
}

}  // namespace engine::audio
