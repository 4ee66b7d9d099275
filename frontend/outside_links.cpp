/*
 * Connects the menu's link buttons to the system browser: each operation passes one address from
 * build_settings.h to openLink and does nothing more. The three components keep no state here and
 * return no result, so their operations can run in any order. Each type() publishes its operations
 * under string names.
 */
#include "frontend/outside_links.h"

#include "engine/platform/links.h"
#include "frontend/build_settings.h"

namespace frontend {

void RateUs::VK() { engine::platform::openLink(build::kVkPage); }
void RateUs::FB() { engine::platform::openLink(build::kFacebookPage); }
void RateUs::Donate() { engine::platform::openLink(build::kDonatePage); }
void RateUs::Help() { engine::platform::openLink(build::kHelpPage); }
void googleplay::GoGooglePlay() { engine::platform::openLink(build::kStorePage); }
void CheckNew::Check() { engine::platform::openLink(build::kOtherGamePage); }

// Built once, on the first call, and then shared by every instance. The quoted names are separate
// from the C++ names, so renaming a method leaves its registered name as it was.
const engine::ComponentType& RateUs::type() const {
    static const engine::ComponentType t = engine::TypeBuilder<RateUs>("RateUs")
                                               .operation("VK", &RateUs::VK)
                                               .operation("FB", &RateUs::FB)
                                               .operation("Donate", &RateUs::Donate)
                                               .operation("Help", &RateUs::Help)
                                               .build();
    return t;
}

const engine::ComponentType& googleplay::type() const {
    static const engine::ComponentType t =
        engine::TypeBuilder<googleplay>("googleplay").operation("GoGooglePlay", &googleplay::GoGooglePlay).build();
    return t;
}

const engine::ComponentType& CheckNew::type() const {
    static const engine::ComponentType t =
        engine::TypeBuilder<CheckNew>("CheckNew").operation("Check", &CheckNew::Check).build();
    return t;
}

}  // namespace frontend
