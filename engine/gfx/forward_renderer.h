// forward_renderer.h: draws a scene's 3D objects from its main camera.
//
// Every shown MeshRenderer (enabled, on an object active in the hierarchy, with a MeshFilter
// holding a mesh and a material) is drawn with its material's pass, lit by up to four lights
// (the first ones found, in creation order; a Light on a hidden object is off). The first
// directional light with `shadows` set casts shadows: the renderers with castShadows are drawn
// into its shadow map (shader "ShadowCaster"), fitted around the shown renderers, and the ones
// with receiveShadows sample it. Opaque materials are drawn first, then those whose shader is in
// the transparent queue, far to near.
//
// Uniforms given to every material's shader (GLSL names; vectors are vec4):
//   u_model, u_view, u_proj (mat4), u_normalMatrix (mat3), u_cameraPos (xyz)
//   u_ambient (rgb), u_lightCount (int), u_lightPosition[4] (xyz, w 0 = a directional light whose
//   xyz is the direction towards it, w 1 = a point light's position), u_lightColor[4] (rgb
//   times intensity), u_lightRange[4] (x = range)
//   u_shadowOn (int), u_shadowMap (sampler2DShadow), u_shadowMatrix (world to shadow-map coords)
// After the meshes, the shown particle systems (particle_emitter.h) are drawn by a
// ParticleRenderer: they take no part in the shadow map, neither casting nor receiving.
// The camera looks along its object's +z with +y up (left-handed), perspective from its Camera.
// Depends on: device.h, camera.h, light.h, mesh_renderer.h, particle_renderer.h, engine/core/scene.h.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.h"

namespace engine {
class Scene;
}

namespace engine::gfx {

class Device;
class ParticleRenderer;

class ForwardRenderer {
public:
    explicit ForwardRenderer(Device& device);
    ~ForwardRenderer();
    ForwardRenderer(const ForwardRenderer&) = delete;
    ForwardRenderer& operator=(const ForwardRenderer&) = delete;

    // Clears the current target (colour to the camera's background, and depth) and draws the
    // scene into its full viewport. Without a main camera it clears to black and draws nothing.
    void render(const Scene& scene);

    // Light that reaches every surface regardless of the lights.
    Color ambient{0.22f, 0.22f, 0.25f, 1};
    // Edge of the square shadow map, in texels.
    int shadowMapSize = 1024;

    // Renderers drawn by the last render() (shadow-map draws not counted).
    int lastDrawCount() const { return m_drawn; }
    // Particles drawn by the last render().
    int lastParticleCount() const;

private:
    void ensureShadowMap();
    Device& m_device;
    std::unique_ptr<ParticleRenderer> m_particles;
    uint32_t m_shadowFbo = 0, m_shadowDepth = 0;
    int m_shadowSize = 0;
    int m_drawn = 0;
};

// The camera's projection for a viewport of this aspect ratio (width / height).
Mat4 projectionMatrix(float fieldOfViewDegrees, float aspect, float nearClip, float farClip);
// World to camera for an object at `position` with `rotation` (looking along its +z).
Mat4 viewMatrix(Vec3 position, Quat rotation);

}  // namespace engine::gfx
