// gpu.h: the seam between graphics objects and the GPU device.
//
// Textures, render targets, meshes and materials keep their data on the CPU and ask the current
// device for their GPU side. The device (an SDL window's GL context or a headless EGL context,
// see device.h) makes itself current when it is created. With no device current - logic tests, and
// headless runs that draw nothing - these calls are skipped: allocation and upload wait until a
// device first draws with the object, and releases have nothing to free.
// Depends on: texture.h, render_target.h, quad.h.
#pragma once

#include "engine/core/math.h"
#include "engine/gfx/quad.h"
#include "engine/gfx/texture.h"

namespace engine::gfx {

class Material;
class RenderTarget;

class Gpu {
public:
    virtual ~Gpu() = default;

    virtual void allocate(const RenderTarget& target) = 0;
    virtual void setActive(RenderTarget* target) = 0;
    // Makes `target` current with `second` as its second colour image (see render_target.h); a
    // device that cannot draw into two images makes `target` current alone.
    virtual void setActivePair(RenderTarget* target, RenderTarget* second) {
        (void)second;
        setActive(target);
    }
    virtual void clear(bool clearDepth, bool clearColor, Color color) = 0;
    // Copies a rectangle of the current target into `texture`'s CPU pixels at (destX, destY).
    virtual void readPixels(Texture& texture, int x, int y, int width, int height, int destX, int destY) = 0;
    virtual void releaseTexture(ImageHandle& handle) = 0;
    virtual void releaseRenderTarget(ImageHandle& handle) = 0;
    virtual void releaseMesh(MeshHandle& handle) = 0;
    // Draws one immediate-mode quad into the current target (see quad.h). A device that cannot
    // draw quads leaves this empty.
    virtual void drawQuad(int width, int height, const Material& material, int pass, const QuadVertices& vertices) {
        (void)width, (void)height, (void)material, (void)pass, (void)vertices;
    }
    // A quad that writes every pixel of the current target (see quad.h); a device that has no
    // cheaper way draws it as any other quad.
    virtual void drawCoveringQuad(int width, int height, const Material& material, int pass,
                                  const QuadVertices& vertices) {
        drawQuad(width, height, material, pass, vertices);
    }

    // The current device, or null.
    static Gpu* current();
    static void setCurrent(Gpu* gpu);
};

}  // namespace engine::gfx
