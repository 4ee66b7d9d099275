// outside_links.h: the menu's buttons that open outside pages in the system browser.
//
// Each operation opens one page whose address is a build setting (build_settings.h): the game's
// pages on social networks, a donation page, the help site, the game's store page and the store
// page of another game of the same maker. Only https pages open (engine/platform/links.h).
// Depends on: engine/core, engine/platform/links.h.
#pragma once

#include "engine/core/component.h"

namespace frontend {

class RateUs : public engine::Component {
public:
    void VK();
    void FB();
    void Donate();
    void Help();
    const engine::ComponentType& type() const override;
};

class googleplay : public engine::Component {
public:
    void GoGooglePlay();
    const engine::ComponentType& type() const override;
};

class CheckNew : public engine::Component {
public:
    void Check();
    const engine::ComponentType& type() const override;
};

}  // namespace frontend
