// planet_command.cpp: `fission planet`, the planet viewer.
#include <cstdio>

#include "app/commands.h"

namespace app {

int planet(const PlanetOptions&) {
    std::fprintf(stderr,
                 "fission planet: the planet viewer is not in this build yet: its terrain generation and level of "
                 "detail are still being written\n");
    return 1;
}

}  // namespace app
