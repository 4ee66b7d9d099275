// model_kit.h: building blocks for the 3D objects of scenes built in code.
//
// A ModelKit makes the shared unit meshes (box, cylinder, sphere, torus) once and keeps them, and
// every material it makes, in a ResourceHolder of the scene, so they live as long as the scene.
// A part is a scene object drawing one mesh with one material, placed by position, Euler angles
// (degrees) and scale relative to its parent.
// Depends on: engine/core (scene), engine/gfx (mesh, material, mesh renderer, resource holder,
// primitives).
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace engine::gfx {
class Material;
class Mesh;
class ResourceHolder;
}  // namespace engine::gfx

namespace scenes {

using engine::Color;
using engine::SceneObject;
using engine::Vec3;

class ModelKit {
public:
    explicit ModelKit(engine::gfx::ResourceHolder& resources);

    // Unit shapes: a box of edge 1, a cylinder of radius 0.5 and height 1 along y, a sphere of
    // radius 0.5, and a ring of radius 0.5 around y whose tube has radius 0.1.
    engine::gfx::Mesh& box() const { return *m_box; }
    engine::gfx::Mesh& cylinder() const { return *m_cylinder; }
    engine::gfx::Mesh& sphere() const { return *m_sphere; }
    engine::gfx::Mesh& ring() const { return *m_ring; }

    // A shaded material ("Lit") of this colour; a glowing one ("Unlit") that ignores the lights.
    engine::gfx::Material& lit(Color color, float shininess = 24) const;
    engine::gfx::Material& glow(Color color) const;
    // A shaded material that also gives off light of its own (fire, a fireball).
    engine::gfx::Material& emissive(Color color, Color emission) const;

    // An empty object that places its children.
    static SceneObject& group(SceneObject& parent, std::string name, Vec3 position, Vec3 euler = {0, 0, 0});
    // An object drawing `mesh` with `material`.
    static SceneObject& part(SceneObject& parent, std::string name, engine::gfx::Mesh& mesh,
                             engine::gfx::Material& material, Vec3 position, Vec3 scale, Vec3 euler = {0, 0, 0});

private:
    engine::gfx::ResourceHolder& m_resources;
    engine::gfx::Mesh *m_box, *m_cylinder, *m_sphere, *m_ring;
};

}  // namespace scenes
