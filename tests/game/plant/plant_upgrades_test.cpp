// The upgrade shop and the refuelling components through the real plant scene: prices and the
// `Yes` rule, each upgrade's effects, the shop driven by clicks, the three-step refill and the
// refuel button's cycle.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/button.h"
#include "game/plant/fuel_recharge_button.h"
#include "game/plant/plant_colors.h"
#include "game/plant/update_energy.h"
#include "tests/game/plant/plant_fixture.h"

namespace {

using plant_test::PlantScene;
using R = game::ReactorParametrsSqript;

// One row per shop upgrade, read by the two tests that loop over the table. `id` must equal the
// plant's UpgradeID once the dialog is open, and `entry` names the object that is clicked in the
// shop and must be gone after the purchase.
struct Upgrade {
    const char* id;
    float price;
    const char* entry;
    // Runs last, on the scene where this one upgrade was bought, so a row can't rely on the
    // effects of another.
    std::function<void(const PlantScene&)> check;  // the effects, after the purchase
};

const Upgrade kUpgrades[] = {
    {"Klapan", 300, "KlapanImage",
     [](const PlantScene& s) {
         EXPECT_TRUE(s.plant().KlapanLogic);
         EXPECT_TRUE(s.shown("Klapan"));
     }},
    {"Radiation", 450, "RadiationGraph",
     [](const PlantScene& s) {
         EXPECT_TRUE(s.plant().Radiationlogic);
         EXPECT_TRUE(s.shown("RadiationObj"));
         EXPECT_FALSE(s.shown("WorkerHP"));
         EXPECT_EQ(s.object("RadiationMove").transform().localPosition(), engine::Vec3(-150, 0, 0));
     }},
    {"Fire", 400, "FireGraph",
     [](const PlantScene& s) {
         EXPECT_TRUE(s.shown("FireFightObj"));
         EXPECT_TRUE(s.shown("FireFightButton"));
     }},
    {"Rods", 250, "RodsGraph",
     [](const PlantScene& s) {
         EXPECT_TRUE(s.plant().RodsLogic);
         EXPECT_TRUE(s.plant().RodsSafelogic);
     }},
    {"Self", 650, "SelfGraph",
     [](const PlantScene& s) {
         EXPECT_TRUE(s.plant().SelfLogic);
         EXPECT_TRUE(s.shown("SelfObj"));
     }},
    {"Water", 400, "WaterGraph",
     [](const PlantScene& s) {
         EXPECT_TRUE(s.shown("WaterObj"));
         EXPECT_TRUE(s.shown("WaterGraphObj"));
         EXPECT_TRUE(s.shown("WaterSlider"));
     }},
    {"Turbine", 1500, "TurbineGraph",
     [](const PlantScene& s) {
         EXPECT_FLOAT_EQ(s.plant().KTurbine, 2.5f);
         EXPECT_FLOAT_EQ(s.plant().MaxGeneratorTemp, 700);
         EXPECT_EQ(s.plant().GeneratMaterial->color(), game::kGeneratorBlue);
         EXPECT_EQ(s.text("TurbineTextMaxPressure"), "700");
     }},
    {"Reactor", 700, "ReactorGraph",
     [](const PlantScene& s) {
         EXPECT_FLOAT_EQ(s.plant().MaxReactorTemp, 2500);
         EXPECT_FLOAT_EQ(s.plant().MaxPressure, 150);
         EXPECT_TRUE(s.plant().ReactorNewlogic);
         EXPECT_EQ(s.text("ReactorTextMaxTemp"), "2500");
         EXPECT_EQ(s.text("ReactorTextMaxPressure"), "150");
     }},
    {"ReFuel", 150, "ReFuelGraph",
     [](const PlantScene& s) {
         EXPECT_TRUE(s.shown("ReFuelObj"));
         EXPECT_TRUE(s.shown("ReFuelObj2"));
     }},
};

// Callers activate ShopPanel and set Money first, because whether `Yes` appears is judged against
// the money held when the dialog opens. A failed ASSERT here leaves only this helper; the calling
// test carries on.
void openDialogFor(PlantScene& s, const char* entry) {
    ASSERT_TRUE(s.click(entry)) << entry;
    ASSERT_TRUE(s.shown("ConfirmDialog"));
}

TEST(PlantShop, EachUpgradeCostsItsPriceAndChangesThePlant) {
    for (const Upgrade& u : kUpgrades) {
        SCOPED_TRACE(u.id);
        // A new scene for each row keeps money, limits and bought entries from carrying over to
        // the next upgrade.
        PlantScene s;
        s.pause();
        s.object("ShopPanel").setActive(true);
        // The spare half shows that exactly the price is taken: Klapan goes from 300.5 to 0.5,
        // which the label shows as "0".
        s.plant().Money = u.price + 0.5f;
        openDialogFor(s, u.entry);
        EXPECT_EQ(s.plant().UpgradeID, u.id);
        ASSERT_TRUE(s.shown("Yes"));
        ASSERT_TRUE(s.click("Yes"));
        EXPECT_FLOAT_EQ(s.plant().Money, 0.5f);
        EXPECT_EQ(s.text("MoneyText"), "0") << "the money label follows at once";
        EXPECT_FALSE(s.shown(u.entry)) << "bought once only";
        EXPECT_FALSE(s.shown("ConfirmDialog"));
        u.check(s);
    }
}

TEST(PlantShop, YesIsHiddenWhenTheMoneyFallsShortOfThePrice) {
    for (const Upgrade& u : kUpgrades) {
        // Both sides of the limit: for Klapan, 300 must show `Yes` and 299.5 must not.
        for (const float money : {u.price, u.price - 0.5f}) {
            SCOPED_TRACE(std::string(u.id) + " with " + std::to_string(money));
            PlantScene s;
            s.pause();
            s.object("ShopPanel").setActive(true);
            s.plant().Money = money;
            openDialogFor(s, u.entry);
            EXPECT_EQ(s.shown("Yes"), money >= u.price) << "exactly the price is enough";
            // Refusing has to close the dialog and leave the money as it was, whether or not `Yes`
            // was on offer.
            s.click("No");
            EXPECT_FALSE(s.shown("ConfirmDialog"));
            EXPECT_FLOAT_EQ(s.plant().Money, money);
        }
    }
}

TEST(PlantShop, SetUpgradeIdNeverShowsYesAndPurchaseDoesNotCheckTheMoneyAgain) {
    PlantScene s;
    s.pause();
    auto& p = s.plant();
    // Hidden by hand so that the check below can tell whether SetUpgradeID turns it on; 5000 would
    // pay for any row in the table.
    s.object("Yes").setActive(false);
    p.Money = 5000;
    p.SetUpgradeID("Klapan");
    EXPECT_FALSE(s.shown("Yes"));
    // Far below the Turbine's 1500, yet Purchase still goes through and leaves 10 - 1500 = -1490.
    p.Money = 10;
    p.SetUpgradeID("Turbine");
    p.Purchase();
    EXPECT_FLOAT_EQ(p.Money, -1490);
    EXPECT_EQ(s.text("MoneyText"), "-1490");

    p.SetUpgradeID("klapan");  // identifiers are case-sensitive
    // The fraction shows that the label drops decimals: rounding would print 1000, not 999.
    p.Money = 999.7f;
    p.Purchase();
    EXPECT_FLOAT_EQ(p.Money, 999.7f);
    EXPECT_FALSE(p.KlapanLogic);
    EXPECT_EQ(s.text("MoneyText"), "999") << "an unknown identifier changes only the label";
}

TEST(PlantShop, NewTurbineOnABurntGeneratorPaintsItBlueAndARepairKeepsItBlue) {
    PlantScene s;
    s.pause();
    auto& p = s.plant();
    p.TempGenerat = 500;
    // At 500 this call puts the generator out of order, as the ASSERT confirms. Without that state
    // the rest of the test would say nothing about a burnt generator.
    p.ParametrsShow();
    ASSERT_FALSE(p.GeneratLogic);
    p.Money = 2000;
    p.SetUpgradeID("Turbine");
    p.Purchase();
    EXPECT_EQ(p.GeneratMaterial->color(), game::kGeneratorBlue);
    EXPECT_FALSE(p.GeneratLogic) << "still out of order";
    // The repair restores GeneratLogic but must not bring back the colour from before the new
    // turbine.
    p.RestoreGener();
    EXPECT_TRUE(p.GeneratLogic);
    EXPECT_EQ(p.GeneratMaterial->color(), game::kGeneratorBlue);
}

TEST(PlantShop, ShopAndDialogOpenFromTheirButtons) {
    PlantScene s;
    EXPECT_FALSE(s.shown("ShopPanel"));
    s.click("UpgradeButton");
    EXPECT_TRUE(s.shown("ShopPanel"));
    s.click("ShopClose");
    EXPECT_FALSE(s.shown("ShopPanel"));
}

// The refill, started by the refuel button as a player would press it.
TEST(PlantRefill, ThreeStepsOfAThirdHalfAndAllOfTheGap) {
    struct Case {
        float start;
        float steps[3];
    };
    // From 10 the gap is 90, and a third of it gives 40; half of the remaining 60 gives 70; the
    // last 30 gives 100. Starting at 100 there is no gap, so each step must leave the fuel alone.
    for (const Case c : {Case{10, {40, 70, 100}}, Case{100, {100, 100, 100}}}) {
        SCOPED_TRACE("from " + std::to_string(c.start));
        PlantScene s;
        auto& p = s.plant();
        // Activated directly instead of being bought; the ReFuel upgrade shows the same object.
        s.object("ReFuelObj").setActive(true);
        p.FuelAmount = c.start;
        p.Radiation = 0;
        s.click("RefuelButton");
        // The runs add up to checks at 1.1, 1.3, 4.1, 4.3, 7.3 and 16.3 s, which bracket the first
        // two steps closely.
        s.run(1.1);
        EXPECT_FLOAT_EQ(p.FuelAmount, c.start) << "nothing before 1.2 s";
        s.run(0.2);
        EXPECT_EQ(p.FuelAmount, c.steps[0]);
        s.run(2.8);
        EXPECT_EQ(p.FuelAmount, c.steps[0]);
        s.run(0.2);
        EXPECT_EQ(p.FuelAmount, c.steps[1]);
        s.run(3);
        EXPECT_EQ(p.FuelAmount, c.steps[2]);
        s.run(9);
        EXPECT_FLOAT_EQ(p.FuelAmount, c.steps[2]) << "later calls do nothing";
        // Calls at 1.2 s and every 3 s after it make six by 16.3 s, the last at 16.2. The
        // component keeps counting after the third step, although the fuel no longer changes.
        EXPECT_EQ(s.object("RefuelStation").getComponent<game::UpdateEnergy>()->calls(), 6);
    }
}

TEST(PlantRefill, EachStepAddsRadiationAndEnablingAgainStartsANewRefill) {
    PlantScene s;
    s.pause();
    auto& p = s.plant();
    auto* refill = s.object("RefuelStation").getComponent<game::UpdateEnergy>();
    p.FuelAmount = 10;
    p.Radiation = 0;
    refill->setEnabled(true);
    // Fuel is called directly, so no game time has to pass. The fourth value covers a call after
    // the refill is complete.
    for (const float want : {40.0f, 70.0f, 100.0f, 100.0f}) {
        refill->Fuel();
        EXPECT_EQ(p.FuelAmount, want) << "a third, a half and all of the gap, exactly";
    }
    EXPECT_FLOAT_EQ(p.Radiation, 6) << "2 at each of the three steps, none after";
    // The gap of 60 tells a restart from a continuation: a first step adds 20 and gives 60, while
    // a further call of the finished refill would leave 40.
    p.FuelAmount = 40;
    refill->setEnabled(false);
    refill->setEnabled(true);
    EXPECT_EQ(refill->calls(), 0);
    refill->Fuel();
    EXPECT_FLOAT_EQ(p.FuelAmount, 60);
}

TEST(PlantRefill, RefuelButtonIsAwayForTheFirst17SecondsOfEvery100) {
    PlantScene s;
    s.object("ReFuelObj").setActive(true);
    s.click("RefuelButton");
    // These are points in game time, while `run` takes a duration, hence the subtraction of the
    // clock. The samples keep half a second away from the changes at 17 and 100 s.
    for (const double at : {0.5, 16.5}) {
        s.run(at - s.engine.clock().gameTime());
        EXPECT_FALSE(s.shown("RefuelButton")) << at;
    }
    s.run(1);
    EXPECT_TRUE(s.shown("RefuelButton")) << 17.5;
    s.run(100.5 - 17.5);
    EXPECT_FALSE(s.shown("RefuelButton")) << 100.5;
    // 117.5 s is 17.5 s into the second cycle, so the button must be back just as it was at 17.5
    // s.
    s.run(17);
    EXPECT_TRUE(s.shown("RefuelButton")) << 117.5;
}

}  // namespace
