// house_ad_words.h: the game's own advertisement, for the house ads of a platform with no network.
//
// houseAdWords() is the card that advertises the game (in English, like every advertisement);
// advertising() is the engine's advertising service, attached with house ads carrying those words
// when no network was attached before.
// Depends on: engine/platform (Advertising, HouseAds), engine/core/engine.h.
#pragma once

#include "engine/platform/advertising.h"
#include "engine/platform/house_ad_panel.h"

namespace frontend {

engine::platform::HouseAdContent houseAdWords();

engine::platform::Advertising& advertising(engine::Engine& engine);

}  // namespace frontend
