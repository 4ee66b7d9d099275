/*
 * Writes the plant's samples and incidents to a stream as JSON lines while the engine runs.
 * follow() sets a pair of listeners on the plant's recorder, each formatting what it receives
 * together with the engine's current game time, and the destructor takes them off again. The
 * stream and the engine are held by reference and must outlive the writer.
 */
#include "app/scenario/plant_record.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/scenario/trace.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/plant/reactor_parametrs_sqript.h"

namespace app {

namespace {

// Leaves the JSON object open; the caller adds its own keys and the closing brace.
std::string head(int64_t step, double t, double gameTime) {
    return "{\"step\": " + std::to_string(step) + ", \"t\": " + traceNumber(t) +
           ", \"game_time\": " + traceNumber(gameTime);
}

std::string sampleLine(const game::PlantSample& s, double gameTime) {
    return head(s.step, s.time(), gameTime) + ", \"reactor_temp\": " + traceNumber(s.reactorTemp) +
           ", \"generator_temp\": " + traceNumber(s.generatorTemp) + ", \"pressure\": " + traceNumber(s.pressure) +
           ", \"income\": " + traceNumber(s.income) + ", \"max_reactor_temp\": " + traceNumber(s.maxReactorTemp) +
           ", \"max_generator_temp\": " + traceNumber(s.maxGeneratorTemp) +
           ", \"max_pressure\": " + traceNumber(s.maxPressure) + ", \"max_income\": " + traceNumber(s.maxIncome) + "}";
}

std::string incidentLine(const game::IncidentMark& m, double gameTime) {
    std::string line = head(m.step, m.time(), gameTime) + ", \"incident\": \"" + game::incidentName(m.kind) + "\"";
    // Goes through the JSON library so that quotes or backslashes in the detail are escaped.
    if (!m.detail.empty()) line += ", \"detail\": " + nlohmann::json(m.detail).dump();
    return line + "}";
}

}  // namespace

PlantRecordWriter::~PlantRecordWriter() {
    if (!m_plant) return;
    // The plant may still live in the engine after the run; it must not call into this writer.
    if (engine::Scene* scene = m_engine.activeScene()) {
        // m_plant may point to a plant that is gone, so it is only compared with the active
        // scene's plant, never dereferenced.
        if (auto* plant = scene->findComponent<game::ReactorParametrsSqript>(); plant && plant == m_plant) {
            plant->Recorder.setListener({});
        }
    }
}

void PlantRecordWriter::follow(engine::Scene& scene) {
    auto* plant = scene.findComponent<game::ReactorParametrsSqript>();
    if (!plant || plant == m_plant) return;
    m_plant = plant;
    std::ostream& out = m_out;
    engine::Engine& engine = m_engine;
    // The lambdas capture the stream and the engine themselves, not this writer.
    plant->Recorder.setListener(
        {[&out, &engine](const game::PlantSample& s) { out << sampleLine(s, engine.clock().gameTime()) << "\n"; },
         [&out, &engine](const game::IncidentMark& m) { out << incidentLine(m, engine.clock().gameTime()) << "\n"; }});
}

}  // namespace app
