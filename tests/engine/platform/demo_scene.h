// demo_scene.h: the scene the frame and window tests look at, and the colours of its parts.
//
// A red lit box in the middle of a 640x480 view, a Russian label top left and a German label top
// right (both yellow), a button bottom left that changes the German label (to green "Ventil
// offen") and a slider bottom right. Interface reference resolution = the window's, so reference
// pixels are window pixels.
// Depends on: engine/core, engine/gfx, engine/ui, tests/support/picture.h.
#pragma once

#include "engine/core/scene.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/light.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/primitives.h"
#include "engine/gfx/resource_holder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "tests/support/picture.h"

namespace platformtest {

constexpr int ViewWidth = 640, ViewHeight = 480;

// Window-pixel rectangles (top-left origin) of the elements, as the scene places them.
using test_support::Box;
using test_support::loadPicture;
using test_support::Picture;
using test_support::Rgb;
constexpr Box RussianLabel{10, 10, 310, 70};
constexpr Box GermanLabel{330, 10, 630, 70};
constexpr Box ToggleButton{10, 410, 210, 470};
constexpr Box RodsSlider{330, 430, 630, 470};
constexpr Box RedBox{290, 210, 350, 270};  // well inside the box's image

inline engine::SceneObject& element(engine::Scene& scene, const char* name, engine::SceneObject& parent,
                                    engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offset) {
    engine::SceneObject& o = scene.createObject(name, &parent);
    auto& rect = o.addComponent<engine::ui::UiRect>();
    rect.anchor = anchor;
    rect.pivot = anchor;
    rect.size = size;
    o.transform().setLocalPosition({offset.x, offset.y, 0});
    return o;
}

inline void buildDemoScene(engine::Scene& scene) {
    using namespace engine;
    auto& holder = scene.createObject("Resources").addComponent<gfx::ResourceHolder>();

    SceneObject& camera = scene.createObject("Main Camera");
    camera.transform().setPosition({0, 0, -5});
    camera.addComponent<gfx::Camera>().background = Color(0.1f, 0.1f, 0.12f, 1);
    SceneObject& sun = scene.createObject("Sun");
    sun.transform().setRotation(glm::angleAxis(glm::radians(20.0f), Vec3(0, 1, 0)));
    sun.addComponent<gfx::Light>().lightType = gfx::LightType::Directional;

    SceneObject& box = scene.createObject("Reactor");
    box.transform().setRotation(glm::angleAxis(glm::radians(25.0f), Vec3(0, 1, 0)));
    box.addComponent<gfx::MeshFilter>().mesh = &holder.keep(gfx::makeBox(Vec3(1.5f)));
    auto& red = holder.make<gfx::Material>("Lit");
    red.setColor(Color(0.9f, 0.1f, 0.05f, 1));
    box.addComponent<gfx::MeshRenderer>().material = &red;

    SceneObject& canvasObject = scene.createObject("Canvas");
    canvasObject.addComponent<ui::Canvas>().referenceResolution = Vec2(ViewWidth, ViewHeight);

    auto label = [&](const char* name, Vec2 anchor, Vec2 offset, const char* text) -> ui::Label& {
        auto& l = element(scene, name, canvasObject, anchor, {300, 60}, offset).addComponent<ui::Label>();
        l.text = text;
        l.color = Color(1, 1, 0, 1);
        l.fontSize = 30;
        return l;
    };
    label("Russian", {0, 1}, {10, -10}, "Реактор работает");
    ui::Label& german = label("German", {1, 1}, {-10, -10}, "Ventil geschlossen");

    SceneObject& button = element(scene, "Toggle", canvasObject, {0, 0}, {200, 60}, {10, 10});
    button.addComponent<ui::Image>().color = Color(0.8f, 0.8f, 0.8f, 1);
    button.addComponent<ui::Button>().addListener([&german] {
        german.text = "Ventil offen";
        german.color = Color(0, 1, 0, 1);
    });
    SceneObject& caption = scene.createObject("Caption", &button);
    caption.addComponent<ui::UiRect>().fillParent = true;
    auto& captionLabel = caption.addComponent<ui::Label>();
    captionLabel.text = "Öffnen";
    captionLabel.color = Color(0, 0, 0, 1);
    captionLabel.fontSize = 28;

    element(scene, "Rods", canvasObject, {1, 0}, {300, 40}, {-10, 10}).addComponent<ui::Slider>();
}

inline bool isYellow(Rgb p) { return p.r > 200 && p.g > 200 && p.b < 90; }
inline bool isGreen(Rgb p) { return p.g > 200 && p.r < 90 && p.b < 90; }
inline bool isRed(Rgb p) { return p.r > 150 && p.r > 3 * p.g && p.r > 3 * p.b; }  // lit red, highlights included

}  // namespace platformtest
