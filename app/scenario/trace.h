// trace.h: one line of a run's trace, JSON on a single line.
//
//   {"t": ..., "game_time": ..., "time_scale": ..., "fields": {...}, "shown": {...},
//    "transforms": {"Main Camera": {"pos": [x, y, z], "euler": [x, y, z], "scale": [x, y, z]}},
//    "labels": {"MoneyText": "99"}, "prefs": {...}}
// Numbers are written with 9 significant digits, so 32-bit values read back exactly; a name that
// the scene no longer has (after it loaded another scene) is written as null.
// Depends on: scenario.h, engine/core.
#pragma once

#include <string>

#include "app/scenario/scenario.h"

namespace engine {
class Engine;
}

namespace app {

// The trace line for the engine's active scene at `t` seconds into the run.
std::string traceLine(const TracePlan& plan, engine::Engine& engine, double t);

// A number as the trace writes it: 9 significant digits, null when not finite.
std::string traceNumber(double value);

}  // namespace app
