// planet_scene.h: the planet viewer scene "Planet".
//
// One planet (CPlanet on the object "Planet" at the origin) with an atmosphere, surface textures
// made in code and a colour lookup that puts beaches low, grass above them, dry highland higher
// and rock on steep slopes; a sun ("Sun", a directional light far away) and the main camera
// ("Main Camera") carrying the viewer's camera rig (planet/viewer/camera_rig.h) and an F12 screenshot
// key, whose notice ("ScreenshotNotice" on a canvas) says for a few seconds where the picture went
// or that it could not be saved. The planet builds itself when the scene starts; its terrain
// appears over the first frames.
// Depends on: planet (CPlanet), frontend (screenshot, stored language), engine/core, engine/gfx,
// engine/ui (canvas), scenes/ui_kit.h.
#pragma once

#include <vector>

#include "engine/core/scene_manager.h"
#include "planet/terrain/patch_quality.h"
#include "planet/terrain/planet.h"
#include "planet/viewer/camera_rig.h"

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr const char* kPlanetScene = "Planet";

struct PlanetSceneOptions {
    planet::en_PatchQuality patchQuality = planet::en_PatchQuality::Standard;
    planet::en_NormalQuality normalQuality = planet::en_NormalQuality::Standard;
    std::vector<planet::viewer::CameraKey>
        path;  // flown by the camera first (planet/viewer/camera_rig.h); may be empty
    // Patches the planet makes per frame at most (0: no limit): a split's four patches in one
    // frame, never the dozens a fast flight out rejoins at once.
    int maxPatchesPerFrame = 4;
    // The cost of the patch work the planet does per frame at most (CPlanet::m_MaxPatchCostPerFrame;
    // 0: no limit): four patches of a 128-texel map, so two of a 256-texel map (a frame of four
    // smaller patches costs about as much on llvmpipe), or four of any smaller one, as many as the
    // run without a limit makes for a split at the ground: the limited tree keeps pace with it.
    int maxPatchCostPerFrame = 4 * planet::CPlanet::PatchCost(128);
};

// Builds the viewer scene with the default options (the registered "Planet").
void buildPlanetScene(engine::Scene& scene);
// A builder of the viewer scene with these options.
engine::SceneBuilder planetSceneBuilder(PlanetSceneOptions options);

}  // namespace scenes
