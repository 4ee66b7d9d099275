// house_ad_words.h: the game's own advertisement, for the house ads of a platform with no network.
//
// houseAdWords() is the card that advertises the game, in the player's language (the text keys
// AdBadge, AdTitle, AdText, AdLine1 to AdLine4 and Close);
// advertising() is the engine's advertising service, attached with house ads carrying those words
// when no network was attached before.
// Depends on: engine/platform (Advertising, HouseAds), engine/core/engine.h.
#pragma once

#include "engine/platform/advertising.h"
#include "engine/platform/house_ad_panel.h"

namespace engine {
class Localization;
}

namespace frontend {

engine::platform::HouseAdContent houseAdWords(engine::Localization& words);

engine::platform::Advertising& advertising(engine::Engine& engine);

}  // namespace frontend
