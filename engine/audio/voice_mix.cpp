#include "engine/audio/voice_mix.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine::audio {

void renderVoice(const Clip& clip, VoiceCursor& cursor, double step, float volume, bool loop, int16_t* out, int frames,
                 int channels) {
    const std::vector<float>& s = clip.samples;
    const auto n = static_cast<double>(s.size());
    int f = 0;
    if (n > 0 && step > 0) {
        for (; f < frames && !cursor.ended; ++f) {
            const double pos = cursor.position;
            const auto i = static_cast<size_t>(pos);
            const float frac = static_cast<float>(pos - static_cast<double>(i));
            const float a = s[i];
            const float b = i + 1 < s.size() ? s[i + 1] : (loop ? s[0] : 0.0f);
            const float v = std::clamp((a + (b - a) * frac) * volume, -1.0f, 1.0f);
            const auto sample = static_cast<int16_t>(std::lround(v * 32767.0f));
            for (int c = 0; c < channels; ++c) out[f * channels + c] = sample;
            cursor.position += step;
            if (cursor.position >= n) {
                if (loop)
                    cursor.position = std::fmod(cursor.position, n);
                else
                    cursor.ended = true;
            }
        }
    } else if (n == 0) {
        cursor.ended = true;
    }
    std::fill(out + static_cast<std::ptrdiff_t>(f) * channels, out + static_cast<std::ptrdiff_t>(frames) * channels,
              int16_t{0});
}

}  // namespace engine::audio
