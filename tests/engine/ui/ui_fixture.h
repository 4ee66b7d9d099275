// ui_fixture.h: a running scene with one canvas, for the interface tests.
//
// The fixture loads an empty scene through the scene manager (so components are awake and
// enabled as in the game), puts a Canvas of reference 1920 x 1080 at its root and offers a helper
// that adds an element with a UiRect. A PointerInput helper drives the mouse or touches frame by
// frame through the real InterfaceSystem.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface_system.h"
#include "engine/ui/ui_rect.h"

namespace ui_test {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

struct Placement {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};
    Vec2 position{0, 0};
};

struct UiFixture : ::testing::Test {
    engine::Engine engine;
    engine::ui::InterfaceSystem ui;
    engine::Scene* scene = nullptr;
    SceneObject* canvasObject = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    Vec2 viewport{1920, 1080};

    void SetUp() override {
        engine.scenes().registerScene("ui", [](engine::Scene&) {});
        engine.scenes().loadScene("ui");
        engine.frame(0.02);
        scene = engine.activeScene();
        ASSERT_NE(scene, nullptr);
        canvasObject = &scene->createObject("Canvas");
        canvas = &canvasObject->addComponent<engine::ui::Canvas>();
    }

    SceneObject& element(const std::string& name, const Placement& p, SceneObject* parent = nullptr) {
        SceneObject& o = scene->createObject(name, parent ? parent : canvasObject);
        auto& r = o.addComponent<engine::ui::UiRect>();
        r.anchor = p.anchor;
        r.pivot = p.pivot;
        r.size = p.size;
        o.transform().setLocalPosition({p.position.x, p.position.y, 0});
        return o;
    }

    engine::ui::WindowRect bounds(const SceneObject& o) {
        auto b = ui.elementBounds(*scene, o, viewport);
        EXPECT_TRUE(b.has_value()) << o.name() << " is not laid out";
        return b.value_or(engine::ui::WindowRect{});
    }

    // One frame of pointer input: the mouse at `at`, held or not.
    void mouse(Vec2 at, bool down) {
        engine::ui::PointerInput in;
        in.position = at;
        in.down = down;
        ui.handlePointer(*scene, in, viewport);
    }
    // One frame of touches on a device without a mouse: (id, position) pairs.
    void touches(std::initializer_list<engine::ui::PointerInput::TouchPoint> points) {
        engine::ui::PointerInput in;
        in.hasMouse = false;
        in.touches = points;
        ui.handlePointer(*scene, in, viewport);
    }
};

}  // namespace ui_test
