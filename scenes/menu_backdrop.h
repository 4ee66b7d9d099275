// menu_backdrop.h: the slowly turning model of a power plant behind the menu.
// Depends on: engine/core/scene.h, engine/gfx/resource_holder.h.
#pragma once

namespace engine {
class Scene;
namespace gfx {
class ResourceHolder;
}
}  // namespace engine

namespace scenes {

// Builds the backdrop's objects; its meshes and materials go into `resources`.
void buildMenuBackdrop(engine::Scene& scene, engine::gfx::ResourceHolder& resources);

}  // namespace scenes
