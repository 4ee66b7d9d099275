// The viewer scene drawn offscreen through EGL and captured by the game, from far and near.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/engine.h"
#include "engine/platform/headless_frame.h"
#include "engine/platform/screenshot.h"
#include "engine/core/scene.h"
#include "scenes/planet_scene.h"
#include "scenes/planet_scene_camera.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec3;

constexpr int kWidth = 640, kHeight = 400;

struct Png {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

Png loadPng(const fs::path& path) {
    Png png;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &png.width, &png.height, &channels, 4);
    if (!data) return png;
    png.rgba.assign(data, data + static_cast<size_t>(png.width) * png.height * 4);
    stbi_image_free(data);
    return png;
}

class ViewerScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("fission-planet-view-" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override {
        if (const char* keep = std::getenv("FISSION_KEEP_SHOTS"); keep && *keep && fs::exists(folder)) {
            fs::copy(folder, keep, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        fs::remove_all(folder);
    }

    void load(planet::en_PatchQuality quality) {
        scenes::PlanetSceneOptions options;
        options.patchQuality = quality;
        options.normalQuality = static_cast<planet::en_NormalQuality>(quality);
        eng.scenes().registerScene(scenes::kPlanetScene, scenes::planetSceneBuilder(options));
        eng.scenes().loadScene(scenes::kPlanetScene);
        eng.frame(1.0 / 60);
        rig = eng.activeScene()->find("Main Camera")->getComponent<scenes::PlanetCameraRig>();
    }

    // Puts the camera there, lets the level of detail settle for `frames` frames, and captures.
    Png shoot(const char* name, float yaw, float pitch, float height, float tilt, int frames) {
        rig->yaw = yaw;
        rig->pitch = pitch;
        rig->distance = rig->planetRadius + height;
        rig->tilt = tilt;
        for (int i = 0; i < frames; ++i) eng.frame(1.0 / 60);
        const fs::path shot = folder / (std::string(name) + ".png");
        EXPECT_TRUE(engine::platform::captureScreenshot(eng, shot));
        eng.frame(1.0 / 60);
        return loadPng(shot);
    }

    engine::Engine eng;
    engine::platform::HeadlessFrame frame{eng, kWidth, kHeight,
                                          engine::platform::HeadlessFrame::Drawing::OnlyForScreenshots};
    scenes::PlanetCameraRig* rig = nullptr;
    fs::path folder;
};

TEST_F(ViewerScreenshotTest, FarAndNear) {
    load(planet::en_PatchQuality::Low);
    const Png far = shoot("far", -15, 15, 220, 0, 20);
    ASSERT_EQ(far.width, kWidth);
    const Png near = shoot("near", 30, 10, 6, 0, 80);
    const Png horizon = shoot("horizon", 30, 10, 1.5f, 75, 80);
}

}  // namespace
