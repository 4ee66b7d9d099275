// device.cpp: the device's objects: frame, render targets, textures, read-back and releases.
#include "engine/gfx/device.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/render_target.h"
#include "engine/gfx/texture.h"

namespace engine::gfx {

namespace {
// Modes other than Point filter linearly. No mipmap filter is used, in keeping with the single
// level that applySampling() allows.
GLint glFilter(FilterMode f) { return f == FilterMode::Point ? GL_NEAREST : GL_LINEAR; }
GLint glWrap(WrapMode w) { return w == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE; }
}  // namespace

// Needs a current OpenGL context. Makes the white texture and the quad buffer, then registers with
// Gpu last, so a throw for an old context leaves no half-made device registered.
Device::Device(Role role) {
    // The texture binds in this code act on whichever unit is active, so one is selected before
    // the first of them.
    glActiveTexture(GL_TEXTURE0 + ScratchUnit);
    // The version is ten times the major number plus the minor: 3.2 reads as 32, is refused, and
    // is split by / 10 and % 10 for the message.
    if (epoxy_gl_version() < 33) {
        throw std::runtime_error("graphics device: OpenGL 3.3 or newer is needed, the context offers " +
                                 std::to_string(epoxy_gl_version() / 10) + "." +
                                 std::to_string(epoxy_gl_version() % 10));
    }
    // The limit may be queried only where anisotropic filtering exists; elsewhere m_maxAniso keeps
    // its initial value.
    if (epoxy_gl_version() >= 46 || epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
        epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic")) {
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY, &m_maxAniso);
    }

    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // Sampled as the interface's glyph atlas is: white reads white under any filter, and draws that
    // differ only in which of the two they sample then share one prepared shader.
    applySampling(m_white, FilterMode::Bilinear, WrapMode::Clamp, 0);

    glGenVertexArrays(1, &m_quadVao);
    glGenBuffers(1, &m_quadVbo);
    glBindVertexArray(m_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_quadVbo);
    // Reserves room for one QuadVertices; null data leaves the contents undefined until they are
    // written.
    glBufferData(GL_ARRAY_BUFFER, sizeof(QuadVertices), nullptr, GL_STREAM_DRAW);
    const GLuint attrs[] = {AttrPosition, AttrUv0, AttrUv1, AttrUv2};
    for (int i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(attrs[i]);
        // Attribute i starts i Vec3s into the vertex, at bytes 0, 12, 24 and 36, so QuadVertex
        // must begin with position, uv0, uv1 and uv2 in that order.
        glVertexAttribPointer(attrs[i], 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                              reinterpret_cast<const void*>(static_cast<uintptr_t>(i) * sizeof(Vec3)));
    }
    glBindVertexArray(0);
    // Rows in client memory carry no padding, as the read-back buffers and row copies below
    // assume.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (role == Role::Current) Gpu::setCurrent(this);
}

// The OpenGL context must still be current. Handles still registered are blanked through their
// pointers, so resources that outlive the device hold no stale names.
Device::~Device() {
    if (Gpu::current() == this) Gpu::setCurrent(nullptr);
    // The delete functions do not touch these three sets, so the loops stay valid; the sets are
    // emptied afterwards.
    for (ImageHandle* handle : m_textures) deleteTexture(*handle);
    for (ImageHandle* handle : m_targets) deleteTarget(*handle);
    for (MeshHandle* handle : m_meshes) deleteMesh(*handle);
    m_textures.clear();
    m_targets.clear();
    m_meshes.clear();
    for (auto& [key, name] : m_feedback) glDeleteTextures(1, &name);
    glDeleteTextures(1, &m_white);
    glDeleteBuffers(1, &m_quadVbo);
    glDeleteVertexArrays(1, &m_quadVao);
    // These exist once useOffscreenFrame() has run; a window frame owns no objects here.
    if (m_frameFbo) {
        glDeleteFramebuffers(1, &m_frameFbo);
        glDeleteTextures(1, &m_frameColor);
        glDeleteRenderbuffers(1, &m_frameDepth);
    }
    // RenderTarget::active() may still name a target; it has no GPU side any more.
}

// Blanking the handle sets its texture name to 0, which uploadTexture() takes as not yet made.
void Device::deleteTexture(ImageHandle& handle) {
    glDeleteTextures(1, &handle.texture);
    handle = ImageHandle{};
}

void Device::deleteTarget(ImageHandle& handle) {
    glDeleteTextures(1, &handle.texture);
    glDeleteFramebuffers(1, &handle.framebuffer);
    if (handle.depthBuffer) glDeleteRenderbuffers(1, &handle.depthBuffer);
    handle = ImageHandle{};
}

void Device::deleteMesh(MeshHandle& handle) {
    glDeleteVertexArrays(1, &handle.vertexArray);
    glDeleteBuffers(1, &handle.vertexBuffer);
    dropIndexList(handle);
    // Both tables are keyed by the handle's address. A later mesh at the same address would
    // otherwise inherit these entries.
    m_indexCounts.erase(&handle);
    m_badMeshes.erase(&handle);
    handle = MeshHandle{};
}

// ---- frame ----

void Device::setWindowFrame(int width, int height) {
    m_frameWidth = width;
    m_frameHeight = height;
    // While a render target is active only the size is noted; bindFrame() applies it when drawing
    // returns to the frame.
    if (!m_active) bindFrame();
}

void Device::useOffscreenFrame(int width, int height) {
    // Asking again for the same size keeps the frame and its contents. A new size keeps the object
    // names and redefines their storage, which loses the image.
    if (m_frameFbo && width == m_frameWidth && height == m_frameHeight) return;
    if (!m_frameFbo) {
        glGenFramebuffers(1, &m_frameFbo);
        glGenTextures(1, &m_frameColor);
        glGenRenderbuffers(1, &m_frameDepth);
    }
    m_frameWidth = width;
    m_frameHeight = height;
    glBindTexture(GL_TEXTURE_2D, m_frameColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    applySampling(m_frameColor, FilterMode::Point, WrapMode::Clamp, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, m_frameDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, m_frameFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_frameColor, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_frameDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("graphics device: the offscreen frame of " + std::to_string(width) + "x" +
                                 std::to_string(height) + " cannot be made");
    }
    // The frame was bound to build it, so the active target has to be bound again.
    if (m_active)
        setActive(m_active);
    else
        bindFrame();
}

void Device::bindFrame() {
    // Without an offscreen frame the name is 0, OpenGL's default framebuffer, which is the window.
    glBindFramebuffer(GL_FRAMEBUFFER, m_frameFbo);
    glViewport(0, 0, m_frameWidth, m_frameHeight);
}

// Returns RGBA bytes with the top row first, whatever target is active. OpenGL reads from the
// bottom up, so for height 3 the first output row comes from row 2.
std::vector<uint8_t> Device::readFrame() {
    const size_t row = static_cast<size_t>(m_frameWidth) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(m_frameHeight));
    glBindFramebuffer(GL_FRAMEBUFFER, m_frameFbo);
    // The back buffer holds what has been drawn but not yet presented, so a window frame must be
    // read before the swap.
    if (!m_frameFbo) glReadBuffer(GL_BACK);
    glReadPixels(0, 0, m_frameWidth, m_frameHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < m_frameHeight; ++y) {
        std::memcpy(&topDown[static_cast<size_t>(y) * row], &bottomUp[static_cast<size_t>(m_frameHeight - 1 - y) * row],
                    row);
    }
    if (m_active) setActive(m_active);
    return topDown;
}

// The size of whatever is being drawn into; the pixel reads below clip against it.
int Device::targetWidth() const { return m_active ? m_active->width() : m_frameWidth; }
int Device::targetHeight() const { return m_active ? m_active->height() : m_frameHeight; }

// ---- render targets ----

void Device::defineTargetImage(RenderTargetFormat format, int width, int height) {
    // Defines the image of the texture currently bound. The null data leaves its contents
    // undefined, which is why allocate() clears afterwards.
    switch (format) {
        case RenderTargetFormat::RGBA8:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            break;
        case RenderTargetFormat::RGBAHalf:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width, height, 0, GL_RGBA, GL_HALF_FLOAT, nullptr);
            break;
        case RenderTargetFormat::RGBAFloat:
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, width, height, 0, GL_RGBA, GL_FLOAT, nullptr);
            break;
        case RenderTargetFormat::GreyFloat: {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R32F, width, height, 0, GL_RED, GL_FLOAT, nullptr);
            // Sampling gives the stored value in all four channels, alpha included, instead of (v,
            // 0, 0, 1).
            const GLint red[4] = {GL_RED, GL_RED, GL_RED, GL_RED};
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, red);
            break;
        }
    }
}

// Makes the GPU side once. With an empty size the texture name stays 0, and ensureTarget() and
// setActive() go by the missing image rather than by an error.
void Device::allocate(const RenderTarget& target) {
    ImageHandle& h = target.gpu();
    if (h.texture != 0) return;
    if (target.width() <= 0 || target.height() <= 0) {
        logMessage("render target of " + std::to_string(target.width()) + "x" + std::to_string(target.height()) +
                   " pixels cannot be allocated");
        return;
    }
    glGenTextures(1, &h.texture);
    glBindTexture(GL_TEXTURE_2D, h.texture);
    defineTargetImage(target.format(), target.width(), target.height());
    glGenFramebuffers(1, &h.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, h.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, h.texture, 0);
    if (target.hasDepth()) {
        glGenRenderbuffers(1, &h.depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, h.depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.width(), target.height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, h.depthBuffer);
    }
    // Registered before the completeness check, so that an incomplete target is also freed on
    // release or with the device.
    m_targets.insert(&h);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        logMessage("render target of " + std::to_string(target.width()) + "x" + std::to_string(target.height()) +
                   " pixels is not complete on this device");
    }
    // A new target starts out transparent black, not with whatever the memory held.
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the scissor box and the write masks, so these are opened first. They stay open
    // afterwards.
    glClearColor(0, 0, 0, 0);
    glClearDepth(1);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | (target.hasDepth() ? GL_DEPTH_BUFFER_BIT : 0));
    applySampling(h.texture, target.filter(), target.wrap(), target.anisoLevel());
    // Marks the sampling settings as applied, so ensureTarget() does not set them a second time.
    h.uploadedVersion = target.version();
    // Put back whatever was bound for drawing.
    if (m_active && m_active != &target && m_active->created()) {
        // When the new target is itself the active one, neither branch runs and its framebuffer
        // stays bound.
        glBindFramebuffer(GL_FRAMEBUFFER, m_active->gpu().framebuffer);
    } else if (m_active != &target) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_frameFbo);
    }
}

// A changed version re-applies filter, wrap and anisotropy. The image is not redefined, so what
// was drawn into it survives.
void Device::ensureTarget(const RenderTarget& target) {
    ImageHandle& h = target.gpu();
    if (h.texture == 0) allocate(target);
    if (h.texture != 0 && h.uploadedVersion != target.version()) {
        applySampling(h.texture, target.filter(), target.wrap(), target.anisoLevel());
        h.uploadedVersion = target.version();
    }
}

void Device::detachSecondImage() {
    // m_paired is the target whose framebuffer carries a second image. Left attached, that image
    // would still receive draws when the target is used alone.
    if (!m_paired) return;
    glBindFramebuffer(GL_FRAMEBUFFER, m_paired->gpu().framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, 0, 0);
    const GLenum first = GL_COLOR_ATTACHMENT0;
    // The list of draw buffers belongs to the framebuffer object, so it is reset while that
    // framebuffer is bound.
    glDrawBuffers(1, &first);
    m_paired = nullptr;
}

void Device::setActivePair(RenderTarget* target, RenderTarget* second) {
    // Comes first because it undoes an earlier pair and leaves m_active null when the target is
    // null or could not be allocated; the next line then returns before target is dereferenced.
    setActive(target);
    if (!m_active || !second || second == target) return;
    ensureTarget(*second);
    // Drawing is defined only on the area that both images cover: a 512x512 second image would cut
    // a 1024x1024 target down to 512x512. A larger one is accepted.
    if (!second->created() || second->width() < target->width() || second->height() < target->height()) {
        logMessage("a render target of " + std::to_string(second->width()) + "x" + std::to_string(second->height()) +
                   " pixels cannot be the second image of one of " + std::to_string(target->width()) + "x" +
                   std::to_string(target->height()) + "; only the first is drawn into");
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target->gpu().framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, second->gpu().texture, 0);
    const GLenum both[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
    glDrawBuffers(2, both);
    // Noted last, once the attachment is made, so that the next setActive() takes it off again. A
    // pair therefore lasts until the active target is next set.
    m_paired = target;
}

void Device::setActive(RenderTarget* target) {
    // Must precede the binds below, since it binds the paired target's framebuffer itself.
    detachSecondImage();
    // Set before ensureTarget(), so that allocate() sees the target as active and does not bind
    // the previous one again.
    m_active = target;
    if (!target) {
        bindFrame();
        return;
    }
    ensureTarget(*target);
    if (!target->created()) {  // could not be allocated: draw nowhere visible rather than into the frame
        m_active = nullptr;
        bindFrame();
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target->gpu().framebuffer);
    glViewport(0, 0, target->width(), target->height());
}

// Clears the whole of what is bound, not just a scissor box, and leaves the scissor test off even
// when neither flag is set. With a pair active both images get the colour.
void Device::clear(bool clearDepth, bool clearColor, Color color) {
    GLbitfield mask = 0;
    if (clearColor) {
        glClearColor(color.r, color.g, color.b, color.a);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (clearDepth) {
        // Depth 1 is the far end of the range.
        glClearDepth(1);
        glDepthMask(GL_TRUE);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    glDisable(GL_SCISSOR_TEST);
    if (mask) glClear(mask);
}

// Blocks until the GPU has carried out every command issued so far.
void Device::finish() { glFinish(); }

// Copies from the bound framebuffer into the texture's bytes in memory; nothing is uploaded here.
// Rows keep OpenGL's order, so the lowest row read lands at destY.
void Device::readPixels(Texture& texture, int x, int y, int width, int height, int destX, int destY) {
    // Keep the rectangle inside both the target and the texture.
    const int tw = targetWidth(), th = targetHeight();
    // Cutting the source moves the destination by the same amount, so pixels keep their places: x
    // -3, width 10, destX 0 become x 0, width 7, destX 3.
    if (x < 0) {
        width += x;
        destX -= x;
        x = 0;
    }
    if (y < 0) {
        height += y;
        destY -= y;
        y = 0;
    }
    // The same cut from the other side: destX -2 drops two columns and moves x right by two. x was
    // already at least 0 and only grows, so it needs no second check.
    if (destX < 0) {
        width += destX;
        x -= destX;
        destX = 0;
    }
    if (destY < 0) {
        height += destY;
        y -= destY;
        destY = 0;
    }
    // The far edges: with a target 100 wide, x 95 and width 10 leave 5 columns.
    width = std::min({width, tw - x, texture.width() - destX});
    height = std::min({height, th - y, texture.height() - destY});
    // Nothing overlaps. This must come before the buffer is sized, as a negative width would turn
    // into a huge size_t.
    if (width <= 0 || height <= 0) return;
    std::vector<uint8_t> rows(static_cast<size_t>(width) * height * 4);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    std::vector<uint8_t>& bytes = texture.mutableBytes();
    for (int r = 0; r < height; ++r) {
        // Copied row by row because the texture may be wider than the rectangle, so its rows are
        // further apart.
        std::memcpy(&bytes[(static_cast<size_t>(destY + r) * texture.width() + destX) * 4],
                    &rows[static_cast<size_t>(r) * width * 4], static_cast<size_t>(width) * 4);
    }
}

// The result covers the clipped rectangle, so it can hold fewer than width * height values, or
// none. The bottom row comes first.
std::vector<Vec4> Device::readPixelsFloat(int x, int y, int width, int height) {
    x = std::max(x, 0);
    y = std::max(y, 0);
    width = std::min(width, targetWidth() - x);
    height = std::min(height, targetHeight() - y);
    if (width <= 0 || height <= 0) return {};
    std::vector<Vec4> out(static_cast<size_t>(width) * height);
    // The swizzle acts on sampling and not on read-back: reading RGBA from this one-channel image
    // would give (v, 0, 0, 1).
    if (m_active && m_active->format() == RenderTargetFormat::GreyFloat) {
        // Read as it samples: the one value in all four channels.
        std::vector<float> grey(out.size());
        glReadPixels(x, y, width, height, GL_RED, GL_FLOAT, grey.data());
        for (size_t i = 0; i < out.size(); ++i) out[i] = Vec4(grey[i]);
        return out;
    }
    // Byte targets are converted on the way: a stored 255 reads as 1.0.
    glReadPixels(x, y, width, height, GL_RGBA, GL_FLOAT, out.data());
    return out;
}

// ---- textures ----

void Device::applySampling(uint32_t textureName, FilterMode filter, WrapMode wrap, int aniso) {
    // Sampling settings belong to the texture object, so it is bound first, and it stays bound on
    // the active unit afterwards.
    glBindTexture(GL_TEXTURE_2D, textureName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glFilter(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glFilter(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, glWrap(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, glWrap(wrap));
    // Textures here have level 0 alone, so the range of levels is closed to it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    if (m_maxAniso > 1) {
        // The level is held between 1, which means off, and the device's limit: 0 becomes 1, and
        // 16 becomes 8 where the limit is 8.
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY,
                        std::clamp(static_cast<float>(aniso), 1.0f, m_maxAniso));
    }
}

// Sends the whole image when its version differs from the one uploaded. A repeat upload keeps the
// texture name, so uses of that name see the new image.
void Device::uploadTexture(const Texture& texture) {
    ImageHandle& h = texture.gpu();
    if (h.texture != 0 && h.uploadedVersion == texture.version()) return;
    // An empty texture gets no GPU side, and one that already has an image keeps it.
    if (texture.width() <= 0 || texture.height() <= 0) return;
    if (h.texture == 0) {
        glGenTextures(1, &h.texture);
        m_textures.insert(&h);
    }
    glBindTexture(GL_TEXTURE_2D, h.texture);
    // Reads width * height * 4 bytes without row padding, so the texture's bytes must hold at
    // least that many.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.bytes().data());
    applySampling(h.texture, texture.filter(), texture.wrap(), texture.anisoLevel());
    h.uploadedVersion = texture.version();
}

// ---- releases ----

void Device::releaseTexture(ImageHandle& handle) {
    // erase() finds nothing for a handle that was not uploaded or is already released, so a second
    // release does nothing.
    if (m_textures.erase(&handle)) deleteTexture(handle);
}

void Device::releaseRenderTarget(ImageHandle& handle) {
    // Drawing goes back to the frame while the target's framebuffer still exists, since
    // setActive() may have to bind it to detach a second image.
    if (m_active && &m_active->gpu() == &handle) setActive(nullptr);
    if (m_paired && &m_paired->gpu() == &handle) m_paired = nullptr;  // its framebuffer goes with it
    if (m_targets.erase(&handle)) deleteTarget(handle);
}

void Device::releaseMesh(MeshHandle& handle) {
    // The handle leaves the set before it is blanked, so the destructor will not visit a mesh that
    // is gone.
    if (m_meshes.erase(&handle)) deleteMesh(handle);
}

}  // namespace engine::gfx
