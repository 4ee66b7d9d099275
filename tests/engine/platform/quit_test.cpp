// Quitting: the settings are on disk at once and the engine is asked to stop.
#include "engine/platform/quit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

TEST(Quit, FlushesTheSettingsAndAsksTheEngineToStopOnce) {
    const fs::path folder = fs::temp_directory_path() / ("fission-quit-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    {
        engine::Engine engine{engine::EngineOptions{.settingsFolder = folder}};
        engine.settings().setInt("lvlunlocked", 4);
        engine::LogCapture log;
        engine::platform::quitGame(engine);
        engine::platform::quitGame(engine);  // a second press while leaving changes nothing
        EXPECT_TRUE(engine.quitRequested());
        EXPECT_EQ(log.count("quitting"), 1);
        // On disk before the engine is gone.
        std::ifstream in(folder / "settings.json");
        std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(written.find("\"lvlunlocked\""), std::string::npos) << written;
    }
    fs::remove_all(folder);
}

}  // namespace
