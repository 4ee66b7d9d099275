// menu_scene.h: the menu scene "Main Menu": the warning and language panels on a first start,
// the main menu, the level selection with its locks, the outside links and quitting.
// Depends on: engine/core/scene.h.
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr const char* kMenuScene = "Main Menu";

// Builds the menu scene into `scene`.
void buildMenuScene(engine::Scene& scene);

}  // namespace scenes
