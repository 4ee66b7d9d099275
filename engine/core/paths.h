// paths.h: where the game finds its data and keeps the player's files.
//
// Data (string tables under assets/, GLSL sources under shaders/) is looked up in
// $FISSION_DATA_DIR, then <executable>/../share/fission-control, then the source tree the build
// came from. Player files follow the XDG base-directory rules.
// Depends on: nothing but the standard library.
#pragma once

#include <filesystem>

namespace engine {

// The folder that holds assets/ and shaders/.
std::filesystem::path dataDir();
// $XDG_CONFIG_HOME/fission-control, or ~/.config/fission-control.
std::filesystem::path configDir();
// $XDG_DATA_HOME/fission-control, or ~/.local/share/fission-control.
std::filesystem::path userDataDir();
// $XDG_CACHE_HOME/fission-control, or ~/.cache/fission-control: what can be made again.
std::filesystem::path userCacheDir();

}  // namespace engine
