// headless_timer.cpp: the engine without a window or a GPU: a scene with one component whose
// repeating timer fires on game time, run for a few frames of uneven length and a pause.
//
// A timer first due 0.5 s after it starts, then every 0.25 s, prints each call's game time: a long
// frame catches up with every call it passed, and while the time scale is 0 nothing fires.
// Depends on: engine/core only.
#include <cstdio>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"

namespace {

class Ticker : public engine::Component {
public:
    int calls = 0;

    void Tick() {
        ++calls;
        std::printf("tick %d at %.2f s\n", calls, engine().clock().gameTime());
    }

    const engine::ComponentType& type() const override {
        static const engine::ComponentType t =
            engine::TypeBuilder<Ticker>("Ticker").operation("Tick", &Ticker::Tick).build();
        return t;
    }

protected:
    void start() override { invokeRepeating("Tick", 0.5, 0.25); }
};

}  // namespace

int main() {
    engine::Engine engine;
    engine.scenes().registerScene("Example",
                                  [](engine::Scene& scene) { scene.createObject("Clock").addComponent<Ticker>(); });
    engine.scenes().loadScene("Example");

    const double frames[] = {0.1, 0.1, 0.75, 0.1, 0.1};  // the third frame is a long one
    for (double dt : frames) {
        engine.frame(dt);
        std::printf("frame of %.2f s: game time %.2f s\n", dt, engine.clock().gameTime());
    }
    engine.clock().setTimeScale(0);  // paused: the game time stands still, no tick
    engine.frame(1.0);
    std::printf("paused: game time %.2f s\n", engine.clock().gameTime());
    engine.clock().setTimeScale(1);
    engine.frame(0.25);
    std::printf("frame of 0.25 s: game time %.2f s\n", engine.clock().gameTime());
    return 0;
}
