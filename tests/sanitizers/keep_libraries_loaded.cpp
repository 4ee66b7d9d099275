// keep_libraries_loaded.cpp: linked into every program of the asan build (FISSION_KEEP_LIBRARIES_LOADED).
//
// A library that is unloaded before the process ends takes its globals with it: LeakSanitizer then
// reports what they pointed to as leaked, from frames in code that is no longer mapped and so
// cannot be named, nor matched by a suppression. Mesa unloads its driver in eglTerminate, and SDL
// unloads the GL library when a window closes. This dlclose(), which the program exports and so
// takes the place of the C library's for every caller, leaves each library loaded until the end
// of the process; leak detection stays on for everything.
// Depends on: nothing (the dynamic linker finds it by name).

extern "C" int dlclose(void* /*handle*/) { return 0; }
