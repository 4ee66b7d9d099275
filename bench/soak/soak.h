// soak.h: the two halves of the long soak and what they measure.
//
// The plant half plays every mission and free play headless, one after another, for a share of
// the game time each, moving the controls now and then as a restless player would and clicking
// through whatever waits for a click; a mission that ends (won, lost, out of time) starts again.
// The planet half flies the viewer offscreen back and forth between orbit and the ground.
// Depends on: nothing but the standard library.
#pragma once

#include <cstdint>
#include <string>

namespace soak {

// Resident memory of the process in bytes, from /proc/self/statm.
uint64_t residentBytes();

// The spread of resident memory over the samples taken after the warm-up.
struct MemorySpread {
    uint64_t low = 0, high = 0;
    void sample(uint64_t bytes);
    double growthPercent() const;  // (high - low) / low
};

struct PlantFigures {
    double gameSeconds = 0;
    long frames = 0;
    int missions = 0;      // missions and free play played
    int restarts = 0;      // missions that stood still and were started again by the soak
    int scenesLoaded = 0;  // the plant scene loaded, by the soak or by the game's own buttons
    long clicks = 0;       // buttons clicked while the game waited
    long fieldsChecked = 0, fieldsNotFinite = 0;
    std::string firstNotFinite;  // "Component.Field", when one was
    long timerChecks = 0, timersLate = 0;
    int timersLive = 0;  // at the end
    MemorySpread memory;
};

struct PlanetFigures {
    int frames = 0;
    int watertightChecks = 0, watertight = 0;
    long openEdges = 0;  // over all checks
    int maxLeaves = 0, maxRenderTargets = 0, maxMeshes = 0, maxMaterials = 0;
    // Live objects beyond one per leaf (patches in the making, shared ones), at most, in the first
    // and in the second half of the flight: bounded when the second half needs no more.
    int maxExtraFirstHalf = 0, maxExtraSecondHalf = 0;
    MemorySpread memory;
};

PlantFigures soakPlant(double gameSeconds);
PlanetFigures soakPlanet(int frames);

}  // namespace soak
