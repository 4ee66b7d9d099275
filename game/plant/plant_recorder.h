// plant_recorder.h: the plant's history for the trend chart and the debrief.
//
// The plant hands the recorder one sample at the end of every physics step (every 0.1 s of game
// time) and marks its incidents as they happen. Memory is fixed, however long the plant runs:
//   - the last two minutes at full rate, in a ring of kRecentSamples samples;
//   - the whole run in at most kWholeSamples samples: when they are full, every second one is
//     dropped and from then on only every other step is kept, so the stride doubles each time;
//   - at most kMaxIncidents incidents (the later ones are counted but not kept);
//   - the run's figures (highest temperatures, money earned, energy delivered) as running totals.
// Times are the plant's own clock: step k of the run is at k * 0.1 s. A listener, when set, sees
// every sample and incident as it is taken (`fission run --record` writes them out).
// Depends on: nothing but the standard library.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

struct PlantSample {
    int64_t step = 0;  // 0 for the first step of the run
    float reactorTemp = 0, generatorTemp = 0, pressure = 0;
    float income = 0;  // money per second at this step's power (what the next income adds)
    // The limits at this step; the upgrades raise them.
    float maxReactorTemp = 0, maxGeneratorTemp = 0, maxPressure = 0;
    float maxIncome = 0;  // the income of a generator at its limit

    double time() const;  // seconds of plant time
};

enum class Incident {
    Earthquake,
    Fire,
    FireOut,
    FireFighting,
    WorkerLost,
    WorkerReplaced,
    GeneratorBurntOut,
    GeneratorRepaired,
    Refuelling,
    UpgradeBought,
    ReactorLost,
};

// The incident's name in records and text keys ("earthquake", "generator_burnt_out", ...).
const char* incidentName(Incident kind);

struct IncidentMark {
    int64_t step = 0;  // the number of samples taken before it: it happened after step - 1
    Incident kind = Incident::Earthquake;
    std::string detail;  // the upgrade's identifier; empty for the others

    double time() const;
};

struct RunFigures {
    double seconds = 0;          // plant time covered by the samples
    double moneyEarned = 0;      // what the income added
    double energyDelivered = 0;  // the power, summed once a second
    float highestReactorTemp = 0, highestGeneratorTemp = 0, highestPressure = 0;
};

class PlantRecorder {
public:
    static constexpr double kStepSeconds = 0.1;
    static constexpr size_t kRecentSamples = 1201;  // two minutes, both ends included
    static constexpr size_t kWholeSamples = 1024;
    static constexpr size_t kMaxIncidents = 256;

    struct Listener {
        std::function<void(const PlantSample&)> sample;
        std::function<void(const IncidentMark&)> incident;
    };

    PlantRecorder();

    // Forgets the run (not the listener): the plant starts again.
    void clear();
    // Takes the next sample; its step number is given by the recorder.
    void record(PlantSample sample);
    void mark(Incident kind, std::string detail = {});
    // Once a second: the power delivered and the money the income added.
    void addSecond(float power, float income);

    void setListener(Listener listener) { m_listener = std::move(listener); }

    int64_t steps() const { return m_steps; }
    // The last min(steps, kRecentSamples) samples, oldest first.
    std::vector<PlantSample> recent() const;
    // Samples of the latest `seconds` of plant time, oldest first (at most the ring).
    std::vector<PlantSample> recentSeconds(double seconds) const;
    // The whole run, thinned to at most kWholeSamples, oldest first; the latest sample is always
    // the last, so the chart reaches the present.
    std::vector<PlantSample> whole() const;
    int64_t wholeStride() const { return m_stride; }
    const std::vector<IncidentMark>& incidents() const { return m_incidents; }
    int64_t incidentsDropped() const { return m_incidentsDropped; }
    const RunFigures& figures() const { return m_figures; }
    bool hasSamples() const { return m_steps > 0; }
    const PlantSample& latest() const;

private:
    std::array<PlantSample, kRecentSamples> m_recent{};
    std::array<PlantSample, kWholeSamples> m_whole{};
    size_t m_wholeCount = 0;
    int64_t m_stride = 1;
    int64_t m_steps = 0;
    std::vector<IncidentMark> m_incidents;  // reserved to kMaxIncidents, never grows past it
    int64_t m_incidentsDropped = 0;
    RunFigures m_figures;
    Listener m_listener;
};

}  // namespace game
