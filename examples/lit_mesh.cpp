// lit_mesh.cpp: a lit mesh seen by a camera, on the engine alone.
//
// A torus turns on a turntable in front of the camera, lit by a directional light and a warm
// point light beside it, over a floor that takes its shadow. The scene keeps its meshes and
// materials in a ResourceHolder, as the game's scenes do. `lit_mesh shot.png` draws a second of
// frames, writes a screenshot and ends; without an argument it runs until the window is closed.
// Depends on: engine/core, engine/gfx, engine/anim (Turntable), engine/platform.
#include <cstdio>

#include "engine/anim/turntable.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/light.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/primitives.h"
#include "engine/gfx/resource_holder.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"

namespace {

using namespace engine;

// A shown object with `mesh` drawn in the "Lit" shader's `color`.
SceneObject& model(Scene& scene, gfx::ResourceHolder& keep, const char* name, std::unique_ptr<gfx::Mesh> mesh,
                   Color color) {
    SceneObject& o = scene.createObject(name);
    o.addComponent<gfx::MeshFilter>().mesh = &keep.keep(std::move(mesh));
    gfx::Material& material = keep.make<gfx::Material>("Lit");
    material.setColor(color);
    o.addComponent<gfx::MeshRenderer>().material = &material;
    return o;
}

void buildScene(Scene& scene) {
    auto& keep = scene.createObject("Resources").addComponent<gfx::ResourceHolder>();

    SceneObject& camera = scene.createObject("Main Camera");
    camera.transform().setPosition({0, 2, -6});
    camera.transform().setLocalEulerAngles({15, 0, 0});  // looking a little down, along +z
    camera.addComponent<gfx::Camera>().background = Color(0.08f, 0.09f, 0.12f, 1);

    SceneObject& sun = scene.createObject("Sun");
    sun.transform().setLocalEulerAngles({50, -30, 0});
    auto& light = sun.addComponent<gfx::Light>();
    light.lightType = gfx::LightType::Directional;
    light.intensity = 0.9f;
    light.shadows = true;

    SceneObject& lamp = scene.createObject("Lamp");
    lamp.transform().setPosition({2.5f, 1.5f, -1});
    auto& warm = lamp.addComponent<gfx::Light>();
    warm.color = Color(1, 0.6f, 0.3f, 1);
    warm.range = 8;

    model(scene, keep, "Floor", gfx::makePlane(12), Color(0.5f, 0.5f, 0.55f, 1)).transform().setPosition({0, -1, 0});
    SceneObject& ring = model(scene, keep, "Ring", gfx::makeTorus(1.2f, 0.4f, 48, 24), Color(0.2f, 0.6f, 0.9f, 1));
    ring.transform().setLocalEulerAngles({60, 0, 0});
    ring.addComponent<anim::Turntable>().degreesPerSecond = 45;
}

}  // namespace

int main(int argc, char** argv) {
    Engine engine;
    engine.scenes().registerScene("Example", buildScene);
    engine.scenes().loadScene("Example");
    try {
        platform::GameWindow window(engine, {.title = "Engine example: a lit mesh", .width = 640, .height = 360});
        if (argc < 2) {
            window.run();
            return 0;
        }
        for (int i = 0; i < 60; ++i) engine.frame(1.0 / 60);
        platform::captureScreenshot(engine, argv[1]);
        engine.frame(1.0 / 60);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lit_mesh: %s\n", e.what());
        return 1;
    }
}
