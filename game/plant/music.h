// music.h: the plant's two music tracks, composed and synthesised in code.
//
// "music_calm" plays while the reactor is cool: 72 beats a minute in A minor, a slow pad over
// soft bass with a plucked arpeggio and its echo. "music_tense" takes over when it overheats:
// 136 beats a minute in D minor, a driving sixteenth-note bass, kick and hi-hats, trembling
// strings and a lead that keeps rubbing a semitone. Both are loops (Clip::music): notes whose
// tails pass the loop's end sound on at its start.
// Depends on: engine/audio (Clip, dsp).
#pragma once

#include "engine/audio/clip.h"

namespace game::sounds {

engine::audio::Clip makeCalmMusic();
engine::audio::Clip makeTenseMusic();

}  // namespace game::sounds
