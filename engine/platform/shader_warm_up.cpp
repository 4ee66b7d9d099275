// shader_warm_up.cpp: the worker's own context on the window, and what it draws there.
#include "engine/platform/shader_warm_up.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/gfx/device.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/interface_pass.h"

namespace engine::platform {

namespace {

// Draws, with a device of its own on the current context, what the interface draws; true when
// the draw was made.
bool drawWhatTheInterfaceDraws() {
    gfx::Device device(gfx::Device::Role::Aside);
    // One untextured triangle (the white texture is sampled as the glyph atlas is, so this is the
    // shader of text too), its three corners at one point.
    ui::InterfacePass overlay(device);
    ui::DrawList list;
    list.vertices.assign(3, ui::UiVertex{});
    list.indices = {0, 1, 2};
    list.batches.push_back(ui::UiBatch{.texture = nullptr, .firstIndex = 0, .indexCount = 3, .clip = {}});
    overlay.draw(list, 1, 1);
    glFinish();
    return device.shaders().programCount() == 1 && glGetError() == GL_NO_ERROR;
}

}  // namespace

ShaderWarmUp::ShaderWarmUp(SDL_Window* window) {
    m_worker = std::thread([this, window] {
        SDL_GLContext context = SDL_GL_CreateContext(window);  // current on this thread
        if (!context) return;
        m_prepared = drawWhatTheInterfaceDraws();
        SDL_GL_MakeCurrent(window, nullptr);
        SDL_GL_DeleteContext(context);
    });
}

ShaderWarmUp::~ShaderWarmUp() { wait(); }

bool ShaderWarmUp::wait() {
    if (m_worker.joinable()) m_worker.join();
    return m_prepared;
}

}  // namespace engine::platform
