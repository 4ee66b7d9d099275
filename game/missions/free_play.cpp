/*
 * Runs free play on repeating timers: one compares each minute's income with the stored best, and
 * at high risk two more call the plant's own incident checks. The setup happens once in start(),
 * from the settings and the plant's FireStart, so a later change to either does not move the
 * timers.
 */
#include "game/missions/free_play.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "game/plant/reactor_parametrs_sqript.h"

namespace game {

const engine::ComponentType& FreePlay::staticType() {
    // The operation names match the strings that start() passes to invokeRepeating; change them
    // together.
    static const engine::ComponentType type = engine::TypeBuilder<FreePlay>("FreePlay")
                                                  .operation("ExtraEarthquakeChance", &FreePlay::ExtraEarthquakeChance)
                                                  .operation("ExtraFireChance", &FreePlay::ExtraFireChance)
                                                  .operation("CheckMinute", &FreePlay::CheckMinute)
                                                  .build();
    return type;
}

FreePlay::Risk FreePlay::riskOf(int stored) {
    switch (stored) {
        case 1:
            return Risk::Normal;
        case 2:
            return Risk::High;
        default:
            return Risk::None;
    }
}

const char* FreePlay::riskKey(Risk risk) {
    switch (risk) {
        case Risk::Normal:
            return "RiskNormal";
        case Risk::High:
            return "RiskHigh";
        default:
            return "RiskNone";
    }
}

void FreePlay::start() {
    // Any other level leaves the component idle, with no timers and the plant's switches
    // untouched.
    if (!Plant || engine().settings().getInt(settings_keys::kNextLevel) != kLevel) return;
    m_risk = riskOf(engine().settings().getInt(kRiskSetting));
    // Registered before the risk is tested, so income is also tracked when the risk is none.
    invokeRepeating("CheckMinute", 60, 60);
    if (m_risk == Risk::None) return;
    Plant->EnableFire = true;
    Plant->EnableEarth = true;
    if (m_risk != Risk::High) return;
    // The plant checks for an earthquake at 30 s and then every 22 s, for a fire at FireStart and
    // then every 27 s; these checks fall halfway between.
    invokeRepeating("ExtraEarthquakeChance", 30 + 11, 22);
    // With FireStart at 40, the extra checks fall at 53.5 s, 80.5 s and so on.
    invokeRepeating("ExtraFireChance", Plant->FireStart + 13.5, 27);
}

void FreePlay::ExtraEarthquakeChance() {
    if (Plant) Plant->EarthquakeChance();
}

void FreePlay::ExtraFireChance() {
    if (Plant) Plant->FireChance();
}

void FreePlay::CheckMinute() {
    if (!Plant) return;
    const double earned = Plant->Recorder.figures().moneyEarned;
    // The recorder's figure is a running total: 500 and then 1250 make minutes of 500 and 750.
    const double minute = earned - m_earnedBefore;
    m_earnedBefore = earned;
    const int best = engine().settings().getInt(kBestSetting);
    // The fraction is dropped when storing, so 750.4 is kept as 750.
    if (minute > best) engine().settings().setInt(kBestSetting, static_cast<int>(std::floor(minute)));
}

}  // namespace game
