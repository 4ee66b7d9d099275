// The viewer's camera rig with the engine's input service filled by the test (as the window
// fills it from SDL): the path flown first, looking at the centre; a drag turns it, a pinch and
// the keys bring it nearer or farther and tilt it; it stays above the ground and fits its clip
// planes to the height.
#include "planet/viewer/camera_rig.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/gfx/camera.h"
#include "engine/platform/input.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using planet::viewer::CameraKey;
using planet::viewer::PlanetCameraRig;

TEST(CameraPath, PositionsAreInterpolatedBetweenKeysAndHeldOutsideThem) {
    const std::vector<planet::viewer::CameraKey> keys = {{10, {0, 0, 300}}, {20, {0, 100, 200}}, {40, {0, 100, 100}}};
    struct Case {
        int frame;
        Vec3 expected;
    };
    const Case cases[] = {{0, {0, 0, 300}},    {10, {0, 0, 300}},   {15, {0, 50, 250}},
                          {20, {0, 100, 200}}, {30, {0, 100, 150}}, {99, {0, 100, 100}}};
    for (const Case& c : cases)
        EXPECT_EQ(planet::viewer::PlanetCameraRig::pathPosition(keys, c.frame), c.expected) << c.frame;
    EXPECT_EQ(planet::viewer::PlanetCameraRig::pathPosition({{5, {1, 2, 3}}}, 0), Vec3(1, 2, 3));
}

class CameraRigTest : public ::testing::Test {
protected:
    // Builds the scene: a planet at (10, 0, 0) of radius 64 and the camera with its rig.
    void start() {
        input = &eng.emplaceService<engine::platform::Input>();
        eng.scenes().registerScene("rig", [this](engine::Scene& scene) {
            planetObject = &scene.createObject("Planet");
            planetObject->transform().setPosition({10, 0, 0});
            engine::SceneObject& eye = scene.createObject("Main Camera");
            camera = &eye.addComponent<engine::gfx::Camera>();
            rig = &eye.addComponent<planet::viewer::PlanetCameraRig>();
            rig->planet = &planetObject->transform();
            rig->planetRadius = 64;
            rig->path = path;
        });
        eng.scenes().loadScene("rig");
    }
    void frame(double dt = 0.1) { eng.frame(dt); }
    Vec3 eye() const { return camera->transform().position(); }
    Vec3 looking() const { return camera->transform().forward(); }
    float height() const { return glm::length(eye() - Vec3(10, 0, 0)) - 64; }

    engine::Engine eng;
    engine::platform::Input* input = nullptr;
    engine::SceneObject* planetObject = nullptr;
    engine::gfx::Camera* camera = nullptr;
    planet::viewer::PlanetCameraRig* rig = nullptr;
    std::vector<planet::viewer::CameraKey> path;
};

TEST_F(CameraRigTest, ThePathIsFlownInThePlanetsFrameLookingAtTheCentreThenThePlayerTakesOver) {
    path = {{0, {0, 0, 300}}, {2, {0, 0, 100}}};
    start();
    for (float z : {300.0f, 200.0f, 100.0f}) {
        frame();
        EXPECT_NEAR(glm::length(eye() - Vec3(10, 0, z)), 0, 1e-3f);
        EXPECT_NEAR(glm::length(looking() - Vec3(0, 0, -1)), 0, 1e-5f);
    }
    input->scroll = Vec2(0, 1);  // after the path the wheel works, from where the path ended
    frame();
    EXPECT_NEAR(height(), 36 * 0.85f, 1e-3f);
}

TEST_F(CameraRigTest, DraggingOrbitsAndKeepsLookingAtTheCentre) {
    start();
    frame();
    const float yaw = rig->yaw, pitch = rig->pitch, distance = rig->distance;
    input->pointerDown = true;
    input->pointer = Vec2(100, 100);
    frame();
    input->pointer = Vec2(180, 60);  // right and up
    frame();
    EXPECT_FLOAT_EQ(rig->yaw, yaw - 80 * 0.25f);
    EXPECT_FLOAT_EQ(rig->pitch, pitch - 40 * 0.25f);
    EXPECT_FLOAT_EQ(rig->distance, distance);
    const Vec3 towardsCentre = glm::normalize(Vec3(10, 0, 0) - eye());
    EXPECT_NEAR(glm::length(looking() - towardsCentre), 0, 1e-5f);
    input->pointerDown = false;
    frame();
    EXPECT_FLOAT_EQ(rig->yaw, yaw - 20);
}

TEST_F(CameraRigTest, APinchOrTheKeysChangeTheHeightAboveTheGround) {
    start();
    frame();
    const float start = height();
    input->touches = {{0, {100, 200}, {0, 0}}, {1, {300, 200}, {0, 0}}};
    frame();
    input->touches = {{0, {50, 200}, {-50, 0}}, {1, {350, 200}, {50, 0}}};  // fingers apart: nearer
    frame();
    EXPECT_NEAR(height(), start * 200 / 300, 1e-2f);
    input->touches.clear();

    const float beforeKeys = height();
    input->keysDown = {'s'};
    frame(0.5);
    EXPECT_NEAR(height(), beforeKeys / std::pow(0.3f, 0.5f), 1e-2f);
    input->keysDown = {'q'};
    frame(1.0);
    EXPECT_FLOAT_EQ(rig->tilt, 30);
    EXPECT_LT(glm::dot(looking(), glm::normalize(Vec3(10, 0, 0) - eye())), std::cos(glm::radians(29.0f)));
    input->keysDown = {'r'};
    frame();
    EXPECT_EQ(rig->tilt, 0);
    EXPECT_NEAR(height(), start, 1e-3f);
}

TEST_F(CameraRigTest, TheCameraStaysAboveTheGroundWithItsClipPlanesAroundThePlanet) {
    start();
    frame();
    input->scroll = Vec2(0, 200);  // far more than needed to reach the ground
    frame();
    EXPECT_NEAR(height(), 64 * 0.002f, 1e-3f);
    EXPECT_LT(camera->nearClip, height());
    EXPECT_GT(camera->farClip, rig->distance + 64);
    input->scroll = Vec2(0, -500);
    frame();
    EXPECT_NEAR(height(), 64 * 50.0f, 1e-1f);
    EXPECT_GT(camera->farClip, rig->distance + 64);
}

}  // namespace
