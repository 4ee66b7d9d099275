// render_object.h: the scene objects through which the planet shows its patches and shells.
//
// Such an object hangs under the planet's scene object at zero offset and rotation (so its mesh,
// given in the planet's frame, lands where the planet is), carries a MeshFilter and a
// MeshRenderer and is hidden from the editor's lists. The mesh and material are owned by the
// planet's nodes or shell sets, which free them right after DestroyRenderObject: that call first
// hides the object and empties its mesh holder and renderer, so that nothing draws or ray-casts
// with them in the rest of the frame, before the scene destroys the object at the frame's end.
// Depends on: engine/core (scene, scene object), engine/gfx (mesh renderer).
#pragma once

#include <string>

namespace engine {
class SceneObject;
class Transform;
namespace gfx {
class Material;
class Mesh;
}  // namespace gfx
}  // namespace engine

namespace planet {

engine::SceneObject& CreateRenderObject(engine::Transform& parent, std::string name, engine::gfx::Mesh* mesh,
                                        engine::gfx::Material* material);
void DestroyRenderObject(engine::SceneObject& object);

}  // namespace planet
