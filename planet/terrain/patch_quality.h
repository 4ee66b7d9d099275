// patch_quality.h: the planet's two quality settings.
//
// en_PatchQuality chooses how many vertices a terrain patch has along an edge; en_NormalQuality
// how large each split level's height-and-normal map is (patch_config.h has the tables).
// Depends on: nothing.
#pragma once

#include <cstdint>

namespace planet {

enum class en_PatchQuality : int32_t { Minimum = 0, Low = 1, Standard = 2, High = 3, Maximum = 4 };
enum class en_NormalQuality : int32_t { Minimum = 0, Low = 1, Standard = 2, High = 3, Maximum = 4 };

}  // namespace planet
