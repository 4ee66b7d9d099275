// reactor_parametrs_sqript.h: the plant component, the whole state of the power plant.
//
// One ReactorParametrsSqript lives in the plant scene "lvl1_2", on the object "Main Camera". It
// holds the simulated quantities (temperatures, pressure, radiation, power, money, fuel, the
// worker's health, the emergency water), the coefficients and limits of the physics, the incident
// and upgrade state, and pointers to the scene objects it drives: gauge needles, labels, bars,
// lights, sliders, the 3D plant, effects, panels and the shop. It owns none of them.
//
// When it starts it registers twelve repeating timers, each calling one of its operations by name
// on game time (so all of them stop while the time scale is 0), and shows the script object of the
// mission that the setting "nextlevel" names. The physics is one step every 0.1 s in 32-bit floats
// (reactor_step.cpp); the instruments follow on their own timers and every frame
// (reactor_instruments.cpp); incidents and the reactor's loss are in reactor_incidents.cpp, the
// upgrade shop in reactor_upgrades.cpp. Missions and the refill components read and write the
// public fields directly.
// The plant keeps its own history in `Recorder` (plant_recorder.h): a sample after every step and
// a mark at every incident, repair, refuelling and purchase.
// Depends on: engine/core (component, reflection), engine/gfx/material.h, plant_recorder.h.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/plant/plant_recorder.h"
#include "game/plant/scene_refs.h"

namespace engine {
class SceneObject;
namespace gfx {
class Material;
}
namespace audio {
class AudioSource;
}
}  // namespace engine

namespace game {

using engine::SceneObject;

// How the mission played in the plant scene ended. A mission ends once: the first end stands.
enum class MissionEnd : uint8_t { None, GoalMet, TimeRanOut, ReactorOverheated, ReactorOverpressure };

class ReactorParametrsSqript : public engine::Component {
public:
    static const engine::ComponentType& staticType();
    const engine::ComponentType& type() const override { return staticType(); }

    // Simulated quantities.
    float TempFuel = 1;     // fuel temperature, the heat source; kept at or above 0
    float TempReactor = 1;  // reactor temperature, the quantity the player controls
    float TempGenerat = 1;  // generator temperature; raised to 1 before each step
    float Pressure = 0;     // derived from TempReactor in each step
    float Radiation = 0;    // kept within 0 to 10 before each step
    float Power = 0;        // electrical output, derived from TempGenerat
    float Money = 0;
    float FuelAmount = 100;  // 0 to 100
    float HPWorker = 100;    // the worker is lost below 0
    float AvarWater = 100;   // emergency water reserve

    // Coefficients.
    float KGenerator = 0.03f;   // power per degree of generator temperature
    float KPump = 0;            // pump setting 0 to 1, read from PumpControl each step
    float KSterj = 0;           // rods setting 0 to 1 (1 = most heat), read from SterjniControl
    float KCoolgenerat = 0.9f;  // generator temperature lost per step
    float KTurbine = 1;         // 2.5 after the turbine upgrade

    // Limits.
    float MaxReactorTemp = 1500;
    float MaxGeneratorTemp = 400;
    float MaxPressure = 100;

    // Incident state.
    float End = 0;           // earthquake countdown, lowered every second
    float EarthMax = 0;      // duration drawn at the last earthquake's onset
    float EarthTimer = 100;  // written 0 at an onset; nothing reads it
    float FireTimer = 0;     // seconds since fire fighting began
    float FireStart = 0;     // delay of the first fire check, set at start-up
    float Fusushima = 0;     // 1 while the pump-loss event of mission 11 is in force
    float Chern = 0;         // 1 while the control-loss event of mission 12 is in force

    // Flags.
    bool WorkerLogic = true;
    bool GeneratLogic = true;
    bool Radiationlogic = false;
    bool SelfLogic = false;
    bool RodsLogic = false;
    bool Earthquakelogic = false;
    bool Firelogic = false;
    bool FireFightlogic = false;
    bool RodsSafelogic = false;
    bool ReactorNewlogic = false;
    bool EnableFire = false;
    bool EnableEarth = false;
    bool KlapanLogic = false;

    PlantRecorder Recorder;  // cleared when the plant starts

    std::string UpgradeID;     // the upgrade the purchase dialog is about; empty until chosen
    std::string currentlevel;  // set by the scene only

    // Scene references, by group.
    SceneObject *StrelkaTempReactor = nullptr, *StrelkaTempGenerat = nullptr, *StrelkaPressure = nullptr,
                *StrelkaRadiation = nullptr;
    SceneObject *SterjniControl = nullptr, *PumpControl = nullptr, *WaterSlider = nullptr;
    SceneObject *Sterjni = nullptr, *Nasos = nullptr, *Klapan = nullptr, *ParKlapan = nullptr;
    engine::gfx::Material *GeneratMaterial = nullptr, *ReactorMat = nullptr;
    SceneObject *ShkalaTopliva = nullptr, *WaterPanel = nullptr, *WorkerHP = nullptr, *WorkerHPValue = nullptr;
    SceneObject *ReactorTemp = nullptr, *PowerText = nullptr, *MoneyText = nullptr, *GeneratorTempText = nullptr,
                *PressureText = nullptr, *RadiationText = nullptr, *ReactorTextMaxTemp = nullptr,
                *ReactorTextMaxPressure = nullptr, *TurbineTextMaxPressure = nullptr, *EarthTimerText = nullptr,
                *EarthAlertText = nullptr;
    SceneObject *Worker = nullptr, *ButtonWorker = nullptr;
    SceneObject *GeneratorButton = nullptr, *GeneratorExplosion = nullptr;
    SceneObject *EarthAlert = nullptr, *EarthAnimaton = nullptr, *EarthTablo = nullptr;
    SceneObject *FireAlert = nullptr, *FireObj = nullptr, *FireFightButton = nullptr, *FireFightObj = nullptr,
                *FireFightWater = nullptr;
    SceneObject *SignalReactor = nullptr, *SignalGenerator = nullptr, *SignalPressure = nullptr,
                *SignalRadiation = nullptr, *StateOn = nullptr, *StateOff = nullptr, *Siren = nullptr;
    SceneObject *VoiceOnceSterjni = nullptr, *VoiceHighReactor1Temp = nullptr, *VoiceHighReactor2Temp = nullptr,
                *VoiceHighGeneratorTemp = nullptr, *VoiceHighPressureTemp = nullptr, *VoiceHighRadiationTemp = nullptr,
                *VoiceBadPressure = nullptr, *VoiceBadOverHeated = nullptr;
    SceneObject *MusicLow = nullptr, *MusicHigh = nullptr;
    SceneObject *BadEnd = nullptr, *SteamAway = nullptr, *ExplosionObject = nullptr;
    SceneObject *MiddleEnd = nullptr, *GoodEnd = nullptr;  // no operation uses them
    SceneObject *Yes = nullptr, *KlapanImage = nullptr, *RadiationGraph = nullptr, *FireGraph = nullptr,
                *RodsGraph = nullptr, *SelfGraph = nullptr, *WaterGraph = nullptr, *TurbineGraph = nullptr,
                *ReactorGraph = nullptr, *ReFuelGraph = nullptr;
    SceneObject *RadiationObj = nullptr, *RadiationMove = nullptr, *SelfObj = nullptr, *WaterObj = nullptr,
                *WaterGraphObj = nullptr, *ReFuelObj = nullptr, *ReFuelObj2 = nullptr;
    SceneObject* lvl1 = nullptr;
    SceneObject *Scriptlvl1 = nullptr, *Scriptlvl2 = nullptr, *Scriptlvl3 = nullptr, *Scriptlvl4 = nullptr,
                *Scriptlvl5 = nullptr, *Scriptlvl6 = nullptr, *Scriptlvl7 = nullptr, *Scriptlvl8 = nullptr,
                *Scriptlvl9 = nullptr, *Scriptlvl10 = nullptr, *Scriptlvl11 = nullptr, *Scriptlvl12 = nullptr;

    // Simulation (reactor_step.cpp).
    void ParametrsShow();  // the 0.1 s physics step
    void MoneyShow();      // the income, every second
    void SetPause();       // time scale 0
    void SetUnPause();     // time scale 1
    void StartSterjni();   // the voice line about the control rods

    // Ends the mission: the time scale goes to 0 and nothing but loading a scene (the end panel's
    // buttons) starts it again; SetUnPause, called by slides, alerts and the pause menu, then does
    // nothing. Only the first end counts: false when the mission had already ended, and the caller
    // then shows no panel of its own. `figure` is what the end panel quotes: the energy goal, the
    // time limit, or the limit the reactor passed.
    bool endMission(MissionEnd how, float figure);
    MissionEnd missionEnd() const { return m_end; }
    float endFigure() const { return m_endFigure; }
    // The mission played: "nextlevel" as the plant read it when it started (a win changes the key).
    int32_t mission() const { return m_mission; }

    // Instruments (reactor_instruments.cpp).
    void TextShow();
    void Signals();
    void Alert();
    void VoiceAlert();
    void MusicChange();

    // Incidents and the end (reactor_incidents.cpp).
    void RestoreWorker();
    void RestoreGener();
    void FireFight();
    void EarthquakeChance();
    void FireChance();
    void Timer();
    void EndSearcher();
    void Explosion();

    // Upgrade shop (reactor_upgrades.cpp).
    void SetUpgradeID(std::string ID);
    void Purchase();

    // Raised whenever GeneratLogic changes: when the generator burns out or is repaired, and, for
    // a write from outside, in the plant's next update.
    engine::WakeSignal& generatorChanged() { return m_generatorChanged; }

    // Read-only views of the private state, for the instruments' tests and the run's account.
    float kcolor() const { return Kcolor; }
    int32_t reactorDeath() const { return ReactorDeath; }
    bool reactorAlreadyDeath() const { return ReactorAlreadyDeath; }

protected:
    void start() override;
    void update() override;  // rods, pump and needles, every frame, also while paused

private:
    void KillWorker();
    // Raises generatorChanged() if GeneratLogic is not what it was when last noted.
    void noteGenerator() {
        if (GeneratLogic == m_generatorSeen) return;
        m_generatorSeen = GeneratLogic;
        m_generatorChanged.raise();
    }
    void KillGenerat();
    void showDisplays();  // bars and reactor colour, step 7 of ParametrsShow
    // Whether every needle already points where the readings and limits put it: the values move
    // in the steps, and in the frames between nothing is to turn. Any bit that differs from the
    // last turn is gathered without a branch per value; inline, so that the plant's update pays
    // no call for it.
    bool needlesInPlace() const {
        const std::array<uint32_t, 7>& was = m_needlesFrom;
        const uint32_t bits =
            (std::bit_cast<uint32_t>(TempReactor) ^ was[0]) | (std::bit_cast<uint32_t>(MaxReactorTemp) ^ was[1]) |
            (std::bit_cast<uint32_t>(TempGenerat) ^ was[2]) | (std::bit_cast<uint32_t>(MaxGeneratorTemp) ^ was[3]) |
            (std::bit_cast<uint32_t>(Pressure) ^ was[4]) | (std::bit_cast<uint32_t>(MaxPressure) ^ was[5]) |
            (std::bit_cast<uint32_t>(Radiation) ^ was[6]);
        return m_needlesSet && bits == 0 && StrelkaTempReactor == m_needlesTurned[0] &&
               StrelkaTempGenerat == m_needlesTurned[1] && StrelkaPressure == m_needlesTurned[2] &&
               StrelkaRadiation == m_needlesTurned[3];
    }
    void turnNeedles();  // turns them there
    void recordStep();
    int32_t nextLevel() const;
    mutable int32_t m_nextLevel = 0;                    // "nextlevel" as read
    mutable uint64_t m_nextLevelRevision = UINT64_MAX;  // at this revision of the settings

    // The numeric readouts, in the order TextShow writes them, then the earthquake's two.
    enum Readout {
        ReactorTempShown,
        PowerShown,
        MoneyShown,
        GeneratorTempShown,
        PressureShown,
        RadiationShown,
        EarthTimerShown,
        EarthAlertShown,
        ReadoutCount
    };
    std::array<NumberLabel, ReadoutCount> m_readouts;
    // What the needles were last turned from: the needles, and the readings and limits that give
    // their angles, bit for bit (the same bits give the same angles, so nothing to turn).
    std::array<SceneObject*, 4> m_needlesTurned{};
    std::array<uint32_t, 7> m_needlesFrom{};  // reactor, generator and pressure reading and limit, radiation
    bool m_needlesSet = false;
    // What the rods' next height depends on: their local place, their target (bits) and their
    // parent's placement, as the transforms' counts of writes tell (a parent with a parent of its
    // own is not kept: such rods are always worked out).
    struct RodsInputs {
        uint64_t rodsChanges, parentChanges;
        const engine::Transform* parent;
        uint32_t target;
        bool operator==(const RodsInputs&) const = default;
    };
    static bool readRodsInputs(const engine::Transform& rods, float target, RodsInputs& out);
    // The inputs after a frame that left the rods where they were: while nothing of them changes,
    // the next frames would leave them there too.
    RodsInputs m_rodsSettled{};
    bool m_rodsAreSettled = false;
    // The pump's turn per frame, made again only when its angle changes.
    float m_pumpDegrees = 0;
    engine::Quat m_pumpTurn{1, 0, 0, 0};
    bool m_pumpTurnMade = false;
    // The pump's hum and the three sliders the step reads.
    ComponentOf<engine::audio::AudioSource> m_hum;
    ComponentOf<engine::ui::Slider> m_rods, m_pump, m_water;

    engine::WakeSignal m_generatorChanged;
    bool m_generatorSeen = true;  // GeneratLogic when the signal was last raised or checked

    float Kcolor = 0;
    int32_t m_mission = 0;
    MissionEnd m_end = MissionEnd::None;
    float m_endFigure = 0;
    MissionEnd m_lossCause = MissionEnd::None;  // the limit the reactor passed first
    int32_t ReactorDeath = 0;
    bool ReactorAlreadyDeath = false;
    bool SignalReactorActive = false, SignalGeneratorActive = false, SignalPressureActive = false,
         SignalRadiationActive = false;
};

}  // namespace game
