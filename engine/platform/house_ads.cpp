#include "engine/platform/house_ads.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine::platform {

namespace {

class HouseInterstitial : public Interstitial {
public:
    HouseInterstitial(Engine& engine, const HouseAds::Words& words, std::string adUnitId)
        : m_engine(engine), m_words(words), m_adUnitId(std::move(adUnitId)) {}

    const std::string& adUnitId() const override { return m_adUnitId; }

    void load(const AdRequest&) override {
        if (m_adUnitId.empty()) {
            if (!m_reported) logMessage("ads: an interstitial without an ad unit id loads nothing");
            m_reported = true;
            return;
        }
        m_loading = true;
        m_readyAt = m_engine.clock().unscaledTime() + HouseAds::kLoadSeconds;
    }

    bool isLoaded() const override { return m_loading && m_engine.clock().unscaledTime() >= m_readyAt; }

    void show() override {
        if (!isLoaded()) return;
        Scene* scene = m_engine.activeScene();
        if (!scene) {
            logMessage("ads: no scene is running to show the advertisement in");
            return;
        }
        m_loading = false;
        buildHouseAdPanel(*scene, m_words());
        m_shown = true;
    }

    // The panel is the running scene's object "HouseAd" until its close button destroys it (or
    // the scene goes), so it is looked up rather than remembered.
    bool isShowing() const override {
        const Scene* scene = m_engine.activeScene();
        return m_shown && scene && scene->find("HouseAd");
    }

private:
    Engine& m_engine;
    HouseAds::Words m_words;
    std::string m_adUnitId;
    bool m_loading = false;
    bool m_reported = false;
    double m_readyAt = 0;
    bool m_shown = false;  // an advertisement of this slot has been put on screen
};

}  // namespace

HouseAds::HouseAds(Engine& engine, Words words) : m_engine(engine), m_words(std::move(words)) {}

std::unique_ptr<Interstitial> HouseAds::createInterstitial(std::string adUnitId) {
    return std::make_unique<HouseInterstitial>(m_engine, m_words, std::move(adUnitId));
}

}  // namespace engine::platform
