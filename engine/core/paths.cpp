/*
 * Works out each folder anew on every call from environment variables, with fixed fallbacks; it
 * creates no folder.
 */
#include "engine/core/paths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {
// Unset and empty variables both give an empty path, which the callers take as "not set".
fs::path fromEnv(const char* name) {
    const char* v = std::getenv(name);
    return (v && *v) ? fs::path(v) : fs::path();
}

fs::path home() {
    fs::path h = fromEnv("HOME");
    return h.empty() ? fs::path("/tmp") : h;
}

// Gives an empty path when the link cannot be read, and dataDir() then skips the installed layout.
fs::path executableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}
}  // namespace

fs::path dataDir() {
    if (fs::path env = fromEnv("FISSION_DATA_DIR"); !env.empty()) return env;
    std::error_code ec;
    if (fs::path exe = executableDir(); !exe.empty()) {
        // For an executable in /opt/game/bin this is /opt/game/share/fission-control; it is used
        // only if it holds assets, while the environment override above is returned unchecked.
        fs::path installed = exe / ".." / "share" / "fission-control";
        if (fs::exists(installed / "assets", ec)) return fs::weakly_canonical(installed, ec);
    }
    return fs::path(FISSION_SOURCE_DIR);
}

fs::path configDir() {
    fs::path base = fromEnv("XDG_CONFIG_HOME");
    if (base.empty()) base = home() / ".config";
    return base / "fission-control";
}

fs::path userCacheDir() {
    fs::path base = fromEnv("XDG_CACHE_HOME");
    if (base.empty()) base = home() / ".cache";
    return base / "fission-control";
}

fs::path userDataDir() {
    fs::path base = fromEnv("XDG_DATA_HOME");
    if (base.empty()) base = home() / ".local" / "share";
    return base / "fission-control";
}

}  // namespace engine
