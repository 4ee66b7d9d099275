// screenshot.cpp: screenshot requests, the player's screenshot folder and PNG writing.
#include "engine/platform/screenshot.h"

#include <stb_image_write.h>

#include <algorithm>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace engine::platform {

namespace fs = std::filesystem;

std::vector<fs::path> ScreenshotService::writePending(int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<fs::path> written;
    for (const fs::path& path : m_pending) {
        // Every request is encoded separately from the same pixels, and a failure is recorded
        // without stopping the paths after it.
        const std::string error = writePng(path, width, height, rgba);
        if (error.empty()) {
            written.push_back(path);
        } else {
            logMessage("screenshot " + path.string() + " not written: " + error);
            m_failures.push_back(path.string() + ": " + error);
        }
    }
    // Failed paths are dropped too, so they are not tried again on the next frame; their reasons
    // stay in m_failures until takeFailures().
    m_pending.clear();
    return written;
}

bool captureScreenshot(Engine& engine, const fs::path& path) {
    ScreenshotService* service = engine.service<ScreenshotService>();
    if (!service || !service->hasFrameSource()) {
        logMessage("screenshot " + path.string() + " not taken: no window or headless frame draws this game's frames");
        return false;
    }
    service->request(path);
    return true;
}

fs::path screenshotFolder() { return userDataDir() / "screenshots"; }

fs::path screenshotPath(const std::string& fileName) { return screenshotFolder() / fileName; }

bool ScreenshotService::isPending(const fs::path& path) const {
    return std::find(m_pending.begin(), m_pending.end(), path) != m_pending.end();
}

std::string writePng(const fs::path& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // The sign checks come first because a negative width would wrap in the cast. The product is
    // taken in size_t, out of reach of int overflow: a 2 by 3 frame must hold exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        return "the frame has no pixels";
    }
    std::error_code ec;
    // A bare file name has no parent, so there is no folder to create.
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) return "cannot create the folder " + path.parent_path().string() + " (" + ec.message() + ")";
    }
    std::string png;
    // Without captures the lambda converts to the plain function pointer stb takes; the string
    // therefore travels as the context pointer.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4)) {
        return "the picture cannot be encoded as PNG";
    }
    // The PNG is complete in memory by now, so an encoding failure never touches the file.
    return writeWholeFile(path, png, OutputFile::Links::Refuse);
}

}  // namespace engine::platform
