#include "game/plant/warning_cues.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "game/settings_keys.h"

namespace game {

namespace {

// Okabe and Ito's orange and sky blue: apart for every common kind of colour blindness, and both
// light enough for the dark symbols on the lamps to read (their deeper blue gave the tick 3.8:1).
constexpr engine::Color kSafeWarning{0.902f, 0.624f, 0.0f, 1};
constexpr engine::Color kSafeClear{0.337f, 0.706f, 0.914f, 1};

}  // namespace

bool colourBlindPalette(engine::Engine& engine) {
    return engine.settings().getInt(game::settings_keys::kColourPalette) == 1;
}

void GeneratorStateText::update() {
    if (!plant || !words) return;
    const int state = plant->GeneratLogic ? 1 : 0;
    const uint64_t language = engine().localization().revision();
    if (state != m_shown || language != m_language) {
        m_shown = state;
        m_language = language;
        if (auto* label = words->getComponent<engine::ui::Label>()) {
            label->text = engine().localization().text(state ? "GeneratorWorking" : "GeneratorBurntOut");
        }
    }
    sleepUntil(plant->generatorChanged());
    sleepUntil(engine().localization().changed());
}

void WarningPalette::update() {
    // The choice is made on the settings screen, which pauses the game: while it runs, nothing to do.
    // Paused, it looks again only after a setting changed; with none changed since it looked, it
    // sleeps until one does.
    if (engine().settings().revision() == m_checkedRevision) {
        sleepUntil(engine().settings().changed());
        return;
    }
    if (engine().clock().timeScale() > 0) return;
    if ((colourBlindPalette(engine()) ? 1 : 0) != m_applied) apply();
    m_checkedRevision = engine().settings().revision();
}

void WarningPalette::apply() {
    m_checkedRevision = engine().settings().revision();
    const bool safe = colourBlindPalette(engine());
    m_applied = safe ? 1 : 0;
    for (const Light& l : lights) {
        if (!l.image) continue;
        const engine::Color c = !safe ? l.standard : (l.warning ? kSafeWarning : kSafeClear);
        l.image->color = {c.r, c.g, c.b, l.standard.a};
    }
}

}  // namespace game
