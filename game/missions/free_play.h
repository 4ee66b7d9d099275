// free_play.h: free play, the thirteenth level: the plant without a mission, at the incident risk
// the player chose before it started, with the best income of a minute kept.
//
// The risk is the setting "FreePlayRisk": 0 (or missing) none, the plant exactly as level 13 runs
// it, with neither fires nor earthquakes; 1 normal, fires and earthquakes switched on as the late
// missions switch them on, drawn by the plant's own checks; 2 high, the same plus a second fire
// check and a second earthquake check on timers of their own, half an interval after the plant's,
// so both are drawn twice as often. Every minute of game time the money earned in that minute is
// compared with the setting "FreePlayBest" and kept when it is higher.
// Depends on: engine/core, game/plant (the plant and its recorder), game/settings_keys.h.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/settings_keys.h"

namespace game {

class ReactorParametrsSqript;

class FreePlay : public engine::Component {
public:
    static const engine::ComponentType& staticType();
    const engine::ComponentType& type() const override { return staticType(); }

    enum class Risk { None, Normal, High };
    static constexpr int kLevel = 13;
    static constexpr const char* kRiskSetting = settings_keys::kFreePlayRisk;
    static constexpr const char* kBestSetting = settings_keys::kFreePlayBest;
    // The stored number as a risk; anything unknown is none.
    static Risk riskOf(int stored);
    // The risk's text key: "RiskNone", "RiskNormal", "RiskHigh".
    static const char* riskKey(Risk risk);

    ReactorParametrsSqript* Plant = nullptr;

    void ExtraEarthquakeChance();
    void ExtraFireChance();
    void CheckMinute();

    Risk risk() const { return m_risk; }

protected:
    void start() override;

private:
    Risk m_risk = Risk::None;
    double m_earnedBefore = 0;  // the money earned up to the start of the running minute
};

}  // namespace game
