/*
 * Finds the engine's advertising service, or attaches one whose house ads are given a function
 * returning default content.
 */
#include "engine/platform/advertising.h"

#include "engine/core/engine.h"
#include "engine/platform/house_ads.h"

namespace engine::platform {

Advertising& Advertising::of(Engine& engine) {
    if (Advertising* ads = engine.service<Advertising>()) return *ads;
    return engine.emplaceService<Advertising>(std::make_unique<HouseAds>(engine, [] { return HouseAdContent{}; }));
}

}  // namespace engine::platform
