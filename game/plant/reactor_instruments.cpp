// reactor_instruments.cpp: what the player reads off the plant: gauge needles (every frame), bars
// and the reactor's colour (in each step), numeric labels, blinking warning lights, the alarm and
// its siren, the spoken warnings and the music. None of it changes a simulated quantity.
#include <bit>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/gfx/material.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "game/plant/scene_refs.h"

namespace game {

namespace {

// Turns a needle about its own z axis to `degrees`, keeping its other two angles.
void setNeedle(SceneObject* needle, float degrees) {
    if (!needle) return;
    engine::Vec3 e = needle->transform().localEulerAngles();
    e.z = degrees;
    needle->transform().setLocalEulerAngles(e);
}

void setBar(SceneObject* bar, float fraction) {
    if (bar) bar->transform().setLocalScale({fraction, 1, 1});
}

// A warning light blinks while its condition holds (lit first) and is dark otherwise.
void blink(SceneObject* light, bool& lit, bool condition) {
    lit = condition ? !lit : false;
    setShown(light, lit);
}

}  // namespace

void ReactorParametrsSqript::turnNeedles() {
    const std::array<SceneObject*, 4> needles{StrelkaTempReactor, StrelkaTempGenerat, StrelkaPressure,
                                              StrelkaRadiation};
    // 0 points at 114 degrees and the limit at -110; beyond the limit the needle keeps turning.
    setNeedle(StrelkaTempReactor, (TempReactor / MaxReactorTemp) * -224 + 114);
    setNeedle(StrelkaTempGenerat, (TempGenerat / MaxGeneratorTemp) * -224 + 114);
    setNeedle(StrelkaPressure, (Pressure / MaxPressure) * -224 + 114);
    setNeedle(StrelkaRadiation, (Radiation / -10) * 224 + 114);
    m_needlesTurned = needles;
    m_needlesFrom = {std::bit_cast<uint32_t>(TempReactor), std::bit_cast<uint32_t>(MaxReactorTemp),
                     std::bit_cast<uint32_t>(TempGenerat), std::bit_cast<uint32_t>(MaxGeneratorTemp),
                     std::bit_cast<uint32_t>(Pressure),    std::bit_cast<uint32_t>(MaxPressure),
                     std::bit_cast<uint32_t>(Radiation)};
    m_needlesSet = true;
}

void ReactorParametrsSqript::showDisplays() {
    setBar(WorkerHPValue, HPWorker / 100);
    // White up to 40 % of the limit, then reddening to (1, 0.4, 0.4) at the limit.
    Kcolor = TempReactor > 0.4f * MaxReactorTemp ? TempReactor / MaxReactorTemp - 0.4f : 0.0f;
    if (ReactorMat) ReactorMat->setColor({ReactorNewlogic ? 0.75f : 1.0f, 1 - Kcolor, 1 - Kcolor, 1});
    setBar(WaterPanel, AvarWater / 100);
    setBar(ShkalaTopliva, FuelAmount / 100);
}

void ReactorParametrsSqript::TextShow() {
    m_readouts[ReactorTempShown].show(ReactorTemp, TempReactor);
    m_readouts[PowerShown].show(PowerText, Power);
    m_readouts[MoneyShown].show(MoneyText, Money);
    m_readouts[GeneratorTempShown].show(GeneratorTempText, TempGenerat);
    m_readouts[PressureShown].show(PressureText, Pressure);
    m_readouts[RadiationShown].show(RadiationText, Radiation);
}

void ReactorParametrsSqript::Signals() {
    blink(SignalReactor, SignalReactorActive, TempReactor > 0.7f * MaxReactorTemp);
    blink(SignalGenerator, SignalGeneratorActive, TempGenerat > 0.8f * MaxGeneratorTemp);
    blink(SignalPressure, SignalPressureActive, Pressure > 0.7f * MaxPressure);
    blink(SignalRadiation, SignalRadiationActive, Radiation > 7);
}

void ReactorParametrsSqript::Alert() {
    // On above 85 %, off below 80 %; in between the alarm keeps its state. With the relief valve
    // the pressure neither raises nor holds it.
    if (TempReactor > 0.85f * MaxReactorTemp || (Pressure > 0.85f * MaxPressure && !KlapanLogic) || Firelogic) {
        show(StateOn);
        hide(StateOff);
        show(Siren);
    }
    if (TempReactor < 0.8f * MaxReactorTemp && (Pressure < 0.8f * MaxPressure || KlapanLogic) && !Firelogic) {
        hide(StateOn);
        show(StateOff);
        hide(Siren);
    }
}

void ReactorParametrsSqript::VoiceAlert() {
    // The first matching warning takes the voice slot.
    if (TempReactor > 0.7f * MaxReactorTemp) {
        replay(engine().random().value() > 0.5f ? VoiceHighReactor1Temp : VoiceHighReactor2Temp);
    } else if (Pressure > 0.7f * MaxPressure && !KlapanLogic) {
        replay(VoiceHighPressureTemp);
    } else if (TempGenerat > 0.8f * MaxGeneratorTemp) {
        replay(VoiceHighGeneratorTemp);
    } else if (Radiation > 7) {
        replay(VoiceHighRadiationTemp);
    }
}

void ReactorParametrsSqript::MusicChange() {
    if (TempReactor > 0.65f * MaxReactorTemp) {
        show(MusicHigh);
        hide(MusicLow);
    }
    if (TempReactor < 0.45f * MaxReactorTemp) {
        hide(MusicHigh);
        show(MusicLow);
    }
}

}  // namespace game
