// house_ads.h: the game's own advertisements, for a platform with no ad network.
//
// A house interstitial "loads" by waiting kLoadSeconds of real time, counted on the engine's
// unscaled frame time (so a paused game still loads and a scripted run loads at a fixed frame).
// show() puts a full-screen panel into the running scene's interface with the words the game's
// provider gives at that moment (so they follow the player's language; house_ad_panel.h); the player's press on its
// close button takes it down. An interstitial with an empty ad unit id never loads (logged once). Depends on:
// advertising.h, house_ad_panel.h, engine/core (Engine, Scene, log).
#pragma once

#include <functional>

#include "engine/platform/advertising.h"
#include "engine/platform/house_ad_panel.h"

namespace engine::platform {

class HouseAds : public AdNetwork {
public:
    static constexpr double kLoadSeconds = 1.5;

    using Words = std::function<HouseAdContent()>;

    // `engine` must outlive the network and its interstitials; `words` is asked at every show.
    HouseAds(Engine& engine, Words words);
    std::unique_ptr<Interstitial> createInterstitial(std::string adUnitId) override;

private:
    Engine& m_engine;
    Words m_words;
};

}  // namespace engine::platform
