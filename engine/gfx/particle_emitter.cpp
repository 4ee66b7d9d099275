/*
 * Simulates particles on the CPU. Enabling restarts the system with a burst; each update then
 * moves the living particles, removes the expired ones and emits new ones at the given rate, up to
 * maxParticles. The fraction of a particle still owed carries over between steps, and all random
 * variation comes from one seed that advances with every draw.
 */
#include "engine/gfx/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace engine::gfx {

// A linear congruential step modulo 2^32. The top 24 bits fit a float exactly and map to [-1, 1):
// 0 gives -1 and 8388608 gives 0.
float ParticleEmitter::jitter() {
    m_seed = m_seed * 1664525u + 1013904223u;
    return static_cast<float>(m_seed >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

float ParticleEmitter::sizeOf(const Particle& p) const {
    const float f = lifeFraction(p);
    return (startSize + (endSize - startSize) * f) * p.sizeScale;
}

Color ParticleEmitter::colorOf(const Particle& p) const {
    const float f = lifeFraction(p);
    return {startColor.r + (endColor.r - startColor.r) * f, startColor.g + (endColor.g - startColor.g) * f,
            startColor.b + (endColor.b - startColor.b) * f, startColor.a + (endColor.a - startColor.a) * f};
}

void ParticleEmitter::onEnable() { restart(); }

// The seed is not reset, so a restart continues the random sequence.
void ParticleEmitter::restart() {
    m_particles.clear();
    m_particles.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
    m_owed = 0;
    emit(burst);
}

void ParticleEmitter::update() {
    const GameClock& clock = engine().clock();
    const float seconds = clock.deltaTime();
    // While game time stands still every frame would leave the particles as they are.
    if (!(seconds > 0) && clock.timeScale() == 0) {
        sleepUntil(engine().timeScaleChanged());
        return;
    }
    advance(seconds);
}

void ParticleEmitter::emit(int count) {
    const Vec3 origin = transform().position();
    for (int i = 0; i < count && liveCount() < maxParticles; ++i) {
        Particle p;
        p.position = origin + Vec3{jitter() * spawnExtent.x, jitter() * spawnExtent.y, jitter() * spawnExtent.z};
        p.velocity =
            velocity + Vec3{jitter() * velocityJitter.x, jitter() * velocityJitter.y, jitter() * velocityJitter.z};
        // The floor keeps a lifetime positive even when lifetimeJitter exceeds 1 and the product
        // turns negative.
        p.lifetime = std::max(0.05f, lifetime * (1 + lifetimeJitter * jitter()));
        p.sizeScale = 1 + 0.25f * jitter();
        m_particles.push_back(p);
    }
}

void ParticleEmitter::advance(float seconds) {
    if (!(seconds > 0)) return;
    // Clamped because a long step would otherwise reverse the motion: drag 4 over 0.5 s gives 1 -
    // 2 = -1, which becomes 0.
    const float keep = std::max(0.0f, 1 - drag * seconds);
    for (Particle& p : m_particles) {
        p.age += seconds;
        p.velocity = (p.velocity + acceleration * seconds) * keep;
        p.position += p.velocity * seconds;
    }
    // Expired particles go before emission, so their places can be refilled in the same step, and
    // new particles are not aged until the next one.
    m_particles.erase(
        std::remove_if(m_particles.begin(), m_particles.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        m_particles.end());
    // At rate 30 and 1/60 s a step adds 0.5, so one particle is emitted every second step.
    m_owed += rate * seconds;
    const int due = static_cast<int>(m_owed);
    m_owed -= static_cast<float>(due);
    emit(due);
    // A full system does not save up what it could not emit.
    if (liveCount() >= maxParticles) m_owed = 0;
}

}  // namespace engine::gfx
