/*
 * Pairs each sound name with the function that makes it in one constant table, which is handed out
 * as a span or added entry by entry to a sound bank.
 */
#include "game/plant/plant_sounds.h"

#include "game/plant/music.h"
#include "game/plant/sound_effects.h"

namespace game::sounds {

namespace {

constexpr NamedSound kSounds[] = {
    {"pump", makePumpHum}, {"siren", makeSiren}, {"alarm", makeAlarmTone},      {"explosion", makeExplosion},
    {"fire", makeFire},    {"click", makeClick}, {"music_calm", makeCalmMusic}, {"music_tense", makeTenseMusic},
};

}  // namespace

std::span<const NamedSound> plantSounds() { return kSounds; }

void addPlantSounds(engine::audio::SoundBank& bank) {
    for (const NamedSound& s : kSounds) bank.add(s.name, s.make);
}

}  // namespace game::sounds
