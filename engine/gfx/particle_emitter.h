// particle_emitter.h: a particle system: camera-facing soft quads born at the emitter's place,
// each with its own lifetime, that drift, grow and fade. Fire, smoke, steam, spray, dust, debris.
//
// Particles live in world space, so a moving emitter leaves a trail. They advance on game time
// (the clock's scaled frame time): at a time scale of 0 they stand still (the system sleeps until
// the scale changes), and they follow a faster game too. The number alive never passes `maxParticles`: a full system
// emits nothing until one dies. Its own small generator jitters them, so effects never draw on the game's random
// numbers (the plant's, which scenarios script). Shown again, a system starts empty and, with `burst`, throws that many
// at once; with `rate` 0 it then only lets them die out. The forward renderer draws every shown system after the
// scene's meshes, additive ones (fire, flashes) with their colours summed, the others blended over what lies behind;
// particles cast no shadow and the shadow map never darkens them. Depends on: engine/core/component.h.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::gfx {

enum class ParticleBlend { Alpha, Additive };

class ParticleEmitter : public Component {
public:
    struct Particle {
        Vec3 position{0, 0, 0}, velocity{0, 0, 0};
        float age = 0, lifetime = 1;
        float sizeScale = 1;  // each particle's own share of the size, for variety
    };

    float rate = 20;  // particles per second of game time
    int burst = 0;    // thrown at once each time the system is shown
    int maxParticles = 64;
    float lifetime = 1.5f, lifetimeJitter = 0.3f;  // seconds; jitter as a fraction of the lifetime
    Vec3 spawnExtent{0, 0, 0};                     // half-size of the box they are born in
    Vec3 velocity{0, 1, 0}, velocityJitter{0.2f, 0.2f, 0.2f};
    Vec3 acceleration{0, 0, 0};  // gravity for spray and debris, lift for smoke
    float drag = 0;              // share of the velocity lost per second
    float startSize = 0.3f, endSize = 1;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    ParticleBlend blend = ParticleBlend::Alpha;
    float softness = 1;  // 1: a soft round puff; higher: a harder edge

    const std::vector<Particle>& particles() const { return m_particles; }
    int liveCount() const { return static_cast<int>(m_particles.size()); }
    // How far through its life a particle is, 0 to 1, and its size and colour then.
    static float lifeFraction(const Particle& p) { return p.lifetime > 0 ? p.age / p.lifetime : 1; }
    float sizeOf(const Particle& p) const;
    Color colorOf(const Particle& p) const;

    // Advances the system by `seconds` (what update does with the frame's game time).
    void advance(float seconds);
    // Starts empty and throws the burst (what showing the system does).
    void restart();

protected:
    void onEnable() override;
    void update() override;

private:
    float jitter();  // uniform in [-1, 1]
    void emit(int count);

    std::vector<Particle> m_particles;
    float m_owed = 0;  // particles due but not yet emitted (a fraction of one)
    uint32_t m_seed = 0x9e3779b9u;
};

}  // namespace engine::gfx
