// warning_cues.h: warnings that do not rely on colour alone.
//
// Every warning light and the alarm carry a symbol of their own (built with them in the scene),
// the generator's state is also said in words, and the player may choose a palette that stays
// apart for the common kinds of colour blindness. The colours the game starts with are its
// default palette; "ColourPalette" = 1 in the settings chooses the safe one (orange warnings and a
// blue all-clear, from a palette made to stay apart for red-green colour blindness).
// Depends on: engine/core/component.h, engine/ui (Image, Label), game/plant, game/settings_keys.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {
class Image;
}
namespace game {

class ReactorParametrsSqript;

// Whether the player chose the colour-blind-safe palette.
bool colourBlindPalette(engine::Engine& engine);

// Says in words whether the generator works or is burnt out, in the player's language; between
// changes of either it sleeps.
class GeneratorStateText : public engine::Component {
public:
    ReactorParametrsSqript* plant = nullptr;
    engine::SceneObject* words = nullptr;  // a label

protected:
    void update() override;

private:
    int m_shown = -1;                  // the state last written: 1 working, 0 burnt out
    uint64_t m_language = UINT64_MAX;  // and the language's revision then
};

// Colours the warning lights and the alarm from the chosen palette, at start and when the choice
// changes (the settings screen).
class WarningPalette : public engine::Component {
public:
    struct Light {
        engine::ui::Image* image = nullptr;
        engine::Color standard;  // the default palette's colour
        bool warning = true;     // a warning (or, when false, the all-clear)
    };
    std::vector<Light> lights;

protected:
    void start() override { apply(); }
    void update() override;

private:
    void apply();
    int m_applied = -1;
    uint64_t m_checkedRevision = 0;  // the settings' revision when the palette was last checked
};

}  // namespace game
