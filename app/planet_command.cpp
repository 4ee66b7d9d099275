// planet_command.cpp: `fission planet`, the planet viewer.
//
// Builds the viewer scene "Planet" at the chosen quality (both the patch quality and the normal
// quality, --quality, default Standard) and runs it:
//   --headless: offscreen through EGL, drawing nothing, one engine frame of 1/60 s after another,
//               flying --path (or a default descent from (0, 0, 300) to a low orbit) for --frames
//               frames, by default up to the path's last key frame;
//   otherwise:  in a window where the player flies the camera (after the path, if one is given),
//               until the window closes or --frames frames have run; the window follows the
//               player's settings (language and interface scale).
// --patches-per-frame limits the terrain patches made per frame (0: none; by default the viewer's
// limit, scenes/planet_scene.h). --stats writes a statistics line after every frame, --export-obj
// the final frame's patches (planet/viewer/report.h); both appear under their names only once
// complete. Bad input (unknown quality, too many frames, unreadable or malformed path, a file that
// cannot be opened for writing) is reported with the problem and exits 2; a failure to get a
// graphics context or to write a report exits 1.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/commands.h"
#include "engine/core/engine.h"
#include "engine/core/file_io.h"
#include "engine/core/paths.h"
#include "engine/core/scene.h"
#include "engine/platform/headless_frame.h"
#include "engine/platform/window.h"
#include "frontend/app_icon.h"
#include "frontend/player_settings.h"
#include "planet/terrain/planet.h"
#include "planet/viewer/path_file.h"
#include "planet/viewer/report.h"
#include "scenes/planet_scene.h"

namespace app {

namespace {

constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
constexpr int kMaxFrames = planet::viewer::kMaxPathFrame;

int badInput(const std::string& problem) {
    std::fprintf(stderr, "fission planet: %s\n", problem.c_str());
    return 2;
}

std::optional<int> qualityIndex(const std::string& name) {
    const char* names[] = {"Minimum", "Low", "Standard", "High", "Maximum"};
    for (int i = 0; i < 5; ++i) {
        if (name == names[i]) return i;
    }
    return std::nullopt;
}

// Down from far out to a low orbit over the front face, then along it.
std::vector<planet::viewer::CameraKey> defaultPath() {
    return {{0, {0, 0, 300}}, {150, {0, 0, 75}}, {240, {30, 20, 62}}};
}

// Opens `path` for writing unless it is empty; the problem, or "".
std::string openForWriting(const std::string& path, const char* what, engine::OutputFile& out) {
    if (path.empty()) return {};
    const std::string problem = out.open(path);
    return problem.empty() ? problem : std::string("cannot write ") + what + " to \"" + path + "\": " + problem;
}

class Session {
public:
    // In a window the viewer reads the player's settings, so that its notice speaks the player's
    // language at the player's interface scale; headless runs leave them alone.
    Session(const PlanetOptions& options, scenes::PlanetSceneOptions scene)
        : m_options(options),
          m_engine({.settingsFolder = options.headless ? std::filesystem::path{} : engine::configDir()}) {
        m_engine.scenes().registerScene(scenes::kPlanetScene, scenes::planetSceneBuilder(std::move(scene)));
        m_engine.scenes().loadScene(scenes::kPlanetScene);
    }

    // Runs `frames` frames (0: until `keepGoing` says no); `nextDelta` gives each frame's time.
    // Stops early when the statistics can no longer be written (commit() then says why).
    void run(int frames, const std::function<bool()>& keepGoing, const std::function<double()>& nextDelta) {
        for (int frame = 0; (frames == 0 || frame < frames) && keepGoing(); ++frame) {
            const auto begin = std::chrono::steady_clock::now();
            m_engine.frame(nextDelta());
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            if (m_stats.isOpen()) {
                if (const planet::CPlanet* p = planetOf())
                    m_stats.stream() << planet::viewer::frameStatistics(frame, *p, ms) << '\n';
                if (!m_stats.stream()) return;
            }
        }
    }

    void exportObj() {
        if (!m_obj.isOpen()) return;
        if (const planet::CPlanet* p = planetOf()) planet::viewer::writeObj(m_obj.stream(), *p);
    }

    // Puts the reports in place; the problem, or "".
    std::string commitFiles() {
        std::string problem = m_stats.commit();
        const std::string obj = m_obj.commit();
        if (problem.empty()) problem = obj;
        return problem;
    }

    std::string openFiles() {
        std::string problem = openForWriting(m_options.statsFile, "the statistics", m_stats);
        if (problem.empty()) problem = openForWriting(m_options.exportObj, "the OBJ file", m_obj);
        return problem;
    }

    engine::Engine& engine() { return m_engine; }

private:
    const planet::CPlanet* planetOf() const {
        engine::Scene* scene = m_engine.activeScene();
        return scene ? scene->findComponent<planet::CPlanet>() : nullptr;
    }

    PlanetOptions m_options;
    engine::Engine m_engine;
    engine::OutputFile m_stats, m_obj;
};

}  // namespace

int planet(const PlanetOptions& options) {
    scenes::PlanetSceneOptions scene;
    if (!options.quality.empty()) {
        const std::optional<int> q = qualityIndex(options.quality);
        if (!q)
            return badInput("--quality must be Minimum, Low, Standard, High or Maximum, not \"" + options.quality +
                            "\"");
        scene.patchQuality = static_cast<planet::en_PatchQuality>(*q);
        scene.normalQuality = static_cast<planet::en_NormalQuality>(*q);
    }
    if (options.frames < 0 || options.frames > kMaxFrames) {
        return badInput("--frames must be from 0 to " + std::to_string(kMaxFrames) + ", not " +
                        std::to_string(options.frames));
    }
    if (options.patchesPerFrame >= 0) scene.maxPatchesPerFrame = options.patchesPerFrame;
    if (options.patchesPerFrame == 0) scene.maxPatchCostPerFrame = 0;  // no limit of either kind
    if (!options.pathFile.empty()) {
        try {
            scene.path = planet::viewer::readCameraPath(options.pathFile);
        } catch (const std::runtime_error& e) {
            return badInput(std::string("--path ") + e.what());
        }
    } else if (options.headless) {
        scene.path = defaultPath();
    }
    int frames = options.frames;
    if (frames == 0 && options.headless) frames = scene.path.back().frame + 1;

    Session session(options, scene);
    if (const std::string problem = session.openFiles(); !problem.empty()) return badInput(problem);
    try {
        if (options.headless) {
            engine::platform::HeadlessFrame offscreen(session.engine(), 1280, 720,
                                                      engine::platform::HeadlessFrame::Drawing::OnlyForScreenshots);
            session.run(
                frames, [] { return true; }, [] { return kHeadlessFrameSeconds; });
            session.exportObj();
        } else {
            engine::platform::GameWindow window(
                session.engine(), {.title = "Fission Control: planet viewer",
                                   .icon = frontend::drawAppIcon(frontend::kWindowIconSize),
                                   .iconSize = frontend::kWindowIconSize,
                                   .interfaceScaleKey = std::string(frontend::settings_keys::kInterfaceScale)});
            auto last = std::chrono::steady_clock::now();
            session.run(
                frames, [&] { return window.isOpen() && !session.engine().quitRequested(); },
                [&] {
                    const auto now = std::chrono::steady_clock::now();
                    const double dt = std::chrono::duration<double>(now - last).count();
                    last = now;
                    return std::min(dt, engine::platform::GameWindow::MaxFrameSeconds);
                });
            session.exportObj();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fission planet: %s\n", e.what());
        return 1;
    }
    if (const std::string problem = session.commitFiles(); !problem.empty()) {
        std::fprintf(stderr, "fission planet: %s\n", problem.c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
