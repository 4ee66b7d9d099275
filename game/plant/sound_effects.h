// sound_effects.h: the plant's sound effects, synthesised (the game ships no recordings).
//
// Each function renders one clip at dsp::kSampleRate. The hum of the pump, the siren, the alarm
// and the fire are loops whose end joins their start; the explosion and the click are one-shots
// that start and end at silence. plant_sounds.h hands them to the engine's sound bank by name.
// Depends on: engine/audio (Clip, dsp).
#pragma once

#include "engine/audio/clip.h"

namespace game::sounds {

engine::audio::Clip makePumpHum();    // "pump": a motor hum with the swish of water, 2 s loop
engine::audio::Clip makeSiren();      // "siren": a wailing siren rising and falling every 2 s, 4 s loop
engine::audio::Clip makeAlarmTone();  // "alarm": four hard beeps a second, 1 s loop
engine::audio::Clip makeExplosion();  // "explosion": crack, boom and a dying rumble, 3.5 s
engine::audio::Clip makeFire();       // "fire": the roar and crackle of a fire, 3 s loop
engine::audio::Clip makeClick();      // "click": a short button click
}  // namespace game::sounds
