// planet_world.h: a scene with one planet for the planet's tests, on a real GL device if asked.
//
// The scene has "Main Camera" (a Camera), "Sun" and "Planet" (a CPlanet set up by the test's
// `configure` before the planet awakes). The scene is built and activated at once, so the planet
// has run Rebuild when the constructor returns and no frame has run yet: the test places the
// camera and drives frames (engine frames, or DriveFrame alone). With a GL device (EGL,
// llvmpipe) the passes really draw; `shaderFolders` go ahead of the game's shaders. Leaves keep
// their mesh arrays (m_KeepPatchArrays) unless the test asks for the game's setting.
// Depends on: engine/core, engine/gfx (headless context, device, camera), planet/terrain/planet.h.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/paths.h"
#include "engine/core/scene.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/device.h"
#include "engine/gfx/headless_context.h"
#include "planet/terrain/planet.h"
#include "planet/terrain/quadtree.h"

namespace planettest {

struct WorldOptions {
    bool gpu = true;
    std::vector<std::string> shaderFolders;  // under tests/planet/shaders
    bool camera = true, sun = true;          // set the planet's camera and sun
    bool keepPatchArrays = true;             // leaves keep their mesh arrays for the test to read
    std::function<void(planet::CPlanet&)> configure;
};

class PlanetWorld {
public:
    explicit PlanetWorld(WorldOptions options) {
        if (options.gpu) {
            m_context = std::make_unique<engine::gfx::HeadlessContext>();
            m_device = std::make_unique<engine::gfx::Device>();
            for (const std::string& folder : options.shaderFolders) {
                m_device->shaders().addFolder(engine::dataDir() / "tests" / "planet" / "shaders" / folder);
            }
        }
        eng.scenes().registerScene("planet test", [this, options](engine::Scene& scene) {
            engine::SceneObject& eye = scene.createObject("Main Camera");
            camera = &eye.addComponent<engine::gfx::Camera>();
            sun = &scene.createObject("Sun");
            sun->transform().setPosition({1000, 0, 0});
            engine::SceneObject& body = scene.createObject("Planet");
            planet = &body.addComponent<planet::CPlanet>();
            planet->m_KeepPatchArrays = options.keepPatchArrays;
            if (options.configure) options.configure(*planet);
            if (options.camera) planet->m_Camera = camera;
            if (options.sun) planet->m_SunTransform = &sun->transform();
        });
        eng.scenes().loadScene("planet test");
        eng.scenes().applyPending();
    }
    ~PlanetWorld() {
        eng.scenes().unload();
        m_device.reset();
        m_context.reset();
    }

    void placeCamera(engine::Vec3 at) { camera->transform().setPosition(at); }
    void frame() { eng.frame(1.0 / 60); }
    engine::gfx::Device& device() { return *m_device; }
    planet::CQuadtree& root(size_t face) { return *planet->Quadtrees().at(face); }

    engine::Engine eng;
    engine::gfx::Camera* camera = nullptr;
    engine::SceneObject* sun = nullptr;
    planet::CPlanet* planet = nullptr;

private:
    std::unique_ptr<engine::gfx::HeadlessContext> m_context;
    std::unique_ptr<engine::gfx::Device> m_device;
};

// Every leaf under `node`, in tree order.
inline void collectLeaves(planet::CQuadtree& node, std::vector<planet::CQuadtree*>& out) {
    if (!node.m_HasChildren) {
        out.push_back(&node);
        return;
    }
    for (auto& child : node.m_Children) collectLeaves(*child, out);
}

inline std::vector<planet::CQuadtree*> leavesOf(const planet::CPlanet& p) {
    std::vector<planet::CQuadtree*> out;
    for (const auto& root : p.Quadtrees()) collectLeaves(*root, out);
    return out;
}

}  // namespace planettest
