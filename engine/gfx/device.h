// device.h: the GPU device, OpenGL 3.3 core through libepoxy, the same above a window or EGL.
//
// A Device is created while a GL context is current (an SDL window's, see
// engine/platform/window.h, or a HeadlessContext) and makes itself Gpu::current() for its
// lifetime, unless it is made Aside: then it serves only the code that calls it directly (a
// worker thread's own context, engine/platform/shader_warm_up.h), and objects it drew must not
// outlive it (it resets their handles when it goes, so they have nothing left to release). It gives engine objects
// their GPU side on demand:
//   - a Texture is uploaded when it is bound and its version changed (pixels row 0 at v = 0);
//   - a RenderTarget is allocated by create() or at first use (colour RGBA8 or RGBA16F, optional
//     depth), cleared to zero, and its filtering, wrap and anisotropy follow later changes;
//   - a Mesh is uploaded when drawn and re-uploaded when its version changed; meshes that share a
//     triangle list share one index buffer.
// Releasing an engine object frees its GL objects. When the device goes, it frees every GL object
// it still holds and resets the objects' handles, so a later device uploads them anew.
//
// The frame is what RenderTarget::setActive(nullptr) draws into: the window's framebuffer at its
// drawable size (setWindowFrame) or, headless, an offscreen RGBA8 + depth framebuffer of the
// device's own (useOffscreenFrame).
//
// Read-back: readPixels and readPixelsFloat read the current target as GL stores it, row 0 being
// the target's bottom row, which is texture coordinate v = 0 when the target is sampled. A quad
// vertex at y = -1 (or a unit-ortho y = 0) therefore lands in row 0.
//
// Feedback: a material may sample the very target being drawn into (a pass that reads its
// previous content). The device then samples a copy of the target taken just before the draw;
// for a covering quad (quad.h) that fills the whole target it instead samples the target's own
// image, draws into a spare image of the same size and format and makes that the target's image
// after the draw, so nothing is copied. The spares and the copies are one image per size and
// format, kept by the device.
//
// Two images at once (RenderTarget::setActivePair): the second target's image is attached to the
// first's framebuffer as its second colour attachment, which shader output "o_second" writes,
// until another target is made current.
// Depends on: gpu.h, shader_library.h, material.h, mesh.h, texture.h, render_target.h.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/gpu.h"
#include "engine/gfx/material.h"
#include "engine/gfx/render_target.h"
#include "engine/gfx/shader_library.h"

namespace engine::gfx {

class Mesh;

class Device : public Gpu {
public:
    enum class Role { Current, Aside };
    explicit Device(Role role = Role::Current);
    ~Device() override;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ShaderLibrary& shaders() { return m_shaders; }

    // The frame: the window's framebuffer 0 at its drawable size, or an offscreen one.
    void setWindowFrame(int width, int height);
    void useOffscreenFrame(int width, int height);
    int frameWidth() const { return m_frameWidth; }
    int frameHeight() const { return m_frameHeight; }
    // The frame's pixels as RGBA bytes, top row first (image file order).
    std::vector<uint8_t> readFrame();

    // Size of the current target (the frame when none is active).
    int targetWidth() const;
    int targetHeight() const;
    // Pixels of the current target as floats, row 0 = bottom row, for floating-point targets.
    std::vector<Vec4> readPixelsFloat(int x, int y, int width, int height);
    // Returns once the GPU has done all the work asked of it so far.
    void finish();

    // Gpu
    void allocate(const RenderTarget& target) override;
    void setActive(RenderTarget* target) override;
    void setActivePair(RenderTarget* target, RenderTarget* second) override;
    void clear(bool clearDepth, bool clearColor, Color color) override;
    void readPixels(Texture& texture, int x, int y, int width, int height, int destX, int destY) override;
    void releaseTexture(ImageHandle& handle) override;
    void releaseRenderTarget(ImageHandle& handle) override;
    void releaseMesh(MeshHandle& handle) override;
    void drawQuad(int width, int height, const Material& material, int pass, const QuadVertices& vertices) override;
    void drawCoveringQuad(int width, int height, const Material& material, int pass,
                          const QuadVertices& vertices) override;

    // For the renderers: makes the material's program current with its properties bound (floats,
    // vectors and colours by name, textures on units 0, 1, ... in the program's sampler order;
    // unset properties take the shader's initialisers, unset textures a white texel). Returns
    // null, having bound nothing, when the shader cannot be built. nextTextureUnit() is the first
    // unit the material left free.
    const ShaderProgram* useMaterial(const Material& material, int pass);
    int nextTextureUnit() const { return m_nextUnit; }
    // Binds a texture or render target (uploading or allocating it first) on `unit`.
    void bindTexture(const TextureRef& texture, int unit);
    // Binds a GL texture of the caller's own (a shadow map) on `unit`.
    void bindGlTexture(uint32_t glName, int unit);
    // Draws the mesh's triangles with the current program (uploading the mesh first).
    void drawMesh(const Mesh& mesh);
    // Sets blending, culling (front faces are clockwise, as the left-handed world has them) and
    // depth for 3D drawing with a program's render state.
    void applyRenderState(const RenderState& state);

    // GL objects held for engine objects (textures, targets, meshes) right now.
    int liveGpuObjects() const { return static_cast<int>(m_textures.size() + m_targets.size() + m_meshes.size()); }

private:
    // Kinds of GL objects behind a handle.
    // Texture unit for uploads and other housekeeping binds, so they never disturb the units a
    // material has bound (GL 3.3 guarantees 48 combined units).
    static constexpr unsigned ScratchUnit = 47;

    void uploadTexture(const Texture& texture);
    void applySampling(uint32_t textureName, FilterMode filter, WrapMode wrap, int aniso);
    void ensureTarget(const RenderTarget& target);
    bool uploadMesh(const Mesh& mesh);
    // The image sampled for the target being drawn into: a copy, or (covering quads) the target's
    // own image while the draw goes into the spare.
    uint32_t feedbackSource(const RenderTarget& target);
    uint32_t& spareImage(const RenderTarget& target);
    // Defines the bound texture's image for a target of `format` (no pixels).
    static void defineTargetImage(RenderTargetFormat format, int width, int height);
    void bindFrame();
    // Takes the second image off the framebuffer it was attached to (see setActivePair).
    void detachSecondImage();
    void deleteTexture(ImageHandle& handle);
    void deleteTarget(ImageHandle& handle);
    void deleteMesh(MeshHandle& handle);
    // Gives the mesh's handle the index buffer of `list` (one buffer per list, made on first use)
    // and binds it into the bound vertex array; drops the handle's previous one.
    void useIndexList(MeshHandle& handle, const std::shared_ptr<const std::vector<int32_t>>& list, size_t count);
    void dropIndexList(MeshHandle& handle);

    ShaderLibrary m_shaders;
    RenderTarget* m_active = nullptr;
    int m_frameWidth = 0, m_frameHeight = 0;
    uint32_t m_frameFbo = 0, m_frameColor = 0, m_frameDepth = 0;  // offscreen frame only
    uint32_t m_white = 0;                                         // 1x1 white texel
    uint32_t m_quadVao = 0, m_quadVbo = 0;
    float m_maxAniso = 1;
    int m_nextUnit = 0;
    // Every handle the device filled, with the kind of GL objects it holds.
    std::set<ImageHandle*> m_textures, m_targets;  // the GL objects made, to delete with the device
    std::set<MeshHandle*> m_meshes;
    // Meshes whose current version cannot be drawn (indices out of range).
    std::set<const MeshHandle*> m_badMeshes;
    // Index counts of uploaded meshes.
    std::map<const MeshHandle*, int32_t> m_indexCounts;
    // One index buffer per triangle list in use, with the meshes using it; the list is kept while
    // its buffer lives, so no other list can take its address.
    struct IndexList {
        std::shared_ptr<const std::vector<int32_t>> list;
        uint32_t buffer = 0;
        int users = 0;
    };
    std::map<const void*, IndexList> m_indexLists;
    // Copies for sampling the target being drawn into, or spares to draw into, by (width, height,
    // format).
    std::map<std::tuple<int, int, RenderTargetFormat>, uint32_t> m_feedback;
    RenderTarget* m_paired = nullptr;    // the target whose framebuffer has a second image attached
    bool m_covering = false;             // a covering quad is being drawn
    uint32_t* m_pendingSpare = nullptr;  // the spare it draws into, to swap with the target's image
};

}  // namespace engine::gfx
