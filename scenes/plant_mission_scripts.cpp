// plant_mission_scripts.cpp: the twelve mission scripts in the plant scene, and what each needs:
// its opening slides (shown with its script object, so they open when the plant starts the
// mission), the slides it shows halfway, the dimming layer `Transparent` behind every slide, the
// cover over the pump slider of mission 2, the advertisement and share buttons that mission 1
// hides, and the numbers beside the energy and time bars.
//
// Every slide is a SlideDeck (slide_deck.h): the player pages through it and its last page resumes
// the game. The slides' texts are labels of the scene's label binding (the "Transl..." keys).
#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_rect.h"
#include "frontend/ads.h"
#include "frontend/caption_binder.h"
#include "frontend/plant_labels.h"
#include "frontend/screenshot.h"
#include "frontend/screenshot_key.h"
#include "game/missions/mission_01.h"
#include "game/missions/mission_02.h"
#include "game/missions/mission_03.h"
#include "game/missions/mission_04.h"
#include "game/missions/mission_11.h"
#include "game/missions/mission_12.h"
#include "game/missions/mission_readout.h"
#include "game/missions/missions_05_to_10.h"
#include "game/missions/slide_deck.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "game/plant/update_energy.h"
#include "scenes/plant_parts.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {

using frontend::LoadAllText;
using game::ReactorParametrsSqript;
using TextField = SceneObject* LoadAllText::*;

struct Page {
    TextField field;
    const char* key;  // also the page label's name
};

// What the scripts' fields point at, found once.
struct Places {
    SceneObject& transparent;
    SceneObject& music;
    SceneObject& winPanel;
    SceneObject& noTimePanel;
    SceneObject& completedPanel;
    SceneObject& energyDisplay;
    SceneObject& timeDisplay;
    SceneObject& energyBar;
    SceneObject& timeBar;
    SceneObject& repairButtons;
    SceneObject& upgradeButton;
    SceneObject& pumpCover;
    SceneObject& ads;
    SceneObject& ads1;
};

SceneObject& find(engine::Scene& scene, const char* name) {
    SceneObject* o = scene.find(name);
    if (!o) throw std::logic_error(std::string("plant scene: no object named ") + name);
    return *o;
}

// A deck of slides under `parent`, shown or hidden as given.
SceneObject& deck(PlantParts& p, SceneObject& parent, const std::string& name, std::initializer_list<Page> pages,
                  SceneObject& transparent, bool shown, TextField buttonField = nullptr) {
    SceneObject& card = panel(parent, name, centred({0, 20}, {1100, 560}), palette::kPanelLight).sceneObject();
    image(card, name + "Stripe", at({0.5f, 1}, {0, 0}, {1100, 14}), {1.0f, 0.72f, 0.2f, 1});
    auto& slides = card.addComponent<game::SlideDeck>();
    slides.dimmer = &transparent;
    slides.plant = &p.plant;
    for (const Page& page : pages) {
        SceneObject& text = label(card, page.key, centred({0, 50}, {1000, 360}), "", 36).sceneObject();
        p.text.*page.field = &text;
        slides.pages.push_back(&text);
    }
    game::SlideDeck* deckPtr = &slides;
    auto& button = scenes::button(card, name + "Button", at({0.5f, 0}, {0, 34}, {340, 88}), palette::kButtonWarm,
                                  [deckPtr] { deckPtr->Advance(); });
    auto& caption = scenes::caption(button.sceneObject(), name + "Caption", "", 34);
    slides.buttonCaption = &caption;
    if (buttonField) p.text.*buttonField = &caption.sceneObject();
    focusLayer(card, &button, &button);  // Enter and Esc turn the page (or close the last)
    card.setActive(shown);
    return card;
}

// A cover over the pump slider: it takes the pointer and shows the slider fixed at half.
SceneObject& buildPumpCover(PlantParts& p) {
    SceneObject& pump = *p.plant.PumpControl;
    const auto* rect = pump.getComponent<engine::ui::UiRect>();
    SceneObject& parent = pump.transform().parent()->sceneObject();
    const engine::Vec3 at3 = pump.transform().localPosition();
    Place place{rect->anchor, {at3.x, at3.y}, rect->size + Vec2(16, 16), rect->pivot};
    SceneObject& cover = panel(parent, "NasosSliderBlock", place, {0.05f, 0.06f, 0.08f, 0.72f}).sceneObject();
    image(cover, "NasosSliderBlockBar", centred({0, 0}, {place.size.x, 6}), {1.0f, 0.72f, 0.2f, 1});
    label(cover, "NasosSliderBlockText", centred({0, 40}, {place.size.x + 40, 40}), "50%", 28, {1.0f, 0.72f, 0.2f, 1});
    cover.setActive(false);
    return cover;
}

// "Watch an ad" beside the fuel bar (the advertisement pays for a refill) and "Share" in the
// pause menu (a screenshot of the plant).
std::pair<SceneObject*, SceneObject*> buildAdButtons(PlantParts& p) {
    SceneObject& camera = p.plant.sceneObject();
    auto& ads = camera.addComponent<frontend::Ads>();
    auto& shot = camera.addComponent<frontend::Screenshot>();
    screenshotNotice(p.popups, at({0.5f, 0}, {0, 170}, {1500, 52}), shot);  // above the subtitles
    camera.addComponent<frontend::ScreenshotKey>();                         // F12, as in every scene
    auto* refill = p.scene.find("RefuelStation")->getComponent<game::UpdateEnergy>();

    auto& watch = button(p.hud, "Ads", at({0, 0}, {452, 8}, {190, 84}), {0.35f, 0.3f, 0.6f, 1}, [&ads, refill] {
        if (!ads.interstitial || !ads.interstitial->isLoaded()) return;
        ads.ShowAd();
        refill->setEnabled(false);  // enabling starts a new three-step refill
        refill->setEnabled(true);
    });
    p.captions.add(caption(watch.sceneObject(), "AdsCaption", "", 22).sceneObject(), "WatchAds");

    SceneObject& pause = find(p.scene, "PausePanel");
    auto& share =
        button(pause, "Ads1", at({0.5f, 0}, {0, 24}, {300, 70}), palette::kButton, [&shot] { shot.screen = true; });
    p.captions.add(caption(share.sceneObject(), "Ads1Caption", "", 26).sceneObject(), "Share");
    return {&watch.sceneObject(), &share.sceneObject()};
}

template <class T>
void setOffers(T& s, const ReactorParametrsSqript& plant) {
    s.Valve = plant.KlapanImage;
    s.Radiation = plant.RadiationGraph;
    s.Fire = plant.FireGraph;
    s.Rods = plant.RodsGraph;
    s.Self = plant.SelfGraph;
    s.Water = plant.WaterGraph;
    s.Turbine = plant.TurbineGraph;
    s.Reactor = plant.ReactorGraph;
}

template <class T>
T& tutorial(PlantParts& p, SceneObject& object, const Places& at) {
    T& s = object.addComponent<T>();
    setOffers(s, p.plant);
    s.ReFuel = p.plant.ReFuelGraph;
    s.UpgradeButton = &at.upgradeButton;
    s.Energy = &at.energyDisplay;
    s.TimeText = &at.timeDisplay;
    s.NextLvl = "lvl1_2";
    return s;
}

template <class T>
T& energyMission(PlantParts& p, SceneObject& object, const Places& at) {
    T& s = object.addComponent<T>();
    setOffers(s, p.plant);
    s.NextLvl = "lvl1_2";
    s.EnergyPanel = &at.energyBar;
    s.TimePanel = &at.timeBar;
    s.ParametrsScript = &p.plant.sceneObject();
    s.Music = &at.music;
    s.Transparent = &at.transparent;
    s.WinPanel = &at.winPanel;
    s.NoTimePanel = &at.noTimePanel;
    return s;
}

void attachScripts(PlantParts& p, const Places& at) {
    ReactorParametrsSqript& plant = p.plant;
    SceneObject& dim = at.transparent;
    const std::array<SceneObject*, 12> objects = {
        plant.Scriptlvl1, plant.Scriptlvl2, plant.Scriptlvl3, plant.Scriptlvl4,  plant.Scriptlvl5,  plant.Scriptlvl6,
        plant.Scriptlvl7, plant.Scriptlvl8, plant.Scriptlvl9, plant.Scriptlvl10, plant.Scriptlvl11, plant.Scriptlvl12};
    auto mission = [&](int n) -> SceneObject& { return *objects[static_cast<size_t>(n - 1)]; };

    auto& m1 = tutorial<game::lvl1_script>(p, *plant.lvl1, at);
    m1.BuyGenerPanel = &at.repairButtons;
    m1.ReplayButton = &find(p.scene, "BadEndReplay");
    m1.NextButton = &find(p.scene, "BadEndNext");
    m1.Transparent = &dim;
    m1.Ads = &at.ads;
    m1.Ads1 = &at.ads1;
    deck(p, mission(1), "Mission1Opening",
         {{&LoadAllText::Transl1_1, "Transl1_1"}, {&LoadAllText::Transl1_2, "Transl1_2"}}, dim, true,
         &LoadAllText::Next);

    auto& m2 = tutorial<game::lvl1_script2>(p, mission(2), at);
    m2.BuyGenerPanel = &at.repairButtons;
    m2.ParametrsScript = &plant.sceneObject();
    m2.Transparent = &dim;
    m2.NasosSlider = plant.PumpControl;
    m2.NasosSliderBlock = &at.pumpCover;
    m2.WinPanel = &at.winPanel;
    m2.Music = &at.music;
    deck(p, mission(2), "Mission2Opening",
         {{&LoadAllText::Transl2_1, "Transl2_1"},
          {&LoadAllText::Transl2_2, "Transl2_2"},
          {&LoadAllText::Transl2_3, "Transl2_3"},
          {&LoadAllText::Transl2_4, "Transl2_4"}},
         dim, true, &LoadAllText::Next2);
    m2.Slide6 = &deck(p, mission(2), "Mission2Slide6",
                      {{&LoadAllText::Transl2_5, "Transl2_5"}, {&LoadAllText::Transl2_6, "Transl2_6"}}, dim, false);

    auto& m3 = tutorial<game::lvl1_script3>(p, mission(3), at);
    m3.ParametrsScript = &plant.sceneObject();
    m3.Transparent = &dim;
    m3.Music = &at.music;
    m3.WinPanel = &at.winPanel;
    deck(p, mission(3), "Mission3Opening",
         {{&LoadAllText::Transl3_1, "Transl3_1"}, {&LoadAllText::Transl3_2, "Transl3_2"}}, dim, true,
         &LoadAllText::Next3);
    m3.Slide6 = &deck(p, mission(3), "Mission3Slide6",
                      {{&LoadAllText::Transl3_3, "Transl3_3"}, {&LoadAllText::Transl3_4, "Transl3_4"}}, dim, false);

    auto& m4 = tutorial<game::lvl1_script4>(p, mission(4), at);
    m4.ParametrsScript = &plant.sceneObject();
    m4.Music = &at.music;
    m4.Transparent = &dim;
    m4.WinPanel = &at.winPanel;
    deck(p, mission(4), "Mission4Opening", {{&LoadAllText::Transl4_1, "Transl4_1"}}, dim, true,
         &LoadAllText::ContinueGame1);

    auto& m5 = energyMission<game::lvl1_script5>(p, mission(5), at);
    deck(p, mission(5), "Mission5Opening", {{&LoadAllText::Transl5_1, "Transl5_1"}}, dim, true);
    m5.Slide3 = &deck(p, mission(5), "Mission5Slide3",
                      {{&LoadAllText::Transl5_2, "Transl5_2"}, {&LoadAllText::Transl5_3, "Transl5_3"}}, dim, false);

    energyMission<game::lvl1_script6>(p, mission(6), at);
    deck(p, mission(6), "Mission6Opening", {{&LoadAllText::Transl6_1, "Transl6_1"}}, dim, true);
    energyMission<game::lvl1_script7>(p, mission(7), at);
    deck(p, mission(7), "Mission7Opening", {{&LoadAllText::Transl7_1, "Transl7_1"}}, dim, true);
    energyMission<game::lvl1_script8>(p, mission(8), at);
    deck(p, mission(8), "Mission8Opening", {{&LoadAllText::Transl8_1, "Transl8_1"}}, dim, true);
    energyMission<game::lvl1_script9>(p, mission(9), at);
    deck(p, mission(9), "Mission9Opening", {{&LoadAllText::Transl9_1, "Transl9_1"}}, dim, true);
    energyMission<game::lvl1_script10>(p, mission(10), at);
    deck(p, mission(10), "Mission10Opening", {{&LoadAllText::Transl10_1, "Transl10_1"}}, dim, true);

    auto& m11 = energyMission<game::lvl1_script11>(p, mission(11), at);
    deck(p, mission(11), "Mission11Opening", {{&LoadAllText::Transl11_1, "Transl11_1"}}, dim, true);
    m11.Slide2 = &deck(p, mission(11), "Mission11Slide2", {{&LoadAllText::Transl11_2, "Transl11_2"}}, dim, false);
    m11.Slide3 = &deck(p, mission(11), "Mission11Slide3", {{&LoadAllText::Transl11_3, "Transl11_3"}}, dim, false);

    auto& m12 = energyMission<game::lvl1_script12>(p, mission(12), at);
    m12.WinPanel = &at.completedPanel;  // the last mission's win is the end of the game
    m12.Cooling = plant.WaterObj;
    m12.BuyGener = &at.repairButtons;
    find(p.scene, "MissionHud").getComponent<game::MissionReadout>()->missions = {
        &m5,
        mission(6).getComponent<game::lvl1_script6>(),
        mission(7).getComponent<game::lvl1_script7>(),
        mission(8).getComponent<game::lvl1_script8>(),
        mission(9).getComponent<game::lvl1_script9>(),
        mission(10).getComponent<game::lvl1_script10>(),
        &m11,
        &m12};
    deck(p, mission(12), "Mission12Opening",
         {{&LoadAllText::Transl12_0, "Transl12_0"}, {&LoadAllText::Transl12_1, "Transl12_1"}}, dim, true);
    m12.Slide3 =
        &deck(p, mission(12), "Mission12Slide3",
              {{&LoadAllText::Transl12_2, "Transl12_2"}, {&LoadAllText::Transl12_3, "Transl12_3"}}, dim, false);
}

}  // namespace

void buildMissionScripts(PlantParts& p) {
    SceneObject& transparent = find(p.scene, "Transparent");
    SceneObject& pumpCover = buildPumpCover(p);
    const auto [ads, ads1] = buildAdButtons(p);
    const Places at{transparent,
                    find(p.scene, "MusicTracks"),
                    find(p.scene, "WinPanel"),
                    find(p.scene, "NoTimePanel"),
                    find(p.scene, "GameCompletedPanel"),
                    find(p.scene, "EnergyDisplay"),
                    find(p.scene, "TimeDisplay"),
                    find(p.scene, "EnergyPanel"),
                    find(p.scene, "TimePanel"),
                    find(p.scene, "RepairButtons"),
                    find(p.scene, "UpgradeButton"),
                    pumpCover,
                    *ads,
                    *ads1};
    attachScripts(p, at);
}

}  // namespace scenes
