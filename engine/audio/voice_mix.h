// voice_mix.h: one playing clip rendered into the mixer's sample format.
//
// The mixer (mixer_output.h) gives each playing source a channel and fills that channel's buffer
// with renderVoice() on the audio thread: the clip resampled by linear interpolation, `step` clip
// samples per output frame (pitch times the clip's rate over the device's), scaled by the volume,
// the same on every output channel. A looping clip runs on from its last sample into its first;
// any other ends, and the rest of the buffer is silence. An empty clip ends at once; a step of 0
// holds the voice where it is, silent.
// Depends on: clip.h.
#pragma once

#include <cstdint>

#include "engine/audio/clip.h"

namespace engine::audio {

// Where a voice is in its clip, in (fractional) clip samples.
struct VoiceCursor {
    double position = 0;
    bool ended = false;
};

// Writes `frames` frames of `channels` interleaved signed 16-bit samples to `out`.
void renderVoice(const Clip& clip, VoiceCursor& cursor, double step, float volume, bool loop, int16_t* out, int frames,
                 int channels);

}  // namespace engine::audio
