// ads.h: the interstitial advertisement of a scene.
//
// When the component starts it creates an interstitial for the game's ad unit (a build setting;
// house ads with the game's words unless a network was attached, house_ad_words.h)
// and asks it to load; ShowAd shows it if it has loaded by then, and does nothing otherwise.
// Nothing is requested again after a show: the next advertisement comes with the next scene load.
// While the advertisement covers the screen the game is paused (time scale 0); when it is closed
// the time scale it had before comes back.
// Depends on: engine/core, engine/platform/advertising.h.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/platform/advertising.h"

namespace frontend {

class Ads : public engine::Component {
public:
    std::unique_ptr<engine::platform::Interstitial> interstitial;  // empty until the component starts

    void RequestInterstitial();
    void ShowAd();
    const engine::ComponentType& type() const override;

protected:
    void start() override { RequestInterstitial(); }
    void update() override;

private:
    bool m_covering = false;  // our advertisement is on screen and we paused the game for it
    float m_timeScale = 1;    // the time scale before it
};

}  // namespace frontend
