// reactor_parametrs_sqript.cpp: the plant component's start-up and its twelve repeating timers.
#include "game/plant/reactor_parametrs_sqript.h"

#include "engine/core/engine.h"
#include "engine/gfx/material.h"
#include "game/plant/plant_colors.h"
#include "game/plant/scene_refs.h"
#include "game/settings_keys.h"

namespace game {

int32_t ReactorParametrsSqript::nextLevel() const {
    // Read again only after some setting changed.
    const uint64_t revision = engine().settings().revision();
    if (revision != m_nextLevelRevision) {
        m_nextLevel = engine().settings().getInt(game::settings_keys::kNextLevel);
        m_nextLevelRevision = revision;
    }
    return m_nextLevel;
}

void ReactorParametrsSqript::start() {
    ReactorDeath = 0;
    ReactorAlreadyDeath = false;
    Recorder.clear();
    const int32_t level = nextLevel();
    m_mission = level;
    m_end = m_lossCause = MissionEnd::None;
    m_endFigure = 0;
    FireStart = level == 10 ? 160.0f : 40.0f;
    engine().clock().setTimeScale(1);
    if (GeneratMaterial) GeneratMaterial->setColor(kGeneratorOrange);

    // Timers due at the same moment run in this order.
    invokeRepeating("TextShow", 0, 0.5);
    invokeRepeating("MoneyShow", 0, 1);
    invokeRepeating("ParametrsShow", 0, 0.1);
    invokeRepeating("Alert", 0, 1);
    invokeRepeating("Signals", 0, 1);
    invokeRepeating("MusicChange", 0, 0.5);
    invokeRepeating("VoiceAlert", 0, 8);
    invokeRepeating("EndSearcher", 0, 0.5);
    invokeRepeating("Explosion", 0, 0.1);
    invokeRepeating("EarthquakeChance", 30, 22);
    invokeRepeating("FireChance", FireStart, 27);
    invokeRepeating("Timer", 1, 1);

    // The mission's script object; any other level runs the plant without a mission.
    SceneObject* const scripts[] = {Scriptlvl1, Scriptlvl2, Scriptlvl3, Scriptlvl4,  Scriptlvl5,  Scriptlvl6,
                                    Scriptlvl7, Scriptlvl8, Scriptlvl9, Scriptlvl10, Scriptlvl11, Scriptlvl12};
    if (level >= 1 && level <= 12) show(scripts[level - 1]);
}

void ReactorParametrsSqript::SetPause() { engine().clock().setTimeScale(0); }

void ReactorParametrsSqript::SetUnPause() {
    if (m_end != MissionEnd::None) return;  // an ended mission stays stopped under its panel
    engine().clock().setTimeScale(1);
}

bool ReactorParametrsSqript::endMission(MissionEnd how, float figure) {
    engine().clock().setTimeScale(0);
    if (m_end != MissionEnd::None) return false;
    m_end = how;
    m_endFigure = figure;
    return true;
}

void ReactorParametrsSqript::StartSterjni() { show(VoiceOnceSterjni); }

}  // namespace game
