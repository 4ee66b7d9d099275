/*
 * Turns each language button into one press call that changes the running language and then saves
 * the choice for the next start.
 */
#include "frontend/language_buttons.h"

#include "engine/core/engine.h"
#include "game/settings_keys.h"

namespace frontend {

bool MyLocalizedScripts::LanguageChanged = false;

// The two names serve different readers. cultureCode goes to the localization service, while
// StartSqript::restoreLanguage later searches the scene for an object called storedName, so
// "Germany" or "France" must match a button object's name.
void MyLocalizedScripts::press(const char* cultureCode, const char* storedName) {
    engine().localization().setLanguage(cultureCode);
    LanguageChanged = true;
    engine().settings().setString(game::settings_keys::kLanguage, storedName);
    engine().settings().flush();
}

const engine::ComponentType& MyLocalizedScripts::type() const {
    static const engine::ComponentType t = engine::TypeBuilder<MyLocalizedScripts>("MyLocalizedScripts")
                                               .operation("PressEngButton", &MyLocalizedScripts::PressEngButton)
                                               .operation("PressRusButton", &MyLocalizedScripts::PressRusButton)
                                               .operation("PressGerButton", &MyLocalizedScripts::PressGerButton)
                                               .operation("PressFreButton", &MyLocalizedScripts::PressFreButton)
                                               .build();
    return t;
}

}  // namespace frontend
