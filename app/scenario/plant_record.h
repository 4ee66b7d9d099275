// plant_record.h: the plant's recorder written out as JSON lines, as `fission run --record` does.
//
// One line per sample, in the order the plant takes them:
//   {"step": 12, "t": 1.2, "game_time": 1.24, "reactor_temp": ..., "generator_temp": ...,
//    "pressure": ..., "income": ..., "max_reactor_temp": ..., "max_generator_temp": ...,
//    "max_pressure": ..., "max_income": ...}
// and one per incident, where it happened among them:
//   {"step": 40, "t": 4, "game_time": 4.02, "incident": "upgrade", "detail": "Klapan"}
// `t` is the plant's own time (step * 0.1 s); `game_time` is the engine's clock in the frame the
// sample was taken, so a sample can be matched with the trace line of that frame.
// Depends on: game/plant/plant_recorder.h, trace.h (numbers).
#pragma once

#include <ostream>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace app {

class PlantRecordWriter {
public:
    PlantRecordWriter(std::ostream& out, engine::Engine& engine) : m_out(out), m_engine(engine) {}
    ~PlantRecordWriter();
    PlantRecordWriter(const PlantRecordWriter&) = delete;
    PlantRecordWriter& operator=(const PlantRecordWriter&) = delete;

    // Listens to the plant of `scene`, if it has one and it is not the one already listened to
    // (a scene loaded again brings a new plant).
    void follow(engine::Scene& scene);

private:
    std::ostream& m_out;
    engine::Engine& m_engine;
    const void* m_plant = nullptr;
};

}  // namespace app
