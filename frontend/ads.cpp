/*
 * Ties the game clock to an interstitial: ShowAd saves the time scale and sets it to 0, and
 * update, awake just for that stretch, waits until the ad is no longer showing and puts the saved
 * scale back.
 */
#include "frontend/ads.h"

#include "engine/core/engine.h"
#include "frontend/build_settings.h"
#include "frontend/house_ad_words.h"

namespace frontend {

void Ads::RequestInterstitial() {
    interstitial = advertising(engine()).createInterstitial(build::kAdUnitId);
    interstitial->load(engine::platform::Advertising::defaultRequest());
}

void Ads::ShowAd() {
    if (!interstitial || !interstitial->isLoaded()) return;
    interstitial->show();
    // A repeated call during the same ad must leave here: saving again would store the 0 set
    // below, and closing the ad would then restore 0.
    if (!interstitial->isShowing() || m_covering) return;
    m_covering = true;
    m_timeScale = engine().clock().timeScale();
    engine().clock().setTimeScale(0);
    wake();
}

void Ads::update() {
    if (!m_covering) {
        sleep();  // until ShowAd covers the game
        return;
    }
    if (interstitial && interstitial->isShowing()) return;
    m_covering = false;
    engine().clock().setTimeScale(m_timeScale);
}

const engine::ComponentType& Ads::type() const {
    static const engine::ComponentType t = engine::TypeBuilder<Ads>("Ads")
                                               .operation("RequestInterstitial", &Ads::RequestInterstitial)
                                               .operation("ShowAd", &Ads::ShowAd)
                                               .build();
    return t;
}

}  // namespace frontend
