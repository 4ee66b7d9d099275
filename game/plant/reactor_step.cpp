// reactor_step.cpp: the plant's physics step (every 0.1 s), the income (every second) and the
// per-frame motion of the control rods and the pump.
//
// Every quantity is a 32-bit float and every expression keeps the grouping written here; the build
// forbids fused multiply-adds, so a step gives the same bits on every machine.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "game/plant/scene_refs.h"

namespace game {

void ReactorParametrsSqript::ParametrsShow() {
    // 1. Clamps.
    if (TempFuel < 0) TempFuel = 0;
    if (TempGenerat < 1) TempGenerat = 1;
    if (Radiation < 0) {
        Radiation = 0;
    } else if (Radiation > 10) {
        Radiation = 10;
    }

    // 2. Rods; during an earthquake the rods upgrade drives them in, which the next step reads.
    engine::ui::Slider* rodsSlider = m_rods.of(SterjniControl);
    engine::ui::Slider* pumpSlider = m_pump.of(PumpControl);
    KSterj = rodsSlider ? rodsSlider->value() : 0.0f;
    if (Earthquakelogic && RodsSafelogic && !SelfLogic) {
        if (rodsSlider) rodsSlider->setValue(rodsSlider->value() - 0.01f);
    }

    // 3. Pump.
    KPump = pumpSlider ? pumpSlider->value() : 0.0f;
    if (Earthquakelogic && !SelfLogic) KPump = 0;
    if (Fusushima == 1) KPump = 0;

    // 4. Emergency water: only fully open, and only while more than 5 is left.
    const engine::ui::Slider* water = m_water.of(WaterSlider);
    if (water && water->value() == 1.0f && AvarWater > 5) {
        AvarWater = AvarWater - 1.1f;
        TempFuel = TempFuel - 30;
    }
    if (AvarWater < 100) AvarWater = AvarWater + 0.2f;

    // 5. Heat balance.
    const float TR = TempReactor;
    const float TG = TempGenerat;
    const float f = FuelAmount / 100;
    float F = (f * 0.45f) + (TempFuel + ((KSterj * 13) * f));
    float TR2;
    float TG2;
    if (GeneratLogic) {
        // Both shares of the pump divide by the reactor temperature + 1. At -1 and below (reachable:
        // the emergency water drives a frozen reactor there) a share would be infinite or change
        // sign and heat the generator from a cold reactor until it burns out, so there the pump
        // moves no heat. Above -1 the shares are computed exactly as written.
        const float pump = (TR + 1) <= 0 ? 0.0f : ((KPump * -10) * ((TR - TG) + 1)) / (TR + 1);
        F = F + pump * (1 - Fusushima);
        TR2 = TR + ((F - TR) * 0.01f);
        const float heating = (TR2 + 1) <= 0 ? 0.0f : (((TR2 - TG) + 1) * (KPump * 3)) / (TR2 + 1);
        TG2 = (TG - KCoolgenerat) + heating;
    } else {
        TR2 = TR + ((F - TR) * 0.01f);
        TG2 = 0;
    }
    TempFuel = F;
    TempReactor = TR2;
    Power = (TG2 * KGenerator) * KTurbine;
    TempGenerat = TG2;
    Pressure = MaxPressure * (((TR2 / MaxReactorTemp) * 4) / 3);

    // 6. Fuel (burnt from mission 5 on), radiation decay and the worker's dose.
    if (nextLevel() >= 5) FuelAmount = FuelAmount - 0.037f;
    Radiation = Radiation - 0.01f;
    if (FuelAmount < 0) FuelAmount = 0;
    if (Radiation > 0 && !Radiationlogic) HPWorker = HPWorker - Radiation / 50;

    // 7. Bars and the reactor's colour.
    showDisplays();

    // 8. Relief valve: caps the pressure at 95 % of the limit, venting radioactive steam.
    if (KlapanLogic) {
        const float cap = 0.95f * MaxPressure;
        if (Pressure > cap) {
            Pressure = cap;
            Radiation = Radiation + 0.014f;
            show(ParKlapan);
        }
        if (Pressure < cap) hide(ParKlapan);
    }

    // 9. The worker.
    if (HPWorker < 0) KillWorker();

    // 10. The controls answer only with a fit worker and outside earthquakes and the missions' events.
    const bool controls = WorkerLogic && (!Earthquakelogic || SelfLogic) && Fusushima != 1 && Chern != 1;
    if (rodsSlider) rodsSlider->interactable = controls;
    if (pumpSlider) pumpSlider->interactable = controls;

    // 11. The generator.
    if (TempGenerat > MaxGeneratorTemp + 1) KillGenerat();

    recordStep();
}

// What the step left, for the chart and the debrief; reads the plant and writes nothing of it.
void ReactorParametrsSqript::recordStep() {
    PlantSample s;
    s.reactorTemp = TempReactor;
    s.generatorTemp = TempGenerat;
    s.pressure = Pressure;
    s.income = std::trunc(Power * 0.5f);
    s.maxReactorTemp = MaxReactorTemp;
    s.maxGeneratorTemp = MaxGeneratorTemp;
    s.maxPressure = MaxPressure;
    s.maxIncome = std::trunc(((MaxGeneratorTemp * KGenerator) * KTurbine) * 0.5f);
    Recorder.record(s);
}

void ReactorParametrsSqript::MoneyShow() {
    const float income = std::trunc(Power * 0.5f);
    Money = Money + income;
    Recorder.addSecond(Power, income);
}

bool ReactorParametrsSqript::readRodsInputs(const engine::Transform& rods, float target, RodsInputs& out) {
    const engine::Transform* parent = rods.parent();
    if (parent && parent->parent()) return false;
    out = {rods.changes(), parent ? parent->changes() : 0, parent, std::bit_cast<uint32_t>(target)};
    return true;
}

void ReactorParametrsSqript::update() {
    noteGenerator();  // written from outside since the last frame (a scenario, a test)
    // The rods close 4 % of the gap to their height each frame (not scaled by frame time), through
    // their world place; once a frame leaves them where they were, the next ones would too.
    if (Sterjni) {
        engine::Transform& rods = Sterjni->transform();
        RodsInputs inputs;
        const bool kept = readRodsInputs(rods, KSterj, inputs);
        if (!(kept && m_rodsAreSettled && inputs == m_rodsSettled)) {
            const engine::Vec3 before = rods.localPosition();
            engine::Vec3 p = rods.position();
            p.y = p.y + (KSterj * 1.32f - p.y) * 0.04f;
            rods.setPosition(p);
            // Settled when the frame left their local place as it was, bit for bit.
            const engine::Vec3 after = rods.localPosition();
            m_rodsAreSettled =
                kept && std::bit_cast<std::array<uint32_t, 3>>(after) == std::bit_cast<std::array<uint32_t, 3>>(before);
            if (m_rodsAreSettled) readRodsInputs(rods, KSterj, m_rodsSettled);
        }
    }
    if (Nasos) {
        // As rotate({0, 0, 1}, KPump * 10), with the turn kept while the pump's speed holds.
        const float degrees = KPump * 10;
        if (!m_pumpTurnMade || std::bit_cast<uint32_t>(degrees) != std::bit_cast<uint32_t>(m_pumpDegrees)) {
            m_pumpTurn = engine::axisTurn({0, 0, 1}, degrees);
            m_pumpDegrees = degrees;
            m_pumpTurnMade = true;
        }
        Nasos->transform().turnLocal(m_pumpTurn);
        if (engine::audio::AudioSource* hum = m_hum.of(Nasos)) {
            hum->pitch = 0.4f + 0.5f * KPump;
            hum->volume = 0.5f * KPump;
        }
    }
    if (!needlesInPlace()) turnNeedles();
}

}  // namespace game
