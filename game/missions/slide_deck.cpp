/*
 * Pages through a deck while a counter, kept as an engine service, tracks how many decks are
 * enabled. Enabling a deck raises the counter and opens page 0; Advance turns the pages and
 * finally hides the deck, and disabling it lowers the counter again.
 */
#include "game/missions/slide_deck.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/label.h"
#include "game/plant/reactor_parametrs_sqript.h"

namespace game {

namespace {
struct OpenDecks {
    int count = 0;
};
OpenDecks& openDecks(engine::Engine& engine) {
    if (auto* open = engine.service<OpenDecks>()) return *open;
    return engine.emplaceService<OpenDecks>();
}
}  // namespace

int SlideDeck::openCount(engine::Engine& engine) {
    // Asking does not create the service; until a deck has been enabled the answer is 0.
    const auto* open = engine.service<OpenDecks>();
    return open ? open->count : 0;
}

void SlideDeck::onEnable() {
    ++openDecks(engine()).count;
    open(0);
}

void SlideDeck::onDisable() { --openDecks(engine()).count; }

void SlideDeck::open(int page) {
    m_page = page;
    for (size_t i = 0; i < pages.size(); ++i) pages[i]->setActive(static_cast<int>(i) == page);
    // With no pages, 0 + 1 >= 0 already counts as last, so the first press closes the deck.
    const bool last = page + 1 >= static_cast<int>(pages.size());
    if (buttonCaption) buttonCaption->text = engine().localization().text(last ? "ContinueGame" : "Next");
}

void SlideDeck::Advance() {
    if (m_page + 1 < static_cast<int>(pages.size())) {
        open(m_page + 1);
        return;
    }
    sceneObject().setActive(false);
    if (dimmer) dimmer->setActive(false);
    if (plant) plant->SetUnPause();
}

}  // namespace game
