// advertising.h: full-screen (interstitial) advertisements, and where an ad network plugs in.
//
// The game asks the engine's Advertising service for an interstitial of an ad unit, loads it with
// a request, and later shows it if it has loaded:
//   auto ad = Advertising::of(engine).createInterstitial(unitId);
//   ad->load(Advertising::defaultRequest());
//   ...
//   if (ad->isLoaded()) ad->show();
// An advertisement shows once; the next one needs a new load. Which network serves the ads is the
// AdNetwork the service was made with: a platform with a real network attaches its own
// (engine.emplaceService<Advertising>(std::make_unique<TheirNetwork>())) before the first use;
// otherwise the service starts with house ads (house_ads.h). House ads show words the game hands
// over, so a game attaches them itself (as the front end does, frontend/house_ad_words.h); the
// ones of() attaches on its own carry no words.
// Depends on: nothing but the standard library (of() needs engine/core/engine.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::platform {

// What a load asks the network for. The default request has no keywords.
struct AdRequest {
    std::vector<std::string> keywords;
};

// One interstitial advertisement slot of an ad unit. Owned by whoever created it.
class Interstitial {
public:
    virtual ~Interstitial() = default;
    virtual const std::string& adUnitId() const = 0;
    // Starts loading an advertisement; a load replaces whatever was loaded or loading before.
    virtual void load(const AdRequest& request) = 0;
    // Whether an advertisement is ready to show.
    virtual bool isLoaded() const = 0;
    // Shows the loaded advertisement over the game; does nothing when none is loaded. Afterwards
    // nothing is loaded until a new load completes.
    virtual void show() = 0;
    // Whether a shown advertisement still covers the game (until the player closes it).
    virtual bool isShowing() const = 0;
};

// An advertising network: makes interstitials for ad unit identifiers.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual std::unique_ptr<Interstitial> createInterstitial(std::string adUnitId) = 0;
};

class Advertising {
public:
    explicit Advertising(std::unique_ptr<AdNetwork> network) : m_network(std::move(network)) {}
    // The advertising service of `engine`; attached with wordless house ads on first use when none is.
    static Advertising& of(Engine& engine);

    std::unique_ptr<Interstitial> createInterstitial(std::string adUnitId) {
        return m_network->createInterstitial(std::move(adUnitId));
    }
    static AdRequest defaultRequest() { return {}; }

private:
    std::unique_ptr<AdNetwork> m_network;
};

}  // namespace engine::platform
