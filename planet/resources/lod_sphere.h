// lod_sphere.h: one set of atmosphere shells around a planet, at three levels of detail.
//
// A planet wraps itself in two sets: the outer set, a sphere of the atmosphere radius R drawn with
// a copy of "Surf_AtmosOut" (the glow of the limb seen from space), and the inner set, a sphere of
// 1.25 R drawn with a copy of "Surf_AtmosIn" (the sky seen from within). Each set has its shell at
// three levels of detail, scene objects "atmos lod 0", "atmos lod 1", "atmos lod 2" hanging under
// the planet with no offset, and shows at most one of them. The set's material copy is shared by
// its three shells; it gets the planet's atmosphere values once and reads the sun direction and
// camera position (both in the planet's frame), written at every Select, from the set's own block
// of per-frame values.
// The set owns its material copy and the three sphere meshes; the scene owns the shell objects,
// which Destroy() destroys (the meshes go with them).
// Depends on: global.h, sphere_mesh.h, planet.h (planet/terrain), engine/core, engine/gfx.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/shared_properties.h"

namespace engine {
class SceneObject;
}

namespace planet {

class CPlanet;

class CLodSphere {
public:
    // Builds the set's three shells under `planet`'s scene object: the outer set when `outer`.
    CLodSphere(bool outer, CPlanet* planet);
    CLodSphere(const CLodSphere&) = delete;
    CLodSphere& operator=(const CLodSphere&) = delete;

    // Hides every shell, shows shell `lod` (0 to 2) when hasAtmosphere, and writes "_sunDir" and
    // "_camPos" (w = 0) on the material whether or not the shell shows.
    void Select(bool hasAtmosphere, int32_t lod, engine::Vec3 invSunDir, engine::Vec3 invCamPos);
    // Destroys the three shells; a second call does nothing. The material stays.
    void Destroy();

    std::vector<engine::SceneObject*> m_Spheres;  // lod 0, 1, 2; empty after Destroy
    std::unique_ptr<engine::gfx::Material> m_Material;
    CPlanet* m_Planet = nullptr;

private:
    std::array<std::unique_ptr<engine::gfx::Mesh>, 3> m_Meshes;
    // "_sunDir" and "_camPos", written by slot at every Select; the material reads them.
    engine::gfx::SharedProperties m_FrameValues;
    size_t m_SunDirSlot = 0, m_CamPosSlot = 0;
};

}  // namespace planet
