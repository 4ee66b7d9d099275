// soak.cpp: `make soak`: ten hours of game time in the plant across every mission and free play,
// then 20 000 frames of the planet viewer, and one line of figures. Exit status 1 when a check
// fails: a field not finite, a repeating timer late, resident memory growing by more than 5 %,
// live graphics objects beyond the leaves growing in the second half of the flight, a planet that
// is not watertight at a thousandth frame.
//   fission_soak [--hours H] [--planet-frames N]
#include "bench/soak/soak.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace soak {

uint64_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    uint64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4096;
}

void MemorySpread::sample(uint64_t bytes) {
    if (low == 0 || bytes < low) low = bytes;
    if (bytes > high) high = bytes;
}

double MemorySpread::growthPercent() const {
    return low == 0 ? 0.0 : 100.0 * static_cast<double>(high - low) / static_cast<double>(low);
}

}  // namespace soak

int main(int argc, char** argv) {
    double hours = 10;
    int planetFrames = 20000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--hours") == 0) hours = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--planet-frames") == 0) planetFrames = std::atoi(argv[i + 1]);
    }
    const auto begin = std::chrono::steady_clock::now();
    const soak::PlantFigures plant = soak::soakPlant(hours * 3600);
    const soak::PlanetFigures planet = soak::soakPlanet(planetFrames);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

    const bool plantOk = plant.fieldsNotFinite == 0 && plant.timersLate == 0 && plant.memory.growthPercent() <= 5;
    const bool planetOk = planet.watertight == planet.watertightChecks &&
                          planet.maxExtraSecondHalf <= planet.maxExtraFirstHalf && planet.memory.growthPercent() <= 5;
    std::printf(
        "soak: plant %.0f s game time, %ld frames, %d levels played (the twelve missions and free play; %d scene "
        "loads, %ld clicks "
        "while the game waited, %d restarts when it stood still), fields %ld checked %ld "
        "not finite%s%s, timers %ld checks %ld late (%d live at the end), rss %.1f-%.1f MiB (+%.2f %%); planet %d "
        "frames, watertight %d/%d (%ld open edges), live gpu at most %d render targets %d meshes %d materials for %d "
        "leaves (beyond one per leaf at most %d in the first half, %d in the second), rss %.1f-%.1f MiB (+%.2f %%); "
        "%.0f s wall: %s\n",
        plant.gameSeconds, plant.frames, plant.missions, plant.scenesLoaded, plant.clicks, plant.restarts,
        plant.fieldsChecked, plant.fieldsNotFinite, plant.firstNotFinite.empty() ? "" : " first ",
        plant.firstNotFinite.c_str(), plant.timerChecks, plant.timersLate, plant.timersLive,
        static_cast<double>(plant.memory.low) / (1 << 20), static_cast<double>(plant.memory.high) / (1 << 20),
        plant.memory.growthPercent(), planet.frames, planet.watertight, planet.watertightChecks, planet.openEdges,
        planet.maxRenderTargets, planet.maxMeshes, planet.maxMaterials, planet.maxLeaves, planet.maxExtraFirstHalf,
        planet.maxExtraSecondHalf, static_cast<double>(planet.memory.low) / (1 << 20),
        static_cast<double>(planet.memory.high) / (1 << 20), planet.memory.growthPercent(), wall,
        plantOk && planetOk ? "OK" : "FAILED");
    return plantOk && planetOk ? 0 : 1;
}
