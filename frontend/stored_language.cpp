/*
 * Translates between culture codes and stored language names by searching one small table, and
 * uses the same table to apply the stored choice.
 */
#include "frontend/stored_language.h"

#include <array>
#include <utility>

#include "engine/core/engine.h"
#include "game/settings_keys.h"

namespace frontend {

namespace {
// Saved settings are compared with these names exactly, so respelling one would orphan choices
// already stored.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kLanguages = {{
    {"English", "en"},
    {"Russian", "ru"},
    {"Germany", "de"},
    {"France", "fr"},
}};
}  // namespace

// The view returned points into a string literal, so it never dangles.
std::string_view storedNameOf(std::string_view cultureCode) {
    for (const auto& [name, code] : kLanguages) {
        if (code == cultureCode) return name;
    }
    return {};
}

std::string_view cultureCodeOf(std::string_view storedName) {
    for (const auto& [name, code] : kLanguages) {
        if (name == storedName) return code;
    }
    return {};
}

void applyStoredLanguage(engine::Engine& engine) {
    for (const auto& [name, code] : kLanguages) {
        if (engine.settings().getString(game::settings_keys::kLanguage) == name)
            engine.localization().setLanguage(code);
    }
}

}  // namespace frontend
