// play_command.cpp: `fission play`, the game in a window.
#include <cstdio>

#include "app/commands.h"

namespace app {

int play(const PlayOptions&) {
    std::fprintf(stderr, "fission play: the game window is not in this build yet\n");
    return 1;
}

}  // namespace app
