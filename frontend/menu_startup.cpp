/*
 * Brings the menu to its opening state from the settings store. A remembered language is restored
 * by clicking its button in code, so the same listeners run as for a player's press, and the
 * replay flag decides whether the warning panel is hidden.
 */
#include "frontend/menu_startup.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/settings_keys.h"

namespace frontend {

namespace {
// Lets a panel be left unset in the scene: null is ignored.
void show(engine::SceneObject* o, bool shown) {
    if (o) o->setActive(shown);
}
}  // namespace

void StartSqript::start() {
    show(StartPanel, false);
    show(StartMusic, true);
    // Without a stored language nothing is clicked, and the language panel stays as the scene has
    // it.
    if (engine().settings().hasKey(game::settings_keys::kLanguage)) restoreLanguage();
    if (engine().settings().getString(game::settings_keys::kReplay) == "true") {
        // The flag works once: clearing it leaves the warning panel alone at the next menu start
        // unless LoadLevel sets it again.
        engine().settings().setString(game::settings_keys::kReplay, "false");
        show(WarnPanel, false);
    }
}

void StartSqript::restoreLanguage() {
    const std::string stored = engine().settings().getString(game::settings_keys::kLanguage);
    // The stored value doubles as the name of the button's object, so renaming that object in the
    // scene breaks the restore.
    engine::SceneObject* target = scene().find(stored);
    engine::ui::Button* button = target ? target->getComponent<engine::ui::Button>() : nullptr;
    if (!button) {
        // A stored value that names no language button (an old or edited settings file): keep the
        // language panel up so the player can choose again.
        engine::logMessage("stored language \"" + stored + "\" names no language button; showing the language panel");
        return;
    }
    engine::audio::AudioSource* sound = Click ? Click->getComponent<engine::audio::AudioSource>() : nullptr;
    // Keeps the click sound from playing if the press below shows its object; the flag is set to
    // true again afterwards, so later presses by the player are heard.
    if (sound) sound->playWhenShown = false;
    button->click();
    if (sound) sound->playWhenShown = true;
    show(LangPanel, false);
}

const engine::ComponentType& StartSqript::type() const {
    static const engine::ComponentType t = engine::TypeBuilder<StartSqript>("StartSqript")
                                               .field("StartPanel", &StartSqript::StartPanel)
                                               .field("LangPanel", &StartSqript::LangPanel)
                                               .field("StartMusic", &StartSqript::StartMusic)
                                               .field("Click", &StartSqript::Click)
                                               .field("WarnPanel", &StartSqript::WarnPanel)
                                               .field("PrefsLang", &StartSqript::PrefsLang)
                                               .field("debug", &StartSqript::debug)
                                               .build();
    return t;
}

}  // namespace frontend
