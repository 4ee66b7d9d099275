// reactor_upgrades.cpp: the upgrade shop. Each of the nine upgrades has an identifier (what its
// shop entry passes to SetUpgradeID), a price, its shop entry (hidden once bought) and its effect.
// SetUpgradeID hides the dialog's confirm button `Yes` when the money falls short; Purchase, bound
// to `Yes`, pays and applies the effect without testing the money again.
#include "engine/core/engine.h"
#include "engine/gfx/material.h"
#include "game/plant/plant_colors.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "game/plant/scene_refs.h"

namespace game {

namespace {

using R = ReactorParametrsSqript;

struct Upgrade {
    const char* id;
    float price;
    void (*apply)(R&);
};

// In the order the shop tests them; each effect in its own order.
const Upgrade kUpgrades[] = {
    {"Klapan", 300,
     [](R& r) {
         r.KlapanLogic = true;
         show(r.Klapan);
         hide(r.KlapanImage);
     }},
    {"Radiation", 450,
     [](R& r) {
         show(r.RadiationObj);
         r.Radiationlogic = true;
         if (r.RadiationMove) r.RadiationMove->transform().setLocalPosition({-150, 0, 0});
         hide(r.WorkerHP);
         hide(r.RadiationGraph);
     }},
    {"Fire", 400,
     [](R& r) {
         hide(r.FireGraph);
         show(r.FireFightObj);
         show(r.FireFightButton);
     }},
    {"Rods", 250,
     [](R& r) {
         r.RodsLogic = true;
         hide(r.RodsGraph);
         r.RodsSafelogic = true;
     }},
    {"Self", 650,
     [](R& r) {
         show(r.SelfObj);
         r.SelfLogic = true;
         hide(r.SelfGraph);
     }},
    {"Water", 400,
     [](R& r) {
         hide(r.WaterGraph);
         show(r.WaterObj);
         show(r.WaterGraphObj);
     }},
    {"Turbine", 1500,
     [](R& r) {
         hide(r.TurbineGraph);
         r.KTurbine = 2.5f;
         if (r.GeneratMaterial) r.GeneratMaterial->setColor(kGeneratorBlue);
         r.MaxGeneratorTemp = 700;
         setLabelText(r.TurbineTextMaxPressure, "700");
     }},
    {"Reactor", 700,
     [](R& r) {
         hide(r.ReactorGraph);
         r.MaxReactorTemp = 2500;
         r.ReactorNewlogic = true;
         r.MaxPressure = 150;
         setLabelText(r.ReactorTextMaxTemp, "2500");
         setLabelText(r.ReactorTextMaxPressure, "150");
     }},
    {"ReFuel", 150,
     [](R& r) {
         show(r.ReFuelObj);
         show(r.ReFuelObj2);
         hide(r.ReFuelGraph);
     }},
};

}  // namespace

void ReactorParametrsSqript::SetUpgradeID(std::string ID) {
    UpgradeID = std::move(ID);
    // Only ever hides `Yes`: the dialog shows it when it opens, so exactly the price is enough.
    for (const Upgrade& u : kUpgrades) {
        if (UpgradeID == u.id && Money < u.price) hide(Yes);
    }
}

void ReactorParametrsSqript::Purchase() {
    for (const Upgrade& u : kUpgrades) {
        if (UpgradeID == u.id) {
            Money = Money - u.price;
            u.apply(*this);
            Recorder.mark(Incident::UpgradeBought, u.id);
        }
    }
    m_readouts[MoneyShown].show(MoneyText, Money);
}

}  // namespace game
