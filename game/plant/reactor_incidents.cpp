// reactor_incidents.cpp: the worker lost and restored, the generator burnt out and repaired,
// earthquakes, fires and fire fighting, and the reactor's loss with its steam, explosion and end
// panel.
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/gfx/light.h"
#include "engine/gfx/material.h"
#include "game/plant/plant_colors.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "game/plant/scene_refs.h"

namespace game {

// HPWorker is left as it is; RestoreWorker() sets it back to 100 when a new worker is paid for.
void ReactorParametrsSqript::KillWorker() {
    WorkerLogic = false;
    Recorder.mark(Incident::WorkerLost);
    hide(WorkerHP);
    show(ButtonWorker);
    if (Worker) {  // lying down
        Worker->transform().setLocalEulerAngles({0, 0, 87.1f});
        Worker->transform().setLocalPosition({-38.62f, 144.2f, 22});
    }
}

void ReactorParametrsSqript::RestoreWorker() {
    // The price must be exceeded, not just met: 300 is refused, 301 leaves 1. A refusal changes
    // nothing and leaves the button shown.
    if (!(Money > 300)) return;
    Recorder.mark(Incident::WorkerReplaced);
    WorkerLogic = true;
    show(WorkerHP);
    HPWorker = 100;
    Money = Money - 300;
    if (Worker) {  // standing
        Worker->transform().setLocalEulerAngles({0, 0, 0});
        Worker->transform().setLocalPosition({-66, 128.8f, 22});
    }
    hide(ButtonWorker);
}

void ReactorParametrsSqript::KillGenerat() {
    if (GeneratMaterial) GeneratMaterial->setColor(kGeneratorBurnt);
    GeneratLogic = false;
    noteGenerator();
    Recorder.mark(Incident::GeneratorBurntOut);
    show(GeneratorButton);
    replay(GeneratorExplosion);
}

void ReactorParametrsSqript::RestoreGener() {
    if (!(Money > 250)) return;
    Money = Money - 250;
    Recorder.mark(Incident::GeneratorRepaired);
    GeneratLogic = true;
    noteGenerator();
    // KillGenerat() painted over the colour, so it is chosen again from KTurbine: 1 gives orange,
    // any other value the upgraded blue.
    if (GeneratMaterial) GeneratMaterial->setColor(KTurbine == 1 ? kGeneratorOrange : kGeneratorBlue);
    hide(GeneratorButton);
}

void ReactorParametrsSqript::EarthquakeChance() {
    // Drawing before the checks below uses up one random number even when no earthquake can start.
    // Moving it after them would shift the later draws of a seeded run.
    if (!(engine().random().value() < 0.17f)) return;  // drawn on every call
    if (Earthquakelogic || !EnableEarth) return;
    Earthquakelogic = true;
    Recorder.mark(Incident::Earthquake);
    EarthTimer = 0;
    // A draw of 0.5 gives 17. EarthMax keeps the starting value while Timer() counts End down.
    End = EarthMax = engine().random().value() * 22 + 6;
    if (EarthAnimaton) {
        if (auto* shake = EarthAnimaton->getComponent<engine::anim::Animator>()) shake->setTrigger("Earthquake");
    }
}

void ReactorParametrsSqript::Timer() {
    // Runs on without an earthquake too, so End can go below zero; the tests below therefore also
    // ask for Earthquakelogic. From 17 the third call reaches 14, which is EarthMax - 3. Taking 1
    // from a float of this size does not round, so the exact comparison holds.
    End = End - 1;
    m_readouts[EarthTimerShown].show(EarthTimerText, End);
    // The third call after an onset stops the game on the earthquake alert.
    if (End == EarthMax - 3 && Earthquakelogic) {
        m_readouts[EarthAlertShown].show(EarthAlertText, End);
        show(EarthTablo);
        engine().clock().setTimeScale(0);
        show(EarthAlert);
    }
    // A start of 17 or 17.5 ends on the 17th call, when End is 0 or 0.5.
    if (End < 1 && Earthquakelogic) {
        Earthquakelogic = false;
        hide(EarthTablo);
        hide(EarthAlert);
    }
    // Comes before the fire fighting below, so the call that puts the fire out still heats the
    // fuel and can still hurt the worker.
    if (Firelogic) {
        TempFuel = TempFuel + 42;
        if (!Radiationlogic) HPWorker = HPWorker - 3;
    }
    if (FireFightlogic) {
        FireTimer = FireTimer + 1;
        // FireFight() sets the timer to 0, so the sixth call puts the fire out and the eighth
        // stops the water. This block runs on the calls in between as well; testing Firelogic
        // first records the end of a fire once.
        if (FireTimer > 5) {
            if (Firelogic) Recorder.mark(Incident::FireOut);
            Firelogic = false;
            hide(FireObj);
        }
        if (FireTimer > 7) {
            hide(FireFightWater);
            FireFightlogic = false;
        }
    }
}

void ReactorParametrsSqript::FireChance() {
    if (!(engine().random().value() < 0.25f)) return;
    if (Firelogic || !EnableFire) return;
    Firelogic = true;
    Recorder.mark(Incident::Fire);
    show(FireAlert);
    show(FireObj);
    engine().clock().setTimeScale(0);  // the game waits on the fire alert
}

void ReactorParametrsSqript::FireFight() {
    Recorder.mark(Incident::FireFighting);
    FireFightlogic = true;
    // Calling this again during a fight restarts the count, and the water runs for another eight
    // calls of Timer().
    FireTimer = 0;
    show(FireFightWater);
}

namespace {

// Mission 1 is won by losing the reactor: its script, wherever the scene put it on `lvl1`, is the
// component whose type offers "SetWin".
void callSetWin(SceneObject* lvl1) {
    if (!lvl1) return;
    for (const auto& c : lvl1->components()) {
        // The operation is invoked with an empty argument, so one that expects a value is passed
        // over. The search stops at the first match.
        if (const engine::OperationInfo* op = c->type().operation("SetWin");
            op && op->argument == engine::ValueKind::None) {
            op->invoke(*c, {});
            return;
        }
    }
}

}  // namespace

void ReactorParametrsSqript::EndSearcher() {
    if (TempReactor > MaxReactorTemp + 7 || Pressure > MaxPressure + 3) {
        // The cause and the mark are taken once, when the loss is first seen. If both limits are
        // passed in that call, overheating is the cause.
        if (!ReactorAlreadyDeath) {
            Recorder.mark(Incident::ReactorLost);
            m_lossCause =
                TempReactor > MaxReactorTemp + 7 ? MissionEnd::ReactorOverheated : MissionEnd::ReactorOverpressure;
        }
        ReactorAlreadyDeath = true;
        show(SteamAway);
        if (nextLevel() == 1) callSetWin(lvl1);
    }
    // The count goes on even if temperature and pressure fall back. The call that finds the loss
    // makes it 1; at one call per half second the explosion shows 2 seconds later and the mission
    // ends after 3.
    if (ReactorAlreadyDeath) ReactorDeath = ReactorDeath + 1;  // never undone
    if (ReactorDeath >= 5) show(ExplosionObject);
    if (ReactorDeath >= 7) {
        const bool heat = m_lossCause == MissionEnd::ReactorOverheated;
        // endMission() stops the clock either way, but returns false if the mission had already
        // ended. Returning here then keeps the bad-end panel from covering the earlier result.
        if (!endMission(m_lossCause, heat ? MaxReactorTemp + 7 : MaxPressure + 3)) return;
        hide(Siren);
        show(BadEnd);
        hide(SteamAway);
        show(TempReactor > MaxReactorTemp + 15 ? VoiceBadOverHeated : VoiceBadPressure);
    }
}

// Called every 0.1 s, but waits for the count at which EndSearcher() shows the explosion. The
// light then grows by 1 per call, about ten times before the clock stops at count 7.
void ReactorParametrsSqript::Explosion() {
    if (ReactorDeath < 5 || !ExplosionObject) return;
    if (auto* light = ExplosionObject->getComponent<engine::gfx::Light>()) {
        light->range = light->range + 1;
        light->intensity = light->intensity + 1;
    }
}

}  // namespace game
