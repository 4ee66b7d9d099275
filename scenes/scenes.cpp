#include "scenes/scenes.h"

namespace scenes {

void registerScenes(engine::SceneManager& manager) { manager.registerScene(kPlantScene, buildPlantScene); }

}  // namespace scenes
