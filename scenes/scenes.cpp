#include "scenes/scenes.h"

#include "scenes/menu_scene.h"

namespace scenes {

void registerScenes(engine::SceneManager& manager) {
    manager.registerScene(kMenuScene, buildMenuScene);
    manager.registerScene(kPlantScene, buildPlantScene);
}

}  // namespace scenes
