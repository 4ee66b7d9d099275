// plant_field_limits.h: the values a plant field may be given from outside the simulation.
//
// A scenario may write any field of the plant component. Some values break the physics: a limit
// of 0 divides the pressure by zero, and a huge temperature or coefficient overflows to infinity
// within a few steps, after which every quantity that reads it turns NaN. Each float field has a
// range inside which the step keeps every field a finite number; writes outside it are refused.
// Depends on: nothing but the standard library.
#pragma once

#include <string>
#include <string_view>

namespace game {

// Why the plant field `field` cannot take `value` (for example "must be between 1 and 1000000"),
// or "" when it can. Fields without a float value are not the table's business and give "".
std::string plantFieldProblem(std::string_view field, float value);

}  // namespace game
