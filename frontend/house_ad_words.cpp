/*
 * Builds the house ad's card from localized texts and supplies it to the advertising service,
 * which is created on first demand.
 */
#include "frontend/house_ad_words.h"

#include "engine/core/engine.h"
#include "engine/platform/house_ads.h"

namespace frontend {

engine::platform::HouseAdContent houseAdWords(engine::Localization& words) {
    engine::platform::HouseAdContent ad{
        words.text("AdBadge"), words.text("AdTitle"), {words.text("AdText")}, words.text("Close")};
    for (const char* key : {"AdLine1", "AdLine2", "AdLine3", "AdLine4"}) ad.lines.push_back(words.text(key));
    return ad;
}

engine::platform::Advertising& advertising(engine::Engine& engine) {
    using engine::platform::Advertising;
    if (Advertising* ads = engine.service<Advertising>()) return *ads;
    // The words come from a callback that reads the localization each time it is called, not once
    // here. It captures the engine by reference, so the engine must outlive it.
    return engine.emplaceService<Advertising>(std::make_unique<engine::platform::HouseAds>(
        engine, [&engine] { return houseAdWords(engine.localization()); }));
}

}  // namespace frontend
