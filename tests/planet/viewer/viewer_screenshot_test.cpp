// The viewer scene drawn offscreen through EGL and captured by the game, from far and near.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/platform/headless_frame.h"
#include "engine/platform/screenshot.h"
#include "planet/terrain/planet.h"
#include "planet/terrain/quadtree.h"
#include "planet/viewer/camera_rig.h"
#include "scenes/planet_scene.h"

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
        rig = eng.activeScene()->find("Main Camera")->getComponent<planet::viewer::PlanetCameraRig>();
    }

    // The radius of the ground straight below the camera: the leaf vertex nearest to that
    // direction.
    float groundBelowCamera() const {
        const Vec3 dir = glm::normalize(eng.activeScene()->find("Main Camera")->transform().position());
        float best = -1, radius = 0;
        std::vector<const planet::CQuadtree*> open;
        for (const auto& root : eng.activeScene()->findComponent<planet::CPlanet>()->Quadtrees())
            open.push_back(root.get());
        while (!open.empty()) {
            const planet::CQuadtree* node = open.back();
            open.pop_back();
            if (node->m_HasChildren) {
                for (const auto& child : node->m_Children) open.push_back(child.get());
                continue;
            }
            for (const Vec3& v : node->vertices) {
                const float along = glm::dot(glm::normalize(v), dir);
                if (along > best) best = along, radius = glm::length(v);
            }
        }
        return radius;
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
    planet::viewer::PlanetCameraRig* rig = nullptr;
    fs::path folder;
};

// Pixel kinds of the pictures, by colour.
bool isWater(const uint8_t* p) { return p[2] > p[0] + 30 && p[2] > p[1] + 10 && p[2] > 40; }
bool isGrass(const uint8_t* p) { return p[1] > p[0] + 8 && p[1] > p[2] + 8; }
bool isSand(const uint8_t* p) { return p[0] > p[1] && p[1] > p[2] + 10 && p[0] > 90; }
bool isLit(const uint8_t* p) { return p[0] + p[1] + p[2] > 45; }
bool isSky(const uint8_t* p) { return p[2] > 120 && p[2] > p[0] + 40; }

// Share of the pixels in the box [x0, x1) x [y0, y1) of a kind.
double share(const Png& png, int x0, int y0, int x1, int y1, bool (*kind)(const uint8_t*)) {
    int n = 0, hits = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x, ++n) hits += kind(png.at(x, y));
    }
    return n ? static_cast<double>(hits) / n : 0;
}

// Radius in pixels of a sphere of radius r seen from distance d at the camera's field of view.
double apparentRadius(double r, double d) {
    return std::tan(std::asin(r / d)) / std::tan(25.0 * 3.14159265 / 180) * (kHeight / 2.0);
}

TEST_F(ViewerScreenshotTest, FromFarThePlanetShowsSeasLandTheTerminatorAndAGlowingRim) {
    load(planet::en_PatchQuality::Low);
    const Png far = shoot("far", -15, 15, 220, 0, 20);  // the sun stands to the right
    ASSERT_EQ(far.width, kWidth);
    const double ground = apparentRadius(64, 284), air = apparentRadius(68, 284);
    const int cx = kWidth / 2, cy = kHeight / 2, half = static_cast<int>(ground * 0.5);
    const double dayWater = share(far, cx, cy - half, cx + half, cy + half, isWater);
    const double dayLand = share(far, cx, cy - half, cx + half, cy + half, isGrass) +
                           share(far, cx, cy - half, cx + half, cy + half, isSand);
    EXPECT_GT(dayWater, 0.15);
    EXPECT_GT(dayLand, 0.1);
    EXPECT_GT(share(far, cx, cy - half, cx + half, cy + half, isLit), 0.9);
    EXPECT_LT(
        share(far, cx - static_cast<int>(ground * 0.9), cy - 10, cx - static_cast<int>(ground * 0.6), cy + 10, isLit),
        0.05);                                         // the night side
    EXPECT_LT(share(far, 0, 0, 40, 40, isLit), 0.01);  // space
    // The rim: between the ground's edge and the top of the atmosphere on the sunlit side, the
    // air glows blue.
    int rim = 0, glowing = 0;
    for (int y = cy - 40; y < cy + 40; ++y) {
        for (int x = cx; x < kWidth; ++x) {
            const double r = std::hypot(x - cx + 0.5, y - cy + 0.5);
            if (r < ground + 1.5 || r > air - 1) continue;
            ++rim;
            const uint8_t* p = far.at(x, y);
            glowing += p[2] > 90 && p[2] > p[0] + 20;
        }
    }
    ASSERT_GT(rim, 50);
    EXPECT_GT(static_cast<double>(glowing) / rim, 0.8);
}

TEST_F(ViewerScreenshotTest, NearTheGroundTheCoastShowsWaterSandAndGrass) {
    load(planet::en_PatchQuality::Low);
    const Png near = shoot("near", 30, 10, 6, 0, 80);
    EXPECT_GT(share(near, 0, 0, kWidth, kHeight, isLit), 0.97);  // ground everywhere
    EXPECT_GT(share(near, 0, 0, kWidth, kHeight, isWater), 0.1);
    EXPECT_GT(share(near, 0, 0, kWidth, kHeight, isGrass), 0.3);
    EXPECT_GT(share(near, 0, 0, kWidth, kHeight, isSand), 0.02);
    const Png horizon = shoot("horizon", 30, 10, 1.5f, 75, 80);
    EXPECT_GT(share(horizon, 0, 0, kWidth, kHeight / 4, isSky), 0.95);
    EXPECT_LT(share(horizon, 0, kHeight * 3 / 4, kWidth, kHeight, isSky), 0.2);
}

// The cross-hatch of the shading: the root mean square of what is left of each pixel's brightness
// once the mean of its four neighbours is taken off, over the mean brightness, in the box
// [x0, x1) x [y0, y1). Smooth shading and the textures' own grain leave little; normals that jump
// from texel to texel leave a lattice of steps.
double crossHatch(const Png& png, int x0, int y0, int x1, int y1) {
    const auto lum = [&](int x, int y) {
        const uint8_t* p = png.at(x, y);
        return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
    };
    double residual = 0, total = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x, ++n) {
            const double r = lum(x, y) - 0.25 * (lum(x - 1, y) + lum(x + 1, y) + lum(x, y - 1) + lum(x, y + 1));
            residual += r * r;
            total += lum(x, y);
        }
    }
    return n && total > 0 ? std::sqrt(residual / n) / (total / n) : 0;
}

TEST_F(ViewerScreenshotTest, CloseToTheGroundTheLightFallsWithoutCrossHatch) {
    load(planet::en_PatchQuality::Standard);
    struct Spot {
        const char* name;
        float yaw, pitch;
    };
    // On the sunlit side, over land: inside the +x face, on its edge with the -z face, at the
    // cube corner of +x, +y and -z. The shading of today's maps scores 0.02 inside the face and 0.1 at
    // the corner; smooth shading over these textures scores under 0.004.
    const Spot spots[] = {{"ground_face", 80, 10}, {"ground_edge", 45, 25}, {"ground_corner", 45, 35.26f}};
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.name);
        shoot((std::string(s.name) + "_from_above").c_str(), s.yaw, s.pitch, 6, 0, 60);
        const float ground = groundBelowCamera();
        const Png close = shoot(s.name, s.yaw, s.pitch, ground - rig->planetRadius + 0.4f, 0, 150);
        ASSERT_EQ(close.width, kWidth);
        const int x0 = kWidth / 2 - 120, y0 = kHeight / 2 - 120, x1 = kWidth / 2 + 120, y1 = kHeight / 2 + 120;
        EXPECT_GT(share(close, x0, y0, x1, y1, isLit), 0.97);
        EXPECT_LT(share(close, x0, y0, x1, y1, isWater), 0.05);
        EXPECT_LT(crossHatch(close, x0, y0, x1, y1), 0.008);
    }
}

}  // namespace
