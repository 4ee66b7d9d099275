// music_instruments.h: the notes and drum hits the music is written with.
//
// Each function renders one note or hit at dsp::kSampleRate, starting at silence and ending at
// silence, for the music tracks to place on their beat grid (music.cpp). Frequencies are in Hz,
// durations in seconds; a note's tail (its release or decay) comes after `seconds`.
// Depends on: nothing but the standard library (engine/audio/dsp.h in the .cpp).
#pragma once

#include <cstdint>
#include <vector>

namespace game::sounds::instruments {

// A soft plucked string: a few harmonics, the higher ones dying faster.
std::vector<float> pluck(double hz, double decaySeconds);
// A slow pad: two sines a few cents apart and a quiet octave, with a slow rise and release.
std::vector<float> pad(double hz, double seconds, double attack, double release);
// A staccato bass: a band-limited sawtooth with a fast decay.
std::vector<float> bass(double hz, double seconds);
// Sustained strings that tremble at `tremoloHz`: a band-limited sawtooth.
std::vector<float> tremolo(double hz, double seconds, double tremoloHz);
// A hollow lead: a band-limited square wave.
std::vector<float> lead(double hz, double seconds);
// A kick drum: a sine falling from 130 to 45 Hz.
std::vector<float> kick();
// A closed hi-hat: bright noise, 'seed' chooses the grain.
std::vector<float> hat(uint32_t seed);

}  // namespace game::sounds::instruments
