// plant_sounds.h: the plant's sounds, the only sounds the game has, by the names its scenes and
// scenarios use.
//
// "pump", "siren", "alarm", "explosion", "fire" and "click" are the plant's effects
// (sound_effects.h), "music_calm" and "music_tense" its music (music.h). addPlantSounds() hands
// their recipes to an engine's sound bank; the spoken warnings ("voice:<TextKey>") are the
// bank's own.
// Depends on: engine/audio/sound_bank.h, sound_effects.h, music.h.
#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/sound_bank.h"

namespace game::sounds {

struct NamedSound {
    const char* name;
    engine::audio::SoundBank::Recipe make;
};

// The version under which made sounds are kept in the disk cache: raise it whenever a recipe
// (or anything it calls) makes different samples, so that no player hears the old ones again.
inline constexpr uint32_t kSoundsVersion = 1;

// Every sound of the game, in a fixed order.
std::span<const NamedSound> plantSounds();

// Adds every sound of the game to `bank`.
void addPlantSounds(engine::audio::SoundBank& bank);

}  // namespace game::sounds
