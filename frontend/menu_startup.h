// menu_startup.h: the menu scene's start-up.
// Registered as StartSqript.
//
// Hides the start panel and starts the menu music; restores a stored language by pressing that
// language's button on the player's behalf (with the click sound muted) and hides the language
// panel; and, on the way back from a game (Replay = "true", settings_keys.h), clears the flag and hides the
// warning panel.
// Depends on: engine/core, engine/ui/button.h, engine/audio/audio_source.h.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace frontend {

class StartSqript : public engine::Component {
public:
    // Fields of the component that the scene sets and nothing reads (mycamera, mainmenu, closeme,
    // closemedaddy, PrefsLang, debug, Progress, Donate): kept because they are part of the
    // component's registered fields, which scenarios and the scene may set.
    engine::SceneObject* mycamera = nullptr;
    engine::SceneObject* mainmenu = nullptr;
    engine::SceneObject* closeme = nullptr;
    engine::SceneObject* closemedaddy = nullptr;
    engine::SceneObject* StartPanel = nullptr;
    engine::SceneObject* LangPanel = nullptr;
    engine::SceneObject* StartMusic = nullptr;
    engine::SceneObject* Click = nullptr;
    engine::SceneObject* WarnPanel = nullptr;
    std::string PrefsLang;
    std::string debug = "false";
    engine::SceneObject* Progress = nullptr;
    engine::SceneObject* Donate = nullptr;

    const engine::ComponentType& type() const override;

protected:
    void start() override;

private:
    void restoreLanguage();
};

}  // namespace frontend
