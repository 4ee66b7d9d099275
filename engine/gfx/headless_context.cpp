// headless_context.cpp: EGL surfaceless display, 3.3 core context, made current without a surface.
#include "engine/gfx/headless_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace engine::gfx {

struct HeadlessContext::State {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

namespace {
// Never returns, so callers need no branch after it. The code is printed as at least four hex
// digits, for example 0x3001 for EGL_NOT_INITIALIZED.
[[noreturn]] void fail(const char* step) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    throw std::runtime_error(std::string("headless OpenGL context: ") + step + " failed (EGL error " + code + ")");
}
}  // namespace

HeadlessContext::HeadlessContext() : m_state(std::make_unique<State>()) {
    State& s = *m_state;
    s.display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (s.display == EGL_NO_DISPLAY) fail("eglGetPlatformDisplay(surfaceless)");
    EGLint major = 0, minor = 0;
    if (!eglInitialize(s.display, &major, &minor)) fail("eglInitialize");
    // EGL's default client API is OpenGL ES; without this call eglCreateContext would not create a
    // desktop OpenGL context.
    if (!eglBindAPI(EGL_OPENGL_API)) fail("eglBindAPI(OpenGL)");

    const EGLint contextAttribs[] = {
        EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    // Surfaceless contexts need no config (EGL_KHR_no_config_context, which Mesa has).
    s.context = eglCreateContext(s.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttribs);
    // A constructor that throws never gets its destructor run, so from here on each failure path
    // releases by hand what was already created, the context before its display.
    if (s.context == EGL_NO_CONTEXT) {
        eglTerminate(s.display);
        fail("eglCreateContext(OpenGL 3.3 core)");
    }
    if (!eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, s.context)) {
        eglDestroyContext(s.display, s.context);
        eglTerminate(s.display);
        fail("eglMakeCurrent");
    }
}

HeadlessContext::~HeadlessContext() {
    // Unbinds first because EGL only marks a context that is still current for deletion and keeps
    // it alive. The binding belongs to the calling thread, so destruction should happen on the
    // thread that constructed the object.
    eglMakeCurrent(m_state->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(m_state->display, m_state->context);
    eglTerminate(m_state->display);
}

}  // namespace engine::gfx
