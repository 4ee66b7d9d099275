// render_target.h: an image on the GPU that passes draw into and shaders sample.
//
// A render target has four channels of 8-bit, 16-bit-float or 32-bit-float precision, or one
// 32-bit float (GreyFloat: a pass stores the red channel of its output, and the value is sampled
// and read back in all four channels, a quarter of the memory for one value a texel), and an
// optional depth buffer. Its pixels live on the GPU only. create() allocates it when a device is current
// (otherwise it is allocated at first use). One target (or none: the window or the headless frame)
// is current at a time; draws go into the current one. A target may be made current with a second
// target as its second colour image, at least as large: a pass's second output ("o_second") goes
// there and its first output into the target, in one draw (the second image's pixels outside what
// the pass wrote are undefined, and the pass must not sample it). It stays attached until another
// target (or none) is made current.
// Depends on: sampled_image.h.
#pragma once

#include "engine/core/math.h"
#include "engine/gfx/sampled_image.h"

namespace engine::gfx {

enum class RenderTargetFormat { RGBA8, RGBAHalf, RGBAFloat, GreyFloat };

class RenderTarget : public SampledImage {
public:
    RenderTarget(int width, int height, RenderTargetFormat format, bool depth);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    RenderTargetFormat format() const { return m_format; }
    bool hasDepth() const { return m_depth; }

    bool isPowerOfTwo() const { return m_pot; }
    void setPowerOfTwo(bool pot) { m_pot = pot; }

    // Allocates the GPU image now if a device is current.
    void create();
    bool created() const { return m_gpu.texture != 0; }

    // The target draws go into; null for the window / headless frame.
    static RenderTarget* active();
    static void setActive(RenderTarget* target);
    static void setActivePair(RenderTarget* target, RenderTarget* second);
    // Clears the current target's colour (and depth when asked).
    static void clear(bool clearDepth, bool clearColor, Color color);

private:
    RenderTargetFormat m_format;
    bool m_depth;
    bool m_pot = false;
};

}  // namespace engine::gfx
