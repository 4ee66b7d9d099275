/*
 * Carries out a win in one pass: the plant, if there is one, decides whether it counts, then the
 * panels are switched and the progress stored.
 */
#include "game/missions/mission_win.h"

#include "engine/core/engine.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "game/plant/scene_refs.h"
#include "game/settings_keys.h"

namespace game {

void writeWinKeys(engine::Engine& engine, int32_t n) {
    engine::SettingsStore& store = engine.settings();
    store.setInt(game::settings_keys::kNextLevel, n + 1);
    // Replaying mission 4 with 7 unlocked stores 5 as the next mission and leaves 7 alone.
    if (store.getInt(game::settings_keys::kUnlockedLevel) <= n)
        store.setInt(game::settings_keys::kUnlockedLevel, n + 1);
    store.flush();  // a win is kept even if the game is killed right after it
}

void winMission(engine::Engine& engine, int32_t n, ReactorParametrsSqript* plant, float goal,
                engine::SceneObject* winPanel, engine::SceneObject* music) {
    if (plant) {
        // A refusal returns before the panel and the keys are touched.
        if (!plant->endMission(MissionEnd::GoalMet, goal)) return;
    } else {
        engine.clock().setTimeScale(0);
    }
    show(winPanel);
    hide(music);
    writeWinKeys(engine, n);
}

}  // namespace game
