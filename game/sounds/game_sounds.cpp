/*
 * Pairs each sound name with the function that makes its clip in one constant table, and offers it
 * either as a read-only span or by adding each entry to a bank.
 */
#include "game/sounds/game_sounds.h"

#include "game/sounds/music.h"
#include "game/sounds/sound_effects.h"

namespace game::sounds {

namespace {

constexpr NamedSound kSounds[] = {
    {"pump", makePumpHum}, {"siren", makeSiren}, {"alarm", makeAlarmTone},      {"explosion", makeExplosion},
    {"fire", makeFire},    {"click", makeClick}, {"music_calm", makeCalmMusic}, {"music_tense", makeTenseMusic},
};

}  // namespace

std::span<const NamedSound> gameSounds() { return kSounds; }

void addGameSounds(engine::audio::SoundBank& bank) {
    for (const NamedSound& s : kSounds) bank.add(s.name, s.make);
}

}  // namespace game::sounds
