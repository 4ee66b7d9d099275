// account.h: the readable account of a run that `fission run --describe` prints: what
// happened when, one line each ("t=37.5 s alarm on; reactor 1212 degrees, pressure 81, ...").
//
// It reports the actions taken (and the ones that did nothing, such as a click on a hidden
// button), pauses and resumptions, and in the plant scene the events the player would notice
// (alarm, earthquakes, fires, the worker, the generator, upgrades, the reactor's loss), each with
// the plant's main readings, plus a status line every 10 s.
// Depends on: scenario.h, engine/core, game/plant.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "app/scenario/scenario.h"

namespace engine {
class Engine;
class Scene;
class SceneObject;
}  // namespace engine
namespace game {
class ReactorParametrsSqript;
}  // namespace game

namespace app {

class RunAccount {
public:
    explicit RunAccount(std::ostream& out) : m_out(out) {}

    void started(const Scenario& scenario, engine::Engine& engine);
    // An action taken at `t`; `outcome` is empty when it did what it says.
    void action(double t, const Action& action, const std::string& outcome);
    // After every frame: what changed since the previous one.
    void frame(double t, engine::Engine& engine);
    void finished(double t, engine::Engine& engine);

private:
    void line(double t, const std::string& what);
    void watch(engine::Scene& scene);
    const game::ReactorParametrsSqript* plant() const;  // the active scene's plant, if it has one

    std::ostream& m_out;
    struct Watched {
        size_t watch;  // which of the watched objects (account.cpp)
        bool shown;    // at the last frame
    };
    engine::Engine* m_engine = nullptr;
    const void* m_scene = nullptr;  // the scene watched, only compared (it may be gone)
    std::vector<Watched> m_watched;
    std::vector<bool> m_flags;  // the plant's incident flags at the last frame
    bool m_failed = false;
    float m_timeScale = 1;
    double m_nextStatus = 10;
};

}  // namespace app
