// plant_fixture.h: the real plant scene "lvl1_2", built headless, for the plant's tests.
//
// The fixture registers the game's scenes on an engine whose settings live in memory (or in a
// folder a test gives), writes the settings a test asks for, loads the plant scene and runs its
// first frame (0.02 s), in which the plant starts and its timers due at 0 fire once (one simulation step). Tests then
// call operations directly, set sliders and fields as a scene or a player would, or run frames.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/gfx/material.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "scenes/scenes.h"

namespace plant_test {

class PlantScene {
public:
    // Loads the plant scene with "nextlevel" = `level` (0: the key is absent) and runs one frame.
    // The settings live in memory, or in `settingsFolder` when one is given.
    explicit PlantScene(int level = 0, const std::filesystem::path& settingsFolder = {})
        : engine(engine::EngineOptions{.settingsFolder = settingsFolder}) {
        scenes::registerScenes(engine.scenes());
        if (level != 0) engine.settings().setInt("nextlevel", level);
        engine.scenes().loadScene(scenes::kPlantScene);
        engine.frame(kFrame);
    }

    static constexpr double kFrame = 0.02;

    engine::Engine engine;

    engine::Scene& scene() const { return *engine.activeScene(); }
    game::ReactorParametrsSqript& plant() const {
        return *scene().find("Main Camera")->getComponent<game::ReactorParametrsSqript>();
    }
    engine::SceneObject& object(const std::string& name) const {
        engine::SceneObject* o = scene().find(name);
        if (!o) ADD_FAILURE() << "no object named " << name;
        return *o;
    }
    bool shown(const std::string& name) const { return object(name).activeInHierarchy(); }
    const std::string& text(const std::string& name) const {
        return object(name).getComponent<engine::ui::Label>()->text;
    }
    // Presses the button as the player would; false when it is hidden or disabled.
    bool click(const std::string& name) const { return object(name).getComponent<engine::ui::Button>()->click(); }
    engine::ui::Slider& slider(const std::string& name) const {
        return *object(name).getComponent<engine::ui::Slider>();
    }

    // Runs frames of kFrame for `seconds` of unscaled time.
    void run(double seconds) {
        const auto frames = static_cast<long>(seconds / kFrame + 0.5);
        for (long i = 0; i < frames; ++i) engine.frame(kFrame);
    }
    // Stops the timers, so that a test can call operations one at a time.
    void pause() { engine.clock().setTimeScale(0); }
};

}  // namespace plant_test
