// plant_soak.cpp: the plant half of the soak: every mission and free play, headless, with checks
// after every frame.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bench/soak/soak.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/timer_queue.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/settings_keys.h"
#include "scenes/scenes.h"

namespace soak {

namespace {

constexpr double kFrameSeconds = 0.02;
constexpr int kSlots = 13;             // twelve missions and free play (the thirteenth level)
constexpr double kStallClick = 1.0;    // unscaled seconds without game time before clicking through
constexpr double kStallRestart = 8.0;  // ... and before starting the mission again
constexpr double kWarmUpSeconds = 600;
constexpr double kMemoryEvery = 60;

// Buttons that would take the player out of the plant or into the world outside.
bool leavesThePlant(const std::string& name) {
    for (const char* word : {"Menu", "Exit", "Quit", "Link", "Ad", "Rate", "Music", "Screenshot", "Pause", "Shop"}) {
        if (name.find(word) != std::string::npos) return true;
    }
    return false;
}

// Clicks every shown, enabled button that keeps the player in the plant. Returns how many.
int clickThrough(engine::Scene& scene) {
    int clicked = 0;
    for (const auto& object : scene.objects()) {
        auto* button = object->getComponent<engine::ui::Button>();
        if (button && !leavesThePlant(object->name()) && button->click()) ++clicked;
    }
    return clicked;
}

void moveControls(engine::Scene& scene, std::mt19937& random) {
    std::uniform_real_distribution<float> share(0.15f, 0.85f);
    for (const char* name : {"SterjniControl", "PumpControl"}) {
        engine::SceneObject* o = scene.find(name);
        auto* slider = o ? o->getComponent<engine::ui::Slider>() : nullptr;
        if (slider && slider->interactable && slider->isActiveAndEnabled()) slider->setValue(share(random));
    }
}

// Every float and double field of every component of the scene; the first one not finite.
void checkFields(engine::Scene& scene, PlantFigures& figures) {
    for (const auto& object : scene.objects()) {
        for (const auto& component : object->components()) {
            for (const engine::FieldInfo& field : component->type().fields()) {
                if (field.kind != engine::ValueKind::Float && field.kind != engine::ValueKind::Double) continue;
                const engine::Value v = field.get(*component);
                const double d = field.kind == engine::ValueKind::Float ? static_cast<double>(std::get<float>(v))
                                                                        : std::get<double>(v);
                ++figures.fieldsChecked;
                if (std::isfinite(d)) continue;
                if (figures.fieldsNotFinite++ == 0)
                    figures.firstNotFinite = component->type().name() + "." + field.name;
            }
        }
    }
}

}  // namespace

PlantFigures soakPlant(double gameSeconds) {
    PlantFigures figures;
    engine::Engine engine;  // settings in memory
    scenes::registerScenes(engine.scenes());
    std::mt19937 random(20261223);
    const double share = gameSeconds / kSlots;
    double nextMemory = kWarmUpSeconds;
    for (int level = 1; level <= kSlots; ++level) {
        engine.settings().setInt(game::settings_keys::kUnlockedLevel, kSlots);
        engine.settings().setInt(game::settings_keys::kNextLevel, level);
        engine.scenes().loadScene("lvl1_2");
        ++figures.missions;
        double played = 0, stalled = 0, nextMove = 5, nextClick = kStallClick;
        while (played < share) {
            const double before = engine.clock().gameTime();
            engine.frame(kFrameSeconds);
            ++figures.frames;
            const double ran = engine.clock().gameTime() - before;
            played += ran;
            figures.gameSeconds += ran;
            engine::Scene* scene = engine.activeScene();
            if (!scene) continue;
            figures.scenesLoaded += scene->timeSinceLoad() == 0;
            if (figures.frames % 10 == 0) checkFields(*scene, figures);
            if (engine.clock().timeScale() > 0) {
                ++figures.timerChecks;
                figures.timersLate += engine.timers().overdue(engine.clock().gameTime());
            }
            if (figures.gameSeconds >= nextMemory) {
                figures.memory.sample(residentBytes());
                nextMemory += kMemoryEvery;
            }
            // Something waits for the player (a slide, an alert, the end panel).
            stalled = ran > 0 ? 0 : stalled + kFrameSeconds;
            if (stalled == 0) nextClick = kStallClick;
            if (stalled >= kStallRestart) {
                engine.scenes().loadScene("lvl1_2");
                ++figures.restarts;
                stalled = 0;
            } else if (stalled >= nextClick) {
                figures.clicks += clickThrough(*scene);
                nextClick += kStallClick;
            }
            if (played >= nextMove) {
                moveControls(*scene, random);
                nextMove += 5 + std::uniform_real_distribution<double>(0, 10)(random);
            }
        }
    }
    figures.timersLive = engine.timers().liveCount();
    return figures;
}

}  // namespace soak
