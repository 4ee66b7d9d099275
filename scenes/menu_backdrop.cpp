// menu_backdrop.cpp: two cooling towers, the reactor building with its dome, the turbine hall and
// a chimney on a grass plate, turning about the vertical axis once a minute.
#include "scenes/menu_backdrop.h"

#include "engine/anim/turntable.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "scenes/model_kit.h"

namespace scenes {

void buildMenuBackdrop(engine::Scene& scene, engine::gfx::ResourceHolder& resources) {
    ModelKit kit(resources);
    SceneObject& site = scene.createObject("Backdrop");
    site.transform().setPosition({5, -1.5f, 6});  // to the right of the main menu
    site.addComponent<engine::anim::Turntable>();

    ModelKit::part(site, "Ground", kit.cylinder(), kit.lit({0.22f, 0.36f, 0.2f, 1}, 4), {0, -0.1f, 0}, {22, 0.2f, 22});
    auto& concrete = kit.lit({0.72f, 0.72f, 0.7f, 1}, 8);
    for (float x : {-5.5f, -2.0f}) {
        // A cooling tower: a wide base narrowing to a waist and flaring at the top.
        SceneObject& tower = ModelKit::group(site, "Cooling Tower", {x, 0, 4});
        ModelKit::part(tower, "Base", kit.cylinder(), concrete, {0, 1.5f, 0}, {3.4f, 3.0f, 3.4f});
        ModelKit::part(tower, "Waist", kit.cylinder(), concrete, {0, 4.0f, 0}, {2.6f, 2.0f, 2.6f});
        ModelKit::part(tower, "Lip", kit.cylinder(), concrete, {0, 5.6f, 0}, {2.9f, 1.2f, 2.9f});
        ModelKit::part(tower, "Steam", kit.sphere(), kit.lit({0.95f, 0.96f, 0.98f, 1}, 2), {0, 7.0f, 0},
                       {3.2f, 1.8f, 3.2f});
    }
    SceneObject& reactor = ModelKit::group(site, "Reactor Building", {3, 0, 0});
    ModelKit::part(reactor, "Walls", kit.cylinder(), concrete, {0, 2, 0}, {4, 4, 4});
    ModelKit::part(reactor, "Dome", kit.sphere(), kit.lit({0.85f, 0.86f, 0.88f, 1}, 40), {0, 4, 0}, {4, 3, 4});
    ModelKit::part(reactor, "Warning Band", kit.cylinder(), kit.lit({0.9f, 0.7f, 0.1f, 1}, 16), {0, 3.2f, 0},
                   {4.05f, 0.3f, 4.05f});
    ModelKit::part(site, "Turbine Hall", kit.box(), kit.lit({0.35f, 0.45f, 0.6f, 1}, 16), {3, 1.2f, -4.5f},
                   {7, 2.4f, 3});
    ModelKit::part(site, "Chimney", kit.cylinder(), kit.lit({0.6f, 0.2f, 0.18f, 1}, 8), {6.5f, 3, -1.5f},
                   {0.6f, 6, 0.6f});
}

}  // namespace scenes
