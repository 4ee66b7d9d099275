/*
 * Turns the live particles of a scene's shown emitters into camera-facing instanced quads. draw
 * picks and sorts the systems, has ensureBuffers make the GL objects the first time it gets as far
 * as drawing, then packs and uploads one system after another through the same staging list and
 * instance buffer. The eight floats pushed per particle must match the attribute layout recorded
 * in the vertex array.
 */
#include "engine/gfx/particle_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/gfx/device.h"
#include "engine/gfx/particle_emitter.h"

namespace engine::gfx {

// ensureBuffers creates the three objects together, so m_vao alone tells whether there is anything
// to delete. If there is, the GL context must still be current.
ParticleRenderer::~ParticleRenderer() {
    if (!m_vao) return;
    glDeleteVertexArrays(1, &m_vao);
    glDeleteBuffers(1, &m_quad);
    glDeleteBuffers(1, &m_instances);
}

void ParticleRenderer::ensureBuffers() {
    if (m_vao) return;
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_quad);
    glGenBuffers(1, &m_instances);
    glBindVertexArray(m_vao);
    const float corners[] = {-1, -1, 0, 1, -1, 0, -1, 1, 0, 1, 1, 0};
    glBindBuffer(GL_ARRAY_BUFFER, m_quad);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(AttrPosition);
    glVertexAttribPointer(AttrPosition, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, m_instances);
    // An instance is 32 bytes: centre and size from byte 0, colour from byte 16. The divisor of 1
    // steps these attributes once per particle instead of once per corner.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(AttrUv1);
    glVertexAttribPointer(AttrUv1, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribDivisor(AttrUv1, 1);
    glEnableVertexAttribArray(AttrColor);
    glVertexAttribPointer(AttrColor, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
    glVertexAttribDivisor(AttrColor, 1);
    glBindVertexArray(0);
}

void ParticleRenderer::draw(const Scene& scene, const Mat4& view, const Mat4& proj, Vec3 eye) {
    // Reset ahead of the early returns, so the counts read 0 after a frame that draws nothing.
    m_particles = m_systems = 0;
    struct Entry {
        const ParticleEmitter* emitter;
        float distance;
    };
    std::vector<Entry> shown;
    for (const auto& object : scene.objects()) {
        const auto* e = object->getComponent<ParticleEmitter>();
        if (!e || !e->enabled() || !object->activeInHierarchy() || e->liveCount() == 0) continue;
        shown.push_back({e, glm::length(e->transform().position() - eye)});
    }
    if (shown.empty()) return;
    // Blended systems far to near, then the additive ones (their order does not matter).
    std::stable_sort(shown.begin(), shown.end(), [](const Entry& a, const Entry& b) {
        const bool addA = a.emitter->blend == ParticleBlend::Additive,
                   addB = b.emitter->blend == ParticleBlend::Additive;
        // Blended systems at 5 and 9 and an additive one at 2 come out as 9, 5, additive. Two
        // additive systems compare equal, and the stable sort keeps them in scene order.
        if (addA != addB) return !addA;
        return !addA && a.distance > b.distance;
    });
    const ShaderProgram* p = m_device.shaders().program("Particle", 0);
    if (!p) return;
    ensureBuffers();
    glUseProgram(p->program);
    m_device.applyRenderState(p->state);
    // Comes after applyRenderState, so blending is on whatever the shader's own state lines ask
    // for.
    glEnable(GL_BLEND);
    p->setMat4("u_view", view);
    p->setMat4("u_proj", proj);
    glBindVertexArray(m_vao);
    for (const Entry& entry : shown) {
        const ParticleEmitter& e = *entry.emitter;
        m_staging.clear();
        for (const ParticleEmitter::Particle& particle : e.particles()) {
            const Color c = e.colorOf(particle);
            m_staging.insert(m_staging.end(), {particle.position.x, particle.position.y, particle.position.z,
                                               e.sizeOf(particle), c.r, c.g, c.b, c.a});
        }
        const bool additive = e.blend == ParticleBlend::Additive;
        if (additive) {
            glBlendFunc(GL_ONE, GL_ONE);
        } else {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        if (const int at = p->location("u_additive"); at >= 0) glUniform1i(at, additive ? 1 : 0);
        if (const int at = p->location("u_softness"); at >= 0) glUniform1f(at, e.softness);
        glBindBuffer(GL_ARRAY_BUFFER, m_instances);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_staging.size() * sizeof(float)), m_staging.data(),
                     GL_STREAM_DRAW);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, e.liveCount());
        m_particles += e.liveCount();
        ++m_systems;
    }
    glBindVertexArray(0);
    // Puts back the alpha function, which an additive system drawn last would otherwise leave
    // changed.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace engine::gfx
