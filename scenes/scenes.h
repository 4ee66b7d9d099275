// scenes.h: the game's scenes, registered by name with the engine's scene manager.
//
// A scene is a function that builds its objects and components and binds its buttons; building
// needs no GPU, so tests build the real scenes headless.
// Depends on: engine/core/scene_manager.h (game/plant/plant_sounds.h in the .cpp).
#pragma once

#include "engine/core/scene_manager.h"

namespace scenes {

// The plant scene in which every mission is played.
inline constexpr const char* kPlantScene = "lvl1_2";

// Registers every scene of the game, and hands the engine's sound bank the game's sounds.
void registerScenes(engine::SceneManager& manager);

// Builds the plant scene "lvl1_2" into `scene` (plant_scene.cpp).
void buildPlantScene(engine::Scene& scene);

}  // namespace scenes
