#include "game/plant/scene_refs.h"

#include <cmath>
#include <cstdio>

namespace game {

std::string integerText(float value) {
    // trunc keeps every float exactly (a float at or above 2^24 is already whole), and adding 0
    // turns a negative zero (a value just below 0) into "0".
    const double whole = static_cast<double>(std::trunc(value)) + 0.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    return buffer;
}

}  // namespace game
