// plant_status.cpp: the rest of the instrument panel: the top row with money and power, the worker's
// health and the fuel at the bottom left, and the repair buttons that appear when the worker or
// the generator is lost.
//
// The radiation upgrade hides the worker's bar and moves the group on its right (`RadiationMove`,
// the fuel bar and the refuel button) 150 reference pixels to the left, into the bar's place. A
// worker hired again after that gets the bar back at the strip's right end, after the moved group,
// so that neither bar covers the other.
#include "engine/core/scene.h"
#include "frontend/caption_binder.h"
#include "frontend/plant_labels.h"
#include "game/plant/fuel_recharge_button.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "game/plant/update_energy.h"
#include "scenes/plant_parts.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {

// A caption above a number.
struct Readout {
    SceneObject& title;
    SceneObject& number;
};

Readout readout(SceneObject& parent, const char* titleName, const char* numberName, Vec2 pos) {
    SceneObject& box = panel(parent, std::string(titleName) + "Box", at({0, 1}, pos, {250, 70})).sceneObject();
    return {
        label(box, titleName, at({0, 1}, {12, -2}, {230, 30}), "", 22, palette::kTextDim, engine::ui::TextAlign::Left)
            .sceneObject(),
        label(box, numberName, at({0, 0}, {12, 2}, {230, 42}), "0", 34, palette::kDigits, engine::ui::TextAlign::Left)
            .sceneObject()};
}

// A horizontal bar whose fill the plant scales from the left.
SceneObject& bar(SceneObject& parent, const char* fillName, Vec2 pos, Color fill) {
    SceneObject& track =
        image(parent, std::string(fillName) + "Track", at({0, 0}, pos, {130, 22}), palette::kTrack).sceneObject();
    return image(track, fillName, {{0, 0.5f}, {0, 0}, {130, 22}, {0, 0.5f}}, fill).sceneObject();
}

// Keeps the worker's bar clear of the fuel group: in its own place while the group stands at the
// strip's left, after the group once the radiation upgrade has moved it there. Between changes it
// sleeps until the worker's bar is shown or hidden or either of them moves.
class BarsLayout : public engine::Component {
public:
    SceneObject* worker = nullptr;
    SceneObject* moving = nullptr;

protected:
    void lateUpdate() override {
        if (!worker || !moving) return;
        if (worker->activeSelf()) {
            const float x = moving->transform().localPosition().x < 0 ? 300.0f : 10.0f;
            engine::Vec3 at = worker->transform().localPosition();
            if (at.x != x) worker->transform().setLocalPosition({x, at.y, at.z});
        }
        sleepUntil(worker->shownChanged());
        sleepUntil(worker->transform().written());
        sleepUntil(moving->transform().written());
    }
};

void buildBars(PlantParts& p) {
    SceneObject& strip = panel(p.hud, "BarsStrip", at({0, 0}, {8, 8}, {440, 84})).sceneObject();

    SceneObject& worker = element(strip, "WorkerHP", at({0, 0}, {10, 0}, {140, 84}));
    p.captions.add(label(worker, "WorkerTitle", at({0, 1}, {0, -6}, {130, 30}), "", 22, palette::kTextDim,
                         engine::ui::TextAlign::Left)
                       .sceneObject(),
                   "Worker");
    p.plant.WorkerHPValue = &bar(worker, "WorkerHPValue", {0, 14}, {0.95f, 0.35f, 0.3f, 1});
    p.plant.WorkerHP = &worker;

    SceneObject& moving = element(strip, "RadiationMove", at({0, 0}, {0, 0}, {440, 84}));
    p.plant.RadiationMove = &moving;
    auto& layout = strip.addComponent<BarsLayout>();
    layout.worker = &worker;
    layout.moving = &moving;
    SceneObject& fuel = element(moving, "FuelGroup", at({0, 0}, {160, 0}, {140, 84}));
    p.captions.add(
        label(fuel, "FuelTitle", at({0, 1}, {0, -6}, {130, 30}), "", 22, palette::kTextDim, engine::ui::TextAlign::Left)
            .sceneObject(),
        "Fuel");
    p.plant.ShkalaTopliva = &bar(fuel, "ShkalaTopliva", {0, 14}, {0.95f, 0.8f, 0.2f, 1});

    // The refuel button, offered by the refuel upgrade. A press starts a three-step refill and
    // hides the button for 17 s (its cycle restarts with every press).
    SceneObject& refuel = element(moving, "ReFuelObj", at({0, 0}, {300, 0}, {130, 84}));
    SceneObject& station = p.scene.createObject("RefuelStation");
    auto& refill = station.addComponent<game::UpdateEnergy>();
    refill.MainCamera = &p.plant.sceneObject();
    refill.setEnabled(false);
    auto& cycle = station.addComponent<game::FuelRechargeButton>();
    cycle.MainCamera = &p.plant.sceneObject();
    cycle.setEnabled(false);
    auto& press = button(refuel, "RefuelButton", at({0.5f, 0.5f}, {0, 0}, {124, 70}), palette::kButtonWarm, [&] {
        for (engine::Component* c :
             {static_cast<engine::Component*>(&refill), static_cast<engine::Component*>(&cycle)}) {
            c->setEnabled(false);
            c->setEnabled(true);
        }
    });
    cycle.Button = &press.sceneObject();
    p.text.FuelRecharge = &caption(press.sceneObject(), "FuelRecharge", "", 20).sceneObject();
    refuel.setActive(false);
    p.plant.ReFuelObj = &refuel;
}

void buildRepairButtons(PlantParts& p) {
    // From the gauge board's right edge on, clear of the bars whatever room the panel has.
    SceneObject& row = element(p.hud, "RepairButtons", at({0, 0}, {540, 12}, {760, 80}));
    auto& plant = p.plant;
    auto& worker = button(row, "ButtonWorker", at({0, 0.5f}, {0, 0}, {240, 74}), palette::kButtonDanger,
                          [&plant] { plant.RestoreWorker(); });
    p.text.RestoreWorker = &caption(worker.sceneObject(), "RestoreWorker", "", 22).sceneObject();
    worker.sceneObject().setActive(false);
    plant.ButtonWorker = &worker.sceneObject();

    auto& generator = button(row, "GeneratorButton", at({0.5f, 0.5f}, {0, 0}, {240, 74}), palette::kButtonDanger,
                             [&plant] { plant.RestoreGener(); });
    p.text.RestoreGenerator = &caption(generator.sceneObject(), "RestoreGenerator", "", 22).sceneObject();
    generator.sceneObject().setActive(false);
    plant.GeneratorButton = &generator.sceneObject();

    auto& fire = button(row, "FireFightButton", at({1, 0.5f}, {0, 0}, {240, 74}), palette::kButton,
                        [&plant] { plant.FireFight(); });
    p.text.FireFightText = &caption(fire.sceneObject(), "FireFightText", "", 22).sceneObject();
    fire.sceneObject().setActive(false);
    plant.FireFightButton = &fire.sceneObject();
}

}  // namespace

void buildTopRow(PlantParts& p) {
    // Between the gauge board and the shop and menu buttons, 8 reference pixels apart: money,
    // power, the alarm and the earthquake board, then the mission display and the goal line on
    // lines of their own. Where the row has less room (a larger interface scale) the earthquake
    // board wraps under the money and the lines below move down. Hidden parts keep their places.
    SceneObject& row = area(p.hud, "TopRow", {456, 12, 370, 0});
    flow(row, engine::ui::FlowDirection::Right, 8, 8, false).keepHiddenPlaces = true;
    const Readout money = readout(row, "MoneyTitle", "MoneyText", {0, 0});
    p.plant.MoneyText = &money.number;
    p.captions.add(money.title, "Money");
    const Readout power = readout(row, "Power", "PowerText", {0, 0});
    p.plant.PowerText = &power.number;
    p.text.Power = &power.title;
}

SceneObject& topRow(PlantParts& p) { return *p.scene.find("TopRow"); }

void buildStatus(PlantParts& p) {
    buildBars(p);
    buildRepairButtons(p);
}

}  // namespace scenes
