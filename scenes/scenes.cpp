/*
 * Gives the engine's sound bank the plant's sounds, then registers the menu, plant and planet
 * scenes as build functions under their names.
 */
#include "scenes/scenes.h"

#include "engine/audio/sound_bank.h"
#include "game/plant/plant_sounds.h"
#include "scenes/menu_scene.h"
#include "scenes/planet_scene.h"

namespace scenes {

void registerScenes(engine::SceneManager& manager) {
    game::sounds::addPlantSounds(engine::audio::SoundBank::of(manager.engine()));
    manager.registerScene(kMenuScene, buildMenuScene);
    manager.registerScene(kPlantScene, buildPlantScene);
    manager.registerScene(kPlanetScene, buildPlanetScene);
}

}  // namespace scenes
