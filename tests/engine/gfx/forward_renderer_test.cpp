// The forward renderer, headless: a lit object appears with the expected colours where it should
// be, lights on hidden objects and out of range leave only ambient light, and the directional
// shadow follows the light's and the renderers' switches.
#include "engine/gfx/forward_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/light.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/primitives.h"
#include "engine/gfx/render_target.h"
#include "engine/gfx/resource_holder.h"
#include "gpu_fixture.h"

namespace {

using engine::Color;
using engine::Quat;
using engine::SceneObject;
using engine::Vec3;
using engine::Vec4;
using namespace engine::gfx;

// The frame is square, which project() relies on by passing an aspect of 1, and pixel() uses this
// as the row length.
constexpr int Size = 64;
// Blue, while the test boxes have no blue in them, so a pixel shows at once whether a box or the
// background was drawn.
const Color Background{0, 0, 1, 1};

// Tests fill the scene through the helpers, call render(), then look at the kept copy of the frame
// through pixel(). Everything a test creates belongs to the scene, so newScene() is enough to
// start a table case afresh on the same device and renderer.
class ForwardRendererTest : public gfxtest::GpuTest {
protected:
    void SetUp() override {
        GpuTest::SetUp();
        device->useOffscreenFrame(Size, Size);
        renderer = std::make_unique<ForwardRenderer>(*device);
        newScene();
    }
    void newScene() {
        // Assigning alone would build the new scene while the old one still lived. Resetting first
        // keeps the two from overlapping, and leaves holder dangling until it is set again below.
        scenePtr.reset();
        scenePtr = std::make_unique<engine::Scene>(eng, "render");
        holder = &scenePtr->createObject("Resources").addComponent<ResourceHolder>();
    }
    void TearDown() override {
        // The scene with its meshes and materials goes first, then the renderer, which was built
        // on the device, and only then the device and its GL context in the base class.
        scenePtr.reset();
        renderer.reset();
        GpuTest::TearDown();
    }

    // The object's name matters, as project() finds the camera by it. The default rotation is the
    // identity, which looks along +z, so a camera at z = -5 faces a box at the origin.
    SceneObject& camera(Vec3 position, Quat rotation = Quat(1, 0, 0, 0)) {
        SceneObject& o = scenePtr->createObject("Main Camera");
        o.transform().setPosition(position);
        o.transform().setRotation(rotation);
        o.addComponent<Camera>().background = Background;
        return o;
    }
    SceneObject& object(const char* name, std::unique_ptr<Mesh> mesh, Color color, Vec3 position,
                        const char* shader = "Lit") {
        SceneObject& o = scenePtr->createObject(name);
        o.transform().setPosition(position);
        o.addComponent<MeshFilter>().mesh = &holder->keep(std::move(mesh));
        Material& m = holder->make<Material>(shader);
        m.setColor(color);
        // Black specular removes the highlight, so the expected colours are made of ambient and
        // diffuse light alone.
        m.setColor("_SpecularColor", Color(0, 0, 0, 1));
        o.addComponent<MeshRenderer>().material = &m;
        return o;
    }
    Light& light(LightType type, Vec3 position, Vec3 direction) {
        SceneObject& o = scenePtr->createObject("Light");
        o.transform().setPosition(position);
        // This is the turn that takes +z onto the direction, so the light shines along its
        // object's own +z.
        o.transform().setRotation(Quat(Vec3(0, 0, 1), glm::normalize(direction)));
        Light& l = o.addComponent<Light>();
        l.lightType = type;
        return l;
    }

    // Renders the frame and returns pixel (x, y) counted from the top left, as bytes.
    glm::u8vec4 pixel(int x, int y) {
        // Reads what the last render() stored, so render() must come first and x and y must lie in
        // 0 to 63. Pixel (32, 32) starts at byte (32 * 64 + 32) * 4 = 8320.
        const uint8_t* p = &frame[(static_cast<size_t>(y) * Size + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    void render() {
        // With no target active, drawing goes to the device's offscreen frame, which is what
        // readFrame() returns.
        engine::gfx::RenderTarget::setActive(nullptr);
        renderer->render(*scenePtr);
        frame = device->readFrame();
    }
    // Where a world point lands in the frame (top-left origin), for the main camera.
    glm::ivec2 project(Vec3 world) {
        const SceneObject* cam = scenePtr->find("Main Camera");
        // camera() sets only the background, so these lens values must agree with the ones a
        // Camera starts with, or the tests would sample the wrong pixels.
        const Vec4 clip = projectionMatrix(60, 1, 0.3f, 1000) *
                          viewMatrix(cam->transform().position(), cam->transform().rotation()) * Vec4(world, 1);
        // Clip space has y pointing up and the frame counts rows from the top, hence the minus for
        // y. A point at 0.5, 0.5 after the division lands at x = 0.75 * 64 = 48 and y = 0.25 * 64
        // = 16.
        const float x = (clip.x / clip.w * 0.5f + 0.5f) * Size, y = (0.5f - clip.y / clip.w * 0.5f) * Size;
        return {static_cast<int>(x), static_cast<int>(y)};
    }

    // Declared before the scene that is built on it, so it is also destroyed after it.
    engine::Engine eng;
    std::unique_ptr<engine::Scene> scenePtr;
    ResourceHolder* holder = nullptr;
    std::unique_ptr<ForwardRenderer> renderer;
    std::vector<uint8_t> frame;
};

TEST_F(ForwardRendererTest, ALitBoxShowsItsColourInTheMiddleAndTheBackgroundAround) {
    camera({0, 0, -5});
    object("Box", makeBox(Vec3(2)), Color(1, 0, 0, 1), {0, 0, 0});
    light(LightType::Directional, {0, 0, 0}, {0, 0, 1}).intensity = 0.5f;
    render();
    const auto centre = pixel(Size / 2, Size / 2);
    // ambient 0.22 + half a light falling straight on the face
    EXPECT_NEAR(centre.x, 255 * (0.22 + 0.5), 2);
    EXPECT_EQ(centre.y, 0);
    EXPECT_EQ(centre.z, 0);
    const auto corner = pixel(1, 1);
    EXPECT_EQ(corner, glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(renderer->lastDrawCount(), 1);
}

TEST_F(ForwardRendererTest, LightsReachTheBoxOnlyWhenShownFacingItAndInRange) {
    struct Case {
        const char* name;
        LightType type;
        Vec3 position, direction;
        float range;
        bool hidden;
        double red;  // expected red of the box's front face, 0-255
    };
    const double ambient = 0.22 * 255, full = 255;
    // The box's front face lies at z = -1 and faces -z. Light travelling along +x only grazes it
    // and adds nothing. The point light at z = -2 is 1 away from the face, so a range of 20
    // reaches it and 0.9 falls just short.
    const Case cases[] = {
        {"directional along the view", LightType::Directional, {0, 0, 0}, {0, 0, 1}, 10, false, full},
        {"directional from the side", LightType::Directional, {0, 0, 0}, {1, 0, 0}, 10, false, ambient},
        {"directional on a hidden object", LightType::Directional, {0, 0, 0}, {0, 0, 1}, 10, true, ambient},
        {"point light in range", LightType::Point, {0, 0, -2}, {0, 0, 1}, 20, false, full},
        {"point light out of range", LightType::Point, {0, 0, -2}, {0, 0, 1}, 0.9f, false, ambient},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newScene();
        camera({0, 0, -5});
        object("Box", makeBox(Vec3(2)), Color(1, 0, 0, 1), {0, 0, 0});
        Light& l = light(c.type, c.position, c.direction);
        l.range = c.range;
        if (c.hidden) l.sceneObject().setActive(false);
        render();
        EXPECT_NEAR(pixel(Size / 2, Size / 2).x, std::min(c.red, 255.0), 3);
    }
}

TEST_F(ForwardRendererTest, RenderersThatAreHiddenOrCannotDrawLeaveTheBackground) {
    camera({0, 0, -5});
    // The two boxes span x from -2.5 to -0.5 and from 0.5 to 2.5, so each can be sampled at the
    // middle of its own front face.
    SceneObject& hidden = object("Hidden", makeBox(Vec3(2)), Color(1, 0, 0, 1), {-1.5f, 0, 0});
    hidden.setActive(false);
    object("Broken", makeBox(Vec3(2)), Color(1, 0, 0, 1), {1.5f, 0, 0}, "NoSuchShader");
    light(LightType::Directional, {0, 0, 0}, {0, 0, 1});
    engine::LogCapture log;
    render();
    // The second frame shows that the missing shader is reported once and not on each frame.
    render();
    EXPECT_EQ(pixel(project({-1.5f, 0, -1}).x, Size / 2), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(pixel(project({1.5f, 0, -1}).x, Size / 2), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(log.count("NoSuchShader"), 1);
    EXPECT_EQ(renderer->lastDrawCount(), 0);
}

TEST_F(ForwardRendererTest, WithoutAMainCameraTheFrameIsClearedToBlack) {
    object("Box", makeBox(Vec3(2)), Color(1, 0, 0, 1), {0, 0, 0});
    render();
    EXPECT_EQ(pixel(Size / 2, Size / 2), glm::u8vec4(0, 0, 0, 255));
}

TEST_F(ForwardRendererTest, TheShadowLightDarkensReceiversBehindCasters) {
    struct Case {
        const char* name;
        bool lightShadows, casts, receives;
        bool shadowed;
    };
    // Each case after the first turns off one of the three switches, and any one of them is enough
    // to remove the shadow.
    const Case cases[] = {
        {"light with shadows, caster, receiver", true, true, true, true},
        {"light without shadows", false, true, true, false},
        {"box does not cast", true, false, true, false},
        {"floor does not receive", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newScene();
        // Looking straight down on a white floor with a box above it; light slanting towards +x.
        camera({0, 8, 0}, glm::angleAxis(glm::radians(90.0f), Vec3(1, 0, 0)));
        SceneObject& floor = object("Floor", makePlane(10), Color(1, 1, 1, 1), {0, 0, 0});
        SceneObject& box = object("Box", makeBox(Vec3(1)), Color(0, 1, 0, 1), {0, 2, 0});
        floor.getComponent<MeshRenderer>()->receiveShadows = c.receives;
        box.getComponent<MeshRenderer>()->castShadows = c.casts;
        // The light moves 0.5 along x for each unit it falls. The box's low left edge (-0.5, 1.5)
        // lands at -0.5 + 0.75 = 0.25 and its high right edge (0.5, 2.5) at 0.5 + 1.25 = 1.75.
        light(LightType::Directional, {0, 5, 0}, {0.5f, -1, 0}).shadows = c.lightShadows;
        render();
        // The box's shadow on the floor falls between x = 0.25 and 1.75.
        const glm::ivec2 inShadow = project({1.2f, 0, 0}), inLight = project({-2.5f, 0, 0});
        // Red tells the floor from the rest: the white floor has it, while the green box and the
        // blue background have none, so a sample that missed the floor would fail both
        // expectations.
        const int shadowRed = pixel(inShadow.x, inShadow.y).x, litRed = pixel(inLight.x, inLight.y).x;
        EXPECT_EQ(litRed, 255);
        if (c.shadowed) {
            EXPECT_NEAR(shadowRed, 0.22 * 255, 3);
        } else {
            EXPECT_EQ(shadowRed, 255);
        }
    }
}

}  // namespace
