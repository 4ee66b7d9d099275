// The pinch-zoom camera: the zoom by finger distance and the box it is kept in.
#include "frontend/pinch_zoom_camera.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/platform/input.h"

using engine::Vec2;
using engine::Vec3;
using engine::platform::Touch;

namespace {

// These tests put the camera at a known place, feed it touches or wheel movement for a frame, and
// compare the position it ends at with worked numbers. The input service is created with the
// fixture, so it exists before SetUp loads the scene and runs the first frame. Zoom and box act in
// the same frame, so a start position has to leave room for the expected movement. A separate test
// at the end drives the interface system by hand to see the camera's OnInterface flag set and
// cleared.
struct CameraTest : ::testing::Test {
    engine::Engine eng;
    engine::platform::Input& input = eng.emplaceService<engine::platform::Input>();
    frontend::CameraHandler* handler = nullptr;

    void SetUp() override {
        eng.scenes().registerScene("lvl1_2", [this](engine::Scene& s) {
            handler = &s.createObject("Main Camera").addComponent<frontend::CameraHandler>();
        });
        eng.scenes().loadScene("lvl1_2");
        eng.frame(0.02);
    }
    // Returns the position after one frame of zooming and limiting. The touches are replaced, not
    // added to, and they stay in the input service afterwards, so a test that runs more frames has
    // to clear them itself.
    Vec3 frameFrom(Vec3 start, std::vector<Touch> touches) {
        handler->transform().setPosition(start);
        input.touches = std::move(touches);
        eng.frame(0.02);
        return handler->transform().position();
    }
};

TEST_F(CameraTest, FingersMovingApartBringTheCameraForward) {
    // 200 px apart before, 300 px after: 100 px * 0.01 = one unit along the viewing axis.
    const Vec3 p = frameFrom({-1.97f, 7.2f, -12.0f}, {{0, {100, 500}, {-50, 0}}, {1, {400, 500}, {50, 0}}});
    EXPECT_NEAR(p.z, -11.0f, 1e-5f);
}

TEST_F(CameraTest, TheZoomFollowsTheCamerasOwnAxis) {
    handler->transform().setLocalEulerAngles({0, 90, 0});  // looking along +x
    // The start is at z = -6.5, where the box is wide enough for a sideways step: one unit along
    // +x takes x from -1.97 to -0.97, and z must not move.
    const Vec3 p = frameFrom({-1.97f, 7.2f, -6.5f}, {{0, {100, 500}, {-50, 0}}, {1, {400, 500}, {50, 0}}});
    EXPECT_NEAR(p.x, -0.97f, 1e-5f);
    EXPECT_NEAR(p.z, -6.5f, 1e-5f);
}

TEST_F(CameraTest, OneOrThreeTouchesDoNotZoomButTheBoxStillHolds) {
    for (int n : {1, 3}) {
        std::vector<Touch> touches;
        // The fingers do move: the first two go from 50 to 100 px apart. A handler that used two
        // of the three touches would change z and fail the test.
        for (int i = 0; i < n; ++i) touches.push_back({i, {100.0f + 100 * i, 500}, {-50.0f + 50 * i, 0}});
        const Vec3 p = frameFrom({5.0f, 7.2f, -8.0f}, touches);
        EXPECT_EQ(p.z, -8.0f) << n << " touches";
        EXPECT_LT(p.x, 5.0f) << n << " touches";
    }
}

TEST_F(CameraTest, TheBoxLimitsAsTheCameraComesCloser) {
    struct Case {
        Vec3 start, expected;
    };
    // The room around x = -1.97 and y = 7.2 grows with the distance from z = -13.34. At the
    // nearest point this gives 6.84 * 5 / 9 = 3.8 to each side, 6.84 * 7.7 / 9 = 5.85 downwards
    // and 6.84 * 2.5 / 9 = 1.9 upwards.
    const float d = -13.34f - -6.5f;  // -6.84 at the nearest
    // In order: too far back, where the box shrinks to a single point; too far right; too far left
    // and too low; too high and too near; and a point inside, which must come back unchanged.
    // EXPECT_EQ adds no tolerance, so the expected values are written as float expressions, not
    // rounded decimals.
    for (Case c :
         {Case{{0, 0, -20}, {-1.97f, 7.2f, -13.34f}}, Case{{5, 7.2f, -6.5f}, {-1.97f - (d * 5.0f) / 9.0f, 7.2f, -6.5f}},
          Case{{-9, 0, -6.5f}, {(d * 5.0f) / 9.0f + -1.97f, (d * 7.7f) / 9.0f + 7.2f, -6.5f}},
          Case{{-1.97f, 20, -3}, {-1.97f, (d * -2.5f) / 9.0f + 7.2f, -6.5f}},
          Case{{-2.5f, 6.0f, -9.0f}, {-2.5f, 6.0f, -9.0f}}}) {
        const Vec3 p = frameFrom(c.start, {});
        EXPECT_EQ(p, c.expected) << c.start.x << "," << c.start.y << "," << c.start.z;
    }
    EXPECT_NEAR(frameFrom({5, 7.2f, -6.5f}, {}).x, 1.83f, 0.005f);
}

// Kept in its box and left alone, the camera sleeps; the wheel, a pinch or something else moving
// it wakes it in that frame, and it does what it would have done awake.
TEST_F(CameraTest, LeftAloneItSleepsAndWakesForTheWheelAPinchOrAMove) {
    // Runs two frames and expects sleep at the end. Wheel and touches have to be reset before this
    // is called, or the camera would still have input to act on.
    auto settle = [&] {
        eng.frame(0.02);
        eng.frame(0.02);
        EXPECT_TRUE(handler->asleep());
    };
    engine::Transform& t = handler->transform();
    EXPECT_EQ(frameFrom({-2.5f, 6.0f, -9.0f}, {}), Vec3(-2.5f, 6.0f, -9.0f));
    settle();
    t.setPosition({0, 0, -20});  // beyond the box
    eng.frame(0.02);
    EXPECT_EQ(t.position(), Vec3(-1.97f, 7.2f, -13.34f));
    settle();
    // One notch moves the camera 0.6 units, from -13.34 to -12.74. The pinch further down adds 1.0
    // to that, which is why the later expectations add up both steps.
    input.scroll = {0, 1};
    eng.frame(0.02);
    input.scroll = {0, 0};
    EXPECT_NEAR(t.position().z, -13.34f + 0.6f, 1e-5f) << "one notch forward";
    settle();
    input.touches = {{0, {100, 500}, {-50, 0}}, {1, {400, 500}, {50, 0}}};
    eng.frame(0.02);
    input.touches.clear();
    EXPECT_NEAR(t.position().z, -13.34f + 0.6f + 1.0f, 1e-5f) << "fingers 100 px further apart";
    settle();
    EXPECT_NEAR(t.position().z, -13.34f + 1.6f, 1e-5f) << "asleep, it stays";
}

TEST_F(CameraTest, BeingOverTheInterfaceDoesNotChangeTheZoom) {
    // The same pinch as in the first test, with the flag set: z still goes from -12 to -11.
    handler->OnInterface = true;
    const Vec3 p = frameFrom({-1.97f, 7.2f, -12.0f}, {{0, {100, 500}, {-50, 0}}, {1, {400, 500}, {50, 0}}});
    EXPECT_NEAR(p.z, -11.0f, 1e-5f);
}

}  // namespace

#include "engine/ui/canvas.h"
#include "engine/ui/interface_system.h"
#include "engine/ui/ui_rect.h"
#include "frontend/pointer_over_interface.h"

namespace {

TEST(InterfaceHandler, ThePointerOverAnElementTellsTheCamera) {
    engine::Engine eng;
    frontend::CameraHandler* camera = nullptr;
    eng.scenes().registerScene("lvl1_2", [&camera](engine::Scene& s) {
        engine::SceneObject& cam = s.createObject("Main Camera");
        camera = &cam.addComponent<frontend::CameraHandler>();
        engine::SceneObject& canvas = s.createObject("Canvas");
        canvas.addComponent<engine::ui::Canvas>();
        engine::SceneObject& panel = s.createObject("Panel", &canvas);
        auto& rect = panel.addComponent<engine::ui::UiRect>();
        rect.anchor = rect.pivot = {0, 1};  // top-left corner, 400 x 200 reference pixels
        rect.size = {400, 200};
        panel.addComponent<frontend::InterfaceHandler>().MeineCamera = &cam;
    });
    eng.scenes().loadScene("lvl1_2");
    eng.frame(0.02);
    // The interface system is made and called directly here, so the pointer is just the position
    // given to pointAt, with no input service involved.
    engine::ui::InterfaceSystem ui;
    const engine::Vec2 window{1920, 1080};
    auto pointAt = [&](engine::Vec2 p) {
        engine::ui::PointerInput in;
        in.position = p;
        ui.handlePointer(*eng.activeScene(), in, window);
    };
    // The first point lies in the panel's corner and the second well outside it. Both go through
    // the same interface system, so the second call checks that leaving the panel clears the flag
    // again.
    pointAt({100, 100});
    EXPECT_TRUE(camera->OnInterface);
    pointAt({1000, 800});
    EXPECT_FALSE(camera->OnInterface);
}

}  // namespace
