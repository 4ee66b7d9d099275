// forward_renderer.cpp: camera, lights, the directional shadow map and the draw order of a scene.
#include "engine/gfx/forward_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/scene.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/device.h"
#include "engine/gfx/light.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/particle_renderer.h"
#include "engine/gfx/render_target.h"

namespace engine::gfx {

namespace {

// Draws a scene through its main camera into the current target. Each render collects the drawable
// items and lights afresh, fills a depth map from the shadow light's side, then clears the target
// and draws the items with their materials, particles last. The depth texture and its framebuffer
// are kept between renders. The shadow pass binds its own framebuffer and viewport, so the target
// has to be made current again before any colour is drawn.
constexpr int MaxLights = 4;

// One mesh to draw this frame. The pointers are borrowed from the scene, so an item is good only
// within the render call that built it.
struct Item {
    const MeshRenderer* renderer;
    const Mesh* mesh;
    Mat4 model;
    float distance;  // from the camera, for the transparent queue
    bool transparent;
};

// Parallel arrays for the shader's light uniforms; only the first count entries are filled. The w
// of position tells the kinds apart: 0 for a direction, 1 for a point in the world.
struct Lights {
    int count = 0;
    Vec4 position[MaxLights];
    Vec4 color[MaxLights];
    Vec4 range[MaxLights];
    const Light* shadowLight = nullptr;
    Vec3 shadowDirection{0, 0, 1};  // where the shadow light shines to
};

Lights gatherLights(const Scene& scene) {
    Lights lights;
    for (const auto& object : scene.objects()) {
        // Lights are taken in scene order, so with six active ones the last two are ignored, even
        // if one of them asks for shadows.
        if (lights.count == MaxLights) break;
        if (!object->activeInHierarchy()) continue;
        const Light* light = object->getComponent<Light>();
        if (!light || !light->enabled()) continue;
        const int i = lights.count++;
        const Transform& t = object->transform();
        if (light->lightType == LightType::Directional) {
            // Stored pointing towards the light, the reverse of the way it shines; shadowDirection
            // below keeps the shining direction.
            lights.position[i] = Vec4(-glm::normalize(t.forward()), 0);
            if (light->shadows && !lights.shadowLight) {
                lights.shadowLight = light;
                lights.shadowDirection = glm::normalize(t.forward());
            }
        } else {
            lights.position[i] = Vec4(t.position(), 1);
        }
        lights.color[i] = Vec4(light->color.r, light->color.g, light->color.b, 1) * light->intensity;
        // The intensity scaled w as well, so it is put back: intensity 3 would otherwise leave w
        // at 3.
        lights.color[i].w = 1;
        lights.range[i] = Vec4(light->range, 0, 0, 0);
    }
    return lights;
}

// World-space box around every item's mesh bounds.
void worldBounds(const std::vector<Item>& items, Vec3& lo, Vec3& hi) {
    // The box starts inside out so that the first corner replaces both ends. With no items it
    // stays that way, hence the caller's check for an empty list.
    lo = Vec3(1e30f);
    hi = Vec3(-1e30f);
    for (const Item& item : items) {
        const Bounds& b = item.mesh->bounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of corner pick the signs: 5 is binary 101, giving (1, -1, 1). All
            // eight corners are transformed because a rotation can make any of them the outermost.
            const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            const Vec3 p = Vec3(item.model * Vec4(b.center + sign * b.extents, 1));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
}

}  // namespace

Mat4 projectionMatrix(float fieldOfViewDegrees, float aspect, float nearClip, float farClip) {
    // Left-handed, with depth mapped to -1..1 as OpenGL clips it by default.
    return glm::perspectiveLH_NO(glm::radians(fieldOfViewDegrees), aspect, nearClip, farClip);
}

Mat4 viewMatrix(Vec3 position, Quat rotation) {
    // Inverts the camera's placement, which is rotation first and then translation. Scale is not
    // part of it.
    return glm::inverse(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation));
}

ForwardRenderer::ForwardRenderer(Device& device)
    : m_device(device), m_particles(std::make_unique<ParticleRenderer>(device)) {}

ForwardRenderer::~ForwardRenderer() {
    // Framebuffer and texture are created together, so one test covers both. The GL context must
    // still be current here.
    if (m_shadowFbo) {
        glDeleteFramebuffers(1, &m_shadowFbo);
        glDeleteTextures(1, &m_shadowDepth);
    }
}

void ForwardRenderer::ensureShadowMap() {
    // A changed shadowMapSize redefines the storage under the same texture name, so the
    // framebuffer and texture are not recreated.
    if (m_shadowFbo && m_shadowSize == shadowMapSize) return;
    if (!m_shadowFbo) {
        glGenFramebuffers(1, &m_shadowFbo);
        glGenTextures(1, &m_shadowDepth);
    }
    m_shadowSize = shadowMapSize;
    glBindTexture(GL_TEXTURE_2D, m_shadowDepth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, m_shadowSize, m_shadowSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Only level 0 exists, and GL's default minifying filter expects mipmaps, which would leave
    // the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float outside[4] = {1, 1, 1, 1};  // beyond the map nothing is in shadow
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, outside);
    // Lookups through a shadow sampler return the result of comparing a reference depth with the
    // stored one: 1 where the reference is not farther, 0 where it is.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowDepth, 0);
    // There is no colour attachment, so drawing and reading colour are turned off; GL 3.3 would
    // otherwise call the framebuffer incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

void ForwardRenderer::render(const Scene& scene) {
    m_drawn = 0;
    const Camera* camera = mainCamera(scene);
    if (camera && !(camera->enabled() && camera->sceneObject().activeInHierarchy())) camera = nullptr;
    if (!camera) {
        m_device.clear(true, true, Color(0, 0, 0, 1));
        return;
    }
    const Transform& eye = camera->sceneObject().transform();
    const Vec3 eyePos = eye.position();
    const int width = m_device.targetWidth(), height = m_device.targetHeight();
    const Mat4 view = viewMatrix(eyePos, eye.rotation());
    const Mat4 proj = projectionMatrix(camera->fieldOfView, height > 0 ? float(width) / float(height) : 1.0f,
                                       camera->nearClip, camera->farClip);

    ensureShadowMap();  // receivers' shaders sample it even when nothing casts
    std::vector<Item> items;
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy()) continue;
        const auto* renderer = object->getComponent<MeshRenderer>();
        const auto* filter = object->getComponent<MeshFilter>();
        if (!renderer || !renderer->enabled() || !renderer->material || !filter || !filter->mesh) continue;
        const Mat4 model = object->transform().localToWorldMatrix();
        const ShaderProgram* p =
            m_device.shaders().program(renderer->material->shaderName(), renderer->material->pass());
        // The distance is measured to the model's origin, its translation column, not to the
        // mesh's bounds. An item whose shader has no program counts as opaque here and is skipped
        // in the colour pass.
        items.push_back(
            {renderer, filter->mesh, model, glm::length(Vec3(model[3]) - eyePos), p && p->state.transparentQueue});
    }
    const Lights lights = gatherLights(scene);

    // Shadow map of the first directional light that asks for shadows.
    Mat4 shadowMatrix(1);
    const bool shadows = lights.shadowLight && !items.empty();
    if (shadows) {
        Vec3 lo, hi;
        worldBounds(items, lo, hi);
        const Vec3 center = (lo + hi) * 0.5f;
        // Half the box's diagonal, so the sphere around it fits at any light angle. A 6 by 8 by 0
        // box gives radius 5: the light's eye stands 10 back and the depth range is 0 to 20, with
        // the sphere between 5 and 15. The lower limit keeps the projection from collapsing for a
        // single point.
        const float radius = std::max(glm::length(hi - lo) * 0.5f, 0.01f);
        const Vec3 dir = lights.shadowDirection;
        // A light shining almost straight up or down would be parallel to the usual up vector, and
        // lookAt could not build its axes.
        const Vec3 up = std::abs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
        const Mat4 lightView = glm::lookAtLH(center - dir * (2 * radius), center, up);
        const Mat4 lightProj = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, 4 * radius);
        // Takes clip coordinates from -1..1 to the 0..1 of texture coordinates and depth: -1
        // becomes 0 and 1 stays 1.
        const Mat4 toTexture = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
        shadowMatrix = toTexture * lightProj * lightView;

        glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFbo);
        glViewport(0, 0, m_shadowSize, m_shadowSize);
        glDisable(GL_SCISSOR_TEST);
        // glClear obeys the depth mask, which a material drawn earlier may have left off.
        glDepthMask(GL_TRUE);
        glClearDepth(1);
        glClear(GL_DEPTH_BUFFER_BIT);
        // Without this program the map stays cleared to 1, the farthest depth.
        if (const ShaderProgram* caster = m_device.shaders().program("ShadowCaster", 0)) {
            glUseProgram(caster->program);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glDisable(GL_CULL_FACE);
            glDisable(GL_BLEND);
            glEnable(GL_POLYGON_OFFSET_FILL);
            // Pushes the stored depths slightly away from the light, so that lit surfaces do not
            // shadow themselves through rounding.
            glPolygonOffset(2.0f, 4.0f);
            for (const Item& item : items) {
                // Items that cast nothing were still counted in the bounds, so receivers lie
                // inside the map too.
                if (!item.renderer->castShadows) continue;
                caster->setMat4("u_mvp", lightProj * lightView * item.model);
                m_device.drawMesh(*item.mesh);
            }
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
    }

    m_device.setActive(RenderTarget::active());  // back to the target being drawn
    m_device.clear(true, true, camera->background);
    // Opaque first, in scene order; then the transparent queue from far to near.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        // Two opaque items compare as equal, which leaves their order to the stable sort. Of two
        // transparent ones at distances 9 and 4, the one at 9 is drawn first.
        if (a.transparent != b.transparent) return !a.transparent;
        return a.transparent && a.distance > b.distance;
    });

    for (const Item& item : items) {
        const Material& material = *item.renderer->material;
        // Has to precede the uniforms below: it makes the program current, and it leaves names
        // starting with u_ to the renderer.
        const ShaderProgram* p = m_device.useMaterial(material, material.pass());
        if (!p) continue;
        m_device.applyRenderState(p->state);
        p->setMat4("u_model", item.model);
        p->setMat4("u_view", view);
        p->setMat4("u_proj", proj);
        p->setMat4("u_mvp", proj * view * item.model);
        // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1,
        // 1) becomes (0.5, 1, 1).
        p->setMat3("u_normalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
        p->setVec4("u_cameraPos", Vec4(eyePos, 1));
        p->setVec4("u_ambient", ambient.toVec4());
        p->setInt("u_lightCount", lights.count);
        p->setVec4Array("u_lightPosition", lights.position, lights.count);
        p->setVec4Array("u_lightColor", lights.color, lights.count);
        p->setVec4Array("u_lightRange", lights.range, lights.count);
        const bool receive = shadows && item.renderer->receiveShadows;
        // Set in both cases, because a program keeps its uniform values from one item to the next.
        p->setInt("u_shadowOn", receive ? 1 : 0);
        if (p->location("u_shadowMap") >= 0) {
            // The first unit after the material's textures. The map is bound even for items that
            // receive no shadow, so the sampler never points at a unit holding some other texture.
            const int unit = m_device.nextTextureUnit();
            m_device.bindGlTexture(m_shadowDepth, unit);
            p->setInt("u_shadowMap", unit);
            p->setMat4("u_shadowMatrix", shadowMatrix);
        }
        m_device.drawMesh(*item.mesh);
        ++m_drawn;
    }
    // Comes after the meshes, when the target already holds their colour and depth.
    m_particles->draw(scene, view, proj, eyePos);
}

int ForwardRenderer::lastParticleCount() const { return m_particles->lastParticleCount(); }

}  // namespace engine::gfx
