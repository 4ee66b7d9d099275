#include "frontend/house_ad_words.h"

#include "engine/core/engine.h"
#include "engine/platform/house_ads.h"

namespace frontend {

engine::platform::HouseAdContent houseAdWords() {
    return {"Advertisement",
            "Fission Control",
            {"Run a nuclear power plant through twelve missions", "Nine upgrades, from a relief valve to a new turbine",
             "Earthquakes, fires and meltdowns to keep under control", "In English, Russian, German and French",
             "And a procedural planet to fly down to"},
            "Close"};
}

engine::platform::Advertising& advertising(engine::Engine& engine) {
    using engine::platform::Advertising;
    if (Advertising* ads = engine.service<Advertising>()) return *ads;
    return engine.emplaceService<Advertising>(std::make_unique<engine::platform::HouseAds>(engine, houseAdWords()));
}

}  // namespace frontend
