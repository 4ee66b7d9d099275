// write_icons.cpp: `fission-icons DIR`, a build step: writes the game's icon (frontend/app_icon.h)
// as PNG files in the desktop's hicolor layout, DIR/<n>x<n>/apps/<name>.png for every size the
// install ships, from 16 to 512 pixels.
// Depends on: frontend/app_icon.h, engine/platform/screenshot.h (PNG writing).
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/platform/screenshot.h"
#include "frontend/app_icon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fission-icons OUTPUT_DIR ICON_NAME\n");
        return 2;
    }
    namespace fs = std::filesystem;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const fs::path folder = fs::path(argv[1]) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code error;
        fs::create_directories(folder, error);
        const fs::path file = folder / (std::string(argv[2]) + ".png");
        const std::string problem = engine::platform::writePng(file, size, size, frontend::drawAppIcon(size));
        if (error || !problem.empty()) {
            std::fprintf(stderr, "fission-icons: %s\n", error ? error.message().c_str() : problem.c_str());
            return 1;
        }
    }
    return 0;
}
