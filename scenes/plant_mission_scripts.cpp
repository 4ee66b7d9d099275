// plant_mission_scripts.cpp: the twelve mission scripts in the plant scene, and what each needs:
// its opening slides (shown with its script object, so they open when the plant starts the
// mission), the slides it shows halfway, the dimming layer `Transparent` behind every slide, the
// cover over the pump slider of mission 2, the advertisement and share buttons that mission 1
// hides, and the numbers beside the energy and time bars. What each mission attaches and builds
// is one row of a table (missionRows).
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
SceneObject& deck(PlantParts& p, SceneObject& parent, const std::string& name, const std::vector<Page>& pages,
                  SceneObject& transparent, bool shown, TextField buttonField) {
    SceneObject& card = panel(parent, name, centred({0, 20}, {1100, 560}), palette::kPanelLight).sceneObject();
    fitted(card, 10, {1100, 560});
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
        button(pause, "Ads1", at({0.5f, 0}, {0, 24}, {300, 70}), palette::kButton, [&shot] { shot.request(); });
    share.sceneObject().addComponent<engine::ui::FlowItem>().apart = true;  // the bottom of the flowing menu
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
T& goalTutorial(PlantParts& p, SceneObject& object, const Places& at) {
    T& s = tutorial<T>(p, object, at);
    s.ParametrsScript = &p.plant.sceneObject();
    s.Transparent = &at.transparent;
    s.Music = &at.music;
    s.WinPanel = &at.winPanel;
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

// Attaches a mission's script to its mission object, its fields pointing into the scene.
using Attach = engine::Component& (*)(PlantParts&, SceneObject& object, const Places&);

template <auto Make>
engine::Component& attach(PlantParts& p, SceneObject& object, const Places& at) {
    return Make(p, object, at);
}

// Mission 1's script sits on `lvl1`, a shown child of its mission object (plant_missions.cpp).
engine::Component& attachMission1(PlantParts& p, SceneObject&, const Places& at) {
    auto& s = tutorial<game::lvl1_script>(p, *p.plant.lvl1, at);
    s.BuyGenerPanel = &at.repairButtons;
    s.ReplayButton = &find(p.scene, "BadEndReplay");
    s.NextButton = &find(p.scene, "BadEndNext");
    s.Transparent = &at.transparent;
    s.Ads = &at.ads;
    s.Ads1 = &at.ads1;
    return s;
}

engine::Component& attachMission2(PlantParts& p, SceneObject& object, const Places& at) {
    auto& s = goalTutorial<game::lvl1_script2>(p, object, at);
    s.BuyGenerPanel = &at.repairButtons;
    s.NasosSlider = p.plant.PumpControl;
    s.NasosSliderBlock = &at.pumpCover;
    return s;
}

engine::Component& attachMission12(PlantParts& p, SceneObject& object, const Places& at) {
    auto& s = energyMission<game::lvl1_script12>(p, object, at);
    s.WinPanel = &at.completedPanel;  // the last mission's win is the end of the game
    s.Cooling = p.plant.WaterObj;
    s.BuyGener = &at.repairButtons;
    return s;
}

// The class a pointer to member belongs to.
template <class M>
struct MemberOf;
template <class C, class V>
struct MemberOf<V C::*> {
    using type = C;
};

// Hands a deck shown halfway to the script field that shows it.
using KeepDeck = void (*)(engine::Component& script, SceneObject& deck);

template <auto Field>
void keepIn(engine::Component& script, SceneObject& deck) {
    static_cast<typename MemberOf<decltype(Field)>::type&>(script).*Field = &deck;
}

struct Deck {
    const char* name;
    std::vector<Page> pages;
    TextField button = nullptr;  // the label binding's field for the button's caption, if any
    KeepDeck keep = nullptr;     // null for the opening deck, shown with the mission object
};

struct MissionRow {
    Attach attach;
    std::vector<Deck> decks;  // built in this order under the mission object
};

using L = LoadAllText;

// One row per mission, 1 to 12.
const std::vector<MissionRow>& missionRows() {
    static const std::vector<MissionRow> rows = {
        {attachMission1, {{"Mission1Opening", {{&L::Transl1_1, "Transl1_1"}, {&L::Transl1_2, "Transl1_2"}}, &L::Next}}},
        {attachMission2,
         {{"Mission2Opening",
           {{&L::Transl2_1, "Transl2_1"},
            {&L::Transl2_2, "Transl2_2"},
            {&L::Transl2_3, "Transl2_3"},
            {&L::Transl2_4, "Transl2_4"}},
           &L::Next2},
          {"Mission2Slide6",
           {{&L::Transl2_5, "Transl2_5"}, {&L::Transl2_6, "Transl2_6"}},
           nullptr,
           keepIn<&game::lvl1_script2::Slide6>}}},
        {attach<goalTutorial<game::lvl1_script3>>,
         {{"Mission3Opening", {{&L::Transl3_1, "Transl3_1"}, {&L::Transl3_2, "Transl3_2"}}, &L::Next3},
          {"Mission3Slide6",
           {{&L::Transl3_3, "Transl3_3"}, {&L::Transl3_4, "Transl3_4"}},
           nullptr,
           keepIn<&game::lvl1_script3::Slide6>}}},
        {attach<goalTutorial<game::lvl1_script4>>,
         {{"Mission4Opening", {{&L::Transl4_1, "Transl4_1"}}, &L::ContinueGame1}}},
        {attach<energyMission<game::lvl1_script5>>,
         {{"Mission5Opening", {{&L::Transl5_1, "Transl5_1"}}},
          {"Mission5Slide3",
           {{&L::Transl5_2, "Transl5_2"}, {&L::Transl5_3, "Transl5_3"}},
           nullptr,
           keepIn<&game::lvl1_script5::Slide3>}}},
        {attach<energyMission<game::lvl1_script6>>, {{"Mission6Opening", {{&L::Transl6_1, "Transl6_1"}}}}},
        {attach<energyMission<game::lvl1_script7>>, {{"Mission7Opening", {{&L::Transl7_1, "Transl7_1"}}}}},
        {attach<energyMission<game::lvl1_script8>>, {{"Mission8Opening", {{&L::Transl8_1, "Transl8_1"}}}}},
        {attach<energyMission<game::lvl1_script9>>, {{"Mission9Opening", {{&L::Transl9_1, "Transl9_1"}}}}},
        {attach<energyMission<game::lvl1_script10>>, {{"Mission10Opening", {{&L::Transl10_1, "Transl10_1"}}}}},
        {attach<energyMission<game::lvl1_script11>>,
         {{"Mission11Opening", {{&L::Transl11_1, "Transl11_1"}}},
          {"Mission11Slide2", {{&L::Transl11_2, "Transl11_2"}}, nullptr, keepIn<&game::lvl1_script11::Slide2>},
          {"Mission11Slide3", {{&L::Transl11_3, "Transl11_3"}}, nullptr, keepIn<&game::lvl1_script11::Slide3>}}},
        {attachMission12,
         {{"Mission12Opening", {{&L::Transl12_0, "Transl12_0"}, {&L::Transl12_1, "Transl12_1"}}},
          {"Mission12Slide3",
           {{&L::Transl12_2, "Transl12_2"}, {&L::Transl12_3, "Transl12_3"}},
           nullptr,
           keepIn<&game::lvl1_script12::Slide3>}}},
    };
    return rows;
}

void attachScripts(PlantParts& p, const Places& at) {
    ReactorParametrsSqript& plant = p.plant;
    const std::array<SceneObject*, 12> objects = {
        plant.Scriptlvl1, plant.Scriptlvl2, plant.Scriptlvl3, plant.Scriptlvl4,  plant.Scriptlvl5,  plant.Scriptlvl6,
        plant.Scriptlvl7, plant.Scriptlvl8, plant.Scriptlvl9, plant.Scriptlvl10, plant.Scriptlvl11, plant.Scriptlvl12};
    const std::vector<MissionRow>& rows = missionRows();
    std::vector<const game::EnergyMissionScript*> energyMissions;  // 5 to 12, for the readout
    for (size_t i = 0; i < rows.size(); ++i) {
        SceneObject& object = *objects[i];
        engine::Component& script = rows[i].attach(p, object, at);
        for (const Deck& d : rows[i].decks) {
            SceneObject& card = deck(p, object, d.name, d.pages, at.transparent, !d.keep, d.button);
            if (d.keep) d.keep(script, card);
        }
        if (const auto* m = dynamic_cast<const game::EnergyMissionScript*>(&script)) energyMissions.push_back(m);
    }
    find(p.scene, "MissionHud").getComponent<game::MissionReadout>()->missions = std::move(energyMissions);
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
