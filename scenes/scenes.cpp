#include "scenes/scenes.h"

#include "scenes/menu_scene.h"
#include "scenes/planet_scene.h"

namespace scenes {

void registerScenes(engine::SceneManager& manager) {
    manager.registerScene(kMenuScene, buildMenuScene);
    manager.registerScene(kPlantScene, buildPlantScene);
    manager.registerScene(kPlanetScene, buildPlanetScene);
}

}  // namespace scenes
