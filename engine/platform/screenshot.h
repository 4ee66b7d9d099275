// screenshot.h: capturing what the window (or the headless frame) shows to a PNG file.
//
// captureScreenshot(engine, path) asks for the next frame drawn to be written to `path` once it
// is complete (3D view and interface). A relative path is taken as it stands (relative to the
// working directory); screenshotPath("Screenshot7.png") gives the player's screenshot folder,
// $XDG_DATA_HOME/fission-control/screenshots. Missing folders are created. The file appears whole
// or not at all, and a symbolic link at the last component of the path is refused, never followed
// (scenarios name screenshot files). Failure (no frame source draws this engine's frames, a
// folder or file that cannot be written) is logged with the path and the reason; the game goes on.
// Depends on: engine/core (engine, paths, log, file_io); stb_image_write.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::platform {

// The engine service that keeps the requests until a frame is drawn. The frame renderer (a window
// or a headless frame) marks itself as the engine's frame source.
class ScreenshotService {
public:
    void request(std::filesystem::path path) { m_pending.push_back(std::move(path)); }
    bool pending() const { return !m_pending.empty(); }
    bool isPending(const std::filesystem::path& path) const;
    // Writes every pending request from the frame's pixels (RGBA, top row first) and forgets them.
    // Returns the paths written.
    std::vector<std::filesystem::path> writePending(int width, int height, const std::vector<uint8_t>& rgba);

    // The screenshots that could not be written since the last call ("path: reason"), for whoever
    // must not carry on as if they were (`fission run`).
    std::vector<std::string> takeFailures() { return std::exchange(m_failures, {}); }

    bool hasFrameSource() const { return m_frameSources > 0; }
    void addFrameSource() { ++m_frameSources; }
    void removeFrameSource() { --m_frameSources; }

private:
    std::vector<std::filesystem::path> m_pending;
    std::vector<std::string> m_failures;
    int m_frameSources = 0;
};

// Requests a capture of the next frame into `path`. Returns false (and logs why) when nothing
// draws this engine's frames, so the request could never be served.
bool captureScreenshot(Engine& engine, const std::filesystem::path& path);

// The player's screenshot folder, userDataDir() / "screenshots", and a file in it.
std::filesystem::path screenshotFolder();
std::filesystem::path screenshotPath(const std::string& fileName);

// Writes an RGBA image, top row first, as PNG. Returns "" or the reason it failed.
std::string writePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace engine::platform
