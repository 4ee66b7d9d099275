// slide_deck.h: a mission's slides, paged through by the player.
//
// A deck is a card with pages (its page objects, in order) and one button. Each time the deck is
// shown it opens at its first page; the button reads "Next" while more pages follow and turns the
// page, and on the last page it reads "Continue" and closes the deck: the deck and the dimming
// layer behind it are hidden and the game resumes (the plant's SetUnPause).
// Depends on: engine/core, engine/ui (label, button), game/plant.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
}
namespace game {
class ReactorParametrsSqript;
}

namespace game {

class SlideDeck : public engine::Component {
public:
    std::vector<engine::SceneObject*> pages;
    engine::ui::Label* buttonCaption = nullptr;
    engine::SceneObject* dimmer = nullptr;  // the scene's `Transparent`
    game::ReactorParametrsSqript* plant = nullptr;

    // The button's press: the next page, or the end of the deck.
    void Advance();
    int page() const { return m_page; }
    // How many decks are shown in the engine's scene: what the goal line asks every frame.
    static int openCount(engine::Engine& engine);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void open(int page);
    int m_page = 0;
};

}  // namespace game
