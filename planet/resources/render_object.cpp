// render_object.cpp: making and taking down the planet's patch and shell objects.
#include "planet/resources/render_object.h"

#include "engine/core/scene.h"
#include "engine/gfx/mesh_renderer.h"

namespace planet {

using engine::gfx::MeshFilter;
using engine::gfx::MeshRenderer;

// The returned reference is what the caller later hands to DestroyRenderObject; the mesh and
// material have to outlive the object's use of them until then.
engine::SceneObject& CreateRenderObject(engine::Transform& parent, std::string name, engine::gfx::Mesh* mesh,
                                        engine::gfx::Material* material) {
    engine::SceneObject& object = parent.sceneObject().scene().createObject(std::move(name), &parent.sceneObject());
    object.addComponent<MeshFilter>().mesh = mesh;
    object.addComponent<MeshRenderer>().material = material;
    object.hideFlags = engine::HideInHierarchy | engine::HideInInspector | engine::NotEditable;
    return object;
}

void DestroyRenderObject(engine::SceneObject& object) {
    object.setActive(false);
    // A component that is not there is skipped, so an object without a filter or renderer can be
    // taken down too.
    if (auto* filter = object.getComponent<MeshFilter>()) filter->mesh = nullptr;
    if (auto* renderer = object.getComponent<MeshRenderer>()) renderer->material = nullptr;
    // Comes last, since the steps above still need the object and its components.
    object.scene().destroy(object);
}

}  // namespace planet
