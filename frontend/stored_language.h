// stored_language.h: the player's language choice, kept in the settings store.
//
// The four language buttons store "English", "Russian", "Germany" or "France" under "PrefsLang";
// every scene's label binding re-applies that choice when it starts. Anything else stored (or no
// key at all) leaves the localization service's language as it is.
// Depends on: engine/core/engine.h.
#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace frontend {

// The stored "PrefsLang" value for a culture code and back; "" when there is none.
std::string_view storedNameOf(std::string_view cultureCode);
std::string_view cultureCodeOf(std::string_view storedName);

// Switches the localization service to the language stored under "PrefsLang": four tests in the
// order English, Russian, Germany, France, each reading the key afresh.
void applyStoredLanguage(engine::Engine& engine);

}  // namespace frontend
