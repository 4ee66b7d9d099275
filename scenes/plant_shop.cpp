// plant_shop.cpp: the upgrade shop and its confirmation dialog.
//
// The shop button opens a panel of nine entries in three groups (safety, output, others), a column
// each under its heading, on as many pages as the room needs. Each
// entry is the object the plant hides once its upgrade is bought; pressing it opens the dialog,
// which first shows its confirm button `Yes` and then lets the plant hide it again if the money
// falls short (SetUpgradeID). `Yes` buys (Purchase) and closes the dialog; "No" just closes it.
#include "frontend/caption_binder.h"
#include "frontend/plant_labels.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "game/plant/scene_refs.h"
#include "scenes/plant_parts.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {

using frontend::LoadAllText;
using game::ReactorParametrsSqript;

struct Offer {
    const char* id;                               // what the entry passes to SetUpgradeID
    SceneObject* ReactorParametrsSqript::*entry;  // the entry's object, named after the field
    const char* entryName;
    const char* nameKey;                     // the upgrade's name
    SceneObject* LoadAllText::*description;  // its description, in the label binding
    const char* descriptionName;
    const char* price;
    int group;
};

const Offer kOffers[] = {
    {"Klapan", &ReactorParametrsSqript::KlapanImage, "KlapanImage", "KlapanName", &LoadAllText::KlapanDes, "KlapanDes",
     "300", 0},
    {"Rods", &ReactorParametrsSqript::RodsGraph, "RodsGraph", "RodsName", &LoadAllText::RodsDes, "RodsDes", "250", 0},
    {"Water", &ReactorParametrsSqript::WaterGraph, "WaterGraph", "WaterName", &LoadAllText::WaterDes, "WaterDes", "400",
     0},
    {"Fire", &ReactorParametrsSqript::FireGraph, "FireGraph", "FireName", &LoadAllText::FireDes, "FireDes", "400", 0},
    {"Turbine", &ReactorParametrsSqript::TurbineGraph, "TurbineGraph", "TurbineName", &LoadAllText::TurbineDes,
     "TurbineDes", "1500", 1},
    {"Reactor", &ReactorParametrsSqript::ReactorGraph, "ReactorGraph", "ReactorName", &LoadAllText::ReactorDes,
     "ReactorDes", "700", 1},
    {"Self", &ReactorParametrsSqript::SelfGraph, "SelfGraph", "SelfName", &LoadAllText::SelfDes, "SelfDes", "650", 1},
    {"Radiation", &ReactorParametrsSqript::RadiationGraph, "RadiationGraph", "RadiationName",
     &LoadAllText::RadiationDes, "RadiationDes", "450", 2},
    {"ReFuel", &ReactorParametrsSqript::ReFuelGraph, "ReFuelGraph", "RefuelName", &LoadAllText::RefuelDes, "RefuelDes",
     "150", 2},
};

constexpr Vec2 kEntry{400, 186};  // room for a two-line name over five lines of description at 14 px

// The dialog, over a dimmed shop: "No" closes it; `Yes` buys and closes it.
SceneObject& buildDialog(PlantParts& p) {
    SceneObject& dialog = backdrop(p.popups, "ConfirmDialog", {0, 0, 0, 0.55f}).sceneObject();
    SceneObject& box = panel(dialog, "ConfirmBox", centred({0, 0}, {640, 340}), {0.16f, 0.19f, 0.23f, 1}).sceneObject();
    fitted(box, 10, {640, 340});
    p.captions.add(label(box, "BuyUpgradeText", at({0.5f, 1}, {0, -18}, {600, 70}), "", 32).sceneObject(),
                   "BuyUpgrade");
    label(box, "ConfirmUpgradeName", at({0.5f, 1}, {0, -90}, {600, 60}), "", 34, {1, 0.85f, 0.3f, 1});
    auto& plant = p.plant;
    auto& yes = button(box, "Yes", at({0.5f, 0}, {-150, 30}, {240, 80}), palette::kButtonGo, [&plant, &dialog] {
        plant.Purchase();
        dialog.setActive(false);
    });
    p.captions.add(caption(yes.sceneObject(), "YesText", "", 30).sceneObject(), "Yes");
    auto& no = button(box, "No", at({0.5f, 0}, {150, 30}, {240, 80}), palette::kButtonDanger,
                      [&dialog] { dialog.setActive(false); });
    p.captions.add(caption(no.sceneObject(), "NoText", "", 30).sceneObject(), "No");
    plant.Yes = &yes.sceneObject();
    focusLayer(dialog, &yes, &no);
    dialog.setActive(false);
    return dialog;
}

void buildEntry(PlantParts& p, SceneObject& entries, SceneObject& dialog, const Offer& o) {
    auto& plant = p.plant;
    auto& entry = button(entries, o.entryName, at({0, 1}, {0, 0}, kEntry), palette::kButton, nullptr);
    SceneObject& e = entry.sceneObject();
    auto& name = label(e, std::string(o.entryName) + "Name", at({0, 1}, {12, -4}, {290, 54}), "", 24, palette::kText,
                       engine::ui::TextAlign::Left);
    name.sizeGroup = size_groups::kShopNames;
    p.captions.add(name.sceneObject(), o.nameKey);
    auto* chosen = dialog.scene().find("ConfirmUpgradeName")->getComponent<engine::ui::Label>();
    entry.addListener([&plant, &dialog, &name, chosen, id = o.id, price = std::string(o.price)] {
        chosen->text = name.text + "  " + price;
        dialog.setActive(true);
        game::show(plant.Yes);   // the dialog shows `Yes` when it opens ...
        plant.SetUpgradeID(id);  // ... and the plant hides it when the money falls short
    });
    label(e, std::string(o.entryName) + "Price", at({1, 1}, {-12, -6}, {90, 36}), o.price, 24, {1, 0.85f, 0.3f, 1},
          engine::ui::TextAlign::Right);
    auto& description = label(e, o.descriptionName, at({0.5f, 0}, {0, 4}, {380, 124}), "", 21, palette::kText);
    description.sizeGroup = size_groups::kShopDescriptions;
    p.text.*o.description = &description.sceneObject();
    plant.*o.entry = &e;
}

}  // namespace

void buildShop(PlantParts& p) {
    SceneObject& shop = panel(p.popups, "ShopPanel", centred({0, -10}, {1300, 950}), palette::kPanel).sceneObject();
    fitted(shop, 10, {880, 480});
    p.text.Upgrades = &label(shop, "Upgrades", at({0.5f, 1}, {0, -14}, {700, 60}), "", 40).sceneObject();
    // The entries stand in a column per group under its heading; when the shop has less room (a
    // larger interface scale) a group goes on in the next column, and columns go on to more pages.
    SceneObject& entries = area(shop, "ShopEntries", {30, 96, 30, 20});
    auto& pages = flow(entries, engine::ui::FlowDirection::Down, 12, 20, true);
    pages.keepHiddenPlaces = true;  // a bought entry leaves its place empty
    SceneObject& dialog = buildDialog(p);
    const std::pair<SceneObject * LoadAllText::*, const char*> groups[] = {
        {&LoadAllText::Safe, "Safe"}, {&LoadAllText::Effective, "Effective"}, {&LoadAllText::Others, "Others"}};
    for (int g = 0; g < 3; ++g) {
        SceneObject& title =
            label(entries, groups[g].second, at({0, 1}, {0, 0}, {kEntry.x, 44}), "", 28, {1, 0.85f, 0.3f, 1})
                .sceneObject();
        heading(title, 10);
        p.text.*groups[g].first = &title;
        for (const Offer& o : kOffers) {
            if (o.group == g) buildEntry(p, entries, dialog, o);
        }
    }
    // The page number in the margin under the entries: the header has no room beside a long title.
    pageButtons(shop, "Shop", pages, at({0, 1}, {16, -16}, {90, 56}), at({0, 1}, {116, -16}, {90, 56}),
                at({1, 0}, {-30, 1}, {160, 18}));
    auto& close = button(shop, "ShopClose", at({1, 1}, {-16, -16}, {160, 56}), palette::kButtonDanger,
                         [&shop] { shop.setActive(false); });
    p.captions.add(caption(close.sceneObject(), "ShopCloseText", "", 24).sceneObject(), "Close");
    focusLayer(shop, nullptr, &close);
    shop.setActive(false);

    auto& open = button(p.hud, "UpgradeButton", at({1, 1}, {-190, -12}, {170, 70}), palette::kButtonWarm,
                        [&shop] { shop.setActive(!shop.activeSelf()); });
    auto& openText = caption(open.sceneObject(), "Upgrade", "", 26);
    openText.sizeGroup = size_groups::kHudButtons;
    p.text.Upgrade = &openText.sceneObject();
}

}  // namespace scenes
