// plant_sounds.cpp: the spoken warnings and the music of the plant scene.
//
// Each voice line is a hidden object whose sound, the text of its own name's key spoken in the
// current language, plays when the plant shows it; hiding and showing it again starts it anew.
// The words of the line being spoken show as a subtitle. The calm track plays from the start; the
// plant swaps it for the tense one as the reactor heats.
#include "engine/audio/audio_source.h"
#include "engine/audio/subtitle_label.h"
#include "engine/core/scene.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "scenes/plant_parts.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {

using game::ReactorParametrsSqript;

SceneObject& sound(SceneObject& parent, const char* name, std::string clip, bool loop, bool shown) {
    SceneObject& o = parent.scene().createObject(name, &parent);
    auto& source = o.addComponent<engine::audio::AudioSource>();
    source.clip = std::move(clip);
    source.loop = loop;
    o.setActive(shown);
    return o;
}

}  // namespace

void buildSounds(PlantParts& p) {
    SceneObject& voices = p.scene.createObject("Voices");
    const std::pair<SceneObject * ReactorParametrsSqript::*, const char*> lines[] = {
        {&ReactorParametrsSqript::VoiceOnceSterjni, "VoiceOnceSterjni"},
        {&ReactorParametrsSqript::VoiceHighReactor1Temp, "VoiceHighReactor1Temp"},
        {&ReactorParametrsSqript::VoiceHighReactor2Temp, "VoiceHighReactor2Temp"},
        {&ReactorParametrsSqript::VoiceHighGeneratorTemp, "VoiceHighGeneratorTemp"},
        {&ReactorParametrsSqript::VoiceHighPressureTemp, "VoiceHighPressureTemp"},
        {&ReactorParametrsSqript::VoiceHighRadiationTemp, "VoiceHighRadiationTemp"},
        {&ReactorParametrsSqript::VoiceBadPressure, "VoiceBadPressure"},
        {&ReactorParametrsSqript::VoiceBadOverHeated, "VoiceBadOverHeated"},
    };
    for (const auto& [field, name] : lines)
        p.plant.*field = &sound(voices, name, std::string("voice:") + name, false, false);

    // The words of the warning being spoken, over the plant above the repair buttons.
    auto& line = label(p.hud, "Subtitles", at({0.5f, 0}, {0, 100}, {1100, 56}), "", 34, {1.0f, 0.9f, 0.45f, 1});
    auto& backdrop = line.sceneObject().addComponent<engine::ui::Image>();
    backdrop.color = {0, 0, 0, 0.6f};
    backdrop.blocksPointer = false;
    line.sceneObject().addComponent<engine::audio::SubtitleLabel>();

    SceneObject& music = p.scene.createObject("MusicTracks");
    p.plant.MusicLow = &sound(music, "MusicLow", "music_calm", true, true);
    p.plant.MusicHigh = &sound(music, "MusicHigh", "music_tense", true, false);
}

}  // namespace scenes
