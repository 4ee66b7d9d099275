// sound_buses.h: the three groups the game's sounds are mixed in, and the player's volume of each.
//
// Every sound belongs to one bus by its clip's name: music ("music_..."), voices ("voice:<key>")
// or effects (everything else). SoundBuses is the engine service that holds the player's volume
// per bus (0 to 1, from the settings screen) and a mute for the whole game (the window lost its
// focus). A source plays at its own volume times its bus's gain (audio_source.h), and follows a
// change of either within the frame, so a volume slider is heard while it is dragged.
// SoundBuses::of(engine) attaches the service on first use; without it every gain is 1.
// Depends on: nothing but the standard library (and engine.h in the .cpp).
#pragma once

#include <array>
#include <string_view>

namespace engine {
class Engine;
}

namespace engine::audio {

enum class Bus { Music, Effects, Voices };
inline constexpr int kBusCount = 3;

// The bus a clip name plays on.
Bus busOf(std::string_view clip);

class SoundBuses {
public:
    // The engine's buses, attached on first use.
    static SoundBuses& of(Engine& engine);

    // The player's volume of a bus, held within 0 to 1 (NaN reads as 0).
    float volume(Bus bus) const { return m_volume[static_cast<size_t>(bus)]; }
    void setVolume(Bus bus, float volume);
    bool muted() const { return m_muted; }
    void setMuted(bool muted) { m_muted = muted; }
    // What a source on this bus is multiplied by: its volume, or 0 while muted.
    float gain(Bus bus) const { return m_muted ? 0.0f : volume(bus); }

private:
    std::array<float, kBusCount> m_volume{1, 1, 1};
    bool m_muted = false;
};

}  // namespace engine::audio
