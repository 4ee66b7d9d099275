#include "game/missions/mission_goal_line.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/label.h"
#include "game/missions/energy_mission_script.h"
#include "game/missions/free_play.h"
#include "game/missions/slide_deck.h"
#include "game/settings_keys.h"

namespace game {

namespace {

void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

}  // namespace

std::string MissionGoalLine::goalText(int level) {
    engine::Localization& words = engine().localization();
    // The tutorials and the two missions that are not won by energy have a goal text of their own.
    if ((level >= 1 && level <= 4) || level == 11 || level == 12) return words.text("Goal" + std::to_string(level));
    if (level == FreePlay::kLevel) {
        const FreePlay* freePlay = scene().findComponent<FreePlay>();
        const FreePlay::Risk risk = freePlay ? freePlay->risk() : FreePlay::Risk::None;
        return words.text("FreePlay") + " \u00b7 " + words.text("FreePlayRiskTitle") + ": " +
               words.text(FreePlay::riskKey(risk));
    }
    if (level < 5 || level > 12) return {};
    for (const auto& object : scene().objects()) {
        for (const auto& c : object->components()) {
            const auto* mission = dynamic_cast<const EnergyMissionScript*>(c.get());
            if (!mission || !mission->isActiveAndEnabled() || !(mission->MaxEnergy > 0)) continue;
            std::string text = words.text("GoalEnergy");
            replaceAll(text, "{energy}", std::to_string(static_cast<long>(mission->MaxEnergy)));
            replaceAll(text, "{seconds}", std::to_string(static_cast<long>(mission->MaxTime)));
            return text;
        }
    }
    return {};
}

void MissionGoalLine::update() {
    const bool slideOpen = SlideDeck::openCount(engine()) > 0;
    // Read once the mission has started (its script sets its goal when it starts). A plant
    // without a mission has none until the mission number changes.
    const engine::SettingsStore& settings = engine().settings();
    if (m_goal.empty() && !(m_noMission && m_checkedRevision == settings.revision())) {
        const int level = settings.getInt(settings_keys::kNextLevel);
        m_goal = goalText(level);
        m_noMission = (level < 1 || level > 12) && level != FreePlay::kLevel;
        m_checkedRevision = settings.revision();
    }
    const bool shown = !slideOpen && !m_goal.empty();
    if (Line && shown && Line->text != m_goal) Line->text = m_goal;
    if (Box && Box->activeSelf() != shown) Box->setActive(shown);
    // Without a mission the line stays hidden whatever the slides do, until a setting changes.
    if (m_noMission && m_goal.empty() && m_checkedRevision == settings.revision())
        sleepUntil(engine().settings().changed());
}

}  // namespace game
