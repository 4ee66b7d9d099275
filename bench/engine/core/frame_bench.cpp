// One headless frame of a scene of 300 objects, a tenth of which update every frame.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace {

class Spinner : public engine::Component {
protected:
    void update() override { transform().rotate({0, 0, 1}, 1.0f); }
};

// Overrides nothing, so it adds a component to each object without any update work of its own.
class Idle : public engine::Component {};

void BM_HeadlessFrame300(benchmark::State& state) {
    engine::Engine eng;
    eng.scenes().registerScene("bench", [](engine::Scene& s) {
        engine::SceneObject* parent = nullptr;
        for (int i = 0; i < 300; ++i) {
            // Every tenth object is a root and the nine after it are its children: o10 is a root,
            // o11 to o19 hang under it, and of these o11 alone spins.
            engine::SceneObject& o = s.createObject("o" + std::to_string(i), i % 10 == 0 ? nullptr : parent);
            if (i % 10 == 0) parent = &o;
            if (i % 10 == 1) o.addComponent<Spinner>();
            o.addComponent<Idle>();
        }
    });
    eng.scenes().loadScene("bench");
    // Played before the loop, so first-frame work is not timed.
    eng.frame(0.02);
    for (auto _ : state) eng.frame(0.02);
}
BENCHMARK(BM_HeadlessFrame300);

}  // namespace
