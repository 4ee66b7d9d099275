// interface_pass.cpp: streams the draw list into buffers and draws it batch by batch.
#include "engine/ui/interface_pass.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/gfx/device.h"
#include "engine/ui/draw_list.h"

namespace engine::ui {

// Owns one vertex array with a vertex and an index buffer, and refills both from the draw list at
// each draw. The constructor records the UiVertex layout once; draw then sets the blending state,
// uploads the whole list and issues one call per batch in list order, so later batches cover
// earlier ones. A GL context must be current for construction, drawing and destruction.
InterfacePass::InterfacePass(gfx::Device& device) : m_device(device) {
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_vbo);
    glGenBuffers(1, &m_ibo);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ibo);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(gfx::AttrPosition);
    glVertexAttribPointer(gfx::AttrPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(gfx::AttrUv0);
    glVertexAttribPointer(gfx::AttrUv0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(gfx::AttrColor);
    glVertexAttribPointer(gfx::AttrColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
}

InterfacePass::~InterfacePass() {
    glDeleteBuffers(1, &m_ibo);
    glDeleteBuffers(1, &m_vbo);
    glDeleteVertexArrays(1, &m_vao);
}

void InterfacePass::draw(const DrawList& list, int width, int height) {
    if (list.batches.empty() || list.vertices.empty() || width <= 0 || height <= 0) return;
    const gfx::ShaderProgram* p = m_device.shaders().program("Ui", 0);
    if (!p) return;
    glUseProgram(p->program);
    // Window pixels, y down, onto the viewport.
    p->setMat4("u_proj", glm::ortho(0.0f, float(width), float(height), 0.0f, -1.0f, 1.0f));
    p->setInt("_MainTex", 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in the target: 0.5 over 0.5 gives 0.5 +
    // 0.5 * 0.5 = 0.75, where GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    glBindVertexArray(m_vao);
    // The vertex array remembers the index buffer but not the GL_ARRAY_BUFFER binding, so only the
    // latter is bound again before the upload.
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    for (const UiBatch& batch : list.batches) {
        // A batch whose range passes the end of the indices is skipped, as the draw call would
        // read beyond the buffer.
        if (batch.indexCount == 0 || batch.firstIndex + batch.indexCount > list.indices.size()) continue;
        // A clip width of 0 or less means the batch is not clipped.
        if (batch.clip.width > 0) {
            // Rounded outwards, so a pixel the clip only partly covers is still drawn. With y =
            // 10.5, height 20 and a window 600 high, y0 = 10 and y1 = 31, and the scissor starts
            // at row 569 and is 21 high.
            const int x0 = static_cast<int>(std::floor(batch.clip.x));
            const int y0 = static_cast<int>(std::floor(batch.clip.y));
            const int x1 = static_cast<int>(std::ceil(batch.clip.x + batch.clip.width));
            const int y1 = static_cast<int>(std::ceil(batch.clip.y + batch.clip.height));
            if (x1 <= x0 || y1 <= y0) continue;
            glEnable(GL_SCISSOR_TEST);
            glScissor(x0, height - y1, x1 - x0, y1 - y0);  // GL counts rows from the bottom
        } else {
            // The batch before may have left its scissor on.
            glDisable(GL_SCISSOR_TEST);
        }
        m_device.bindTexture(batch.texture ? gfx::TextureRef(batch.texture) : gfx::TextureRef{}, 0);
        // With a bound index buffer the last argument is a byte offset, hence the multiplication
        // by the index size.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(batch.firstIndex) * sizeof(uint32_t)));
    }
    glBindVertexArray(0);
    // Scissor and depth mask also limit glClear, so both are reset for whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace engine::ui
