/*
 * Supplies scene code with a few shared meshes and with materials made to order, and hangs
 * drawable objects under a parent. The constructor makes the meshes once, and many parts can point
 * to the same one. A part starts as a group, which sets its place and rotation, and then gets a
 * scale, a mesh and a material.
 */
#include "scenes/model_kit.h"

#include "engine/core/scene.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/primitives.h"
#include "engine/gfx/resource_holder.h"

namespace scenes {

ModelKit::ModelKit(engine::gfx::ResourceHolder& resources)
    : m_resources(resources),
      m_box(&resources.keep(engine::gfx::makeBox({1, 1, 1}))),
      m_cylinder(&resources.keep(engine::gfx::makeCylinder(0.5f, 1, 28))),
      m_sphere(&resources.keep(engine::gfx::makeSphere(0.5f, 14, 24))),
      m_ring(&resources.keep(engine::gfx::makeTorus(0.5f, 0.1f, 32, 10))) {}

engine::gfx::Material& ModelKit::lit(Color color, float shininess) const {
    // Each call makes a new material, so parts meant to look alike should share one returned
    // reference.
    auto& m = m_resources.make<engine::gfx::Material>("Lit");
    m.setColor(color);
    m.setFloat("_Shininess", shininess);
    return m;
}

engine::gfx::Material& ModelKit::glow(Color color) const {
    auto& m = m_resources.make<engine::gfx::Material>("Unlit");
    m.setColor(color);
    return m;
}

engine::gfx::Material& ModelKit::emissive(Color color, Color emission) const {
    // A shininess of 4 instead of the default 24 keeps the highlight broad and dull.
    auto& m = lit(color, 4);
    m.setColor("_EmissionColor", emission);
    return m;
}

SceneObject& ModelKit::group(SceneObject& parent, std::string name, Vec3 position, Vec3 euler) {
    SceneObject& o = parent.scene().createObject(std::move(name), &parent);
    o.transform().setLocalPosition(position);
    o.transform().setLocalEulerAngles(euler);
    return o;
}

SceneObject& ModelKit::part(SceneObject& parent, std::string name, engine::gfx::Mesh& mesh,
                            engine::gfx::Material& material, Vec3 position, Vec3 scale, Vec3 euler) {
    SceneObject& o = group(parent, std::move(name), position, euler);
    o.transform().setLocalScale(scale);
    // Only pointers are stored, so the mesh and material must outlive the object.
    o.addComponent<engine::gfx::MeshFilter>().mesh = &mesh;
    o.addComponent<engine::gfx::MeshRenderer>().material = &material;
    return o;
}

}  // namespace scenes
