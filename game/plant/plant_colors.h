// plant_colors.h: the generator's colours, shared by start-up, burn-out, repair and the turbine
// upgrade.
// Depends on: engine/core/math.h.
#pragma once

#include "engine/core/math.h"

namespace game {

// (255, 121, 0): a working generator with the standard turbine.
inline constexpr engine::Color kGeneratorOrange{1.0f, 0.4745098f, 0.0f, 1.0f};
// A working generator after the turbine upgrade.
inline constexpr engine::Color kGeneratorBlue{0.0f, 0.4745098f, 1.0f, 1.0f};
// A burnt-out generator.
inline constexpr engine::Color kGeneratorBurnt{0.01f, 0.01f, 0.01f, 1.0f};

}  // namespace game
