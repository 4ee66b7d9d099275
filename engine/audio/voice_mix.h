// voice_mix.h: one playing clip rendered onto the buffer of its bus.
//
// The mixer (mixer_output.h) adds each playing voice into the float buffer of its bus with
// renderVoice() on the audio thread: the clip resampled by linear interpolation, `step` clip
// samples per output frame (pitch times the clip's rate over the device's), scaled by the volume.
// A looping clip runs on from its last sample into its first; any other ends and adds nothing
// more. An empty clip ends at once; a step of 0 holds the voice where it is, silent. The master
// (master_mix.h) turns the buses into the device's samples.
// Depends on: clip.h.
#pragma once

#include "engine/audio/clip.h"

namespace engine::audio {

// Where a voice is in its clip, in (fractional) clip samples.
struct VoiceCursor {
    double position = 0;
    bool ended = false;
};

// Adds `frames` samples of the voice to `bus`.
void renderVoice(const Clip& clip, VoiceCursor& cursor, double step, float volume, bool loop, float* bus, int frames);

}  // namespace engine::audio
