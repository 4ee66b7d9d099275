#include "game/plant/plant_field_limits.h"

#include <cmath>
#include <cstdio>

namespace game {

namespace {

struct Range {
    const char* field;
    float low, high;
};

// The limits divide the pressure and end the reactor and the generator: at least 1. Every other
// float keeps the step's products (temperature times coefficient times coefficient) far below
// the largest float, over any run the reactor survives.
constexpr Range kRanges[] = {
    {"MaxReactorTemp", 1, 1e6f}, {"MaxGeneratorTemp", 1, 1e6f}, {"MaxPressure", 1, 1e6f},
    {"TempFuel", -1e6f, 1e6f},   {"TempReactor", -1e6f, 1e6f},  {"TempGenerat", -1e6f, 1e6f},
    {"Pressure", -1e9f, 1e9f},   {"Radiation", -1e6f, 1e6f},    {"Power", -1e9f, 1e9f},
    {"Money", -1e9f, 1e9f},      {"FuelAmount", -1e4f, 1e4f},   {"HPWorker", -1e6f, 1e6f},
    {"AvarWater", -1e6f, 1e6f},  {"KGenerator", -100, 100},     {"KPump", -100, 100},
    {"KSterj", -100, 100},       {"KCoolgenerat", -1e4f, 1e4f}, {"KTurbine", -100, 100},
    {"End", -1e6f, 1e6f},        {"EarthMax", -1e6f, 1e6f},     {"EarthTimer", -1e6f, 1e6f},
    {"FireTimer", -1e6f, 1e6f},  {"FireStart", -1e6f, 1e6f},    {"Fusushima", -100, 100},
    {"Chern", -100, 100},
};

std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

}  // namespace

std::string plantFieldProblem(std::string_view field, float value) {
    for (const Range& r : kRanges) {
        if (field != r.field) continue;
        if (!std::isfinite(value)) return "is not a finite number";
        if (value < r.low || value > r.high) return "must be between " + number(r.low) + " and " + number(r.high);
        return {};
    }
    return {};
}

}  // namespace game
