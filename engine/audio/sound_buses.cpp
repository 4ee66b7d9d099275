// sound_buses.cpp: bus of a clip name, volumes held in range.
#include "engine/audio/sound_buses.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_bank.h"
#include "engine/core/engine.h"

namespace engine::audio {

// Case and place count: "music_a" is Music, while "Music_a" and "my_music_a" fall through to
// Effects.
Bus busOf(std::string_view clip) {
    if (clip.starts_with(SoundBank::kVoicePrefix)) return Bus::Voices;
    if (clip.starts_with("music_")) return Bus::Music;
    return Bus::Effects;
}

SoundBuses& SoundBuses::of(Engine& engine) {
    if (SoundBuses* buses = engine.service<SoundBuses>()) return *buses;
    return engine.emplaceService<SoundBuses>();
}

void SoundBuses::setVolume(Bus bus, float volume) {
    // NaN is tested first because std::clamp would hand it back unchanged; 1.7 is stored as 1,
    // -0.2 as 0.
    m_volume[static_cast<size_t>(bus)] = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine::audio
