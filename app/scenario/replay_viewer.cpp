#include "app/scenario/replay_viewer.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/log.h"

extern char** environ;

namespace app {

SpawnedReplayViewer::~SpawnedReplayViewer() { reap(WNOHANG); }

void SpawnedReplayViewer::reap(int options) {
    std::erase_if(m_children, [options](pid_t pid) { return ::waitpid(pid, nullptr, options) != 0; });
}

void SpawnedReplayViewer::watch() {
    reap(WNOHANG);
    // The same executable, started with an argument list (no shell), so the replay's path is never
    // read as anything but a path.
    std::string exe = "/proc/self/exe", run = "run", path = m_recorder.lastReplay().string(), window = "--window";
    std::string name = "fission";
    char* argv[] = {name.data(), run.data(), path.data(), window.data(), nullptr};
    pid_t child = 0;
    if (const int err = ::posix_spawn(&child, exe.c_str(), nullptr, nullptr, argv, environ); err != 0) {
        engine::logMessage("replay: cannot start the replay of " + path + " (" + std::strerror(err) + ")");
        return;
    }
    m_children.push_back(child);
}

}  // namespace app
