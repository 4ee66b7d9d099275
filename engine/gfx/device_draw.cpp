// device_draw.cpp: the device's drawing: material binding, texture units, meshes and quads.
#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/core/check.h"
#include "engine/core/log.h"
#include "engine/gfx/device.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/render_target.h"
#include "engine/gfx/texture.h"

namespace engine::gfx {

namespace {

bool isEngineUniform(const std::string& name) { return name.size() > 2 && name[0] == 'u' && name[1] == '_'; }

// The value a material gives a float or vector uniform: its float or vector property of that
// name, else its shared block's, else the shader's initialiser.
std::array<float, 4> propertyValue(const Material& m, const std::string& name, const ShaderUniform& u) {
    if (auto f = m.floats().find(name); f != m.floats().end()) return {f->second, 0, 0, 0};
    if (auto v = m.vectors().find(name); v != m.vectors().end())
        return {v->second.x, v->second.y, v->second.z, v->second.w};
    if (const Vec4* v = m.shared() ? m.shared()->find(name) : nullptr) return {v->x, v->y, v->z, v->w};
    return u.defaults;
}

}  // namespace

const ShaderProgram* Device::useMaterial(const Material& material, int pass) {
    const ShaderProgram* p = m_shaders.program(material.shaderName(), pass);
    m_nextUnit = 0;
    if (!p) return nullptr;
    glUseProgram(p->program);
    int unit = 0;
    for (const auto& [name, u] : p->uniforms) {
        if (isEngineUniform(name)) continue;
        if (u.isSampler()) {
            bindTexture(material.getTexture(name), unit);
            glUniform1i(u.location, unit);
            ++unit;
            continue;
        }
        if (u.arraySize != 1) continue;
        const std::array<float, 4> v = propertyValue(material, name, u);
        switch (u.type) {
            case GL_FLOAT:
                glUniform1f(u.location, v[0]);
                break;
            case GL_FLOAT_VEC2:
                glUniform2f(u.location, v[0], v[1]);
                break;
            case GL_FLOAT_VEC3:
                glUniform3f(u.location, v[0], v[1], v[2]);
                break;
            case GL_FLOAT_VEC4:
                glUniform4f(u.location, v[0], v[1], v[2], v[3]);
                break;
            case GL_INT:
            case GL_BOOL:
                glUniform1i(u.location, static_cast<int>(v[0]));
                break;
            default:
                break;  // matrices and other kinds are not material properties
        }
    }
    m_nextUnit = unit;
    return p;
}

void Device::bindTexture(const TextureRef& texture, int unit) {
    GLuint name = m_white;
    if (const auto* const* t = std::get_if<const Texture*>(&texture); t && *t) {
        uploadTexture(**t);
        if ((*t)->gpu().texture) name = (*t)->gpu().texture;
    } else if (const auto* const* rt = std::get_if<const RenderTarget*>(&texture); rt && *rt) {
        ensureTarget(**rt);
        if ((*rt)->created()) name = (*rt == m_active) ? feedbackSource(**rt) : (*rt)->gpu().texture;
    }
    bindGlTexture(name, unit);
}

void Device::bindGlTexture(uint32_t glName, int unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, glName);
    glActiveTexture(GL_TEXTURE0 + ScratchUnit);
}

uint32_t& Device::spareImage(const RenderTarget& target) {
    GLuint& image = m_feedback[{target.width(), target.height(), target.format()}];
    if (!image) {
        glGenTextures(1, &image);
        glBindTexture(GL_TEXTURE_2D, image);
        defineTargetImage(target.format(), target.width(), target.height());
    }
    return image;
}

uint32_t Device::feedbackSource(const RenderTarget& target) {
    GLuint& spare = spareImage(target);
    if (m_covering) {
        // The spare becomes the target's image after the draw: it samples as the target does.
        // The target's framebuffer is bound: the draw goes into the spare.
        if (!m_pendingSpare) {
            applySampling(spare, target.filter(), target.wrap(), target.anisoLevel());
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, spare, 0);
            m_pendingSpare = &spare;
        }
        return target.gpu().texture;
    }
    // The active target's framebuffer is bound for reading: copy its colour as it stands now.
    const GLuint copy = spare;
    glBindTexture(GL_TEXTURE_2D, copy);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, target.width(), target.height());
    applySampling(copy, target.filter(), target.wrap(), target.anisoLevel());
    return copy;
}

bool Device::uploadMesh(const Mesh& mesh) {
    MeshHandle& h = mesh.gpu();
    if (h.vertexArray != 0 && h.uploadedVersion == mesh.version()) return !m_badMeshes.count(&h);
    // Runs once per version, so a bad mesh is reported once until it changes.
    const size_t n = mesh.vertices().size();
    const std::vector<int32_t>& tris = mesh.triangles();
    bool bad = false;
    for (int32_t index : tris) bad = bad || index < 0 || static_cast<size_t>(index) >= n;
    if (h.vertexArray == 0) {
        glGenVertexArrays(1, &h.vertexArray);
        glGenBuffers(1, &h.vertexBuffer);
        m_meshes.insert(&h);
    }
    h.uploadedVersion = mesh.version();
    if (bad) {
        logMessage("mesh of " + std::to_string(n) + " vertices has triangle indices out of range; it is not drawn");
        m_badMeshes.insert(&h);
        return false;
    }
    m_badMeshes.erase(&h);

    // One buffer, the channels interleaved vertex by vertex; a channel whose length differs from the
    // positions' is left out. Every mesh with the same channels then has the same vertex layout, so
    // a shader that draws them all needs to be prepared for one layout only. A channel that only
    // the device holds (Mesh::releaseOnUpload) stays in the buffer when the buffer was laid out for
    // as many vertices and the same channels: then only the channels the mesh has are written.
    struct Channel {
        GLuint attribute;
        uint32_t components;
        const float* data;
        size_t count;
        uint8_t bit;  // the Mesh::Channel, none for the positions
    };
    const Channel channels[] = {
        {AttrPosition, 3, reinterpret_cast<const float*>(mesh.vertices().data()), mesh.vertices().size(), 0},
        {AttrUv0, 2, reinterpret_cast<const float*>(mesh.uv().data()), mesh.uv().size(), Mesh::Uv},
        {AttrUv1, 2, reinterpret_cast<const float*>(mesh.uv2().data()), mesh.uv2().size(), Mesh::Uv2},
        {AttrNormal, 3, reinterpret_cast<const float*>(mesh.normals().data()), mesh.normals().size(), Mesh::Normals},
        {AttrTangent, 4, reinterpret_cast<const float*>(mesh.tangents().data()), mesh.tangents().size(),
         Mesh::Tangents},
        {AttrColor, 4, reinterpret_cast<const float*>(mesh.colors().data()), mesh.colors().size(), Mesh::Colors},
    };
    uint8_t kept = mesh.deviceOnly();
    // A channel is in the buffer when the mesh has it for every position or the device keeps it.
    const auto inLayout = [&](const Channel& c) { return n != 0 && (c.count == n || (kept & c.bit) != 0); };
    size_t stride = 0;  // floats per vertex
    uint8_t layout = 0;
    const auto lay = [&] {
        stride = 0;
        layout = 0;
        for (const Channel& c : channels) {
            if (!inLayout(c)) continue;
            stride += c.components;
            layout |= c.bit;
        }
    };
    lay();
    const bool keeps = kept != 0 && h.vertexCount == n && h.channels == layout;
    if (kept != 0 && !keeps) {
        logMessage("mesh of " + std::to_string(n) +
                   " vertices changed its layout and lost the channels only the device held; it is drawn without them");
        mesh.forgetDeviceOnly();
        kept = 0;
        lay();
    }
    // The channels the mesh has, into `out` at their place in the layout.
    const auto interleave = [&](float* out) {
        size_t first = 0;
        for (const Channel& c : channels) {
            if (!inLayout(c)) continue;
            if (c.count == n) {
                for (size_t v = 0; v < n; ++v)
                    std::copy_n(c.data + v * c.components, c.components, out + v * stride + first);
            }
            first += c.components;
        }
    };
    glBindVertexArray(h.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, h.vertexBuffer);
    const auto bytes = static_cast<GLsizeiptr>(n * stride * sizeof(float));
    if (keeps) {
        // Mapped for writing without invalidating: what is not written keeps its content.
        if (auto* mapped = static_cast<float*>(glMapBufferRange(GL_ARRAY_BUFFER, 0, bytes, GL_MAP_WRITE_BIT))) {
            interleave(mapped);
            glUnmapBuffer(GL_ARRAY_BUFFER);
        } else {
            logMessage("mesh of " + std::to_string(n) + " vertices could not be rewritten; it draws as before");
        }
    } else {
        std::vector<float> interleaved(n * stride);
        interleave(interleaved.data());
        glBufferData(GL_ARRAY_BUFFER, bytes, interleaved.data(), GL_STATIC_DRAW);
        size_t first = 0;
        for (const Channel& c : channels) {
            if (!inLayout(c)) {
                glDisableVertexAttribArray(c.attribute);
                continue;
            }
            glEnableVertexAttribArray(c.attribute);
            glVertexAttribPointer(c.attribute, static_cast<GLint>(c.components), GL_FLOAT, GL_FALSE,
                                  static_cast<GLsizei>(stride * sizeof(float)),
                                  reinterpret_cast<const void*>(first * sizeof(float)));
            first += c.components;
        }
        h.vertexCount = n;
        h.channels = layout;
    }
    mesh.releaseUploaded();
    glDisableVertexAttribArray(AttrUv2);
    const size_t indexCount = tris.size() - tris.size() % 3;
    useIndexList(h, mesh.triangleList(), indexCount);
    glBindVertexArray(0);
    m_indexCounts[&h] = static_cast<int32_t>(indexCount);
    return true;
}

void Device::useIndexList(MeshHandle& handle, const std::shared_ptr<const std::vector<int32_t>>& list, size_t count) {
    if (!list || count == 0) {
        dropIndexList(handle);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        return;
    }
    if (handle.indexList != list.get()) {
        dropIndexList(handle);
        IndexList& shared = m_indexLists[list.get()];
        if (shared.users == 0) {
            shared.list = list;
            glGenBuffers(1, &shared.buffer);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shared.buffer);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(int32_t)), list->data(),
                         GL_STATIC_DRAW);
        }
        ++shared.users;
        handle.indexList = list.get();
        handle.indexBuffer = shared.buffer;
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, handle.indexBuffer);
}

void Device::dropIndexList(MeshHandle& handle) {
    if (!handle.indexList) return;
    const auto it = m_indexLists.find(handle.indexList);
    if (it != m_indexLists.end() && --it->second.users == 0) {
        glDeleteBuffers(1, &it->second.buffer);
        m_indexLists.erase(it);
    }
    handle.indexList = nullptr;
    handle.indexBuffer = 0;
}

void Device::drawMesh(const Mesh& mesh) {
    if (!uploadMesh(mesh)) return;
    const int32_t count = m_indexCounts[&mesh.gpu()];
    if (count == 0) return;
    glBindVertexArray(mesh.gpu().vertexArray);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

void Device::applyRenderState(const RenderState& state) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (state.blend) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    glFrontFace(GL_CW);
    if (state.cull == RenderState::Cull::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(state.cull == RenderState::Cull::Back ? GL_BACK : GL_FRONT);
    }
}

void Device::drawQuad(int width, int height, const Material& material, int pass, const QuadVertices& vertices) {
    if (width <= 0 || height <= 0) return;
    const ShaderProgram* p = useMaterial(material, pass);
    if (!p) return;
    const Mat4 ortho = glm::ortho(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 1.0f);
    p->setMat4("u_proj", ortho);
    p->setMat4("u_mvp", ortho);
    p->setMat4("u_view", Mat4(1));
    p->setMat4("u_model", Mat4(1));
    p->setVec2("u_viewportSize", Vec2(width, height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(0, 0, width, height);
    glBindBuffer(GL_ARRAY_BUFFER, m_quadVbo);
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(QuadVertices), vertices.data());
    glBindVertexArray(m_quadVao);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    glBindVertexArray(0);
    glViewport(0, 0, targetWidth(), targetHeight());
}

void Device::drawCoveringQuad(int width, int height, const Material& material, int pass, const QuadVertices& vertices) {
    // Only a quad over the whole target leaves nothing of the spare's old content behind.
    m_covering = m_active && width == m_active->width() && height == m_active->height();
    drawQuad(width, height, material, pass, vertices);
    m_covering = false;
    if (!m_pendingSpare) return;
    FISSION_CHECK(m_active, "a spare image is pending only while a covering quad draws into a target");
    std::swap(m_active->gpu().texture, *m_pendingSpare);
    m_pendingSpare = nullptr;
}

}  // namespace engine::gfx
