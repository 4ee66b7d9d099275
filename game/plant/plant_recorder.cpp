// plant_recorder.cpp: the rings, the thinning of the whole run and the running figures.
#include "game/plant/plant_recorder.h"

#include <algorithm>

namespace game {

// Multiplying the step number, instead of adding up 0.1 s at a time, keeps rounding errors from
// piling up over a long run.
double PlantSample::time() const { return static_cast<double>(step) * PlantRecorder::kStepSeconds; }

double IncidentMark::time() const { return static_cast<double>(step) * PlantRecorder::kStepSeconds; }

const char* incidentName(Incident kind) {
    switch (kind) {
        case Incident::Earthquake:
            return "earthquake";
        case Incident::Fire:
            return "fire";
        case Incident::FireOut:
            return "fire_out";
        case Incident::FireFighting:
            return "fire_fighting";
        case Incident::WorkerLost:
            return "worker_lost";
        case Incident::WorkerReplaced:
            return "worker_replaced";
        case Incident::GeneratorBurntOut:
            return "generator_burnt_out";
        case Incident::GeneratorRepaired:
            return "generator_repaired";
        case Incident::Refuelling:
            return "refuelling";
        case Incident::UpgradeBought:
            return "upgrade";
        case Incident::ReactorLost:
            return "reactor_lost";
    }
    // Reached only by a value outside the enum. With no default case, a compiler can warn when a
    // new kind has no name here.
    return "incident";
}

PlantRecorder::PlantRecorder() { m_incidents.reserve(kMaxIncidents); }

// The samples in both arrays stay in place; with the counts back at zero the read methods no
// longer reach them.
void PlantRecorder::clear() {
    m_wholeCount = 0;
    m_stride = 1;
    m_steps = 0;
    m_incidents.clear();
    m_incidentsDropped = 0;
    m_figures = {};
}

void PlantRecorder::record(PlantSample sample) {
    sample.step = m_steps;
    // Step s lives in slot s % 1201, so step 1201 overwrites step 0. recent() and latest() look
    // samples up by the same rule.
    m_recent[static_cast<size_t>(m_steps) % kRecentSamples] = sample;
    if (m_steps % m_stride == 0) {
        // Slot i holds step i * stride. At step 1024 with stride 1 the array is full: steps 0, 2,
        // ... 1022 move to slots 0 to 511, the stride becomes 2, and step 1024, a multiple of it,
        // goes into slot 512, so the spacing stays even.
        if (m_wholeCount == kWholeSamples) {
            // Keep the even slots (steps that are multiples of the doubled stride).
            for (size_t i = 0; i < kWholeSamples / 2; ++i) m_whole[i] = m_whole[2 * i];
            m_wholeCount = kWholeSamples / 2;
            m_stride *= 2;
        }
        if (m_steps % m_stride == 0) m_whole[m_wholeCount++] = sample;
    }
    // Counted before the figures are updated, so m_steps == 1 below means the first sample. That
    // sample replaces the zero defaults, which would otherwise hide a run that stays below zero.
    ++m_steps;
    m_figures.seconds = static_cast<double>(m_steps) * kStepSeconds;
    m_figures.highestReactorTemp =
        m_steps == 1 ? sample.reactorTemp : std::max(m_figures.highestReactorTemp, sample.reactorTemp);
    m_figures.highestGeneratorTemp =
        m_steps == 1 ? sample.generatorTemp : std::max(m_figures.highestGeneratorTemp, sample.generatorTemp);
    m_figures.highestPressure = m_steps == 1 ? sample.pressure : std::max(m_figures.highestPressure, sample.pressure);
    if (m_listener.sample) m_listener.sample(sample);
}

void PlantRecorder::mark(Incident kind, std::string detail) {
    IncidentMark mark{m_steps, kind, std::move(detail)};
    if (m_incidents.size() < kMaxIncidents) {
        m_incidents.push_back(mark);
    } else {
        ++m_incidentsDropped;
    }
    // The listener gets every mark, including those past the limit that are only counted.
    if (m_listener.incident) m_listener.incident(mark);
}

// The power is added unscaled, so the energy total is right only if this is called once per second
// of plant time.
void PlantRecorder::addSecond(float power, float income) {
    m_figures.energyDelivered += power;
    m_figures.moneyEarned += income;
}

std::vector<PlantSample> PlantRecorder::recent() const {
    const size_t n = static_cast<size_t>(std::min<int64_t>(m_steps, kRecentSamples));
    std::vector<PlantSample> out;
    out.reserve(n);
    // After 1500 steps n is 1201, and s runs from 299 to 1499, wrapping past the end of the ring
    // on the way.
    for (int64_t s = m_steps - static_cast<int64_t>(n); s < m_steps; ++s) {
        out.push_back(m_recent[static_cast<size_t>(s) % kRecentSamples]);
    }
    return out;
}

std::vector<PlantSample> PlantRecorder::recentSeconds(double seconds) const {
    std::vector<PlantSample> all = recent();
    if (all.empty()) return all;
    // Counts back from the latest sample, not from the end of its step, and includes both ends: 1
    // second gives 11 samples. The 1e-9 keeps a boundary sample that rounding puts just below
    // `from`.
    const double from = all.back().time() - seconds;
    auto first = std::find_if(all.begin(), all.end(), [from](const PlantSample& s) { return s.time() >= from - 1e-9; });
    all.erase(all.begin(), first);
    return all;
}

std::vector<PlantSample> PlantRecorder::whole() const {
    std::vector<PlantSample> out(m_whole.begin(), m_whole.begin() + static_cast<std::ptrdiff_t>(m_wholeCount));
    // Between kept steps the latest sample is missing from m_whole: with stride 2 and latest step
    // 2049, the last one kept is 2048, so 2049 is added to the copy only.
    if (m_steps > 0 && (out.empty() || out.back().step != m_steps - 1)) out.push_back(latest());
    return out;
}

// The reference points into the ring, so its contents change once that slot is reused. Before the
// first sample it refers to a default sample.
const PlantSample& PlantRecorder::latest() const {
    static const PlantSample none{};
    return m_steps > 0 ? m_recent[static_cast<size_t>(m_steps - 1) % kRecentSamples] : none;
}

}  // namespace game
