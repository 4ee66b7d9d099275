// first_frame_exit.cpp: loaded into `fission play` (LD_PRELOAD) by the start-up benchmark, it
// ends the process as soon as the first frame has been presented, so that the process's run is
// its time to the first frame.
// Depends on: the dynamic loader (dlsym); SDL2's SDL_GL_SwapWindow, looked up where it is.
#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_GL_SwapWindow(void* window) {
    using Swap = void (*)(void*);
    const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    if (swap) swap(window);
    _exit(swap ? 0 : 3);
}
