/*
 * Writes a readable, timed account of a scenario run by comparing the scene with what it showed
 * before. started() has to come first: it stores the engine, takes the first snapshot through
 * watch() and writes the heading. After that frame() reports each difference from the snapshot and
 * updates it, action() logs what the scenario did, and finished() closes the account. When another
 * scene is loaded, frame() takes a new snapshot instead of comparing, so objects of two scenes are
 * never mixed.
 */
#include "app/scenario/account.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "game/plant/scene_refs.h"
#include "game/settings_keys.h"

namespace app {

namespace {

// One object whose appearing or disappearing is worth a line; a null text keeps that direction
// silent.
struct Watch {
    const char* object;
    const char* whenShown;  // null: not reported
    const char* whenHidden;
    // The upgrade entries report on hiding, so without this a parent being hidden would read as a
    // purchase.
    bool own = false;  // follow the object's own flag, not whether its parents show it too
};

// What the player notices in the plant scene.
const Watch kWatches[] = {
    {"StateOn", "alarm on", "alarm off"},
    {"Siren", "siren sounds", "siren stops"},
    {"SteamAway", "steam escaping from the reactor", "steam stops"},
    {"ExplosionObject", "reactor explodes", nullptr},
    {"BadEnd", "reactor destroyed: end panel shown", nullptr},
    {"EarthTablo", "earthquake countdown shown", nullptr},
    {"EarthAlert", "earthquake alert, the game waits", "earthquake alert closed"},
    {"FireAlert", "fire alert, the game waits", "fire alert closed"},
    {"FireFightWater", "sprinklers on", "sprinklers off"},
    {"MusicHigh", "tense music", "calm music"},
    {"PausePanel", "pause menu opened", "pause menu closed"},
    {"ShopPanel", "shop opened", "shop closed"},
    {"WinPanel", "mission won", nullptr},
    {"NoTimePanel", "time is over", nullptr},
    {"KlapanImage", nullptr, "upgrade bought: relief valve", true},
    {"RadiationGraph", nullptr, "upgrade bought: radiation protection", true},
    {"FireGraph", nullptr, "upgrade bought: fire fighting", true},
    {"RodsGraph", nullptr, "upgrade bought: automatic rods", true},
    {"SelfGraph", nullptr, "upgrade bought: automation", true},
    {"WaterGraph", nullptr, "upgrade bought: emergency water", true},
    {"TurbineGraph", nullptr, "upgrade bought: new turbine", true},
    {"ReactorGraph", nullptr, "upgrade bought: stronger reactor", true},
    {"ReFuelGraph", nullptr, "upgrade bought: refuelling", true},
};

// The plant's incidents, from its flags.
struct FlagWatch {
    // A pointer to member lets one loop read every flag from whichever plant is current.
    bool game::ReactorParametrsSqript::*flag;
    const char* whenSet;
    const char* whenCleared;
};

// For the worker and the generator true is the healthy state, so their incident is the text for
// clearing. m_flags holds its values in this order.
const FlagWatch kFlags[] = {
    {&game::ReactorParametrsSqript::Earthquakelogic, "earthquake begins", "earthquake over"},
    {&game::ReactorParametrsSqript::Firelogic, "fire breaks out", "fire is out"},
    {&game::ReactorParametrsSqript::WorkerLogic, "worker back at work", "worker lost"},
    {&game::ReactorParametrsSqript::GeneratLogic, "generator repaired", "generator burnt out"},
};

bool shownNow(const engine::SceneObject& o, const Watch& w) { return w.own ? o.activeSelf() : o.activeInHierarchy(); }

std::string seconds(double t) {
    char b[32];
    // Seven significant digits hide rounding noise from summed frame times: 0.30000000000000004
    // prints as 0.3. Values within 5e-7 of zero print as 0, not as "-0" or an exponent.
    std::snprintf(b, sizeof b, "%.7g", std::fabs(t) < 5e-7 ? 0.0 : t);
    return b;
}

std::string readings(const game::ReactorParametrsSqript& p) {
    return "reactor " + game::integerText(p.TempReactor) + " degrees, pressure " + game::integerText(p.Pressure) +
           ", generator " + game::integerText(p.TempGenerat) + " degrees, power " + game::integerText(p.Power) +
           ", money " + game::integerText(p.Money);
}

}  // namespace

// Looked up anew on each call, so no pointer to a plant outlives its scene. Null before started(),
// without an active scene, or in a scene that has no plant.
const game::ReactorParametrsSqript* RunAccount::plant() const {
    engine::Scene* scene = m_engine ? m_engine->activeScene() : nullptr;
    return scene ? scene->findComponent<game::ReactorParametrsSqript>() : nullptr;
}

void RunAccount::line(double t, const std::string& what) {
    m_out << "t=" << seconds(t) << " s " << what;
    if (const auto* p = plant()) m_out << "; " << readings(*p);
    m_out << "\n";
}

void RunAccount::started(const Scenario& scenario, engine::Engine& engine) {
    m_engine = &engine;
    // Whatever is already showing becomes part of the snapshot and is not reported as an event.
    if (engine::Scene* scene = engine.activeScene()) watch(*scene);
    m_out << "t=0 s scene \"" << scenario.scene << "\"";
    if (plant()) {
        const int level = engine.settings().getInt(game::settings_keys::kNextLevel);
        // Outside 1 to 12 the setting names no mission, so its raw number is printed instead.
        if (level >= 1 && level <= 12) {
            m_out << ", mission " << level;
        } else {
            m_out << ", no mission (nextlevel " << level << ")";
        }
    }
    m_out << ", " << seconds(scenario.duration) << " s in frames of " << seconds(scenario.frameDt) << " s\n";
    // frame() reports a pause only as a change from this value.
    m_timeScale = engine.clock().timeScale();
}

// Forgets the previous scene and takes the present state as the one to compare with, without
// writing anything.
void RunAccount::watch(engine::Scene& scene) {
    m_scene = &scene;
    m_watched.clear();
    // Objects the scene lacks now are left out, so one created later goes unreported until the
    // next snapshot. The stored index leads back to the texts in kWatches.
    for (size_t i = 0; i < std::size(kWatches); ++i) {
        if (const engine::SceneObject* o = scene.find(kWatches[i].object))
            m_watched.push_back({i, shownNow(*o, kWatches[i])});
    }
    m_flags.clear();
    if (const auto* p = scene.findComponent<game::ReactorParametrsSqript>()) {
        for (const FlagWatch& f : kFlags) m_flags.push_back(p->*f.flag);
        m_failed = p->reactorAlreadyDeath();
    }
}

// The value is dumped as JSON in a form that fits the kind: a Call with 3 ends in "(3)", a Slider
// at 0.5 in " = 0.5".
void RunAccount::action(double t, const Action& a, const std::string& outcome) {
    std::string what = std::string(actionKindName(a.kind)) + " " + a.target;
    if (a.kind == Action::Kind::Call && !a.value.is_null()) what += "(" + a.value.dump() + ")";
    if (a.kind == Action::Kind::Slider || a.kind == Action::Kind::Set) what += " = " + a.value.dump();
    if (a.kind == Action::Kind::Place) what += " at " + a.value.dump();
    // Replaces the text built so far, target included: a list of two touches gives "2 touches".
    if (a.kind == Action::Kind::Touches) what = std::to_string(a.value.size()) + " touches";
    if (!outcome.empty()) what += ": " + outcome;
    line(t, what);
}

void RunAccount::frame(double t, engine::Engine& engine) {
    const float scale = engine.clock().timeScale();
    if (scale != m_timeScale) {
        line(t, scale == 0 ? "game paused" : "game runs again");
        m_timeScale = scale;
    }
    // The t > 0 in the test below keeps the scene that started() has already described from being
    // announced again at time zero.
    engine::Scene* scene = engine.activeScene();
    // A scene in its first frame has been loaded since the last one (it may sit where the old one was).
    if (scene && (scene != m_scene || (scene->timeSinceLoad() == 0 && t > 0))) {
        line(t, "scene \"" + scene->name() + "\" loaded");
        watch(*scene);
    } else if (scene) {
        // erase() returns the next entry, so the iterator is advanced by hand and only when the
        // entry stays.
        for (auto w = m_watched.begin(); w != m_watched.end();) {
            const Watch& watch = kWatches[w->watch];
            const engine::SceneObject* o = scene->find(watch.object);
            if (!o) {  // destroyed: nothing more to report about it
                w = m_watched.erase(w);
                continue;
            }
            const bool now = shownNow(*o, watch);
            if (now != w->shown) {
                // Updated even when the text is null, so an object that hides silently is reported
                // again the next time it shows.
                w->shown = now;
                if (const char* what = now ? watch.whenShown : watch.whenHidden) line(t, what);
            }
            ++w;
        }
    }
    // Also runs right after a load; watch() has just refreshed the flags, so nothing differs then.
    if (const auto* p = plant()) {
        // m_flags is empty if the snapshot found no plant, and the second bound keeps a plant that
        // appears later from reading past its end.
        for (size_t i = 0; i < std::size(kFlags) && i < m_flags.size(); ++i) {
            const bool now = p->*kFlags[i].flag;
            if (now == m_flags[i]) continue;
            m_flags[i] = now;
            std::string what = now ? kFlags[i].whenSet : kFlags[i].whenCleared;
            if (kFlags[i].flag == &game::ReactorParametrsSqript::Earthquakelogic && now) {
                what += ", lasting " + game::integerText(p->EarthMax) + " s";
            }
            line(t, what);
        }
        if (p->reactorAlreadyDeath() && !m_failed) {
            // Latched, so the failure is written once per snapshot.
            m_failed = true;
            line(t, "reactor failed: limit passed");
        }
    }
    // The small tolerance lets a summed time just short of 10 count as 10.
    if (t + 1e-9 >= m_nextStatus) {
        if (const auto* p = plant()) m_out << "t=" << seconds(t) << " s " << readings(*p) << "\n";
        // Counted from the last mark, not from t, so the spacing does not drift: in frames of 0.3
        // s the mark at 10 is met at 10.2, and the next is still due at 20.
        m_nextStatus += 10;
    }
}

// t is the run's time and may differ from the game's own clock, so both are given; a time scale of
// 0 shows that the run ended paused.
void RunAccount::finished(double t, engine::Engine& engine) {
    m_out << "t=" << seconds(t) << " s end of run: game time " << seconds(engine.clock().gameTime())
          << " s, time scale " << seconds(engine.clock().timeScale()) << "\n";
}

}  // namespace app
