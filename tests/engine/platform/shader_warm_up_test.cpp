// The shader warm-up in a real window under a private Xvfb: with an empty shader cache, the
// worker's context compiles the interface's shader, the first frame's interface then compiles
// nothing more (the driver's disk cache gains no entry), and that frame shows the interface as
// ever, nothing of the worker's drawing in it.
#include "engine/platform/shader_warm_up.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "demo_scene.h"
#include "engine/core/engine.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "tests/support/picture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/x_display.h"

namespace {

namespace fs = std::filesystem;
using namespace platformtest;
using namespace test_support;

// Files in Mesa's shader cache under `folder` (its index file not counted), once no file has
// been added for a while: the driver writes its entries from a thread of its own. At most 5 s.
int settledEntries(const fs::path& folder) {
    const auto count = [&] {
        int n = 0;
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(folder, ec)) {
            n += e.is_regular_file() && e.path().filename() != "index" ? 1 : 0;
        }
        return n;
    };
    int last = count(), steady = 0;
    for (int i = 0; i < 250 && steady < 15; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const int now = count();
        steady = now == last ? steady + 1 : 0;
        last = now;
    }
    return last;
}

TEST(ShaderWarmUp, TheFirstFramesInterfaceFindsItsShaderPreparedAndLooksAsEver) {
    TempFolder cache, shots;
    ::setenv("MESA_SHADER_CACHE_DIR", cache.path.c_str(), 1);
    ::unsetenv("MESA_SHADER_CACHE_DISABLE");
    ::unsetenv("MESA_GLSL_CACHE_DISABLE");
    XDisplay display(ViewWidth, ViewHeight);
    engine::Engine eng;
    eng.scenes().registerScene("demo", [](engine::Scene& scene) {
        buildDemoScene(scene);
        // The interface alone: no 3D view, so that the frame draws nothing the worker left out.
        scene.find("Main Camera")->setActive(false);
        scene.find("Reactor")->setActive(false);
    });
    eng.scenes().loadScene("demo");
    engine::platform::WindowOptions options;
    options.width = ViewWidth;
    options.height = ViewHeight;
    engine::platform::GameWindow window(eng, options);

    ASSERT_TRUE(window.waitForShaderWarmUp());
    const int prepared = settledEntries(cache.path);
    EXPECT_GT(prepared, 0) << "the worker compiled nothing into the cache";

    eng.frame(1.0 / 60);
    EXPECT_EQ(settledEntries(cache.path), prepared) << "the first frame's interface compiled a shader of its own";

    const fs::path shot = shots.path / "warm_up.png";
    ASSERT_TRUE(engine::platform::captureScreenshot(eng, shot));
    eng.frame(1.0 / 60);
    keepShots(shots.path);
    const Picture picture = loadPicture(shot);
    ASSERT_EQ(picture.width, ViewWidth);
    EXPECT_GT(picture.share(RussianLabel, isYellow), 0.05) << "the label's text";
    EXPECT_GT(picture.share(ToggleButton, [](Rgb p) { return p.r > 180 && p.g > 180 && p.b > 180; }), 0.5)
        << "the button's grey";
    EXPECT_EQ(picture.share(RedBox, [](Rgb p) { return p.r + p.g + p.b > 0; }), 0.0)
        << "the middle, where nothing is drawn, stays black";
}

}  // namespace
