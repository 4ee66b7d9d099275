// particle_renderer.h: draws a scene's shown particle systems (particle_emitter.h) with the
// "Particle" shader, one instanced draw per system: a unit quad and one instance (centre, size,
// colour) per live particle. Systems blended over the scene are drawn far to near, then the
// additive ones; depth is tested against the scene but not written, and nothing is shadowed.
// Depends on: device.h, particle_emitter.h, engine/core/scene.h.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Scene;
}

namespace engine::gfx {

class Device;

class ParticleRenderer {
public:
    explicit ParticleRenderer(Device& device) : m_device(device) {}
    ~ParticleRenderer();
    ParticleRenderer(const ParticleRenderer&) = delete;
    ParticleRenderer& operator=(const ParticleRenderer&) = delete;

    void draw(const Scene& scene, const Mat4& view, const Mat4& proj, Vec3 eye);

    // Particles and systems drawn by the last draw().
    int lastParticleCount() const { return m_particles; }
    int lastSystemCount() const { return m_systems; }

private:
    void ensureBuffers();
    Device& m_device;
    uint32_t m_vao = 0, m_quad = 0, m_instances = 0;
    std::vector<float> m_staging;  // 8 floats per particle: centre, size, colour
    int m_particles = 0, m_systems = 0;
};

}  // namespace engine::gfx
