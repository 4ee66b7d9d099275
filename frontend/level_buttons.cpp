/*
 * Passes the player's choice to the next scene through the settings store, then asks for that
 * scene; values other than 0 and 1 make LoadFunction do nothing.
 */
#include "frontend/level_buttons.h"

#include "engine/core/engine.h"
#include "game/settings_keys.h"

namespace frontend {

void LoadLevel::LoadFunction(int32_t levelname) {
    if (levelname == 1) {
        engine().scenes().loadScene("lvl1_2");
    } else if (levelname == 0) {
        // Set before the load, so that StartSqript::start finds "true" in the menu, hides the
        // warning panel and puts "false" back.
        engine().settings().setString(game::settings_keys::kReplay, "true");
        engine().scenes().loadScene("Main Menu");
    }
}

void LoadLevel::LoadLevelFunction(int32_t levelname) {
    // The mission is stored before the load is requested, so the plant scene cannot start with the
    // previous number.
    engine().settings().setInt(game::settings_keys::kNextLevel, levelname);
    engine().settings().flush();
    engine().scenes().loadSceneAsync("lvl1_2");
}

const engine::ComponentType& LoadLevel::type() const {
    static const engine::ComponentType t = engine::TypeBuilder<LoadLevel>("LoadLevel")
                                               .operation("LoadFunction", &LoadLevel::LoadFunction)
                                               .operation("LoadLevelFunction", &LoadLevel::LoadLevelFunction)
                                               .build();
    return t;
}

}  // namespace frontend
