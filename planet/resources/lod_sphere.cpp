// lod_sphere.cpp: building, choosing and taking down a planet's atmosphere shells.
#include "planet/resources/lod_sphere.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/gfx/mesh_renderer.h"
#include "planet/resources/global.h"
#include "planet/resources/render_object.h"
#include "planet/resources/sphere_mesh.h"
#include "planet/terrain/planet.h"

namespace planet {

// Reads the atmosphere values from `planet` once, so this class does not pass on later changes to
// those fields. `planet` must not be null, as its fields are used at once.
CLodSphere::CLodSphere(bool outer, CPlanet* planet) : m_Planet(planet) {
    CGlobal& global = CGlobal::GetInstance();
    // The template is copied, not shared: the values set below stay with this set, and a later
    // Setup can release the template without taking this material away.
    const engine::gfx::Material* source =
        outer ? global.OuterAtmosphereMaterial.get() : global.InnerAtmosphereMaterial.get();
    // Before any Setup there is no template: a plain material of the same shader stands in.
    m_Material = source ? std::make_unique<engine::gfx::Material>(*source)
                        : std::make_unique<engine::gfx::Material>(outer ? "Surf_AtmosOut" : "Surf_AtmosIn");
    const float r = planet->AtmosRadius();
    m_Material->setFloat("_planetRadius", planet->m_Radius);
    m_Material->setFloat("_atmosRadius", r);
    m_Material->setColor("_color1", planet->m_AtmosColor1);
    m_Material->setColor("_color2", planet->m_AtmosColor2);
    m_Material->setFloat("_sunIntensity", planet->m_sunIntensity);
    m_Material->setFloat("_horizonHeight", planet->m_HorizonHeight);
    m_Material->setFloat("_horizonIntensity", planet->m_HorizonIntensity);
    m_Material->setFloat("_horizonPower", planet->m_HorizonPower);
    m_Material->setFloat("_minAlpha", planet->m_MinAtmosAlpha);
    m_SunDirSlot = m_FrameValues.add("_sunDir");
    m_CamPosSlot = m_FrameValues.add("_camPos");
    // The material is handed the address of a member, so the set has to stay at one place in
    // memory; the deleted copy operations help keep it there.
    m_Material->setShared(&m_FrameValues);

    const float radius = outer ? r : 1.25f * r;
    for (int32_t i = 0; i < 3; ++i) {
        // Both counts grow with the level: 60 and 44, then 120 and 88, then 180 and 132. The array
        // keeps ownership, since the shell gets only a raw pointer.
        m_Meshes[static_cast<size_t>(i)] = MakeSphere(radius, 60 * (i + 1), 44 * (i + 1));
        engine::SceneObject& shell = CreateRenderObject(planet->transform(), "atmos lod " + std::to_string(i),
                                                        m_Meshes[static_cast<size_t>(i)].get(), m_Material.get());
        auto* renderer = shell.getComponent<engine::gfx::MeshRenderer>();
        renderer->castShadows = false;
        renderer->receiveShadows = false;
        m_Spheres.push_back(&shell);
    }
}

void CLodSphere::Select(bool hasAtmosphere, int32_t lod, engine::Vec3 invSunDir, engine::Vec3 invCamPos) {
    for (engine::SceneObject* shell : m_Spheres) shell->setActive(false);
    // A lod outside 0 to 2, or any lod once Destroy has emptied the list, leaves every shell
    // hidden.
    if (hasAtmosphere && lod >= 0 && static_cast<size_t>(lod) < m_Spheres.size()) {
        m_Spheres[static_cast<size_t>(lod)]->setActive(true);
    }
    m_FrameValues.set(m_SunDirSlot, engine::Vec4(invSunDir, 0));
    m_FrameValues.set(m_CamPosSlot, engine::Vec4(invCamPos, 0));
}

void CLodSphere::Destroy() {
    if (m_Spheres.empty()) return;
    // The objects go before the meshes because each shell was created with a raw pointer to its
    // mesh.
    for (engine::SceneObject* shell : m_Spheres) DestroyRenderObject(*shell);
    m_Spheres.clear();
    for (auto& mesh : m_Meshes) mesh.reset();
}

}  // namespace planet
